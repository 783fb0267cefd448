#pragma once

#include "playthroughs/Playtester.h"
#include "support/ChapterTest.h"

#include <set>

namespace Dovi::Testing {

/// The whole game, from its menu, in a playtester's hands.
class PlaythroughTest : public ChapterTest {
protected:
    using Hands = Playtester::Hands;

    /// Opens the game at its menu on whatever is stored.
    void Launch(Hands hands = Hands::Keys) {
        Close();
        Build.FirstScene = Core::SceneNames::MainMenu;
        Phone.emplace(Store, Hardware);
        InstallGame(Build);
        Tester.emplace(*Phone, hands);
    }

    static bool HasDone(std::string_view taskId) { return Playtester::Session() && Session().State.IsComplete(taskId); }
    static bool IsShowing(Activity screen) { return Playtester::Session() && Session().Activity() == screen; }

    /// Through the epilogue's button and back to the menu.
    void PlayToTheEnd() {
        Tester->PlayUntil([this] { return Phone->Shows("EPILOG / LIMA BAB SELESAI"); });
        Tester->PlayUntil([] { return Scenes::ActiveName() == Core::SceneNames::MainMenu; });
    }

    std::optional<Playtester> Tester;
};

} // namespace Dovi::Testing
