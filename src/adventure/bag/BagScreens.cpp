#include "adventure/bag/BagScreens.h"

#include "framework/systems/ItemCatalog.h"
#include "interface/joystick/InventorySlotDrag.h"

#include <fmt/format.h>

namespace Dovi::Adventure {

using Systems::InventorySlot;
using Systems::InventorySystem;

std::string CountText(const InventorySlot& slot) {
    return !slot.IsEmpty() && slot.Quantity > 1 ? fmt::format("x{}", slot.Quantity) : "";
}

BagScreens::BagScreens(ChapterSession& session, Screens& screens) : _screens(screens) {
    if (InventorySystem* inventory = InventorySystem::Instance())
        _changes = inventory->OnInventoryChanged.Subscribe([this, &session] {
            if (session.Activity() == CampaignActivity::Bag)
                Bag();
        });
}

void BagScreens::Bag() {
    RectTransform& card = _screens.Card(CampaignActivity::Bag, "TAS  /  BARANG BAWAAN", "Isi tas Dovi");
    _screens.SetRedraw([this] { Bag(); });
    bool hasItems = false;
    if (const InventorySystem* inventory = InventorySystem::Instance())
        for (int index = 0; const InventorySlot& slot : inventory->Slots()) {
            DrawSlot(card, slot, index++);
            hasItems |= !slot.IsEmpty();
        }
    Kit::Text(card,
              hasItems ? "Klik barang untuk melihat detail • seret ke kotak lain untuk menata."
                       : "Tas masih kosong. Barang yang kamu ambil akan muncul di sini.",
              {0.04f, 0.67f, 0.96f, 0.75f}, 18, Skin::Accent);
    _screens.Button(card, "Kembali", {0.74f, 0.04f, 0.96f, 0.14f}, [this] { _screens.CloseModal(); });
    _screens.FocusFirst();
}

void BagScreens::DrawSlot(RectTransform& card, const InventorySlot& slot, int index) {
    const float left = 0.04f + 0.184f * float(index), right = left + 0.17f;
    Image& tile = Kit::Frame(card, {left, 0.3f, right, 0.66f}, Skin::Slot());
    Image* icon = nullptr;
    if (slot.IsEmpty()) {
        Kit::Text(card, "Kosong", {left, 0.19f, right, 0.29f}, 15, Skin::CreamShade * Color(0.8f, 0.8f, 0.8f),
                  Align::Center);
    } else {
        tile.Owner().Name = slot.ItemName;
        _screens.MakeButton(tile, [this, index] { ShowItemDetail(index, true); });
        if (slot.Icon)
            (icon = &Kit::Icon(tile, slot.Icon, Whole))->Transform().Inset(22);
        Kit::Text(tile, CountText(slot), Whole, 17, Skin::TextDark, Align::BottomRight);
        Kit::Text(card, slot.ItemName, {left, 0.16f, right, 0.29f}, 15, Skin::TextDark, Align::Top);
    }
    tile.Owner().AddComponent<UI::InventorySlotDrag>().Setup(index, icon);
}

bool BagScreens::HoldsItem(int index) {
    const InventorySystem* inventory = InventorySystem::Instance();
    return inventory && index >= 0 && std::size_t(index) < inventory->Slots().size() &&
           !inventory->Slots()[std::size_t(index)].IsEmpty();
}

void BagScreens::ShowItemDetail(int index, bool fromBag) {
    if (!HoldsItem(index))
        return;
    const Handle inventory(InventorySystem::Instance());
    const InventorySlot& slot = inventory->Slots()[index];
    const Systems::ItemCatalog::ItemInfo& info = Systems::ItemCatalog::Get(slot.ItemName);
    const bool selected = inventory->SelectedIndex() == index;

    RectTransform& card = _screens.Card(CampaignActivity::Item, "DETAIL BARANG", slot.ItemName);
    Kit::ItemTile(card, slot.Icon, {0.17f, 0.5f}, 170);
    Kit::Text(card,
              (slot.Quantity > 1 ? fmt::format("Jumlah: {}   ", slot.Quantity) : "") +
                  (selected ? "Sedang dipakai" : ""),
              {0.03f, 0.2f, 0.31f, 0.3f}, 16, Skin::Accent, Align::Center);
    Kit::Text(card, "KEGUNAAN", {0.34f, 0.64f, 0.96f, 0.72f}, 17, Skin::Accent);
    Kit::Text(card, info.Usage, {0.34f, 0.46f, 0.96f, 0.64f}, 18, Skin::TextDark, Align::TopLeft);
    Kit::Text(card, "FUN FACT", {0.34f, 0.37f, 0.96f, 0.45f}, 17, Skin::Accent);
    Kit::Text(card, info.FunFact, {0.34f, 0.15f, 0.96f, 0.37f}, 17, Skin::TextDark, Align::TopLeft);

    _screens.Button(card, selected ? "Lepas" : "Pakai", {0.04f, 0.035f, 0.28f, 0.13f},
                    [this, inventory, index, fromBag] {
                        inventory->Select(index);
                        ShowItemDetail(index, fromBag);
                    });
    _screens.Button(card, fromBag ? "Kembali ke Tas" : "Kembali", {0.7f, 0.035f, 0.96f, 0.13f},
                    [this, fromBag] { fromBag ? Bag() : _screens.CloseModal(); });
    _screens.FocusFirst();
}

void BagScreens::ShowItemReceived(const ReceivedItem& item) {
    RectTransform& panel = _screens.Popup(CampaignActivity::Item, {0.3f, 0.2f, 0.7f, 0.8f});
    Kit::Text(panel, "Aku mendapatkan " + item.Name, {0.06f, 0.68f, 0.94f, 0.9f}, 24, Skin::TextDark, Align::Center);
    Kit::ItemTile(panel, item.Icon, {0.5f, 0.47f}, 112);
    _screens.Button(panel, "OK", {0.3f, 0.08f, 0.7f, 0.24f}, [this] { _screens.CloseModal(); });
    _screens.FocusFirst();
}

} // namespace Dovi::Adventure
