/*
 * Turns quads into SDL copies, uploading their pictures on the way. For each quad, `Resident`
 * finds the slot of its texture and fills it if need be. Small pictures with point filtering go
 * into the atlas, and others get a texture of their own under a byte budget. Pixels can be fetched
 * again from the `Texture`, so a dropped upload costs only time. `_frame` stamps the slots in use,
 * which tells `DropUnseen` what may go.
 */
#include "engine/platform/Renderer.h"

#include "engine/core/Screen.h"

#include <SDL_render.h>

#include <utility>

namespace Dovi::Engine {
namespace {

constexpr int LargestInAtlas = 128;
// In bytes, for pictures with a texture of their own; the atlas does not count towards it.
constexpr int PictureBudget = 8 << 20;

/// With its edge pixels repeated once all round, so that stretching never picks up a neighbour in the atlas.
Bitmap Padded(const Bitmap& bitmap) {
    // For a width of 4, the new columns 0 to 5 read the old columns 0, 0, 1, 2, 3, 3.
    Bitmap padded(bitmap.Width + 2, bitmap.Height + 2);
    for (int y = 0; y < padded.Height; ++y)
        for (int x = 0; x < padded.Width; ++x)
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.Width - 1), std::clamp(y - 1, 0, bitmap.Height - 1));
    return padded;
}

void Upload(SDL_Texture* texture, Vec2i at, const Bitmap& bitmap) {
    const SDL_Rect area{at.x, at.y, bitmap.Width, bitmap.Height};
    SDL_UpdateTexture(texture, &area, bitmap.Pixels.data(), bitmap.Width * int(sizeof(Color32)));
}

// The software renderer would stretch a whole street in memory to show one screen of it.
void TrimToScreen(Quad& quad, Vec2 screen) {
    // Only whole source pixels beyond the screen are cut. If 20 pixels cover -25 to 175 on a
    // screen 100 wide, each is 10 wide; 2 go on the left and 7 on the right, and the remaining 11
    // cover -5 to 105.
    const Vec2 pixel = quad.Target.Size() / Vec2(quad.Region.Width, quad.Region.Height);
    const Vec2i low = glm::floor(glm::max(-quad.Target.Min, Vec2(0)) / pixel);
    const Vec2i high = glm::floor(glm::max(quad.Target.Max - screen, Vec2(0)) / pixel);
    // The region counts y from the top and the target from the bottom, so what sticks out above
    // comes off the region's start.
    quad.Region = {quad.Region.X + low.x, quad.Region.Y + high.y, quad.Region.Width - low.x - high.x,
                   quad.Region.Height - low.y - high.y};
    quad.Target = {glm::round(quad.Target.Min + Vec2(low) * pixel), glm::round(quad.Target.Max - Vec2(high) * pixel)};
}

} // namespace

void Renderer::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Renderer& output) : _output(output) {
    SDL_RendererInfo info;
    _isSoftware = SDL_GetRendererInfo(&output, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Renderer::Reset() {
    // Clearing the slots makes each texture upload again when next drawn, and without an atlas the
    // next small picture starts a new one.
    _slots.clear();
    _atlas.reset();
    _residentBytes = 0;
}

void Renderer::Draw(const DrawList& list) {
    ++_frame;
    _drawCalls = 0;
    _lastTexture = nullptr;
    const Color32 background = list.Background.ToBytes();
    SDL_SetRenderDrawColor(&_output, background.R, background.G, background.B, 255);
    SDL_RenderClear(&_output);
    for (const Quad& quad : list.Quads)
        Draw(quad, Screen::Size());
}

void Renderer::Draw(Quad quad, Vec2 screen) {
    // This may replace the atlas, so `_atlas` must not be read before it.
    const Slot& slot = Resident(*quad.Source);
    SDL_Texture* texture = slot.Own ? slot.Own.get() : _atlas.get();
    // Counts changes of texture: the order A, A, B, A makes three runs.
    _drawCalls += std::exchange(_lastTexture, texture) != texture;

    const int flip = (quad.FlipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.FlipY ? SDL_FLIP_VERTICAL : 0);
    const bool isUpright = flip == 0 && quad.Rotation == 0;
    // Trimming matches sides of the target to sides of the region, which does not hold once the
    // quad is flipped or turned.
    if (_isSoftware && isUpright)
        TrimToScreen(quad, screen);
    const SDL_Rect from{slot.Origin.x + quad.Region.X, slot.Origin.y + quad.Region.Y, quad.Region.Width,
                        quad.Region.Height};
    const SDL_FRect to{quad.Target.Min.x, screen.y - quad.Target.Max.y, quad.Target.Width(), quad.Target.Height()};

    // Such a quad hides all that is under it, so blending can be left out. Pictures in the atlas
    // always blend, as only `UploadAlone` sets `IsOpaque`.
    const bool covers = slot.IsOpaque && quad.Tint.A == 255 && isUpright;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, quad.Tint.R, quad.Tint.G, quad.Tint.B);
    SDL_SetTextureAlphaMod(texture, quad.Tint.A);
    // SDL turns clockwise, hence the minus sign, and a null centre means the middle of the target.
    if (isUpright)
        SDL_RenderCopyF(&_output, texture, &from, &to);
    else
        SDL_RenderCopyExF(&_output, texture, &from, &to, -quad.Rotation, nullptr, SDL_RendererFlip(flip));
}

Renderer::Uploaded Renderer::CreateTexture(Vec2i size, Filter filter) const {
    Uploaded texture(SDL_CreateTexture(&_output, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    SDL_SetTextureScaleMode(texture.get(), filter == Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

// The reference holds only until the next call, which may grow `_slots` and move them.
Renderer::Slot& Renderer::Resident(const Texture& texture) {
    if (texture.Index() >= _slots.size())
        _slots.resize(texture.Index() + 1);
    Slot& slot = _slots[texture.Index()];
    slot.LastDrawn = _frame;
    if (!slot.IsResident) {
        const Bitmap bitmap = texture.Pixels();
        // The atlas has a single filter, point, so a smoothly filtered picture stays out of it
        // however small it is.
        if (texture.Filtering() == Filter::Point && std::max(bitmap.Width, bitmap.Height) <= LargestInAtlas)
            PackIntoAtlas(slot, Padded(bitmap));
        else
            UploadAlone(slot, bitmap, texture.Filtering());
        slot.IsResident = true;
    }
    return slot;
}

void Renderer::PackIntoAtlas(Slot& slot, const Bitmap& bitmap) {
    // Pictures stand side by side on shelves as high as their tallest. At x 1020 in an atlas of
    // 1024, one 18 wide no longer fits and opens a new shelf below.
    if (_shelf.x + bitmap.Width > _atlasSize)
        _shelf = {0, _shelf.y + std::exchange(_shelfHeight, 0)};
    if (!_atlas || _shelf.y + bitmap.Height > _atlasSize) {
        // Starting afresh is safe in the middle of a picture: SDL finishes with a texture before it lets go of it.
        _atlasSize = Screen::Scale() > 2 ? 2048 : 1024;
        _atlas = CreateTexture(Vec2i(_atlasSize), Filter::Point);
        _shelf = {0, 0};
        _shelfHeight = 0;
        // Pictures from the old atlas must be packed again when next drawn, while those with their
        // own texture stay. `Resident` marks the current slot afterwards.
        for (Slot& other : _slots)
            other.IsResident = other.Own != nullptr;
    }
    Upload(_atlas.get(), _shelf, bitmap);
    // Skips the repeated edge, so that regions count from the picture's real corner.
    slot.Origin = _shelf + 1;
    _shelf.x += bitmap.Width;
    _shelfHeight = std::max(_shelfHeight, bitmap.Height);
}

void Renderer::UploadAlone(Slot& slot, const Bitmap& bitmap, Filter filter) {
    slot.Bytes = int(bitmap.Pixels.size() * sizeof(Color32));
    // Makes room before the new texture exists, so this slot, still without `Own`, cannot be
    // chosen.
    DropUnseen(slot.Bytes);
    slot.Own = CreateTexture({bitmap.Width, bitmap.Height}, filter);
    slot.IsOpaque = std::all_of(bitmap.Pixels.begin(), bitmap.Pixels.end(), [](Color32 c) { return c.A == 255; });
    Upload(slot.Own.get(), {0, 0}, bitmap);
    _residentBytes += slot.Bytes;
}

void Renderer::DropUnseen(int neededBytes) {
    while (_residentBytes + neededBytes > PictureBudget) {
        Slot* oldest = nullptr;
        // Only pictures drawn neither in this frame nor in the last may go, the longest unseen
        // first: in frame 10, those last drawn in frame 8 or before.
        for (Slot& slot : _slots)
            if (slot.Own && slot.LastDrawn < _frame - 1 && (!oldest || slot.LastDrawn < oldest->LastDrawn))
                oldest = &slot;
        // Everything left is in use, so the budget is exceeded for now.
        if (!oldest)
            return;
        _residentBytes -= oldest->Bytes;
        *oldest = {};
    }
}

} // namespace Dovi::Engine
