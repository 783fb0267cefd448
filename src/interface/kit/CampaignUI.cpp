/*
 * Builds screens by adding a child rect to a given parent and putting a component on that rect's
 * owner. Rect is the base step for Panel and Text, Panel for Picture and Button, and Button adds
 * its label through Text before PixelSkin restyles the whole. The functions return references to
 * what was built and record nothing themselves.
 */
#include "interface/kit/CampaignUI.h"

#include "framework/core/Accessibility.h"
#include "interface/kit/GeneratedSprite.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::UI::CampaignUI {

RectTransform& Canvas(std::string name, int order) {
    return Engine::Canvas::Create(std::move(name), order);
}

RectTransform& Rect(RectTransform& parent, std::string name, Anchors anchors) {
    return parent.AddChild(std::move(name), anchors);
}

Image& Panel(RectTransform& parent, std::string name, Anchors anchors, Color color, bool blocks) {
    Image& image = Rect(parent, std::move(name), anchors).Owner().AddComponent<Image>(Sprite(), color);
    image.RaycastTarget = blocks;
    return image;
}

Image& Picture(RectTransform& parent, std::string name, Anchors anchors, Sprite sprite) {
    Image& image = Panel(parent, std::move(name), anchors, Colors::White);
    // The white tint given to Panel leaves the sprite's own colours unchanged. A border of 0 means
    // the sprite is not nine-sliced, so stretching it would distort the drawing.
    image.Picture = sprite;
    image.PreserveAspect = sprite.Border == 0;
    return image;
}

Engine::Text& Text(RectTransform& parent, std::string_view text, Anchors anchors, int size) {
    const TextStyle style{.Typeface = PixelSkin::Font(), .Size = float(size), .Margin = {12, 6, 12, 6}};
    auto& made = Rect(parent, "Text", anchors).Owner().AddComponent<Engine::Text>(text, style);
    made.Tint = Paper;
    return made;
}

Engine::Button& Button(RectTransform& parent, std::string_view text, Anchors anchors, std::function<void()> action) {
    constexpr int LabelSize = 21;
    Image& face = Panel(parent, std::string(text), anchors, Colors::White, true);
    auto& button = face.Owner().AddComponent<Engine::Button>();
    // The label must exist before StyleButton runs, because that call styles the texts it finds
    // under the button at that moment. It replaces the typeface and tint but passes the size of 21
    // back in.
    Text(face, text, Whole, LabelSize).Style.Alignment = Align::Center;
    PixelSkin::StyleButton(button);
    if (action)
        button.OnClick.Add(std::move(action));
    return button;
}

Engine::Text& Label(Engine::Button& button) {
    return *Handle<Engine::Text>(button.Owner().GetComponentInChildren<Engine::Text>(Inactive::Include));
}

void Focus(Engine::Button& button) {
    Engine::Focus::Set(&button);
}

bool ReducedMotion() {
    return Core::Accessibility::ReducedMotion();
}

bool ReducedFlash() {
    return Core::Accessibility::ReducedFlash();
}

Sprite VignetteSprite() {
    return MadeOnce([] {
        constexpr int Size = 160;
        constexpr float ClearRadius = 0.55f, Falloff = 1.7f;
        Bitmap pixels = PaintSquare(Size, [](int x, int y) {
            // The radius is 0 at the picture's centre and 1 at the middle of a side. Alpha starts
            // to rise at 0.55, and halfway to the side, at 0.775, it is 0.5 to the power 1.7,
            // about 0.31.
            const float radius = 2 * Length(Vec2(x, y) / float(Size - 1) - 0.5f);
            return Colors::White.WithAlpha(std::pow(InverseLerp(ClearRadius, 1, radius), Falloff));
        });
        return Sprite::Of(Texture::Create("Vignette", std::move(pixels), Filter::Bilinear));
    });
}

} // namespace Dovi::UI::CampaignUI
