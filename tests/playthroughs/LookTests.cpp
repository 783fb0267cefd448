/*
 * Plays the whole game by touch on several displays and looks for layout flaws along the way.
 * Inspect is hooked to the tester's OnStep, so it runs as the game is played; it checks texts and
 * buttons, collects flaws in a set and takes pictures of new screens. The test fails at the end if
 * the set is not empty, which gives one full list per display.
 */
#include "playthroughs/PlaythroughTest.h"

#include "framework/core/Accessibility.h"
#include "model/content/SideQuestContent.h"

#include <fmt/format.h>

namespace Dovi::Testing {
namespace {

using namespace Adventure;

struct Display {
    Vec2i Size;
    Screen::Insets Unsafe;
    bool LargeText;

    // Used both in test names and in picture names. GoogleTest accepts only letters, digits and
    // underscores in the former, hence 1280x720Large without a separator.
    std::string Name() const { return fmt::format("{}x{}{}", Size.x, Size.y, LargeText ? "Large" : ""); }
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Display& display, std::ostream* out) {
    *out << display.Name();
}

struct WholeGame : PlaythroughTest, testing::WithParamInterface<Display> {
    void Inspect() {
        const Screen::Insets& unsafe = GetParam().Unsafe;
        // The extra pixel on each side allows for rounding. With the notch at 2400 by 1080, the
        // area runs from (109, -1) to (2401, 1057).
        const Rect safe =
            Rect(Vec2(unsafe.Left, unsafe.Top), Screen::Size() - Vec2(unsafe.Right, unsafe.Bottom)).Expanded(1);
        const auto isOnScreen = [&](const Rect& area) { return safe.Contains(area.Min) && safe.Contains(area.Max); };

        for (const SeenText& text : Phone->Texts())
            if (!text.Fits)
                Flag("does not fit: " + text.Content);

        // What catches taps for a whole screen or box lies under other buttons by design.
        std::vector<SeenButton> buttons = Phone->Buttons();
        // Drops buttons wider than 70% of the screen, which is 896 of 1280, and the puzzle slots.
        // They are left out of the edge check too.
        std::erase_if(buttons, [](const SeenButton& b) {
            return b.Area.Width() > Screen::Size().x * 0.7f || b.Label.starts_with("Slot ");
        });
        for (auto button = buttons.begin(); button != buttons.end(); ++button) {
            if (!isOnScreen(button->Area))
                Flag("off the screen: " + button->Label);
            // Stopping at button compares each pair once and no button with itself. Both areas
            // shrink by 4 scaled units a side, so neighbours that merely touch are not flagged.
            for (auto other = buttons.begin(); other != button; ++other)
                if (button->Area.Expanded(-4 * Screen::Scale()).Overlaps(other->Area.Expanded(-4 * Screen::Scale())))
                    Flag("overlaps: " + button->Label + " / " + other->Label);
        }
        ShootNewScreens(buttons);
    }

    // A flaw may be seen again on many steps. Only its first insertion takes a picture, numbered
    // by the size of the set.
    void Flag(const std::string& flaw) {
        if (Flaws.insert(flaw).second)
            Shot(fmt::format("flaw-{}-{}", GetParam().Name(), Flaws.size()));
    }

    /// For looking at by eye: one picture of each area, and of each set of buttons.
    void ShootNewScreens(const std::vector<SeenButton>& buttons) {
        std::string screen =
            Scenes::ActiveName() + (Playtester::Session() ? Game().ScreenName() + Session().AreaName() : "");
        // In a puzzle just the first character of a label counts, so changes in the rest of it do
        // not make a new screen.
        for (const SeenButton& button : buttons)
            screen += IsShowing(Activity::Puzzle) ? button.Label.substr(0, 1) : button.Label;
        if (Screens.insert(screen).second)
            Shot(fmt::format("{}-{:03}-{}", GetParam().Name(), Screens.size(),
                             Playtester::Session() ? Game().ScreenName() : "menu"));
    }

    std::set<std::string> Flaws, Screens;
};

TEST_P(WholeGame, CanBePlayedByTouchWithEveryQuestAndEverythingInItsPlace) {
    // The display and the text size are set before Launch, so the game starts with them.
    Hardware = {.Size = GetParam().Size, .Unsafe = GetParam().Unsafe};
    Store.SetInt(Core::Accessibility::LargeTextKey, GetParam().LargeText);
    Launch(Hands::Touch);
    Tester->OnStep.Add([this] { Inspect(); });

    // The first check matters because there is no session while the menu is showing.
    Tester->PlayUntil([] { return Playtester::Session() && SideQuestRules::CasesDone(Session().State, 1); });
    Tester->BackToWorld();
    while (Tester->HelpSomeone())
        continue;
    for (const SideQuest& quest : SideQuestContent::All())
        EXPECT_TRUE(SideQuestRules::IsComplete(Session().State, quest.Id)) << quest.Id;
    EXPECT_EQ(Session().State.Cards.size(), 10u);

    PlayToTheEnd();
    // Joining the flaws into one string makes a failure print the complete list.
    EXPECT_EQ(fmt::format("{}", fmt::join(Flaws, "\n")), "");
}

constexpr Screen::Insets Notch{.Left = 110, .Bottom = 24};
// Three display sizes, each with normal and large text. The names must differ between the six,
// which size and text setting together ensure.
INSTANTIATE_TEST_SUITE_P(Displays, WholeGame,
                         testing::Values(Display{{1280, 720}, {}, false}, Display{{1280, 720}, {}, true},
                                         Display{{2400, 1080}, Notch, false}, Display{{2400, 1080}, Notch, true},
                                         Display{{1024, 768}, {}, false}, Display{{1024, 768}, {}, true}),
                         [](const auto& display) { return display.param.Name(); });

} // namespace
} // namespace Dovi::Testing
