#pragma once

#include "model/content/StoryScene.h"

/// The scenes as they are written, in story/.
namespace Dovi::Adventure::StoryContent {

std::vector<StoryScene> ResidentIntros();
std::vector<StoryScene> MainIntros();
std::vector<StoryScene> WarungScenes();

std::vector<StoryScene> OfferAftermaths();

} // namespace Dovi::Adventure::StoryContent
