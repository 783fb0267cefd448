/*
 * Steps through a list of scenes, each a run of picture parts or one screen of text, and then
 * leaves for the scene that follows. Awake prepares the slots that Start needs to show the first
 * part. Two indexes hold the place: _sceneIndex is the scene on show, and _partIndex is one past
 * the part on show. Each press finishes the reveal under way, reveals the next part or moves on a
 * scene, and both the last scene and Escape lead to FinishCutscene.
 */
#include "interface/menus/CutscenePlayerController.h"

#include "base/Log.h"
#include "framework/core/ChapterProgress.h"
#include "interface/kit/PixelSkin.h"
#include "interface/kit/SceneTransition.h"
#include "interface/kit/Wiring.h"

namespace Dovi::UI {
namespace {

void StyleText(Text& text, Color color) {
    constexpr float Size = 22;
    PixelSkin::StyleText(text, Size, color);
    text.Style.Margin = {};
}

void LayOutBox(GameObject& box) {
    auto& rect = box.GetOrAddComponent<RectTransform>();
    // The anchors set last span 3% to 97% of the parent's width, so a width of 0 on top of them
    // makes the box 94% as wide as its parent. Only the height of 170 is fixed.
    rect.Place(Vec2(0), {0.5f, 0}, {0, 20}, {0, 170}).Anchor = {0.03f, 0, 0.97f, 0};
    if (Image* image = box.GetComponent<Image>())
        PixelSkin::StylePanel(*image);
}

} // namespace

void CutscenePlayerController::Slot::Reveal(float share) const {
    Group->Alpha = share;
    // At a share of 0.5 the picture is half opaque and 1.025 times its size.
    Picture->Owner().SetLocalScale(Lerp(RevealStartScale, 1, share));
}

void CutscenePlayerController::ApplyNovelLayout() {
    // Missing pictures are skipped, so _slots can be shorter than SlotImages and its indexes need
    // not match the layout's.
    for (const Handle<Image>& picture : _layout.SlotImages)
        if (picture)
            AddSlot(*picture);
    if (_layout.DialogueBox)
        LayOutBox(*_layout.DialogueBox);
    if (_layout.SpeakerNameText)
        _speakerTab = SpeakerTab(*_layout.SpeakerNameText, {.Left = 28, .Size = {180, 40}, .TextSize = 18});
    if (Text* line = _layout.DialogueText.Get()) {
        StyleText(*line, PixelSkin::TextDark);
        line->Style.Alignment = Align::TopLeft;
        line->Transform().Stretch(Whole, {30, 22}, {-200, -32});
    }
    if (_layout.IntroText)
        StyleText(*_layout.IntroText, PixelSkin::Cream);
    if (GameObject* next = Owner().FindChild("NextButton")) {
        auto& rect = next->GetOrAddComponent<RectTransform>();
        rect.Position = {-58, 38};
        rect.SizeDelta = {150, 46};
    }
}

void CutscenePlayerController::AddSlot(Image& picture) {
    if (RectTransform* frame = picture.Transform().Parent()) {
        frame->Pivot = Vec2(0.5f);
        frame->Stretch(Whole);
    }
    // The fitter alone governs the proportions: it makes the picture cover the whole frame and
    // lets the excess hang over.
    picture.PreserveAspect = false;
    GameObject& slot = picture.Owner();
    _slots.push_back({picture, slot.GetOrAddComponent<CanvasGroup>(),
                      slot.AddComponent<AspectFitter>(AspectFitter::Mode::EnvelopeParent)});
}

void CutscenePlayerController::Update() {
    if (Input::TakeAnyPress({Key::Space, Key::Enter, Key::KeypadEnter}))
        OnNextClicked();
    else if (Input::TakePress(Key::Escape))
        FinishCutscene();
}

void CutscenePlayerController::OnNextClicked() {
    // A press during a reveal only completes it. The routine has to stop first, or it would go on
    // changing a panel that is already finished.
    if (_revealing.IsRunning()) {
        _revealing.Stop();
        CompleteReveal();
    } else if (_sceneIndex >= _cutscene.Scenes.size()) {
        // This check has to come before the next one, which indexes Scenes with _sceneIndex.
        FinishCutscene();
    } else if (_partIndex < _cutscene.Scenes[_sceneIndex].Parts.size()) {
        RevealNextPart();
    } else {
        // A text scene has no parts, so the first press on it already comes here.
        ++_sceneIndex;
        PlayCurrentScene();
    }
}

void CutscenePlayerController::PlayCurrentScene() {
    // A cutscene without scenes ends here straight from Start.
    if (_sceneIndex >= _cutscene.Scenes.size())
        return FinishCutscene();
    const CutsceneScene& scene = _cutscene.Scenes[_sceneIndex];
    _partIndex = 0;
    ShowDialogue("", "");
    // Clears the last scene's pictures, which would otherwise stay visible behind a text screen or
    // the first part.
    for (const Slot& slot : _slots)
        SetShown(slot.Picture, false);
    SetShown(_layout.IntroTextRoot, scene.IsTextOnlyScene());
    if (scene.IsTextOnlyScene())
        SetText(_layout.IntroText, scene.IntroText);
    else
        RevealNextPart();
}

void CutscenePlayerController::RevealNextPart() {
    // The index moves on before the slot is chosen, so NewestSlot and CompleteReveal subtract 1 to
    // get back to this part.
    const Sprite sprite = _cutscene.Scenes[_sceneIndex].Parts[_partIndex++].CroppedSprite();
    if (const Slot* slot = NewestSlot()) {
        slot->Picture->Picture = sprite;
        // A part without a picture has no ratio to give, so the fitter keeps its old one.
        if (sprite)
            slot->Fitter->Ratio = sprite.AspectRatio();
        SetShown(slot->Picture, true);
    }
    _revealing = StartRoutine(Reveal());
}

Routine CutscenePlayerController::Reveal() {
    // The pointer stays good across the wait because slots are added only in Awake. Without slots
    // there is nothing to fade, and the line of speech appears at once.
    if (const Slot* slot = NewestSlot())
        co_await Tween(RevealDuration, [slot](float t) { slot->Reveal(Ease::OutCubic(t)); });
    CompleteReveal();
}

// Sets the final state outright, so it works from wherever the fade stood. It is reached both from
// the end of Reveal and from a press that cuts the reveal short.
void CutscenePlayerController::CompleteReveal() {
    if (const Slot* newest = NewestSlot()) {
        newest->Reveal(1);
        // Older panels go only now, as they serve as the background while the newest fades in over
        // them.
        for (const Slot& slot : _slots)
            SetShown(slot.Picture, &slot == newest);
    }
    const CutscenePanelPart& part = _cutscene.Scenes[_sceneIndex].Parts[_partIndex - 1];
    ShowDialogue(part.SpeakerName, part.Line);
}

const CutscenePlayerController::Slot* CutscenePlayerController::NewestSlot() const {
    // With 3 slots, parts 1, 2 and 3 use slots 0, 1 and 2, and part 4 uses slot 2 again.
    // _partIndex must be at least 1 here, or the subtraction wraps around.
    return _slots.empty() ? nullptr : &_slots[std::min(_partIndex, _slots.size()) - 1];
}

void CutscenePlayerController::ShowDialogue(std::string_view speaker, std::string_view line) {
    SetShown(_layout.DialogueBox, !line.empty());
    _speakerTab.Show(speaker);
    SetText(_layout.DialogueText, line);
}

void CutscenePlayerController::FinishCutscene() {
    // The routine may still be waiting for another scene change. Further presses in that time must
    // not store the chapter again or start a second wait.
    if (_leaving.IsRunning())
        return;
    if (_cutscene.CompletedChapterNumber > 0)
        Core::ChapterProgress::CompleteChapter(_cutscene.CompletedChapterNumber);
    const std::string& next = _cutscene.NextSceneName;
    if (Scenes::Exists(next))
        _leaving = StartRoutine(SceneTransition::LoadWhenFree(next));
    else
        Log::Error("[Dovi] Scene tujuan cutscene '" + next + "' tidak tersedia di Build Settings.");
}

} // namespace Dovi::UI
