/*
 * Builds free-standing street objects by painting from back to front, usually on a Canvas that
 * becomes the Day layer of a Prop. Lamps add a glow to Lit at the same coordinates, and the stall
 * puts its cover in Closed. Grounded comes last where it is used, since it enlarges the canvas and
 * moves everything 3 pixels right. Things that hang from a string share Sag, so they follow the
 * curve drawn by SaggingString.
 */
#include "city/streets/kit/Furniture.h"

#include "city/streets/kit/Clutter.h"
#include "city/streets/kit/Facades.h"
#include "city/streets/kit/Roofs.h"

namespace Dovi::Art::City::Outdoor {
namespace {

/// How far a string between two posts hangs at `x`.
int Sag(int x, int width, int depth) {
    // A parabola that is 0 at both ends and `depth` in the middle. At width 60 and depth 8, x = 15
    // gives 6 and x = 30 gives 8. Dividing last keeps the fraction, and `width` must not be 0.
    return 4 * depth * x * (width - x) / (width * width);
}

Prop SaggingString(int width, int depth) {
    // The 16 extra rows give room for whatever hangs below the lowest point.
    Prop string(width, depth + 16);
    for (int x = 0; x < width; ++x)
        string.Day.Dot(x, Sag(x, width, depth), Stone[0]);
    return string;
}

} // namespace

Prop Bench(int width, const Ramp& paint) {
    Canvas bench(width, 21);
    for (int x : {2, width - 5})
        Post(bench, {x, 0, 3, 21}, Iron);
    Slab(bench, {1, 1, width - 2, 4}, paint);
    // The two back boards share row 4, so a single outline separates them.
    Slab(bench, {1, 4, width - 2, 4}, paint);
    Slab(bench, {0, 10, width, 7}, paint);
    bench.Fill({1, 11, width - 2, 4}, Mix(paint[Bright], Chalk, 0.15f));
    bench.HLine(1, 12, width - 2, paint[Base]);
    return Grounded(bench);
}

Prop Table(int width, const Ramp& paint, bool cloth) {
    Canvas table(width, 19);
    for (int x : {2, width - 5})
        Post(table, {x, 8, 3, 11}, Teak);
    // Covers the tops of the legs: 3 rows of leg show under a cloth and 8 under bare wood.
    Slab(table, {0, 0, width, cloth ? 16 : 11}, paint);
    table.Fill({1, 1, width - 2, 7}, paint[Bright]);
    for (int x = 4; cloth && x < width - 2; x += 6) {
        table.VLine(x, 10, 5, paint[Dim]);
        table.Dot(x + 3, 12, Chalk);
    }
    return Grounded(table);
}

Prop Parasol(const Ramp& first, const Ramp& second) {
    constexpr int Width = 46, Canopy = 16;
    Canvas parasol(Width, 50);
    parasol.Paint({1, 2, Width - 2, Canopy}, [&](int x, int y) {
        // Half the canopy's width at this row, growing from 9 at y = 2 to its cap of 22 at y = 12.
        const int reach = std::min(4 + y * 5 / 2 - y * y / 12, Width / 2 - 1), across = x - Width / 2;
        // Splits the row into panels 0 to 5. Their width scales with `reach`, so the seams draw
        // together towards the top.
        const int panel = (across + reach) * 3 / reach;
        // On the lowest row this also clears about two pixels at the start of each panel, which
        // scallops the hem.
        if (std::abs(across) >= reach || (y == Canopy + 1 && (across + reach) * 3 % reach < 6))
            return Clear;
        return (panel % 2 ? second : first)[y >= Canopy - 1 || panel > 3 ? Dim : panel < 2 ? Bright : Base];
    });
    // Outlines the canopy alone; the pole follows so that it doesn't get an outline too.
    parasol.Outline(first[Edge]);
    parasol.Fill({Width / 2 - 1, 0, 2, 2}, Wood[1]);
    Post(parasol, {Width / 2 - 1, Canopy + 3, 2, 31}, Bamboo);
    return parasol;
}

// The table and cups go on after the parasol, so its pole passes behind them.
Prop CafeTable(const Ramp& paint) {
    Prop set = Parasol(paint, Whitewash);
    for (int x : {2, 35})
        set.Day.Blit(Stool(Teak), {x, 40});
    Slab(set.Day, {18, 47, 10, 3}, Iron);
    Ball(set.Day, {11, 32, 24, 11}, Bamboo);
    set.Day.Blit(Cups(), {17, 32});
    return Grounded(set);
}

// Needs at least one ware, as the index is taken modulo their number. Hanging goods come before
// the counter and the awning, which may then cover their ends.
Prop Stall(int width, const Ramp& awning, const std::vector<Canvas>& wares, const Canvas& hanging) {
    Prop stall(width, 54);
    Canvas& day = stall.Day;
    for (int x : {3, width - 6})
        Post(day, {x, 8, 3, 46}, Bamboo);
    // The odd pixel from x % 2 keeps the hanging goods from lining up exactly.
    for (int x = 8; x + hanging.Width() < width - 6; x += hanging.Width() + 3)
        day.Blit(hanging, {x, 14 + x % 2});
    Slab(day, {2, 30, width - 4, 13}, Teak);
    day.Paint({3, 42, width - 6, 10}, Weave());
    Darken(day, {3, 42, width - 6, 3});
    day.Frame({2, 42, width - 4, 11}, WarmInk);
    // Runs on across both rows. A ware that doesn't fit ends its row without being counted, so the
    // front row begins with it.
    std::size_t next = 0;
    for (int row : {34, 42})
        for (int x = row == 34 ? 8 : 3; x + wares[next % wares.size()].Width() < width - 2; ++next) {
            const Canvas& ware = wares[next % wares.size()];
            day.Blit(ware, {x, row - ware.Height()});
            x += ware.Width();
        }
    Awning(day, {0, 0, width, 16}, awning, Whitewash);

    // The cover for closing time lies over the goods and the counter, in a dark shape with a
    // lighter one inset by a pixel to leave an outline.
    stall.Closed.RoundedFill({1, 23, width - 2, 24}, 4, Cobalt[Edge]);
    stall.Closed.RoundedFill({2, 24, width - 4, 22}, 4, Cobalt[Base]);
    for (int x = 8; x < width - 8; x += 11) {
        stall.Closed.Line({x + 2, 26}, {x, 44}, Cobalt[Dim], 2);
        stall.Closed.Line({x + 4, 25}, {x + 3, 34}, Cobalt[Bright]);
    }
    stall.Closed.HLine(2, 39, width - 4, Wood[4]);
    return Grounded(stall);
}

// `tiles` may be null, which means no roof and no extra margin. A face 40 by 20 on legs of 10
// becomes 48 by 41 with a roof and 40 by 30 without, before the ground shadow is added.
Prop StandingBoard(const Canvas& face, int legs, const Ramp* tiles) {
    const int eave = tiles ? 4 : 0, top = tiles ? 11 : 0;
    Canvas board(face.Width() + 2 * eave, top + face.Height() + legs);
    for (int x : {eave + 2, board.Width() - eave - 5})
        Post(board, {x, top, 3, board.Height() - top}, Teak);
    board.Blit(face, {eave, top});
    if (tiles)
        HipRoof(board, {0, 0, board.Width(), top + 1}, *tiles, 6);
    return Grounded(board);
}

Canvas PinBoard(Point size, std::string_view heading, const Ramp& paint) {
    Canvas board(size.X, size.Y);
    Slab(board, board.Bounds(), paint);
    DrawTextCentered(board, {0, 4, size.X, 5}, heading, Chalk);
    board.Fill({3, 11, size.X - 6, size.Y - 14}, Wood[3]);
    // Seeded by the width alone, so boards of equal width get the same arrangement of papers.
    Random random(std::uint32_t(size.X));
    for (int x = 4; x < size.X - 11; x += 10) {
        // Even at its lowest, a paper and its shadow end exactly at the bottom of the pinned area.
        // The loop's limit does the same at the right side, so changing one margin means changing
        // the other.
        const Box paper{x, random.Between(12, 14), 8, size.Y - 18};
        board.Fill(paper.Moved(1, 1), Wood[2]);
        // The array lasts only until the end of this statement, so the colour is taken from the
        // picked ramp at once.
        board.Fill(paper, random.Pick(std::array{Whitewash, Butter, Blush, Powder})[Bright]);
        for (int y = paper.Y + 3; y < paper.Bottom() - 1; y += 2)
            board.HLine(x + 1, y, random.Between(3, 6), Stone[2]);
        board.Dot(x + 4, paper.Y, Red[1]);
    }
    return board;
}

Prop LampPost() {
    Prop lamp(13, 58);
    Post(lamp.Day, {5, 12, 3, 38}, GreenGlaze);
    lamp.Day.Blit(Painted(R"(
        ......y......
        .....030.....
        ...0044300...
        .00444333200.
        0000000000000
        ..0mWm0mml0..
        ..0mWm0mml0..
        ..0mmm0mll0..
        ...0mm0ml0...
        ...0ml0ll0...
        ...0000000...
        ....xzyyx....
        .y...030...y.
        y.y..030..y.y
        .yyyy030yyyy.)",
                          GreenGlaze),
                  {});
    // Starts at row 5, where the lantern's panes begin, and leaves column 6 dark for the bar
    // between them.
    lamp.Lit.Blit(Sheet("...zWz.zWz ...WWW.WWz ...zWW.WWz ....zW.Wz ....zz.zz"), {0, 5});
    Post(lamp.Day, {4, 44, 5, 10}, GreenGlaze);
    lamp.Day.HLine(4, 44, 5, Gold[1]);
    Slab(lamp.Day, {2, 53, 9, 5}, GreenGlaze);
    return Grounded(lamp);
}

Prop UtilityPole(int height) {
    Prop pole(40, height);
    Canvas& day = pole.Day;
    // Draws its own shadow instead of using Grounded, so the pole keeps its place on the 40
    // columns.
    day.Ellipse({16, height - 4, 14, 4}, CastShadow);
    Post(day, {18, 0, 4, height - 2}, Concrete);
    Post(day, {17, height - 14, 6, 12}, Iron);
    Slab(day, {9, 5, 22, 3}, Iron);
    for (int x : {10, 15, 24, 28})
        day.Fill({x, 2, 2, 3}, Chalk);
    day.Ring({13, 17, 10, 12}, Ink);
    day.Ring({15, 18, 10, 9}, Stone[0]);
    day.Curve({21, 38}, {24, 29}, {33, 30}, Stone[1]);
    Slab(day, {31, 29, 9, 4}, Zinc);
    day.HLine(33, 33, 5, Chalk);
    // One pixel wider than the tube on each side, so the light spills past it.
    pole.Lit.Blit(Sheet("zWWWWWz .zzzzz."), {32, 32});
    day.Blit(Sheet("mmmmm mvvvm mmmmm mOOmm mOOOm mmmml"), {17, height - 32});
    return pole;
}

Prop Flagpole(int height) {
    Canvas pole(44, height);
    Post(pole, {21, 2, 2, height - 6}, Whitewash);
    pole.Fill({21, 0, 2, 2}, Gold[1]);
    for (int x = 0; x < 20; ++x) {
        constexpr int Wave[] = {0, 1, 2, 1};
        // Combines a ripple that repeats every 12 columns with a slow droop. At x = 10 the ripple
        // gives 1 and the droop 1, so the column starts 2 lower. Both bands use the same drop and
        // stay joined.
        const int drop = Wave[x / 3 % 4] + x / 7, step = x / 6 % 2 ? Dim : Base;
        pole.VLine(23 + x, 3 + drop, 6, Scarlet[step]);
        pole.VLine(23 + x, 9 + drop, 6, Whitewash[step]);
    }
    Slab(pole, {16, height - 8, 12, 5}, Whitewash);
    Slab(pole, {13, height - 4, 18, 4}, Concrete);
    return pole;
}

Prop Umbul(const Ramp& paint) {
    Canvas umbul(22, 72);
    umbul.Paint({12, 6, 8, 46}, [&](int x, int y) {
        // Widens from 3 pixels at the top to 6 or 7, and the last term makes the free edge wave
        // every 5 rows. The 8 columns of the box leave room for the widest.
        const int breadth = std::min(y / 3, 6) + y / 5 % 2;
        // Rows 24 to 35 form the white band.
        return x - 12 < breadth ? (y / 12 == 2 ? Whitewash : paint)[x == 12 ? Bright : y / 5 % 2 ? Base : Dim] : Clear;
    });
    umbul.Outline(paint[Deep]);
    Post(umbul, {10, 10, 2, 62}, Bamboo);
    umbul.Curve({10, 10}, {11, -2}, {19, 3}, Wood[3]);
    return umbul;
}

Prop Clothesline(int width) {
    constexpr std::array Washing{
        "0440..0430 4443443332 4433333322 0033333200 ..433332.. ..433332.. ..433322.. ..333322.. ..222221..",
        "44444432 43333332 43333332 43321332 4330.432 4330.432 4330.432 4330.432 4330.432 4320.322 2220.221",
        "444444443 4W3W3W3W2 43y3y3y32 4W3W3W3W2 43y3y3y32 4W3W3W3W2 433333332 WWWWWWWWl 433333332 43y3y3y32 "
        "222222221"};
    Prop line(width, 38);
    line.Day.RoundedFill({4, 34, width - 4, 4}, 2, CastShadow);
    line.Blit(SaggingString(width, 4), {0, 3});
    // The widest piece is 10, so stopping before width - 14 keeps the last one clear of the right
    // post.
    for (int x = 5, piece = 0; x < width - 14; x += 12, ++piece)
        line.Day.Blit(Painted(Washing[piece % Washing.size()], Assorted[(piece * 2 + width) % Assorted.size()]),
                      {x, 4 + Sag(x + 4, width, 4)});
    for (int x : {0, width - 3})
        Post(line.Day, {x, 0, 3, 37}, Bamboo);
    return line;
}

Prop Fence(int width, const Ramp& wall, const Ramp& bars) {
    Prop fence(width, 24);
    Railing(fence.Day, {0, 3, width, 13}, bars);
    // The wall comes after the railing to cover the feet of its bars.
    Wall(fence, {0, 15, width, 9}, wall);
    const int bays = std::max(width / 36, 1);
    // Spreads the pillars from end to end. At width 80 there are two bays with pillars at 1, 37
    // and 73, and the capitals just touch both edges of the canvas.
    for (int post = 0; post <= bays; ++post)
        Pillar(fence, {1 + (width - 8) * post / bays, 0, 6, 24}, wall);
    return fence;
}

Prop BambooFence(int width) {
    Canvas fence(width, 20);
    for (int x = 0; x + 3 <= width; x += 4) {
        // Stem heights vary by up to 3 pixels, fixed by position and width so the fence is the
        // same each time.
        const int top = int(Hash(x, width) % 4);
        Post(fence, {x, top, 3, 20 - top}, Bamboo);
        fence.HLine(x, top + 6, 2, Bamboo[Deep]);
    }
    for (int y : {6, 14}) {
        fence.HLine(0, y, width, Bamboo[Bright]);
        fence.HLine(0, y + 1, width, Bamboo[Deep]);
    }
    return fence;
}

// Colours repeat in order, so `paints` must not be empty. Sag is read at x + 2, the middle column
// of a flag.
Prop Bunting(int width, std::span<const Ramp> paints) {
    Prop string = SaggingString(width, 8);
    for (int x = 3; x < width - 6; x += 7)
        string.Day.Blit(Painted("44332 43332 .432. .332. ..2..", paints[x / 7 % paints.size()]),
                        {x, 1 + Sag(x + 2, width, 8)});
    return string;
}

Prop StringLights(int width) {
    Prop string = SaggingString(width, 8);
    for (int x = 4; x < width - 4; x += 9) {
        const Point socket{x, 1 + Sag(x, width, 8)};
        string.Day.Blit(Sheet("NN Wz zy"), socket);
        // The glow is 4 by 4 around a bulb of 2 by 3, so it moves left by one to stand out equally
        // on both sides.
        string.Lit.Blit(Sheet(".yy. yWWy yWzy .yy."), socket + Point{-1, 0});
    }
    return string;
}

Prop Pavilion(int width, const Ramp& tiles) {
    Prop pavilion(width, 74);
    Canvas& day = pavilion.Day;
    Railing(day, {10, 46, width - 20, 12}, Teak);
    day.Paint({6, 56, width - 12, 10}, Planks(Bamboo));
    // Shades the railing and the back of the floor before the posts go up, so the posts stay
    // bright in front.
    Darken(day, {6, 46, width - 12, 14});
    Slab(day, {5, 65, width - 10, 4}, Teak);
    for (int x : {7, width - 11}) {
        Post(day, {x, 30, 4, 41}, Teak);
        Slab(day, {x - 1, 69, 6, 5}, Concrete);
    }
    // Drawn after the posts to hide their tops; the lamp then hangs from row 34, right under the
    // eaves.
    JogloRoof(day, {0, 0, width, 34}, tiles);
    WallLamp(pavilion, {width / 2 - 2, 34});
    return Grounded(pavilion);
}

// The widths of the wares should add up to no more than width - 2, as they are placed in a single
// pass from left to right.
Canvas Spread(int width, const Ramp& mat, const std::vector<Canvas>& wares) {
    Canvas spread(width, 20);
    Slab(spread, {0, 7, width, 13}, mat);
    for (int x = 3; x < width - 2; x += 5)
        spread.VLine(x, 9, 9, mat[Dim]);
    for (int x = 2, index = 0; const Canvas& ware : wares) {
        // Wares stand alternately on rows 13 and 17, which gives the mat a back and a front row.
        // One in the back row can be at most 13 high to fit the canvas.
        spread.Blit(ware, {x, 13 + index++ % 2 * 4 - ware.Height()});
        x += ware.Width();
    }
    return spread;
}

} // namespace Dovi::Art::City::Outdoor
