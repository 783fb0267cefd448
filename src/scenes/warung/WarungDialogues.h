#pragma once

#include "framework/story/RestaurantStoryTrigger.h"

namespace Dovi::Authored::WarungDialogues {

Dialogue::DialogueRef Opening();

/// The six dialogues and their speaker; the scene adds who stands where.
World::RestaurantStory Meal();

std::string_view NayaScript();

} // namespace Dovi::Authored::WarungDialogues
