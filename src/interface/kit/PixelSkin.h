#pragma once

#include "engine/Engine.h"

#include <string>
#include <string_view>
#include <vector>

/// The look of the whole interface, drawn at run time. Each sprite is made at its first request and then shared.
namespace Dovi::UI::PixelSkin {

/// Reference pixels to one pixel of a sprite.
inline constexpr float PixelScale = 3;
inline constexpr float PixelsPerUnit = 100 / PixelScale;

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color32{r, g, b, 255};
}

inline constexpr Color Outline = Rgb(62, 31, 16);
inline constexpr Color Orange = Rgb(228, 113, 44);
inline constexpr Color OrangeLight = Rgb(246, 166, 106);
inline constexpr Color OrangeShade = Rgb(184, 84, 32);
inline constexpr Color Cream = Rgb(245, 240, 227);
inline constexpr Color CreamShade = Rgb(221, 212, 192);
inline constexpr Color SlotEdge = Rgb(196, 170, 136);
inline constexpr Color TextDark = Rgb(58, 37, 25);
inline constexpr Color TextLight = Rgb(255, 248, 238);
inline constexpr Color Accent = OrangeShade;
inline constexpr Color Warning = Rgb(176, 42, 30);
inline constexpr Color Gold = Rgb(236, 184, 60);
inline constexpr Color GoldLight = Rgb(252, 224, 122);
inline constexpr Color GoldDark = Rgb(188, 128, 36);

// Nine-sliced frames.
Sprite Button();
Sprite Panel();
Sprite Tab();
Sprite Slot();
Sprite PhoneFrame();
// These two are grey, to be tinted.
Sprite BarFill();
Sprite AppTile();

// Round things.
Sprite ClockIcon();
Sprite CoinIcon();
Sprite GearIcon();
Sprite Disc();
Sprite JoystickKnob();
Sprite JoystickBase();

// Icons.
Sprite BoltIcon();
/// Points down.
Sprite EntranceArrow();
Sprite SpeechBubble();
Sprite MenuIcon();
Sprite NotebookIcon();
Sprite BagIcon();
Sprite ChartIcon();
Sprite CrescentIcon();
Sprite PhoneIcon();
Sprite PinIcon();
Sprite HeartIcon();
Sprite CalendarIcon();
Sprite CheckIcon();

// Food and drink.
Sprite BowlIcon();
Sprite BottleIcon();
Sprite RiceIcon();
Sprite ChickenIcon();
Sprite TeaIcon();
Sprite JuiceIcon();

/// A new sprite from rows of palette letters, top row first; the caller keeps it.
///
///     o outline   S orange shade   c cream   l slot edge   Y gold light   G pale blue   b blue
///     g green     j juice orange   k charcoal   n brown    p pink         t dark brown  w white
///
/// Anything else is transparent.
Sprite PatternSprite(std::string name, const std::vector<std::string_view>& rows);

/// None when it is not installed, which a text takes as the default font.
Engine::Font* Font();

/// The orange look, or the cream one when `secondary`, for a button and every text in it.
void StyleButton(Engine::Button& button, bool secondary = false);
void StylePanel(Image& image);
/// The pixel font, upright, in that size and colour.
void StyleText(Text& text, float size, Color color);

/// From now on every scene that loads has its plain buttons skinned.
void HookSceneLoads();
void SkinScene();

} // namespace Dovi::UI::PixelSkin
