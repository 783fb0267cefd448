/*
 * Does the arithmetic of the layout widgets. AspectFitter only answers with a size when its
 * rectangle is resolved, while the others write anchors and offsets through Stretch.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Screen.h"

namespace Dovi::Engine {

// A room of 200 by 100 at ratio 1 gives 100 by 100 when fitted and 200 by 200 when enveloping. A
// ratio of 0 or less returns the room unchanged.
Vec2 FitRatio(Vec2 room, float ratio, AspectFitter::Mode mode) {
    const float byHeight = room.y * ratio;
    const float width =
        mode == AspectFitter::Mode::FitInParent ? std::min(room.x, byHeight) : std::max(room.x, byHeight);
    return ratio > 0 ? Vec2(width, width / ratio) : room;
}

Vec2 AspectFitter::SizeWithin(Vec2 parent) const {
    return FitRatio(parent, Ratio, Fit);
}

void VerticalLayout::Arrange() {
    std::vector<std::pair<RectTransform*, float>> rows;
    float wanted = 0;
    for (const GameObject* child : Owner().Children())
        if (RectTransform* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr) {
            const LayoutElement* element = child->GetComponent<LayoutElement>();
            wanted += rows.emplace_back(rect, element ? element->PreferredHeight : rect->Size().y).second;
        }
    // Also covers an empty list, and keeps the division below from dividing by zero.
    if (wanted <= 0)
        return;

    // Two rows of 60 with spacing 10 in a height of 100 give 90 / 120, so each shrinks to 45.
    // Spacing is not squeezed, and spare room does not enlarge the rows.
    const float squeeze = Clamp01((Transform().Size().y - Spacing * float(rows.size() - 1)) / wanted);
    float top = 0;
    for (const auto& [rect, height] : rows) {
        rect->Stretch({0, 1, 1, 1}, {0, top - height * squeeze}, {0, top});
        top -= height * squeeze + Spacing;
    }
}

void Slider::SetValue(float value) {
    _value = Clamp01(value);
    if (Fill)
        Fill->Stretch({0, 0, _value, 1});
}

void SafeAreaFitter::ApplySafeArea() {
    const Rect safe = Screen::SafeArea();
    Transform().Stretch({safe.Min / Screen::Size(), safe.Max / Screen::Size()});
}

} // namespace Dovi::Engine
