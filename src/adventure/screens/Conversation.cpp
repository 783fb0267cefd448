/*
 * Turns strings into dialogue lines, starts them through the dialogue manager and holds one
 * follow-up action until that dialogue completes. The manager's events drive the session, for
 * dialogues begun elsewhere too: a displayed line discards the open screen and enters Dialogue.
 * When its own dialogue completes, the session returns to play and then the follow-up runs.
 */
#include "adventure/screens/Conversation.h"

#include "framework/dialogue/DialogueManager.h"

namespace Dovi::Adventure {

using Dialogue::DialogueManager;

Conversation::Conversation(ChapterSession& session, Screens& screens, const ChapterCast& cast)
    : _session(session), _screens(screens), _cast(cast) {
    DialogueManager& manager = *Handle(DialogueManager::Instance());
    _hooks = {manager.OnLineDisplayed.Subscribe([this](const auto&) { ShowDialogueLine(); }),
              manager.OnDialogueEnded.Subscribe([this] { ExternalDialogueEnded(); }),
              manager.OnDialogueCompleted.Subscribe([this](const auto& dialogue) { DialogueCompleted(dialogue); })};
}

void Conversation::Say(const std::string& speaker, const std::string& text, Action after) {
    Dialogue::CharacterData* face = _cast.Named(speaker);
    // A speaker outside the cast borrows the first member's face here, while SayLines leaves such
    // a speaker without one.
    if (!face && !_cast.Members.empty())
        face = _cast.Members.front();
    Play({{.SpeakerName = speaker, .SpeakerData = face, .Text = text}}, std::move(after));
}

void Conversation::SayLines(const std::vector<std::string>& lines, Action after) {
    std::vector<Dialogue::DialogueLine> spoken;
    for (const std::string& line : lines) {
        // Only the first bar splits: "Ani|a|b" makes Ani say "a|b". Without a bar the whole string
        // is the speaker and the text is empty.
        const std::size_t bar = line.find('|');
        const std::string speaker = line.substr(0, bar);
        spoken.push_back({.SpeakerName = speaker,
                          .SpeakerData = _cast.Named(speaker),
                          .Text = bar == line.npos ? "" : line.substr(bar + 1)});
    }
    if (!spoken.empty())
        Play(std::move(spoken), std::move(after));
    else if (after)
        after();
}

void Conversation::Play(std::vector<Dialogue::DialogueLine> lines, Action after) {
    _afterDialogue = std::move(after);
    _dialogue = Dialogue::MakeDialogue(std::move(lines));

    // Every line brings its own face, or none: a resident must not borrow that of whoever spoke first.
    DialogueManager::TryStart(_dialogue);
}

void Conversation::ShowDialogueLine() {
    _screens.Discard();
    _session.Enter(CampaignActivity::Dialogue);
}

void Conversation::ExternalDialogueEnded() {
    // While a follow-up is pending, the return to play is left to DialogueCompleted.
    if (!_afterDialogue)
        _session.SetPlaying();
}

void Conversation::DialogueCompleted(const Dialogue::DialogueRef& dialogue) {
    if (dialogue != _dialogue)
        return;
    // Moved out before it runs, because it may call Say again; clearing the member afterwards
    // would wipe the follow-up that Play has just stored.
    const Action after = std::exchange(_afterDialogue, {});
    _screens.CloseModal();
    if (after)
        after();
}

} // namespace Dovi::Adventure
