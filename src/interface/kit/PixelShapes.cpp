// The skin's frames and round sprites, each drawn from a rule.

#include "interface/kit/GeneratedSprite.h"
#include "interface/kit/PixelSkin.h"

namespace Dovi::UI::PixelSkin {
namespace {

// The size is odd so that one pixel is the exact centre: 13 / 2 gives 6, with six pixels on either
// side. The fixed coordinates in the shade functions below depend on it.
constexpr int IconSize = 13;
constexpr int IconCenter = IconSize / 2;

constexpr Color Grey(float level) {
    return {level, level, level};
}

// Border is the width that nine-slicing leaves unstretched at each edge. A frame's distinct rings
// and rows should fit inside it, or they would be stretched with the middle.
struct FrameShape {
    int Size, CornerCut, Border;
};

/// `shade` gets a pixel's row and its ring: 0 is the outermost line, and the rings bend round the cut corners.
template <class Shade>
Sprite Sliced(const char* name, FrameShape shape, Shade shade) {
    Bitmap pixels = PaintSquare(shape.Size, [&](int x, int y) {
        const int fromSide = std::min(x, shape.Size - 1 - x), fromEnd = std::min(y, shape.Size - 1 - y);
        // The third term cuts the corners diagonally. With a CornerCut of 2, pixel (0, 0) gets -2
        // and (1, 0) gets -1, so both are clear, while (2, 0) and (1, 1) get 0 and carry the
        // outline round the corner.
        const int ring = std::min({fromSide, fromEnd, fromSide + fromEnd - shape.CornerCut});
        return ring < 0 ? Colors::Clear : shade(y, ring);
    });
    return Sprite::Of(Texture::Create(name, std::move(pixels)), PixelsPerUnit, Vec2(0.5f), shape.Border);
}

/// A frame of plain rings, outermost first. The last colour fills the middle.
Sprite Ringed(const char* name, FrameShape shape, const std::vector<Color>& rings) {
    // Rings deeper than the list use its last entry, so the list must not be empty. The cast is
    // sound because Sliced handles negative rings before it calls the shade.
    return Sliced(name, shape, [&](int, int ring) { return rings[std::min(std::size_t(ring), rings.size() - 1)]; });
}

/// An outlined face with a lit top row and a shaded foot.
Sprite Raised(const char* name, FrameShape shape, Color top, Color face, Color foot) {
    return Sliced(name, shape, [&](int y, int ring) {
        if (ring == 0)
            return Outline;
        // Rows count from the bottom, and row 0 has already gone to the outline. In a 12-pixel
        // frame the lit row is therefore 10, and the foot is rows 1 and 2.
        return y == shape.Size - 2 ? top : y <= 2 ? foot : face;
    });
}

/// `shade` gets a pixel and its depth: how far inside the circle's edge it lies.
template <class Shade>
Sprite Round(const char* name, int size, Shade shade) {
    // The radius reaches half a pixel beyond the outermost pixel centres. At size 13 the centre is
    // 6 and the radius 6.5, so pixel (6, 0) has depth 0.5 and is drawn, while (0, 0) falls outside
    // and is clear.
    const float center = float(size - 1) / 2, radius = float(size) / 2;
    Bitmap pixels = PaintSquare(size, [&](int x, int y) {
        const float depth = radius - Length(Vec2(x, y) - center);
        return depth < 0.3f ? Colors::Clear : shade(x, y, depth);
    });
    return Sprite::Of(Texture::Create(name, std::move(pixels)), PixelsPerUnit);
}

/// An orange disc, or with `ringWidth` a ring round a translucent well.
Sprite Circle(const char* name, int size, float ringWidth = 0) {
    return Round(name, size, [=](int, int y, float depth) {
        const float height = (float(y) - float(size - 1) / 2) / (float(size) / 2);
        if (depth < 1.3f)
            return Outline;
        // With a ringWidth of 3 the orange ring ends at depth 4.3, a second outline ends at 5.3,
        // and the well fills the rest. A width of 0 has to skip this step, or everything inside
        // the first outline would count as well.
        if (ringWidth > 0 && depth > 1.3f + ringWidth)
            return depth < 2.3f + ringWidth ? Outline : Outline.WithAlpha(0.4f);
        if (height > 0.45f && depth < 2.6f)
            return OrangeLight;
        return height < -0.45f && depth < 3.3f ? OrangeShade : Orange;
    });
}

Color ClockShade(int x, int y, float depth) {
    // Both hands start at the centre pixel, one going up and the other to the right.
    const bool longHand = x == IconCenter && y >= IconCenter && y <= 10;
    const bool shortHand = y == IconCenter && x >= IconCenter && x <= 9;
    if (depth < 2.6f)
        return depth < 1.3f ? Outline : Orange;
    return longHand || shortHand ? Outline : Cream;
}

Color CoinShade(int x, int y, float depth) {
    if (depth < 2.3f)
        return depth < 1.3f ? Outline : GoldLight;
    // The groove covers rows 4 to 8, five pixels centred on row 6.
    return x == IconCenter && y >= 4 && y <= 8 ? GoldDark : Gold;
}

Color GearShade(int x, int y, float depth) {
    constexpr float Teeth = 8, Axle = 1.5f, Hub = 2.7f;
    const Vec2 offset(x - IconCenter, y - IconCenter);
    // The cosine peaks eight times in a full turn. Straight right it is 1, so a tooth reaches out
    // to depth 0.4; at 22.5 degrees it is -1, so the gap cuts in to depth 2.4. The outline below
    // follows this edge.
    const float edge = std::cos(Teeth * std::atan2(offset.y, offset.x)) > 0.25f ? 0.4f : 2.4f;
    if (depth < edge || Length(offset) < Axle)
        return Colors::Clear;
    return depth < edge + 1.1f || Length(offset) < Hub ? Outline : Cream;
}

} // namespace

Sprite Button() {
    return MadeOnce([] { return Raised("PixelSkinButton", {12, 1, 4}, OrangeLight, Orange, OrangeShade); });
}

Sprite AppTile() {
    return MadeOnce([] { return Raised("PixelSkinAppTile", {12, 2, 4}, Colors::White, Grey(0.88f), Grey(0.7f)); });
}

Sprite Panel() {
    return MadeOnce([] {
        // Six colours match the border of 6, so the stretched middle is plain cream. Orange is
        // listed twice to make a band two pixels wide.
        return Ringed("PixelSkinPanel", {16, 2, 6}, {Outline, OrangeLight, Orange, Orange, OrangeShade, Cream});
    });
}

Sprite Tab() {
    return MadeOnce([] { return Ringed("PixelSkinTab", {12, 2, 4}, {Outline, Orange, Orange, Cream}); });
}

Sprite PhoneFrame() {
    return MadeOnce([] {
        constexpr Color Body = Rgb(62, 62, 72);
        return Ringed("PixelSkinPhoneFrame", {16, 3, 6},
                      {Outline, Rgb(96, 96, 108), Body, Body, Rgb(36, 36, 42), Rgb(16, 16, 20)});
    });
}

Sprite Slot() {
    return MadeOnce([] {
        // The shaded row lies just under the top outline, which makes the slot look sunken where
        // Raised frames look lit.
        return Sliced("PixelSkinSlot", {8, 1, 3},
                      [](int y, int ring) { return ring == 0 ? SlotEdge : (y == 6 ? CreamShade : Cream); });
    });
}

Sprite BarFill() {
    return MadeOnce([] {
        // Only the row matters here: there is no outline, and a CornerCut of 0 leaves no pixel
        // clear. The tint multiplies these greys, so one sprite shades a bar of another colour
        // too.
        return Sliced("PixelSkinBarFill", {6, 0, 2},
                      [](int y, int) { return Grey(y == 5 ? 1 : (y == 0 ? 0.66f : 0.86f)); });
    });
}

Sprite ClockIcon() {
    return MadeOnce([] { return Round("PixelSkinClock", IconSize, ClockShade); });
}

Sprite CoinIcon() {
    return MadeOnce([] { return Round("PixelSkinCoin", IconSize, CoinShade); });
}

Sprite GearIcon() {
    return MadeOnce([] { return Round("PixelSkinGear", IconSize, GearShade); });
}

Sprite Disc() {
    return MadeOnce([] { return Circle("PixelSkinDisc", 26); });
}

Sprite JoystickKnob() {
    return MadeOnce([] { return Circle("PixelSkinKnob", 16); });
}

Sprite JoystickBase() {
    return MadeOnce([] { return Circle("PixelSkinJoystickBase", 36, 3); });
}

} // namespace Dovi::UI::PixelSkin
