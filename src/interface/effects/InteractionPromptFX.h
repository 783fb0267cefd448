#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// The "E" keycap over the player. It pops in whenever its object is activated.
class InteractionPromptFX : public Component {
public:
    static constexpr float KeycapSize = 0.3f;

    static InteractionPromptFX& Create(GameObject& owner, float localHeight);

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Rest();

    Vec2 _basePosition{0};
    float _age = 0;
};

} // namespace Dovi::UI
