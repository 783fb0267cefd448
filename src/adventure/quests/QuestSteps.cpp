/*
 * Carries a talk with a resident from the first word to the reward. InteractQuestNpc gives way to
 * the tutorial, the bed and the current main task before TalkTo looks for an open quest step.
 * After its lines the step is advanced at once or through a board, and both ways end in
 * FinishSideStep, which pays, saves and announces. Room in the bag is checked before the lines and
 * again before the step is advanced.
 */
#include "adventure/quests/QuestSteps.h"

#include "adventure/points/AdventurePoint.h"
#include "framework/systems/InventorySystem.h"
#include "framework/systems/ItemCatalog.h"
#include "framework/systems/ScoreSystem.h"
#include "model/content/CaseContent.h"
#include "model/content/Lists.h"
#include "model/content/SideQuestContent.h"
#include "model/content/StoryContent.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

using Systems::InventorySystem;

/// Where the item that a step asks for lies in the bag.
int SlotToGive(const QuestStep& step) {
    const InventorySystem* inventory = InventorySystem::Instance();
    return inventory && step.Kind == Kinds::Give ? inventory->IndexOf(step.RequiredItem.value_or(""))
                                                 : InventorySystem::NoSlot;
}

// True when no slot is needed: there is no reward item, the bag holds that item already, or there
// is no inventory, in which case PayRewards skips the item.
bool HasRoomFor(const QuestStep& step) {
    const InventorySystem* inventory = InventorySystem::Instance();
    if (!inventory || !step.RewardItem || inventory->IndexOf(*step.RewardItem) >= 0)
        return true;
    const auto& slots = inventory->Slots();
    const int given = SlotToGive(step);
    // The last unit handed over frees its slot for the reward. With a full bag, giving 1 of 1
    // makes room, while giving 1 of 2 does not.
    return (given >= 0 && slots[given].Quantity == 1) ||
           std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot.IsEmpty(); });
}

} // namespace

void QuestSteps::InteractQuestNpc(const std::string& id) {
    if (_session.TutorialActive())
        return _session.Toast("Selesaikan atau lewati tutorial sebelum membantu warga", 4);
    if (id == CaseContent::Bed)
        return _days.InteractBed();
    const QuestNpc* npc = SideQuestContent::Npc(id);
    if (!npc)
        return;
    // A main task names its target by the resident's name, not the id, and counts only in its own
    // area. It goes before any side step that the same resident has open.
    if (const AdventureTask* task = _session.CurrentTask();
        task && task->Target == npc->Name && task->Area == _session.State.Area)
        return _tasks.Interact(npc->Name);
    _stories.PlayStoryOnce(StoryContent::NpcIntro(id), [this, npc] { TalkTo(*npc); });
}

void QuestSteps::TalkTo(const QuestNpc& npc) {
    // Residents without an open step answer with an idle line. A missing item or a full bag ends
    // the talk with a toast, before any of the step's lines are spoken.
    const OpenStep open = SideQuestRules::StepAt(_session.State, SideQuestContent::All(), npc.Id);
    if (!open)
        return _conversation.SayLines({SideQuestRules::IdleLine(_session.State, npc)});
    const bool isHandOver = open.Step->Kind == Kinds::Give;
    if (isHandOver && SlotToGive(*open.Step) < 0)
        return _session.Toast(npc.Name + " menunggu: " + open.Step->RequiredItem.value_or(""), 5);
    if (!CheckRoomFor(*open.Step))
        return;
    if (isHandOver)
        ConfirmGive(open, npc);
    else
        _conversation.SayLines(open.Step->Lines, [this, open] { AfterLines(open); });
}

/// A reward that was dropped for want of room could never be handed on.
bool QuestSteps::CheckRoomFor(const QuestStep& step) const {
    const bool hasRoom = HasRoomFor(step);
    if (!hasRoom)
        _session.Toast("Inventory penuh, tidak bisa menambah item baru.", 5);
    return hasRoom;
}

void QuestSteps::ConfirmGive(OpenStep open, const QuestNpc& npc) {
    // TalkTo calls this only once SlotToGive has found the item, so the inventory exists and the
    // slot is valid here.
    const Systems::InventorySlot& item = InventorySystem::Instance()->Slots().at(SlotToGive(*open.Step));
    const Sprite listedIcon = Systems::ItemCatalog::Icon(item.ItemName);
    RectTransform& panel = _screens.Popup(CampaignActivity::Item, {0.3f, 0.2f, 0.7f, 0.8f});
    Kit::Text(panel, "Berikan " + item.ItemName + " kepada " + npc.Name + "?", {0.06f, 0.66f, 0.94f, 0.9f}, 22,
              Skin::TextDark, Align::Center);
    Kit::ItemTile(panel, listedIcon ? listedIcon : item.Icon, {0.5f, 0.47f}, 104);
    _screens.Button(panel, "Berikan", {0.08f, 0.08f, 0.48f, 0.24f}, [this, open] {
        // The popup closes before the conversation starts. Cancelling just closes it, leaving the
        // step open and the item in the bag.
        _screens.CloseModal();
        _conversation.SayLines(open.Step->Lines, [this, open] { AfterLines(open); });
    });
    _screens.Button(panel, "Batal", {0.52f, 0.08f, 0.92f, 0.24f}, [this] { _screens.CloseModal(); });
    _screens.FocusFirst();
}

// A step with a board is finished by the board's commit, not here. Otherwise the room check comes
// first, so a full bag stops the step before Advance can touch the state.
void QuestSteps::AfterLines(OpenStep open) {
    if (open.Step->Board) {
        SideQuestRules::Prepare(_session.State, *open.Quest);
        _session.Save();
        _boards.OpenBoard(SideBoard(open));
    } else if (CheckRoomFor(*open.Step) && SideQuestRules::Advance(_session.State, *open.Quest, open.Step->Target)) {
        FinishSideStep(open);
    }
}

BoardSession QuestSteps::SideBoard(OpenStep open) {
    // The callbacks copy `open` but hold `this`, so this object must outlive the board session.
    // Each works on the session's state, which keeps no second copy of the placements here.
    const auto place = [this, open](int card, int slot) {
        BoardSession::Answer answer;
        answer.Accepted = SideQuestRules::Place(_session.State, *open.Quest, card, slot, answer.Feedback);
        return answer;
    };
    const auto commit = [this, open] {
        BoardSession::Answer answer;
        // When room is lacking, Commit isn't reached and the answer carries no feedback from it;
        // the toast gives the reason instead.
        answer.Accepted =
            CheckRoomFor(*open.Step) && SideQuestRules::Commit(_session.State, *open.Quest, answer.Feedback);
        if (answer.Accepted) {
            _screens.CloseModal();
            FinishSideStep(open);
        }
        return answer;
    };
    // Call this only for a step that has a board, as AfterLines does: the board's address is taken
    // from the optional without a check.
    return {open.Quest->Id,
            open.Step->Objective,
            &*open.Step->Board,
            [this, open] { return SideQuestRules::Prepare(_session.State, *open.Quest).Placements; },
            place,
            commit};
}

// Runs after the rules have accepted the step, so `open` names the step just done while the state
// has already moved on.
void QuestSteps::FinishSideStep(OpenStep open) {
    // What is handed over leaves the bag only now, so that no save can have it gone and the step not done.
    if (const int slot = SlotToGive(*open.Step); slot >= 0)
        InventorySystem::Instance()->RemoveItemAt(slot);
    // Paid after the removal, because the reward may need the slot that it freed. Item, scores,
    // bond and card are all in place before the single save below.
    PayRewards(*open.Step);
    const InvestmentCard* newCard = UnlockCard(open.Step->Card.value_or(""));
    _session.Save();
    _session.RefreshHud();
    _conversation.SayLines(open.Step->Outcome, [this, open, newCard] { Announce(open, newCard); });
}

// The item and the scores are left out when their system is absent, but the bond is added
// regardless.
void QuestSteps::PayRewards(const QuestStep& step) {
    if (InventorySystem* inventory = InventorySystem::Instance(); inventory && step.RewardItem)
        inventory->AddItem(*step.RewardItem, Systems::ItemCatalog::Icon(*step.RewardItem));
    if (auto* score = Systems::ScoreSystem::Instance()) {
        if (step.Logic != 0)
            score->AdjustFinancialLogic(step.Logic);
        if (step.Sharia != 0)
            score->AdjustShariaCompliance(step.Sharia);
    }
    SideQuestRules::AddBond(_session.State, step.Target, step.Bond);
}

const InvestmentCard* QuestSteps::UnlockCard(std::string_view cardId) {
    const InvestmentCard* card = StoryContent::Card(cardId);
    // An unknown card and one already owned both give null, which keeps duplicates out of the
    // state and the card out of the announcement.
    if (!card || Lists::Contains(_session.State.Cards, card->Id))
        return nullptr;
    _session.State.Cards.push_back(card->Id);
    return card;
}

void QuestSteps::Announce(OpenStep open, const InvestmentCard* newCard) const {
    const auto& [quest, step] = open;
    // One line at most tells of the quest: its completion goes before the bond, and the bond is
    // mentioned only for a step that names no card. An unlocked card adds a line of its own.
    const bool done = SideQuestRules::IsComplete(_session.State, quest->Id);
    std::vector<std::string> lines;
    if (done && quest->Mandatory)
        lines.push_back(SideQuestRules::CasesDone(_session.State, _session.Chapter())
                            ? "Semua kasus warga selesai • kabari Bu Siti"
                            : "Kasus warga selesai • " + quest->Title);
    else if (done)
        lines.push_back("Cerita sampingan selesai • " + quest->Title);
    else if (step->Bond > 0 && !step->Card)
        lines.push_back(fmt::format("Hubungan dengan {} bertambah", AdventurePoint::PointName(step->Target)));

    // Said any earlier, this would pass unseen behind the conversation.
    if (newCard)
        lines.push_back("Kartu investasi baru: " + newCard->Name + " • buka HP › Investasi");
    // The weightier the news, the longer it stays: 7 for a new card or a finished mandatory quest,
    // 6 for another finished quest, 4 for a bond alone.
    if (!lines.empty())
        _session.Toast(fmt::format("{}", fmt::join(lines, "\n")), newCard || (done && quest->Mandatory) ? 7
                                                                  : done                                ? 6
                                                                                                        : 4);
}

} // namespace Dovi::Adventure
