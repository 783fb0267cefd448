#pragma once

#include "framework/core/Singleton.h"

namespace Dovi::Core {

/// Resource paths; an empty one is a sound that the scene does without.
struct SoundClips {
    std::string FootstepSfx, DialogueBlipSfx, InteractSfx, CoinSfx, BumpSfx, CatMeowSfx;
};

/// The scene's music and effects. Its music ends with it.
class AudioManager : public Singleton<AudioManager> {
public:
    explicit AudioManager(SoundClips clips = {}) : _clips(std::move(clips)) {}

    const SoundClips& Clips() const { return _clips; }

    void PlayMusic(std::string_view clip, bool loop = true);
    void PlaySfx(std::string_view clip, float pitchVariance = 0, float volume = 1);
    void PlaySfxAtPitch(std::string_view clip, float pitch, float volume = 1);

    void PlayFootstep(float pitchVariance, float volume) { PlaySfx(_clips.FootstepSfx, pitchVariance, volume); }
    void PlayDialogueBlip(float pitchVariance, float volume) { PlaySfx(_clips.DialogueBlipSfx, pitchVariance, volume); }
    void PlayInteract() { PlaySfx(_clips.InteractSfx, 0.04f, 0.85f); }
    void PlayCoin() { PlaySfx(_clips.CoinSfx, 0.03f, 0.9f); }
    void PlayBump(float volume) { PlaySfx(_clips.BumpSfx, 0.05f, volume); }
    void PlayCatMeow() { PlaySfx(_clips.CatMeowSfx, 0.06f, 0.95f); }

private:
    void Awake() override { ClaimNewest(); }
    void OnDestroy() override;

    SoundClips _clips;
    std::string _music;
};

} // namespace Dovi::Core
