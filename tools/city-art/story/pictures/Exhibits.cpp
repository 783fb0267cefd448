/*
 * Paints three flat pictures, 192 by 80 pixels, straight onto 2D canvases: a lottery poster and
 * two still lifes on a wooden table. Smaller objects are drawn on canvases of their own and then
 * composited, and for the table pictures Lay does this on top of what Tabletop returns. Nothing
 * sorts by depth, so the order of calls is the stacking order and later shapes cover earlier ones.
 * Coordinates inside an object are relative to its own canvas and become picture coordinates
 * through the corner at which it is laid.
 */
#include "story/pictures/Pictures.h"

#include "common/Dither.h"
#include "story/kit/Signs.h"
#include "story/stage/Tone.h"

#include <utility>

namespace Dovi::Art::Story {
namespace {

// Gives both the canvas size and the area painted. Objects are placed by fixed numbers, so
// changing it does not move them.
constexpr Box Whole{0, 0, 192, 80};

Canvas Tabletop() {
    Canvas table(Whole.W, Whole.H);
    // Planks are 17 rows tall. Adding plank * 70 to x gives neighbouring planks different grain,
    // and dividing x by 34 but y by 1.6 stretches the noise into streaks along the wood. The seam
    // test comes first, then grain, then the highlight: row 35 is 35 % 17 = 1, so it gets the
    // highlight except where a grain streak crosses it.
    table.Paint(Whole, [&](int x, int y) {
        const int plank = y / 17;
        const float grain = Noise({float(x + plank * 70) / 34, float(y) / 1.6f});
        return y % 17 == 0 ? Wood[0] : grain > 0.68f ? Mix(Wood[1], Wood[0], 0.4f) : y % 17 == 1 ? Wood[2] : Wood[1];
    });
    table.Glow({-10, -30, 200, 130}, Gold[2].WithAlpha(70), 3);
    return table;
}

/// Lays a thing down with its outline and its shadow.
void Lay(Canvas& table, const Canvas& thing, Point corner) {
    // The shadow copies the outlined version, so it includes the outline's silhouette. It has to
    // go down first: shifted by two pixels, it then shows just along the right and lower edges of
    // the thing.
    Canvas outlined = thing.Outlined(WarmInk), shadow = outlined;
    shadow.Tint(Ink, 1);
    table.Blit(shadow, corner + Point{2, 2}, 0.35f);
    table.Blit(outlined, corner);
}

// Three stacked fills make the raised look. The second stops one pixel short on the right and two
// at the bottom, leaving the lower ramp step there; the third starts one pixel in, leaving a lit
// line at the top and left. Since step - 1 and step + 1 are both read, step must not be the first
// or last entry of the ramp.
void Bevel(Canvas& canvas, Box box, int radius, const Ramp& ramp, int step) {
    canvas.RoundedFill(box, radius, ramp[step - 1]);
    canvas.RoundedFill({box.X, box.Y, box.W - 1, box.H - 2}, radius, ramp[step + 1]);
    canvas.RoundedFill({box.X + 1, box.Y + 1, box.W - 2, box.H - 3}, radius, ramp[step]);
}

// The dark rim lies one pixel outside the given size, so a coin of 9 covers 11 pixels. The
// innermost disc is inset by two on each side and is 5 wide at that size.
void Coin(Canvas& canvas, Point corner, int size) {
    const Box face{corner.X, corner.Y, size, size};
    canvas.Ellipse(face.Inset(-1), WarmInk);
    canvas.Ellipse(face, Gold[0]);
    canvas.Ellipse({face.X, face.Y, size - 1, size - 1}, Gold[2]);
    canvas.Ellipse(face.Inset(2), Gold[1]);
}

void Knob(Canvas& canvas, Box box) {
    canvas.Ellipse(box.Inset(-1).Moved(0, 1), Wood[0]);
    canvas.Ellipse(box, Stone[2]);
    canvas.Ellipse({box.X, box.Y, box.W - 1, box.H - 2}, Plaster[3]);
    canvas.Ellipse(box.Inset(2), Stone[3]);
    // The pointer runs from the middle towards the upper left, whatever the knob's size.
    canvas.Line(box.Center(), {box.X + 3, box.Y + 2}, Ink);
}

Canvas RadioSet() {
    Canvas radio(112, 70);
    radio.Line({96, 14}, {52, 0}, Stone[3]);
    Bevel(radio, {26, 6, 56, 12}, 4, Wood, 1);
    // Cuts the opening in the handle. It must happen before the body is drawn, because the erased
    // rows 10 to 17 overlap the body, which starts at row 14.
    radio.Erase({31, 10, 46, 8});
    Bevel(radio, {0, 14, 112, 54}, 6, Teal, 2);
    for (const int foot : {10, 90})
        radio.Fill({foot, 68, 12, 2}, Ink);
    Bevel(radio, {5, 19, 102, 43}, 4, Plaster, 2);
    radio.RoundedFill({9, 23, 42, 34}, 4, Wood[0]);
    // Paint passes canvas coordinates, not offsets into the box: (29.5, 39.5) is the middle of
    // columns 11 to 48 and rows 25 to 54. Each third row is a bright slat; between slats a
    // checkerboard uses Wood 2 and 3, or 0 and 1 within 13 pixels of the middle, which makes the
    // round cone show through.
    radio.Paint({11, 25, 38, 30}, [](int x, int y) {
        const bool cone = Distance(Vec2(x, y), {29.5f, 39.5f}) < 13;
        return y % 3 == 0 ? Wood[4] : (x + y) % 2 ? Wood[cone ? 0 : 2] : Wood[cone ? 1 : 3];
    });
    radio.RoundedFill({55, 23, 48, 16}, 2, Wood[0]);
    radio.Gradient({56, 24, 46, 14}, Gold, 2, 1);
    // Fifteen ticks, three pixels apart, run from column 58 to 100. Ticks 0, 3, 6, 9 and 12 are
    // four pixels long and the rest two.
    for (int tick = 0; tick < 15; ++tick)
        radio.VLine(58 + tick * 3, 33, tick % 3 ? 2 : 4, Wood[0]);
    DrawText(radio, {58, 26}, "88  96  104", Wood[0]);
    // The needle comes after the scale and its numbers so that it crosses over them.
    radio.VLine(83, 24, 14, Red[1]);
    for (const int x : {58, 74})
        Knob(radio, {x, 44, 11, 11});
    // The crack runs out from under the sticker that was meant to hide it.
    Point from{98, 54};
    // The exchange hands back the old end point and stores the new one, so the segments join: (98,
    // 54) to (92, 60), then (92, 60) to (94, 62), and so on.
    for (const Point to : {Point{92, 60}, Point{94, 62}, Point{87, 64}, Point{85, 67}})
        radio.Line(std::exchange(from, to), to, Ink);
    radio.Line({103, 48}, {107, 41}, Ink);
    radio.Line({107, 41}, {111, 39}, Ink);
    // Must follow the crack lines, since its ellipse covers their starting point at (98, 54).
    radio.Ellipse({87, 43, 25, 17}, Red[1]);
    radio.Polygon({{103, 60}, {111, 55}, {104, 55}}, Plaster[3]);
    DrawText(radio, {92, 48}, "BARU", Gold[2]);
    return radio;
}

Canvas MagnifyingGlass() {
    Canvas glass(46, 46);
    // The handle goes first so that the rim hides its inner end.
    glass.Line({26, 26}, {42, 42}, Wood[0], 5);
    glass.Line({29, 28}, {42, 41}, Wood[3]);
    glass.Ellipse({0, 0, 32, 32}, Gold[0]);
    glass.Ellipse({0, 0, 31, 31}, Gold[2]);
    glass.Ellipse({3, 3, 26, 26}, Sky[2]);
    glass.Ellipse({4, 4, 23, 23}, Sky[3]);
    glass.Curve({7, 16}, {7, 7}, {16, 7}, White, 2);
    return glass;
}

Canvas Winner() {
    Canvas winner(60, 66);
    // The ellipse is 44 tall from row 44 on a canvas of 66 rows, so just its upper half shows and
    // reads as shoulders.
    winner.Ellipse({4, 44, 52, 44}, Sky[1]);
    winner.Polygon({{23, 44}, {37, 44}, {30, 62}}, White);
    winner.Ellipse({14, 2, 32, 26}, Ink);
    // Wider than the face by three pixels on each side, so what sticks out from behind the face
    // forms the ears. Both face ellipses must come later.
    winner.Ellipse({12, 22, 36, 10}, Skin[2]);
    winner.Ellipse({15, 10, 30, 37}, Skin[2]);
    winner.Ellipse({15, 10, 27, 35}, Skin[3]);
    // A second patch of hair goes over the forehead; the larger one drawn earlier stays behind the
    // head.
    winner.Ellipse({13, 0, 28, 15}, Ink);
    winner.Curve({18, 7}, {24, 1}, {33, 4}, Stone[1]);
    for (const int lens : {17, 31}) {
        winner.RoundedFill({lens, 21, 12, 8}, 2, Ink);
        winner.Line({lens + 2, 25}, {lens + 5, 22}, Sky[2]);
    }
    winner.HLine(15, 22, 30, Ink);
    winner.Polygon({{21, 33}, {39, 33}, {35, 41}, {25, 41}}, Red[0]);
    winner.Fill({23, 34, 14, 3}, White);
    // The notes fan out three pixels left and five down at a time, at (44, 42), (41, 47) and (38,
    // 52). The hand is painted afterwards so that it lies over them.
    for (const int note : {0, 1, 2})
        winner.Blit(Tag("RP", Rose[2], Red[0]), {44 - note * 3, 42 + note * 5});
    winner.Ellipse({42, 57, 10, 8}, Skin[3]);
    return winner;
}

} // namespace

Canvas PromotionPoster() {
    Canvas poster(Whole.W, Whole.H);
    poster.Paint(Whole, [](int x, int y) {
        const Vec2 ray = Normalized(Vec2(x - 42, y - 44));
        // Stands in for an angle without trigonometry: it runs from -1 straight up to 1 straight
        // down and mirrors left and right. Times five and floored, its odd bands are brightened by
        // 0.9 to form rays. At (84, 65) the ray is (42, 21), sweep is about 0.33, the band is 1
        // and the shade is 4.2 - 1.12 + 0.9, about 3.98.
        const float sweep = ray.y / (std::abs(ray.x) + std::abs(ray.y) + 1e-4f);
        const Ramp fire{Red[0], Red[1], Red[2], Roof[2], Gold[1], Gold[2]};
        return Shade(fire, 4.2f - Distance(Vec2(x, y), {42, 44}) / 42 + float(Floor(sweep * 5) & 1) * 0.9f, x, y, 0.3f);
    });
    poster.Blit(Winner().Outlined(WarmInk), {9, 9});
    for (const Point coin : {Point{6, 8}, Point{62, 12}, Point{5, 38}, Point{66, 36}, Point{176, 36}})
        Coin(poster, coin, 9);
    poster.Stand(Headline("MENANG!", Gold[2], Red[0]).Outlined(Ink), {131, 25});
    poster.Stand(Text("HADIAH RATUSAN RIBU", White).Outlined(Red[0]), {131, 35});
    Lay(poster, Signboard({"RP20.000", "PER TIKET"}, Plaster[3], Red[1]), {99, 39});
    // Painted after the winner, whose 66 rows start at row 9 and would otherwise run down into
    // this strip.
    poster.Fill({0, 69, Whole.W, 11}, Red[0]);
    DrawTextCentered(poster, {0, 70, Whole.W, 7}, "S&K: TIKET KALAH HANGUS", Roof[3]);
    poster.Frame(Whole, WarmInk);
    poster.Frame(Whole.Inset(1), Gold[2]);
    return poster;
}

Canvas Radio() {
    Canvas table = Tabletop();
    // Cable, prongs and string go down before the radio and the sign, so that the sign covers the
    // string's far end at (148, 32).
    table.Curve({124, 56}, {146, 80}, {166, 64}, Ink, 2);
    table.Line({167, 64}, {171, 61}, Roof[3]);
    table.Line({167, 65}, {172, 66}, Roof[3]);
    table.Curve({124, 30}, {136, 20}, {148, 32}, Plaster[3]);
    Lay(table, RadioSet(), {12, 3});
    Lay(table, Signboard({"S-014", "RADIO"}, Plaster[3], Sky[0]), {140, 26});
    return table;
}

Canvas Evidence() {
    Canvas table = Tabletop(), folder(104, 66);
    // The tab comes first; the folder's body starts at row 5 and covers the tab's lower part.
    Bevel(folder, {0, 0, 34, 12}, 2, Wood, 3);
    Bevel(folder, {0, 5, 104, 61}, 2, Wood, 3);
    Lay(table, folder, {26, 5});
    Lay(table, Notice(40, 52, Plaster[3], Teal[2]), {34, 14});
    // Kept in a variable so that the ring and the signature can be added in the sheet's own
    // coordinates before it is laid. On the table the ring starts at (103, 50), partly under the
    // magnifying glass laid later.
    Canvas record = Notice(42, 50, Hex(0xfcf0d4), Sky[1]);
    record.Ring({24, 32, 14, 14}, Red[2]);
    record.Curve({5, 44}, {10, 34}, {18, 43}, Sky[0]);
    Lay(table, record, {79, 18});
    Lay(table, Notice(22, 38, White, Stone[2]), {150, 7});
    Lay(table, MagnifyingGlass(), {112, 28});
    Canvas pencil(5, 46);
    pencil.Gradient({0, 4, 5, 36}, Gold, 2, 0, Axis::Horizontal, 0);
    pencil.Fill({0, 0, 5, 4}, Rose[2]);
    pencil.Polygon({{0, 40}, {5, 40}, {3, 46}, {2, 46}}, Wood[4]);
    Lay(table, pencil, {11, 18});
    return table;
}

} // namespace Dovi::Art::Story
