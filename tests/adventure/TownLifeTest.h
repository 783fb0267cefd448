#pragma once

#include "framework/systems/InventorySystem.h"
#include "framework/systems/TimeSystem.h"
#include "model/Autoplay.h"
#include "model/content/CaseContent.h"
#include "model/content/StoryContent.h"
#include "support/ChapterTest.h"

namespace Dovi::Testing {

/// Chapter 1 among the residents. Only getting to a place and to an hour is cut short; the rest is played.
class TownLifeTest : public ChapterTest {
protected:
    /// With everything before the task done and every story seen.
    static State Before(std::string_view task, int day) {
        Adventure::Autoplay play{StartOf(1)};
        play.UpTo(task);
        play.State.Day = day;
        for (const Adventure::StoryScene& scene : Adventure::StoryContent::AllScenes())
            play.State.SeenStories.push_back(scene.Id);
        return play.State;
    }

    static State Lodger(int day) { return Before("c1.finale", day); }

    /// Plays a quest's first steps by the rules.
    static State AfterSteps(State state, const Adventure::SideQuest& quest, int steps) {
        Adventure::Autoplay play{std::move(state)};
        for (int step = 0; step < steps; ++step)
            play.Step(quest);
        return play.State;
    }

    static Adventure::AdventurePoint& PointOf(std::string_view target) {
        for (auto* point : Scenes::FindAll<Adventure::AdventurePoint>(Inactive::Include))
            if (point->Target == target)
                return *point;
        throw std::runtime_error("no point " + std::string(target));
    }

    static bool IsAbout(std::string_view id) { return PointOf(id).Owner().IsActive(); }
    static Systems::TimeSystem& Clock() { return *Handle(Systems::TimeSystem::Instance()); }
    static Systems::InventorySystem& Inventory() { return *Handle(Systems::InventorySystem::Instance()); }

    void RunClockTo(int hour, int minute = 0) {
        while (Clock().CurrentHour() != hour || Clock().CurrentMinute() != minute)
            Clock().SkipMinutes(1);
        Phone->Frames();
    }

    void GoTo(int area) {
        Session().PlacePlayer(Session().Spawns.at(std::size_t(area)));
        Phone->Frames(2);
    }

    void Approach(std::string_view id) {
        GoTo(PointOf(id).Area);
        ASSERT_EQ(Drive::Walk(*Phone, PointOf(id).Owner().Position()), Drive::WalkResult::Arrived) << id;
        Phone->Frames(10);
    }

    void Use(std::string_view id) {
        Approach(id);
        Phone->PressKey(Key::E);
        Phone->Frames(2);
    }

    void SolveBoard(const Adventure::ActivityBoard& board) {
        for (std::size_t card = 0; card < board.Cards.size(); ++card) {
            Press(board.Cards[card]);
            Press(board.Slots[std::size_t(board.Answers[card])]);
        }
        Press("Selesaikan aktivitas");
    }

    /// A line of dialogue is typed out, so it may take a while to be there.
    bool ComesToShow(std::string_view text) {
        return Phone->WaitUntil([&] { return Phone->Shows(text); }, 5);
    }
};

} // namespace Dovi::Testing
