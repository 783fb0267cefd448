#include "adventure/points/WorldLabel.h"

#include "interface/kit/PixelSkin.h"

namespace Dovi::Adventure {

WorldText& WorldLabel(GameObject& parent, std::string_view text, float y, float size, Color color, float outlineWidth) {
    constexpr int LabelOrder = 8025;

    // A label's nominal size is far below what a phone can show; this makes a name about 16 reference pixels high.
    constexpr float Enlargement = 4;

    auto& label = parent.AddChild("Label", {0, y}).AddComponent<WorldText>(text);
    label.Style.Typeface = UI::PixelSkin::Font();
    label.Style.Size = size * Enlargement;
    label.Style.OutlineWidth = outlineWidth;
    label.Style.OutlineColor = UI::PixelSkin::Outline;
    label.Tint = color;
    label.SortingOrder = LabelOrder;
    return label;
}

} // namespace Dovi::Adventure
