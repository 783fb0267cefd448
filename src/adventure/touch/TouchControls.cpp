/*
 * Builds the direction pad and the interact button whenever the HUD is built, and turns the
 * pointers resting on the arrows into one direction for the joystick that the player is bound to.
 * A pointer holds at most one arrow, and `PressDpad` is the one place where holds are added and
 * combined. Visibility depends on the joystick mode and on whether the player can explore, so
 * `SetTouchControlsVisible` has to be called again when either changes.
 */
#include "adventure/touch/TouchControls.h"

namespace Dovi::Adventure {
namespace {

using UI::JoystickMode;
using UI::VirtualJoystick;
namespace CampaignUI = UI::CampaignUI;

constexpr Vec2 Middle{0.5f};

/// A scene may still carry the controls that scenes had before chapters built their own.
void RemoveLegacyInterface() {
    for (const VirtualJoystick* joystick : Scenes::FindAll<VirtualJoystick>(Inactive::Include)) {
        const Canvas* canvas = joystick->Owner().GetComponentInParents<Canvas>();
        // Without a canvas around it the old joystick is just switched off; with one, the named
        // pieces beneath that canvas are destroyed.
        if (!canvas)
            joystick->Owner().SetActive(false);
        for (const char* name : {"HUD_Panel", "Inventory_Panel", "VirtualJoystick", "InteractButton", "PauseButton",
                                 "PauseMenuPanel", "QuitConfirmPopup"})
            if (GameObject* piece = canvas ? canvas->Owner().FindChild(name) : nullptr)
                piece->Destroy();
    }
}

} // namespace

TouchControls::TouchControls(ChapterSession& session, Hud& hud)
    : _session(session), _building(hud.OnBuilt.Subscribe([this](RectTransform& root) { BuildTouchControls(root); })) {}

void TouchControls::BuildTouchControls(RectTransform& hud) {
    // Has to come before the new pad is built, because its search would find the new joystick as
    // well.
    RemoveLegacyInterface();
    // Pointers held on an earlier HUD's arrows must not go on steering the new one.
    _held.clear();
    _touchControls = hud.AddChild("Touch Controls");
    BuildDpad();
    BuildInteractButton();
    SetTouchControlsVisible();
}

void TouchControls::BuildDpad() {
    Image& area = CampaignUI::Panel(*_touchControls, "Dpad area", {0, 0.02f, 0.46f, 0.58f}, Colors::Clear);
    _dpadRect = area.Transform().AddChild("Dpad").Place({0, 0}, Middle, Vec2(124), Vec2(212));
    // The arrow picture points down when unturned, so "Bawah" needs 0 degrees, "Kanan" 90 and
    // "Atas" 180.
    DpadButton("Atas", {0, 1}, 180);
    DpadButton("Bawah", {0, -1}, 0);
    DpadButton("Kiri", {-1, 0}, -90);
    DpadButton("Kanan", {1, 0}, 90);

    _joystick = area.Owner().AddComponent<VirtualJoystick>();
    // The saved mode is handed over here; from now on `Mode` asks the joystick itself.
    _joystick->Configure(&area.Transform(), _dpadRect.Get(), nullptr, VirtualJoystick::SavedMode());
    _session.Player->BindJoystick(_joystick.Get());

    // Only a floating pad needs the whole corner; a fixed one leaves the world behind it to be tapped.
    area.RaycastTarget = Mode() == JoystickMode::Floating;
    // A drag that began on the joystick can hold an arrow, so its release has to end that hold
    // too. The zero direction is not used, as nothing is pressed.
    _joystick->OnPointerUp.Add([this](PointerEvent& pointer) { PressDpad(pointer.Id, Vec2(0), false); });
}

void TouchControls::DpadButton(const std::string& name, Vec2 direction, float rotation) {
    Image& face = CampaignUI::Picture(*_dpadRect, name, Whole, Skin::Button());
    // An arrow's centre lies 68 from the middle and its half width is 37, so it reaches 105, just
    // inside the pad's half width of 106.
    face.Transform().Place(Middle, Middle, direction * 68.f, Vec2(74));
    RectTransform& arrow = CampaignUI::Picture(face, "Arrow", Whole, Skin::EntranceArrow());
    arrow.Place(Middle, Middle, Vec2(0), Vec2(38)).Owner().SetLocalRotation(rotation);

    auto& button = face.Owner().AddComponent<Button>();
    button.Navigable = false;

    AddPadTrigger(button.OnPointerDown, direction, true);
    AddPadTrigger(button.OnPointerUp, direction, false);
    AddPadTrigger(button.OnPointerExit, direction, false);

    // A thumb that rolls from one arrow onto the next goes on steering, which is also all that a floating pad has.
    button.OnPointerEnter.Add([this, direction](PointerEvent& pointer) {
        // A mouse that merely hovers must not steer, so entering counts for a touch or for a drag
        // begun on the joystick. A pointer that is not down just loses its hold.
        if (pointer.IsTouch || pointer.Dragged == &_joystick->Owner())
            PressDpad(pointer.Id, direction, pointer.IsDown);
    });
}

void TouchControls::AddPadTrigger(Event<PointerEvent&>& trigger, Vec2 direction, bool pressed) {
    trigger.Add([this, direction, pressed](PointerEvent& pointer) { PressDpad(pointer.Id, direction, pressed); });
}

void TouchControls::BuildInteractButton() {
    Image& face = CampaignUI::Picture(*_touchControls, "Interact", Whole, Skin::Disc());
    _interactRect = face.Transform().Place({1, 0}, {1, 0}, {-26, 28}, Vec2(104));
    Kit::Caption(face, "E", 34, Skin::TextLight);
    auto& button = face.Owner().AddComponent<Button>();
    button.Navigable = false;
    // Evaluated through the callback, so the button follows what the player can use at the moment.
    button.IgnorePressesWhile([this] { return !_session.Player->CanInteract(); });
    button.OnClick.Add([this] { _session.Player->Interact(); });
}

void TouchControls::PressDpad(std::int64_t pointer, Vec2 direction, bool pressed) {
    // The pointer's former hold goes first, so rolling from one arrow to another replaces the
    // direction instead of adding to it.
    std::erase_if(_held, [&](const Hold& hold) { return hold.Pointer == pointer; });
    if (pressed)
        _held.push_back({pointer, direction});
    Vec2 sum(0);
    for (const Hold& hold : _held)
        sum += hold.Direction;
    // Taking the sign makes two fingers on one arrow count as one, and opposite arrows cancel out.
    // Up and right give (1, 1), shortened to about (0.71, 0.71), so diagonals are no faster.
    _joystick->SetDirection(ClampLength(glm::sign(sum), 1));
}

void TouchControls::SetTouchControlsVisible() {
    const bool visible = Mode() != JoystickMode::Hidden && _session.CanExplore();
    // Holds are dropped on hiding, so an old press cannot join the sum once the pad is shown
    // again.
    if (!visible)
        _held.clear();
    if (_touchControls)
        _touchControls->Owner().SetActive(visible);
}

bool TouchControls::Covers(const Rect& area) const {
    // Hidden controls cover nothing, even though their rectangles still exist.
    if (!_touchControls || !_touchControls->Owner().IsActive())
        return false;
    return (_dpadRect && _dpadRect->ScreenRect().Overlaps(area)) ||
           (_interactRect && _interactRect->ScreenRect().Overlaps(area));
}

JoystickMode TouchControls::Mode() const {
    return _joystick ? _joystick->Mode() : VirtualJoystick::SavedMode();
}

} // namespace Dovi::Adventure
