#pragma once

#include "framework/dialogue/CharacterData.h"

namespace Dovi::Adventure {

/// The characters whose faces a chapter may show. Lookups ignore case.
struct ChapterCast {
    std::vector<Dialogue::CharacterData*> Members;

    /// By the name that is shown: "Bu Siti".
    Dialogue::CharacterData* Named(std::string_view speaker) const;

    /// By the end of its asset's name: "bu_siti". None for an empty key.
    Dialogue::CharacterData* WithArt(std::string_view key) const;
};

} // namespace Dovi::Adventure
