#pragma once

#include "adventure/screens/ScreenKit.h"

namespace Dovi::Adventure {

inline constexpr Color PlateColor{0.13f, 0.08f, 0.06f, 0.86f};

/// One line of the HUD on a dark plate just wide enough for it, so that it can be read over any roof or signboard.
class HintPlate : public Widget {
public:
    /// It is centred on `anchor`. The arrow, if there is one, stands before the line.
    HintPlate(Vec2 anchor, int size, Color color, Sprite arrow = {});

    /// An empty line hides it. The arrow points up, turned by `degrees`.
    void Show(std::string_view line, float degrees = 0);

private:
    void Awake() override;

    Vec2 _anchor;
    int _size;
    Color _color;
    Sprite _arrowPicture;
    Handle<Text> _line;
    Handle<Image> _arrow;
};

} // namespace Dovi::Adventure
