#pragma once

#include "interface/dialogue/DialogueUI.h"

namespace Dovi::Authored {

/// Using `speaker` plays the script from that node, in a box of its own for which `controls` make way. A scene has one
/// script runner, and so one of these.
void AddScriptTalk(GameObject& speaker, std::string_view script, std::string node, const UI::DialogueHud& controls);

} // namespace Dovi::Authored
