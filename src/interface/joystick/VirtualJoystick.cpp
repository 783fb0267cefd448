/*
 * Turns one finger's press and drag into a direction. Press claims the finger and, in floating
 * mode, first moves the base under it; Drag places the knob and derives the direction; Release
 * undoes all of this. Lifting the finger, losing focus, being disabled and changing mode all end
 * in Release, so no direction outlives its touch.
 */
#include "interface/joystick/VirtualJoystick.h"

#include "base/Log.h"
#include "interface/kit/Wiring.h"

namespace Dovi::UI {

JoystickMode VirtualJoystick::ParseMode(int value) {
    // Numbers outside the enum fall back to Fixed: 2 gives Hidden, while 3 and -1 give Fixed.
    return value >= 0 && value <= int(JoystickMode::Hidden) ? JoystickMode(value) : JoystickMode::Fixed;
}

JoystickMode VirtualJoystick::SavedMode() {
    return ParseMode(Preferences().GetInt(ModePreferenceKey));
}

void VirtualJoystick::SaveMode(JoystickMode mode) {
    Preferences().SetInt(ModePreferenceKey, int(ParseMode(int(mode))));
    try {
        Preferences().Save();
    } catch (const StoreError& error) {
        // The choice still holds for this run, and the next save writes it.
        Log::Warning(std::string("[Dovi] Mode joystick belum tersimpan: ") + error.what());
    }
}

Vec2 VirtualJoystick::ClampFloatingCenter(const Rect& area, Vec2 point, float radius) {
    const Rect room = area.Expanded(-std::max(radius, 0.f));
    // Each axis is settled alone, and one too narrow for the base takes the area's centre. In an
    // area from (0, 0) to (200, 80) with radius 50, x may run from 50 to 150 but y has no room, so
    // the point (10, 70) becomes (50, 40).
    for (const int axis : {0, 1})
        point[axis] = room.Min[axis] > room.Max[axis] ? area.Center()[axis]
                                                      : std::clamp(point[axis], room.Min[axis], room.Max[axis]);
    return point;
}

void VirtualJoystick::Awake() {
    Draggable = true;
    DragThreshold = 0;
    OnPointerDown.Add([this](PointerEvent& pointer) { Press(pointer); });
    OnDrag.Add([this](PointerEvent& pointer) { Drag(pointer); });
    OnPointerUp.Add([this](PointerEvent& pointer) {
        if (_holder == pointer.Id)
            Release();
    });
}

void VirtualJoystick::OnApplicationFocus(bool focused) {
    // The lift of the finger may never be reported once focus is gone, which would leave the
    // player walking.
    if (!focused)
        Release();
}

void VirtualJoystick::Configure(RectTransform* background, RectTransform* knob) {
    Configure(background, background, knob, JoystickMode::Fixed);
}

void VirtualJoystick::Configure(RectTransform* touchArea, RectTransform* background, RectTransform* knob,
                                JoystickMode mode) {
    _touchArea = touchArea;
    _background = background;
    _knob = knob;
    // The home position must be read before SetMode, which moves the base back to it.
    if (background)
        _homePosition = background->Position;
    SetMode(mode);
}

void VirtualJoystick::SetMode(JoystickMode mode) {
    _mode = mode;
    Release();
    // Release already sees the new mode, and returns the base only if that one floats. This line
    // covers the change from Floating to another mode.
    if (_background)
        _background->Position = _homePosition;
    SetShown(_background, mode != JoystickMode::Hidden);
    // While hidden, the graphic lets pointers through to whatever lies beneath it.
    if (auto* graphic = Owner().GetComponent<Graphic>())
        graphic->RaycastTarget = mode != JoystickMode::Hidden;
}

bool VirtualJoystick::Floats() const {
    return _mode == JoystickMode::Floating && _touchArea && _background && _touchArea != _background;
}

void VirtualJoystick::Press(const PointerEvent& pointer) {
    if (_mode == JoystickMode::Hidden || _holder)
        return;
    _holder = pointer.Id;
    if (Floats()) {
        const RectTransform::Layout area = _touchArea->Resolve();
        const Vec2 size = _background->Size();
        // The press is taken into the touch area's own space for clamping, then back to the screen
        // to place the base.
        const Vec2 center =
            ClampFloatingCenter(area.Local, area.ToScreen.Undo(pointer.Position), std::max(size.x, size.y) / 2);
        _background->SetScreenPosition(area.ToScreen.Apply(center));
        SetShown(_background, true);
    }
    // Follows the move of the base, so a press with room around it starts at zero, while one near
    // an edge already leans towards it.
    Drag(pointer);
}

void VirtualJoystick::Drag(const PointerEvent& pointer) {
    if (_holder != pointer.Id || !_background || !_knob)
        return;
    // With a range of 60, a pointer 30 to the right gives (0.5, 0), and one 90 to the right stops
    // at 60 and gives (1, 0).
    _knob->Position = ClampLength(_background->ScreenToLocal(pointer.Position), _handleRange);
    _direction = _knob->Position / _handleRange;
}

void VirtualJoystick::Release() {
    _holder.reset();
    _direction = Vec2(0);
    if (_knob)
        _knob->Position = Vec2(0);
    if (Floats())
        _background->Position = _homePosition;
}

} // namespace Dovi::UI
