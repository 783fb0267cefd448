#pragma once

#include "framework/player/Feet.h"
#include "framework/player/Footsteps.h"
#include "framework/player/InteractionTargeting.h"
#include "framework/player/PlayerAnimation.h"

namespace Dovi::UI {
class VirtualJoystick;
}

namespace Dovi::Player {

inline constexpr char PlayerTag[] = "Player";

struct PlayerSettings {
    /// World units a second.
    float MoveSpeed = 4;
    float SprintMultiplier = 1.4f;
    float Acceleration = 34, Deceleration = 46;
    float InteractRadius = 1.2f;
    Physics::LayerMask InteractableLayer = 1u << Characters::InteractionLayer;

    /// Optional: the keys and the joystick work without it.
    InputActions* Actions = nullptr;
    std::string ActionMapName = "Player";
};

/// Walks the player by whichever input is in use, and holds it still for anyone who asks. Add it after the object's
/// sprite, capsule and animation.
class PlayerController : public Component {
public:
    explicit PlayerController(PlayerSettings settings = {}) : _settings(std::move(settings)) {}

    /// The one on the object tagged as the player.
    static PlayerController* Find();

    /// The player stands still until every owner has let go or been destroyed.
    void SetMovementLocked(Handle<Entity> owner, bool locked);
    void SetMovementLocked(bool locked);
    bool MovementLocked() const { return _movementLocked || !_movementOwners.empty(); }

    /// By a lock, or by the game's state.
    bool InputBlocked() const;
    bool InteractionBlocked() const { return InputBlocked(); }
    void StopMotion();

    /// `finished` runs on arrival, and also when the player takes over or the walk has taken too long.
    void AutoWalkTo(Vec2 target, std::function<void()> finished = {});
    bool IsAutoWalking() const { return _autoWalk.has_value(); }

    void BindJoystick(UI::VirtualJoystick* joystick);
    void SetAdventureDirection(Vec2 direction) { _adventureDirection = direction; }
    void ConfigureAdventure();

    Vec2 MoveInput() const { return _moveInput; }
    Vec2 FacingVector() const { return PlayerAnimation::FacingToVector(_currentFacing); }
    bool IsSprinting() const { return _isSprinting; }
    const PlayerSettings& Settings() const { return _settings; }
    Rigidbody& Body() const { return *_rigidbody; }

    const Feet& Footing() const { return *_feet; }
    bool CanStandAt(Vec2 bodyPosition) const { return _feet->CanStandAt(bodyPosition); }
    Vec2 ResolveSafeLandingPosition(Vec2 desired) const { return _feet->ResolveSafeLandingPosition(desired); }

    /// Uses the best target in reach.
    void Interact() { _targeting->TryInteractWithNearestNPC(CurrentStance()); }

    /// Whether `Interact` now would do anything.
    bool CanInteract() const { return _targeting->OffersTarget(CurrentStance()); }
    Collider* InteractionTarget() const { return _targeting->Target(); }

    Event<bool> OnSprintChanged;

private:
    struct AutoWalk {
        Vec2 Target;
        double Deadline;
        std::function<void()> Finished;
    };

    void Awake() override;
    void OnEnable() override { EnableActions(true); }
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    void EnableActions(bool enabled);
    Vec2 ReadMoveInput();
    Vec2 ManualInput() const;
    std::optional<Vec2> SteerAutoWalk(Vec2 manual) const;
    void UpdateSprint();
    bool TakeInteractPress() const;
    Stance CurrentStance() const { return {Owner().Position(), FacingVector(), InteractionBlocked()}; }

    PlayerSettings _settings;
    Handle<Rigidbody> _rigidbody;
    Handle<PlayerAnimation> _playerAnimation;
    Handle<UI::VirtualJoystick> _virtualJoystick;
    InputAction *_moveAction = nullptr, *_interactAction = nullptr;
    std::optional<Feet> _feet;
    std::optional<InteractionTargeting> _targeting;
    Footsteps _footsteps;

    Vec2 _moveInput{0}, _smoothVelocity{0}, _adventureDirection{0};
    FacingDirection _currentFacing = FacingDirection::South;
    bool _isSprinting = false;
    std::optional<AutoWalk> _autoWalk;

    bool _movementLocked = false;
    std::vector<Handle<Entity>> _movementOwners;
};

} // namespace Dovi::Player
