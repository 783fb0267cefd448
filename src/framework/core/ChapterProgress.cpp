/*
 * Keeps chapter progress in the preference store: whole adventure states pass through
 * `AdventureSave`, while the unlocked, selected and completed chapters are read from keys of their
 * own. Chapter numbers are clamped as they are read, so a value out of range still yields a
 * chapter that exists. A restore notice waits in shared state between the load that caused it and
 * the one call that takes it.
 */
#include "framework/core/ChapterProgress.h"

#include "engine/Engine.h"

#include <fmt/format.h>

namespace Dovi::Core::ChapterProgress {

using namespace Adventure;

namespace {

struct Untold {
    std::string Notice;
};

} // namespace

std::string GetCompletedKey(int chapterNumber) {
    return AdventureSave::CompletedKey(chapterNumber);
}

AdventureState LoadAdventure(std::string& notice) {
    AdventureState state = AdventureSave::Load(Preferences(), notice);
    // A read-only copy says so at every load; a restore says it once, and the next store makes it the current copy.
    if (!notice.empty() && !state.ReadOnlySave)
        Shared<Untold>().Notice = notice;
    return state;
}

std::string TakeRestoreNotice() {
    return std::exchange(Shared<Untold>().Notice, {});
}

bool SaveAdventure(const AdventureState& state) {
    return AdventureSave::Store(Preferences(), state);
}

bool HasSave() {
    return Preferences().GetInt(HasSaveKey) == 1;
}

int HighestChapterUnlocked() {
    return std::clamp(Preferences().GetInt(HighestChapterUnlockedKey, 1), 1, ChapterCount);
}

int SelectedChapter() {
    // The upper bound is the highest unlocked chapter: a stored 4 with only 2 unlocked gives 2.
    return std::clamp(Preferences().GetInt(SelectedChapterKey, 1), 1, HighestChapterUnlocked());
}

bool IsUnlocked(int chapterNumber) {
    return chapterNumber >= 1 && chapterNumber <= HighestChapterUnlocked();
}

bool IsCompleted(int chapterNumber) {
    return Preferences().GetInt(GetCompletedKey(chapterNumber)) == 1;
}

void StartNewGame() {
    PreferenceStore& store = Preferences();
    // The backup and both legacy copies go as well, or a later load could bring the old game back
    // from one of them.
    for (const char* key :
         {AdventureSave::Key, AdventureSave::BackupKey, AdventureSave::LegacyKey, AdventureSave::LegacyBackupKey})
        store.DeleteKey(key);
    for (const char* key : {HasSaveKey, HighestChapterUnlockedKey, SelectedChapterKey})
        store.SetInt(key, 1);
    for (int chapter = 1; chapter <= ChapterCount; ++chapter) {
        store.DeleteKey(GetCompletedKey(chapter));
        store.DeleteKey(fmt::format("Dovi_Chapter_{0}_Checkpoint", chapter));
        store.DeleteKey(fmt::format("Dovi_Chapter_{0}_Clues", chapter));
    }

    // Throws away a notice about the game just erased, which would otherwise be told in the new
    // one.
    TakeRestoreNotice();
    AdventureState fresh;
    fresh.TutorialStep = 1;
    SaveAdventure(fresh);
}

void SelectChapter(int chapterNumber) {
    if (!IsUnlocked(chapterNumber))
        return;
    PreferenceStore& store = Preferences();
    store.SetInt(HasSaveKey, 1);
    store.SetInt(SelectedChapterKey, chapterNumber);
    // A failed write is logged and goes no further, because callers count on nothing here
    // throwing.
    try {
        store.Save();
    } catch (const StoreError& error) {
        Log::Warning(fmt::format("[Dovi] Pilihan bab belum tersimpan: {}", error.what()));
    }
}

void CompleteChapter(int chapterNumber) {
    // Not passed on, but `LoadAdventure` has already remembered a restore for `TakeRestoreNotice`.
    std::string notice;
    const AdventureState state = LoadAdventure(notice);
    if (state.Chapter == chapterNumber && state.Completed)
        SaveAdventure(state);
}

} // namespace Dovi::Core::ChapterProgress
