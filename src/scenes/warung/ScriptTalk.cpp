/*
 * Lets the player talk to someone through a script. Interact starts a node through the dialogue
 * runner; the ScriptRunner's events then open the box, fill in speaker and text line by line, and
 * close it at the end. A press on the screen, on the button or on a key asks the runner to
 * continue. While the box is open the scene's controls are hidden, so the two are never shown
 * together by this code.
 */
#include "scenes/warung/ScriptTalk.h"

#include "framework/dialogue/DoviScriptDialogueRunner.h"
#include "framework/player/IInteractable.h"
#include "interface/kit/SpeakerTab.h"
#include "interface/kit/Wiring.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/Widgets.h"

namespace Dovi::Authored {
namespace {

class ScriptTalk : public Component, public Characters::IInteractable {
public:
    ScriptTalk(ScriptRunner& runner, std::string node, UI::DialogueHud controls)
        : _runner(runner), _node(std::move(node)), _controls(std::move(controls)) {}

    void Interact() override {
        // Starts from the same node at each interaction; without a dialogue runner the call does
        // nothing.
        if (auto* dialogue = Dialogue::DoviScriptDialogueRunner::Instance())
            dialogue->StartDialogue(_node);
    }

    // The component is expected on a child of the figure, such as an interaction point, so the
    // parent is the one who talks.
    GameObject* TalkAnchor() override { return Owner().Parent(); }

private:
    void Awake() override {
        // Built before the listeners are added, because they use the box, the line and the speaker
        // tab.
        BuildBox();
        _box->SetActive(false);
        Listen(_runner->OnDialogueStarted, [this] { ShowBox(true); });
        Listen(_runner->OnDialogueCompleted, [this] { ShowBox(false); });
        Listen(_runner->OnLine, [this](const ScriptLine& line) {
            _speaker.Show(line.Speaker);
            _line->SetText(line.Text);
        });
    }

    void Update() override {
        // The running test comes first, so outside a conversation the press isn't taken and E
        // stays available for interacting.
        if (_runner->IsRunning() && Input::TakeAnyPress({Key::Space, Key::Enter, Key::KeypadEnter, Key::E}))
            _runner->Continue();
    }

    void BuildBox() {
        // Shared by the full-screen catcher and the button, so both advance the script in the same
        // way.
        const auto next = [this] { _runner->Continue(); };
        RectTransform& canvas = CampaignUI::Canvas("ScriptCanvas", Layer::DialogueBox);
        _box = canvas.Owner();
        UI::Wire(*this, Catcher(canvas, "AdvanceCatcher"), next);

        RectTransform& panel = CampaignUI::Picture(SafeArea(canvas), "Script_Panel", Whole, PixelSkin::Panel());
        panel.Stretch({0.09f, 0, 0.91f, 0}, {0, 18}, {0, 168});
        _line = CampaignUI::Text(panel, "", Whole, 19);
        _line->Tint = PixelSkin::TextDark;
        _line->Style.Alignment = Align::TopLeft;
        _line->Style.Margin = {30, 36, 180, 20};
        Image& tab = CampaignUI::Panel(panel, "SpeakerTab", Whole, Colors::White);
        _speaker =
            UI::SpeakerTab(CampaignUI::Text(tab, "", Whole, 17), {.Left = 24, .Size = {160, 38}, .TextSize = 17});

        Button& button = CampaignUI::Button(panel, "Lanjut", Whole, next);
        button.Navigable = false;
        Pin(button, At::BottomRight, {-24, 24}, {140, 46});
    }

    void ShowBox(bool shown) {
        _box->SetActive(shown);
        // The pieces chosen by whoever built the HUD; they return as soon as the script completes.
        for (const auto& control : {_controls.JoystickRoot, _controls.InteractButtonRoot, _controls.InventoryPanelRoot,
                                    _controls.PauseButtonRoot, _controls.ObjectivePanelRoot})
            UI::SetShown(control, !shown);
    }

    Handle<ScriptRunner> _runner;
    std::string _node;
    UI::DialogueHud _controls;
    Handle<GameObject> _box;
    Handle<Text> _line;
    UI::SpeakerTab _speaker;
};

} // namespace

void AddScriptTalk(GameObject& speaker, std::string_view script, std::string node, const UI::DialogueHud& controls) {
    GameObject& host = GameObject::Create("Script runner");
    // The runner is created before ScriptTalk, which keeps a handle to it. The `controls` come
    // from AddSceneHud, so the HUD has to be built first.
    auto& runner = host.AddComponent<ScriptRunner>(script);
    host.AddComponent<Dialogue::DoviScriptDialogueRunner>();
    speaker.AddComponent<ScriptTalk>(runner, std::move(node), controls);
}

} // namespace Dovi::Authored
