#pragma once

#include "engine/Engine.h"
#include "framework/camera/CameraFollow.h"
#include "framework/player/PlayerController.h"

#include <functional>
#include <string>

namespace Dovi::UI {

/// Fades a card over the scene while the player is moved or time is skipped behind it. It runs on game time, and
/// leaves it to its callers not to ask for two things at once.
class SceneFadeController : public Core::Singleton<SceneFadeController> {
public:
    static constexpr char DefaultFadeText[] = "Memuat...";

    using Action = std::function<void()>;

    SceneFadeController(Handle<CanvasGroup> card, Handle<Text> caption, float fadeDuration = 0.25f,
                        float holdDuration = 0.2f, float timeSkipHoldDuration = 1.4f)
        : _fadeCanvasGroup(card), _fadeText(caption), _fadeDuration(fadeDuration), _holdDuration(holdDuration),
          _timeSkipHoldDuration(timeSkipHoldDuration) {}

    /// Throws std::invalid_argument without a destination; everything else may be absent.
    void TransitionTo(Handle<Player::PlayerController> player, Handle<Rigidbody> playerRb,
                      Handle<GameObject> destination, Handle<Core::CameraFollow> cameraFollow, Action onComplete = {});
    /// The same move, to await. However it ends, the card is cleared and the player released.
    Routine TransitionToAsync(Handle<Player::PlayerController> player, Handle<Rigidbody> playerRb,
                              Handle<GameObject> destination, Handle<Core::CameraFollow> cameraFollow,
                              Cancellation cancellation = {});

    void PlayTimeSkip(std::string message, Handle<Player::PlayerController> player, Action duringBlackout = {},
                      Action onComplete = {});
    /// The same blackout, to await.
    Routine TimeSkip(std::string message, Handle<Player::PlayerController> player, Action duringBlackout = {});

private:
    class Cover;

    void Awake() override { ClaimFirst(); }
    Routine Fade(float from, float to, Cancellation cancellation);

    Handle<CanvasGroup> _fadeCanvasGroup;
    Handle<Text> _fadeText;
    float _fadeDuration, _holdDuration, _timeSkipHoldDuration;
};

} // namespace Dovi::UI
