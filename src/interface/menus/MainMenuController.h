#pragma once

#include "framework/core/AudioManager.h"
#include "framework/core/SceneNames.h"
#include "interface/panels/QuitConfirmationUI.h"

namespace Dovi::UI {

struct MainMenuParts {
    Handle<Button> NewGameButton, ContinueButton;
    std::string ChapterSelectSceneName = Core::SceneNames::ChapterSelect;
    std::string Chapter1CutsceneSceneName = Core::SceneNames::Chapter1Cutscene;
    Handle<Core::AudioManager> AudioManager;
    std::string BackgroundMusic;
    Handle<QuitConfirmationUI> QuitConfirmation;
};

/// The hub that every exit returns to. The scene binds its buttons to the three handlers.
class MainMenuController : public Component {
public:
    explicit MainMenuController(MainMenuParts parts) : _parts(std::move(parts)) {}

    /// Erases all progress.
    void OnNewGameClicked();
    void OnContinueClicked();
    void OnQuitClicked();

    /// Whether Escape has something to close.
    bool HasPanelOpen() const { return _parts.QuitConfirmation && _parts.QuitConfirmation->IsShowing(); }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    MainMenuParts _parts;
};

} // namespace Dovi::UI
