#pragma once

#include "adventure/screens/Page.h"
#include "adventure/screens/Screens.h"

namespace Dovi::Adventure {

/// What every app of the phone is drawn in, and with.
class PhoneFrame {
public:
    PhoneFrame(Screens& screens, Action home) : Modal(screens), Home(std::move(home)) {}

    Screens& Modal;

    /// Opens the grid of apps.
    const Action Home;

    /// Opens the phone, and returns its glass.
    RectTransform& PhoneScreen(std::string_view title);

    /// Finishes a screen: "Kembali" when there is a way back, "Tutup", and the focus.
    void PhoneNav(RectTransform& screen, Action back);

    /// The arrows of a list with more than one page.
    void PageButtons(RectTransform& screen, const Page& page, const std::function<void(int page)>& show);

    /// A framed sheet that fills the glass; what is put on it keeps clear of the frame.
    static RectTransform& Sheet(RectTransform& screen, Anchors anchors = {0.02f, 0.1f, 0.98f, 0.88f});

    /// A row of a list, as wide as the glass.
    static RectTransform& Row(RectTransform& screen, float bottom, float top);

    /// A row's heading and the small line under it, which leave room for its button.
    static void RowLines(RectTransform& row, std::string_view heading, int size, std::string_view detail);
    Button& RowButton(RectTransform& row, std::string_view label, Action click);
};

} // namespace Dovi::Adventure
