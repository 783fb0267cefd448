#pragma once

#include "engine/Engine.h"

/// The small bubble over someone the player can talk to; the same size in the world whatever their scale.
namespace Dovi::UI::SpeechBubbleFX {

inline constexpr float Height = 0.34f;
inline constexpr float OffsetX = 0.34f;
inline constexpr float OffsetAboveHead = 0.3f;

GameObject& Create(GameObject& owner);

} // namespace Dovi::UI::SpeechBubbleFX
