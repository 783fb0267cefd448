/*
 * Draws the square that the boss is about to strike. The constructor makes one area with the fill,
 * edge and words inside it, so placing or hiding the area moves or hides them together. Show then
 * sets place, size and colours from the fight alone and keeps nothing between calls.
 */
#include "encounters/arena/DangerZone.h"

#include "interface/kit/CampaignUI.h"
#include "interface/kit/GeneratedSprite.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::Campaign {
namespace {

namespace Kit = UI::CampaignUI;
namespace Skin = UI::PixelSkin;
using Battle::BossPhase;

constexpr Color Warned{1, 0.75f, 0.3f, 0.3f}, Struck{1, 0.3f, 0.2f, 0.5f};
constexpr Color Flash{1, 0.95f, 0.8f, 0.85f};

/// The share of the strike for which its flash lasts.
constexpr float FlashShare = 0.3f;

/// A thin line with heavy corners.
Sprite EdgeSprite() {
    return UI::MadeOnce([] {
        constexpr int Corner = 7, Size = 2 * Corner + 1;
        Bitmap pixels = UI::PaintSquare(Size, [](int x, int y) {
            const int inX = std::min(x, Size - 1 - x), inY = std::min(y, Size - 1 - y);
            // The line is 3 pixels thick where both distances to the border are under 7, and 1
            // elsewhere. Pixel (2, 5) is therefore white, while (2, 7), further along the same
            // side, is clear.
            const int thickness = std::max(inX, inY) < Corner ? 3 : 1;
            return std::min(inX, inY) < thickness ? Colors::White : Colors::Clear;
        });
        // Corner is passed as the border, so the heavy corners keep their size and only the single
        // middle pixel stretches.
        return Sprite::Of(Texture::Create("Danger edge", std::move(pixels)), Skin::PixelsPerUnit, Vec2(0.5f), Corner);
    });
}

} // namespace

DangerZone::DangerZone(RectTransform& arena)
    : _area(Kit::Panel(arena, "Danger", Whole, Warned)), _fill(Kit::Panel(*_area, "Fill", Whole, Warned)),
      _edge(Kit::Picture(*_area, "Edge", Whole, EdgeSprite())) {
    // The player stands on the middle of the square, so its words go above.
    Text& words = Kit::Text(*_area, "!\nHINDARI", Whole, 18);
    words.Style.Alignment = Align::Top;
    words.Style.LineHeight = 1;
    words.Style.OutlineWidth = 0.28f;
    words.Style.OutlineColor = Skin::Outline;
}

void DangerZone::Show(const Battle::ArenaFight& fight) {
    _area->Owner().SetActive(fight.Phase() != BossPhase::Recovery);
    const auto corner = [&](float side) {
        // Clamping cuts the mark off at the arena's walls: with its centre on a wall, only the
        // inner half is drawn.
        return glm::clamp(ArenaAnchor(fight.DangerPosition() + side * fight.DangerRadius), 0.f, 1.f);
    };
    _area->Transform().Anchor = {corner(-1), corner(1)};

    const bool striking = fight.Phase() == BossPhase::Active;
    const float progress = fight.PhaseProgress();
    _area->Tint = striking ? Struck : Warned;
    _edge->Tint = (striking ? Struck : Warned).WithAlpha(1);
    _fill->Transform().Anchor = Rect::FromCenter(Vec2(0.5f), Vec2(striking ? 1 : progress));
    // The flash settles during the first 30% of the strike, being halfway at 0.15. With reduced
    // flash the settled colour is used from the start.
    if (striking)
        _fill->Tint = Lerp(Flash, Struck.WithAlpha(0.25f), Kit::ReducedFlash() ? 1 : progress / FlashShare);
    else
        _fill->Tint = Lerp(Warned, Struck.WithAlpha(Warned.A), progress);
}

} // namespace Dovi::Campaign
