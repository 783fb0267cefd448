/*
 * Runs one dialogue at a time as an index into shared lines, and raises events for other code to
 * show them. Starting, advancing and answering all end in `GoToLine`, which shows a line or, for
 * an index outside the list, ends the dialogue. Listeners may start another dialogue in the middle
 * of an event, so each step carries the dialogue it began with and stops if that is no longer the
 * current one. The player is held from start to end.
 */
#include "framework/dialogue/DialogueManager.h"

#include "framework/systems/CurrencySystem.h"
#include "framework/systems/ScoreSystem.h"
#include "interface/kit/CampaignEvents.h"

#include <limits>

namespace Dovi::Dialogue {

using Systems::CurrencySystem;

namespace {

bool IsChange(float amount) {
    return std::abs(amount) >= 8 * std::numeric_limits<float>::denorm_min();
}

void MoveBalance(const DialogueChoice& choice) {
    auto* score = Systems::ScoreSystem::Instance();
    if (!score)
        return;
    if (IsChange(choice.FinancialLogicChange))
        score->AdjustFinancialLogic(choice.FinancialLogicChange);
    if (IsChange(choice.ShariaComplianceChange))
        score->AdjustShariaCompliance(choice.ShariaComplianceChange);
    if (IsChange(choice.BalanceCorrection))
        score->MoveTowardsBalance(choice.BalanceCorrection);
}

} // namespace

void DialogueManager::Awake() {
    // `ClaimFirst` would destroy this object in favour of a manager kept from an earlier scene, so
    // in that case the new one takes the place. Otherwise the first to wake stays.
    const bool otherIsOfAnotherScene = Instance() && Instance()->Owner().IsKeptAcrossScenes();
    if (otherIsOfAnotherScene)
        ClaimNewest();
    else
        ClaimFirst();
}

const DialogueLine* DialogueManager::CurrentLine() const {
    // The index needs no check: `StartDialogue` refuses an empty dialogue, and `GoToLine` stores
    // only an index within the list.
    return _currentDialogue ? &_currentDialogue->Lines[_currentLineIndex] : nullptr;
}

Sprite DialogueManager::CurrentSpeakerPortrait() const {
    const DialogueLine* line = CurrentLine();
    const CharacterData* speaker = line && line->SpeakerData ? line->SpeakerData : _currentSpeakerData;
    return speaker ? speaker->Portrait : Sprite();
}

bool DialogueManager::TryStart(const DialogueRef& dialogueData, CharacterData* speakerData) {
    if (!dialogueData || !Instance())
        return false;
    Instance()->StartDialogue(dialogueData, speakerData);
    return true;
}

void DialogueManager::StartDialogue(DialogueRef dialogueData, CharacterData* speakerData) {
    if (!dialogueData || dialogueData->Lines.empty()) {
        Log::Warning("DialogueData kosong, tidak ada yang bisa ditampilkan.");
        return;
    }
    _currentDialogue = dialogueData;
    _currentSpeakerData = speakerData;
    _currentLineIndex = 0;
    _hold.Set(*this, true);
    OnDialogueStarted.Raise();
    // Passes the local reference, not `_currentDialogue`: if a listener of the start event has
    // begun another dialogue, `GoToLine` can tell only by comparing the two.
    GoToLine(dialogueData, 0);
}

bool DialogueManager::AcceptsInput() const {
    return IsDialogueActive() && !Core::GameManager::IsIn(Core::GameState::Paused);
}

void DialogueManager::AdvanceDialogue() {
    if (!AcceptsInput() || CurrentLine()->HasChoices())
        return;
    const int jump = CurrentLine()->NextLineIndex;
    GoToLine(_currentDialogue, jump >= 0 ? jump : int(_currentLineIndex) + 1);
}

void DialogueManager::SelectChoice(DialogueChoice choice) {
    // Remembered before any listener runs, so that an answer to a dialogue since ended or replaced
    // moves nothing on.
    const DialogueRef answered = _currentDialogue;
    // Payment comes last, so refused input costs nothing, and before every effect, so a choice the
    // player can't afford changes neither affinity nor balance.
    if (!AcceptsInput() || !Pay(choice.MoneyCost))
        return;
    if (choice.AffinityChange != 0 && _currentSpeakerData)
        _currentSpeakerData->AddAffinity(choice.AffinityChange);
    MoveBalance(choice);
    OnChoiceSelected.Raise(choice);
    GoToLine(answered, choice.NextLineIndex);
}

bool DialogueManager::Pay(int cost) {
    if (cost <= 0)
        return true;
    CurrencySystem* currency = CurrencySystem::Instance();
    if (!currency) {
        OnChoiceRejected.Raise("Sistem uang belum siap. Coba pilih kembali sebentar lagi.");
        return false;
    }
    if (currency->SpendMoney(cost))
        return true;
    // Names the shortfall, not the price: a cost of 15000 with 12000 in hand reports 3000.
    OnChoiceRejected.Raise("Uang tunai kurang " + CurrencySystem::FormatRupiah(cost - currency->CurrentMoney()) +
                           ". Pilih menu lain atau tarik tunai di ATM.");
    return false;
}

void DialogueManager::GoToLine(DialogueRef dialogue, int index) {
    // A listener has begun another dialogue meanwhile, and this index means nothing there.
    if (dialogue != _currentDialogue)
        return;
    if (index < 0 || index >= int(dialogue->Lines.size())) {
        EndDialogue();
        return;
    }
    _currentLineIndex = std::size_t(index);
    // The parameter is a copy of the shared pointer, which keeps the line alive even if a listener
    // ends or replaces the dialogue.
    OnLineDisplayed.Raise(dialogue->Lines[_currentLineIndex]);
}

void DialogueManager::EndDialogue() {
    // All state is cleared and the hold released before the first event. Done later, this would
    // wipe out a dialogue that a listener had just started and let its player go. `finished` keeps
    // the data alive for the last two announcements.
    const DialogueRef finished = std::exchange(_currentDialogue, nullptr);
    _currentSpeakerData = nullptr;
    _currentLineIndex = 0;
    _hold.Set(*this, false);
    OnDialogueEnded.Raise();
    OnDialogueCompleted.Raise(finished);
    UI::CampaignEvents::NotifyCompleted(finished->OnCompleteEventId);
}

} // namespace Dovi::Dialogue
