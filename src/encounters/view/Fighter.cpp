/*
 * Draws a fighter as a picture with a white copy of itself on top. Strike sets the shock to 1, and
 * each LateUpdate turns what is left of it into a sideways shake and a fading flash.
 */
#include "encounters/view/Fighter.h"

#include "interface/kit/CampaignUI.h"

#include <map>

namespace Dovi::Battle {
namespace {

namespace Kit = UI::CampaignUI;

constexpr float ShockDuration = 0.28f, ReelDistance = 9, ReelSwings = 2.5f, HoverSpeed = 2.4f;

/// A tint can only darken, so a flash is a white copy laid over the figure.
Sprite Silhouette(Sprite sprite) {
    struct Copies : std::map<const Texture*, const Texture*> {};
    // A reference into the shared map, so filling it in below stores the copy, and each texture is
    // whitened once however often it flashes.
    const Texture*& copy = Shared<Copies>()[sprite.Source];
    if (!copy) {
        Bitmap pixels = sprite.Source->Pixels();
        for (Color32& pixel : pixels.Pixels)
            pixel = Color32::Hex(0xffffff, pixel.A);
        copy = &Texture::Create(sprite.Source->Name() + " silhouette", std::move(pixels));
    }
    sprite.Source = copy;
    return sprite;
}

} // namespace

Fighter& Fighter::Add(RectTransform& parent, std::string name, Anchors anchors, Sprite sprite) {
    auto& fighter = parent.AddChild(std::move(name), anchors).Owner().AddComponent<Fighter>();
    fighter._picture = Kit::Picture(fighter, "Figure", Whole, sprite);
    // The flash is a child of the figure, so it leans and mirrors with it.
    fighter._flash = Kit::Picture(*fighter._picture, "Flash", Whole, sprite);
    fighter._flash->SetEnabled(false);
    return fighter;
}

void Fighter::Strike(Color flash) {
    _shock = 1;
    _flash->Tint = flash;
}

void Fighter::LateUpdate() {
    // The shake starts and ends at zero offset, swings two and a half times and narrows as the
    // shock runs out.
    const Vec2 stir(std::sin(_shock * ReelSwings * 2 * Pi) * _shock * ReelDistance,
                    std::sin(Time::UnscaledNow() * HoverSpeed) * Hover);
    _picture->Transform().Position = Kit::ReducedMotion() ? Vec2(0) : glm::round(Lean + stir);

    _flash->SetEnabled(_shock > 0 && _picture->Picture && !Kit::ReducedFlash());
    if (_flash->IsEnabled()) {
        _flash->Picture = Silhouette(_picture->Picture);
        // Squaring makes the flash fade early: at half the shock it is a quarter opaque.
        _flash->Tint.A = _shock * _shock;
    }
    _shock = MoveTowards(_shock, 0, Time::UnscaledDelta() / ShockDuration);
}

} // namespace Dovi::Battle
