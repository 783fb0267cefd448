/*
 * Draws lettering and small printed things as flat canvases, measured in pixels, for a scene to
 * hang or print. Boards and tags take their size from their text; sheets and clocks are drawn to
 * the size asked for.
 */
#include "story/kit/Signs.h"

#include "story/stage/Tone.h"

namespace Dovi::Art::Story {

// `lines` must hold at least one entry, since the first is read before the loop. Three lines make
// a board 29 pixels high.
Canvas Signboard(const std::vector<std::string_view>& lines, Pixel ground, Pixel letters) {
    constexpr int LineHeight = 7;
    int width = TextWidth(lines[0], Font::Large);
    for (const std::string_view line : lines)
        width = std::max(width, TextWidth(line));
    Canvas board(width + 12, 8 + LineHeight * int(lines.size()), ground);
    board.Frame(board.Bounds(), Shift(ground, -3));
    board.Frame(board.Bounds().Inset(1), Mix(ground, letters, 0.4f));
    DrawTextCentered(board, {0, 4, board.Width(), 7}, lines[0], letters, Font::Large);
    for (std::size_t line = 1; line < lines.size(); ++line)
        DrawTextCentered(board, {0, 6 + LineHeight * int(line), board.Width(), 5}, lines[line], letters);
    return board;
}

Canvas Tag(std::string_view text, Pixel ground, Pixel letters) {
    Canvas card(TextWidth(text) + 4, 9, ground);
    DrawText(card, {2, 2}, text, letters);
    return card.Outlined(Shift(ground, -3));
}

Canvas Notice(int width, int height, Pixel paper, Pixel heading) {
    Canvas sheet(width, height, paper);
    sheet.Fill({2, 2, width - 4, std::max(height / 7, 1)}, heading);
    // Line lengths are hashed from the row and width, so equal sheets look alike. A height of 22
    // gives five lines, from row 7 to 19.
    for (int row = 4 + height / 7; row<height - 2; row += height> 20 ? 3 : 2)
        sheet.HLine(2, row, int(float(width - 4) * (0.55f + 0.45f * HashUnit(row, width))), Shift(paper, -1.8f));
    return sheet;
}

Canvas ClockFace(int diameter) {
    Canvas face(diameter, diameter);
    const Point middle = face.Bounds().Center();
    face.Ellipse(face.Bounds(), Ink);
    face.Ellipse(face.Bounds().Inset(1), Gold[0]);
    face.Ellipse(face.Bounds().Inset(2), Plaster[3]);
    // Small faces have room for four marks only, instead of twelve.
    for (float hour = 0; hour<360; hour += diameter> 18 ? 30 : 90)
        face.Dot(middle.X + RoundToInt(Cos(hour) * float(middle.X - 3)),
                 middle.Y + RoundToInt(Sin(hour) * float(middle.Y - 3)), Stone[1]);
    face.Line(middle, middle + Point{0, -diameter / 3}, Ink);
    face.Line(middle, middle + Point{diameter / 7, -diameter / 6}, Red[1]);
    return face;
}

Canvas Headline(std::string_view text, Pixel color, Pixel edge) {
    // Outlining follows the scaling, so the edge is not doubled with the letters.
    return Text(text, color, Font::Large).Scaled(2).Outlined(edge);
}

} // namespace Dovi::Art::Story
