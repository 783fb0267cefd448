#pragma once

#include "framework/core/Singleton.h"
#include "interface/kit/Wiring.h"

namespace Dovi::UI {

/// Shows and hides a scene's three panels for its scripts. Any of them may be missing.
class UIManager : public Core::Singleton<UIManager> {
public:
    UIManager(Handle<GameObject> hudPanel, Handle<GameObject> inventoryPanel, Handle<GameObject> dialoguePanel)
        : _hudPanel(hudPanel), _inventoryPanel(inventoryPanel), _dialoguePanel(dialoguePanel) {}

    void ShowHUD(bool show) { SetShown(_hudPanel, show); }
    void ShowInventory(bool show) { SetShown(_inventoryPanel, show); }
    void ShowDialogue(bool show) { SetShown(_dialoguePanel, show); }
    void ToggleInventory() { ShowInventory(_inventoryPanel && !_inventoryPanel->IsActiveSelf()); }

private:
    void Awake() override { ClaimFirst(); }

    Handle<GameObject> _hudPanel, _inventoryPanel, _dialoguePanel;
};

} // namespace Dovi::UI
