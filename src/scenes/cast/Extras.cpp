/*
 * Keeps the minor characters, who borrow a cast member's figure under a tint, and gives them
 * records to speak with. The speakers of a chapter are the cast followed by these voices, all as
 * pointers to shared records.
 */
#include "scenes/cast/Extras.h"

#include <deque>

namespace Dovi::Authored {
namespace {

constexpr Extra Extras[] = {
    {"Petugas stasiun", Person::UstadzFarid, Color::Hex(0xA8BCF0)},
    {"Ibu kos", Person::BuSiti, Color::Hex(0xD8C0F0)},
    {"Bu Tini", Person::BuSiti, Color::Hex(0xF0E0C8), "Figures/BuTiniPortrait"},
    {"Penjaga lapak", Person::Dimas, Color::Hex(0xF0D8A8)},
    {"Penjual", Person::Raka, Color::Hex(0xB0D0C8)},
};

struct Voices {
    Voices() {
        People.emplace_back().CharacterName = "Dovi (Batin)";
        // Dovi's inner voice has a name of its own but shows his usual portrait.
        People.back().Portrait = Cast::Get(Person::Dovi).Portrait;
        for (const Extra& extra : Extras) {
            Dialogue::CharacterData& voice = People.emplace_back();
            voice.CharacterName = extra.Name;
            if (extra.Portrait)
                voice.Portrait = Resources::LoadSprite(extra.Portrait);
        }
    }

    // A deque does not move its elements when it grows at the end, so references to them hold
    // while the list is being filled.
    std::deque<Dialogue::CharacterData> People;
};

} // namespace

// Null means that the name is no extra, and the caller then looks among the cast.
const Extra* FindExtra(std::string_view name) {
    for (const Extra& extra : Extras)
        if (extra.Name == name)
            return &extra;
    return nullptr;
}

std::vector<Dialogue::CharacterData*> ChapterSpeakers() {
    std::vector<Dialogue::CharacterData*> speakers = Cast::All();
    for (Dialogue::CharacterData& voice : Shared<Voices>().People)
        speakers.push_back(&voice);
    return speakers;
}

} // namespace Dovi::Authored
