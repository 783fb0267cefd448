/*
 * Finds a story picture by key: town maps load directly by name, and other keys are searched in a
 * shared list built from a JSON resource.
 */
#include "adventure/story/StoryArtLibrary.h"

#include <nlohmann/json.hpp>

namespace Dovi::Adventure {
namespace {

struct LoadedLibrary : StoryArtLibrary {
    LoadedLibrary() {
        // A missing resource reads as an empty object, and malformed text gives a discarded value
        // instead of an exception; either way the list stays empty.
        const auto listed = nlohmann::json::parse(Resources::LoadText("Story/StoryArt").value_or("{}"), nullptr, false);
        for (const auto& entry : listed.items())
            if (entry.value().is_string())
                Entries.push_back({entry.key(), Resources::LoadSprite(entry.value().get<std::string>())});
    }
};

} // namespace

Sprite StoryArtLibrary::Find(std::string_view key) {
    constexpr std::string_view TownPrefix = "kota:";
    // "kota:pasar" loads "Kota/pasar".
    if (key.starts_with(TownPrefix))
        return Resources::LoadSprite("Kota/" + std::string(key.substr(TownPrefix.size())));
    for (const Entry& entry : Shared<LoadedLibrary>().Entries)
        if (entry.Key == key)
            return entry.Art;
    return {};
}

} // namespace Dovi::Adventure
