/*
 * Paints the activity objects, choosing one of four drawings by kind. Object looks in the cache
 * first; on a miss it makes a clear canvas, lays down a shadow and calls one painter. Paint
 * replaces pixels without blending, so each painter works from back to front.
 */
#include "adventure/placeholders/PixelArt.h"

namespace Dovi::Adventure::PixelArt {
namespace {

void EvidenceBoard(Draw& d) {
    d.Rect(3, 5, 42, 30, Ink);
    d.Rect(5, 7, 38, 26, Hex("bb9169"));
    d.Rect(8, 10, 17, 20, Ink);
    for (int y = 12; y <= 27; y += 3)
        d.Rect(9, y, 15, 1, Hex("799087"));
    d.Rect(29, 10, 11, 6, Hex("94bbad"));
    d.Rect(32, 22, 6, 6, Ink);
    d.Rect(34, 23, 2, 3, Gold);
    d.Line(37, 32, 40, 27, Ink);
    d.Line(40, 27, 38, 25, Ink);
    d.Line(11, 5, 16, 0, Ink);
    d.Line(16, 0, 35, 0, Ink);
}

void Ledger(Draw& d) {
    d.Rect(4, 6, 39, 29, Ink);
    d.Rect(6, 7, 17, 25, Paper);
    d.Rect(25, 7, 16, 25, Hex("e8d9b2"));
    // The rules run at rows 12, 17, 22 and 27 across both pages. The gold square comes afterwards
    // because it has to cover the ends of the lower two on the right.
    for (int y = 12; y <= 27; y += 5) {
        d.Rect(8, y, 12, 1, Hex("92aa98"));
        d.Rect(28, y, 10, 1, Hex("b29471"));
    }
    d.Rect(31, 21, 11, 11, Gold);
    d.Rect(34, 24, 5, 5, Hex("b28b51"));
}

void Diagram(Draw& d) {
    d.Rect(2, 2, 44, 33, Ink);
    d.Rect(4, 4, 40, 29, Teal);
    d.Rect(8, 8, 10, 7, Paper);
    d.Rect(30, 8, 10, 7, Paper);
    d.Rect(19, 23, 10, 7, Gold);
    // Connectors fill just the space between boxes: the left box ends at column 17 and the right
    // one starts at 30, so this line runs from 18 to 29.
    d.Line(18, 11, 29, 11, Gold);
    d.Line(34, 16, 25, 22, Gold);
    d.Line(13, 15, 22, 22, Paper);
}

void DocumentOnStand(Draw& d) {
    d.Rect(4, 3, 39, 31, Hex("826247"));
    d.Rect(6, 5, 35, 26, Paper);
    d.Rect(11, 10, 25, 2, Teal);
    d.Rect(11, 15, 21, 2, Hex("af9b75"));
    d.Rect(11, 20, 24, 2, Hex("af9b75"));
    d.Rect(11, 25, 14, 2, Coral);
    d.Rect(8, 34, 3, 5, Ink);
    d.Rect(36, 34, 3, 5, Ink);
}

} // namespace

Engine::Sprite Object(std::string_view kind) {
    return Cached(std::string(kind), {0.5f, 0.12f}, [&] {
        Draw d(48, 40, Colors::Clear);
        // The shadow must come first, or its faint pixels would replace the object's feet.
        d.Rect(2, 34, 44, 5, {0.12f, 0.18f, 0.17f, 0.22f});
        if (kind == "inspect")
            EvidenceBoard(d);
        else if (kind == "budget")
            Ledger(d);
        else if (kind == "flow")
            Diagram(d);
        else
            DocumentOnStand(d);
        return d;
    });
}

} // namespace Dovi::Adventure::PixelArt
