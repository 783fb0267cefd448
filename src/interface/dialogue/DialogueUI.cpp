/*
 * Puts the dialogue manager's events on screen and hands clicks and keys back to it. Enabling
 * hides the box and keeps trying to subscribe until a manager exists; after that, the manager's
 * events open the box, fill it line by line and close it. A line without choices shows the next
 * button and is typed out, while a line with choices appears in full at once. The active state of
 * the next button decides whether reading on is possible, so it must be set before the typing
 * starts or is completed.
 */
#include "interface/dialogue/DialogueUI.h"

#include "interface/dialogue/Typewriter.h"
#include "interface/kit/CampaignUI.h"
#include "interface/kit/PixelSkin.h"
#include "interface/kit/Wiring.h"

namespace Dovi::UI {

using Dialogue::DialogueChoice;
using Dialogue::DialogueLine;
using Dialogue::DialogueManager;

DialogueUI::DialogueUI(DialogueBoxParts parts)
    : _parts(std::move(parts)),
      _portrait(*this, _parts.PortraitImage, _parts.PortraitEnterDuration, _parts.PortraitEnterOffsetX),
      _choices(*this, _parts.ChoiceButtonTemplate, _parts.ChoiceButtonContainer, _parts.Metrics) {}

void DialogueUI::Awake() {
    ApplyPixelSkin();
    // Next copes with a line still being typed, so the button needs no test of its own.
    Wire(*this, _parts.NextButton, [this] { Next(); });
    // A tap beside the box reads on only where the box itself offers to.
    const Handle<Button> backdrops[] = {
        _parts.AdvanceCatcherButton, _parts.DialogueBoxRoot ? _parts.DialogueBoxRoot->GetComponent<Button>() : nullptr};
    for (const Handle<Button>& backdrop : backdrops)
        if (backdrop) {
            // The handle lets this test outlive the component: once the component is gone, the
            // test tells the button to ignore presses.
            backdrop->IgnorePressesWhile([ui = Handle(this)] { return !ui || !ui->OffersNext(); });
            Wire(*this, backdrop, [this] { Next(); });
        }
}

void DialogueUI::ApplyPixelSkin() {
    if (Image* panel = _parts.DialogueBoxRoot ? _parts.DialogueBoxRoot->GetComponent<Image>() : nullptr)
        PixelSkin::StylePanel(*panel);

    if (Text* name = _parts.SpeakerNameText.Get(); name && name->Transform().Parent()) {
        // The tab is made under the name's old parent before the name moves into it, so it takes
        // the name's place in the layout.
        Image& tab = CampaignUI::Panel(*name->Transform().Parent(), "SpeakerTab", Whole, Colors::White);
        name->Owner().SetParent(&tab.Owner());
        _speakerTab = SpeakerTab(*name, {.Left = 24, .Size = {160, 38}, .TextSize = 17});
    }
    if (Text* line = _parts.DialogueText.Get()) {
        PixelSkin::StyleText(*line, 19, PixelSkin::TextDark);
        RectTransform& rect = line->Transform();
        // The left and top insets change; the bottom and right ones stay as the scene laid them
        // out.
        rect.Stretch(rect.Anchor, {30, rect.OffsetMin().y}, {rect.OffsetMax().x, -32});
    }
    if (Text* status = _parts.ChoiceStatusText.Get())
        PixelSkin::StyleText(*status, status->Style.Size, PixelSkin::Accent);
}

// The box is hidden before the wait begins, because TrySubscribe may open it again for a dialogue
// already under way.
void DialogueUI::OnEnable() {
    SetBoxVisible(false);
    StartRoutine(Until([this] { return TrySubscribe(); }));
}

void DialogueUI::OnDisable() {
    StopAllRoutines();
    // Letting the subscriptions go here keeps a later OnEnable, which subscribes afresh, from
    // hearing the same event twice.
    _listening.clear();
    _portrait.Forget();
}

// Returning false asks the waiting routine to try again; true ends the wait.
bool DialogueUI::TrySubscribe() {
    DialogueManager* manager = DialogueManager::Instance();
    if (!manager)
        return false;
    _listening.push_back(manager->OnDialogueStarted.Subscribe([this] { Open(); }));
    _listening.push_back(manager->OnLineDisplayed.Subscribe([this](const DialogueLine& line) { ShowLine(line); }));
    _listening.push_back(manager->OnChoiceRejected.Subscribe(
        [this](const std::string& message) { SetText(_parts.ChoiceStatusText, message); }));
    _listening.push_back(manager->OnDialogueEnded.Subscribe([this] { Close(); }));
    // A dialogue that began before the subscription has already raised its events, so its current
    // line is shown by hand.
    if (const DialogueLine* line = manager->CurrentLine()) {
        Open();
        ShowLine(*line);
    }
    return true;
}

// The HUD pieces take the opposite state to the box, so one call swaps the two.
void DialogueUI::SetBoxVisible(bool visible) {
    SetShown(_parts.DialogueBoxRoot, visible);
    SetShown(_parts.PortraitImage, visible);
    SetShown(_parts.AdvanceCatcherButton, visible);
    const DialogueHud& hud = _parts.Hud;
    for (const Handle<GameObject>& root : {hud.JoystickRoot, hud.InteractButtonRoot, hud.InventoryPanelRoot,
                                           hud.PauseButtonRoot, hud.ObjectivePanelRoot})
        SetShown(root, !visible);
}

void DialogueUI::Open() {
    constexpr int DeafFrames = 2;
    SetText(_parts.ChoiceStatusText, "");
    SetBoxVisible(true);
    // Opened on frame 100, the box ignores keys up to and including frame 102 and reads them from
    // 103. A key press that began the dialogue is thus not also taken as one to read on. Clicks
    // are not held back.
    _keyboardBlockedUntilFrame = Time::FrameCount() + DeafFrames;
}

void DialogueUI::ShowLine(const DialogueLine& line) {
    SetText(_parts.ChoiceStatusText, "");
    _speakerTab.Show(line.SpeakerName);
    // A manager exists here: it is either raising this event or was just found by TrySubscribe.
    _portrait.Show(DialogueManager::Instance()->CurrentSpeakerPortrait());
    ShowChoices(line.Choices);
    SetShown(_parts.NextButton, !line.HasChoices());
    // The pulse belongs to the previous line. It has to stop before CompleteTypewriter, which
    // starts a new one only when none is running.
    StopPulse();

    SetText(_parts.DialogueText, line.Text);
    // A routine left over from the last line would go on setting the visible length of the new
    // text.
    _typewriter.Stop();
    if (line.HasChoices())
        CompleteTypewriter();
    else
        _typewriter = StartRoutine(TypeLine());
}

void DialogueUI::ShowChoices(const std::vector<DialogueChoice>& choices) {
    _choices.Clear();
    // The buttons must exist before the panel is sized, since its height comes from the list, and
    // they enter once the panel has that size.
    _choices.Spawn(choices, [this](const DialogueChoice& choice) { Choose(choice); });
    ResizePanelForChoices();
    _choices.Enter();
}

void DialogueUI::ResizePanelForChoices() {
    if (_parts.PanelRect)
        _parts.PanelRect->SizeDelta.y = _choices.PanelHeight();
}

void DialogueUI::Close() {
    // An earlier listener to this end may have begun the next dialogue already, and that one is on show.
    if (DialogueManager::AnyActive())
        return;
    SetBoxVisible(false);
    // An empty list removes the buttons and sizes the panel for none.
    ShowChoices({});
    SetText(_parts.ChoiceStatusText, "");
    _typewriter.Stop();
    // Stopping the routine skips its closing call to CompleteTypewriter, so the flag has to be
    // cleared by hand.
    _isTyping = false;
    StopPulse();
    _portrait.Forget();
}

Routine DialogueUI::TypeLine() {
    _isTyping = true;
    if (_parts.DialogueText)
        co_await Typewrite(_parts.DialogueText);
    CompleteTypewriter();
}

// Reached when typing runs out, when it is skipped, and at once for a line with choices. The last
// gets no pulse, because its next button is hidden.
void DialogueUI::CompleteTypewriter() {
    _isTyping = false;
    if (_parts.DialogueText)
        _parts.DialogueText->VisibleCharacters = TextBlock::Everything;
    if (OffersNext() && !_nextPulse.IsRunning() && !CampaignUI::ReducedMotion() && !CampaignUI::ReducedFlash())
        _nextPulse = StartRoutine(PulseNext());
}

// Runs until it is stopped or the group is gone. The sine is mapped to 0 to 1, so the opacity
// swings between 0.72 and 1, once in about 1.85 seconds. Unscaled time keeps it going while the
// game's clock stands still. The button must exist, which OffersNext has checked.
Routine DialogueUI::PulseNext() {
    constexpr float Faintest = 0.72f, Speed = 3.4f;
    const Handle<CanvasGroup> group = _parts.NextButton->Owner().GetOrAddComponent<CanvasGroup>();
    for (float t = 0; group; t += Time::UnscaledDelta()) {
        group->Alpha = Lerp(Faintest, 1, 0.5f + 0.5f * std::sin(Speed * t));
        co_await NextFrame();
    }
}

void DialogueUI::StopPulse() {
    _nextPulse.Stop();
    // A stopped pulse leaves the opacity wherever it was, so it is put back to full.
    if (auto* group = _parts.NextButton ? _parts.NextButton->Owner().GetComponent<CanvasGroup>() : nullptr)
        group->Alpha = 1;
}

void DialogueUI::Update() {
    const bool open = _parts.DialogueBoxRoot && _parts.DialogueBoxRoot->IsActive();
    if (!open || Time::FrameCount() <= _keyboardBlockedUntilFrame)
        return;
    // The list reads its own keys only in a frame without one of these presses.
    if (!Input::TakeAnyPress({Key::Space, Key::Enter, Key::KeypadEnter, Key::E}))
        _choices.ReadKeys();
    else if (OffersNext())
        Next();
    else if (_isTyping)
        SkipTyping();
}

void DialogueUI::SkipTyping() {
    // The routine stops first, or its next step would cut the text back to a partial length.
    _typewriter.Stop();
    CompleteTypewriter();
}

// The first press during typing completes the line, and the one after it advances the dialogue.
void DialogueUI::Next() {
    PlayClick();
    if (_isTyping)
        SkipTyping();
    else if (DialogueManager* manager = DialogueManager::Instance())
        manager->AdvanceDialogue();
}

void DialogueUI::Choose(const DialogueChoice& choice) {
    PlayClick();
    if (DialogueManager* manager = DialogueManager::Instance())
        manager->SelectChoice(choice);
}

void DialogueUI::PlayClick() {
    if (_parts.AudioManager)
        _parts.AudioManager->PlaySfx(_parts.ButtonClickSfx);
}

} // namespace Dovi::UI
