/*
 * Pins down the drawn placeholder art by its results: how colour strings are read, which pixels
 * the canvas marks, and one known pixel for a range of pictures.
 */
#include "adventure/placeholders/PixelArt.h"

#include <gtest/gtest.h>

namespace Dovi::Adventure::PixelArt {
namespace {

TEST(PixelArt, ColoursAreReadAsInHtml) {
    EXPECT_EQ(Hex("25363d"), Ink);
    // Each digit of the short form is doubled: f, 0, 0, 8 become ff, 00, 00 and alpha 88.
    EXPECT_EQ(Hex("f008").ToBytes(), Color32::Hex(0xff0000, 0x88));
    // Empty, of a wrong length, with a letter past f, or signed: these give a clear colour and no
    // error.
    for (const char* unreadable : {"", "12345", "25363g", "-12345"})
        EXPECT_EQ(Hex(unreadable), Colors::Clear) << unreadable;
}

TEST(PixelArt, PaintIsClippedAndLinesRoundHalvesToEven) {
    Draw canvas(5, 3, Colors::Clear);
    canvas.Rect(-2, 2, 3, 9, Ink);
    canvas.Rect(5, 0, 2, 2, Ink);
    // This line rises half a pixel per column. At x = 1 the height 0.5 rounds to 0 and at x = 3
    // the height 1.5 rounds to 2, which gives rows 0, 0, 1, 2, 2.
    canvas.Line(0, 0, 4, 2, Ink);
    canvas.Line(4, 0, 4, 0, Ink);
    std::string marks;
    for (const Color32 pixel : canvas.Pixels.Pixels)
        marks += pixel.A ? '#' : '.';
    EXPECT_EQ(marks, "##..#"
                     "..#.."
                     "#..##");
}

TEST(PixelArt, EachPictureHasItsLandmarkAndIsMadeOnce) {
    const struct {
        Engine::Sprite Picture;
        int X, Y;
        Color Expected;
    } landmarks[] = {
        {Room(1, 0), 140, 45, Paper},
        {Room(1, 1), 202, 104, Gold},
        {Room(3, 1), 21, 56, Coral},
        {Room(5, 0), 170, 184, Hex("73aaa2")},
        {Room(2, 1), 30, 106, Hex("ad8968")},
        {Room(2, 2), 30, 106, Paper},
        {Room(3, 2), 38, 95, Gold},
        {Room(4, 2), 378, 176, Paper},
        {Person("Bu Siti", 1, false), 5, 3, Hex("b4a467")},
        {Person("Bu Siti", 1, false), 6, 29, Hex("584b43")},
        {Person("Dovi", 0, true), 8, 7, Hex("3e3f39")},
        {Object("budget"), 31, 21, Gold},
        {Object("anything"), 11, 25, Coral},
    };
    for (const auto& at : landmarks)
        EXPECT_EQ(at.Picture.Source->Pixels().At(at.X, at.Y), at.Expected.ToBytes()) << at.Picture.Source->Name();
    // Asking again must give the same sprite, not a second one that looks alike.
    EXPECT_EQ(Person("Bu Siti", 1, false), Person("Bu Siti", 1, false));
}

} // namespace
} // namespace Dovi::Adventure::PixelArt
