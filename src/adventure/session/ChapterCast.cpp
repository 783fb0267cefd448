/*
 * Searches the members in order with both sides in lower case; the first match wins and a miss
 * gives null.
 */
#include "adventure/session/ChapterCast.h"

#include "base/Utf8.h"

namespace Dovi::Adventure {

Dialogue::CharacterData* ChapterCast::Named(std::string_view speaker) const {
    const std::string wanted = Utf8::ToLower(speaker);
    for (Dialogue::CharacterData* member : Members)
        if (Utf8::ToLower(member->CharacterName) == wanted)
            return member;
    return nullptr;
}

Dialogue::CharacterData* ChapterCast::WithArt(std::string_view key) const {
    const std::string wanted = Utf8::ToLower(key);
    // Any name ends with an empty string, so without this test an empty key would find the first
    // member.
    for (Dialogue::CharacterData* member : Members)
        if (!wanted.empty() && Utf8::ToLower(member->AssetName).ends_with(wanted))
            return member;
    return nullptr;
}

} // namespace Dovi::Adventure
