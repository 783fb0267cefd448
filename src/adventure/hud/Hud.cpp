/*
 * Builds the exploration HUD under one root and keeps it fitted to the screen and the current
 * activity. BuildHud replaces the root and everything below it, lets other features add their
 * parts, and then asks the session for a refresh. After that, session changes rewrite the
 * objective line, while UpdateVisibility hides the root and refits the objective panel. The guide
 * and prompt setters need a built HUD.
 */
#include "adventure/hud/Hud.h"

#include "adventure/screens/Accented.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

constexpr int ObjectiveSize = 18, LeastObjectiveSize = 14;

} // namespace

Hud::Hud(ChapterSession& session, Screens& screens, RectTransform& layer, HudLinks links)
    : _session(session), _screens(screens), _layer(layer), _links(std::move(links)),
      _refreshing(session.OnChanged.Subscribe([this] {
          // The session can report changes before the first build, when there is no line to set.
          if (_objective)
              SetObjectiveLine();
      })) {}

void Hud::BuildHud() {
    if (_hud)
        _hud->Owner().Destroy();
    _hud = _layer->AddChild("Adventure HUD");
    _status = _hud->AddChild("Status").Owner().AddComponent<StatusBoard>(_session);
    BuildObjective();
    IconButton(Icon::Phone, "HP", Skin::PhoneIcon(), _links.OpenPhone);
    IconButton(Icon::Bag, "Tas", Skin::BagIcon(), _links.OpenBag);
    IconButton(Icon::Journal, "Jurnal", Skin::NotebookIcon(), _links.OpenJournal);
    IconButton(Icon::Pause, "Jeda", Skin::MenuIcon(), _links.Pause);

    _guide = _hud->AddChild("Guide").Owner().AddComponent<HintPlate>(Vec2(0.5f, 0.848f), 16, Skin::OrangeLight,
                                                                     _links.RouteArrow);
    _prompt = _hud->AddChild("Prompt").Owner().AddComponent<HintPlate>(Vec2(0.5f, 0.2175f), 18, Skin::TextLight);

    // Raised before the refresh, so that added pieces exist when it runs.
    OnBuilt.Raise(*_hud);
    _session.RefreshHud();
    UpdateVisibility();
}

void Hud::BuildObjective() {
    Image& panel = Kit::Frame(*_hud, {0.228f, 0.88f, 0.772f, 0.975f});
    _objective = Kit::Text(panel, "", Whole, ObjectiveSize);
    _objective->Style.Margin = {26, 0, 26, 0};
    _objective->Style.Wrap = false;
    _objective->Style.Ellipsis = true;
    // The text must exist by now, since the panel is found as its parent.
    _objectiveRoom = FitObjective();

    auto& button = panel.Owner().AddComponent<Button>();
    button.Shades = ButtonColors::None();
    button.Navigable = false;
    // Presses count only while the player can explore, as with the icons.
    button.IgnorePressesWhile([this] { return !_session.CanExplore(); });
    button.OnClick.Add(_links.PingObjective);
}

void Hud::IconButton(Icon icon, std::string_view name, Sprite picture, const Action& click) {
    // Counted from the right: Pause has slot 0 at -14, and Phone has slot 3 at -3 * 68 - 14 =
    // -218. Buttons of 60 leave gaps of 8.
    const auto slotFromRight = float(int(Icon::Pause) - int(icon));
    Button& button = _screens.Button(*_hud, name, Whole, click);
    button.IgnorePressesWhile([this] { return !_session.CanExplore(); });
    button.Transform().Place({1, 1}, {1, 1}, {-68 * slotFromRight - 14, -16}, Vec2(60));
    UI::CampaignUI::Label(button).Owner().SetActive(false);
    Kit::PixelIcon(button, picture, Skin::PixelScale);
    _hudIcons[std::size_t(icon)] = button;
}

bool Hud::Covers(const Rect& area) const {
    // Before the first build nothing is covered.
    return _objective && _status &&
           (ObjectivePanel().ScreenRect().Overlaps(area) || _status->ScreenArea().Overlaps(area));
}

void Hud::UpdateVisibility() {
    const CampaignActivity activity = _session.ActivityBeneath();
    _hud->Owner().SetActive(activity != CampaignActivity::Dialogue && activity != CampaignActivity::Combat);
    // The line was set for the room it had.
    if (const float room = FitObjective(); std::exchange(_objectiveRoom, room) != room)
        SetObjectiveLine();
}

void Hud::SetObjectiveLine() {
    // The task's own words come last, so a long line is set smaller before it is cut.
    Kit::SetLine(*_objective, _links.ObjectiveLine(), ObjectiveSize, LeastObjectiveSize);
}

float Hud::FitObjective() {
    // On a narrow screen, or one with a notch, it gives way to the status board and the icons at its sides. A turned
    // phone, full screen or the browser's bars can change that at any moment.
    constexpr float SideRoom = 290;
    RectTransform& panel = ObjectivePanel();
    // On a width of 1000 the left anchor lies at 228, which is 62 short of the side room, so the
    // panel becomes 124 narrower. On 1280 it lies at about 292 and the panel keeps its full width.
    const float crowding = std::max(0.f, SideRoom - _hud->Size().x * panel.Anchor.Min.x);
    panel.SizeDelta.x = -2 * crowding;
    return panel.Size().x;
}

std::string Hud::Objective(std::string_view tag, std::string_view title) {
    return fmt::format("{}   {}", Accented(tag), title);
}

} // namespace Dovi::Adventure
