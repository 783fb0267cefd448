/*
 * Shows short texts from labels made once in Awake. Show takes an inactive label and lists it as
 * active, LateUpdate animates the listed ones, and a text that ends is hidden, which makes its
 * label free again. Whether a label is active is thus the only record of its being in use.
 */
#include "encounters/view/FloatingCombatText.h"

#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"
#include "interface/kit/Wiring.h"

namespace Dovi::Campaign {
namespace {

constexpr int CharactersLayer = 1, SortingOrder = 90;
constexpr float FontSize = 3.4f, FirstScale = 0.4f, LeastGrowth = 0.45f, PopScale = 0.25f, CalmRise = 0.35f;

// As shares of a text's life.
constexpr float GrownAt = 0.22f, PoppedAt = 0.35f, FadesFrom = 0.55f;

} // namespace

void FloatingCombatText::Awake() {
    _active.reserve(PoolSize);
    for (int i = 0; i < PoolSize; ++i) {
        auto& label = Owner().AddChild("Float text").AddComponent<WorldText>();
        label.Style.Typeface = UI::PixelSkin::Font();
        label.Style.Size = FontSize;
        label.LeastSize = 0;
        label.SortingLayer = CharactersLayer;
        label.SortingOrder = SortingOrder;
        label.Owner().SetActive(false);
        _pool.push_back(label);
    }
}

void FloatingCombatText::Show(Vec2 localPosition, std::string_view text, Color color, float size) {
    const auto free = std::find_if(_pool.begin(), _pool.end(),
                                   [](const auto& label) { return label && !label->Owner().IsActiveSelf(); });
    if (free == _pool.end())
        return;
    WorldText& label = **free;
    label.SetText(text);
    label.Tint = color;
    label.Owner().SetLocalPosition(localPosition);
    // A small starting size that holds until the first LateUpdate works out the real one.
    label.Owner().SetLocalScale(FirstScale);
    label.Owner().SetActive(true);
    _active.push_back({.Label = label, .Origin = localPosition, .Size = size});
}

void FloatingCombatText::Clear() {
    for (const Active& shown : _active)
        UI::SetShown(shown.Label, false);
    _active.clear();
}

void FloatingCombatText::LateUpdate() {
    const bool reducedMotion = UI::CampaignUI::ReducedMotion();
    // Runs backwards, because erasing shifts only the later entries, which have already been
    // animated.
    for (int i = int(_active.size()) - 1; i >= 0; --i)
        if (!Animate(_active[std::size_t(i)], reducedMotion))
            _active.erase(_active.begin() + i);
}

bool FloatingCombatText::Animate(Active& shown, bool reducedMotion) {
    shown.Age += Time::Delta();
    const float t = shown.Age / shown.Duration;
    // The label may have been destroyed while its text was showing, so the entry is dropped in
    // that case too.
    if (!shown.Label || t >= 1) {
        UI::SetShown(shown.Label, false);
        return false;
    }
    // The swelling peaks at 1.25 times halfway to PoppedAt, at t = 0.175, and is back to 1 at
    // 0.35. Reduced motion leaves it out.
    const float pop = reducedMotion ? 1 : 1 + PopScale * std::sin(Pi * Clamp01(t / PoppedAt));
    GameObject& label = shown.Label->Owner();
    label.SetLocalScale(shown.Size * Lerp(LeastGrowth, 1, t / GrownAt) * pop);
    // The text climbs one unit over its life, slowing towards the end, or 0.35 at an even pace
    // with reduced motion.
    label.SetLocalPosition(shown.Origin + Vec2(0, reducedMotion ? CalmRise * t : Ease::OutQuad(t)));
    // Fading starts at 0.55 of the life, so at t = 0.775 the text is half transparent.
    shown.Label->Tint.A = 1 - InverseLerp(FadesFrom, 1, t);
    return true;
}

} // namespace Dovi::Campaign
