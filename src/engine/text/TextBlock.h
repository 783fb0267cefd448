#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <climits>
#include <string_view>

namespace Dovi::Engine {

class LineBreaks;

/// A rich text laid out in a box, and laid out again only when something changed.
class TextBlock {
public:
    static constexpr int Everything = INT_MAX;

    /// A text shrinks to fit its box, down to this share of its size.
    static constexpr float SmallestShare = 0.7f;

    void Set(std::string_view text);
    const std::string& Source() const { return _source; }

    /// Without its tags.
    std::string Plain() const;
    int CharacterCount() const { return int(_characters.size()); }

    /// The room it needs at its full size, margins included, when wrapped within `width`.
    Vec2 Measure(const TextStyle& style, float width) const;

    void Arrange(const TextStyle& style, Vec2 box);

    bool IsArrangedFor(const TextStyle& style) const { return _arranged && style == _style; }

    // As last arranged.
    Vec2 Box() const { return _box; }
    float DrawnSize() const { return _size; }
    bool Fits() const { return _fits; }

    /// `corner` is the box's bottom left on the screen, `scale` the screen pixels per unit of the box.
    void Draw(DrawList& list, Vec2 corner, float scale, Color tint, int visibleCharacters = Everything) const;

private:
    struct Placed {
        StyledCharacter Shown;
        Vec2 Pen{0};
        int Index = 0;
    };

    void Place(const LineBreaks& lines, Font& font);
    void DrawPass(DrawList& list, Vec2 corner, float scale, Color tint, int visibleCharacters, int outline) const;

    std::string _source;
    std::vector<StyledCharacter> _characters;

    bool _arranged = false;
    TextStyle _style;
    Vec2 _box{0};
    std::vector<Placed> _placed;
    float _size = 0;
    bool _fits = true;
};

} // namespace Dovi::Engine
