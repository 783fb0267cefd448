#pragma once

#include "interface/menus/CutscenePlayerController.h"

namespace Dovi::Authored {

void BuildChapter1Cutscene();
void BuildChapter1Ending();
void BuildChapter2Cutscene();

/// The picture at that path, or a part of it, with a line under it. The narrator has no name.
UI::CutscenePanelPart Shot(std::string_view picture, std::string speaker, std::string line, Rect crop = {});

/// Lays out the screen that plays a cutscene.
UI::CutscenePlayerController& AddCutscenePlayer(UI::Cutscene cutscene);

} // namespace Dovi::Authored
