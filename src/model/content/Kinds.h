#pragma once

/// What a task or a quest step asks of the player. One that has a board takes the board's kind.
namespace Dovi::Adventure::Kinds {

inline constexpr char Talk[] = "talk";
inline constexpr char Give[] = "give";
inline constexpr char Encounter[] = "encounter";

inline constexpr char Sort[] = "sort";
inline constexpr char Match[] = "match";
inline constexpr char Flow[] = "flow";
inline constexpr char Inspect[] = "inspect";
inline constexpr char Budget[] = "budget";

} // namespace Dovi::Adventure::Kinds
