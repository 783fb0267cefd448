#pragma once

#include "engine/Engine.h"

namespace Dovi::World {

struct YSortSettings {
    /// From the object's position to the point that it is sorted by.
    float OffsetY = -0.3f;

    /// Sorting steps per world unit.
    int Precision = 100;
    int BaseOrder = 1000;

    /// Sorts once, at the start.
    bool IsStatic = false;
};

/// Draws what stands lower on the screen in front. Maps, dust, people and prompts all share sorting layer 0.
class YSortOrder : public Component {
public:
    /// Orders from here up lie over everything that is sorted by height.
    static constexpr int PromptOrderBase = 8000;

    explicit YSortOrder(YSortSettings settings = {}) : _settings(settings) {}

    void UpdateSortOrder();

private:
    void Start() override;
    void LateUpdate() override;

    YSortSettings _settings;
    Handle<SpriteRenderer> _spriteRenderer;
    float _lastY = 0;
};

} // namespace Dovi::World
