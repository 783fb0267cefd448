#pragma once

#include "engine/Engine.h"

namespace Dovi::Campaign {

/// Short texts in the world that pop up, rise and fade. They come from a fixed pool; one too many is dropped.
class FloatingCombatText : public Component {
public:
    static constexpr int PoolSize = 14;

    void Show(Vec2 localPosition, std::string_view text, Color color, float size);
    void Clear();

private:
    struct Active {
        Handle<WorldText> Label;
        float Age = 0, Duration = 0.8f;
        Vec2 Origin{0};
        float Size = 1;
    };

    void Awake() override;
    void LateUpdate() override;

    /// False once it has ended.
    static bool Animate(Active& shown, bool reducedMotion);

    std::vector<Handle<WorldText>> _pool;
    std::vector<Active> _active;
};

} // namespace Dovi::Campaign
