#pragma once

#include "adventure/screens/Screens.h"

namespace Dovi::Adventure {

/// A button that rebuilds its screen and may well be pressed again, as one that turns a page: its successor keeps the
/// focus for as long as it can be pressed.
inline Button& RepeatButton(Screens& screens, RectTransform& parent, std::string_view label, Anchors anchors,
                            Action click) {
    return screens.Button(parent, label, anchors, [name = std::string(label), click = std::move(click)] {
        click();
        for (Button* button : Focus::ReachableButtons())
            if (button->IsUsable() && button->Owner().Name == name)
                Focus::Set(button);
    });
}

} // namespace Dovi::Adventure
