#pragma once

#include "engine/Engine.h"

namespace Dovi::Adventure {

/// The pictures of story scenes by key, as the resource "Story/StoryArt" lists them.
struct StoryArtLibrary {
    struct Entry {
        std::string Key;
        Sprite Art;
    };

    std::vector<Entry> Entries;

    /// "kota:" and a name is that map of the town. None for a key that has no picture.
    static Sprite Find(std::string_view key);
};

} // namespace Dovi::Adventure
