#pragma once

#include "interface/kit/PixelSkin.h"

#include <fmt/format.h>

namespace Dovi::Adventure {

/// Rich text in the skin's accent colour.
inline std::string Accented(std::string_view text) {
    constexpr Color32 Accent = UI::PixelSkin::Accent.ToBytes();
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", Accent.R, Accent.G, Accent.B, text);
}

} // namespace Dovi::Adventure
