/*
 * Paints one soft dark ellipse and hangs it below an owner as a child object, stretched to the
 * wanted width. Ensure returns a shadow already among the children, active or not, and otherwise
 * adds one and initialises it at once. From then on LateUpdate copies the owner's sorting order,
 * less one.
 */
#include "framework/floor/BlobShadow.h"

#include "interface/kit/GeneratedSprite.h"

namespace Dovi::World {

namespace {

constexpr int TextureWidth = 48, TextureHeight = 24;
constexpr float SoleInsetFromSpriteBottom = 0.07f;
constexpr float HeightPerWidth = 0.38f;
constexpr float DarkestAlpha = 0.42f;

Sprite PaintShadow() {
    const Vec2 half = Vec2(TextureWidth, TextureHeight) / 2.f;
    Bitmap pixels(TextureWidth, TextureHeight);
    for (int y = 0; y < TextureHeight; ++y)
        for (int x = 0; x < TextureWidth; ++x) {
            // Dividing by half turns the ellipse into a unit circle: depth is nearly 1 at the
            // centre and 0 from the rim outwards.
            const float depth = Clamp01(1 - Length((Vec2(x, y) + 0.5f - half) / half));
            pixels.At(x, y) = Colors::Black.WithAlpha(depth * depth * DarkestAlpha).ToBytes();
        }
    return Sprite::Of(Texture::Create("BlobShadow", std::move(pixels), Filter::Bilinear));
}

float SoleHeight(const GameObject& owner) {
    const auto* renderer = owner.GetComponent<SpriteRenderer>();
    return renderer && renderer->Picture ? renderer->Picture.Bounds().Min.y + SoleInsetFromSpriteBottom : 0;
}

} // namespace

BlobShadow& BlobShadow::Ensure(GameObject& owner, float width) {
    if (auto* existing = owner.GetComponentInChildren<BlobShadow>(Inactive::Include))
        return *existing;
    auto& shadow = owner.AddChild("BlobShadow", {0, SoleHeight(owner)}).AddComponent<BlobShadow>();
    shadow.Initialise(width);
    return shadow;
}

void BlobShadow::Initialise(float width) {
    const Sprite sprite = UI::MadeOnce([] { return PaintShadow(); });
    _ownerRenderer = Owner().GetComponentInParents<SpriteRenderer>();
    _renderer = Owner().AddComponent<SpriteRenderer>(sprite);
    _renderer->Tint = Colors::Black;
    // Dividing by the sprite's own size makes the result independent of its pixel density: a width
    // of 1.15 gives a height of 1.15 * 0.38 = 0.437.
    Owner().SetLocalScale(Vec2(width, width * HeightPerWidth) / sprite.Bounds().Size());
}

void BlobShadow::LateUpdate() {
    if (_renderer && _ownerRenderer)
        _renderer->SortingOrder = _ownerRenderer->SortingOrder - 1;
}

} // namespace Dovi::World
