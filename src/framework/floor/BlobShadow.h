#pragma once

#include "engine/Engine.h"

namespace Dovi::World {

/// A soft ellipse on the ground, drawn just behind its owner.
class BlobShadow : public Component {
public:
    /// Only the middle of the ellipse is dark enough to see, and a person's shoes cover 0.3 of that.
    static constexpr float PersonWidth = 1.15f;

    /// The owner's shadow, made when it has none. Call it once the owner has its sprite.
    static BlobShadow& Ensure(GameObject& owner, float width = PersonWidth);

private:
    void Initialise(float width);
    void LateUpdate() override;

    Handle<SpriteRenderer> _renderer, _ownerRenderer;
};

} // namespace Dovi::World
