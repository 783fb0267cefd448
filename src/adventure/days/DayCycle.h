#pragma once

#include "adventure/days/TimeOfDay.h"
#include "adventure/screens/Conversation.h"
#include "adventure/story/StoryPlayer.h"

namespace Dovi::Adventure {

/// Sets the clock to the saved day, announces the parts of the day, and settles each night, slept or not.
class DayCycle {
public:
    DayCycle(ChapterSession& session, Screens& screens, Conversation& conversation, StoryPlayer& stories);

    /// At chapter start: a resumed game keeps the clock's hour, a new one starts at the chapter's first hour.
    void SetSavedDay() { SyncStoryDay(!_session.State.HasPosition, _session.Content.StartHour); }
    void WatchClock();
    void UnwatchClock();

    void InteractBed();

private:
    void SyncStoryDay(bool morning, int startHour = Systems::TimeSystem::DawnHour);
    void ClockTicked();
    void DawnWithoutSleep();
    void OfferSleep();
    void Sleep();
    void SleepThroughNight();
    void Wake();

    /// Payouts and interest, with what they have to say.
    std::vector<std::string> SettleMoney();
    void BeginDay(bool morning);

    ChapterSession& _session;
    Screens& _screens;
    Conversation& _conversation;
    StoryPlayer& _stories;

    std::optional<DayPart> _shownPart;

    /// None when the night in bed did not pass.
    std::optional<std::string> _nightReport;
    Subscription _minutes, _dawns;
};

} // namespace Dovi::Adventure
