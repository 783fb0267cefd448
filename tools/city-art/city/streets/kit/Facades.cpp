/*
 * Paints the parts of a house front onto a Prop's layers: Day for the plain view, Lit for what
 * glows at night and Closed for what covers a shut shop. Solid parts erase Lit where they stand,
 * while panes paint lamplight into it, so calls must run from back to front: wall first, then
 * openings, then ledges and pillars. Shadows also need something opaque beneath them, because
 * Darken skips clear pixels.
 */
#include "city/streets/kit/Facades.h"

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr Ramp Glass{Hex(0x2c4060), Hex(0x3f6288), Hex(0x5c8cb0), Hex(0x8cbcd4), Hex(0xc4e0ec)};

// Marks a diagonal band 4 pixels wide and a thin line just after it, repeating every 34. Since it
// works in the prop's coordinates and not the pane's, one reflection runs on across neighbouring
// panes.
bool InGlint(int x, int y) {
    const int diagonal = (x + y) % 34;
    return diagonal < 4 || diagonal == 6;
}

void Pane(Prop& house, Box box) {
    // The integer division gives 0 in the upper half and 1 in the lower, and a glint adds one more
    // step. In a pane 10 high, rows 0 to 4 start at Deep and rows 5 to 9 one shade further.
    house.Day.Paint(box, [&](int x, int y) { return Glass[Deep + 2 * (y - box.Y) / box.H + InGlint(x, y)]; });
    house.Lit.Paint(box, [&](int, int y) { return y - box.Y < box.H * 2 / 3 ? Lamplight : DimLamplight; });
}

/// Something opaque across a lit pane.
void Bar(Prop& house, Box box, Pixel color) {
    house.Day.Fill(box, color);
    house.Lit.Erase(box);
}

// Slats take every second row and stay clear of the slab's outline and highlight.
void Louvres(Canvas& canvas, Box box, const Ramp& paint) {
    Slab(canvas, box, paint);
    for (int y = box.Y + 3; y < box.Bottom() - 2; y += 2)
        canvas.HLine(box.X + 2, y, box.W - 4, paint[Deep]);
}

// Fills the shelves with groups of two or three equal items. Each group picks a ramp, so `goods`
// needs at least one; ShopWindow handles an empty span before it gets here. The seed comes from
// the box, so a shop looks the same on every run, but moving or widening it changes its stock.
void Shelves(Canvas& canvas, Box box, std::span<const Ramp> goods, Pixel shelf) {
    Random random(Hash(box.X, box.W));
    // Shelves lie 8 rows apart and items are at most 6 high, which leaves a free row beneath the
    // shelf above.
    for (int y = box.Y + 9; y < box.Bottom(); y += 8) {
        for (int x = box.X + 1; x < box.Right() - 3;) {
            const Ramp& paint = random.Pick(goods);
            // Braces fix the order of the two draws, width before height. In a plain function call
            // the order could differ between compilers and change the picture.
            const Point size{random.Between(2, 3), random.Between(3, 6)};
            // The last item may start at Right() - 4 and be 3 wide, so it still ends inside the
            // box.
            for (int left = random.Between(2, 3); left > 0 && x < box.Right() - 3; --left, x += size.X + 1) {
                canvas.Fill({x, y - size.Y, size.X, size.Y}, paint[Base]);
                canvas.HLine(x, y - size.Y + 1, size.X, paint[Bright]);
                canvas.HLine(x, y - 1, size.X, paint[Dim]);
            }
        }
        canvas.HLine(box.X, y, box.W, shelf);
    }
}

/// Pale and blue glass lets the lamp through; deeper colours keep their own.
Pixel Backlit(Pixel glass) {
    return Mix(glass, Lamplight, glass.G > 0x90 || glass.B > 0xa0 ? 0.8f : 0.2f);
}

// Makes a mask, opaque inside the arch. The curve takes up the top two thirds of the width; for a
// width of 12 that is 8 rows, with the middle reaching row 0 and the outermost columns starting at
// row 5.
Canvas ArchShape(Point size) {
    Canvas shape(size.X, size.Y);
    const int rise = size.X * 2 / 3;
    shape.Paint(shape.Bounds(), [&](int x, int y) {
        const float across = std::abs(float(2 * x + 1 - size.X)) / float(size.X);
        const float up = float(std::max(rise - y, 0)) / float(rise + 1);
        // The linear term gives the arch its point, as squares alone would round the top. Below
        // the rise `up` is 0 and `across` stays under 1, so the sides run straight down.
        return 0.6f * across * across + 0.4f * across + up * up <= 1 ? White : Clear;
    });
    return shape;
}

} // namespace

void Wall(Prop& house, Box box, const Ramp& paint, const Surface& surface) {
    constexpr int Side = 5;
    house.Day.Paint(box, surface);
    // An opaque wall must block any light painted behind it earlier; windows added afterwards put
    // their own back.
    house.Lit.Erase(box);
    house.Day.Paint({box.X, box.Bottom() - 8, box.W, 8}, [&](int x, int y) {
        // The noise varies by column and gives the stain a ragged top. At a noise of 0.5 the limit
        // is 5, so the lowest four rows are stained.
        return float(box.Bottom() - y) < 2 + 6 * Noise(x, 0, 5) ? paint[Deep].WithAlpha(70) : Clear;
    });
    Darken(house.Day, {box.Right() - Side, box.Y, Side, box.H});
    house.Day.VLine(box.X + 1, box.Y, box.H, paint[Bright]);
    house.Day.Frame(box, paint[Edge]);
}

void Wall(Prop& house, Box box, const Ramp& paint) {
    Wall(house, box, paint, Stucco(paint));
}

void Plinth(Prop& house, Box box) {
    house.Day.Paint(box, Rubble());
    house.Day.HLine(box.X, box.Y, box.W, Concrete[Bright]);
    house.Day.HLine(box.X, box.Bottom() - 1, box.W, Stone[0]);
}

void Ledge(Prop& house, Box box, const Ramp& paint) {
    // The shadow falls on the two rows below the box, so the wall there has to be drawn already.
    Darken(house.Day, {box.X, box.Bottom(), box.W, 2});
    Slab(house.Day, box, paint);
    house.Lit.Erase(box);
    // Keeps a shutter drawn earlier from covering the ledge once the shop is closed.
    house.Closed.Erase(box);
}

void Pillar(Prop& house, Box box, const Ramp& paint) {
    Darken(house.Day, {box.Right(), box.Y, 2, box.H});
    Post(house.Day, box, paint);
    house.Lit.Erase(box);
    // The capital comes after the shaft because its shadow has to fall on it. It is one pixel
    // wider on each side.
    Ledge(house, {box.X - 1, box.Y, box.W + 2, 4}, paint);
    Slab(house.Day, {box.X - 1, box.Bottom() - 6, box.W + 2, 6}, paint);
}

// Leaves the gaps between the bars untouched, so whatever lies behind shows through.
void Railing(Canvas& canvas, Box box, const Ramp& paint) {
    for (int x = box.X + 1; x < box.Right(); x += 4) {
        canvas.VLine(x, box.Y, box.H, paint[Base]);
        canvas.VLine(x + 1, box.Y + 1, box.H - 1, paint[Edge].WithAlpha(130));
    }
    for (int y : {box.Y + 1, box.Bottom() - 3}) {
        canvas.HLine(box.X, y, box.W, paint[Bright]);
        canvas.HLine(box.X, y + 1, box.W, paint[Deep]);
    }
}

void Window(Prop& house, Box box, const Ramp& frame, const Ramp& curtain) {
    const Box glass = box.Inset(2);
    Slab(house.Day, box, frame);
    Pane(house, glass);
    for (int row = 0; row < glass.H; ++row) {
        // Curtains narrow towards the sill. With glass 12 wide each starts at 4 pixels, loses one
        // every 3 rows and stays at 1 from row 9.
        const int drape = std::max(glass.W / 3 - row / 3, 1);
        for (int x : {glass.X, glass.Right() - drape}) {
            house.Day.HLine(x, glass.Y + row, drape, curtain[row < 2 ? Deep : Dim]);
            // Cloth dims the lamp instead of blocking it, unlike the glazing bars below, which go
            // on last so they cross the curtains.
            house.Lit.HLine(x, glass.Y + row, drape, DimLamplight);
        }
    }
    Bar(house, {glass.Center().X, glass.Y, 1, glass.H}, frame[Base]);
    Bar(house, {glass.X, glass.Y + glass.H / 3, glass.W, 1}, frame[Base]);
    Ledge(house, {box.X - 1, box.Bottom() - 1, box.W + 2, 3}, Whitewash);
}

void ShutteredWindow(Prop& house, Box box, const Ramp& paint) {
    const int leaf = box.W / 2;
    Window(house, box, Whitewash);
    // Each leaf overlaps the window's frame by one column, so a window 14 wide spans 26 with its
    // shutters. The shadow starts just right of that span.
    Darken(house.Day, {box.Right() + leaf - 1, box.Y + 1, 2, box.H});
    Louvres(house.Day, {box.X - leaf + 1, box.Y, leaf, box.H}, paint);
    Louvres(house.Day, {box.Right() - 1, box.Y, leaf, box.H}, paint);
}

// Stacks three arches at insets 0, 1 and 3, each with a mask made for its own size so the rims
// keep an even thickness. `fill` runs for Day and again for Lit and must return the same colour
// for the same point.
void Arch(Prop& house, Box box, const Ramp& frame, const Surface& fill) {
    const auto layer = [&](Canvas& canvas, int inset, const Surface& surface) {
        // Both inner arches end one row above the outer one, which leaves a row of Deep along the
        // bottom as a sill.
        const Box inner{box.X + inset, box.Y + inset, box.W - 2 * inset, box.H - std::min(inset, 1) - inset};
        const Canvas shape = ArchShape({inner.W, inner.H});
        canvas.Paint(inner, [&](int x, int y) { return shape.At(x - inner.X, y - inner.Y).A ? surface(x, y) : Clear; });
    };
    layer(house.Day, 0, [&](int, int) { return frame[Deep]; });
    layer(house.Day, 1, [&](int x, int) { return frame[x < box.Center().X ? Bright : Base]; });
    layer(house.Day, 3, fill);
    layer(house.Lit, 3, [&](int x, int y) { return Backlit(fill(x, y)); });
}

void PanelDoor(Prop& house, Box box, const Ramp& paint) {
    constexpr int Transom = 6;
    Slab(house.Day, box, paint);
    Pane(house, {box.X + 2, box.Y + 2, box.W - 4, Transom - 3});
    // A door 24 by 44 gets two leaves 11 wide with panels 15 high. The panels cover rows 9 to 23
    // and 26 to 40, and the handle fits the two rows between them.
    const int leaves = box.W > 22 ? 2 : 1, width = (box.W - 2) / leaves, panel = (box.H - Transom - 8) / 2;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        const int x = box.X + 1 + leaf * width;
        Slab(house.Day, {x, box.Y + Transom, width, box.H - Transom}, paint);
        for (int y : {box.Y + Transom + 3, box.Y + Transom + 5 + panel}) {
            house.Day.Frame({x + 3, y, width - 6, panel}, paint[Deep]);
            house.Day.HLine(x + 4, y + panel - 1, width - 7, paint[Bright]);
        }
        // The second leaf has its handle on the left and the first on the right, so a pair meets
        // in the middle.
        house.Day.Fill({leaf ? x + 1 : x + width - 3, box.Y + Transom + 3 + panel, 2, 2}, Gold[2]);
    }
}

void GlassDoor(Prop& house, Box box, const Ramp& frame) {
    const int middle = box.Center().X;
    Slab(house.Day, box, frame);
    Pane(house, {box.X + 2, box.Y + 2, box.W - 4, box.H - 6});
    Bar(house, {middle - 1, box.Y + 1, 2, box.H - 2}, frame[Dim]);
    Bar(house, {box.X + 2, box.Y + 6, box.W - 4, 1}, frame[Base]);
    for (int x : {middle - 4, middle + 3})
        Bar(house, {x, box.Center().Y, 1, 7}, Chalk);
}

void ShopWindow(Prop& house, Box box, const Ramp& frame, std::span<const Ramp> goods) {
    const Box glass = box.Inset(2);
    Slab(house.Day, box, frame);
    // Each blind slat erases its row of light, so at night the lamp shows in stripes between them.
    if (goods.empty()) {
        Pane(house, glass);
        for (int y = glass.Y + 1; y < glass.Center().Y; y += 2)
            Bar(house, {glass.X, y, glass.W, 1}, Whitewash[Dim]);
    } else {
        house.Day.Fill(glass, Hex(0xb4b4ac));
        Shelves(house.Day, glass, goods, Chalk);
        // Has to come before the tint and glints, or the daylight reflections would glow at night
        // too.
        Shine(house, glass);
        house.Day.Paint(glass,
                        [](int x, int y) { return InGlint(x, y) ? White.WithAlpha(120) : Glass[Dim].WithAlpha(60); });
        Darken(house.Day, {glass.X, glass.Y, glass.W, 2});
    }
    // Glass 50 wide makes three panes, with bars at 16 and 33.
    const int panes = glass.W / 20 + 1;
    for (int pane = 1; pane < panes; ++pane)
        Bar(house, {glass.X + glass.W * pane / panes, glass.Y, 1, glass.H}, frame[Dim]);
}

void OpenShop(Prop& house, Box box, std::span<const Ramp> goods) {
    house.Day.Fill(box, Hex(0x48303a));
    Shelves(house.Day, {box.X + 1, box.Y + 1, box.W - 2, box.H - 7}, goods, Wood[2]);
    house.Day.Fill({box.X, box.Bottom() - 5, box.W, 5}, Concrete[Deep]);
    Darken(house.Day, box);
    // The top 8 rows are darkened a second time, as the deepest shade lies under the lintel.
    Darken(house.Day, {box.X, box.Y, box.W, 8});
    house.Day.Frame(box, Ink);
    Shutter(house.Closed, box, Zinc);
}

void Shutter(Canvas& canvas, Box box, const Ramp& paint) {
    // The remainders turn each three rows into steps 0, 1, 0, which gives one lighter rib in
    // three.
    canvas.Paint(box, [&](int, int y) { return paint[Dim + (y - box.Y) % 3 % 2]; });
    Darken(canvas, {box.X, box.Y, box.W, 4});
    canvas.Frame(box, paint[Edge]);
    canvas.Fill({box.Center().X - 1, box.Bottom() - 5, 3, 3}, Gold[1]);
}

void Signboard(Prop& house, Box box, const Ramp& board, Pixel ink, std::string_view title, std::string_view caption) {
    Ledge(house, box, board);
    // Without a caption this is 0 and the title centres on the whole board; with one, the title
    // moves up to make room.
    const int below = caption.empty() ? 0 : TextHeight(Font::Small) + 2;
    const Box line{box.X, box.Y, box.W, box.H - below};
    DrawTextCentered(house.Day, line.Moved(1, 1), title, board[Dim], Font::Large);
    DrawTextCentered(house.Day, line, title, ink, Font::Large);
    if (!caption.empty())
        DrawTextCentered(house.Day, {box.X, line.Center().Y + 5, box.W, below}, caption, ink);
}

Canvas Notice(const std::vector<std::string_view>& lines, const Ramp& board, Pixel ink) {
    constexpr int Leading = 6;
    int width = 0;
    for (std::string_view line : lines)
        width = std::max(width, TextWidth(line));
    // Three lines give a height of 23: text starts at rows 3, 9 and 15, with 3 rows left under the
    // last.
    Canvas notice(width + 6, int(lines.size()) * Leading + 5);
    Slab(notice, notice.Bounds(), board);
    for (int row = 0; std::string_view line : lines)
        DrawTextCentered(notice, {0, 3 + Leading * row++, notice.Width(), 5}, line, ink);
    return notice;
}

void WallLamp(Prop& house, Point at) {
    house.Day.Blit(Sheet("..N.. .NNN. NOOON .mzm. .mmm. ..N.."), at);
    // The three blank rows keep the glow on the lower half of the lamp, so both sheets share one
    // position.
    house.Lit.Blit(Sheet("..... ..... ..... yzWzy yzWzy .yzy."), at);
}

} // namespace Dovi::Art::City::Outdoor
