#pragma once

#include "framework/core/SceneNames.h"
#include "model/content/ReferencePages.h"
#include "scenes/settings/BuildDefaults.h"

#include <string>

namespace Dovi {

/// What one edition of the game differs in from another. CMake's options of the same names set the defaults.
struct BuildSettings {
    std::string FirstScene = DOVI_FIRST_SCENE;
    /// Play ends at the demo's story point.
    bool Demo = DOVI_DEMO;
    /// The developer console can be opened.
    bool Console = false;
    Adventure::ReferencePages References{.MuiUrl = DOVI_MUI_URL, .CreditUrl = DOVI_CREDIT_URL, .OjkUrl = DOVI_OJK_URL};
};

} // namespace Dovi
