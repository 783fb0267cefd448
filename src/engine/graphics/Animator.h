#pragma once

#include "engine/graphics/SpriteRenderer.h"

#include <map>

namespace Dovi::Engine {

/// Which looping frames a sprite shows for which parameter values.
struct AnimatorController {
    struct Clip {
        std::vector<Sprite> Frames;
        float FramesPerSecond = 8;

        /// Of a state's clips, the one whose direction is nearest the two direction parameters plays.
        Vec2 Direction{0};
    };

    struct State {
        /// The bool parameter that selects this state; empty for always. The first state that applies plays.
        std::string Condition;
        std::vector<Clip> Clips;
    };

    std::vector<State> States;
    std::string DirectionX = "MoveX", DirectionY = "MoveY";
};

/// Plays a controller on the sprite renderer of its object.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr)
        : Controller(std::move(controller)) {}

    std::shared_ptr<const AnimatorController> Controller;
    float Speed = 1;

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

private:
    void LateUpdate() override;
    const AnimatorController::State* ChooseState() const;
    const AnimatorController::Clip& ChooseClip(const AnimatorController::State& state) const;

    std::map<std::string, float, std::less<>> _parameters;
    Handle<SpriteRenderer> _renderer;
    const AnimatorController::State* _state = nullptr;
    double _elapsed = 0;
};

} // namespace Dovi::Engine
