/*
 * Finds pictures and texts by path in the host's asset folder. LoadSprite registers a texture from
 * the file's header alone and keeps it by path, and Decode reads the pixels when the texture is
 * asked for them. Texts are not kept: each call reads the file again.
 */
#include "engine/graphics/Resources.h"

#include "base/Log.h"
#include "engine/core/Host.h"
#include "engine/core/Shared.h"

#include <stb_image.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace Dovi::Engine::Resources {
namespace {

struct Pictures {
    std::map<std::string, const Texture*, std::less<>> ByPath;
};

std::string FileOf(std::string_view path, std::string_view extension) {
    return (Shared<Host>().AssetFolder / path).string().append(extension);
}

// The texture has already announced its size, so the bitmap has that size even when the file can
// no longer be read or has changed its dimensions; the pixels then keep their default colour.
// Asking for 4 channels makes stb_image deliver RGBA whatever the file holds.
Bitmap Decode(const std::string& file, Vec2i expected) {
    Bitmap bitmap(expected.x, expected.y);
    Vec2i size(0);
    stbi_uc* pixels = stbi_load(file.c_str(), &size.x, &size.y, nullptr, 4);
    if (pixels && size == expected)
        std::memcpy(static_cast<void*>(bitmap.Pixels.data()), pixels, bitmap.Pixels.size() * sizeof(Color32));
    else
        Log::Error("The picture " + file + " is damaged.");
    stbi_image_free(pixels);
    return bitmap;
}

const Texture* Open(std::string_view path) {
    const std::string file = FileOf(path, ".png");
    Vec2i size(0);
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr))
        return nullptr;
    return &Texture::Create(std::string(path), size, [file, size] { return Decode(file, size); });
}

} // namespace

Sprite LoadSprite(std::string_view path, float pixelsPerUnit, Vec2 pivot) {
    auto& known = Shared<Pictures>().ByPath;
    auto picture = known.find(path);
    // A missing picture is remembered as null, so its file is looked for only once. Scale and
    // pivot are not part of the key: sprites that differ in them share one texture.
    if (picture == known.end())
        picture = known.emplace(path, Open(path)).first;
    return picture->second ? Sprite::Of(*picture->second, pixelsPerUnit, pivot) : Sprite();
}

std::optional<std::string> LoadText(std::string_view path) {
    // When both files exist, the .json one wins.
    for (const char* extension : {".json", ".txt"})
        if (const std::ifstream file(FileOf(path, extension), std::ios::binary); file) {
            std::ostringstream text;
            text << file.rdbuf();
            return text.str();
        }
    return std::nullopt;
}

} // namespace Dovi::Engine::Resources
