/*
 * Runs the main menu: it skins the quit question, sets the game's state, and starts the music if
 * there is an audio manager. Whether a save exists decides both if Continue can be pressed and
 * which button gets the focus. New game and Continue leave through SceneTransition, while Quit
 * only opens the confirmation.
 */
#include "interface/menus/MainMenuController.h"

#include "framework/core/ChapterProgress.h"
#include "framework/core/GameManager.h"
#include "interface/kit/PixelSkin.h"
#include "interface/kit/SceneTransition.h"

namespace Dovi::UI {

void MainMenuController::Awake() {
    // Without a confirmation or its card there is nothing to skin, and the rest of the menu works
    // the same.
    const GameObject* card = _parts.QuitConfirmation ? _parts.QuitConfirmation->Owner().FindChild("Card") : nullptr;
    if (!card)
        return;
    if (Image* image = card->GetComponent<Image>())
        PixelSkin::StylePanel(*image);
    const GameObject* message = card->FindChild("MessageText");
    // Passes the text's own size back in, so the size set in the scene is kept.
    if (Text* text = message ? message->GetComponent<Text>() : nullptr)
        PixelSkin::StyleText(*text, text->Style.Size, PixelSkin::TextDark);
}

void MainMenuController::Start() {
    Core::GameManager::Enter(Core::GameState::MainMenu);
    const bool hasSave = Core::ChapterProgress::HasSave();
    if (_parts.ContinueButton)
        _parts.ContinueButton->Interactable = hasSave;
    // A new game does not ask before it erases, so a stray Enter must never land on it.
    Focus::Set((hasSave ? _parts.ContinueButton : _parts.NewGameButton).Get());
    if (_parts.AudioManager)
        _parts.AudioManager->PlayMusic(_parts.BackgroundMusic, true);
}

void MainMenuController::Update() {
    // The panel is checked first, so an Escape with nothing to close is not used up here.
    if (HasPanelOpen() && Input::TakePress(Key::Escape))
        _parts.QuitConfirmation->Hide();
}

void MainMenuController::OnNewGameClicked() {
    Core::ChapterProgress::StartNewGame();
    SceneTransition::Load(_parts.Chapter1CutsceneSceneName);
}

void MainMenuController::OnContinueClicked() {
    SceneTransition::Load(_parts.ChapterSelectSceneName);
}

void MainMenuController::OnQuitClicked() {
    if (_parts.QuitConfirmation)
        _parts.QuitConfirmation->Show();
}

} // namespace Dovi::UI
