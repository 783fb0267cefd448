#pragma once

#include "base/Event.h"
#include "base/Rect.h"

#include <string>
#include <string_view>

/// An immediate-mode GUI for developers' tools, over everything else. Call it from `Update`, every frame that it shows.
namespace Dovi::Engine::Gui {

/// `area` is in reference pixels from the top left, stretched to the screen.
void Window(const std::string& title, Rect area, const std::function<void()>& contents);

// Inside a window's contents, top to bottom.

/// A text wholly within `<b>` and `</b>` stands out.
void Label(std::string_view text);
bool Button(const std::string& label);
void SameLine();
void Space(float height);

} // namespace Dovi::Engine::Gui
