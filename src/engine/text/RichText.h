#pragma once

#include "base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Dovi::Engine {

struct StyledCharacter {
    char32_t CodePoint = 0;
    std::optional<Color32> Tint;
    bool Bold = false, Italic = false;
};

/// Reads `<b>`, `<i>`, `<color=#RRGGBB>` and their closing tags. Whatever only looks like a tag stays as written.
void ParseRichText(std::string_view text, std::vector<StyledCharacter>& characters);

} // namespace Dovi::Engine
