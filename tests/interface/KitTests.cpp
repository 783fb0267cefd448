/*
 * Tests the shared interface kit: drawn sprites, the font, the skinning of loaded scenes, campaign
 * events, the chapter summary and the change of scene. The drawing tests compare pixels and glyphs
 * directly. The others register small scenes or subscribers, act on them, and check the active
 * scene, the log and what was heard. Scenes have to be registered before they can be loaded, so
 * each test sets up its own.
 */
#include "interface/InterfaceTest.h"
#include "interface/kit/CampaignEvents.h"

namespace Dovi::Testing {
namespace {

using Kit = InterfaceTest;
namespace Skin = UI::PixelSkin;

TEST_F(Kit, FramesAreShadedFromTheBottomUpAndMadeOnce) {
    const struct {
        Sprite Picture;
        int X, RowFromBottom;
        Color Expected;
    } pixels[] = {
        {Skin::Button(), 0, 0, Colors::Clear},        {Skin::Button(), 1, 0, Skin::Outline},
        {Skin::Button(), 5, 10, Skin::OrangeLight},   {Skin::Button(), 5, 2, Skin::OrangeShade},
        {Skin::Panel(), 1, 1, Skin::Outline},         {Skin::Panel(), 8, 4, Skin::OrangeShade},
        {Skin::BarFill(), 0, 5, Colors::White},       {Skin::ClockIcon(), 6, 9, Skin::Outline},
        {Skin::ClockIcon(), 6, 3, Skin::Cream},       {Skin::GearIcon(), 6, 6, Colors::Clear},
        {Skin::JoystickBase(), 4, 17, Skin::Outline}, {Skin::JoystickBase(), 17, 17, Skin::Outline.WithAlpha(0.4f)},
        {Skin::HeartIcon(), 4, 0, Skin::Outline},     {Skin::HeartIcon(), 4, 7, Colors::Clear},
    };
    for (const auto& pixel : pixels) {
        const Bitmap bitmap = pixel.Picture.Source->Pixels();
        // Bitmap rows count from the top and the table from the bottom, so row 0 is read at Height
        // - 1.
        EXPECT_EQ(bitmap.At(pixel.X, bitmap.Height - 1 - pixel.RowFromBottom), pixel.Expected.ToBytes())
            << pixel.Picture.Source->Name() << " " << pixel.X << "," << pixel.RowFromBottom;
    }
    // Equality here means that a second request returns the sprite already made.
    EXPECT_EQ(Skin::TeaIcon(), Skin::TeaIcon());
    EXPECT_NE(Skin::TeaIcon(), Skin::JuiceIcon());
}

TEST_F(Kit, TheFontHasOurSymbolsAndDigitsOfOneWidth) {
    Font* font = Skin::Font();
    ASSERT_TRUE(font);
    // The symbol is printed as a number on failure, since a char32_t cannot be written to this
    // stream as it is.
    for (const char32_t symbol : std::u32string_view(U"→↗─▥▶◉♥♪✓✦💧"))
        EXPECT_TRUE(font->Has(symbol)) << std::uint32_t(symbol);
    // Equal widths keep a changing number from shifting the text around it.
    for (char32_t digit = '1'; digit <= '9'; ++digit)
        EXPECT_EQ(font->Advance(digit), font->Advance('0'));
}

TEST_F(Kit, ALoadedSceneHasOnlyItsPlainButtonsSkinned) {
    const struct {
        std::string Name;
        float Alpha;
        // An opaque button without a picture gets the button skin and a half transparent one the
        // tab skin. ChapterCard3 and Dialogue_Panel are decided by name, an invisible button stays
        // bare, and a picture already set is kept.
        Sprite Before, After;
    } buttons[] = {{"Plain", 1, {}, Skin::Button()},     {"Faint", 0.5f, {}, Skin::Tab()},
                   {"ChapterCard3", 1, {}, Skin::Tab()}, {"Unseen", 0, {}, {}},
                   {"Dialogue_Panel", 1, {}, {}},        {"Own", 1, Skin::Disc(), Skin::Disc()}};
    // Must come before the load, which is what triggers the skinning.
    Skin::HookSceneLoads();
    Scenes::Register("Buttons", [&] {
        RectTransform& canvas = CampaignUI::Canvas("Canvas", 0);
        for (const auto& button : buttons) {
            Image& image = CampaignUI::Panel(canvas, button.Name, Whole, Colors::White.WithAlpha(button.Alpha));
            image.Picture = button.Before;
            image.Owner().AddComponent<Button>();
        }
    });
    Scenes::Load("Buttons");
    for (const auto& button : buttons)
        EXPECT_EQ(Scenes::FindByName(button.Name)->GetComponent<Image>()->Picture, button.After) << button.Name;
}

TEST_F(Kit, AFailingSubscriberDoesNotSilenceTheNext) {
    std::vector<std::string> heard;
    // Subscribed first, so its exception is thrown before the second subscriber has its turn.
    const auto first = CampaignEvents::Completed().Subscribe([](auto&) { throw std::runtime_error("rusak"); });
    const auto second = CampaignEvents::Completed().Subscribe([&](const std::string& id) { heard.push_back(id); });
    // An empty id reaches nobody: the failing subscriber would otherwise have logged twice.
    CampaignEvents::NotifyCompleted("");
    CampaignEvents::NotifyCompleted("warung");
    // Drops both subscribers, so "late" is neither heard nor logged.
    CampaignEvents::ResetForTests();
    CampaignEvents::NotifyCompleted("late");
    EXPECT_THAT(heard, ElementsAre("warung"));
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("subscriber error untuk 'warung': rusak")));
}

TEST_F(Kit, TheSummaryOpensItsPageAndLeadsOn) {
    const std::pair<int, std::string> ways[] = {{1, "Chapter2Cutscene"}, {3, "AdventureChapter4"}, {5, "MainMenu"}};
    for (const auto& [chapter, scene] : ways) {
        Scenes::Register(scene, [] {});
        CampaignUI::Summary(chapter, "Judul", "Pelajaran", "Bacaan", "https://example.org/");
        // Opens the reading and leaves the focus alone, so the Enter that follows still presses
        // the button leading on. One page for each of the three chapters is counted at the end.
        Press("Bacaan  ↗");
        EXPECT_EQ(Phone.Shows("DOVI  /  EPILOG"), chapter == 5);
        Phone.PressKey(Key::Enter);
        EXPECT_EQ(Arrival(), scene);
    }
    EXPECT_EQ(Phone.OpenedPages().size(), 3u);
}

TEST_F(Kit, AChangeOfSceneBlocksInputAndCanBeRetargetedOnlyUntilBlack) {
    for (const char* scene : {"First", "Second"})
        Scenes::Register(scene, [] {});
    int presses = 0;
    // Covers the whole canvas and holds the focus, so a tap or Enter that got through the
    // transition would be counted.
    CampaignUI::Focus(CampaignUI::Button(CampaignUI::Canvas("Canvas", 150), "Under", Whole, [&] { ++presses; }));
    // Stopped game time must not stop the fade.
    Time::SetScale(0);

    SceneTransition::Load("First");
    Phone.Tap({100, 100});
    Phone.PressKey(Key::Enter);
    // Still fading out, so the target changes from First to Second. An unknown scene is logged and
    // leaves that target in place.
    SceneTransition::Load("Second");
    SceneTransition::Load("Nowhere");
    EXPECT_THAT(Phone.TakeLog(), ElementsAre(HasSubstr("scene tidak tersedia di Build Settings: 'Nowhere'")));
    ASSERT_TRUE(Phone.WaitUntil([] { return Scenes::ActiveName() == "Second"; }));
    // Second is already active while the transition still runs, so this request is dropped.
    SceneTransition::Load("First");
    EXPECT_EQ(Arrival(), "Second");
    EXPECT_EQ(presses, 0);

    ReduceMotion();
    SceneTransition::Load("First");
    // With reduced motion the whole change fits into three frames.
    Phone.Frames(3);
    EXPECT_EQ(Scenes::ActiveName(), "First");
    EXPECT_FALSE(SceneTransition::IsRunning());
}

} // namespace
} // namespace Dovi::Testing
