/*
 * Walks through the phone's screens on three displays, each with normal and with large text, and
 * checks that texts and buttons stay inside the usable area and that map labels do not cover each
 * other. Tour goes from app to app and hands each screen to Inspect, or to InspectPages where a
 * list may have several pages. Tour borrows money on its way, so it changes the state and needs a
 * wallet with room for the loan.
 */
#include "adventure/phone/PhoneTest.h"
#include "framework/core/Accessibility.h"
#include "model/Autoplay.h"
#include "model/content/Lists.h"
#include "model/content/StoryContent.h"
#include "model/rules/InvestmentRules.h"

namespace Dovi::Testing {
namespace {

using namespace Adventure;

struct Display {
    const char* Name;
    Vec2i Size;
    Screen::Insets Unsafe;
    bool LargeText;
};

constexpr Screen::Insets Notch{130, 0, 0, 40};
const Display Displays[] = {{"Desktop", {1280, 720}, {}, false},     {"DesktopLarge", {1280, 720}, {}, true},
                            {"Notched", {2400, 1080}, Notch, false}, {"NotchedLarge", {2400, 1080}, Notch, true},
                            {"Tablet", {1024, 768}, {}, false},      {"TabletLarge", {1024, 768}, {}, true}};

/// Visits every screen: by touch with normal text, and by keyboard with large.
class PhoneLayout : public PhoneTest, public testing::WithParamInterface<Display> {
protected:
    // Set here so that the values are in place before a test opens the game.
    PhoneLayout() {
        Hardware.Size = GetParam().Size;
        Hardware.Unsafe = GetParam().Unsafe;
        ByKeyboard = GetParam().LargeText;
        Store.SetInt(Core::Accessibility::LargeTextKey, GetParam().LargeText);
    }

    /// Everyone met, every quest done, and the longest sums that the rules allow.
    static State LateInTheGame() {
        Autoplay play{StartOf(1)};
        play.UpTo("c1.finale");
        for (const SideQuest& quest : SideQuestContent::All())
            play.Quest(quest);
        State state = play.State;
        for (const StoryScene& scene : StoryContent::AllScenes())
            state.SeenStories.push_back(scene.Id);
        state.Discoveries = {"c1.optional.0", "c1.optional.1", "c1.optional.2"};
        state.Money = state.Bank = 1'400'000;
        state.Holdings.assign(InvestmentRules::MaxHoldings - 1,
                              {"sukuk.senirupa", InvestmentRules::MaxUnits, state.Day, 0});
        return state;
    }

    void Inspect(const std::string& name) {
        SCOPED_TRACE(name);
        Phone->Wait(0.15f);
        Shot(GetParam().Name + ("-" + name));
        const Screen::Insets unsafe = GetParam().Unsafe;
        const Rect safe(Vec2(unsafe.Left, unsafe.Top), Vec2(GetParam().Size) - Vec2(unsafe.Right, unsafe.Bottom));
        // An area lies inside when joining it to the safe one adds nothing. One unit of slack is
        // allowed: on a display 1280 wide without insets, a right edge at 1280.5 passes and one at
        // 1282 does not.
        const auto isOnScreen = [&](Rect area) { return safe.Expanded(1).Union(area) == safe.Expanded(1); };
        // Texts in the world belong to the scene and may be cut by the screen's edge, so they are
        // exempt.
        for (const SeenText& text : Phone->Texts())
            EXPECT_TRUE(text.InWorld || (text.Fits && isOnScreen(text.Area))) << text.Content;
        for (const SeenButton& button : Phone->Buttons())
            EXPECT_TRUE(isOnScreen(button.Area)) << button.Label;
    }

    void InspectPages(const std::string& name, std::string_view next) {
        for (int page = 1;; ++page) {
            Inspect(name + std::to_string(page));
            // A failed ASSERT in Choose returns from Choose alone. Without HasFailure, a button
            // that is enabled but cannot be reached would keep this loop going for ever.
            if (!CanPress(next) || HasFailure())
                return;
            Choose({next});
        }
    }

    void ExpectLabelsApart() {
        std::vector<SeenText> labels = Phone->Texts();
        // Keeps the texts that are also button labels, which on the map include its pins.
        std::erase_if(labels, [&](const SeenText& text) { return text.InWorld || !FirstButton(text.Content); });
        // Without a minimum, an empty list would pass the comparison below.
        EXPECT_GT(labels.size(), Game().Content().Areas.size());
        for (auto a = labels.begin(); a != labels.end(); ++a)
            for (auto b = a + 1; b != labels.end(); ++b)
                EXPECT_FALSE(a->Area.Overlaps(b->Area)) << a->Content << " covers " << b->Content;
    }

    void Tour(const std::string& stage) {
        OpenApp("Peta");
        Inspect(stage + "-map");
        Choose({"Kembali"});
        Inspect(stage + "-home");
        Choose({"Kalender"});
        Inspect(stage + "-calendar");
        Choose({"Kembali", "Kontak"});
        InspectPages(stage + "-contacts", ">");

        Choose({"Kembali", "Investasi", "Portofolio"});
        InspectPages(stage + "-portfolio", ">");
        Choose({"Kembali"});
        InspectPages(stage + "-cards", ">");
        Choose({"Kembali", "Pinjol"});
        Inspect(stage + "-loans");
        Choose({"Lihat"});
        Inspect(stage + "-cost");
        // From here on there is a debt, so the offer and its cost have to be inspected first.
        Choose({"Tetap pinjam"});
        Inspect(stage + "-debt");

        Choose({"Kembali", "Jurnal"});
        InspectPages(stage + "-journal", "Berikutnya >");
        Choose({"Kembali"});
        EXPECT_TRUE(Game().CanExplore());
    }
};

TEST_P(PhoneLayout, EveryScreenFitsOnTheFirstDay) {
    Open(StartOf(1));
    Tour("empty");
    OpenApp("Investasi");
    Choose({"Buka"});
    Inspect("sukuk");
    Choose({"Lihat penawaran (2)"});
    Inspect("offers");
    Choose({"Detail"});
    Inspect("offer");
    Choose({"+", "Investasikan"});
    Inspect("confirm");
    Choose({"Ya, investasikan"});
    Inspect("bought");
}

TEST_P(PhoneLayout, EveryScreenFitsLateInTheGame) {
    Open(LateInTheGame());
    Tour("full");
}

TEST_P(PhoneLayout, EveryCardFits) {
    for (const InvestmentCard& card : StoryContent::Cards()) {
        State state = StartOf(1);
        state.Cards = {card.Id};
        Open(state);
        OpenApp("Investasi");

        // The sukuk's card is always open too, before or after this one.
        ByKeyboard = false;
        // Choose takes the first button with a label, which is this card's if it comes before the
        // sukuk. Comparing addresses works only if Card returns an element of the list that Cards
        // walks. ByKeyboard stays off from here on, so later cards are opened by touch even with
        // large text.
        if (&card < StoryContent::Card("sukuk"))
            Choose({"Buka"});
        else
            Press("Buka");
        ExpectShown({card.Lesson});
        Inspect("card-" + card.Id);
    }
}

TEST_P(PhoneLayout, NoMapLabelCoversAnotherWhereverDoviIs) {
    for (int chapter = 1; chapter <= 5; ++chapter) {
        Open(StartOf(chapter));
        // The label of Dovi's own area is longer, as in "Dalam stasiun • di sini", so each spawn
        // gives the map a different set of labels.
        for (const Vec2 spawn : Session().Spawns) {
            Session().PlacePlayer(spawn);
            Phone->Frames(2);
            Phone->PressKey(Key::P);
            Choose({"Peta"});
            ExpectLabelsApart();
            Choose({"Tutup"});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, PhoneLayout, testing::ValuesIn(Displays),
                         [](const auto& run) { return run.param.Name; });

} // namespace
} // namespace Dovi::Testing
