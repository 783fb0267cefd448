/*
 * Builds the pause, attack and dodge buttons and the stick, and lets a mouse click on the floor
 * attack as well. Presses leave through the actions given to the constructor; the session is only
 * read, to tell when a button accepts a press and how much of the dodge cooldown is left to draw.
 */
#include "encounters/arena/ArenaControls.h"

#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::Campaign {
namespace {

namespace Kit = UI::CampaignUI;
namespace Skin = UI::PixelSkin;

constexpr Vec2 Middle{0.5f};
constexpr float KnobSize = 60;

} // namespace

void ArenaControls::Awake() {
    // The keys that move the focus and press a button are the ones that walk and attack.
    Kit::Button(*this, "Jeda", {0.86f, 0.89f, 0.96f, 0.98f}, _actions.Pause).Navigable = false;
    BuildStick();
    Kit::Text(*this, "WASD / panah: gerak\nHadapi bayangan untuk menyerang.\nKeluar dari tanda ! sebelum serangan.",
              {0.24f, 0.02f, 0.64f, 0.24f}, 20)
        .Tint = Skin::SlotEdge;

    AddActionButton("Serang\nSpasi", {0.65f, 0.04f, 0.8f, 0.23f}, _actions.Attack,
                    [this] { return _session.CanAttack(); });
    Button& dodge = AddActionButton("Hindar\nShift", {0.82f, 0.04f, 0.97f, 0.23f}, _actions.Dodge,
                                    [this] { return _session.CanDodge(); });
    Skin::StyleButton(dodge, true);
    RectTransform& face = dodge.Transform().AddChild("Face").Inset(Skin::PixelScale);
    _dodgeCooldown = Kit::Panel(face, "Cooldown", Whole, Kit::Ink.WithAlpha(0.45f)).Transform();

    _floor->Owner().AddComponent<PointerTarget>().OnPointerDown.Add([this](PointerEvent& pointer) {
        // Only the mouse attacks through the floor; a finger has the attack button for that.
        if (!pointer.IsTouch)
            _actions.Attack();
    });
}

void ArenaControls::BuildStick() {
    RectTransform& pad = Kit::Panel(*this, "Gerak", {0.05f, 0.025f, 0.22f, 0.24f}, Colors::Clear, true);

    // A thumb lands without looking, so the whole corner takes it.
    Kit::Panel(pad, "Reach", {-0.3f, -0.1f, 1.1f, 1.1f}, Colors::Clear, true);
    Kit::Picture(pad, "Base", Whole, Skin::JoystickBase());
    RectTransform& knob = Kit::Picture(pad, "Knob", Whole, Skin::JoystickKnob());
    // Both anchors are the middle of the pad, so the knob keeps its own size instead of stretching
    // with the pad.
    knob.Place(Middle, Middle, Vec2(0), Vec2(KnobSize));
    _joystick = pad.Owner().AddComponent<UI::VirtualJoystick>();
    _joystick->Configure(&pad, &knob);
}

Button& ArenaControls::AddActionButton(std::string_view label, Anchors anchors, std::function<void()> action,
                                       std::function<bool()> ready) {
    // The button gets no action of its own, because the handler below already acts on pointer
    // down; with both, one tap could act twice.
    Button& button = Kit::Button(*this, label, anchors, nullptr);
    button.Navigable = false;
    button.IgnorePressesWhile([ready = std::move(ready)] { return !ready(); });

    // A fight cannot wait for the thumb to lift.
    button.OnPointerDown.Add([&button, action = std::move(action)](PointerEvent&) {
        if (button.TakesPresses())
            action();
    });
    return button;
}

void ArenaControls::LateUpdate() {
    // The shade's top edge is the share of the cooldown still to run: the full face right after a
    // dodge, half of it at half of DodgeRecovery, nothing at zero. The session accepts only a
    // positive DodgeRecovery, so the division holds.
    _dodgeCooldown->Anchor.Max.y = _session.DodgeCooldown() / _session.DodgeRecovery;
}

} // namespace Dovi::Campaign
