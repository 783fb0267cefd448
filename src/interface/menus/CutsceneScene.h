#pragma once

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace Dovi::UI {

struct CutscenePanelPart {
    Sprite Image;
    /// In fractions of the picture, from its bottom left. One with no area is the whole picture.
    Rect Crop;
    std::string SpeakerName, Line;

    /// The whole pixels of the picture that lie inside the crop.
    Sprite CroppedSprite() const;
};

/// A run of panels, or without any, one screen of text.
struct CutsceneScene {
    std::vector<CutscenePanelPart> Parts;
    std::string IntroText;

    bool IsTextOnlyScene() const { return Parts.empty(); }
};

} // namespace Dovi::UI
