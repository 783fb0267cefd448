#pragma once

#include "adventure/bag/Belongings.h"
#include "adventure/screens/Screens.h"

namespace Dovi::Adventure {

/// The bag, one item's details, and the pop-up for an item just received.
class BagScreens {
public:
    BagScreens(ChapterSession& session, Screens& screens);

    void Bag();
    /// Shows nothing for a slot that `HoldsItem` says is empty.
    void ShowItemDetail(int index, bool fromBag);
    static bool HoldsItem(int index);
    void ShowItemReceived(const ReceivedItem& item);

private:
    void DrawSlot(RectTransform& card, const Systems::InventorySlot& slot, int index);

    Screens& _screens;
    Subscription _changes;
};

/// "x2"; nothing for a single item.
std::string CountText(const Systems::InventorySlot& slot);

} // namespace Dovi::Adventure
