/*
 * Draws a text at its object's place by laying it out in screen pixels, so that world size becomes
 * pixel size first, the block is arranged again when that changes, and drawing needs no scale.
 */
#include "engine/text/WorldText.h"

#include "engine/core/Screen.h"

#include <limits>

namespace Dovi::Engine {
namespace {

constexpr float UnitsPerSize = 0.1f;

} // namespace

TextStyle WorldText::ScreenStyle(const WorldView& view) const {
    const float nominal = Style.Size * UnitsPerSize * std::abs(Owner().WorldScale().y) * view.PixelsPerUnit;
    TextStyle style = Style;
    // Whole pixels keep a slow zoom from changing the layout every frame. At 100 pixels per unit
    // and a world scale of 1, size 3 gives 30.
    style.Size = std::max({std::round(nominal), std::ceil(LeastSize * Screen::Scale()), 1.f});
    style.Margin = {};
    return style;
}

const TextBlock& WorldText::Arranged(const WorldView& view) const {
    const TextStyle style = ScreenStyle(view);
    if (!_block.IsArrangedFor(style))
        _block.Arrange(style, _block.Measure(style, std::numeric_limits<float>::infinity()));
    return _block;
}

Rect WorldText::ScreenBounds(const WorldView& view) const {
    if (_block.CharacterCount() == 0)
        return {};
    const Vec2 size = Arranged(view).Box();
    const Vec2 corner = view.ToScreen(Owner().Position()) - size * Pivot;
    return {corner, corner + size};
}

void WorldText::Draw(DrawList& list, const WorldView& view) const {
    // This also brings the block's layout up to date, so it must come before drawing.
    const Vec2 corner = ScreenBounds(view).Min;
    _block.Draw(list, corner, 1, Tint);
}

} // namespace Dovi::Engine
