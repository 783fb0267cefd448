#pragma once

#include "engine/graphics/WorldRenderer.h"
#include "engine/text/TextBlock.h"

namespace Dovi::Engine {

/// A text that stands in the world, centred on its object and drawn at the screen's own resolution. Size 10 is one
/// world unit high. The light does not tint it.
class WorldText : public WorldRenderer {
public:
    explicit WorldText(std::string_view text = {}) { SetText(text); }

    TextStyle Style{.Size = 3, .Alignment = Align::Center, .Wrap = false};

    /// It is never drawn smaller than this many reference pixels. Set it to 0 for a text that pops in from nothing.
    float LeastSize = 14;

    /// Where on the text its object stands, from (0, 0) at the top left to (1, 1) at the bottom right.
    Vec2 Pivot{0.5f, 0.5f};

    void SetText(std::string_view text) { _block.Set(text); }
    const std::string& Content() const { return _block.Source(); }

    /// As it would be drawn now, laid out in screen pixels.
    const TextBlock& Arranged(const WorldView& view) const;

    Rect ScreenBounds(const WorldView& view) const override;
    void Draw(DrawList& list, const WorldView& view) const override;

private:
    TextStyle ScreenStyle(const WorldView& view) const;

    mutable TextBlock _block;
};

} // namespace Dovi::Engine
