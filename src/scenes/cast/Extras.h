#pragma once

#include "scenes/cast/Cast.h"

namespace Dovi::Authored {

/// Someone with a line or two, who walks the world in borrowed, tinted art, and speaks with nobody's face unless
/// one is drawn for them.
struct Extra {
    const char* Name;
    Person Borrows;
    Color Tint;
    const char* Portrait = nullptr;
};

const Extra* FindExtra(std::string_view name);

/// Everyone who speaks in a chapter, Dovi first.
std::vector<Dialogue::CharacterData*> ChapterSpeakers();

} // namespace Dovi::Authored
