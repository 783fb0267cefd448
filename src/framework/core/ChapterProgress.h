#pragma once

#include "model/save/AdventureSave.h"

/// What the preference store says of the chapters. Nothing here throws, whatever it holds.
namespace Dovi::Core::ChapterProgress {

inline constexpr const char* HasSaveKey = Adventure::AdventureSave::HasSaveKey;
inline constexpr const char* HighestChapterUnlockedKey = Adventure::AdventureSave::HighestUnlockedKey;
inline constexpr const char* SelectedChapterKey = Adventure::AdventureSave::SelectedChapterKey;
inline constexpr int ChapterCount = 5;

std::string GetCompletedKey(int chapterNumber);

/// `notice` is empty, or a sentence for the player. A copy restored from the backup or upgraded from an older release
/// is also remembered, until `TakeRestoreNotice`, since whoever loaded it may store it before the player is told.
Adventure::AdventureState LoadAdventure(std::string& notice);

/// What the latest restored or upgraded load said, once; empty when nothing is left to tell.
std::string TakeRestoreNotice();
bool SaveAdventure(const Adventure::AdventureState& state);

bool HasSave();
int HighestChapterUnlocked();
int SelectedChapter();
bool IsUnlocked(int chapterNumber);
bool IsCompleted(int chapterNumber);

void StartNewGame();

/// Does nothing for a locked chapter.
void SelectChapter(int chapterNumber);

/// Stores the saved game again if it is this chapter's and completed, which refreshes the keys that mirror it.
void CompleteChapter(int chapterNumber);

} // namespace Dovi::Core::ChapterProgress
