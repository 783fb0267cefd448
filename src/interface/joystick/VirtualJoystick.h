#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

enum class JoystickMode { Fixed, Floating, Hidden };

/// The on-screen stick. It hears the pointers that land on its object, or on a graphic below it.
class VirtualJoystick : public PointerTarget {
public:
    static constexpr char ModePreferenceKey[] = "Dovi_JoystickMode";

    explicit VirtualJoystick(float handleRange = 60) : _handleRange(handleRange) {}

    void Configure(RectTransform* background, RectTransform* knob);
    /// In floating mode the base jumps to wherever `touchArea` is pressed. Any of the three may be absent.
    void Configure(RectTransform* touchArea, RectTransform* background, RectTransform* knob, JoystickMode mode);

    JoystickMode Mode() const { return _mode; }
    void SetMode(JoystickMode mode);

    /// At most 1 long from a drag, and zero when released.
    Vec2 Direction() const { return _direction; }
    /// For a pad of buttons; taken as it is.
    void SetDirection(Vec2 direction) { _direction = direction; }

    static JoystickMode ParseMode(int value);
    static JoystickMode SavedMode();
    static void SaveMode(JoystickMode mode);
    /// The nearest place to `point` where a base of that radius lies wholly inside the area.
    static Vec2 ClampFloatingCenter(const Rect& area, Vec2 point, float radius);

private:
    void Awake() override;
    void OnDisable() override { Release(); }
    void OnApplicationFocus(bool focused) override;

    void Press(const PointerEvent& pointer);
    void Drag(const PointerEvent& pointer);
    void Release();
    bool Floats() const;

    Handle<RectTransform> _touchArea, _background, _knob;
    Vec2 _homePosition{0};
    float _handleRange;
    JoystickMode _mode = JoystickMode::Fixed;
    Vec2 _direction{0};
    /// The finger that holds the stick; a second one neither moves nor releases it.
    std::optional<std::int64_t> _holder;
};

} // namespace Dovi::UI
