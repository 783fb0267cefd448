#pragma once

#include "engine/graphics/DrawList.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace Dovi::Engine {

/// Puts draw lists on an SDL renderer. Glyphs and small sprites share one atlas, so that runs of them are one draw
/// call; large pictures are uploaded when first drawn and dropped when long unseen. It ends before its application
/// does.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& output);

    void Draw(const DrawList& list);

    /// Forgets every upload, as after a lost graphics context.
    void Reset();

    /// How many runs of one texture the last picture took.
    int DrawCalls() const { return _drawCalls; }

private:
    struct Release {
        void operator()(SDL_Texture* texture) const;
    };
    using Uploaded = std::unique_ptr<SDL_Texture, Release>;

    struct Slot {
        /// None for a picture in the atlas.
        Uploaded Own;
        Vec2i Origin{0};
        bool IsResident = false, IsOpaque = false;
        int Bytes = 0;
        std::int64_t LastDrawn = 0;
    };

    Uploaded CreateTexture(Vec2i size, Filter filter) const;
    Slot& Resident(const Texture& texture);
    void PackIntoAtlas(Slot& slot, const Bitmap& bitmap);
    void UploadAlone(Slot& slot, const Bitmap& bitmap, Filter filter);
    void DropUnseen(int neededBytes);
    void Draw(Quad quad, Vec2 screen);

    SDL_Renderer& _output;
    bool _isSoftware = false;
    std::vector<Slot> _slots;
    int _residentBytes = 0;

    Uploaded _atlas;
    int _atlasSize = 0;
    Vec2i _shelf{0};
    int _shelfHeight = 0;

    std::int64_t _frame = 0;
    const SDL_Texture* _lastTexture = nullptr;
    int _drawCalls = 0;
};

} // namespace Dovi::Engine
