#pragma once

#include "engine/Engine.h"

namespace Dovi::Player {

struct DustSettings {
    Vec2 FootOffset{0, -0.36f};
    float WalkInterval = 0.32f, SprintInterval = 0.18f;
    Color DustColor{0.88f, 0.85f, 0.80f, 0.70f};

    /// To suit the scale of the art.
    float Magnification = 1;
};

/// Small puffs left at the feet. They are reused, so walking makes no new objects.
class FootstepDustEffect : public Component {
public:
    explicit FootstepDustEffect(DustSettings settings = {}) : _settings(settings) {}

    /// Call it every frame of a walk; it knows when the next puff is due.
    void SpawnDust(bool isSprinting, Vec2 moveDir);

private:
    struct DustPuff {
        Handle<SpriteRenderer> Renderer;
        float Age = 0, Lifetime = 0;
        Vec2 Velocity{0};
        float BaseScale = 0;

        bool IsActive() const { return Age < Lifetime; }
    };

    void Update() override;
    void OnDestroy() override;
    DustPuff& TakePuff();
    void Show(const DustPuff& puff) const;

    DustSettings _settings;
    float _dustTimer = 0;
    std::vector<DustPuff> _puffs;
};

} // namespace Dovi::Player
