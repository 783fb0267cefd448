#pragma once

#include "adventure/AdventureGame.h"
#include "adventure/ChapterFeatures.h"
#include "base/MemoryPreferenceStore.h"
#include "device/VirtualDevice.h"
#include "interface/kit/SceneTransition.h"
#include "model/content/AdventureContent.h"
#include "model/save/AdventureSave.h"
#include "scenes/GameScenes.h"
#include "walk/Walker.h"

#include <gmock/gmock.h>

namespace Dovi::Testing {

/// A store whose disk can be made to fail.
struct FallibleStore : MemoryPreferenceStore {
    void Save() override {
        if (Fails)
            throw StoreError("the disk is full");
    }
    bool Fails = false;
};

/// A chapter's real scene on a device with no window. Anything logged that the test has not taken fails it.
class ChapterTest : public testing::Test {
protected:
    using State = Adventure::AdventureState;
    using Activity = Adventure::CampaignActivity;

    ~ChapterTest() override { Close(); }

    /// A chapter's start, past its introduction and any tutorial.
    static State StartOf(int chapter) {
        State state;
        state.HighestUnlocked = chapter;
        for (int earlier = 1; earlier < chapter; ++earlier)
            state.CompletedChapters.push_back(earlier);
        state = state.StartChapter(chapter);
        state.IntroductionSeen = true;
        return state;
    }

    /// Stores the state and opens its chapter.
    void Open(const State& state) {
        Close();
        ASSERT_TRUE(Adventure::AdventureSave::Store(Store, state));
        Reopen();
    }

    /// Starts the game anew on what is stored, with no notice to the game that was running.
    void Reopen() {
        Close();
        Build.FirstScene = Core::SceneNames::SceneFor(Stored().Chapter);
        Phone.emplace(Store, Hardware);
        InstallGame(Build);
        Phone->Wait(0.2f);
    }

    void Close() {
        if (Phone) {
            EXPECT_THAT(Phone->TakeLog(), testing::IsEmpty());
        }
        Phone.reset();
    }

    State Stored() {
        std::string notice;
        return Adventure::AdventureSave::Load(Store, notice);
    }

    static Adventure::AdventureGame& Game() { return *Handle(Adventure::AdventureGame::Instance()); }
    static Adventure::ChapterSession& Session() { return Game().Session(); }

    /// Taps a button, once it takes presses.
    void Press(std::string_view label) {
        EXPECT_TRUE(Phone->Press(label)) << "no button '" << label << "' that takes presses";
    }

    /// Reads stories and conversations until something else is on the screen.
    void ReadOn() {
        for (int presses = 0; presses < 500 && Game().Activity() == Activity::Dialogue; ++presses) {
            Phone->Frames(3);
            Phone->PressKey(Key::Space);
        }
    }

    /// With DOVI_SHOTS set to a folder, leaves a picture there.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("DOVI_SHOTS"))
            Phone->Screenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    FallibleStore Store;
    BuildSettings Build{.Demo = false};
    Drive::VirtualDevice::Settings Hardware;
    std::optional<Drive::VirtualDevice> Phone;
};

} // namespace Dovi::Testing
