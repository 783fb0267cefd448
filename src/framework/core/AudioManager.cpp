/*
 * Plays the scene's music and one-shot effects through the engine's audio, skipping empty clip
 * names and keeping volume and pitch within bounds.
 */
#include "framework/core/AudioManager.h"

namespace Dovi::Core {

namespace {
constexpr float LeastVariance = 0.001f;
constexpr float LowestPitch = 0.25f, HighestPitch = 4;
} // namespace

void AudioManager::PlayMusic(std::string_view clip, bool loop) {
    if (clip.empty() || !Audio().HasClip(clip))
        return;
    _music = clip;
    Audio().PlayMusic(clip, loop);
}

void AudioManager::PlaySfx(std::string_view clip, float pitchVariance, float volume) {
    // A variance of 0.04 gives a pitch between 0.96 and 1.04.
    const float detune = pitchVariance > LeastVariance ? Random::Range(-pitchVariance, pitchVariance) : 0;
    PlaySfxAtPitch(clip, 1 + detune, volume);
}

void AudioManager::PlaySfxAtPitch(std::string_view clip, float pitch, float volume) {
    if (!clip.empty())
        Audio().PlayOneShot(clip, Clamp01(volume), std::clamp(pitch, LowestPitch, HighestPitch));
}

void AudioManager::OnDestroy() {
    // Other music may have started since, so it is stopped only if it is still the clip this
    // manager began.
    if (!_music.empty() && Audio().Music() == _music)
        Audio().StopMusic();
}

} // namespace Dovi::Core
