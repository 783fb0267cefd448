#pragma once

#include "scenes/settings/BuildSettings.h"

namespace Dovi {

/// Puts the game into a new application: registers every scene and loads the first. From then on the settings are
/// `Shared<BuildSettings>()`, and the layers below find theirs as `Shared<DemoStage>()` and `Shared<ReferencePages>()`.
/// Throws std::invalid_argument when the first scene is not one of the game's.
void InstallGame(const BuildSettings& settings = {});

} // namespace Dovi
