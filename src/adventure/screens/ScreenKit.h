#pragma once

#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::Adventure {

namespace Skin = UI::PixelSkin;
using Action = std::function<void()>;

/// The pieces of a chapter's screens and HUD that need no state. Text sizes follow the large-text setting.
namespace Kit {

inline constexpr Color Ink{0.07f, 0.1f, 0.14f, 0.94f};
inline constexpr Color Paper{0.96f, 0.93f, 0.85f, 1};
inline constexpr Color Teal{0.18f, 0.3f, 0.32f, 1};
inline constexpr Color Dim{0.1f, 0.06f, 0.04f, 0.62f};

float TextScale();
int Scaled(int size);

/// Flat colour that keeps pointers from what lies under it.
Image& Panel(RectTransform& parent, Anchors anchors, Color color = Ink);

/// A panel in one of the skin's frames.
Image& Frame(RectTransform& parent, Anchors anchors, Sprite frame = Skin::Panel());

Engine::Text& Text(RectTransform& parent, std::string_view content, Anchors anchors, int size,
                   Color color = Skin::TextDark, Align alignment = Align::Left);

/// Sets a line that does not wrap: at `size`, or as much smaller as it needs, down to `least`; past that it is cut.
void SetLine(Engine::Text& text, std::string_view content, int size, int least);

/// One line that fills its rectangle, centred, with no margins.
Engine::Text& Caption(RectTransform& parent, std::string_view content, int size, Color color = Skin::TextDark);

Image& Icon(RectTransform& parent, Sprite sprite, Anchors anchors);

/// Centred, with each of its pixels `zoom` reference pixels across.
Image& PixelIcon(RectTransform& parent, Sprite sprite, float zoom);

/// A square slot at one point of its parent, with an item's icon in it.
RectTransform& ItemTile(RectTransform& parent, Sprite icon, Vec2 anchor, float size);

/// Nine-sliced when the sprite has a border, else stretched.
void ApplySprite(Image& image, Sprite sprite);

/// "Senin" for the clock's "Monday"; a name that it does not know stays as it is.
std::string_view DayNameId(std::string_view englishName);

} // namespace Kit
} // namespace Dovi::Adventure
