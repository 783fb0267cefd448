#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Canvas.h"

namespace Dovi::Engine {

/// A text on a rectangle; see TextBlock for its tags and how it fits.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {}) : Style(style) { SetText(text); }

    TextStyle Style;

    /// For typing a text out; tags do not count, and the lines do not move as it grows.
    int VisibleCharacters = TextBlock::Everything;

    void SetText(std::string_view text) { _block.Set(text); }
    const std::string& Content() const { return _block.Source(); }
    std::string Plain() const { return _block.Plain(); }
    int CharacterCount() const { return _block.CharacterCount(); }

    /// Unwrapped, margins included.
    float PreferredWidth() const;

    /// Wrapped within `width`, margins included.
    float PreferredHeight(float width) const { return _block.Measure(Style, width).y; }

    const TextBlock& Arranged(Vec2 box) const;
    void Draw(DrawList& list, const RectTransform::Layout& layout, Color color) const override;

private:
    mutable TextBlock _block;
};

} // namespace Dovi::Engine
