#pragma once

#include "interface/panels/QuitConfirmationUI.h"

namespace Dovi::UI {

struct PauseMenuParts {
    InputActions* Actions = nullptr;
    std::string ActionMapName = "UI", CancelActionName = "Cancel";
    Handle<GameObject> PauseMenuRoot;
    Handle<Button> PauseButton, ResumeButton, ExitButton;
    Handle<QuitConfirmationUI> QuitConfirmation;
};

/// The small pause menu of a scene that is no chapter. It leaves the game's state alone.
class PauseMenuController : public Component {
public:
    explicit PauseMenuController(PauseMenuParts parts) : _parts(std::move(parts)) {}

private:
    void Awake() override;
    void OnEnable() override { EnableCancel(true); }
    void OnDisable() override { EnableCancel(false); }
    void Update() override;

    void EnableCancel(bool enabled);
    void Open();
    void Close();
    void AskToQuit();
    void Cancel();

    PauseMenuParts _parts;
    InputAction* _cancelAction = nullptr;
};

} // namespace Dovi::UI
