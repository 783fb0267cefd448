/*
 * Builds the main menu: the game manager and audio, two drifting layers of scenery, then a column
 * with logo, tagline and three buttons. The controller is added once the buttons exist, since it
 * takes them among its parts, and the clicks are connected after that.
 */
#include "framework/core/GameManager.h"
#include "interface/menus/MainMenuController.h"
#include "scenes/menus/Menus.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/Widgets.h"

namespace Dovi::Authored {
namespace {

Button& MenuButton(RectTransform& column, int row, std::string_view label, Emphasis emphasis) {
    constexpr float FirstTop = 318, Pitch = 84;
    Button& button = LivelyButton(column, label, Whole, emphasis);
    CampaignUI::Label(button).Style.Size = 28;
    // Tops lie at 318, 402 and 486 below the column's top, 15 apart with a height of 69. The third
    // button ends at 555 in a column of 560, so a fourth row would need a taller column.
    Pin(button, At::Top, {0, -FirstTop - Pitch * float(row)}, {336, 69});
    return button;
}

} // namespace

void BuildMainMenu() {
    GameObject::Create("GameManager").AddComponent<Core::GameManager>();
    Core::AudioManager& audio = AddAudio();

    RectTransform& canvas = CampaignUI::Canvas("MainMenuCanvas", Layer::Scenery);
    AddTownBackdrop(canvas);
    constexpr Vec2 KeepDoviClearOfTheButtons{0.3f, 0};
    // Drifts by 24 against the town's 14, so the nearer layer moves further and the view gains
    // depth.
    AddDriftingPicture(canvas, "Menu/Foreground", 24, KeepDoviClearOfTheButtons);

    RectTransform& column = Pin(SafeArea(canvas).AddChild("Column"), At::Middle, {0, 10}, {600, 560});
    PinnedPicture(column, "Logo", Resources::LoadSprite("Menu/Logo"), At::Top, Vec2(0));
    Text& tagline = Outlined(CenteredText(column, "Cerita dari Kota Cempaka", Whole, 26, PixelSkin::TextLight));
    Pin(tagline, At::Top, {0, -216}, {600, 48});

    Button& newGame = MenuButton(column, 0, "Main Baru", Emphasis::Primary);
    Button& resume = MenuButton(column, 1, "Lanjutkan", Emphasis::Primary);
    Button& quit = MenuButton(column, 2, "Keluar", Emphasis::Secondary);

    // The music is handed to the controller along with the audio manager, whereas the chapter menu
    // starts it directly.
    auto& menu = canvas.Owner().AddComponent<UI::MainMenuController>(UI::MainMenuParts{
        .NewGameButton = newGame,
        .ContinueButton = resume,
        .AudioManager = audio,
        .BackgroundMusic = MenuTheme,
        .QuitConfirmation = AddQuitConfirmation(),
    });
    menu.Listen(newGame.OnClick, [&menu] { menu.OnNewGameClicked(); });
    menu.Listen(resume.OnClick, [&menu] { menu.OnContinueClicked(); });
    menu.Listen(quit.OnClick, [&menu] { menu.OnQuitClicked(); });
}

} // namespace Dovi::Authored
