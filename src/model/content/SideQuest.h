#pragma once

#include "model/content/ActivityBoard.h"

namespace Dovi::Adventure {

/// Spoken lines read "speaker|text". The rewards are the caller's to hand out once a rule has completed the step.
struct QuestStep {
    std::string Kind = Kinds::Talk;
    /// The id of the resident or object to interact with.
    std::string Target;
    std::string Objective;
    std::vector<std::string> Lines;
    std::vector<std::string> Outcome;
    std::optional<std::string> RequiredItem;
    std::optional<std::string> RewardItem;
    /// The investment card that the step unlocks.
    std::optional<std::string> Card;
    std::optional<ActivityBoard> Board;
    /// Hearts gained with the target.
    int Bond = 0;
    float Logic = 0;
    float Sharia = 0;
};

/// A resident's case or an optional quest.
struct SideQuest {
    std::string Id;
    std::string Title;
    std::string Theme;
    std::string Summary;
    std::optional<std::string> Giver;
    /// Quests that must be complete first.
    std::vector<std::string> Requires;
    std::vector<QuestStep> Steps;
    /// The first day on which it is available.
    int Day = 0;
    int Chapter = 0;
    /// The finale of `Chapter` waits for it.
    bool Mandatory = false;
    /// What the player hears on the morning of `Day`.
    std::optional<std::string> News;
};

/// A resident, or a thing that speaks through Dovi's inner voice.
struct QuestNpc {
    std::string Id;
    std::string Name;
    /// The character art that the resident borrows.
    std::optional<std::string> Placeholder;
    std::string Idle;
    std::optional<std::string> AfterQuest;
    /// Replaces `Idle` once `AfterQuest` is complete.
    std::optional<std::string> IdleAfter;
    /// "RRGGBB", laid over the borrowed art.
    std::optional<std::string> Tint;
    /// In town only once a quest of theirs is available.
    bool AppearsWithQuest = false;
    int AppearsOnDay = 0;
    bool IsObject = false;
};

} // namespace Dovi::Adventure
