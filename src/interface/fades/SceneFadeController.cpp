/*
 * Plays sequences that fade a card to dark, do their work behind it, hold, and fade back. One
 * moves the player to a destination and the other runs a callback under a caption. Both keep a
 * Cover as a local of the routine, so the player's lock and the card are released when the routine
 * ends, at whatever step that happens. Completion callbacks run after that release.
 */
#include "interface/fades/SceneFadeController.h"

#include "interface/kit/Wiring.h"

#include <stdexcept>

namespace Dovi::UI {
namespace {

void RequireDestination(const Handle<GameObject>& destination) {
    if (!destination)
        throw std::invalid_argument("destination");
}

// By the time the first routine has finished, its locals are gone, so the callback finds the
// player unlocked and the card clear.
Routine Then(Routine first, std::function<void()> afterwards) {
    co_await first;
    if (afterwards)
        afterwards();
}

} // namespace

/// Holds the player and the caption for one sequence, and lets go however it ends: a cancellation, or a failure in the
/// dark, must not leave the player locked behind the card.
class SceneFadeController::Cover {
public:
    Cover(SceneFadeController& controller, Handle<Player::PlayerController> player, std::string_view caption)
        : _controller(controller), _player(player) {
        // The controller is named as the holder of the lock, and the destructor names the same one
        // to release it.
        if (_player)
            _player->SetMovementLocked(_controller, true);
        SetText(controller._fadeText, caption);
    }
    // A copy would release the lock and clear the card when it went, while the sequence was still
    // running.
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

    ~Cover() {
        if (!_controller)
            return;
        if (CanvasGroup* card = _controller->_fadeCanvasGroup.Get()) {
            // After a full sequence the card is already clear; this matters when one ends partway
            // through, with the card still dark and blocking clicks.
            card->Alpha = 0;
            card->BlocksRaycasts = false;
        }
        SetText(_controller->_fadeText, DefaultFadeText);
        if (_player)
            _player->SetMovementLocked(_controller, false);
    }

private:
    Handle<SceneFadeController> _controller;
    Handle<Player::PlayerController> _player;
};

void SceneFadeController::TransitionTo(Handle<Player::PlayerController> player, Handle<Rigidbody> playerRb,
                                       Handle<GameObject> destination, Handle<Core::CameraFollow> cameraFollow,
                                       Action onComplete) {
    // Checked here as well as in the routine, so that the error reaches the caller directly and
    // nothing is started.
    RequireDestination(destination);
    StartRoutine(Then(TransitionToAsync(player, playerRb, destination, cameraFollow), std::move(onComplete)));
}

Routine SceneFadeController::TransitionToAsync(Handle<Player::PlayerController> player, Handle<Rigidbody> playerRb,
                                               Handle<GameObject> destination, Handle<Core::CameraFollow> cameraFollow,
                                               Cancellation cancellation) {
    // This comes before the cover, so a call without a destination does not touch the player or
    // the caption.
    RequireDestination(destination);
    const Cover cover(*this, player, DefaultFadeText);
    co_await Fade(0, 1, cancellation);

    // Both are tested again, because either may have been destroyed during the fade.
    if (playerRb && destination) {
        const Vec2 landing =
            player ? player->ResolveSafeLandingPosition(destination->Position()) : destination->Position();
        playerRb->SetPosition(landing);
        // The body and its object are moved together so that they agree at once, and the speed is
        // cleared so that the player does not slide on from the landing.
        playerRb->Owner().SetPosition(landing);
        playerRb->Velocity = Vec2(0);
    }
    // The camera jumps after the move and before the card clears, so the cut is not seen.
    if (cameraFollow)
        cameraFollow->SnapToTarget();

    co_await Delay(_holdDuration, cancellation);
    co_await Fade(1, 0, cancellation);
}

void SceneFadeController::PlayTimeSkip(std::string message, Handle<Player::PlayerController> player,
                                       Action duringBlackout, Action onComplete) {
    StartRoutine(Then(TimeSkip(std::move(message), player, std::move(duringBlackout)), std::move(onComplete)));
}

Routine SceneFadeController::TimeSkip(std::string message, Handle<Player::PlayerController> player,
                                      Action duringBlackout) {
    // The message is the routine's own parameter, so it stays valid for as long as the sequence
    // runs.
    const Cover cover(*this, player, message);
    const Cancellation never;
    co_await Fade(0, 1, never);
    // Runs once the fade to dark is complete, so changes to the scene stay hidden behind the card.
    if (duringBlackout)
        duringBlackout();
    co_await Seconds(_timeSkipHoldDuration);
    co_await Fade(1, 0, never);
}

Routine SceneFadeController::Fade(float from, float to, Cancellation cancellation) {
    const Handle<CanvasGroup> card = _fadeCanvasGroup;
    // Without a card the fade takes no time, and the rest of the sequence still runs.
    if (!card)
        co_return;
    // Set before the tween: clicks are blocked as soon as darkening starts and let through again
    // as soon as the card begins to clear.
    card->BlocksRaycasts = to > 0.5f;
    co_await Tween(_fadeDuration, [&](float t) {
        // Tested at each step, so a cancellation leaves in mid-fade by an exception, and the
        // caller's Cover cleans up as it unwinds.
        cancellation.ThrowIfCancelled();
        if (card)
            card->Alpha = Lerp(from, to, t);
    });
}

} // namespace Dovi::UI
