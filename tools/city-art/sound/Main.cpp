/*
 * Renders the menu theme and then each effect, and writes them all to the Audio folder. Each sound
 * is made at whatever level it comes out, measured by its peak, scaled so that the peak lands on a
 * set number of decibels, and only then encoded.
 */
#include "common/Generator.h"
#include "sound/Effects.h"
#include "sound/MenuTheme.h"
#include "sound/SoundFile.h"

#include <algorithm>

namespace Dovi::Art::Sound {
namespace {

void WriteEffect(const std::filesystem::path& folder, const Effect& effect) {
    constexpr double FadeInSeconds = 0.002, FadeOutSeconds = 0.015;
    constexpr float Quality = 0.3f;
    Signal sound = Faded(effect.Make(), FadeInSeconds, FadeOutSeconds);
    // Measured after the fades, since they may have lowered the loudest sample.
    Amplify(sound, FromDecibels(effect.PeakDecibels) / Peak(sound));
    WriteSound(folder / effect.File, {sound}, Quality);
}

void WriteTheme(const std::filesystem::path& folder) {
    // Leaves room for a click or two on top.
    constexpr double PeakDecibels = -6;
    constexpr float Quality = 0.1f;
    Stereo theme = MenuTheme();
    // The louder channel sets one gain for both, so the balance between left and right survives.
    const double gain = FromDecibels(PeakDecibels) / std::max(Peak(theme.Left), Peak(theme.Right));
    Amplify(theme.Left, gain);
    Amplify(theme.Right, gain);
    WriteSound(folder / "MenuTheme.ogg", {theme.Left, theme.Right}, Quality);
}

void WriteAll(const std::filesystem::path& assets) {
    WriteTheme(assets / "Audio");
    for (const Effect& effect : Effects())
        WriteEffect(assets / "Audio", effect);
}

} // namespace
} // namespace Dovi::Art::Sound

int main(int argc, char** argv) {
    return Dovi::Art::RunGenerator(argc, argv, Dovi::Art::Sound::WriteAll);
}
