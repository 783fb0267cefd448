/*
 * Recolours one garment in a character's pictures by swapping exact palette colours for shades of
 * a tinted cloth. `LookOf` turns a resident's tint text into a colour and hands the borrowed art
 * to the character overload of `Dyed`, which passes its sprites and animation frames through the
 * sprite overload. That one finds the garment by asset name and keeps one dyed texture per
 * original and tint in a shared map, so frames cut from one texture share the result.
 */
#include "adventure/wardrobe/Wardrobe.h"

#include "model/content/Lists.h"

#include <array>
#include <charconv>
#include <map>

namespace Dovi::Adventure::Wardrobe {
namespace {

using Dialogue::CharacterData;

struct Garment {
    std::string_view AssetName;

    /// As the people's generator paints it, the main colour first.
    std::array<std::uint32_t, 5> Shades;
};

constexpr std::array<Garment, 5> Garments{{
    {"naya", {0xf096b0, 0xfabccb, 0xd06c90, 0xa8486e, 0x6d2f56}},
    {"raka", {0xc25434, 0xe0784a, 0x9c3c28, 0x7a2e26, 0x561a1c}},
    {"dimas", {0xa09cc0, 0xc4c2dc, 0x7c78a2, 0x5a5680, 0x35304e}},
    {"bu_siti", {0x74b062, 0xa8d078, 0x4c8c56, 0x2f6b41, 0x1f4437}},
    {"pak_ustad", {0xf0f0ea, 0xc8ccd4, 0x9c9cae}},
}};

struct DyedTextures {
    std::map<std::pair<const Texture*, std::uint32_t>, const Texture*> ByOriginalAndTint;
};

std::uint32_t RgbOf(Color32 color) {
    return std::uint32_t(color.R << 16 | color.G << 8 | color.B);
}

Color TintOf(const QuestNpc& npc) {
    const std::string hex = npc.Tint.value_or("");
    std::uint32_t rgb = 0;
    // The parse must also reach the sixth digit, so "12zz00" fails although it starts well. Text
    // that is no colour gives white, which `Dyed` takes as leave the picture alone.
    const bool isColor = hex.size() == 6 && std::from_chars(hex.data(), hex.data() + 6, rgb, 16).ptr == hex.data() + 6;
    return isColor ? Color::Hex(rgb) : Colors::White;
}

float Brightness(Color color) {
    return 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
}

Color ClothOf(Color tint) {
    constexpr float Strength = 2.8f, Darkest = 0.24f, Lightest = 0.93f;
    // Stretches a pale tint into a strong one: a channel of 0.9 becomes 0.93 - 0.1 * 2.8 = 0.65,
    // and 0.7 would fall to 0.09, so it stops at 0.24.
    const auto deepen = [&](float channel) { return std::max(Lightest - (1 - channel) * Strength, Darkest); };
    return {deepen(tint.R), deepen(tint.G), deepen(tint.B)};
}

/// As much lighter or darker than the cloth as `shade` is than `base`.
Color32 Shaded(Color cloth, Color shade, Color base) {
    constexpr Color Shadow{0.1f, 0.05f, 0.16f};
    const float ratio = Brightness(shade) / Brightness(base);
    // The main colour has ratio 1 and becomes the cloth itself. A ratio of 1.1 goes 14% of the way
    // to white; 0.8 keeps 80% cloth and mixes in 20% shadow.
    return (ratio > 1 ? Lerp(cloth, Colors::White, 1.4f * (ratio - 1)) : Lerp(Shadow, cloth, ratio)).ToBytes();
}

Bitmap Dye(Bitmap picture, const Garment& garment, Color tint) {
    const Color cloth = ClothOf(tint);
    for (Color32& pixel : picture.Pixels)
        if (pixel.A > 0 && Lists::Contains(garment.Shades, RgbOf(pixel)))
            pixel = Shaded(cloth, pixel, Color::Hex(garment.Shades.front()));
    return picture;
}

} // namespace

Sprite Dyed(Sprite picture, const CharacterData& character, Color tint) {
    const Garment* garment = Lists::FindBy(Garments, &Garment::AssetName, character.AssetName);
    if (!picture || !garment || tint == Colors::White)
        return picture;
    const Texture* original = picture.Source;
    // A reference into the map: a new key starts as null, and the assignment below fills the entry
    // for later calls.
    const Texture*& dyed = Shared<DyedTextures>().ByOriginalAndTint[{original, RgbOf(tint.ToBytes())}];
    if (!dyed)
        dyed = &Texture::Create(original->Name() + " (dyed)", original->Size(),
                                [=] { return Dye(original->Pixels(), *garment, tint); });
    picture.Source = dyed;
    return picture;
}

CharacterData Dyed(const CharacterData& character, Color tint) {
    CharacterData look = character;
    for (Sprite* picture : {&look.WorldSprite, &look.Figure, &look.Portrait})
        *picture = Dyed(*picture, character, tint);
    if (character.AnimatorController) {
        // The controller is held through a pointer, so it is copied before its frames change;
        // otherwise the original character would be dyed too.
        const auto controller = std::make_shared<AnimatorController>(*character.AnimatorController);
        for (AnimatorController::State& state : controller->States)
            for (AnimatorController::Clip& clip : state.Clips)
                for (Sprite& frame : clip.Frames)
                    frame = Dyed(frame, character, tint);
        look.AnimatorController = controller;
    }
    return look;
}

std::optional<CharacterData> LookOf(const QuestNpc& resident, const ChapterCast& cast) {
    if (const CharacterData* art = cast.WithArt(resident.Placeholder.value_or("")))
        return Dyed(*art, TintOf(resident));
    return std::nullopt;
}

} // namespace Dovi::Adventure::Wardrobe
