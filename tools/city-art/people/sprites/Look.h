#pragma once

#include "common/Palette.h"

#include <optional>
#include <string_view>

namespace Dovi::Art::People {

enum class Legwear { Trousers, Skirt, Sarong };

/// One person as the town sees them.
///
/// `Head` and `Torso` are strips of five views, 16 pixels wide: south, south-east, east, north-east and north. The
/// head is laid over a face that everyone shares. Besides the palette's letters they use `0123` for hair or a
/// headscarf, `4567` for the top and `nopq` for skin, each dark to light.
struct Look {
    Ramp Skin, Hair, Top, Bottom, Shoes;
    Legwear Wears = Legwear::Trousers;
    std::string_view Head, Torso;
    /// The arm that the reaction pose raises, to the right of the south-east view.
    std::string_view Gesture;
    /// For someone who walks: the torso then has no arms of its own, and these swing.
    std::optional<Ramp> Sleeves;
};

Look DoviLook();
Look NayaLook();
Look RakaLook();
Look DimasLook();
Look BuSitiLook();
Look UstadzFaridLook();

} // namespace Dovi::Art::People
