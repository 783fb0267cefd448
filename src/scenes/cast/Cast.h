#pragma once

#include "framework/dialogue/CharacterData.h"

namespace Dovi::Authored {

enum class Person { Dovi, Naya, Raka, Dimas, BuSiti, UstadzFarid };

/// The six people, as their sheets have them.
namespace Cast {

/// Every picture of the world is drawn at this scale.
inline constexpr float PixelsPerUnit = 32;

/// The one record of that person, for the life of the application.
Dialogue::CharacterData& Get(Person person);
std::vector<Dialogue::CharacterData*> All();

/// By the name that is shown: "Bu Siti".
std::optional<Person> Find(std::string_view characterName);

/// The still pose in eight facings, counter-clockwise from south.
std::vector<Sprite> Facings(Person person);
Sprite Reaction(Person person);

} // namespace Cast

} // namespace Dovi::Authored
