/*
 * Picks a sprite's picture from named parameters. Each late update chooses a state, then that
 * state's clip, then a frame by the time spent in the state. Without a renderer or a matching
 * state the picture stays as it was.
 */
#include "engine/graphics/Animator.h"

#include "engine/core/Time.h"

namespace Dovi::Engine {

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = _parameters.find(name); found != _parameters.end())
        found->second = value;
    else
        _parameters.emplace(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::LateUpdate() {
    if (!_renderer)
        _renderer = Owner().GetComponent<SpriteRenderer>();
    const AnimatorController::State* state = ChooseState();
    if (!_renderer || !state)
        return;
    // The exchange stores the new state and returns the old one, so a change restarts the time at
    // 0.
    _elapsed = std::exchange(_state, state) == state ? _elapsed + Time::Delta() * Speed : 0;
    const AnimatorController::Clip& clip = ChooseClip(*state);
    // At 10 frames a second, 0.5 seconds is frame 5, which wraps to frame 1 in a clip of 4.
    if (!clip.Frames.empty())
        _renderer->Picture = clip.Frames[std::size_t(_elapsed * clip.FramesPerSecond) % clip.Frames.size()];
}

const AnimatorController::State* Animator::ChooseState() const {
    if (Controller)
        for (const auto& state : Controller->States)
            if (!state.Clips.empty() && (state.Condition.empty() || GetBool(state.Condition)))
                return &state;
    return nullptr;
}

const AnimatorController::Clip& Animator::ChooseClip(const AnimatorController::State& state) const {
    const Vec2 direction(GetFloat(Controller->DirectionX), GetFloat(Controller->DirectionY));
    // The chosen state has at least one clip, so there is a result; ties go to the first.
    return *std::max_element(state.Clips.begin(), state.Clips.end(), [&](const auto& a, const auto& b) {
        return glm::dot(Normalized(a.Direction), direction) < glm::dot(Normalized(b.Direction), direction);
    });
}

} // namespace Dovi::Engine
