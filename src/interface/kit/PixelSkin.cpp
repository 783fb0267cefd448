/*
 * Turns letter patterns into sprites and puts the skin on buttons, panels and texts. A scene load
 * triggers SkinScene, which hands its buttons to SkinPlainButton; that filters them and passes
 * most on to StyleButton, which in turn restyles their texts. The font and the scene subscription
 * live in shared slots.
 */
#include "interface/kit/PixelSkin.h"

#include "interface/kit/PixelGlyphs.h"

namespace Dovi::UI::PixelSkin {
namespace {

struct LoadedFont {
    Engine::Font* Typeface = Engine::Font::Load("Fonts/PixelifySans-SemiBold");

    LoadedFont() {
        // Typeface is initialised before this body runs, so the glyphs are added as part of
        // loading. A font that failed to load stays null, and Font returns that null.
        if (Typeface)
            DefineOwnGlyphs(*Typeface);
    }
};

struct SceneHook {
    Subscription Loaded;
};

constexpr Color LetterColor(char letter) {
    switch (letter) {
    case 'o': return Outline;
    case 'S': return OrangeShade;
    case 'c': return Cream;
    case 'l': return SlotEdge;
    case 'Y': return GoldLight;
    case 'G': return Rgb(196, 224, 236);
    case 'b': return Rgb(120, 160, 214);
    case 'g': return Rgb(92, 158, 96);
    case 'j': return Rgb(240, 162, 62);
    case 'k': return Rgb(58, 58, 68);
    case 'n': return Rgb(164, 102, 58);
    case 'p': return Rgb(240, 150, 176);
    case 't': return Rgb(126, 74, 44);
    case 'w': return Rgb(246, 242, 232);
    default: return Colors::Clear;
    }
}

Image* TargetImage(const Engine::Button& button) {
    return dynamic_cast<Image*>(button.TargetGraphic.Get());
}

void Frame(Image& image, Sprite frame) {
    image.Picture = frame;
    image.Tint = Colors::White;
}

void SkinPlainButton(Engine::Button& button) {
    constexpr float Invisible = 0.01f, Solid = 0.95f;
    Image* image = TargetImage(button);
    const std::string& name = button.Owner().Name;
    // An existing picture marks a button as already dressed. Frame sets one, so running SkinScene
    // again leaves earlier results alone. Nearly invisible buttons are skipped because Frame would
    // make them opaque.
    if (!image || image->Picture || image->Tint.A < Invisible || name == "Dialogue_Panel")
        return;
    if (name.starts_with("ChapterCard"))
        Frame(*image, Tab());
    else
        StyleButton(button, image->Tint.A < Solid);
}

} // namespace

Sprite PatternSprite(std::string name, const std::vector<std::string_view>& rows) {
    if (rows.empty())
        return {};
    Bitmap pixels(int(rows.front().size()), int(rows.size()));
    for (int y = 0; y < pixels.Height; ++y) {
        int x = 0;
        // Row 0 is the top here, unlike in PaintSquare. The cut to the first row's length keeps x
        // inside the bitmap.
        for (const char letter : rows[std::size_t(y)].substr(0, rows.front().size()))
            pixels.At(x++, y) = LetterColor(letter).ToBytes();
    }
    return Sprite::Of(Texture::Create(std::move(name), std::move(pixels)), PixelsPerUnit);
}

Engine::Font* Font() {
    return Shared<LoadedFont>().Typeface;
}

void StyleButton(Engine::Button& button, bool secondary) {
    // Without an image as its target the button gets no frame, but its shades and texts are still
    // set.
    if (Image* image = TargetImage(button))
        Frame(*image, secondary ? Tab() : Button());

    button.Shades.Normal = Colors::White;
    button.Shades.Highlighted = button.Shades.Selected = {1, 0.93f, 0.8f};
    button.Shades.Pressed = {0.78f, 0.66f, 0.58f};
    button.Shades.Disabled = {0.72f, 0.69f, 0.68f};
    button.Shades.DisabledLabelAlpha = 0.5f;

    for (Text* text : button.Owner().GetComponentsInChildren<Text>(Inactive::Include))
        StyleText(*text, text->Style.Size, secondary ? TextDark : TextLight);
}

void StylePanel(Image& image) {
    Frame(image, Panel());
}

void StyleText(Text& text, float size, Color color) {
    text.Style.Typeface = Font();
    text.Style.Bold = text.Style.Italic = false;
    text.Style.Size = size;
    text.Tint = color;
}

void HookSceneLoads() {
    // The shared slot keeps the subscription beyond this call, and a second call replaces it.
    Shared<SceneHook>().Loaded = Scenes::OnLoaded().Subscribe([](const std::string&) { SkinScene(); });
}

void SkinScene() {
    for (Engine::Button* button : Scenes::FindAll<Engine::Button>(Inactive::Include))
        SkinPlainButton(*button);
}

} // namespace Dovi::UI::PixelSkin
