/*
 * Walks the text one UTF-8 character at a time, raising the visible count and waiting until the
 * next is due.
 */
#include "interface/dialogue/Typewriter.h"

#include "base/Utf8.h"
#include "framework/core/AudioManager.h"

namespace Dovi::UI {
namespace {

constexpr double SecondsPerCharacter = 0.024;
constexpr int CharactersPerBlip = 3;
constexpr float BlipPitchVariance = 0.12f, BlipVolume = 0.42f;

bool IsVoiced(char32_t character) {
    constexpr std::u32string_view Silent = U" \t\r\n\u00A0!\"#%&'()*,-./:;?@[\\]_{}–—‘’“”•·…";
    return Silent.find(character) == std::u32string_view::npos;
}

} // namespace

Routine Typewrite(Handle<Text> text) {
    // A copy, because the view below must stay valid while the routine is suspended.
    const std::string line = text->Content();
    // Paced from the start, so that the speed does not depend on the frame rate.
    double due = Time::Now();
    std::string_view rest = line;
    for (int shown = 1; text && !rest.empty(); ++shown) {
        text->VisibleCharacters = shown;
        // Take must come first: it moves on through the text even when no blip is due. An unvoiced
        // third character drops its blip: "Hi there" is silent at the space and blips at the sixth
        // character.
        const bool blips = IsVoiced(Utf8::Take(rest)) && shown % CharactersPerBlip == 0;
        if (Core::AudioManager* audio = blips ? Core::AudioManager::Instance() : nullptr)
            audio->PlayDialogueBlip(BlipPitchVariance, BlipVolume);
        // After a slow frame several characters pass without waiting: 0.05 seconds covers two
        // steps of 0.024, and the remainder carries over.
        for (due += SecondsPerCharacter; Time::Now() < due;)
            co_await NextFrame();
    }
}

} // namespace Dovi::UI
