#pragma once

#include "engine/Engine.h"

namespace Dovi::UI {

/// The name that straddles the top edge of a box of speech, on a tab as wide as the name.
class SpeakerTab {
public:
    struct Look {
        float Left;
        Vec2 Size;
        float TextSize;
    };

    SpeakerTab() = default;
    /// Places and skins the rectangle that `name` stands in.
    SpeakerTab(Text& name, const Look& look);

    /// An empty name hides the tab.
    void Show(std::string_view speaker);

private:
    Handle<RectTransform> _tab;
    Handle<Text> _name;
};

} // namespace Dovi::UI
