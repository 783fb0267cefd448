/*
 * Draws a single line on a plate that resizes to its text, with an optional arrow that can be
 * turned. Awake builds the parts, and Show may then be called every frame, as the same text again
 * costs only a comparison.
 */
#include "adventure/hud/HintPlate.h"

namespace Dovi::Adventure {
namespace {

constexpr float Height = 34, Padding = 12, ArrowSize = 26;

} // namespace

HintPlate::HintPlate(Vec2 anchor, int size, Color color, Sprite arrow)
    : _anchor(anchor), _size(size), _color(color), _arrowPicture(arrow) {}

void HintPlate::Awake() {
    Transform().Place(_anchor, Vec2(0.5f), Vec2(0), {0, Height});
    UI::CampaignUI::Panel(*this, "Plate", Whole, PlateColor);
    _line = Kit::Caption(*this, "", _size, _color);
    _line->Style.Margin = {_arrowPicture ? Padding + ArrowSize : Padding, 0, Padding, 0};
    if (_arrowPicture) {
        _arrow = UI::CampaignUI::Picture(*this, "Route arrow", Whole, _arrowPicture);
        // Centred at (12 + 26) / 2 = 19, the arrow spans 6 to 32 and stays clear of the text,
        // which starts at 38.
        _arrow->Transform().Place({0, 0.5f}, Vec2(0.5f), {(Padding + ArrowSize) / 2, 0}, Vec2(ArrowSize));
        _arrow->Tint = Skin::Orange;
    }
    // Needed here, because a first Show with an empty line finds the text unchanged and returns
    // early.
    Owner().SetActive(false);
}

void HintPlate::Show(std::string_view line, float degrees) {
    // Before the early return, so that the arrow turns even under the same words.
    if (_arrow)
        _arrow->Owner().SetLocalRotation(degrees);
    if (line == _line->Content())
        return;
    _line->SetText(line);
    Transform().SizeDelta.x = std::ceil(_line->PreferredWidth());
    Owner().SetActive(!line.empty());
}

} // namespace Dovi::Adventure
