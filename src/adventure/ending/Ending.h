#pragma once

#include "adventure/story/StoryPlayer.h"
#include "framework/world/SceneDoor.h"

namespace Dovi::Adventure {

/// The two ways that a chapter's scene closes: its ending card, and the demo's credits.
class Ending {
public:
    Ending(ChapterSession& session, Screens& screens, StoryPlayer& stories, Action openJournal)
        : _session(session), _screens(screens), _stories(stories), _openJournal(std::move(openJournal)) {}

    /// After a task: completes the chapter and shows its ending if that was the last one.
    void FinishChapter();
    void ShowEnding();

    bool DemoEndsHere(const World::SceneDoor& door) const;

    /// The closing story, the first time, and then the credits.
    void EndDemo();

private:
    void Advance();
    void ShowDemoCredits();

    ChapterSession& _session;
    Screens& _screens;
    StoryPlayer& _stories;
    Action _openJournal;
};

} // namespace Dovi::Adventure
