/*
 * Turns an object's height into a sorting order, again whenever it has moved far enough; a static
 * object does so once and then disables itself.
 */
#include "framework/floor/YSortOrder.h"

namespace Dovi::World {

namespace {
constexpr float LeastMove = 0.001f;
}

void YSortOrder::UpdateSortOrder() {
    if (!_spriteRenderer)
        _spriteRenderer = Owner().GetComponent<SpriteRenderer>();
    if (!_spriteRenderer)
        return;
    _lastY = Owner().Position().y;
    const float steps = (_lastY + _settings.OffsetY) * float(_settings.Precision);
    // With the default settings, y = 2 gives 1000 - 170 = 830 and y = 1 gives 930, in front.
    _spriteRenderer->SortingOrder = _settings.BaseOrder - RoundToInt(steps);
}

void YSortOrder::Start() {
    UpdateSortOrder();
    if (_settings.IsStatic)
        SetEnabled(false);
}

void YSortOrder::LateUpdate() {
    if (std::abs(Owner().Position().y - _lastY) > LeastMove)
        UpdateSortOrder();
}

} // namespace Dovi::World
