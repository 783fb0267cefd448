#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTarget.h"

#include <functional>
#include <optional>
#include <vector>

namespace Dovi::Engine {

struct ButtonColors {
    Color Normal = Colors::White;
    Color Highlighted{0.96f, 0.96f, 0.96f};
    Color Pressed{0.78f, 0.78f, 0.78f};
    Color Selected{0.96f, 0.96f, 0.96f};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float FadeDuration = 0.08f;

    /// How much of its labels a disabled button shows: below 1, they fade with it, which tells it apart better than
    /// a darker face alone.
    float DisabledLabelAlpha = 1;

    /// For a button that should not look like one.
    static constexpr ButtonColors None() {
        return {Colors::White, Colors::White, Colors::White, Colors::White, Colors::White};
    }
};

/// Pressed by a click, a tap, or Enter or Space while it has the focus. It takes the graphic already on its object as
/// its target and makes it catch pointers.
class Button : public PointerTarget {
public:
    Handle<Graphic> TargetGraphic;
    ButtonColors Shades;
    bool Interactable = true;

    /// Whether the arrow keys and Tab may move the focus to it.
    bool Navigable = true;

    Event<> OnClick;
    Event<> OnSelect, OnDeselect;

    /// Adds a state in which a press does nothing, though the button looks no different: the first moment of a new
    /// screen, so that the second half of a double tap presses nothing that the first half put there, or a moment of
    /// the game in which what the button does cannot happen. Whoever asks what a press would do sees it too.
    void IgnorePressesWhile(std::function<bool()> state) { _ignoredWhile.push_back(std::move(state)); }

    /// Whether it is in one of those states now.
    bool IgnoresPresses() const;

    /// Enabled, interactable, and in no group that is not. It is drawn so, and may take the focus.
    bool IsUsable() const;

    /// Usable, and in no state that ignores presses: a press now would be taken.
    bool TakesPresses() const { return IsUsable() && !IgnoresPresses(); }

    /// Presses it, when it takes presses.
    void Click();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Color Shade(bool usable) const;
    void ShadeLabels(bool usable);

    int _pointersOver = 0, _pointersDown = 0;
    bool _shaded = false;
    std::optional<bool> _labelsUsable;
    std::vector<std::function<bool()>> _ignoredWhile;
};

} // namespace Dovi::Engine
