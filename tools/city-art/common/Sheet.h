#pragma once

#include "common/Canvas.h"

#include <optional>
#include <string_view>

namespace Dovi::Art {

/// What the letters of a pixel sheet stand for. It starts as the town's palette, each ramp dark to light:
///
///     .  clear     abcde  wood      ABCDE  leaf      rst  rose
///     #  ink       fghi   roof      FGHI   teal      uvw  red
///     %  warm ink  jklm   plaster   JKLM   sky       xyz  gold
///     _  shadow    nopq   skin      NOPQ   stone     W    white
class Legend {
public:
    Legend();

    Legend With(char letter, Pixel color) const { return With({&letter, 1}, Ramp{color}); }
    /// Gives the letters the ramp's steps in turn: `With("1234", cloth)`.
    Legend With(std::string_view letters, const Ramp& ramp) const;

    /// Throws for a letter that stands for nothing.
    Pixel operator[](char letter) const;

private:
    void Assign(std::string_view letters, const Ramp& ramp);

    std::array<std::optional<Pixel>, 256> _colors;
};

/// A picture from rows of letters. Any white space parts the rows, so they may be indented in a raw string; a short
/// row is clear to its right.
Canvas Sheet(std::string_view rows, const Legend& legend = {});

} // namespace Dovi::Art
