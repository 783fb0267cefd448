/*
 * Builds a keycap with its letter under one root and animates that root, so that both parts move
 * together. Activation resets the age, and LateUpdate derives the pop and the bob from it; with
 * reduced motion the prompt rests at its base.
 */
#include "interface/effects/InteractionPromptFX.h"

#include "framework/floor/YSortOrder.h"
#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::UI {
namespace {

constexpr int KeycapOrder = World::YSortOrder::PromptOrderBase + 30;
constexpr float PopTime = 0.25f, StartScale = 0.4f;
constexpr float BobAmount = 0.04f, BobSpeed = 3.2f;

// Runs from 0 to 1 but passes its goal on the way, reaching about 1.14 near t = 0.55 before it
// settles.
float EaseOutBack(float t) {
    constexpr float Overshoot = 2.041896f;
    // The age keeps growing for the bob, so the clamp is what holds the scale at 1 once the pop is
    // over.
    const float u = Clamp01(t) - 1;
    return 1 + (Overshoot + 1) * u * u * u + Overshoot * u * u;
}

} // namespace

InteractionPromptFX& InteractionPromptFX::Create(GameObject& owner, float localHeight) {
    GameObject& root = owner.AddChild("InteractPrompt", {0, localHeight});

    auto& keycap = root.AddChild("Keycap").AddComponent<SpriteRenderer>(PixelSkin::Tab(), KeycapOrder);
    // Dividing by the picture's own height makes the cap KeycapSize tall under the root, whatever
    // the size of its art.
    keycap.Owner().SetLocalScale(KeycapSize / keycap.Picture.Bounds().Height());
    keycap.Lit = false;

    auto& label = root.AddChild("KeyLabel").AddComponent<WorldText>("E");
    label.Style.Typeface = PixelSkin::Font();
    label.Style.Size = 2.2f;
    label.LeastSize = 0;
    label.Tint = PixelSkin::TextDark;
    label.SortingOrder = KeycapOrder + 1;

    // Added last, to the root that already has its height, because Awake takes that position as
    // the base.
    return root.AddComponent<InteractionPromptFX>();
}

void InteractionPromptFX::Awake() {
    _basePosition = Owner().LocalPosition();
}

void InteractionPromptFX::OnEnable() {
    _age = 0;
    Rest();
}

void InteractionPromptFX::LateUpdate() {
    _age += Time::Delta();
    if (CampaignUI::ReducedMotion())
        return Rest();
    Owner().SetLocalScale(Lerp(StartScale, 1, EaseOutBack(_age / PopTime)));
    Owner().SetLocalPosition(_basePosition + Vec2(0, BobAmount * std::sin(BobSpeed * _age)));
}

void InteractionPromptFX::Rest() {
    Owner().SetLocalScale(1);
    Owner().SetLocalPosition(_basePosition);
}

} // namespace Dovi::UI
