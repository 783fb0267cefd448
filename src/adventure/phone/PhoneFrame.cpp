/*
 * Supplies the shared parts from which phone pages are put together. A page starts with
 * PhoneScreen, which clears the modal and returns the glass, fills it with sheets or rows, and
 * ends with PhoneNav. Positions are fractions of the parent with y going up, so the navigation
 * strip sits at the bottom edge.
 */
#include "adventure/phone/PhoneFrame.h"

#include "adventure/phone/ClockText.h"
#include "adventure/screens/RepeatButton.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

// Buttons on this strip share a height and differ only in width: back ends at 0.3, the arrows use
// 0.34 to 0.44 and 0.56 to 0.66, and close starts at 0.7. Keep new ones inside the gaps.
constexpr Anchors NavBar(float left, float right) {
    return {left, -0.02f, right, 0.08f};
}

std::string StatusLine(const Systems::TimeSystem& clock) {
    return fmt::format("{}  {}", Kit::DayNameId(clock.CurrentDayName()), clock.GetFormattedTime());
}

} // namespace

RectTransform& PhoneFrame::PhoneScreen(std::string_view title) {
    RectTransform& body =
        Kit::Frame(Modal.ClearModal(CampaignActivity::Phone), {0.17f, 0.07f, 0.83f, 0.93f}, Skin::PhoneFrame());
    RectTransform& screen = body.AddChild("Screen").Stretch(Whole, {34, 30}, {-34, -30});
    ClockText::Attach(Kit::Text(screen, "", {0, 0.9f, 0.25f, 1}, 15, Skin::Cream, Align::TopLeft), StatusLine);
    Kit::Text(screen, title, {0.25f, 0.9f, 1, 1}, 15, Skin::Cream, Align::TopRight);
    return screen;
}

void PhoneFrame::PhoneNav(RectTransform& screen, Action back) {
    if (back)
        Modal.Button(screen, "Kembali", NavBar(0.02f, 0.3f), std::move(back));
    Skin::StyleButton(Modal.Button(screen, "Tutup", NavBar(0.7f, 0.98f), [this] { Modal.CloseModal(); }), true);
    // Focus is chosen from what is already on the screen, so this comes after the buttons are
    // made.
    Modal.FocusFirst();
}

void PhoneFrame::PageButtons(RectTransform& screen, const Page& page, const std::function<void(int)>& show) {
    if (page.Count == 1)
        return;
    // The lambdas copy `show` and `page`, because a press comes long after this call has returned.
    // At either end of the list the arrow stays visible but cannot be pressed.
    RepeatButton(Modal, screen, "<", NavBar(0.34f, 0.44f), [show, page] { show(page.Index - 1); }).Interactable =
        page.HasPrevious();
    RepeatButton(Modal, screen, ">", NavBar(0.56f, 0.66f), [show, page] { show(page.Index + 1); }).Interactable =
        page.HasNext();
}

RectTransform& PhoneFrame::Sheet(RectTransform& screen, Anchors anchors) {
    return Kit::Frame(screen, anchors).Transform().AddChild("Sheet").Stretch(Whole, {0, 8}, {0, -8});
}

RectTransform& PhoneFrame::Row(RectTransform& screen, float bottom, float top) {
    return Kit::Frame(screen, {0.02f, bottom, 0.98f, top}, Skin::Slot());
}

void PhoneFrame::RowLines(RectTransform& row, std::string_view heading, int size, std::string_view detail) {
    // Text stops at 0.73 and RowButton starts at 0.74; with wrapping off, a long heading stays on
    // one line instead of running into the detail.
    Kit::Text(row, heading, {0.01f, 0.46f, 0.73f, 0.94f}, size).Style.Wrap = false;
    Kit::Text(row, detail, {0.01f, 0.08f, 0.73f, 0.52f}, 13, Skin::Accent).Style.Wrap = false;
}

Button& PhoneFrame::RowButton(RectTransform& row, std::string_view label, Action click) {
    return Modal.Button(row, label, {0.74f, 0.15f, 0.98f, 0.85f}, std::move(click));
}

} // namespace Dovi::Adventure
