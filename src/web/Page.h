#pragma once

#include "engine/core/Screen.h"

#include <optional>
#include <string>

/// What the page around the game does for it. The other side is page/page.js.
namespace Dovi::Web::Page {

/// Whether the page's address carries the flag, as in `index.html?full`.
bool HasFlag(const std::string& name);

/// Absent when nothing is stored, or storage is forbidden.
std::optional<std::string> LoadPreferences();

// Each gives the browser's reason for failing, or nothing once the text is stored.
std::string SavePreferences(const std::string& text);
std::string KeepUnreadablePreferences(const std::string& text);

/// In the canvas's pixels.
Engine::Screen::Insets UnsafeInsets();

/// Whether the system's back gesture is the game's to take; where it is not, it leaves the game.
void WantBack(bool wanted);

void OpenTab(const std::string& address);
void ShowClosed();

} // namespace Dovi::Web::Page
