/*
 * Builds the phone's home grid and its calendar page. OpenPhone lays out one tile per app, and a
 * press goes to the town, loan or investment app, to a shortcut given at construction, or to
 * ShowCalendarApp. The frame's Home action calls OpenPhone, so pages that go back with it land on
 * the grid again. Both pages keep one order: PhoneScreen for a fresh glass, then the contents,
 * then PhoneNav.
 */
#include "adventure/phone/Phone.h"

#include "adventure/phone/ClockText.h"
#include "base/Utf8.h"

namespace Dovi::Adventure {
namespace {

constexpr Color MapsColor{0.36f, 0.62f, 0.38f}, BagColor{0.89f, 0.44f, 0.17f}, JournalColor{0.62f, 0.38f, 0.22f},
    ContactsColor{0.93f, 0.47f, 0.6f}, CalendarColor{0.78f, 0.29f, 0.25f}, SettingsColor{0.45f, 0.47f, 0.53f},
    InvestColor{0.24f, 0.45f, 0.7f}, PinjolColor{0.52f, 0.3f, 0.68f};

constexpr int AppsInRow = 4;

} // namespace

void Phone::OpenPhone() {
    const App apps[] = {
        {"Peta", Skin::PinIcon(), MapsColor, [this] { _townApps.ShowMapsApp(); }},
        {"Tas", Skin::BagIcon(), BagColor, _shortcuts.Bag},
        {"Jurnal", Skin::NotebookIcon(), JournalColor, _shortcuts.Journal},
        {"Kontak", Skin::HeartIcon(), ContactsColor, [this] { _townApps.ShowContactsApp(0); }},
        {"Investasi", Skin::ChartIcon(), InvestColor, [this] { _investments.ShowInvestmentApp(0); }},
        {"Kalender", Skin::CalendarIcon(), CalendarColor, [this] { ShowCalendarApp(); }},
        {"Pengaturan", Skin::GearIcon(), SettingsColor, _shortcuts.Settings},
        {"Pinjol", Skin::CoinIcon(), PinjolColor, [this] { _loans.ShowPinjolApp(); }},
    };
    RectTransform& screen = _frame.PhoneScreen("HP");
    // The column is i % 4, but the row is only upper or lower: the sixth app, i = 5, goes to x =
    // 0.14 + 0.24 = 0.38 at height 0.3. A ninth app would land on the fifth, so growing the list
    // past eight needs a third height.
    for (int i = 0; i < int(std::size(apps)); ++i)
        AppTile(screen, apps[i], {0.14f + 0.24f * float(i % AppsInRow), i < AppsInRow ? 0.66f : 0.3f});
    // The empty action leaves out the back button, as the grid is the top level of the phone.
    _frame.PhoneNav(screen, {});
    _frame.Modal.SetRedraw(_frame.Home);
}

void Phone::AppTile(RectTransform& screen, const App& app, Vec2 center) {
    Image& tile = UI::CampaignUI::Picture(screen, app.Name, Whole, Skin::AppTile());
    tile.Tint = app.Tile;
    tile.Transform().Place(center, Vec2(0.5f), Vec2(0), Vec2(96));
    ButtonColors& shades = _frame.Modal.MakeButton(tile, app.Open).Shades;
    shades.Highlighted = shades.Selected = {1, 0.93f, 0.8f};
    shades.Pressed = {0.75f, 0.7f, 0.65f};
    Kit::PixelIcon(tile, app.Icon, app.Icon.Region.Height > 11 ? 4 : 5);
    Kit::Text(screen, app.Name, {center.x - 0.14f, center.y - 0.2f, center.x + 0.14f, center.y - 0.1f}, 16, Skin::Cream,
              Align::Center);
}

void Phone::ShowCalendarApp() {
    using Clock = const Systems::TimeSystem&;
    RectTransform& screen = _frame.PhoneScreen("KALENDER");
    RectTransform& sheet = PhoneFrame::Sheet(screen, {0.28f, 0.22f, 0.72f, 0.84f});
    // ClockText hands the clock to the lambda, which turns it into the label's text; the dash is
    // what the label is created with.
    ClockText::Attach(Kit::Text(sheet, "—", {0, 0.62f, 1, 0.88f}, 30, Skin::Accent, Align::Center),
                      [](Clock clock) { return Utf8::ToUpper(Kit::DayNameId(clock.CurrentDayName())); });
    ClockText::Attach(Kit::Text(sheet, "", {0, 0.4f, 1, 0.6f}, 20, Skin::TextDark, Align::Center),
                      [](Clock clock) { return "Minggu ke-" + std::to_string(clock.CurrentWeek()); });
    ClockText::Attach(Kit::Text(sheet, "--:--", {0, 0.14f, 1, 0.4f}, 34, Skin::TextDark, Align::Center),
                      [](Clock clock) { return clock.GetFormattedTime(); });
    _frame.PhoneNav(screen, _frame.Home);
}

} // namespace Dovi::Adventure
