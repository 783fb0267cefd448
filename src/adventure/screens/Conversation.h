#pragma once

#include "adventure/screens/Screens.h"
#include "adventure/session/ChapterCast.h"
#include "framework/dialogue/DialogueData.h"

namespace Dovi::Adventure {

/// Speaks the chapter's own lines through the dialogue manager, and keeps the chapter in step with anyone else's.
class Conversation {
public:
    Conversation(ChapterSession& session, Screens& screens, const ChapterCast& cast);

    /// `after` runs when the line has been read and the world is back.
    void Say(const std::string& speaker, const std::string& text, Action after = {});

    /// Each line is "speaker|text". With none, `after` runs at once.
    void SayLines(const std::vector<std::string>& lines, Action after = {});

private:
    void Play(std::vector<Dialogue::DialogueLine> lines, Action after);
    void ShowDialogueLine();
    void ExternalDialogueEnded();
    void DialogueCompleted(const Dialogue::DialogueRef& dialogue);

    ChapterSession& _session;
    Screens& _screens;
    const ChapterCast& _cast;
    Dialogue::DialogueRef _dialogue;
    Action _afterDialogue;
    std::array<Subscription, 3> _hooks;
};

} // namespace Dovi::Adventure
