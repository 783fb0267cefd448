/*
 * Draws furniture seen from the front and a little above, so that a piece shows its top as rows
 * above its front. Block makes that basic shape, and tables, counters, cupboards and cartons lay
 * their details over it. Legs go on before the parts that have to cover their upper ends, and ink
 * comes last where a piece has it, so that it outlines the whole. Block returns its canvas without
 * ink, which its callers here add. Facing selects between different drawings of chairs and
 * benches.
 */
#include "city/rooms/kit/Furniture.h"

#include "common/Lettering.h"

namespace Dovi::Art::City::Indoors {

namespace {

constexpr int TableHeight = 11;
constexpr int CounterDepth = 10, CounterHeight = 16;

/// Two legs below `top`, and the shade between them.
void Legs(Canvas& canvas, int top, const Ramp& wood) {
    const int height = canvas.Height() - top;
    // The shade stops one row above the feet. OnLegs finds it again by this exact value to remove
    // it, so the two have to change together.
    canvas.Fill({1, top, canvas.Width() - 2, height - 1}, Dark(70));
    for (int x : {1, canvas.Width() - 3}) {
        canvas.Fill({x, top, 2, height}, wood[0]);
        canvas.VLine(x, top + 2, height - 2, wood[2]);
    }
}

void Grain(Canvas& canvas, Box top, const Ramp& wood) {
    Scribble(canvas, top.Inset(2), Tone(wood, 1.7f), 3);
}

void Drawer(Canvas& canvas, Box box, const Ramp& paint) {
    Bevel(canvas, box, paint, 1);
    canvas.HLine(box.Center().X - 2, box.Center().Y - 1, 4, Gold[2]);
    canvas.HLine(box.Center().X - 2, box.Center().Y, 4, paint[0]);
}

} // namespace

// The first depth rows are the top and the next height rows the front, whose first row is the
// top's edge and second the shadow under it. With height 3, as tables use it, edge, shadow and
// dark bottom line take up the whole front. The horizontal lines come after the vertical ones so
// that they run across the full width.
Canvas Block(int width, int depth, int height, const Ramp& top, const Ramp& front) {
    Canvas canvas(width, depth + height, Tone(front, 1.2f));
    canvas.Fill({0, 0, width, depth}, top[2]);
    canvas.VLine(0, 0, depth, Tone(top, 2.5f));
    canvas.HLine(0, depth - 1, width, top[3]);
    canvas.HLine(0, depth, width, top[1]);
    canvas.VLine(0, depth + 1, height, Tone(front, 1.7f));
    canvas.Fill({width - 2, depth + 1, 2, height}, Tone(front, 0.6f));
    canvas.HLine(0, depth + 1, width, Tone(front, 0.4f));
    canvas.HLine(0, depth + height - 1, width, front[0]);
    return canvas;
}

Canvas Table(int width, int depth, const Ramp& wood) {
    Canvas canvas(width, depth + TableHeight);
    Legs(canvas, depth + 3, wood);
    canvas.Blit(Block(width, depth, 3, wood, wood), {});
    Grain(canvas, {0, 0, width, depth}, wood);
    return Inked(canvas);
}

Canvas CoveredTable(int width, int depth, const Surface& cloth) {
    constexpr int Drop = 5;
    Canvas canvas(width, depth + TableHeight);
    Legs(canvas, depth + Drop - 1, Teak);
    // The cloth hangs five rows over the front, darker in the last two columns of every eight.
    // Those columns are clear on the hem row, where the legs and their shade, begun on that same
    // row, show through as notches.
    canvas.Paint({0, 0, width, depth + Drop}, [&](int x, int y) {
        if (y < depth)
            return y == depth - 1 ? Mix(cloth(x, y), White, 0.4f) : cloth(x, y);
        const bool fold = x % 8 > 5;
        return fold && y == depth + Drop - 1 ? Clear : Mix(cloth(x, y), Rose[0], fold ? 0.45f : 0.28f);
    });
    return Inked(canvas);
}

Canvas RoundTable(int width, const Ramp& top) {
    const int depth = width * 5 / 9, middle = width / 2;
    Canvas canvas(width, depth + TableHeight);
    canvas.Ellipse({1, depth, width - 2, TableHeight}, Dark(50));
    canvas.Ellipse({middle - 5, depth + TableHeight - 4, 10, 4}, Iron[2]);
    canvas.Fill({middle - 1, depth, 2, TableHeight - 2}, Iron[1]);
    canvas.Ellipse({0, 2, width, depth}, top[1]);
    canvas.Ellipse({0, 0, width, depth}, top[3]);
    canvas.Ellipse({1, 0, width - 1, depth - 1}, top[2]);
    return Inked(canvas);
}

Canvas Desk(int width, const Ramp& wood) {
    constexpr int Depth = 13, Height = 14, Pedestal = 15;
    Canvas canvas(width, Depth + Height);
    Legs(canvas, Depth + 3, wood);
    canvas.Blit(Block(width, Depth, 3, wood, wood), {});
    Grain(canvas, {0, 0, width, Depth}, wood);
    // Two drawers of six rows start at 15 and 21 and so end exactly at the canvas's 27 rows. They
    // cover the right leg, which leaves only the left one visible.
    for (int y : {Depth + 2, Depth + 8})
        Drawer(canvas, {width - Pedestal - 1, y, Pedestal, 6}, wood);
    return Inked(canvas);
}

Canvas Counter(int width, const Ramp& top, const Ramp& front, std::string_view name) {
    Canvas canvas = Block(width, CounterDepth, CounterHeight, top, front);
    const Box face{3, CounterDepth + 3, width - 7, CounterHeight - 6};
    if (name.empty()) {
        // Panels are about 16 wide and there is at least one. A counter 60 wide has a face of 53,
        // so three panels of 15 start at x = 4, 21 and 39. Multiplying before dividing spreads the
        // remainder among the gaps.
        const int count = std::max(face.W / 16, 1);
        for (int i = 0; i < count; ++i)
            Recess(canvas, {face.X + 1 + i * face.W / count, face.Y, face.W / count - 2, face.H}, front);
    } else {
        canvas.HLine(1, face.Bottom(), width - 3, Gold[1]);
        DrawTextCentered(canvas, face.Moved(0, 1), name, front[0]);
        DrawTextCentered(canvas, face, name, Paper);
    }
    return Inked(canvas);
}

Canvas Cupboard(int width, int height, const Ramp& wood) {
    constexpr int Depth = 6;
    Canvas canvas = Block(width, Depth, height, wood, wood);
    // At width 40 each leaf is 18, so the doors cover columns 2 to 19 and 20 to 37. The handles at
    // 18 and 21 then sit one column in from the seam on either side.
    const int leaf = (width - 4) / 2;
    for (int x : {2, 2 + leaf}) {
        Bevel(canvas, {x, Depth + 3, leaf, height - 6}, wood, 1);
        Recess(canvas, {x + 3, Depth + 6, leaf - 6, height - 12}, wood);
    }
    for (int x : {leaf, leaf + 3})
        canvas.VLine(x, Depth + height / 2 - 2, 3, Gold[2]);
    return Inked(canvas);
}

Canvas Drawers(int width, int count, const Ramp& paint) {
    constexpr int Depth = 7, Each = 8;
    Canvas canvas = Block(width, Depth, count * Each + 4, paint, paint);
    // The box ends two columns short of the right edge, which keeps Block's shaded side in view.
    // Two rows also stay free below the last drawer.
    for (int i = 0; i < count; ++i)
        Drawer(canvas, {1, Depth + 2 + i * Each, width - 3, Each}, paint);
    return Inked(canvas);
}

// South shows the back behind the seat, with gaps between its slats for the room to show through,
// while North has the back in front of it. West has no drawing of its own and is East mirrored.
Canvas Chair(const Ramp& paint, Facing facing) {
    if (facing == Facing::South)
        return Thing(R"(
            .444444443.
            43333333332
            32222222221
            32.32.32.21
            32.32.32.21
            32.32.32.21
            32222222221
            31111111111
            43333333332
            43333333332
            43333333332
            44444444443
            22222222221
            21_______21
            31_______21
            31_______21
            31.......21)",
                     paint);
    if (facing == Facing::North)
        return Thing(R"(
            .444444443.
            43333333332
            32222222221
            32132132121
            32332332321
            32332332321
            32332332321
            32432432421
            33333333332
            22222222221
            21_______21
            31_______21
            31_______21
            31.......21)",
                     paint);
    const Canvas east = Thing(R"(
        43........
        43........
        32........
        32........
        32........
        32........
        32........
        3233333333
        3233333333
        3233333333
        3233333333
        3244444443
        2222222221
        21______21
        31______21
        31______21
        31......21)",
                              paint);
    return facing == Facing::East ? east : east.FlippedX();
}

Canvas Stool(const Ramp& plastic) {
    return Thing(R"(
        .4444443.
        433333332
        433121332
        433333332
        244444421
        322222221
        32_____21
        322222221
        32_____21
        32.....21)",
                 plastic);
}

Canvas Form(int width, const Ramp& wood) {
    Canvas canvas(width, 12);
    Legs(canvas, 7, wood);
    canvas.Blit(Block(width, 5, 2, wood, wood), {});
    Scribble(canvas, {2, 2, width - 4, 1}, Tone(wood, 1.6f));
    return Inked(canvas);
}

Canvas Bench(int width, const Ramp& wood, Facing facing) {
    // Only South is seen from the front; each other facing gets the view from behind. From the
    // front the back rises above the seat and the canvas needs 26 rows. From behind it starts at
    // row 5 and is painted over the seat, as it stands nearer the viewer.
    const bool south = facing == Facing::South;
    Canvas canvas(width, south ? 26 : 20);
    const int seat = south ? 11 : 0, back = south ? 0 : 5;
    Legs(canvas, canvas.Height() - 6, wood);
    canvas.Blit(Block(width, 7, 2, Ramp{wood[0], wood[1], Tone(wood, 2.7f), Mix(wood[3], Paper, 0.4f)}, wood),
                {0, seat});
    canvas.HLine(1, seat + 3, width - 2, wood[2]);
    for (int x = 4; x < width - 4; x += 4) {
        canvas.Fill({x, back, 2, 11}, wood[1]);
        canvas.VLine(x, back + 4, 6, wood[2]);
    }
    Bevel(canvas, {0, back, width, 4}, wood);
    Bevel(canvas, {0, back + 9, width, 3}, wood, 1);
    for (int x : {0, width - 3})
        Bevel(canvas, {x, south ? 2 : 0, 3, 17}, wood, 1);
    return Inked(canvas);
}

Canvas LinkedSeats(int count, const Ramp& plastic) {
    const Canvas seat = Flat(R"(
        ..44444443..
        .4333333332.
        .4333333332.
        .4322222232.
        .3333333332.
        .3333333332.
        .2222222221.
        ..11111111..
        .3333333332.
        433333333332
        433333333332
        444444444443
        .2222222221.)",
                             plastic);
    // Two columns separate the seats, and the canvas drops the gap after the last. The seats are
    // painted over the beam, so it shows only between and below them.
    const int pitch = seat.Width() + 2;
    Canvas canvas(count * pitch - 2, seat.Height() + 6);
    Legs(canvas, seat.Height(), Steel);
    canvas.Fill({0, seat.Height() - 1, canvas.Width(), 2}, Steel[0]);
    for (int i = 0; i < count; ++i)
        canvas.Blit(seat, {i * pitch, 0});
    return Inked(canvas);
}

Canvas Sofa(int seats, const Ramp& cloth) {
    constexpr int Cushion = 16, Arm = 5;
    const int width = seats * Cushion + 2 * Arm;
    Canvas canvas(width, 27);
    Legs(canvas, 24, Teak);
    canvas.RoundedFill({2, 0, width - 4, 20}, 3, cloth[1]);
    canvas.Fill({1, 19, width - 2, 6}, Tone(cloth, 0.6f));
    // The step equals the cushion width, so this runs once for each seat. The cushions are drawn a
    // pixel narrower, which leaves a seam, and the arms come later to overlap the outer ones.
    for (int x = Arm; x < width - Arm; x += Cushion) {
        canvas.RoundedFill({x, 1, Cushion - 1, 11}, 2, Tone(cloth, 1.6f));
        canvas.HLine(x + 2, 1, Cushion - 5, Tone(cloth, 2.4f));
        canvas.Dot(x + 4, 6, cloth[0]);
        canvas.Dot(x + 10, 6, cloth[0]);
        canvas.HLine(x, 12, Cushion, cloth[0]);
        Bevel(canvas, {x, 13, Cushion, 7}, cloth);
        canvas.Fill({x, 20, Cushion - 1, 2}, cloth[1]);
    }
    for (int x : {0, width - Arm}) {
        canvas.RoundedFill({x, 8, Arm, 17}, 2, cloth[1]);
        canvas.RoundedFill({x, 8, Arm - 1, 10}, 1, Tone(cloth, 2.3f));
    }
    return Inked(canvas);
}

Canvas Bed(const Ramp& wood, const Surface& blanket) {
    constexpr int Width = 38, Length = 62;
    Canvas canvas(Width, Length);
    canvas.RoundedFill({0, 0, Width, 20}, 4, wood[2]);
    canvas.HLine(3, 0, Width - 6, wood[3]);
    for (int x = 4; x < Width - 5; x += 8)
        Recess(canvas, {x, 4, 6, 9}, wood);
    canvas.Fill({1, 13, Width - 2, 40}, Plaster[2]);
    canvas.HLine(1, 13, Width - 2, Plaster[0]);
    canvas.RoundedFill({6, 15, 26, 11}, 3, Plaster[1]);
    canvas.RoundedFill({6, 14, 25, 10}, 3, White);
    canvas.Curve({11, 18}, {18, 22}, {26, 18}, Plaster[2]);
    // The blanket is given bed coordinates, so its pattern begins at y = 29 and not at 0. The
    // white fold and its shadow follow, because they lie over its upper edge.
    canvas.Paint({0, 29, Width, 26}, blanket);
    canvas.Fill({0, 28, Width, 4}, Paper);
    canvas.HLine(0, 32, Width, Dark(80));
    canvas.Fill({Width - 3, 28, 3, 27}, Dark(70));
    canvas.Curve({3, 40}, {12, 39}, {19, 46}, Dark(50));
    canvas.Blit(Thing(R"(
        .4.
        343
        .3.
        443
        433
        433
        222
        433
        433
        433
        433
        222
        433
        433
        433
        433
        222
        433
        332
        .2.
        232)",
                      Mint),
                {Width - 11, 24});
    Legs(canvas, Length - 3, wood);
    Bevel(canvas, {0, Length - 10, Width, 8}, wood);
    return Inked(canvas);
}

Canvas Rug(int width, int height, const Surface& field, const Ramp& border) {
    Canvas canvas(width, height);
    // Two columns at each end are left for the fringe. Filling the cloth again one pixel further
    // in leaves just a dashed ring of the stripes. A rug of 40 by 24 has cloth of 36 by 23 and a
    // field of 26 by 13, drawn as a swatch so that its pattern starts at 0, 0.
    const Box cloth{2, 0, width - 4, height - 1};
    canvas.HLine(3, height - 1, width - 4, Dark(60));
    canvas.Fill(cloth, border[1]);
    canvas.Paint(cloth.Inset(2), [&](int x, int y) { return (x + y) % 4 < 2 ? border[3] : border[2]; });
    canvas.Fill(cloth.Inset(3), border[1]);
    canvas.Blit(Swatch(cloth.W - 10, cloth.H - 10, field), cloth.Inset(5).Corner());
    for (int y = 1; y < cloth.H; y += 2)
        for (int x : {0, cloth.Right()})
            canvas.HLine(x, y, 2, Cream[2]);
    return canvas;
}

Canvas Doormat(const Ramp& paint, std::string_view word) {
    Canvas canvas(std::max(TextWidth(word) + 6, 32), 11);
    canvas.RoundedFill(canvas.Bounds(), 2, paint[0]);
    canvas.Paint(canvas.Bounds().Inset(1), [&](int, int y) { return Tone(paint, y % 2 ? 1.f : 1.3f); });
    if (!word.empty())
        DrawTextCentered(canvas, canvas.Bounds(), word, paint[3]);
    return canvas;
}

Canvas Carton(int width, int height, std::string_view label) {
    constexpr int Depth = 6;
    // The width asked for is a minimum, and a long label widens the box to fit.
    width = std::max(width, TextWidth(label) + 5);
    Canvas canvas = Block(width, Depth, height, Bamboo, Bamboo);
    canvas.Fill({width / 2 - 1, 0, 3, Depth + 2}, Cream[3].WithAlpha(150));
    if (!label.empty())
        DrawTextCentered(canvas, {0, Depth + 2, width - 1, height - 2}, label, Red[1]);
    return Inked(canvas);
}

Canvas OnLegs(const Canvas& board, int height, const Ramp& wood) {
    Canvas legs(board.Width() - 6, height);
    Legs(legs, 0, wood);
    // Takes out the shade that Legs laid between them, so the room shows through under the board.
    // The bar added next starts at 3 and is six narrower than the canvas, which fits it exactly
    // between the two legs.
    legs.Replace(Dark(70), Clear);
    legs.HLine(3, height - 4, legs.Width() - 6, wood[1]);
    return Pile({board, Inked(legs)}, -2);
}

} // namespace Dovi::Art::City::Indoors
