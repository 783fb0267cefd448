#pragma once

#include "base/PreferenceStore.h"
#include "model/rules/AdventureState.h"

/// The saved game, with a backup of the last good copy. Nothing here destroys a copy that it cannot read.
namespace Dovi::Adventure::AdventureSave {

inline constexpr char Key[] = "Dovi_Adventure_v3";
inline constexpr char BackupKey[] = "Dovi_Adventure_v3_backup";
inline constexpr char LegacyKey[] = "Dovi_Adventure_v2";
inline constexpr char LegacyBackupKey[] = "Dovi_Adventure_v2_backup";
/// Where an unreadable copy is put aside before it is written over.
inline constexpr char RecoveryKey[] = "Dovi_Adventure_v3_unreadable";

// Plain integers beside the saved game, so that the menus need not read it and unlocked chapters outlive it.
inline constexpr char HasSaveKey[] = "Dovi_HasSave";
inline constexpr char HighestUnlockedKey[] = "Dovi_HighestChapterUnlocked";
inline constexpr char SelectedChapterKey[] = "Dovi_SelectedChapter";
std::string CompletedKey(int chapter);

/// Throws if one of the state's texts is not UTF-8.
std::string Encode(const AdventureState& state);

/// A valid state of the current version, or nothing, whatever the text holds.
std::optional<AdventureState> Decode(std::string_view json);

/// The best copy there is, else a fresh state. `notice` is empty unless the player should be told which it was.
AdventureState Load(const PreferenceStore& store, std::string& notice);

/// Whether the state was written out.
bool Store(PreferenceStore& store, const AdventureState& state);

} // namespace Dovi::Adventure::AdventureSave
