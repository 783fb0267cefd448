/*
 * Combines small pixel pictures into larger ones and adds the common finishing touches. Flat reads
 * a sheet of text, and Thing passes it on to Inked for an outline. Topped, Row and Pile merely
 * work out positions; With does the drawing for all three, enlarging the canvas and adding
 * shadows. The remaining functions paint straight onto the caller's canvas.
 */
#include "city/rooms/kit/Assembly.h"

#include "common/Random.h"
#include "common/Sheet.h"

namespace Dovi::Art::City::Indoors {

namespace {

Box Footprint(const Placed& thing) {
    // Foot is the middle of the bottom edge, so half the width goes to the left and the full
    // height upwards. Topped and Row add the same rounded half, which cancels out here even for
    // odd widths.
    return thing.Picture.Bounds().Moved(thing.Foot.X - thing.Picture.Width() / 2,
                                        thing.Foot.Y - thing.Picture.Height());
}

void Edged(Canvas& canvas, Box box, Pixel face, Pixel topLeft, Pixel bottomRight) {
    // Three nested fills: the last leaves a one pixel border, of which the right column and bottom
    // row, both corners included, keep bottomRight.
    canvas.Fill(box, bottomRight);
    canvas.Fill({box.X, box.Y, box.W - 1, box.H - 1}, topLeft);
    canvas.Fill(box.Inset(1), face);
}

} // namespace

Canvas Inked(const Canvas& shape) {
    const Canvas padded = shape.Padded(1);
    Canvas result = padded;
    result.Paint(result.Bounds(), [&](int x, int y) {
        // Clear leaves the copied pixel as it is. Neighbours are read from padded and not from
        // result, otherwise fresh outline would count as shape and spread.
        if (padded.At(x, y).A == 255)
            return Clear;
        for (Point side : {Point{0, -1}, Point{-1, 0}, Point{1, 0}, Point{0, 1}})
            if (const Pixel inside = padded.At(x + side.X, y + side.Y); inside.A == 255)
                return Mix(inside, Ink, side.X + side.Y < 0 ? 0.8f : 0.68f);
        return Clear;
    });
    return result;
}

Canvas Flat(std::string_view rows, const Ramp& paint) {
    return Sheet(rows, Legend().With("1234", {paint[0], paint[1], paint[2], paint[3]}));
}

Canvas Thing(std::string_view rows, const Ramp& paint) {
    return Inked(Flat(rows, paint));
}

Canvas With(const Canvas& base, const std::vector<Placed>& things) {
    // Starting from the base's own corners means the result never shrinks below it. A thing
    // reaching to x -3 makes low.X -3, and everything then shifts right by 3.
    Point low{}, high{base.Width(), base.Height()};
    for (const Placed& thing : things) {
        const Box box = Footprint(thing);
        low = {std::min(low.X, box.X), std::min(low.Y, box.Y)};
        high = {std::max(high.X, box.Right()), std::max(high.Y, box.Bottom())};
    }
    Canvas result = base.Cropped({low.X, low.Y, high.X - low.X, high.Y - low.Y});
    for (const Placed& thing : things) {
        const Box box = Footprint(thing).Moved(-low.X, -low.Y);
        Canvas shadow = thing.Picture;
        shadow.Filter(shadow.Bounds(), [](int, int, Pixel pixel) { return pixel.A == 255 ? Dark(48) : Clear; });
        result.BlitInside(shadow, box.Corner() + Point{1, 1});
        result.Blit(thing.Picture, box.Corner());
    }
    return result;
}

Canvas Topped(const Canvas& base, int row, const std::vector<Canvas>& things) {
    int spare = base.Width();
    for (const Canvas& thing : things)
        spare -= thing.Width();
    std::vector<Placed> placed;
    int used = 0;
    for (const Canvas& thing : things) {
        // Spare width is shared out before, between and after the things. Pieces 13, 9, 9 and 9
        // wide on a base of 46 leave 6, so their left edges fall at 1, 15, 25 and 35.
        const int gaps = spare * (int(placed.size()) + 1) / (int(things.size()) + 1);
        placed.push_back({thing, {gaps + used + thing.Width() / 2, row}});
        used += thing.Width();
    }
    return With(base, placed);
}

Canvas Row(const std::vector<Canvas>& things, int gap) {
    std::vector<Placed> placed;
    int x = 0;
    for (const Canvas& thing : things) {
        placed.push_back({thing, {x + thing.Width() / 2, 0}});
        x += thing.Width() + gap;
    }
    return With({}, placed);
}

Canvas Pile(const std::vector<Canvas>& things, int gap) {
    std::vector<Placed> placed;
    int y = 0;
    // Runs from the last thing, whose foot is at 0, upwards. Higher things are therefore drawn
    // later, over those beneath.
    for (auto thing = things.rbegin(); thing != things.rend(); ++thing) {
        placed.push_back({*thing, {0, y}});
        y -= thing->Height() + gap;
    }
    return With({}, placed);
}

void Bevel(Canvas& canvas, Box box, const Ramp& paint, int step) {
    // Needs a step with a neighbour on both sides in the ramp: the default 2 uses 3 for the light
    // and 1 for the shade.
    Edged(canvas, box, paint[step], paint[step + 1], paint[step - 1]);
}

void Recess(Canvas& canvas, Box box, const Ramp& paint, int step) {
    Edged(canvas, box, Tone(paint, float(step) - 0.25f), paint[step - 1], Tone(paint, float(step) + 0.6f));
}

void Glaze(Canvas& canvas, Box pane) {
    canvas.Paint(pane, [&](int x, int y) {
        // Repeats every 38 diagonals: a band four wide at 8 to 11, then a single line at 14.
        const int slant = (x - pane.X + y - pane.Y) % 38;
        return (slant > 7 && slant < 12) || slant == 14 ? White.WithAlpha(84) : Sky[3].WithAlpha(26);
    });
}

void Scribble(Canvas& canvas, Box box, Pixel color, int spacing) {
    // spacing must be above zero or the loop never ends. The seed depends on the box and row
    // alone, so redrawing gives the same writing.
    for (int y = box.Y; y < box.Bottom(); y += spacing) {
        Random random(Hash(box.X + box.W, y));
        const int end = box.Right() - random.Between(0, box.W / 3);
        for (int x = box.X; x < end;) {
            const int word = std::min(random.Between(2, 6), end - x);
            canvas.HLine(x, y, word, color);
            x += word + 1;
        }
    }
}

} // namespace Dovi::Art::City::Indoors
