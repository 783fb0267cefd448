/*
 * Passes a text's style and box to its TextBlock; Draw arranges it at its unscaled size and hands
 * over the scale separately.
 */
#include "engine/ui/Text.h"

#include <limits>

namespace Dovi::Engine {

float Text::PreferredWidth() const {
    return _block.Measure(Style, std::numeric_limits<float>::infinity()).x;
}

const TextBlock& Text::Arranged(Vec2 box) const {
    _block.Arrange(Style, box);
    return _block;
}

void Text::Draw(DrawList& list, const RectTransform::Layout& layout, Color color) const {
    Arranged(layout.Local.Size())
        .Draw(list, layout.ScreenRect().Min, std::abs(layout.ToScreen.Scale.y), color, VisibleCharacters);
}

} // namespace Dovi::Engine
