/*
 * Draws what is fixed to a room's walls and ceiling, returning a new canvas for each piece; only
 * WritePrices draws on a caller's canvas. Windows are built in layers: TownView paints the
 * outdoors, Window sets it behind glass, and Curtained, Shuttered or Blinded then cover the
 * finished window. The hour is passed at each of those steps and not stored, so a caller has to
 * give the same one to Window and to its covering. Boards and pictures share Framed as their
 * border. Scattered details are seeded from sizes and coordinates, so a changed size also changes
 * the arrangement.
 */
#include "city/rooms/kit/Fixtures.h"

#include "city/rooms/kit/Surfaces.h"
#include "common/Lettering.h"
#include "common/Random.h"

#include <cmath>

namespace Dovi::Art::City::Indoors {

namespace {

constexpr int LinePitch = 7;

// Tests whether a pixel's centre lies in an arch filling the box. Each side is an arc centred
// beyond the middle, or right on it for a round arch. A pointed arch in a box 20 wide has half 10,
// radius 14.5 and rise about 13.8.
bool InArch(Box box, Arch arch, int x, int y) {
    const float half = float(box.W) / 2, radius = arch == Arch::Round ? half : half * 1.45f;
    const float rise = std::sqrt(radius * radius - (radius - half) * (radius - half));
    const float across = std::abs(float(x - box.X) + 0.5f - half) + radius - half;
    // Below the curved part this is clamped to zero, so the test shrinks to being within half of
    // the middle, which gives straight sides down to the box's bottom.
    const float up = std::max(rise - float(y - box.Y) - 0.5f, 0.f);
    return y < box.Bottom() && across * across + up * up <= radius * radius;
}

Canvas Curtain(int height, const Ramp& cloth) {
    const int tie = height * 3 / 5;
    return Swatch(11, height, [&](int x, int y) {
        // The cloth narrows along a parabola from 11 pixels to 5 at the tie, then widens by one
        // every three rows up to 8. At height 30 the tie is row 18, and row 9 gives 11 - 486 / 324
        // = 10.
        const int width = y < tie ? 11 - 6 * y * y / (tie * tie) : std::min(5 + (y - tie) / 3, 8);
        if (x >= width)
            return Clear;
        constexpr int Folds[] = {2, 3, 2, 1};
        // Ten fold steps are spread over the current width, not the full 11, so the folds bunch up
        // as the cloth narrows.
        return y == tie || y == tie + 1 ? Gold[1 + tie - y] : Tone(cloth, 0.6f + 0.6f * Folds[x * 10 / width % 4]);
    });
}

} // namespace

Canvas TownView(int width, int height, Hour hour) {
    const bool night = hour == Hour::Night;
    constexpr Ramp NightSky = {Hex(0x101429), Hex(0x182040), Hex(0x222d58), Hex(0x34447a)};
    Canvas view(width, height);
    if (night) {
        view.Gradient(view.Bounds(), NightSky, 0.4f, 2.4f);
        view.Paint(view.Bounds(), [&](int x, int y) {
            return y < height / 2 && Hash(x, y, 7) % 61 == 0 ? Sky[3].WithAlpha(Hash(x, y) % 2 ? 255 : 140) : Clear;
        });
        view.Ellipse({width / 5 + 2, height / 6, 5, 5}, Cream[3]);
        // The same disc in sky colour, two pixels right and one up, cuts the moon to a crescent.
        view.Ellipse({width / 5 + 4, height / 6 - 1, 5, 5}, NightSky[1]);
    } else {
        view.Gradient(view.Bounds(), Sky, 2.1f, 3.6f);
        view.Ellipse({width / 5, height / 5, 12, 4}, White);
        view.Ellipse({width / 5 + 3, height / 5 - 2, 6, 4}, White);
    }
    const int eaves = height * 3 / 4, gable = width / 2;
    view.Fill({gable + 2, eaves, 26, height}, night ? Hex(0x3a3450) : Cream[3]);
    if (night) {
        view.Fill({gable + 7, eaves + 3, 7, 6}, Gold[1]);
        view.Fill({gable + 8, eaves + 4, 5, 4}, Gold[2]);
    }
    view.Paint({gable - 2, eaves - 8, 34, 8}, [&](int x, int y) {
        const float tone = (y % 2 ? 2.f : 2.6f) - (x % 3 ? 0 : 0.6f);
        // Paint passes canvas coordinates, so the box's left edge is taken off x. The clear part
        // shrinks from eight pixels on the top row to one on the lowest, sloping the roof's left
        // end.
        return x - gable + 2 < eaves - y ? Clear : Tone(Roof, night ? std::max(tone - 1.9f, 0.f) : tone);
    });
    view.Paint(view.Bounds(), [&](int x, int y) {
        // The tree line sinks towards the right and levels out eight pixels past the gable, which
        // helps keep the roof in view. In a view 30 by 24 it sinks by 0 at the left, 8 at x = 15
        // and 12 from x = 23. The width must be at least 2, as gable is a divisor.
        const int crown =
            height / 2 + int(Noise(x, 0, 6, width) * 9) - 5 + std::min(x, gable + 8) * height / (3 * gable);
        const float leaves = Noise(x, y * 2, 4, 5);
        if (y < crown)
            return Clear;
        if (night)
            return y < crown + 1 || leaves > 0.7f ? Leaf[1] : Leaf[0];
        return Leaf[y < crown + 2 || leaves > 0.7f ? 4 : leaves > 0.35f ? 3 : 2];
    });
    return view;
}

// The frame starts at x = 2 so that the sill can jut out two pixels on each side. A window of 36
// by 40 has glass of 30 by 29 starting at 5, 7, so it ends at row 36, where the sill begins.
Canvas Window(int width, int height, const Ramp& frame, Hour hour) {
    constexpr int Vents = 7;
    Canvas canvas(width + 4, height);
    Bevel(canvas, {2, 0, width, height - 2}, frame);
    for (int x = 5; x < width - 3; x += 6)
        canvas.Fill({x, 2, 4, 3}, frame[0]);
    const Box glass{5, Vents, width - 6, height - Vents - 4};
    const Canvas view = TownView(glass.W, glass.H, hour);
    canvas.Blit(Hash(width, height) % 2 ? view : view.FlippedX(), glass.Corner());
    Glaze(canvas, glass);
    canvas.HLine(glass.X, glass.Y, glass.W, frame[0]);
    canvas.HLine(glass.X, glass.Y + glass.H / 3, glass.W, frame[2]);
    const int lights = std::max(glass.W / 15, 2);
    for (int i = 0; i < lights; ++i) {
        canvas.VLine(glass.X + i * glass.W / lights - 1, glass.Y, glass.H, frame[2]);
        canvas.VLine(glass.X + i * glass.W / lights, glass.Y, glass.H, frame[1]);
    }
    Bevel(canvas, {0, height - 4, width + 4, 4}, frame);
    return Inked(canvas);
}

// The crop starts at -3 and so adds three columns on each side, into which the curtains spread
// past the window.
Canvas Curtained(const Canvas& window, const Ramp& cloth, Hour hour) {
    Canvas canvas = window.Cropped({-3, 0, window.Width() + 6, window.Height() + 1});
    if (hour == Hour::Night) {
        // Drawn, meeting in the middle but for a sliver of the dark outside, and hanging in folds to the sill.
        const int half = canvas.Width() / 2 - 1, drop = window.Height() - 10;
        const Canvas drawn = Inked(Swatch(half, drop, [&](int x, int y) {
            constexpr float Folds[] = {1.1f, 1.9f, 2.6f, 2.1f, 0.9f};
            if (y == drop - 1 && x % 5 == 4)
                return Clear;
            if (y == 2 && x % 5 == 2)
                return Gold[1];
            // The last two rows lose 0.4 and the two outer columns 0.5. The darkest case, column 0
            // at the hem, still comes to 1.1 - 0.9 = 0.2, so the tone stays above zero.
            return Tone(cloth, Folds[x % 5] - (y > drop - 3 ? 0.4f : 0) - (x < 2 ? 0.5f : 0));
        }));
        canvas.Blit(drawn, {0, 6});
        canvas.Blit(drawn.FlippedX(), {canvas.Width() - half, 6});
    } else {
        const Canvas curtain = Inked(Curtain(window.Height() - 7, cloth));
        canvas.Blit(curtain, {0, 6});
        canvas.Blit(curtain.FlippedX(), {canvas.Width() - curtain.Width(), 6});
    }
    canvas.HLine(0, 6, canvas.Width(), Wood[3]);
    canvas.HLine(0, 7, canvas.Width(), Wood[0]);
    return canvas;
}

Canvas Shuttered(const Canvas& window, const Ramp& wood, Hour hour) {
    const auto louvred = [&](int width, int height) {
        Canvas leaf(width, height);
        Bevel(leaf, leaf.Bounds(), wood);
        leaf.Paint(leaf.Bounds().Inset(2), [&](int, int y) { return wood[y % 3]; });
        return Inked(leaf);
    };
    const Canvas open = louvred(10, window.Height() - 10);
    Canvas shuttered =
        With(window, {{open, {-2, window.Height() - 3}}, {open, {window.Width() + 2, window.Height() - 3}}});
    if (hour == Hour::Night) {
        // Closed over the glass, the open leaves' places bare wall again.
        const Box glass{(shuttered.Width() - window.Width()) / 2 + 2, 0, window.Width() - 4, window.Height() - 4};
        // The closed picture keeps the size of the open one, so a room can place either at the
        // same spot.
        Canvas closed(shuttered.Width(), shuttered.Height());
        closed.Blit(window, {glass.X - 2, 0});
        // Each leaf is asked for one pixel wider than half the glass and starts one pixel beyond
        // its edge, so the pair leaves no gap. Glass 36 wide gets leaves of 19, covering offsets
        // -1 to 17 and 18 to 36.
        const Canvas leaf = louvred(glass.W / 2 + 1, glass.H - 1);
        closed.Blit(leaf, {glass.X - 1, 1});
        closed.Blit(leaf.FlippedX(), {glass.Right() - leaf.Width() + 1, 1});
        return closed;
    }
    return shuttered;
}

Canvas Blinded(Canvas window, const Ramp& slats, Hour hour) {
    const int drop = hour == Hour::Night ? window.Height() - 9 : window.Height() * 2 / 5;
    const Box blind{4, 3, window.Width() - 8, drop};
    window.Paint(blind, [&](int, int y) { return slats[3 - y % 3]; });
    window.HLine(blind.X, blind.Bottom(), blind.W, slats[0]);
    // The cord hangs seven rows below the blind unless that would run into the sill. At height 40
    // it is 23 long by day, but 32 instead of 38 at night.
    window.VLine(blind.Right() - 4, blind.Y, std::min(blind.H + 7, window.Height() - 5 - blind.Y), slats[0]);
    return window;
}

// The canvas grows by the thickness at the left, right and top but not below, so the moulding is
// open at the foot. Each pixel is shaded by testing its neighbours against the inner and outer
// arch as if lit from the upper left: the outer rim there is brightest and the inner edge there
// darkest.
Canvas Arched(const Canvas& view, Arch arch, const Ramp& moulding, int thickness) {
    const Box inner = view.Bounds().Moved(thickness, thickness);
    const Box outer{0, 0, inner.W + 2 * thickness, inner.H + thickness};
    return Inked(Swatch(outer.W, outer.H, [&](int x, int y) {
        if (InArch(inner, arch, x, y))
            return InArch(inner, arch, x - 1, y - 1) ? view.At(x - thickness, y - thickness) : moulding[0];
        if (!InArch(outer, arch, x, y))
            return Clear;
        if (!InArch(outer, arch, x - 1, y - 1))
            return moulding[3];
        return InArch(outer, arch, x + 1, y) && !InArch(inner, arch, x + 1, y + 1) ? moulding[2] : moulding[1];
    }));
}

Canvas PanelDoor(const Ramp& wood, const Ramp& frame, std::string_view plate) {
    Canvas canvas(30, 48);
    // The frame's box is one row taller than the canvas, which cuts off its lower edge and lets
    // the posts run down to the floor.
    Bevel(canvas, {0, 0, 30, 49}, frame);
    canvas.Fill({3, 3, 24, 45}, wood[0]);
    Bevel(canvas, {4, 4, 23, 43}, wood);
    for (int x : {7, 16}) {
        Recess(canvas, {x, 8, 8, 17}, wood, 2);
        Recess(canvas, {x, 31, 8, 12}, wood, 2);
    }
    canvas.Blit(Flat("..zy zzyx ..yx"), {21, 26});
    if (!plate.empty())
        canvas.Stand(Notice({plate}, Paper, Ink), {15, 20});
    return Inked(canvas);
}

Canvas Pilaster(int height, const Ramp& paint) {
    Canvas canvas(14, height);
    canvas.Paint({2, 0, 10, height}, [&](int x, int) {
        // The groove test comes first, so column 10 is a groove like 4 and 7 although it is also
        // past 9. Columns 2 and 3 are lit and 11 is in shade.
        return Tone(paint, x % 3 == 1 ? 1.5f : x > 9 ? 1 : x < 4 ? 3 : 2.2f);
    });
    for (Box moulding : {Box{0, 0, 14, 4}, Box{1, 4, 12, 3}, Box{1, height - 9, 12, 3}, Box{0, height - 6, 14, 6}})
        Bevel(canvas, moulding, paint);
    return Inked(canvas);
}

Canvas Framed(const Canvas& picture, const Ramp& frame, int thickness) {
    Canvas canvas(picture.Width() + 2 * thickness, picture.Height() + 2 * thickness);
    Bevel(canvas, canvas.Bounds(), frame);
    canvas.Blit(picture, {thickness, thickness});
    canvas.HLine(thickness, thickness, picture.Width(), Dark(56));
    return Inked(canvas);
}

Canvas Nameboard(std::string_view name, const Ramp& paint, Pixel letters) {
    Canvas face(TextWidth(name, Font::Large) + 10, 13, paint[1]);
    DrawTextCentered(face, face.Bounds().Moved(1, 1), name, paint[0], Font::Large);
    DrawTextCentered(face, face.Bounds(), name, letters, Font::Large);
    return Framed(face, paint, 1);
}

// The first pass finds the widest line, which the canvas needs before anything is drawn. Three
// lines make 3 * 7 + 2 = 23 rows, with two clear above the first and below the last. An empty list
// gives a blank strip.
Canvas Notice(const std::vector<std::string_view>& lines, Pixel ground, Pixel letters) {
    int width = 0, y = 2;
    for (std::string_view line : lines)
        width = std::max(width, TextWidth(line));
    Canvas canvas(width + 4, int(lines.size()) * LinePitch + 2, ground);
    for (std::string_view line : lines) {
        DrawTextCentered(canvas, {0, y, canvas.Width(), 5}, line, letters);
        y += LinePitch;
    }
    return Inked(canvas);
}

Canvas Poster(std::string_view heading, const Canvas& picture, const Ramp& paint) {
    Canvas canvas(std::max(TextWidth(heading), picture.Width()) + 6, picture.Height() + 17, paint[3]);
    canvas.Fill({0, 0, canvas.Width(), 9}, paint[1]);
    DrawTextCentered(canvas, {0, 0, canvas.Width(), 9}, heading, White);
    canvas.Stand(picture, {canvas.Width() / 2, picture.Height() + 11});
    Scribble(canvas, {3, canvas.Height() - 4, canvas.Width() - 5, 3}, paint[1]);
    return Inked(canvas);
}

Canvas Pinboard(int width, int height, std::string_view heading) {
    constexpr Pixel Papers[] = {Paper, Paper, Gold[2], Pink[3], Sky[3], Paper, Mint[2]};
    Canvas cork = Swatch(width, height, [](int x, int y) { return Tone(Pine, Noise(x, y, 3) > 0.6f ? 1.6f : 1.9f); });
    cork.Fill({0, 0, width, 9}, Teal[0]);
    DrawTextCentered(cork, {0, 1, width, 8}, heading, Paper);
    Random random(std::uint32_t(width * height));
    // A board of 66 by 49 gets 3 rows of pitch 13 and 6 columns. Below a width of 11 there are no
    // columns, so the loop and its divisions by columns do not run.
    const int rows = std::max((height - 10) / 13, 1), pitch = (height - 10) / rows, columns = width / 11;
    for (int i = 0; i < rows * columns; ++i) {
        // The braces fix the order of the random draws from left to right. Adding, removing or
        // moving a draw changes the papers that follow.
        const Box paper{1 + i % columns * (width - 1) / columns + random.Between(0, 1),
                        11 + i / columns * pitch + random.Between(0, 1), random.Between(7, 9),
                        pitch - random.Between(3, 4)};
        cork.Fill(paper.Moved(1, 1), Dark(70));
        cork.Fill(paper, random.Pick(Papers));
        Scribble(cork, {paper.X + 1, paper.Y + 3, paper.W - 2, paper.H - 4}, Stone[2]);
        cork.Dot(paper.Center().X, paper.Y, Red[1]);
    }
    return Framed(cork, Teak);
}

Canvas WritingBoard(int width, int height, Pixel ground, const Ramp& frame) {
    Canvas face(width - 6, height - 6, ground);
    face.Paint(face.Bounds(),
               [](int x, int y) { return Noise(x / 3, y, 4, 9) > 0.72f ? Stone[3].WithAlpha(26) : Clear; });
    Canvas board = Framed(face, frame);
    board.HLine(1, height - 3, width - 2, frame[3]);
    board.Blit(Flat("....cccb.... WW..OOON..tt"), {width - 20, height - 5});
    return board;
}

// Items start at the column's left edge and amounts end at its right. The column's height is not
// read, so the caller must leave seven rows for each price and enough width for both texts.
void WritePrices(Canvas& board, Box column, const std::vector<Price>& prices, Pixel item, Pixel amount) {
    int y = column.Y;
    for (const Price& price : prices) {
        DrawText(board, {column.X, y}, price.Item, item);
        DrawText(board, {column.Right() - TextWidth(price.Amount), y}, price.Amount, amount);
        y += LinePitch;
    }
}

Canvas Clock(int size, const Ramp& rim) {
    Canvas canvas(size, size);
    const int middle = size / 2, border = size > 15 ? 2 : 1, reach = middle - border - 1;
    canvas.Ellipse(canvas.Bounds(), rim[1]);
    canvas.Ellipse({0, 0, size - 1, size - 1}, rim[2]);
    canvas.Ellipse(canvas.Bounds().Inset(border), Plaster[2]);
    canvas.Ellipse({border + 1, border + 1, size - 2 * border - 1, size - 2 * border - 1}, White);
    for (Point hour : {Point{0, -reach}, Point{reach, 0}, Point{0, reach}, Point{-reach, 0}})
        canvas.Dot(middle + hour.X, middle + hour.Y, Stone[1]);
    canvas.Line({middle, middle}, {middle, middle - reach + 1}, Ink);
    canvas.Line({middle, middle}, {middle + reach / 2, middle - reach / 2}, Ink);
    canvas.Dot(middle, middle, Red[1]);
    return Inked(canvas);
}

Canvas Calendar() {
    return Thing(R"(
        vvvvv#vvvvv
        LLLLLLLLzzL
        LLLKLLLLzzL
        LLKKKLKLLLL
        CKKKKKKKCCC
        DDCCDDDCDDD
        mmmmmmmmmmm
        mwmOmOmOmOm
        mmmmmmmmmmm
        mwmOmOmOmOm
        mmmmmmmmmmm
        mwmOmvmOmOm
        mmmmmmmmmml
        mwmOmOmmmlk)");
}

Canvas Landscape() {
    return Framed(Flat(R"(
        LLLLLLLLLLLLLLLLLLLLLL
        LLWWLLLLLLzzLLLLLWWWLL
        MMMMMLKMMzzzzMMLKMMMMM
        MMMMLLKKMzzzzMLLKKMMMM
        MMMLLKKKKMzzMLLKKKKMMM
        MMLLKKKKKKMMLLKKKKKKMM
        MLLKKKKKKKKLLKKKKKKKKM
        BBCBBCCBBBeeBBCBBgggBB
        DDDDDDDDDDeeDDDDDmbmDD
        CCCCCCCCCeeeeCCCCCCCCC
        EDEDEDEDeeeeeeDEDEDEDE
        DDDDDDDeeeeeeeeDDDDDDD)"),
                  Brass);
}

Canvas Certificate() {
    Canvas paper(11, 9, Cream[3]);
    Scribble(paper, {2, 2, 8, 3}, Stone[2]);
    paper.Fill({7, 6, 2, 2}, Red[2]);
    return Framed(paper, Ebony, 1);
}

Canvas Mirror(int width, int height, const Ramp& frame) {
    Canvas glass(width, height);
    glass.Gradient(glass.Bounds(), Powder, 2.2f, 0.6f);
    Glaze(glass, glass.Bounds());
    return Framed(glass, frame);
}

Canvas WallFan() {
    return Thing(R"(
        ....QQQQQ....
        ..QQ.LLL.QQ..
        .Q...LLK...Q.
        .Q...LLK...Q.
        Q.....K.....P
        Q....mml....P
        Q.LLLmmlLLK.P
        QLLLKlllLLLKP
        QLLK.....LKKP
        .QK.......KP.
        .Q.........P.
        ..PP.....PP..
        ....PPPPP....
        .....mlk.....
        ....mmllk....)");
}

Canvas AirConditioner() {
    Canvas canvas(34, 11);
    Bevel(canvas, canvas.Bounds(), Enamel);
    canvas.Fill({1, 6, 32, 4}, Enamel[1]);
    canvas.HLine(3, 8, 28, Stone[1]);
    canvas.HLine(28, 3, 2, Leaf[3]);
    return Inked(canvas);
}

Canvas Pendant(int drop, const Ramp& shade) {
    return Pile({Canvas(1, drop, Ink), Thing(R"(
        .....2.....
        ....432....
        ..4433322..
        .443333221.
        43333332221
        .zzzWWWzzy.
        ....zWz....)",
                                             shade)});
}

Canvas Sconce() {
    return Thing(R"(
        ...x...
        .xyyyx.
        xxxxxxx
        .zWWzy.
        .zWWzy.
        .zWzzy.
        ..zzy..
        ..xxx..
        ...x...)");
}

Canvas TubeLight() {
    Canvas canvas(34, 4, Steel[2]);
    canvas.Fill({2, 1, 30, 3}, White);
    canvas.HLine(2, 3, 30, Cream[3]);
    return Inked(canvas);
}

Canvas Bunting(int width) {
    constexpr int Sag = 6, Pitch = 9;
    Canvas canvas(width, Sag + 8);
    // The curve reaches only half way to its middle control point, so 2 * Sag there gives a sag of
    // 6.
    canvas.Curve({0, 0}, {width / 2, 2 * Sag}, {width - 1, 0}, Wood[0]);
    // The flags' height follows the same parabola as the string, one pixel lower. At width 90, x =
    // 41 gives 24 * 41 * 49 / 8100 = 5, so that flag starts at row 6.
    for (int x = 5, flag = 0; x < width - 5; x += Pitch, ++flag)
        canvas.Blit(Flat("3333332 3333332 .33332. .33322. ..332.. ...2...", flag % 2 ? Enamel : Scarlet),
                    {x - 3, 1 + 4 * Sag * x * (width - x) / (width * width)});
    return canvas;
}

Canvas Sachets(int strips) {
    Canvas canvas(strips * 6 + 1, 27);
    // The braces matter: with round brackets this line would declare a function with a parameter
    // named strips.
    Random random{std::uint32_t(strips)};
    // The sachet is five rows high, so heights that are multiples of five hold whole ones. The
    // ramps repeat after seven strips.
    for (int strip = 0; strip < strips; ++strip)
        canvas.Tile(Flat("4443 3mm2 3zy2 3332 1111", Assorted[strip % 7]),
                    {1 + strip * 6, 1, 4, 5 * random.Between(3, 5)});
    canvas.HLine(0, 0, canvas.Width(), Wood[3]);
    return Inked(canvas);
}

} // namespace Dovi::Art::City::Indoors
