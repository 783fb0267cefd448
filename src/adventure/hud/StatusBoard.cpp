/*
 * Shows the day, place, time and money on a board, with three percentage bars below it. Awake
 * builds the pieces first, then subscribes to the session and to whichever systems exist, and
 * finally fills everything in. Changes of money, energy or score rewrite just their own piece,
 * while a new minute, a new day or a session change refreshes the whole. Missing systems are
 * covered by fallback values. The board can also turn see-through when a given position in the
 * world lies behind it.
 */
#include "adventure/hud/StatusBoard.h"

#include "framework/systems/CurrencySystem.h"
#include "framework/systems/EnergySystem.h"
#include "framework/systems/ScoreSystem.h"
#include "framework/systems/TimeSystem.h"
#include "model/rules/NpcSchedule.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

using namespace Systems;
using UI::CampaignUI::Picture;

constexpr Vec2 TopLeft{0, 1};
constexpr float Left = 14, Width = 262;
constexpr int LocationSize = 13, LeastLocationSize = 11;

Text& StatusText(RectTransform& parent, int size, Align alignment) {
    Text& text = Kit::Text(parent, "", Whole, size, Skin::TextDark, alignment);
    text.Style.Margin = {10, 0, 10, 0};
    text.Style.Wrap = false;
    text.Style.Ellipsis = true;
    return text;
}

RectTransform& StatusRow(RectTransform& board, std::string name, float top, float left) {
    constexpr float Height = 28;
    // Stretched across the board's width and hung from its top edge: `top` is negative, and the
    // row reaches 28 further down. The right margin equals the board's usual left one.
    return Picture(board, std::move(name), Whole, Skin::Slot())
        .Transform()
        .Stretch({0, 1, 1, 1}, {left, top - Height}, {-Left, top});
}

void StatusIcon(RectTransform& board, Sprite sprite, float centerY) {
    // The pivot is at the middle of the left side, so the height given is the centre of a row: one
    // with its top at -56 needs -56 - 14 = -70.
    Picture(board, "Icon", Whole, sprite).Transform().Place(TopLeft, {0, 0.5f}, {Left, centerY}, Vec2(26));
}

} // namespace

void StatusBoard::Awake() {
    BuildStatusBoard();
    // The board ends at -22 - 130 = -152. Each bar is 30 high and starts 36 below the one before,
    // which keeps gaps of 6 throughout.
    _energy = StatusBar("Energy", Skin::BoltIcon(), -158, {0.55f, 0.88f, 0.36f}, "");
    _logic = StatusBar("Financial logic", Skin::ChartIcon(), -194, {0.45f, 0.7f, 1}, "Logika Finansial");
    _sharia = StatusBar("Sharia compliance", Skin::CrescentIcon(), -230, {1, 0.8f, 0.3f}, "Kepatuhan Syariah");
    FollowSystems();
    // Last, as it writes to every text and bar made above.
    RefreshStatusBoard();
}

void StatusBoard::BuildStatusBoard() {
    RectTransform& board = Picture(*this, "Status board", Whole, Skin::Button());
    board.Place(TopLeft, TopLeft, {Left, -22}, {Width, 130});
    // The group sits on the board, so its rows, icons and day tab fade together. The bars hang
    // from the widget itself and keep their own opacity.
    _statusFade = board.Owner().AddComponent<CanvasGroup>();

    // Centred 2 above the board's top edge, the tab sticks out by 17 and reaches 13 into it, short
    // of the first row at 22. Its width of 110 lasts only until the first refresh.
    _dayTab = Picture(board, "Day tab", Whole, Skin::Tab()).Transform().Place(TopLeft, {0, 0.5f}, {Left, 2}, {110, 30});
    _dayText = StatusText(*_dayTab, 15, Align::Center);
    _location = StatusText(StatusRow(board, "Location row", -22, Left), LocationSize, Align::Center);
    // Starts at 48 to leave room for the icon, which spans 14 to 40.
    _clockText = StatusText(StatusRow(board, "Clock row", -56, 48), 15, Align::Left);
    StatusIcon(board, Skin::ClockIcon(), -70);
    _moneyText = StatusText(StatusRow(board, "Money row", -90, 48), 15, Align::Left);
    StatusIcon(board, Skin::CoinIcon(), -104);
}

StatusBoard::Bar StatusBoard::StatusBar(const std::string& name, Sprite icon, float top, Color color,
                                        std::string label) {
    RectTransform& box = Picture(*this, name + " icon", Whole, Skin::Button());
    Kit::PixelIcon(box.Place(TopLeft, TopLeft, {Left, top}, {34, 30}), icon, 2);

    RectTransform& bar = Picture(*this, name + " bar", Whole, Skin::Slot());
    // The bar begins 4 after its icon box and ends at 52 + 224 = 276, level with the board's right
    // edge at 14 + 262.
    bar.Place(TopLeft, TopLeft, {Left + 38, top}, {Width - 38, 30});
    Image& fill = Picture(bar.AddChild("Fill area").Inset(4), "Fill", Whole, Skin::BarFill());
    fill.Tint = color;
    return {bar.Owner().AddComponent<Slider>(fill), StatusText(bar, 13, Align::Center), std::move(label)};
}

void StatusBoard::Bar::SetBar(float percent01) const {
    Fill->SetValue(percent01);
    // The number is read back from the slider, so the caption agrees with what the bar shows. A
    // value of 0.5 reads "Logika Finansial  50%", or just "50%" for a bar without a label.
    Caption->SetText(fmt::format("{}{}{}%", Label, Label.empty() ? "" : "  ", RoundToInt(Fill->Value() * 100)));
}

void StatusBoard::FollowSystems() {
    Listen(_session.OnChanged, [this] { RefreshStatusBoard(); });
    // Systems are looked up once here. One that appears later is not followed, though the next
    // full refresh does read it.
    if (TimeSystem* clock = TimeSystem::Instance()) {
        Listen(clock->OnMinuteChanged, [this] { RefreshStatusBoard(); });
        Listen(clock->OnDayChanged, [this] { RefreshStatusBoard(); });
    }
    if (CurrencySystem* money = CurrencySystem::Instance())
        Listen(money->OnMoneyChanged, [this](int amount) { RefreshStatusMoney(amount); });
    if (EnergySystem* energy = EnergySystem::Instance())
        Listen(energy->OnEnergyChanged, [this](float percent01) { RefreshStatusEnergy(percent01); });
    if (ScoreSystem* score = ScoreSystem::Instance()) {
        Listen(score->OnFinancialLogicChanged, [this](float percent01) { RefreshStatusLogic(percent01); });
        Listen(score->OnShariaComplianceChanged, [this](float percent01) { RefreshStatusSharia(percent01); });
    }
}

void StatusBoard::RefreshStatusBoard() {
    const TimeSystem* clock = TimeSystem::Instance();
    _dayText->SetText(
        fmt::format("Hari {}  •  {}", _session.State.Day, clock ? Kit::DayNameId(clock->CurrentDayName()) : "—"));
    // The tab grows with its text, as day numbers and day names differ in length.
    _dayTab->SizeDelta.x = _dayText->PreferredWidth() + 44;
    _clockText->SetText(clock ? fmt::format("{}   •   {}", clock->GetFormattedTime(),
                                            NpcSchedule::Label(NpcSchedule::PartOf(clock->CurrentHour())))
                              : "--:--");
    RefreshLocation();

    const CurrencySystem* money = CurrencySystem::Instance();
    const EnergySystem* energy = EnergySystem::Instance();
    const ScoreSystem* score = ScoreSystem::Instance();
    // Without a currency system the money comes from the saved state. Without the others, energy
    // reads as full and both scores as half.
    RefreshStatusMoney(money ? money->CurrentMoney() : _session.State.Money);
    RefreshStatusEnergy(energy ? energy->EnergyPercent01() : 1);
    RefreshStatusLogic(score ? score->FinancialLogicPercent01() : 0.5f);
    RefreshStatusSharia(score ? score->ShariaCompliancePercent01() : 0.5f);
}

void StatusBoard::RefreshLocation() {
    // The area's name comes last, so a long line is set smaller before it is cut.
    Kit::SetLine(*_location,
                 _session.TutorialActive() ? fmt::format("BAB {}  •  {}", _session.Chapter(), _session.AreaName())
                                           : fmt::format("BAB {}  •  HARI {}  •  {}", _session.Chapter(),
                                                         _session.State.Day, _session.AreaName()),
                 LocationSize, LeastLocationSize);
}

void StatusBoard::RefreshStatusMoney(int amount) {
    _moneyText->SetText(CurrencySystem::FormatRupiah(amount));
}

Rect StatusBoard::ScreenArea() const {
    // The lowest bar is enough: joined with the board, its rectangle takes in the other two bars
    // between them.
    return Board().ScreenRect().Union(_sharia.Fill->Owner().GetComponent<RectTransform>()->ScreenRect());
}

void StatusBoard::FadeStatusBoard(Vec2 position) {
    constexpr float SeeThrough = 0.25f, FadeSpeed = 4;
    if (const Camera* camera = Camera::Main()) {
        const Vec2 seen = camera->WorldToViewport(position);
        // Viewport coordinates run from 0 to 1 with y upwards, so this is the upper left part of
        // the view, where the board lies.
        const float goal = seen.x < 0.34f && seen.y > 0.58f ? SeeThrough : 1;
        // A full fade from 1 to 0.25 takes 0.75 / 4, about 0.19 seconds, on unscaled time. Without
        // a camera the opacity stays as it was.
        _statusFade->Alpha = MoveTowards(_statusFade->Alpha, goal, FadeSpeed * Time::UnscaledDelta());
    }
}

} // namespace Dovi::Adventure
