#pragma once

#include "engine/ui/Button.h"

/// The keyboard's place in the interface. The arrow keys, WASD and Tab move it among the buttons that a finger could
/// reach; Enter and Space press. A frame marks it while the keyboard is in use. Pointers never move it.
namespace Dovi::Engine::Focus {

Button* Current();
void Set(Button* button);

/// Enabled buttons that nothing covers, back to front; unusable ones too.
std::vector<Button*> ReachableButtons();
bool IsReachable(const Button& button);

// For the frame: before the game's own keys are read, and after.
void HandleKeys();
void HandleLeftoverTab();
void DrawMark(DrawList& list);

} // namespace Dovi::Engine::Focus
