/*
 * Paints a person in layers: body, head, then headwear for certain names. Clothes and headwear are
 * picked by looking for a known name inside the one given, so a title before it does no harm.
 * Person caches each combination of name, frame and direction, and the frame's parity decides the
 * pose.
 */
#include "adventure/placeholders/PixelArt.h"

#include <fmt/format.h>

namespace Dovi::Adventure::PixelArt {
namespace {

bool Has(std::string_view name, std::string_view part) {
    return name.find(part) != name.npos;
}

Color ClothesOf(std::string_view name) {
    const std::pair<std::string_view, Color> wardrobe[] = {
        {"Naya", Hex("b888a0")}, {"Dimas", Hex("719397")}, {"Raka", Coral}, {"Siti", Hex("b4a467")}, {"Farid", Paper}};
    // The first match wins, and a name with no match is dressed in teal.
    for (const auto& [wearer, clothes] : wardrobe)
        if (Has(name, wearer))
            return clothes;
    return Teal;
}

void Body(Draw& d, Color clothes, int step) {
    d.Rect(4, 28, 16, 3, {0.1f, 0.17f, 0.18f, 0.3f});
    d.Rect(7, 21, 4, 7, Ink);
    d.Rect(14, 21, 4, 7, Ink);
    // With step 0 the feet are at rows 27 and 28 and the hands are level; with step 1 the feet
    // swap to 28 and 27, and the arms move one pixel in opposite directions.
    d.Rect(6, 27 + step, 6, 2, Hex("584b43"));
    d.Rect(14, 28 - step, 6, 2, Hex("584b43"));
    d.Rect(5, 13, 15, 10, Ink);
    d.Rect(6, 13, 13, 9, clothes);
    d.Rect(7, 14, 3, 7, Lerp(clothes, Paper, 0.23f));
    d.Rect(3, 15 + step, 3, 7, Hex("bd8e69"));
    d.Rect(19, 15 - step, 3, 7, Hex("dbab7c"));
}

void Head(Draw& d, bool back) {
    const Color hair = Hex("3e3f39");
    d.Rect(7, 2, 11, 12, Ink);
    d.Rect(6, 4, 13, 8, Ink);
    d.Rect(8, 5, 9, 8, Hex("dda878"));
    d.Rect(9, 6, 7, 5, Hex("e8bb89"));
    // From behind, hair covers the face already painted, and returning here skips the eyes and
    // mouth.
    if (back)
        return d.Rect(7, 3, 11, 10, hair);
    d.Rect(8, 3, 9, 3, hair);
    d.Rect(8, 7, 2, 2, Ink);
    d.Rect(14, 7, 2, 2, Ink);
    d.Rect(11, 11, 3, 1, Hex("9c6654"));
}

void Headscarf(Draw& d, Color cloth) {
    d.Rect(5, 3, 3, 12, cloth);
    d.Rect(17, 3, 3, 12, cloth);
    d.Rect(7, 1, 11, 3, cloth);
    d.Rect(7, 13, 11, 3, cloth);
}

void CapAndBeard(Draw& d) {
    d.Rect(7, 1, 11, 4, Paper);
    d.Rect(9, 11, 7, 3, Paper);
}

} // namespace

Engine::Sprite Person(std::string_view name, int frame, bool back) {
    return Cached(fmt::format("{}{}{}", name, frame, back ? "True" : "False"), {0.5f, 0.1f}, [&] {
        Draw d(24, 32, Colors::Clear);
        // Frames 0 and 2 give the same picture, though each is kept under its own key.
        Body(d, ClothesOf(name), frame % 2);
        // The head overlaps the top row of the body, and headwear overlaps the head, so this order
        // matters.
        Head(d, back);
        if (Has(name, "Naya") || Has(name, "Siti"))
            Headscarf(d, ClothesOf(name));
        if (Has(name, "Farid"))
            CapAndBeard(d);
        return d;
    });
}

} // namespace Dovi::Adventure::PixelArt
