#pragma once

#include "framework/core/AudioManager.h"
#include "framework/dialogue/DialogueManager.h"
#include "interface/dialogue/ChoiceList.h"
#include "interface/dialogue/PortraitView.h"
#include "interface/kit/SpeakerTab.h"

namespace Dovi::UI {

/// The pieces of a scene's HUD that give way to the dialogue box.
struct DialogueHud {
    Handle<GameObject> JoystickRoot, InteractButtonRoot, InventoryPanelRoot, PauseButtonRoot, ObjectivePanelRoot;
};

/// What the scene laid out. Any of it may be missing.
struct DialogueBoxParts {
    Handle<GameObject> DialogueBoxRoot;
    Handle<RectTransform> PanelRect;
    Handle<Text> SpeakerNameText, DialogueText, ChoiceStatusText;
    Handle<Image> PortraitImage;
    Handle<Button> NextButton;
    /// Unseen and as large as the screen, for clicks beside the box.
    Handle<Button> AdvanceCatcherButton;
    ChoiceList::Template ChoiceButtonTemplate;
    Handle<RectTransform> ChoiceButtonContainer;
    DialogueHud Hud;
    Handle<Core::AudioManager> AudioManager;
    std::string ButtonClickSfx;

    ChoiceMetrics Metrics;
    float PortraitEnterDuration = 0.35f, PortraitEnterOffsetX = 120;
};

/// Shows what the dialogue manager plays, and hands it the player's clicks and keys. It goes on an object outside the
/// box, which it hides.
class DialogueUI : public Component {
public:
    explicit DialogueUI(DialogueBoxParts parts);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ApplyPixelSkin();
    bool TrySubscribe();
    void SetBoxVisible(bool visible);

    void Open();
    void ShowLine(const Dialogue::DialogueLine& line);
    void ShowChoices(const std::vector<Dialogue::DialogueChoice>& choices);
    void ResizePanelForChoices();
    void Close();

    Routine TypeLine();
    void SkipTyping();
    void CompleteTypewriter();
    Routine PulseNext();
    void StopPulse();

    bool OffersNext() const { return _parts.NextButton && _parts.NextButton->Owner().IsActiveSelf(); }
    void Next();
    void Choose(const Dialogue::DialogueChoice& choice);
    void PlayClick();

    DialogueBoxParts _parts;
    SpeakerTab _speakerTab;
    PortraitView _portrait;
    ChoiceList _choices;
    std::vector<Subscription> _listening;
    std::int64_t _keyboardBlockedUntilFrame = -1;
    bool _isTyping = false;
    RoutineHandle _typewriter, _nextPulse;
};

} // namespace Dovi::UI
