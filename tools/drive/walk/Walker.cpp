/*
 * Drives the player to a goal by planning a route and then choosing a direction anew for each
 * frame. All movement goes through `Step`, which steers, runs the device for a frame and tells
 * whether the walk may go on. A walk that stalls is surveyed and planned again, up to four times,
 * while any other outcome ends the planning. On arrival the player is brought to rest and turned
 * to the goal, and held keys are let go before the result is returned.
 */
#include "walk/Walker.h"

#include "framework/camera/CameraBounds.h"
#include "walk/Route.h"

namespace Dovi::Drive {

using Player::PlayerController;

namespace {

constexpr float ArrivalDistance = 0.06f;
constexpr float CrawlSpeed = 1;

/// No step is this long; only a door moves the player so far in a frame.
constexpr float Leap = 0.5f;

/// A walk that covers less than this in that many frames is planned afresh: someone may have stepped in the way.
constexpr float LeastProgress = 0.15f;
constexpr int ProgressFrames = 30;
constexpr int Attempts = 4;
constexpr int MostFrames = 60 * 90;

/// How far the player slides on before a velocity is used up at that rate.
Vec2 Slide(Vec2 velocity, float rate) {
    // Speed squared over twice the rate, along the velocity: a speed of 2 at a rate of 10 slides
    // 0.2.
    return velocity * Length(velocity) / (2 * rate);
}

/// The nearest of the eight directions.
Vec2i Compass(Vec2 direction) {
    constexpr float TanOfSixteenthTurn = 0.414f;
    // An axis counts when it exceeds 0.414 of the larger one: (1, 0.3) gives (1, 0) and (1, 0.5)
    // gives (1, 1). Zero stays zero, which lets go of the controls.
    const float least = TanOfSixteenthTurn * std::max(std::abs(direction.x), std::abs(direction.y));
    return Vec2i(glm::greaterThan(direction, Vec2(least))) - Vec2i(glm::lessThan(direction, Vec2(-least)));
}

class Walker {
public:
    Walker(VirtualDevice& device, PlayerController& player, Vec2 goal, const Steering& steer)
        : _device(device), _player(player), _goal(goal), _steer(steer) {}

    WalkResult Run() {
        // Beginning as stuck lets the first attempt run; a player whose input is blocked skips
        // them all.
        WalkResult result = _player->InputBlocked() ? WalkResult::Interrupted : WalkResult::Stuck;
        for (int attempt = 0; attempt < Attempts && result == WalkResult::Stuck; ++attempt) {
            const Route route(Terrain::Survey(*_player, _goal), Position(), _goal);
            result = LeadsToGoal(route) ? Follow(route) : WalkResult::NoWay;
        }
        if (result == WalkResult::Arrived && !(Halt() && TurnToGoal()))
            result = WalkResult::Interrupted;
        // A walk that failed midway leaves its last direction held, and the release needs a frame
        // of its own.
        if (_keysHeld)
            Step(Vec2(0));
        return result;
    }

private:
    Vec2 Position() const { return _player->Body().Position(); }
    Vec2 Velocity() const { return _player->Body().Velocity; }

    bool LeadsToGoal(const Route& route) const {
        if (!route.End())
            return false;
        if (Distance(*route.End(), _goal) <= _player->Settings().InteractRadius)
            return true;
        // An end out of reach of the goal will still do if the goal is no separate standing room
        // and shares the player's camera bounds.
        return !route.GoalIsCutOff() &&
               Core::CameraBounds::FindContaining(_goal) == Core::CameraBounds::FindContaining(Position());
    }

    WalkResult Follow(const Route& route) {
        Vec2 checkpoint = Position();
        for (int frame = 1; frame <= MostFrames; ++frame) {
            // Arrival is judged by where the player would come to rest, so the keys are released
            // early enough not to overshoot.
            const Vec2 restingPlace = Position() + Slide(Velocity(), _player->Settings().Deceleration);
            if (Distance(restingPlace, *route.End()) <= ArrivalDistance)
                return WalkResult::Arrived;
            if (!Step(Heading(route)))
                return WalkResult::Interrupted;
            if (frame % ProgressFrames == 0 &&
                Distance(std::exchange(checkpoint, Position()), Position()) < LeastProgress)
                break;
        }
        return WalkResult::Stuck;
    }

    /// Steers from where the player's momentum is taking it, so that it turns before a corner and not after.
    Vec2 Heading(const Route& route) const {
        constexpr int Probes = 8;
        const Vec2 probe = Slide(Velocity(), _player->Settings().Deceleration) / float(Probes);
        // The slide is followed in eighths and stops at the first unreachable point, so that the
        // waypoint is not sought from beyond a wall.
        Vec2 drift(0);
        for (int i = 0; i < Probes && route.IsReachable(Position() + drift + probe); ++i)
            drift += probe;
        const Vec2 waypoint = route.Ahead(Position() + drift, Length(Velocity()) > CrawlSpeed ? 3 : 1);
        // Measured from the full slide, even where the drift was cut short, so that the heading
        // also works against momentum into a wall.
        return waypoint - (Position() + probe * float(Probes));
    }

    bool Halt() {
        // Held keys force a first step even at a standstill. Running out of frames still counts as
        // halted; only a failed step does not.
        for (int frame = 0; frame < ProgressFrames && (_keysHeld || Velocity() != Vec2(0)); ++frame)
            if (!Step(Vec2(0)))
                return false;
        return true;
    }

    bool TurnToGoal() {
        const Vec2 toward = _goal - Position();
        // Within 0.12 of the goal no turn is tried. Otherwise one frame of steering turns the
        // player, and the halt ends the movement it caused.
        return Length(toward) <= 2 * ArrivalDistance || (Step(toward) && Halt());
    }

    /// Runs one frame; whether the walk may go on.
    bool Step(Vec2 direction) {
        const Vec2 before = _player ? Position() : Vec2(0);
        _steer(Compass(direction));
        _keysHeld = direction != Vec2(0);
        _device.Frames();
        // The frame may have removed the player, so the handle is tested again before it is used.
        return _player && !_player->InputBlocked() && Distance(before, Position()) < Leap;
    }

    VirtualDevice& _device;
    Handle<PlayerController> _player;
    Vec2 _goal;
    // Only a reference, so the caller's function must outlive the walk.
    const Steering& _steer;
    bool _keysHeld = false;
};

} // namespace

void SteerByKeys(Vec2i direction) {
    // Every key is fed on each call, so a change of direction also releases the keys it no longer
    // needs.
    Input::FeedKey(Key::D, direction.x > 0);
    Input::FeedKey(Key::A, direction.x < 0);
    Input::FeedKey(Key::W, direction.y > 0);
    Input::FeedKey(Key::S, direction.y < 0);
}

WalkResult Walk(VirtualDevice& device, Vec2 goal, const Steering& steer) {
    PlayerController* player = PlayerController::Find();
    return player ? Walker(device, *player, goal, steer).Run() : WalkResult::NoPlayer;
}

std::string_view FailureOf(WalkResult result) {
    switch (result) {
    case WalkResult::NoPlayer: return "this scene has no player";
    case WalkResult::NoWay: return "there is no way there on foot";
    case WalkResult::Stuck: return "the player got stuck on the way";
    default: return "";
    }
}

} // namespace Dovi::Drive
