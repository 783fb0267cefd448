/*
 * Lays out the interface of a scene and connects it to the player. Two canvases are used: one
 * under the dialogue box for status, objective, inventory and touch controls, and one over it for
 * the balance feedback and the pause card. The helpers return the root object of what they made,
 * and AddSceneHud gathers those that give way to a conversation into a DialogueHud.
 * AddWorldServices has to run first, as the inventory is sized from its system, and the player
 * must exist to be bound to the joystick.
 */
#include "scenes/warung/SceneHud.h"

#include "framework/systems/InventorySystem.h"
#include "interface/hud/HUDController.h"
#include "interface/hud/ObjectiveUI.h"
#include "interface/hud/ScoreBalanceFeedbackUI.h"
#include "interface/hud/UIManager.h"
#include "interface/joystick/InventoryUI.h"
#include "interface/joystick/VirtualJoystick.h"
#include "interface/menus/PauseMenuController.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/Widgets.h"

namespace Dovi::Authored {
namespace {

// The dialogue box has order 40, so it covers the HUD at 20 and lies under the overlay at 50. The
// popups at 60, the quit question among them, still come out above the pause card.
constexpr int HudLayer = 20, OverDialogue = 50;
constexpr float Edge = 16;

// Sets the object's name, not the content. The text covers the whole parent, and no other place is
// chosen for it here.
Text& NamedText(RectTransform& parent, std::string name, std::string_view content = {}) {
    Text& text = CampaignUI::Text(parent, content, Whole, 14);
    text.Owner().Name = std::move(name);
    return text;
}

Slider& Bar(RectTransform& hud, const std::string& name, std::string_view label) {
    // For "Energy" this makes a text named "EnergyLabel" beside a bar named "Energy".
    NamedText(hud, name + "Label", label);
    RectTransform& bar = hud.AddChild(name);
    CampaignUI::Panel(bar, "Background", Whole, Colors::White);
    return bar.Owner().AddComponent<Slider>(CampaignUI::Panel(bar.AddChild("Fill Area"), "Fill", Whole, Colors::White));
}

GameObject& AddStatus(RectTransform& screen) {
    RectTransform& hud =
        Pin(CampaignUI::Panel(screen, "HUD_Panel", Whole, Colors::White), At::TopLeft, {Edge, -26}, {250, 216});
    NamedText(hud, "BalanceHint", "Jaga keduanya di sekitar 50%");
    NamedText(hud, "MoneyLabel", "Uang");
    // Braced initialisers run from top to bottom, so the order of these members is also the order
    // in which the children are created. Several texts share the name "Percent" and are told apart
    // by the member they are assigned to.
    hud.Owner().AddComponent<UI::HUDController>(UI::HudParts{
        .DayWeekText = NamedText(hud, "DayWeek"),
        .EnergySlider = Bar(hud, "Energy", "Energi"),
        .EnergyPercentText = NamedText(hud, "Percent"),
        .FinancialLogicSlider = Bar(hud, "FinancialLogic", "Logika Finansial"),
        .FinancialLogicPercentText = NamedText(hud, "Percent"),
        .ShariaComplianceSlider = Bar(hud, "ShariaCompliance", "Kepatuhan Syariah"),
        .ShariaCompliancePercentText = NamedText(hud, "Percent"),
        .MoneyText = NamedText(hud, "Money"),
    });
    return hud.Owner();
}

/// Dark, for the light colours that are written on it.
RectTransform& DarkPanel(RectTransform& parent, std::string name, Vec2 point, Vec2 offset, Vec2 size) {
    RectTransform& frame =
        Pin(CampaignUI::Picture(parent, std::move(name), Whole, PixelSkin::Tab()), point, offset, size);
    // Returns the inner face, so content lands inside the border. Whoever needs the whole panel,
    // border included, has to go up one step to its parent.
    return CampaignUI::Panel(frame, "Face", Whole, Dusk).Transform().Inset(2 * PixelSkin::PixelScale);
}

GameObject& AddObjective(RectTransform& screen) {
    RectTransform& panel = DarkPanel(screen, "Objective_Panel", At::TopRight, {-Edge, -88}, {390, 132});
    Text& progress = CampaignUI::Text(panel, "", {0.76f, 0.66f, 1, 1}, 16);
    // Title and progress share the top row, and their boxes overlap between 0.76 and 0.84;
    // aligning this one to the right keeps a short count away from the title.
    progress.Style.Alignment = Align::Right;
    Text& steps = CampaignUI::Text(panel, "", {0.01f, 0, 1, 0.7f}, 16);
    steps.Style.Alignment = Align::TopLeft;
    steps.Style.LineHeight = 1.4f;
    steps.Tint = Colors::White;
    panel.Owner().AddComponent<UI::ObjectiveUI>(UI::ObjectiveParts{
        .TitleText = CampaignUI::Text(panel, "", {0.01f, 0.66f, 0.84f, 1}, 18),
        .ProgressText = progress,
        .StepsText = steps,
        .AccentImage = CampaignUI::Panel(panel, "Accent", {0, 0, 0.012f, 1}, Colors::White),
    });
    // The frame, not the face: hiding just the face would leave an empty border on the screen.
    return *panel.Owner().Parent();
}

void AddBalanceFeedback(RectTransform& screen) {
    RectTransform& panel = DarkPanel(screen, "Balance_Panel", At::Top, {0, -Edge}, {520, 108});
    // The component sits on `screen` and receives the frame as an argument, so switching the frame
    // off leaves the component's own object active.
    screen.Owner().AddComponent<UI::ScoreBalanceFeedbackUI>(panel.Owner().Parent(),
                                                            CenteredText(panel, "", Whole, 19, Colors::White));
}

GameObject& AddInventory(RectTransform& screen) {
    constexpr float SlotSize = 60, Gap = 6, Padding = 12;
    // Reads the live system, so AddWorldServices must have created it before the HUD is built.
    const int count = int(Systems::InventorySystem::Instance()->Slots().size());
    RectTransform& panel = CampaignUI::Picture(screen, "Inventory_Panel", Whole, PixelSkin::Button());
    // The gap after the last slot is taken off, then the padding is added on both sides. Eight
    // slots would give 8 * 66 - 6 + 24 = 546 by 84.
    Pin(panel, At::Bottom, {0, Edge}, Vec2(float(count) * (SlotSize + Gap) - Gap, SlotSize) + 2 * Padding);

    std::vector<Handle<UI::InventorySlotUI>> slots;
    for (int i = 0; i < count; ++i) {
        Image& slot = CampaignUI::Picture(panel, "Slot", Whole, PixelSkin::Slot());
        slot.RaycastTarget = true;
        // Slots are pinned by their left edges, 66 apart: the first starts at 12, the second at
        // 78.
        Pin(slot, {0, 0.5f}, {Padding + float(i) * (SlotSize + Gap), 0}, Vec2(SlotSize));
        Image& icon = CampaignUI::Picture(slot, "Icon", {0.15f, 0.15f, 0.85f, 0.85f}, {});
        // The box runs a tenth of the slot, 6 units, past its right edge, so the number straddles
        // the corner of the icon.
        Text& quantity = Outlined(CenteredText(slot, "", {0.4f, 0, 1.1f, 0.5f}, 15, Colors::White));
        slots.push_back(slot.Owner().AddComponent<UI::InventorySlotUI>(icon, quantity));
    }
    panel.Owner().AddComponent<UI::InventoryUI>(std::move(slots));
    return panel.Owner();
}

GameObject& AddJoystick(RectTransform& screen, Player::PlayerController& player) {
    Image& base = CampaignUI::Picture(screen, "VirtualJoystick", Whole, PixelSkin::JoystickBase());
    Pin(base, At::BottomLeft, Vec2(40), Vec2(168));
    RectTransform& knob =
        Pin(CampaignUI::Picture(base, "Knob", Whole, PixelSkin::JoystickKnob()), At::Middle, Vec2(0), Vec2(72));
    // Configure hands over the base and the knob before the player is bound, so the player never
    // holds a stick without its parts. The knob, 72 wide in a base of 168, has 48 units free
    // around it when centred.
    auto& joystick = base.Owner().AddComponent<UI::VirtualJoystick>();
    joystick.Configure(&base.Transform(), &knob);
    player.BindJoystick(&joystick);
    return base.Owner();
}

GameObject& AddInteractButton(RectTransform& screen, Handle<Player::PlayerController> player) {
    Image& face = CampaignUI::Picture(screen, "InteractButton", Whole, PixelSkin::Disc());
    Pin(face, At::BottomRight, {-40, 40}, Vec2(104));
    CenteredText(face, "E", Whole, 34, PixelSkin::TextLight);
    auto& button = face.Owner().AddComponent<Button>();
    button.Navigable = false;
    // Guards the listener below, which uses `player` without a test of its own: a press is ignored
    // while the player is gone or has nothing to interact with. Keep the two together. The handle
    // is captured by value, so the lambdas don't depend on this function's parameter.
    button.IgnorePressesWhile([player] { return !player || !player->CanInteract(); });
    button.OnClick.Add([player] { player->Interact(); });
    return face.Owner();
}

/// Returns the button that opens it.
GameObject& AddPauseMenu(RectTransform& screen, RectTransform& overlay) {
    Button& open = LivelyButton(screen, "Jeda", Whole, Emphasis::Primary);
    // Keeps keyboard focus off the button, so a key meant for the game can't press it.
    open.Navigable = false;
    Pin(open, At::TopRight, Vec2(-Edge), {110, 58});

    Image& shade = CampaignUI::Panel(overlay, "PauseMenuPanel", Whole, Dusk.WithAlpha(0.66f), true);
    RectTransform& card =
        Pin(CampaignUI::Picture(shade, "Card", Whole, PixelSkin::Panel()), At::Middle, Vec2(0), {420, 300});
    CenteredText(card, "Istirahat sebentar", {0.06f, 0.68f, 0.94f, 0.92f}, 28, PixelSkin::TextDark);
    // Placed on the overlay canvas and not on the shade, which it receives as the menu's root.
    // AddQuitConfirmation creates a canvas of its own, so that popup is no child of this menu.
    overlay.Owner().AddComponent<UI::PauseMenuController>(UI::PauseMenuParts{
        .Actions = &InputActions::Default(),
        .PauseMenuRoot = shade.Owner(),
        .PauseButton = open,
        .ResumeButton = LivelyButton(card, "Lanjutkan", {0.12f, 0.41f, 0.88f, 0.62f}, Emphasis::Primary),
        .ExitButton = LivelyButton(card, "Keluar", {0.12f, 0.14f, 0.88f, 0.35f}, Emphasis::Secondary),
        .QuitConfirmation = AddQuitConfirmation(),
    });
    return open.Owner();
}

} // namespace

UI::DialogueHud AddSceneHud(Player::PlayerController& player) {
    RectTransform& screen = SafeArea(CampaignUI::Canvas("SceneHud", HudLayer));
    RectTransform& overlay = CampaignUI::Canvas("SceneOverlay", OverDialogue);
    GameObject& status = AddStatus(screen);
    // The feedback keeps clear of notches, while the pause menu below gets the bare overlay
    // canvas, so its shade reaches the edges of the screen.
    AddBalanceFeedback(SafeArea(overlay));
    const UI::DialogueHud controls{
        .JoystickRoot = AddJoystick(screen, player),
        .InteractButtonRoot = AddInteractButton(screen, player),
        .InventoryPanelRoot = AddInventory(screen),
        .PauseButtonRoot = AddPauseMenu(screen, overlay),
        .ObjectivePanelRoot = AddObjective(screen),
    };
    // Comes after the controls, since the box takes them, and UIManager comes last because it
    // needs the box too. The status panel is not among the controls and goes to UIManager alone.
    GameObject& dialogue = AddDialogueBox(controls).Owner();
    GameObject::Create("UIManager").AddComponent<UI::UIManager>(status, controls.InventoryPanelRoot, dialogue);
    return controls;
}

} // namespace Dovi::Authored
