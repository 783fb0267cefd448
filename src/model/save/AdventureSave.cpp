/*
 * Loads and stores the game under several preference keys, so that a damaged or outdated copy does
 * not cost the player their progress. Loading tries the current copy, its backup and then the
 * older release's copies, and each is parsed, migrated and validated before it is accepted. If
 * none will do, a fresh state is built from the plain integer mirrors, and it is read-only when
 * any saved copy exists. Storing encodes first, sets the present copy aside, and only then writes
 * the new text and the mirrors.
 */
#include "model/save/AdventureSave.h"

#include "base/Log.h"
#include "model/content/AdventureContent.h"
#include "model/content/Lists.h"
#include "model/rules/Checks.h"
#include "model/save/SaveDocument.h"

#include <fmt/core.h>

#include <algorithm>

namespace Dovi::Adventure::AdventureSave {
namespace {

using AdventureContent::ChapterCount;

constexpr int VersionWithoutEncounters = 2;
constexpr int VersionWithoutDays = 3;

constexpr char RestoredNotice[] = "Progres dipulihkan dari cadangan; checkpoint lama tetap disimpan.";
constexpr char UpgradedNotice[] = "Checkpoint diperbarui; progres dan bab terbuka dipertahankan.";
constexpr char ReadOnlyNotice[] = "Checkpoint tidak didukung atau rusak. Simpan dinonaktifkan agar data lama tetap "
                                  "aman. Gunakan Main Baru untuk memulai ulang.";

// The steps chain: a version 2 state becomes version 3 and then current in one call. Any other
// version is left alone, and Valid refuses it unless it is already current.
void Migrate(AdventureState& state) {
    if (state.Version == VersionWithoutEncounters) {
        const std::string encounter = AdventureContent::EncounterId(state.Chapter);
        // A completed chapter is valid only if all its tasks are complete, so the encounter such a
        // save knows nothing of is added as done. The Progress test avoids a second record with
        // the same id.
        if (state.Completed && Within(state.Chapter, 2, ChapterCount) && !state.Progress(encounter))
            state.Tasks.push_back({.Id = encounter, .Complete = true});
        state.Version = VersionWithoutDays;
    }
    if (state.Version == VersionWithoutDays) {
        // Day 1 is the lowest that Valid accepts.
        state.Day = 1;
        state.Version = AdventureState::CurrentVersion;
    }
}

std::optional<AdventureState> Playable(SaveDocument::Contents contents) {
    if (!contents.State)
        return std::nullopt;
    // Migration has to come before validation, since Valid accepts the current version only.
    Migrate(*contents.State);
    return contents.State->Valid() ? std::move(contents.State) : std::nullopt;
}

bool FutureVersion(const SaveDocument::Contents& contents) {
    // An absent version compares as less than any number, so text without a readable version does
    // not count as a future one.
    return contents.Version > AdventureState::CurrentVersion;
}

AdventureState FromMirrors(const PreferenceStore& store) {
    AdventureState state;
    // Out-of-range values are pulled in rather than refused: a stored 0 becomes 1.
    state.HighestUnlocked = std::clamp(store.GetInt(HighestUnlockedKey, 1), 1, ChapterCount);
    for (int chapter = 1; chapter <= ChapterCount; ++chapter) {
        if (store.GetInt(CompletedKey(chapter)) != 1)
            continue;
        state.CompletedChapters.push_back(chapter);
        // A completed chapter that is still locked would make a state that can never be stored.
        state.HighestUnlocked = std::max(state.HighestUnlocked, chapter);
    }
    // The selected chapter is clamped last, against the final limit. With 1 unlocked but chapter 2
    // marked complete, the limit has risen to 2 and a selected 2 is kept.
    return state.StartChapter(std::clamp(store.GetInt(SelectedChapterKey, 1), 1, state.HighestUnlocked));
}

/// An older copy keeps the chapters that were unlocked and completed after it was made, which the mirrors remember.
void KeepUnlocks(const PreferenceStore& store, AdventureState& state) {
    const AdventureState mirrored = FromMirrors(store);
    state.HighestUnlocked = std::max(state.HighestUnlocked, mirrored.HighestUnlocked);
    for (const int chapter : mirrored.CompletedChapters)
        if (!Lists::Contains(state.CompletedChapters, chapter))
            state.CompletedChapters.push_back(chapter);
    // Missing chapters were added at the end, so 1, 3 and then 2 go back to 1, 2, 3.
    std::sort(state.CompletedChapters.begin(), state.CompletedChapters.end());
}

std::optional<AdventureState> BestCopy(const PreferenceStore& store, std::string& notice) {
    SaveDocument::Contents current = SaveDocument::Read(store.GetString(Key));
    // A save from a newer game ends the search at once. Going on to the backup would present older
    // progress as if it were the latest.
    if (FutureVersion(current))
        return std::nullopt;
    if (auto state = Playable(std::move(current)))
        return state;

    // The notice is set only when the copy under that key can be used, so a failed attempt leaves
    // it empty for the next.
    const auto fallBack = [&](const char* key, const char* explanation) {
        auto state = Decode(store.GetString(key));
        if (state) {
            KeepUnlocks(store, *state);
            notice = explanation;
        }
        return state;
    };
    // Once the current key has been written, the older release's copies are out of date.
    if (auto state = fallBack(BackupKey, RestoredNotice); state || store.HasKey(Key))
        return state;
    if (auto state = fallBack(LegacyKey, UpgradedNotice))
        return state;
    return fallBack(LegacyBackupKey, UpgradedNotice);
}

// Completion flags are only ever set here, never cleared, so starting over does not take finished
// chapters away.
void WriteMirrors(PreferenceStore& store, const AdventureState& state) {
    store.SetInt(HasSaveKey, 1);
    store.SetInt(HighestUnlockedKey, state.HighestUnlocked);
    store.SetInt(SelectedChapterKey, state.Chapter);
    for (const int chapter : state.CompletedChapters)
        store.SetInt(CompletedKey(chapter), 1);
}

/// Copies what is under `Key` to a safe place. False when there is no such place for it.
bool SetAsideCurrent(PreferenceStore& store) {
    const std::string text = store.GetString(Key);
    if (text.empty())
        return true;
    SaveDocument::Contents current = SaveDocument::Read(text);
    // Newer text is neither moved nor replaced; the false makes Store give up.
    if (FutureVersion(current))
        return false;
    const bool readable = Playable(std::move(current)).has_value();
    // The default for a missing recovery copy is the text itself, so the test passes when the slot
    // is free or already holds this text. A different unreadable copy there blocks the write, as
    // it would be lost.
    if (!readable && store.GetString(RecoveryKey, text) != text)
        return false;
    // Unreadable text goes to its own key so that it cannot replace a good backup.
    store.SetString(readable ? BackupKey : RecoveryKey, text);
    return true;
}

} // namespace

std::string CompletedKey(int chapter) {
    return fmt::format("Dovi_Chapter_{}_Completed", chapter);
}

std::string Encode(const AdventureState& state) {
    return SaveDocument::Write(state);
}

std::optional<AdventureState> Decode(std::string_view json) {
    return Playable(SaveDocument::Read(json));
}

AdventureState Load(const PreferenceStore& store, std::string& notice) {
    notice.clear();
    if (auto state = BestCopy(store, notice))
        return std::move(*state);

    AdventureState fresh = FromMirrors(store);
    // Saved copies exist but none could be used. The read-only mark makes Store refuse this state,
    // so they are not written over. With no copies at all this is simply a first start, without a
    // notice.
    if (store.HasKey(Key) || store.HasKey(BackupKey) || store.HasKey(LegacyKey) || store.HasKey(LegacyBackupKey)) {
        fresh.ReadOnlySave = true;
        notice = ReadOnlyNotice;
    }
    return fresh;
}

bool Store(PreferenceStore& store, const AdventureState& state) {
    if (state.ReadOnlySave || !state.Valid())
        return false;
    try {
        // Encoding can throw, so it is done before the store is touched.
        const std::string json = Encode(state);
        if (!SetAsideCurrent(store))
            return false;
        store.SetString(Key, json);
        WriteMirrors(store, state);
        store.Save();
        return true;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Checkpoint belum tersimpan: {}", error.what()));
        return false;
    }
}

} // namespace Dovi::Adventure::AdventureSave
