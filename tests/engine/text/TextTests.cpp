/*
 * Checks how text is parsed, laid out and drawn by showing it on a virtual device and reading back
 * either the reported text or the composed quads. Show replaces whatever the root held before, so
 * the first entry in Seen and Glyphs belongs to the latest call, and a reference from an earlier
 * Show must no longer be used.
 */
#include "engine/EngineTest.h"

namespace Dovi {
namespace {

struct Texts : EngineTest {
    Text& Show(std::string_view content, Vec2 box, TextStyle style = {}) {
        Root.Owner().DestroyChildren();
        style.Typeface = Font::Load("Fonts/PixelifySans-SemiBold");
        return Root.AddChild("Text")
            .Place(Vec2(0.5f), Vec2(0.5f), Vec2(0), box)
            .Owner()
            .AddComponent<Text>(content, style);
    }

    SeenText Seen() const { return Phone.Texts().at(0); }
    const std::vector<Quad>& Glyphs() { return Phone.App().Compose().Quads; }

    RectTransform& Root = Canvas::Create("Screen", 0);
};

TEST_F(Texts, OnlyRealTagsDisappear) {
    const std::pair<const char*, const char*> cases[] = {{"<b>Bab</b> <color=#B85420>é</color>", "Bab é"},
                                                         {"< Sebelumnya", "< Sebelumnya"},
                                                         {"<color=#12>x</color> <u>", "<color=#12>x</color> <u>"},
                                                         {"a<color=#", "a<color=#"}};
    for (const auto& [source, plain] : cases)
        EXPECT_EQ(Show(source, {900, 50}).Plain(), plain);

    // The count leaves tags out and goes by characters, not bytes: 2 covers "a" and "é", although
    // "é" takes two bytes in UTF-8.
    Show("a<color=#FF0000>é</color>c", {900, 50}).VisibleCharacters = 2;
    ASSERT_EQ(Glyphs().size(), 2u);
    EXPECT_EQ(Glyphs()[1].Tint, Color32::Hex(0xFF0000));
}

TEST_F(Texts, ATextWrapsThenShrinksThenSaysItDoesNotFit) {
    const char* line = "Selamat datang di Cempaka";
    const float width = Show(line, {0, 0}).PreferredWidth();
    EXPECT_FLOAT_EQ(Show(line, {0, 0}).PreferredHeight(width), 20);
    // One pixel less than the natural width forces a second line, and the height goes from 20 to
    // 44.
    EXPECT_FLOAT_EQ(Show(line, {0, 0}).PreferredHeight(width - 1), 44);

    Show(line, {width * 0.8f, 44});
    EXPECT_EQ(Seen().Size, 20);
    // A height of 22 has room for one line only, so the size drops to 0.8 * 20 = 16.
    Show(line, {width * 0.8f, 22});
    EXPECT_TRUE(Seen().Fits);
    EXPECT_EQ(Seen().Size, 16);
    // One line would now need 0.6 * 20 = 12, but shrinking stops at 14 and the text is reported as
    // not fitting.
    Show(line, {width * 0.6f, 22});
    EXPECT_FALSE(Seen().Fits);
    EXPECT_EQ(Seen().Size, 14);

    Show(line, {width * 0.6f, 22}, {.Wrap = false, .Ellipsis = true});
    EXPECT_EQ(Seen().Size, 20);
    EXPECT_LE(Glyphs().back().Target.Max.x, Seen().Area.Max.x);
}

TEST_F(Texts, OwnGlyphsFillInWhatTheFontsLack) {
    Text& text = Show("💧", {100, 50});
    EXPECT_FALSE(Seen().Fits);
    // Three columns by two rows give a 30 by 20 bitmap at size 100, so a cell is 10 pixels wide.
    // Pixel (5, 5) falls in the empty first cell, (15, 10) in the filled middle of the second row.
    text.Style.Typeface->Define(U'💧', {{0, 0}, {100, 100}, {100, 100}}, {".#.", "###"});
    Show("💧", {100, 200}, {.Size = 100});
    EXPECT_TRUE(Seen().Fits);
    const Bitmap drawn = Glyphs().at(0).Source->Pixels();
    EXPECT_EQ(Vec2i(drawn.Width, drawn.Height), Vec2i(30, 20));
    EXPECT_EQ(drawn.At(5, 5).A, 0);
    EXPECT_EQ(drawn.At(15, 10).A, 255);
}

TEST_F(Texts, GlyphsAreDrawnAtTheScreensResolutionAndWorldLabelsStayReadable) {
    Screen::Resize({2560, 1440});
    GameObject::Create("Camera").AddComponent<Camera>(3.75f);
    GameObject::Create("Label").AddComponent<WorldText>("H").Style.Size = 0.5f;
    EXPECT_EQ(Seen().Size, 14);
    const Quad glyph = Glyphs().at(0);
    // Equal sizes mean that one bitmap pixel covers one screen pixel, with no scaling to blur it.
    EXPECT_EQ(glyph.Target.Size(), Vec2(glyph.Source->Size()));
    EXPECT_GE(glyph.Target.Height(), 20);
}

} // namespace
} // namespace Dovi
