#pragma once

#include "adventure/bag/BagScreens.h"

namespace Dovi::Adventure {

/// The bag's slots at the foot of the HUD. It ducks out of the way while the player walks.
class Hotbar : public Widget {
public:
    Hotbar(const ChapterSession& session, BagScreens& bag) : _session(session), _bag(bag) {}

private:
    static constexpr float HotbarShownY = 14, HotbarShowDelay = 0.3f;

    struct Slot {
        Handle<Image> Frame, Icon;
        Handle<Text> Count;
    };

    void Awake() override { BuildHotbar(); }
    void Update() override { AnimateHotbar(); }
    void BuildHotbar();
    void AnimateHotbar();
    Slot BuildSlot(int index);
    void RefreshHotbar();
    void RefreshHotbarSelection(int selected);
    float HiddenY() const;

    const ChapterSession& _session;
    BagScreens& _bag;
    std::vector<Slot> _hotbarSlots;
    float _hotbarIdleFor = HotbarShowDelay;
};

} // namespace Dovi::Adventure
