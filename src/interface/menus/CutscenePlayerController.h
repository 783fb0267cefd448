#pragma once

#include "interface/kit/SpeakerTab.h"
#include "interface/menus/CutsceneScene.h"

namespace Dovi::UI {

struct Cutscene {
    std::vector<CutsceneScene> Scenes;
    std::string NextSceneName = "SampleScene";
    /// The chapter to store again as completed at the end; 0 for none.
    int CompletedChapterNumber = 0;
};

/// What the scene laid out. Any of it may be missing.
struct CutsceneLayout {
    /// One for each panel of a scene, back to front. Panels beyond them share the last.
    std::vector<Handle<Image>> SlotImages;
    Handle<GameObject> DialogueBox;
    Handle<Text> SpeakerNameText, DialogueText;
    Handle<GameObject> IntroTextRoot;
    Handle<Text> IntroText;
};

/// Plays a cutscene panel by panel, in the manner of a visual novel, and then changes to the scene that follows it.
class CutscenePlayerController : public Component {
public:
    static constexpr float RevealStartScale = 1.05f;
    static constexpr float RevealDuration = 0.45f;

    CutscenePlayerController(Cutscene cutscene, CutsceneLayout layout)
        : _cutscene(std::move(cutscene)), _layout(std::move(layout)) {}

    void OnNextClicked();
    void OnSkipClicked() { FinishCutscene(); }

private:
    struct Slot {
        Handle<Image> Picture;
        Handle<CanvasGroup> Group;
        Handle<AspectFitter> Fitter;

        /// From 0, large and unseen, to 1.
        void Reveal(float share) const;
    };

    void Awake() override { ApplyNovelLayout(); }
    void Start() override { PlayCurrentScene(); }
    void Update() override;

    void ApplyNovelLayout();
    void AddSlot(Image& picture);
    void PlayCurrentScene();
    void RevealNextPart();
    Routine Reveal();
    void CompleteReveal();
    const Slot* NewestSlot() const;
    void ShowDialogue(std::string_view speaker, std::string_view line);
    void FinishCutscene();

    Cutscene _cutscene;
    CutsceneLayout _layout;
    std::vector<Slot> _slots;
    SpeakerTab _speakerTab;
    std::size_t _sceneIndex = 0;
    /// The next part to reveal.
    std::size_t _partIndex = 0;
    RoutineHandle _revealing, _leaving;
};

} // namespace Dovi::UI
