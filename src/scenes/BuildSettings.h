#pragma once

#include "framework/core/SceneNames.h"
#include "model/content/ReferencePages.h"

#include <string>

namespace Dovi {

/// What one edition of the game differs in from another.
struct BuildSettings {
    std::string FirstScene = Core::SceneNames::MainMenu;
    /// Play ends at the demo's story point.
    bool Demo = true;
    /// The developer console can be opened.
    bool Console = false;
    Adventure::ReferencePages References{
        .MuiUrl = "https://mui.or.id/", .CreditUrl = "https://mui.or.id/", .OjkUrl = "https://www.ojk.go.id/"};
};

} // namespace Dovi
