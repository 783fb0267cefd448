#pragma once

#include "adventure/ChapterSetup.h"
#include "adventure/bag/BagScreens.h"
#include "adventure/days/Sunlight.h"
#include "adventure/guidance/Guidance.h"
#include "adventure/hud/Toasts.h"
#include "adventure/journal/JournalScreen.h"
#include "adventure/pause/PauseCard.h"
#include "adventure/phone/Phone.h"
#include "adventure/quests/QuestSteps.h"
#include "adventure/residents/QuestResidents.h"
#include "adventure/tasks/MainTasks.h"
#include "adventure/travel/Travels.h"
#include "adventure/tutorial/TutorialCoach.h"

namespace Dovi::Adventure {

/// Every feature of a running chapter, each handed the ones before it and, for what comes after it, a callback.
struct ChapterFeatures {
    ChapterFeatures(Component& owner, RectTransform& canvas, const ChapterSetup& setup, AdventureState state);

    ChapterSession Session;
    TownLinks Town;

    // The canvas, back to front.
    RectTransform &HudLayer, &ScreenLayer, &ToastLayer;

    Screens Modal;
    Toasts Notices;
    Conversation Talk;
    StoryPlayer Stories;
    Hud Display;
    TouchControls Touch;
    TutorialCoach Coach;
    BoardScreen Boards;
    Belongings Items;
    BagScreens Bag;
    DayCycle Days;
    Sunlight Sun;
    QuestResidents Residents;
    Ending Closing;
    EncounterHandOff Encounters;
    MainTasks Tasks;
    QuestSteps Quests;
    DoorRoutes Routes;
    Guidance Guide;
    Travels Journeys;
    JournalScreen Book;
    Phone Handset;
    PauseCard Pausing;
};

} // namespace Dovi::Adventure
