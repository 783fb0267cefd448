#pragma once

#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"

/// What the authored screens are laid out with, beyond the kit.
namespace Dovi::Authored {

namespace CampaignUI = UI::CampaignUI;
namespace PixelSkin = UI::PixelSkin;

/// The cool dark that the pictures' outlines are drawn in, for whatever dims them.
inline constexpr Color Dusk = Color::Hex(0x1C1420);

/// Points of a rectangle, as anchors and pivots.
namespace At {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Middle{0.5f, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace At

/// Gives a rectangle a size of its own, and sets that point of it on the same point of its parent, moved by `offset`.
RectTransform& Pin(RectTransform& rect, Vec2 point, Vec2 offset, Vec2 size);

/// The part of a canvas that no notch cuts into.
RectTransform& SafeArea(RectTransform& canvas);

/// A picture at the skin's pixel size, or `scale` reference pixels to one of its own.
Image& PinnedPicture(RectTransform& parent, std::string name, Sprite picture, Vec2 point, Vec2 offset,
                     float scale = PixelSkin::PixelScale);

Text& CenteredText(RectTransform& parent, std::string_view text, Anchors anchors, int size, Color color);
/// For a text that stands on a picture.
Text& Outlined(Text& text);

enum class Emphasis { Primary, Secondary };

/// A kit button that clicks and swells.
Button& LivelyButton(RectTransform& parent, std::string_view label, Anchors anchors, Emphasis emphasis,
                     std::function<void()> action = {});
/// The same liveliness for a button of any look.
void Enliven(Button& button);

/// A button that is never seen and never focused, over the whole of its parent.
Button& Catcher(RectTransform& parent, std::string name);

} // namespace Dovi::Authored
