/*
 * Hangs a bubble above its owner, undoing the owner's scale, and leaves the motion to a
 * FloatingPrompt.
 */
#include "interface/effects/SpeechBubbleFX.h"

#include "framework/floor/YSortOrder.h"
#include "interface/effects/FloatingPrompt.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::UI::SpeechBubbleFX {
namespace {

constexpr int BubbleOrder = World::YSortOrder::PromptOrderBase + 28;

float HeadTop(const GameObject& owner) {
    const auto* body = owner.GetComponent<SpriteRenderer>();
    // Without a picture to measure, the head is taken to be 1 above the origin.
    return body && body->Picture ? body->Picture.Bounds().Max.y : 1;
}

} // namespace

GameObject& Create(GameObject& owner) {
    const float ownerScale = std::abs(owner.WorldScale().y);
    // An owner at scale 2 gives a unit of 0.5, so a local height of 0.17 comes out as 0.34 in the
    // world. A scale near zero is not divided by.
    const float unit = ownerScale < 0.0001f ? 1 : 1 / ownerScale;

    // The head's top is already in the owner's local space, so it is not multiplied by the unit.
    GameObject& bubble = owner.AddChild("SpeechBubble", {OffsetX * unit, OffsetAboveHead * unit + HeadTop(owner)});
    auto& renderer = bubble.AddComponent<SpriteRenderer>(PixelSkin::SpeechBubble(), BubbleOrder);
    renderer.Lit = false;
    bubble.SetLocalScale(Height * unit / renderer.Picture.Bounds().Height());
    // Added after the scale is set, since it takes the object's place and scale as its resting
    // ones.
    bubble.AddComponent<FloatingPrompt>();
    return bubble;
}

} // namespace Dovi::UI::SpeechBubbleFX
