/*
 * Shows a symbol on a disc above a character and animates it with one routine. The view is built
 * at the first showing and then reused, hidden between showings. A new emote stops the running
 * routine, changes the symbol and starts again from the pop.
 */
#include "interface/effects/EmoteBubble.h"

#include "framework/floor/YSortOrder.h"
#include "interface/effects/PopIn.h"
#include "interface/kit/CampaignUI.h"
#include "interface/kit/GeneratedSprite.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::UI {
namespace {

constexpr int BubbleOrder = World::YSortOrder::PromptOrderBase + 90;
constexpr float PopTime = 0.18f, LeastHoldTime = 0.2f, ShrinkTime = 0.2f;
constexpr float Lift = 0.1f, Sway = 0.04f, SwaySpeed = 4;

struct Symbol {
    const char* Glyph;
    Color Tint;
};

Symbol SymbolFor(EmoteType type) {
    constexpr Color Charcoal{0.15f, 0.15f, 0.18f};
    switch (type) {
    case EmoteType::Exclamation: return {"!", {0.95f, 0.25f, 0.18f}};
    case EmoteType::Question: return {"?", {0.18f, 0.55f, 0.95f}};
    case EmoteType::Music: return {"♪", {0.22f, 0.78f, 0.45f}};
    case EmoteType::Heart: return {"♥", {0.95f, 0.2f, 0.55f}};
    case EmoteType::Thinking: return {"...", Charcoal};
    case EmoteType::Sparkle: return {"✦", {0.95f, 0.75f, 0.15f}};
    case EmoteType::Sweat: return {"💧", {0.2f, 0.65f, 0.9f}};
    }
    // Reached by a value outside the enum, which still gets a visible symbol.
    return {"!", Charcoal};
}

// The opacity is 31 less the distance from the centre: 1 at a distance of 30, a half at 30.5 and 0
// at 31, which gives the disc a soft edge one pixel wide.
Sprite Circle() {
    return MadeOnce([] {
        constexpr int Size = 64;
        constexpr float Radius = 31;
        Bitmap pixels = PaintSquare(
            Size, [](int x, int y) { return Colors::White.WithAlpha(Radius - Distance(Vec2(x, y), Vec2(Size / 2))); });
        return Sprite::Of(Texture::Create("EmoteCircle", std::move(pixels), Filter::Bilinear));
    });
}

} // namespace

// A null target is ignored. Repeated emotes on one character share a single component, so bubbles
// do not pile up.
void EmoteBubble::ShowOn(GameObject* target, EmoteType type, float duration) {
    if (target)
        target->GetOrAddComponent<EmoteBubble>().Show(type, duration);
}

void EmoteBubble::Show(EmoteType type, float duration) {
    if (!_bubbleRoot)
        BuildView();
    // Left running, the old routine would hide the bubble at its own end, in the middle of the new
    // showing.
    _activeRoutine.Stop();
    const Symbol symbol = SymbolFor(type);
    _emoteText->SetText(symbol.Glyph);
    _emoteText->Tint = symbol.Tint;
    _activeRoutine = StartRoutine(Animate(duration > 0 ? duration : _displayDuration));
}

void EmoteBubble::OnDisable() {
    // Its routine stops with its character, which must not come back with a frozen bubble.
    if (_bubbleRoot)
        _bubbleRoot->SetActive(false);
}

void EmoteBubble::BuildView() {
    _bubbleRoot = Owner().AddChild("EmoteBubbleView", _offset);
    _bubbleRoot->SetActive(false);

    auto& disc = _bubbleRoot->AddChild("BubbleBackground").AddComponent<SpriteRenderer>(Circle(), BubbleOrder);
    disc.Owner().SetLocalScale(0.5f);
    disc.Tint = Colors::White.WithAlpha(0.95f);
    disc.Lit = false;

    _emoteText = _bubbleRoot->AddChild("EmoteIcon").AddComponent<WorldText>();
    _emoteText->Style.Typeface = PixelSkin::Font();
    _emoteText->Style.Size = 3.6f;
    _emoteText->LeastSize = 0;
    // One above the disc, so that the symbol is drawn over it.
    _emoteText->SortingOrder = BubbleOrder + 1;
}

Routine EmoteBubble::Animate(float duration) {
    _bubbleRoot->SetActive(true);
    // With reduced motion the bubble simply stands at its offset for the whole duration, at full
    // size.
    if (CampaignUI::ReducedMotion()) {
        Place(1, 0);
        co_await Seconds(duration);
    } else {
        // The hold is what the pop and the shrink leave over: 1.4 seconds gives 1.02. A duration
        // of 0.3 would leave less than nothing, so it holds for 0.2 and lasts 0.58 in all.
        const float hold = std::max(LeastHoldTime, duration - PopTime - ShrinkTime);
        // The scale overshoots but the lift does not. It ends at exactly Lift, where the sway
        // starts from zero, so the two phases join without a jump.
        co_await Tween(PopTime, [&](float t) { Place(PopIn(t, 0.35f), Lift * PopIn(t, 0)); });
        // Multiplying t by the hold turns it back into seconds, which keeps the sway's pace the
        // same for long and short holds.
        co_await Tween(hold, [&](float t) { Place(1, Lift + Sway * std::sin(SwaySpeed * hold * t)); });
        co_await Tween(ShrinkTime, [&](float t) { _bubbleRoot->SetLocalScale(1 - t); });
    }
    _bubbleRoot->SetActive(false);
}

void EmoteBubble::Place(float scale, float lift) {
    _bubbleRoot->SetLocalScale(scale);
    _bubbleRoot->SetLocalPosition(_offset + Vec2(0, lift));
}

} // namespace Dovi::UI
