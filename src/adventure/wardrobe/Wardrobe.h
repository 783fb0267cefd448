#pragma once

#include "adventure/session/ChapterCast.h"
#include "model/content/SideQuest.h"

/// Dresses one character's art up as someone else. Laid over a whole picture, a tint would colour the face and hardly
/// change the clothes; so it goes, at full strength, on the headscarf or the shirt alone.
namespace Dovi::Adventure::Wardrobe {

/// Any picture of the character. Its pixels are dyed when it is first drawn, and once for the application.
Sprite Dyed(Sprite picture, const Dialogue::CharacterData& character, Color tint);

/// The character with every picture dyed.
Dialogue::CharacterData Dyed(const Dialogue::CharacterData& character, Color tint);

/// The art that a resident borrows, in the resident's own colour. None when nobody has that art.
std::optional<Dialogue::CharacterData> LookOf(const QuestNpc& resident, const ChapterCast& cast);

} // namespace Dovi::Adventure::Wardrobe
