#include "adventure/bag/Hotbar.h"

#include "interface/joystick/InventorySlotDrag.h"

namespace Dovi::Adventure {
namespace {

using Systems::InventorySystem;

constexpr float Height = 92, SlotSize = 64, SlotGap = 8, Padding = 14;
constexpr float HiddenGap = 12, SlideRate = 14;

/// At a room's door the camera can go no lower, and the player stands where the hotbar would.
bool WouldHide(Vec2 feet, const RectTransform& hotbar, float shownY) {
    const Camera* camera = Camera::Main();
    const Rect shown = hotbar.ScreenRect().Moved({0, (shownY - hotbar.Position.y) * Screen::Scale()});
    return camera && shown.Contains(camera->WorldToScreen(feet + Vec2(0, 0.3f)));
}

} // namespace

void Hotbar::BuildHotbar() {
    InventorySystem* inventory = InventorySystem::Instance();
    if (!inventory)
        return;
    const int count = int(inventory->Slots().size());
    Transform().Place({0.5f, 0}, {0.5f, 0}, {0, HotbarShownY},
                      {(SlotSize + SlotGap) * float(count) - SlotGap + 2 * Padding, Height});
    Owner().AddComponent<Image>(Skin::Tab());
    for (int index = 0; index < count; ++index)
        _hotbarSlots.push_back(BuildSlot(index));

    Listen(inventory->OnInventoryChanged, [this] { RefreshHotbar(); });
    Listen(inventory->OnSelectionChanged, [this](int selected) { RefreshHotbarSelection(selected); });
    RefreshHotbar();
}

Hotbar::Slot Hotbar::BuildSlot(int index) {
    Image& frame = UI::CampaignUI::Picture(*this, "Slot " + std::to_string(index + 1), Whole, Skin::Slot());
    frame.Transform().Place({0, 0.5f}, {0, 0.5f}, {Padding + (SlotSize + SlotGap) * float(index), 0}, Vec2(SlotSize));
    auto& button = frame.Owner().AddComponent<Button>();
    button.Navigable = false;
    button.IgnorePressesWhile([this, index] { return !_session.CanExplore() || !BagScreens::HoldsItem(index); });
    button.OnClick.Add([this, index] { _bag.ShowItemDetail(index, false); });

    Image& icon = UI::CampaignUI::Picture(frame, "Icon", Whole, {});
    icon.Transform().Inset(10);
    frame.Owner().AddComponent<UI::InventorySlotDrag>().Setup(index, &icon);
    Text& count = Kit::Text(frame, "", Whole, 14, Skin::TextDark, Align::BottomRight);
    count.Style.Margin = {0, 0, 6, 3};
    return {frame, icon, count};
}

void Hotbar::RefreshHotbar() {
    const InventorySystem& inventory = *Handle(InventorySystem::Instance());
    for (std::size_t index = 0; index < std::min(_hotbarSlots.size(), inventory.Slots().size()); ++index) {
        const Systems::InventorySlot& slot = inventory.Slots()[index];
        const Slot& view = _hotbarSlots[index];
        view.Icon->Picture = slot.Icon;
        view.Icon->SetEnabled(!slot.IsEmpty() && slot.Icon);
        view.Count->SetText(CountText(slot));
    }
    RefreshHotbarSelection(inventory.SelectedIndex());
}

void Hotbar::RefreshHotbarSelection(int selected) {
    for (std::size_t index = 0; index < _hotbarSlots.size(); ++index)
        _hotbarSlots[index].Frame->Tint = int(index) == selected ? Skin::OrangeLight : Colors::White;
}

void Hotbar::AnimateHotbar() {
    const bool moving =
        _session.Activity() == CampaignActivity::World && SqrLength(_session.Player->Body().Velocity) > 0.01f;
    _hotbarIdleFor = moving ? 0 : _hotbarIdleFor + Time::UnscaledDelta();
    const bool shown = _hotbarIdleFor >= HotbarShowDelay && !WouldHide(_session.PlayerPosition(), *this, HotbarShownY);
    const float goal = shown ? HotbarShownY : HiddenY();
    float& y = Transform().Position.y;
    y = UI::CampaignUI::ReducedMotion() ? goal : Lerp(y, goal, 1 - std::exp(-SlideRate * Time::UnscaledDelta()));
}

float Hotbar::HiddenY() const {
    // The HUD ends at the safe area, and the screen may go on below that.
    const RectTransform& hud = *Transform().Parent();
    return hud.ScreenToLocal(Vec2(0)).y - hud.LocalRect().Min.y - HiddenGap - Height;
}

} // namespace Dovi::Adventure
