/*
 * Turns keys, an input action, an on-screen joystick or a scripted walk into the velocity of the
 * player's body. Once a frame Update settles on one direction in _moveInput and derives sprint,
 * facing, animation, footsteps and interaction; FixedUpdate then eases the body towards that
 * direction on the physics step. Locks and the game's state meet in InputBlocked, which both loops
 * ask, so a blocked player neither reads input nor keeps speed. Awake has to run first, because it
 * fills _feet and _targeting, which other methods dereference without a check.
 */
#include "framework/player/PlayerController.h"

#include "framework/core/GameManager.h"
#include "framework/floor/BlobShadow.h"
#include "framework/floor/YSortOrder.h"
#include "interface/joystick/VirtualJoystick.h"

namespace Dovi::Player {

namespace {

constexpr float ArrivalDistance = 0.05f;
constexpr float EasingDistance = 0.3f, SlowestApproach = 0.25f;

// Compares squares to spare a root. Input and velocity share this test, so a motion counts from a
// length of 0.1 up in either.
bool IsSignificant(Vec2 motion) {
    constexpr float DeadZone = 0.1f;
    return SqrLength(motion) >= DeadZone * DeadZone;
}

/// Twice what a straight walk takes and a second more, so that an obstacle cannot hold the walk for ever.
float TimeAllowed(float distance, float speed) {
    // The floor of 0.1 keeps a speed of zero out of the division. Eight units at speed 4 give 8 /
    // 4 * 2 + 1 = 5 seconds.
    return distance / std::max(speed, 0.1f) * 2 + 1;
}

} // namespace

PlayerController* PlayerController::Find() {
    const GameObject* player = Scenes::FindByTag(PlayerTag);
    return player ? player->GetComponent<PlayerController>() : nullptr;
}

void PlayerController::Awake() {
    GameObject& self = Owner();
    _rigidbody = self.GetOrAddComponent<Rigidbody>();
    _rigidbody->Interpolate = true;
    _rigidbody->SetMaterial({.Name = "PlayerFrictionless", .Friction = 0, .Bounciness = 0});
    _playerAnimation = self.GetComponent<PlayerAnimation>();
    self.GetOrAddComponent<World::YSortOrder>();
    World::BlobShadow::Ensure(self);

    _feet.emplace(self);
    if (Collider* capsule = _feet->Capsule())
        Listen(capsule->OnCollisionEnter, [this](const Collision& collision) { _footsteps.Bump(collision); });

    _targeting.emplace(self);
    _targeting->Radius = _settings.InteractRadius;
    _targeting->Layers = _settings.InteractableLayer;

    // Without Actions both pointers stay null, which EnableActions, ManualInput and
    // TakeInteractPress each test for.
    if (_settings.Actions) {
        _moveAction = _settings.Actions->Find(_settings.ActionMapName, "Move");
        _interactAction = _settings.Actions->Find(_settings.ActionMapName, "Interact");
    }
}

void PlayerController::OnDisable() {
    EnableActions(false);
    _targeting->HideTalkBubble();
}

void PlayerController::EnableActions(bool enabled) {
    for (InputAction* action : {_moveAction, _interactAction})
        if (action)
            action->Enabled = enabled;
}

void PlayerController::SetMovementLocked(Handle<Entity> owner, bool locked) {
    if (!owner)
        return;
    // Erasing first keeps an owner in the list at most once, so locking twice still takes a single
    // unlock.
    std::erase(_movementOwners, owner);
    if (locked)
        _movementOwners.push_back(std::move(owner));
    if (MovementLocked())
        StopMotion();
}

void PlayerController::SetMovementLocked(bool locked) {
    _movementLocked = locked;
    if (locked)
        StopMotion();
}

bool PlayerController::InputBlocked() const {
    using Core::GameManager;
    using Core::GameState;
    return MovementLocked() || GameManager::IsIn(GameState::Dialogue) || GameManager::IsIn(GameState::Paused) ||
           GameManager::IsIn(GameState::Combat);
}

void PlayerController::StopMotion() {
    // The adventure direction goes too, so it must be set again after a lock before it moves the
    // player.
    _adventureDirection = _smoothVelocity = _moveInput = Vec2(0);
    if (_rigidbody)
        _rigidbody->Velocity = Vec2(0);
}

void PlayerController::AutoWalkTo(Vec2 target, std::function<void()> finished) {
    const float allowed = TimeAllowed(Distance(Owner().Position(), target), _settings.MoveSpeed);
    // There is one walk at a time: a new one replaces the old, whose Finished is dropped without
    // running.
    _autoWalk = AutoWalk{target, Time::Now() + allowed, std::move(finished)};
}

void PlayerController::BindJoystick(UI::VirtualJoystick* joystick) {
    _virtualJoystick = joystick;
}

void PlayerController::ConfigureAdventure() {
    _settings.MoveSpeed = 2;
    // Awake has already handed the old values to the targeting, so both places are written, and
    // Awake must have run.
    _targeting->Radius = _settings.InteractRadius = 1.35f;
    _targeting->Layers = _settings.InteractableLayer = 1u << Characters::InteractionLayer;
}

void PlayerController::Update() {
    // An owner destroyed without unlocking leaves an empty handle. Dropping it before input is
    // read frees the player in this same frame.
    std::erase_if(_movementOwners, [](const Handle<Entity>& owner) { return !owner; });
    _moveInput = ReadMoveInput();
    // Whoever waited for a scripted walk may have left the scene.
    if (!IsAlive())
        return;

    UpdateSprint();
    _currentFacing = FacingFor(_moveInput, _currentFacing);
    // Judged by the body's velocity and not by the input, so the animation follows what the last
    // physics step allowed even while a key is held.
    const bool moving = IsSignificant(_rigidbody->Velocity);
    if (_playerAnimation)
        _playerAnimation->SetMovementState(_currentFacing, moving, _isSprinting);
    _footsteps.Update(moving && !InputBlocked(), _isSprinting);

    _targeting->Scan(CurrentStance());
    _targeting->HandleClick(CurrentStance());
    if (IsAlive() && !InteractionBlocked() && TakeInteractPress())
        Interact();
}

// A block returns before the scripted walk is looked at: the walk stays in place and resumes
// afterwards, with its Deadline unmoved.
Vec2 PlayerController::ReadMoveInput() {
    if (InputBlocked())
        return Vec2(0);
    const Vec2 manual = ManualInput();
    if (!_autoWalk)
        return manual;
    if (const std::optional<Vec2> steering = SteerAutoWalk(manual))
        return *steering;

    // Finished is moved out and the walk cleared before the call, so that the callback can start
    // another walk with AutoWalkTo and not have it wiped. Only a local is used after the call,
    // since the callback may destroy this object.
    const std::function<void()> finished = std::move(_autoWalk->Finished);
    _autoWalk.reset();
    if (finished)
        finished();
    return manual;
}

// Each source is asked only if the one before it gave less than the dead zone, except the
// joystick, which wins whenever it is pushed further: 0.8 on the joystick beats 0.5 from the
// action, but not a key's full 1.
Vec2 PlayerController::ManualInput() const {
    Vec2 input = _moveAction ? _moveAction->Value() : Vec2(0);
    if (!IsSignificant(input))
        input = Input::DirectionKeys();
    if (!IsSignificant(input))
        input = _adventureDirection;
    if (_virtualJoystick && SqrLength(_virtualJoystick->Direction()) > SqrLength(input))
        input = _virtualJoystick->Direction();
    return input;
}

std::optional<Vec2> PlayerController::SteerAutoWalk(Vec2 manual) const {
    const Vec2 left = _autoWalk->Target - Owner().Position();
    if (IsSignificant(manual) || Length(left) < ArrivalDistance || Time::Now() > _autoWalk->Deadline)
        return std::nullopt;
    // Slows down near the target without stalling: at 0.06 units left the factor is 0.06 / 0.3 +
    // 0.25 = 0.45, and from 0.225 units outwards it is the full 1.
    return Normalized(left) * std::min(1.f, Length(left) / EasingDistance + SlowestApproach);
}

void PlayerController::UpdateSprint() {
    const bool sprinting = Input::IsShiftHeld() && IsSignificant(_moveInput);
    // The exchange stores the new value and yields the old, so the event goes out on a change and
    // not every frame.
    if (std::exchange(_isSprinting, sprinting) != sprinting)
        OnSprintChanged.Raise(sprinting);
}

bool PlayerController::TakeInteractPress() const {
    return Input::TakePress(Key::E) || (_interactAction && _interactAction->TakePerformed());
}

void PlayerController::FixedUpdate() {
    // Comes before the block is tested, so a locked player is put back on the floor too.
    _feet->UndoShoveOffFloor(*_rigidbody);
    if (InputBlocked()) {
        _rigidbody->Velocity = _smoothVelocity = Vec2(0);
        return;
    }
    const float speed = _settings.MoveSpeed * (_isSprinting ? _settings.SprintMultiplier : 1);
    const float rate = IsSignificant(_moveInput) ? _settings.Acceleration : _settings.Deceleration;
    // The clamp stops a diagonal from being faster yet lets a half-pushed stick walk slowly. By
    // default a standing player reaches speed 4 in about 4 / 34 = 0.12 seconds and stops in 4 / 46
    // = 0.09.
    const Vec2 wanted = MoveTowards(_smoothVelocity, ClampLength(_moveInput, 1) * speed, rate * Time::FixedDelta);
    // The constrained velocity is what gets remembered, so the next step eases on from what the
    // floor allowed and not from what was wanted.
    _rigidbody->Velocity = _smoothVelocity = _feet->ConstrainToFloor(_rigidbody->Position(), wanted);
}

} // namespace Dovi::Player
