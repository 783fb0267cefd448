/*
 * Builds the panels, texts and icons of a chapter's screens on top of CampaignUI, adding the
 * skin's frames and the large-text setting. Callers pass unscaled sizes: Text and SetLine put them
 * through Scaled themselves, so a size that is already scaled would grow twice. The functions keep
 * no state, and what they create belongs under the given parent.
 */
#include "adventure/screens/ScreenKit.h"

#include "framework/core/Accessibility.h"

namespace Dovi::Adventure::Kit {

namespace CampaignUI = UI::CampaignUI;

float TextScale() {
    return Core::Accessibility::LargeText() ? 1.15f : 1;
}
// With large text, 18 becomes 20.7 and rounds to 21.
int Scaled(int size) {
    return RoundToInt(float(size) * TextScale());
}

Image& Panel(RectTransform& parent, Anchors anchors, Color color) {
    return CampaignUI::Panel(parent, "Panel", anchors, color, true);
}

Image& Frame(RectTransform& parent, Anchors anchors, Sprite frame) {
    Image& panel = Panel(parent, anchors, Colors::White);
    ApplySprite(panel, frame);
    return panel;
}

Engine::Text& Text(RectTransform& parent, std::string_view content, Anchors anchors, int size, Color color,
                   Align alignment) {
    Engine::Text& text = CampaignUI::Text(parent, content, anchors, Scaled(size));
    text.Tint = color;
    text.Style.Alignment = alignment;
    return text;
}

void SetLine(Engine::Text& text, std::string_view content, int size, int least) {
    constexpr float Step = 0.5f;
    // Starts again from the full size, so that a line once shrunk for a long text grows back for a
    // short one.
    text.Style.Size = float(Scaled(size));
    text.SetText(content);
    // Margins do not shrink with the letters, so they are left out of both widths before the ratio
    // is taken.
    const float margins = text.Style.Margin.Left + text.Style.Margin.Right;
    const float room = text.Transform().Size().x - margins, wanted = text.PreferredWidth() - margins;
    // Rounds down to half a point so that the line still fits: at size 24 with room for 200 and a
    // need of 250, 19.2 becomes 19. The scaled `least` wins over a smaller result.
    if (wanted > room && wanted > 0)
        text.Style.Size = std::max(float(Scaled(least)), std::floor(text.Style.Size * room / wanted / Step) * Step);
}

Engine::Text& Caption(RectTransform& parent, std::string_view content, int size, Color color) {
    Engine::Text& text = Text(parent, content, Whole, size, color, Align::Center);
    text.Style.Margin = {};
    text.Style.Wrap = false;
    return text;
}

Image& Icon(RectTransform& parent, Sprite sprite, Anchors anchors) {
    return CampaignUI::Picture(parent, "Illustration", anchors, sprite);
}

Image& PixelIcon(RectTransform& parent, Sprite sprite, float zoom) {
    Image& icon = CampaignUI::Picture(parent, "Icon", Whole, sprite);
    icon.Transform().Place(Vec2(0.5f), Vec2(0.5f), Vec2(0), sprite.PixelSize() * zoom);
    return icon;
}

RectTransform& ItemTile(RectTransform& parent, Sprite icon, Vec2 anchor, float size) {
    constexpr float IconInset = 0.18f;
    RectTransform& tile = CampaignUI::Picture(parent, "Item tile", Whole, Skin::Slot());
    if (icon)
        CampaignUI::Picture(tile, "Icon", Whole, icon).Transform().Inset(IconInset * size);
    return tile.Place(anchor, Vec2(0.5f), Vec2(0), Vec2(size));
}

void ApplySprite(Image& image, Sprite sprite) {
    // An empty sprite leaves the image's present picture alone.
    if (sprite)
        image.Picture = sprite;
}

std::string_view DayNameId(std::string_view englishName) {
    constexpr std::pair<std::string_view, std::string_view> DayNamesId[] = {
        {"Monday", "Senin"}, {"Tuesday", "Selasa"}, {"Wednesday", "Rabu"}, {"Thursday", "Kamis"},
        {"Friday", "Jumat"}, {"Saturday", "Sabtu"}, {"Sunday", "Minggu"}};
    for (const auto& [english, indonesian] : DayNamesId)
        if (english == englishName)
            return indonesian;
    // This is the caller's own view, valid no longer than the string behind it, whereas the names
    // in the table are literals.
    return englishName;
}

} // namespace Dovi::Adventure::Kit
