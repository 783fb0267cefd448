/*
 * Wraps the kit's pictures, texts and buttons with the placement, colours and liveliness that the
 * authored screens share. Fixed-size pieces are first made over the whole parent and then given
 * their real place by Pin, while texts and lively buttons are placed by anchors.
 */
#include "scenes/pieces/Widgets.h"

#include "interface/effects/ButtonJuice.h"
#include "scenes/pieces/Pieces.h"

namespace Dovi::Authored {

// Place sets the middle of the rectangle, so half the size is added or taken off to make `offset`
// count from the matching corner or edge. A 110 by 58 button pinned to TopRight with offset -16,
// -16 gets its middle at -71, -45 from the parent's corner.
RectTransform& Pin(RectTransform& rect, Vec2 point, Vec2 offset, Vec2 size) {
    // The pivot stays in the middle, which is where a button swells from.
    return rect.Place(point, At::Middle, offset + (At::Middle - point) * size, size);
}

RectTransform& SafeArea(RectTransform& canvas) {
    return canvas.AddChild("SafeArea").Owner().AddComponent<SafeAreaFitter>();
}

Image& PinnedPicture(RectTransform& parent, std::string name, Sprite picture, Vec2 point, Vec2 offset, float scale) {
    Image& image = CampaignUI::Picture(parent, std::move(name), Whole, picture);
    Pin(image, point, offset, picture.PixelSize() * scale);
    return image;
}

Text& CenteredText(RectTransform& parent, std::string_view text, Anchors anchors, int size, Color color) {
    Text& made = CampaignUI::Text(parent, text, anchors, size);
    made.Style.Alignment = Align::Center;
    made.Tint = color;
    return made;
}

Text& Outlined(Text& text) {
    text.Style.OutlineWidth = 0.28f;
    text.Style.OutlineColor = Dusk;
    return text;
}

Button& LivelyButton(RectTransform& parent, std::string_view label, Anchors anchors, Emphasis emphasis,
                     std::function<void()> action) {
    Button& button = CampaignUI::Button(parent, label, anchors, std::move(action));
    PixelSkin::StyleButton(button, emphasis == Emphasis::Secondary);
    Enliven(button);
    return button;
}

void Enliven(Button& button) {
    button.Owner().AddComponent<UI::ButtonJuice>();
    button.OnClick.Add([] {
        // Looked up at the press, not when the button is made, so a scene without an audio manager
        // has silent buttons that still work.
        if (Core::AudioManager* audio = Core::AudioManager::Instance())
            audio->PlaySfx(ClickSfx);
    });
}

Button& Catcher(RectTransform& parent, std::string name) {
    auto& button = CampaignUI::Panel(parent, std::move(name), Whole, Colors::Clear).Owner().AddComponent<Button>();
    button.Navigable = false;
    return button;
}

} // namespace Dovi::Authored
