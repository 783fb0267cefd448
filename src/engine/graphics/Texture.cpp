/*
 * Creates textures and keeps them in one shared library, from which nothing is removed. A ready
 * bitmap is wrapped in a function that returns a copy of it, so both kinds of texture produce
 * their pixels the same way.
 */
#include "engine/graphics/Texture.h"

#include "engine/core/Shared.h"

#include <deque>

namespace Dovi::Engine {
namespace {

struct Library {
    // A deque does not move its elements when it grows at the end, so the references that Create
    // hands out stay valid.
    std::deque<Texture> Textures;
    const Texture* White = nullptr;
};

} // namespace

const Texture& Texture::Create(std::string name, Bitmap pixels, Filter filter) {
    const Vec2i size(pixels.Width, pixels.Height);
    return Create(
        std::move(name), size, [kept = std::move(pixels)] { return kept; }, filter);
}

const Texture& Texture::Create(std::string name, Vec2i size, std::function<Bitmap()> source, Filter filter) {
    auto& textures = Shared<Library>().Textures;
    Texture texture;
    texture._name = std::move(name);
    texture._size = size;
    texture._filter = filter;
    texture._source = std::move(source);
    texture._index = textures.size();
    return textures.emplace_back(std::move(texture));
}

const Texture& Texture::White() {
    // A reference to the library's pointer, so that the assignment below is remembered for later
    // calls.
    const Texture*& white = Shared<Library>().White;
    if (!white)
        white = &Create("White", Bitmap(1, 1, Color32::Hex(0xFFFFFF)));
    return *white;
}

} // namespace Dovi::Engine
