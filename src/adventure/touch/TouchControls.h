#pragma once

#include "adventure/hud/Hud.h"
#include "interface/joystick/VirtualJoystick.h"

namespace Dovi::Adventure {

/// The direction pad and the "E" button, shown while the player can explore.
class TouchControls {
public:
    TouchControls(ChapterSession& session, Hud& hud);

    void SetTouchControlsVisible();

    /// The live joystick's, else the stored one.
    UI::JoystickMode Mode() const;

    RectTransform& Dpad() const { return *_dpadRect; }

    /// Whether the pad or the use button, when shown, lies over any of this part of the screen.
    bool Covers(const Rect& area) const;
    RectTransform& InteractButton() const { return *_interactRect; }

private:
    struct Hold {
        std::int64_t Pointer;
        Vec2 Direction;
    };

    void BuildTouchControls(RectTransform& hud);
    void BuildDpad();
    void BuildInteractButton();
    void DpadButton(const std::string& name, Vec2 direction, float rotation);
    void AddPadTrigger(Event<PointerEvent&>& trigger, Vec2 direction, bool pressed);
    void PressDpad(std::int64_t pointer, Vec2 direction, bool pressed);

    ChapterSession& _session;
    Handle<RectTransform> _touchControls, _dpadRect, _interactRect;
    Handle<UI::VirtualJoystick> _joystick;
    std::vector<Hold> _held;
    Subscription _building;
};

} // namespace Dovi::Adventure
