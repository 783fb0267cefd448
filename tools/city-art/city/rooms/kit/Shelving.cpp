/*
 * Draws shop shelves, coolers and cases and the goods that fill them. A stock function takes the
 * random generator and returns one small picture; Fill calls it over and over to pack a shelf from
 * left to right. The generators are seeded from a unit's arguments, so the same call draws the
 * same goods again, as long as the order of random draws is kept. GlassCase uses no chance and
 * shows pictures its caller supplies.
 */
#include "city/rooms/kit/Shelving.h"

#include "city/rooms/kit/Furniture.h"
#include "common/Lettering.h"

namespace Dovi::Art::City::Indoors {

namespace {

// Goods may stand 10 high, which leaves 2 rows of each pitch for the board and its gap.
constexpr int ShelfPitch = 12, GoodsHeight = 10;

/// Shops face up several of the same thing together.
Canvas Facings(Random& random, std::initializer_list<std::string_view> kinds, std::span<const Ramp> paints) {
    const std::string_view kind = random.Pick(kinds);
    const Canvas one = Flat(kind, random.Pick(paints));
    return Row(std::vector<Canvas>(random.Between(2, 3), one), 1);
}

// Makes 40 attempts whether they succeed or not. Goods too wide for what is left are passed over
// rather than ending the loop, so that something narrower can still close the gap; a shelf 10 wide
// takes pieces of 5 and 4, since 5 + 1 + 4 = 10.
void Fill(Canvas& canvas, Box shelf, const Stock& stock, Random& random) {
    constexpr int Tries = 40;
    for (int x = shelf.X, tries = 0; tries < Tries; ++tries) {
        const Canvas goods = stock(random);
        if (x + goods.Width() > shelf.Right())
            continue;
        canvas.Blit(goods, {x, shelf.Bottom() - goods.Height()});
        x += goods.Width() + 1;
    }
}

} // namespace

Canvas Books(Random& random) {
    constexpr Ramp Cloth[] = {Scarlet, Sky, Green, Teal, Brass, Cream, Clay};
    if (random.Chance(0.15f))
        return Flat(".33333. .mmmm2. KKKKKK. mmmmmK. vvvvvvv vmmmmm.", random.Pick(Cloth));
    std::vector<Canvas> spines;
    for (int count = random.Between(1, 4); count > 0; --count) {
        const Ramp& cloth = random.Pick(Cloth);
        // The braces fix the order of the two draws, width before height. With parentheses the
        // compiler could choose, and one seed could give different books.
        Canvas spine{random.Between(2, 3), random.Between(6, 9), cloth[2]};
        spine.VLine(spine.Width() - 1, 0, spine.Height(), cloth[1]);
        spine.HLine(0, random.Between(1, 2), spine.Width(), Cream[2]);
        spines.push_back(spine);
    }
    return Row(spines);
}

Canvas Binders(Random& random) {
    constexpr Ramp Covers[] = {Sky, Scarlet, Green, Iron, Brass};
    return Facings(random, {"332 mm2 mm2 mm2 332 332 3#2 332 221"}, Covers);
}

Canvas Snacks(Random& random) {
    return Facings(random,
                   {"43432 33332 3mmm2 33332 3zyz2 3yxy2 33332 23221", "4343 3332 zzzy 3mm2 3332 3332 2321",
                    "mmm 432 432 zzy 432 432 432 432 221"},
                   Assorted);
}

Canvas Groceries(Random& random) {
    return Facings(random,
                   {"QmP 432 mml mwl 432 QQO", "44443 33332 3mm32 3mmm2 33332 zzzzy 33332 22221",
                    ".v. .z. zzy zyx mml 432 zyx zyx yyx", "444443 3mzz32 222221 444443 3mzz32 222221"},
                   Assorted);
}

Canvas Drinks(Random& random) {
    return Facings(
        random, {".m. .3. 432 432 mml mml 432 432 221", ".K. .M. WML WML 332 332 WML MML", "QmP 432 4m2 4m2 432 QQO"},
        Assorted);
}

Canvas Cosmetics(Random& random) {
    // Pink is listed twice to come up more often than the others.
    constexpr Ramp Pastels[] = {Pink, Pink, Teal, Enamel, Brass, Sky};
    return Facings(random,
                   {".W. .W. .y. 432 432 WWl 432 332", "zzzy 4332 4WW2 3332", "4443 4332 4WW2 4332 .32. .32. .Wl.",
                    "s. ss sr zy ## ## ##", "44443 33332 3WWW2 3WsW2 3WWW2 33332 22221"},
                   Pastels);
}

Canvas Medicines(Random& random) {
    constexpr Ramp Labels[] = {Sky, Scarlet, Green, Teal};
    return Facings(random,
                   {".m. .b. cba mml m3l cba bba", "WWWml 33332 mmmml mPPml mmmml", "3332 Wmml W33l Wmml Wmml mlll"},
                   Labels);
}

Canvas Crockery(Random& random) {
    constexpr Ramp Glazes[] = {Enamel, Teal, Sky, Cream};
    return Facings(
        random, {"4444443 .22221. 4444443 .22221. 4444443 .22221.", "4443. 43323 43323 .321.", "WML WML WML MML MLL"},
        Glazes);
}

Canvas Jars(Random& random) {
    constexpr Ramp Contents[] = {Brass, Ebony, Scarlet, Cream, Green, Roof};
    const Ramp& contents = random.Pick(Contents);
    return Flat(random.Chance(0.5f) ? ".wwv. MMMML W332L W232L M322L M221L .LLL." : ".ddc. WMMML W332L Mmm2L M221L",
                contents);
}

Canvas Footwear(Random& random) {
    return Flat(".33..33. 43324332 43324332 mmmlmmml", random.Pick(Assorted));
}

Canvas Shelves(int width, const Ramp& frame, const std::vector<Stock>& stocks, std::uint32_t seed) {
    constexpr int Depth = 5;
    // Each stock adds a shelf of 12 rows, so three of them ask for a front 40 high.
    Canvas canvas = Block(width, Depth, int(stocks.size()) * ShelfPitch + 4, frame, frame);
    // Adding the width gives units of different sizes their own sequence even when they share a
    // seed.
    Random random(seed + std::uint32_t(width));
    int y = Depth + 2;
    for (const Stock& stock : stocks) {
        const Box shelf{2, y, width - 4, GoodsHeight};
        canvas.Fill(shelf, Mix(frame[0], Ink, 0.4f));
        Fill(canvas, {shelf.X + 1, y, shelf.W - 1, shelf.H}, stock, random);
        // Laid over the goods as well as the back, so that the board above shades both.
        canvas.Fill({shelf.X, y, shelf.W, 2}, Dark(70));
        canvas.HLine(1, shelf.Bottom(), width - 2, Tone(frame, 2.5f));
        y += ShelfPitch;
    }
    return Inked(canvas);
}

Canvas WallShelf(int width, const Ramp& wood, const Stock& stock, std::uint32_t seed) {
    // The goods take rows 0 to 9, the plank 10 and 11 and the brackets 12 to 14, which makes the
    // 15.
    Canvas canvas(width, GoodsHeight + 5);
    Random random(seed + std::uint32_t(width));
    Fill(canvas, {2, 0, width - 3, GoodsHeight}, stock, random);
    canvas.HLine(0, GoodsHeight, width, wood[3]);
    canvas.HLine(0, GoodsHeight + 1, width, wood[1]);
    for (int x : {3, width - 5})
        canvas.Fill({x, GoodsHeight + 2, 2, 3}, wood[1]);
    return Inked(canvas);
}

Canvas Cooler(int doors, const Ramp& paint, std::string_view name) {
    constexpr int Depth = 5, Door = 24, Header = 11, Rows = 3;
    const int width = doors * Door + 3;
    Canvas canvas = Block(width, Depth, Header + Rows * ShelfPitch + 6, paint, paint);
    DrawTextCentered(canvas, {0, Depth + 2, width, Header - 3}, name, White);
    Random random(std::uint32_t(doors + name.size()));
    // Two doors make a width of 51: panes start at 2 and 26, and the limit of 27 stops a third.
    for (int x = 2; x < width - Door; x += Door) {
        const Box pane{x, Depth + Header, Door - 2, Rows * ShelfPitch};
        canvas.Gradient(pane, Sky, 2.4f, 0.8f);
        for (int y = pane.Y + 1; y < pane.Bottom(); y += ShelfPitch) {
            Fill(canvas, {x + 1, y, pane.W - 1, GoodsHeight}, Drinks, random);
            canvas.HLine(x, y + GoodsHeight, pane.W, White);
        }
        // Glazed once the drinks are in, so that they lie behind the glass; the frame and handle
        // go on top of it.
        Glaze(canvas, pane);
        canvas.Frame(pane, Steel[3]);
        canvas.VLine(pane.Right() - 2, pane.Y + 12, 10, Iron[1]);
        Scribble(canvas, {x + 2, pane.Bottom() + 2, pane.W - 2, 1}, paint[0]);
    }
    return Inked(canvas);
}

Canvas GlassCase(int width, const Ramp& frame, const std::vector<std::vector<Canvas>>& rows) {
    constexpr int Depth = 5;
    Canvas canvas = Block(width, Depth, int(rows.size()) * ShelfPitch + 2, Powder, frame);
    int y = Depth + 1;
    for (const std::vector<Canvas>& row : rows) {
        Canvas shelf(width - 4, ShelfPitch);
        shelf.Gradient(shelf.Bounds(), Teal, 0.4f, 1.8f);
        shelf.Fill({0, ShelfPitch - 3, shelf.Width(), 3}, Powder[1]);
        // The foot moves down a pitch before it is used, so the first shelf stands on row 18, the
        // next on 30.
        canvas.Stand(Topped(shelf, ShelfPitch, row), {width / 2, y += ShelfPitch});
    }
    Glaze(canvas, canvas.Bounds().Inset(1));
    canvas.Frame(canvas.Bounds(), frame[2]);
    canvas.HLine(0, Depth, width, frame[3]);
    return Inked(canvas);
}

} // namespace Dovi::Art::City::Indoors
