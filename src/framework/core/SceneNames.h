#pragma once

#include <string>

namespace Dovi::Core::SceneNames {

inline constexpr char MainMenu[] = "MainMenu";
inline constexpr char ChapterSelect[] = "ChapterSelect";
inline constexpr char Chapter1Cutscene[] = "Chapter1Cutscene";
inline constexpr char Chapter1Ending[] = "Chapter1Ending";
inline constexpr char Chapter2Cutscene[] = "Chapter2Cutscene";

/// The scene in which a chapter is played.
inline std::string SceneFor(int chapter) {
    return "AdventureChapter" + std::to_string(chapter);
}

} // namespace Dovi::Core::SceneNames
