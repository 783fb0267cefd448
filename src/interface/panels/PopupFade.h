#pragma once

#include "engine/Engine.h"

namespace Dovi::UI::PopupFade {

inline constexpr float Duration = 0.15f;

/// Shows or hides a group with a fade that `host` runs. Input follows at once, and a reversed fade goes on from where
/// the last one stood.
void To(Component& host, CanvasGroup* group, bool visible, float duration = Duration);

} // namespace Dovi::UI::PopupFade
