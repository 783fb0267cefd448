#pragma once

#include "engine/Engine.h"

#include <string>

/// The way from one scene to the next: fade to black, load, fade back in. It runs while the game is paused.
namespace Dovi::UI::SceneTransition {

inline constexpr float FadeDuration = 0.3f;

/// A scene that is not in the build is refused with an error. While a change runs, a request replaces its target until
/// the screen is black, and is dropped after that.
void Load(const std::string& sceneName);
/// For a scene that may want to leave while it is still fading in: loads as soon as no change runs.
Routine LoadWhenFree(std::string sceneName);
bool IsRunning();

} // namespace Dovi::UI::SceneTransition
