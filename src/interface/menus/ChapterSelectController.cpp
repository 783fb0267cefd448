/*
 * Sets up the chapter cards from the stored progress and turns a click on a chapter into a change
 * of scene. A click has to pass three checks in order: the chapter is unlocked, its scene exists,
 * and the saved game has reached it and could be written. Only then is the chapter selected and
 * its scene loaded, so a failed save leaves the selection as it was.
 */
#include "interface/menus/ChapterSelectController.h"

#include "base/Log.h"
#include "framework/core/ChapterProgress.h"
#include "interface/kit/SceneTransition.h"
#include "interface/kit/Wiring.h"

#include <fmt/format.h>

namespace Dovi::UI {

namespace Progress = Core::ChapterProgress;

void ChapterSelectController::Start() {
    for (const Handle<ChapterCardUI>& card : _parts.ChapterCards) {
        if (!card)
            continue;
        const int number = card->ChapterNumber();
        // A chapter without a scene name stays locked even when the progress has opened it.
        card->SetLocked(!Progress::IsUnlocked(number) || GetChapterSceneName(number).empty());
        card->RefreshProgress();
        if (number == Progress::SelectedChapter())
            card->TakeFocus();
    }
}

void ChapterSelectController::Update() {
    if (Input::TakePress(Key::Escape))
        OnBackClicked();
}

std::string ChapterSelectController::GetChapterSceneName(int chapterNumber) const {
    if (chapterNumber == 1)
        return _parts.Chapter1SceneName;
    if (chapterNumber == 2)
        return _parts.Chapter2SceneName;
    // Numbers out of range, such as 0 or ChapterCount + 1, give an empty name, which Start treats
    // as locked.
    return chapterNumber > 2 && chapterNumber <= Progress::ChapterCount ? Core::SceneNames::SceneFor(chapterNumber)
                                                                        : "";
}

void ChapterSelectController::OnChapterClicked(int chapterNumber) {
    if (!Progress::IsUnlocked(chapterNumber))
        return;
    const std::string scene = GetChapterSceneName(chapterNumber);
    if (!Scenes::Exists(scene))
        return Log::Warning(fmt::format("[Dovi] Chapter {0} belum punya scene entry yang tersedia.", chapterNumber));

    std::string notice;
    Adventure::AdventureState state = Progress::LoadAdventure(notice);
    // The cards go by the keys beside the saved game; it cannot start a chapter that it has not reached.
    const bool reached = chapterNumber <= state.HighestUnlocked;
    // With chapter 2 saved and unfinished, a click on 2 keeps the state as it is, while a click on
    // 1 replaces it with a fresh start of 1.
    if (reached && (state.Chapter != chapterNumber || state.Completed))
        state = state.StartChapter(chapterNumber);
    // A chapter not reached skips the save altogether. A notice filled in by LoadAdventure goes
    // before the general text.
    if (!reached || !Progress::SaveAdventure(state))
        return ShowNotice(notice.empty() ? "Checkpoint belum tersimpan." : notice);

    Progress::SelectChapter(chapterNumber);
    SceneTransition::Load(scene);
}

void ChapterSelectController::OnBackClicked() {
    SceneTransition::Load(MainMenuSceneName);
}

void ChapterSelectController::ShowNotice(std::string_view notice) {
    SetShown(_parts.Notice, true);
    if (_parts.Notice)
        SetText(_parts.Notice->GetComponentInChildren<Text>(), notice);
}

} // namespace Dovi::UI
