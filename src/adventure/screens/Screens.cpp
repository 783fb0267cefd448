#include "adventure/screens/Screens.h"

namespace Dovi::Adventure {
namespace {

// The second half of a double tap must not land on the screen that the first half opened.
constexpr double ClickGuard = 0.13;

void AddEyebrow(RectTransform& card, std::string_view eyebrow) {
    RectTransform& tab = UI::CampaignUI::Picture(card, "Eyebrow tab", Whole, Skin::Tab());
    const float width = Kit::Caption(tab, eyebrow, 16).PreferredWidth() + 40;
    tab.Place({0.025f, 1}, {0, 0.5f}, Vec2(0), {width, Kit::Scaled(40)});
}

} // namespace

RectTransform& Screens::ClearModal(CampaignActivity screen) {
    Discard();
    // Tab leads to the HUD only until the first screen; from then on the HUD answers to its keys alone.
    _hudButtons.clear();
    RectTransform& root = _layer->AddChild(std::string(NameOf(screen)));
    _open.Root = root.Owner();
    _openedAt = Time::UnscaledNow();
    _session.Enter(screen);
    Kit::Panel(root, Whole, Kit::Dim);
    return root.AddChild("Safe Area").Owner().AddComponent<SafeAreaFitter>();
}

RectTransform& Screens::Card(CampaignActivity screen, std::string_view eyebrow, std::string_view title) {
    constexpr Anchors Place{0.075f, 0.1f, 0.925f, 0.86f};
    constexpr float FrameClearance = 8, MostGrowth = 44;
    RectTransform& frame = Popup(screen, Place);
    AddEyebrow(frame, eyebrow);

    // A phone is wider and lower than the reference; the card takes back some of its height from the HUD above it.
    const float growth = std::clamp(Place.Height() * Screen::Reference.y - frame.Size().y, 0.f, MostGrowth);
    frame.Stretch(Place, Vec2(0), {0, growth});
    RectTransform& card = frame.AddChild("Card").Stretch(Whole, {0, FrameClearance}, Vec2(0));
    Kit::Text(card, title, {0.03f, 0.76f, 0.97f, 0.9f}, 31);
    return card;
}

void Screens::CloseModal() {
    const CampaignActivity closed = _session.Activity();
    Discard();
    _session.SetPlaying();
    OnClosed.Raise(closed);
}

void Screens::Discard() {
    if (const Modal old = std::exchange(_open, {}); old.Root)
        old.Root->Destroy();
}

void Screens::Redraw() {
    // By a copy, as drawing replaces the screen that holds it.
    if (const Action redraw = _open.Redraw)
        redraw();
}

void Screens::RedrawForNewDay() {
    if (_open.Daily)
        Redraw();
}

void Screens::Suspend() {
    _suspended = std::exchange(_open, {});
    if (_suspended.Root)
        _suspended.Root->SetActive(false);
}

void Screens::Restore() {
    Discard();
    _open = std::exchange(_suspended, {});
    if (_open.Root) {
        _open.Root->SetActive(true);
        FocusFirst();
    }
}

Engine::Button& Screens::Button(RectTransform& parent, std::string_view label, Anchors anchors, Action click) {
    Engine::Button& button = UI::CampaignUI::Button(parent, label, anchors, {});
    UI::CampaignUI::Label(button).Style.Size = float(Kit::Scaled(19));
    return Enlist(button, std::move(click));
}

Engine::Button& Screens::MakeButton(Image& face, Action click) {
    return Enlist(face.Owner().AddComponent<Engine::Button>(), std::move(click));
}

Engine::Button& Screens::Enlist(Engine::Button& button, Action click) {
    button.IgnorePressesWhile([this] { return Time::UnscaledNow() - _openedAt < ClickGuard; });
    button.OnClick.Add(std::move(click));
    const bool isOnScreen = _open.Root && button.Owner().IsWithin(*_open.Root);
    auto& list = isOnScreen ? _open.Buttons : _hudButtons;
    std::erase_if(list, [](const Handle<Engine::Button>& known) { return !known; });
    list.emplace_back(button);

    // In the world the arrow keys walk, so only Tab leads to the HUD.
    button.Navigable = isOnScreen;
    return button;
}

std::vector<Engine::Button*> Screens::UsableButtons() const {
    std::vector<Engine::Button*> usable;
    for (const Handle<Engine::Button>& button : IsOpen() ? _open.Buttons : _hudButtons)
        if (button && button->IsUsable())
            usable.push_back(button.Get());
    return usable;
}

void Screens::FocusFirst() {
    if (const auto usable = UsableButtons(); !usable.empty())
        Focus::Set(usable.front());
}

void Screens::CycleFocus(int direction) {
    const auto usable = UsableButtons();
    const int count = int(usable.size());
    const int found = int(std::find(usable.begin(), usable.end(), Focus::Current()) - usable.begin());
    if (count > 0)
        Focus::Set(usable[std::size_t(((found < count ? found : -1) + direction + 2 * count) % count)]);
}

} // namespace Dovi::Adventure
