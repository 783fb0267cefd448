/*
 * Holds a running chapter's state and switches the game between free play and its other
 * activities. Enter and SetPlaying are the two ways to switch: both set the activity, the player's
 * movement lock and the game manager's state together, then raise an event for listeners. Saving
 * first gathers position, bag and balances from the live systems into the state, then stores it.
 * After a successful HandOver, Save no longer writes, so the next chapter's start stays as stored.
 */
#include "adventure/session/ChapterSession.h"

#include "framework/camera/CameraFollow.h"
#include "framework/core/ChapterProgress.h"
#include "framework/core/GameManager.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/systems/CurrencySystem.h"
#include "framework/systems/InventorySystem.h"
#include "model/content/AdventureContent.h"

namespace Dovi::Adventure {

using Core::GameManager;
using Core::GameState;

// Content is looked up through the member State, as the parameter has been moved from by then.
// This relies on State being declared before Content.
ChapterSession::ChapterSession(Component& owner, AdventureState state, std::vector<Vec2> centers,
                               std::vector<Vec2> spawns)
    : State(std::move(state)), Content(AdventureContent::Shared(State.Chapter)), Centers(std::move(centers)),
      Spawns(std::move(spawns)), _owner(owner) {}

int ChapterSession::AreaOf(Vec2 position) const {
    const auto isNearer = [&](Vec2 a, Vec2 b) { return SqrLength(a - position) < SqrLength(b - position); };
    // Without any centres this gives 0, which is then no valid index into them.
    return int(std::min_element(Centers.begin(), Centers.end(), isNearer) - Centers.begin());
}

int ChapterSession::AreaIndex(std::string_view name) const {
    const auto found = std::find(Content.Areas.begin(), Content.Areas.end(), name);
    return found == Content.Areas.end() ? -1 : int(found - Content.Areas.begin());
}

const std::string& ChapterSession::AreaName(int area) const {
    // Throws for an index out of range, including the -1 that AreaIndex gives for an unknown name.
    return Content.Areas.at(std::size_t(area));
}

void ChapterSession::PlacePlayer(Vec2 position) {
    Player->Body().SetPosition(position);
    if (Core::CameraFollow* camera = Core::CameraFollow::Instance()) {
        camera->SetTarget(&Player->Owner());
        camera->SnapToTarget();
    }
}

const AdventureTask* ChapterSession::CurrentTask() const {
    for (const AdventureTask& task : Content.Tasks)
        if (!State.IsComplete(task.Id))
            return &task;
    return nullptr;
}

bool ChapterSession::WaitingForCases(const AdventureTask* task) const {
    return task && task->NeedsCases && !SideQuestRules::CasesDone(State, Chapter());
}

SideQuestRules::OpenStep ChapterSession::OpenCaseStep() const {
    // A pending case without a current step is passed over, so a later one can still supply the
    // step.
    for (const SideQuest* quest : SideQuestRules::PendingCases(State, Chapter()))
        if (const QuestStep* step = SideQuestRules::CurrentStep(State, *quest))
            return {quest, step};
    return {};
}

bool ChapterSession::CanExplore() const {
    return _activity == CampaignActivity::World && !InTransition && !Dialogue::DialogueManager::AnyActive();
}

void ChapterSession::Enter(CampaignActivity activity) {
    _activity = activity;
    if (Player)
        Player->SetMovementLocked(_owner, true);
    // The game manager knows fewer states than there are activities: Bag, Journal or Phone also
    // count as Dialogue there.
    GameManager::Enter(activity == CampaignActivity::Pause    ? GameState::Paused
                       : activity == CampaignActivity::Combat ? GameState::Combat
                                                              : GameState::Dialogue);
    OnEntered.Raise(activity);
}

void ChapterSession::SetPlaying() {
    _activity = CampaignActivity::World;
    if (Player)
        Player->SetMovementLocked(_owner, false);
    GameManager::Enter(GameState::Playing);
    RefreshHud();
}

void ChapterSession::EnterPause() {
    // Must come before Enter, which overwrites the activity that is to be resumed.
    _resumeScreen = _activity;
    Enter(CampaignActivity::Pause);
}

void ChapterSession::LeavePause() {
    // Read before the reset, because without a stored screen ActivityBeneath would answer Pause.
    const CampaignActivity beneath = ActivityBeneath();
    _resumeScreen.reset();
    if (beneath == CampaignActivity::World)
        SetPlaying();
    else
        Enter(beneath);
}

void ChapterSession::PullBalances() {
    const auto* money = Systems::CurrencySystem::Instance();
    if (!money)
        return;

    // A state with more cash than the limit could never be stored again, so the excess goes to the bank.
    State.Money = std::min(money->CurrentMoney(), AdventureState::MaxBalance);
    // Summed in 64 bits, since two large balances can overflow an int. With a limit of 100, cash
    // of 130 and 50 in the bank become 100 and 80; whatever exceeds the bank's own limit is
    // dropped.
    const std::int64_t bank = std::int64_t(money->BankBalance()) + money->CurrentMoney() - State.Money;
    State.Bank = int(std::min<std::int64_t>(bank, AdventureState::MaxBalance));
    // Writes back only when a limit changed something, so that the money system and the state
    // agree again.
    if (State.Money != money->CurrentMoney() || State.Bank != money->BankBalance())
        PushBalances();
}

void ChapterSession::PushBalances() const {
    if (auto* money = Systems::CurrencySystem::Instance())
        money->RestoreBalances(State.Money, State.Bank);
}

void ChapterSession::SnapshotInventory() {
    const auto* inventory = Systems::InventorySystem::Instance();
    if (!inventory)
        return;
    // Cleared only once the inventory is known to exist; without it the state keeps the items it
    // had.
    State.Items.clear();
    for (const Systems::InventorySlot& slot : inventory->Slots())
        if (!slot.IsEmpty())
            State.Items.push_back({slot.ItemName, slot.Quantity});
}

bool ChapterSession::Save(bool show) {
    if (_handedOver)
        return true;
    // Without a player the last stored position stands.
    if (Player) {
        const Vec2 position = PlayerPosition();
        State.X = position.x;
        State.Y = position.y;
        State.Area = AreaOf(position);
        State.HasPosition = true;
    }
    SnapshotInventory();
    PullBalances();

    const bool saved = Core::ChapterProgress::SaveAdventure(State);
    // Set after a failure too, so this is the time of the last attempt, not of the last success.
    _savedAt = Time::UnscaledNow();
    // A quiet save still speaks up when saving stops working, though not again every time it is retried.
    const bool workedBefore = std::exchange(_savingWorks, saved);
    if (show && saved)
        Toast("Checkpoint tersimpan", 3);
    else if (!saved && (show || workedBefore))
        ToastSaveFailure();
    return saved;
}

bool ChapterSession::HandOver(AdventureState next) {
    // Once a handover has been stored, a further call writes nothing but still replaces State.
    // After a failure State stays as it was, and ordinary saves go on.
    _handedOver = _handedOver || Core::ChapterProgress::SaveAdventure(next);
    if (_handedOver)
        State = std::move(next);
    else
        ToastSaveFailure();
    return _handedOver;
}

void ChapterSession::ToastSaveFailure() const {
    Toast("Checkpoint belum tersimpan. Coba lagi lewat menu jeda.", 10);
}

} // namespace Dovi::Adventure
