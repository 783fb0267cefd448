#pragma once

#include "encounters/rules/ActionCombatSession.h"
#include "interface/joystick/VirtualJoystick.h"

namespace Dovi::Campaign {

/// The arena's stick and buttons, one side for each thumb.
class ArenaControls : public Widget {
public:
    struct Actions {
        std::function<void()> Attack, Dodge, Pause;
    };

    /// A mouse click on `floor` attacks too.
    ArenaControls(const Battle::ActionCombatSession& session, RectTransform& floor, Actions actions)
        : _session(session), _floor(floor), _actions(std::move(actions)) {}

    Vec2 Direction() const { return _joystick->Direction(); }

private:
    void Awake() override;
    void LateUpdate() override;
    void BuildStick();
    /// It acts as the finger lands, when `ready`.
    Button& AddActionButton(std::string_view label, Anchors anchors, std::function<void()> action,
                            std::function<bool()> ready);

    const Battle::ActionCombatSession& _session;
    Handle<RectTransform> _floor;
    Actions _actions;
    Handle<UI::VirtualJoystick> _joystick;
    Handle<RectTransform> _dodgeCooldown;
};

} // namespace Dovi::Campaign
