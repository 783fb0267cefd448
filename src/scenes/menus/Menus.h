#pragma once

#include "engine/Engine.h"

namespace Dovi::Authored {

inline constexpr char MenuTheme[] = "Audio/MenuTheme";

void BuildMainMenu();
void BuildChapterSelect();

/// The town, drifting slowly behind a menu.
void AddTownBackdrop(RectTransform& canvas);
/// A wide picture that covers the screen as it drifts by `drift` reference pixels. `keep` is the point of it that stays
/// in view on a narrow screen.
void AddDriftingPicture(RectTransform& canvas, std::string_view path, float drift, Vec2 keep);

} // namespace Dovi::Authored
