/*
 * Creates the audio manager's object with the sound effects it is to use. Music is not among them:
 * callers choose it through the reference they get back.
 */
#include "scenes/pieces/Pieces.h"

namespace Dovi::Authored {

Core::AudioManager& AddAudio() {
    const Core::SoundClips clips{.FootstepSfx = "Audio/Footstep",
                                 .DialogueBlipSfx = "Audio/DialogueBlip",
                                 .InteractSfx = "Audio/Interact",
                                 .CoinSfx = "Audio/Coin",
                                 .BumpSfx = "Audio/Bump",
                                 .CatMeowSfx = "Audio/CatMeow"};
    return GameObject::Create("AudioManager").AddComponent<Core::AudioManager>(clips);
}

} // namespace Dovi::Authored
