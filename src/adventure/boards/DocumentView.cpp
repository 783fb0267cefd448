/*
 * Lays out a board's paper as two sheets, the main one on the left and a shorter one to compare
 * with on the right. DrawDocument hands each sheet's texts to DocumentSheet, which fits the rows
 * between header and total and has DocumentRow split each line into a label and a value.
 */
#include "adventure/boards/BoardView.h"

namespace Dovi::Adventure {
namespace {

// Splits at the first '|': "Nasi|Rp10" gives "Nasi" on the left and "Rp10" on the right.
void DocumentRow(RectTransform& sheet, std::string_view row, float y, float height, bool bold) {
    const std::size_t bar = row.find('|');
    const int size = bold ? 18 : 16;
    Text& label = Kit::Text(sheet, row.substr(0, bar), {0.07f, y, 0.7f, y + height}, size);
    // Without a bar the value must be set empty by hand, as npos + 1 wraps to 0 and would repeat
    // the whole row on the right.
    Text& value = Kit::Text(sheet, bar == row.npos ? "" : row.substr(bar + 1), {0.7f, y, 0.93f, y + height}, size,
                            Skin::TextDark, Align::Right);
    for (Text* text : {&label, &value}) {
        text->Style.Wrap = false;
        text->Style.Bold = bold;
    }
}

void DocumentSheet(RectTransform& parent, Anchors anchors, std::string_view header,
                   const std::vector<std::string>& rows, std::string_view total, Sprite skin) {
    // The writing keeps clear of a thick frame.
    const float frame = std::max(0.f, float(skin.Border - Skin::Slot().Border) * Skin::PixelScale);
    RectTransform& sheet = Kit::Frame(parent, anchors, skin).Transform().AddChild("Sheet").Inset(frame);
    Kit::Text(sheet, header, {0.05f, 0.82f, 0.95f, 0.97f}, 18, Skin::Accent, Align::Center).Style.Bold = true;

    // Up to three rows are 0.16 high; more share 0.56, so four get 0.14 each and end at 0.24, just
    // above the total, whose top is at 0.22.
    const float height = std::min(0.16f, 0.56f / std::max(float(rows.size()), 1.f));
    // The top of the next row; the loop lowers it by one height before drawing, because a row is
    // placed by its bottom edge.
    float y = 0.8f;
    for (const std::string& row : rows)
        DocumentRow(sheet, row, y -= height, height, false);
    DocumentRow(sheet, total, 0.05f, 0.17f, true);
}

} // namespace

void DrawDocument(RectTransform& card, const BoardDocument& document) {
    Kit::Text(card, document.Prompt, {0.04f, 0.67f, 0.96f, 0.77f}, 18);
    DocumentSheet(card, {0.04f, 0.15f, 0.53f, 0.65f}, document.Header, document.Rows, document.Total, Skin::Slot());
    DocumentSheet(card, {0.57f, 0.25f, 0.96f, 0.65f}, document.CompareHeader, document.CompareRows,
                  document.CompareTotal, Skin::Panel());
}

} // namespace Dovi::Adventure
