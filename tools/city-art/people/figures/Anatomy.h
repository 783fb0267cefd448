#pragma once

#include "people/cel/Cel.h"
#include "people/cel/Materials.h"

#include <optional>

namespace Dovi::Art::People {

inline constexpr int FigureWidth = 128, FigureHeight = 176;
/// The line that a figure's body is roughly symmetrical about.
inline constexpr int Spine = 64;

/// Sets a bare head down onto its neck, and leaves room above for the hair.
inline constexpr Point BareHeadOrigin{0, 3};

/// Every head is turned a little to the right, with its features in the same places.
///
/// Besides the palette's letters, the sheets use `1` to `3` for the iris, `4` for the shaded white of an eye, `5` and
/// `6` for lips, and `nopqQ` for the tones of this skin.
struct Face {
    Ramp Skin;
    Shape Outline;
    /// The near eye and the far one, as a strip.
    std::string_view Eyes;
    std::string_view Mouth;
    /// Likewise, in `#`.
    std::string_view Brows;
    Pixel BrowColor = Materials::BrownHair[1];
    /// Laughter lines, and the like.
    std::string_view Lines;
    bool Rosy = false;
};

void DrawNeck(Cel& cel, const Ramp& skin);
void DrawFace(Cel& cel, const Face& face);
void DrawMouth(Cel& cel, const Face& face);
void DrawEar(Cel& cel, const Ramp& skin);

struct Hand {
    Vec2 Wrist;
    /// Where the fingers point.
    Vec2 Towards;
    /// How far each finger reaches past its knuckle, from the forefinger on.
    std::array<float, 4> Fingers{8, 9, 8, 6};
    float Spread = 0;
    /// 1 puts the thumb clockwise of the fingers, -1 anticlockwise.
    float ThumbSide = 1;
    float ThumbOut = 9;
    /// Where a bare forearm starts; it is drawn in one piece with the hand.
    std::optional<Vec2> Elbow;
};

inline constexpr std::array<float, 4> Curled{3, 3.5f, 3, 2};

void DrawHand(Cel& cel, const Ramp& skin, const Hand& hand);

/// A motif of `#` pixels repeated in staggered rows, `spacing` apart.
Shape Repeat(std::string_view motif, Point spacing);

} // namespace Dovi::Art::People
