/*
 * Carries a meal from the order through a quarrel to the chapter's ending as a small state
 * machine. Requests for an order, a seat or the menu pick a dialogue by _state, and the
 * DialogueManager's events come back through HandleChoice and HandleCompleted. The state only
 * moves forward, and each move tests the state before it, so a late or repeated event changes
 * nothing. The objective display, the fade and the energy system may be absent; without a
 * DialogueManager the requests do nothing.
 */
#include "framework/story/RestaurantStoryTrigger.h"

#include "framework/core/SceneNames.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/systems/EnergySystem.h"
#include "interface/fades/SceneFadeController.h"
#include "interface/hud/ObjectiveUI.h"
#include "interface/kit/Wiring.h"

#include <fmt/format.h>

namespace Dovi::World {
namespace {

using Dialogue::DialogueManager;
using UI::ObjectiveUI;

constexpr const char* ChapterEndingSceneName = Core::SceneNames::Chapter1Ending;

// The values are positions in MealObjectiveSteps, so the two must keep the same order: Sit is 2,
// the third text.
enum MealStep { Enter, Order, Sit };
constexpr std::array MealObjectiveSteps{"Masuk ke Warung Bu Siti", "Pesan makanan di kasir",
                                        "Duduk di meja dekat jendela"};
constexpr std::array ConflictObjectiveSteps{"Bantu Bu Siti mengambil keputusan yang seimbang"};

template <class Steps>
void ShowObjective(std::string_view title, const Steps& steps) {
    if (ObjectiveUI* objective = ObjectiveUI::Instance())
        objective->SetObjective(title, {steps.begin(), steps.end()});
}

void ShowStep(MealStep step) {
    if (ObjectiveUI* objective = ObjectiveUI::Instance())
        objective->SetCurrentStep(step);
}

void StartChapterEnding() {
    if (Scenes::Exists(ChapterEndingSceneName))
        Scenes::Load(ChapterEndingSceneName);
    else
        Log::Error(
            fmt::format("[Dovi] Scene ending chapter '{}' belum tersedia di Build Settings.", ChapterEndingSceneName));
}

} // namespace

void RestaurantStoryTrigger::Start() {
    Subscribe();
    ShowObjective("Cari makan di Warung Bu Siti", MealObjectiveSteps);
}

void RestaurantStoryTrigger::Subscribe() {
    DialogueManager* manager = DialogueManager::Instance();
    // A held _choices means both subscriptions exist, which keeps a second call from handling
    // every event twice.
    if (_choices || !manager)
        return;
    _choices = manager->OnChoiceSelected.Subscribe([this](const auto& choice) { HandleChoice(choice); });
    _completions = manager->OnDialogueCompleted.Subscribe([this](const auto& dialogue) { HandleCompleted(dialogue); });
}

bool RestaurantStoryTrigger::CanOpenDialogue() {
    // Tries again here in case Start found no manager. Without the subscriptions an order would be
    // answered but _state would never move on.
    Subscribe();
    return DialogueManager::Instance() && !DialogueManager::AnyActive();
}

void RestaurantStoryTrigger::Play(const Dialogue::DialogueRef& dialogue) const {
    DialogueManager::TryStart(dialogue, _story.DoviData);
}

void RestaurantStoryTrigger::RequestOrder() {
    if (!CanOpenDialogue())
        return;
    switch (_state) {
    case StoryState::NeedOrder:
        ShowStep(Order);
        Play(_story.OrderDialogue);
        break;
    case StoryState::Ordered: Play(_story.AlreadyOrderedDialogue); break;
    case StoryState::ConflictPlaying: break;
    case StoryState::Finished: Play(_story.FinishedDialogue); break;
    }
}

void RestaurantStoryTrigger::RequestMenu() {
    if (CanOpenDialogue())
        Play(_story.MenuDialogue);
}

// Once the conflict has begun, a seat has nothing more to offer, and the request passes silently.
void RestaurantStoryTrigger::RequestSeat() {
    if (!CanOpenDialogue())
        return;
    if (_state == StoryState::NeedOrder)
        Play(_story.NeedOrderDialogue);
    else if (_state == StoryState::Ordered)
        BeginConflict();
}

void RestaurantStoryTrigger::BeginConflict() {
    // Set before the fade begins, so another request for a seat during the time skip cannot start
    // the conflict twice.
    _state = StoryState::ConflictPlaying;
    ShowObjective("Hadapi situasi di warung", ConflictObjectiveSteps);

    const auto showRaka = [raka = _story.RakaObject] { UI::SetShown(raka, true); };
    // The fade may run this after the trigger is gone, hence a Handle that is tested and not a
    // bare this.
    const auto quarrel = [self = Handle(this)] {
        if (self)
            self->Play(self->_story.ConflictDialogue);
    };
    // With no fade to run them, both actions happen at once below, Raka still appearing before the
    // quarrel.
    if (auto* fade = UI::SceneFadeController::Instance())
        return fade->PlayTimeSkip(_story.SeatTimeSkipMessage, _story.PlayerController, showRaka, quarrel);
    showRaka();
    quarrel();
}

void RestaurantStoryTrigger::HandleChoice(const Dialogue::DialogueChoice& choice) {
    // Choices from other dialogues arrive here as well. An id such as "warung.order.1" counts as
    // an order, "warung.menu" does not, and after the first order none does.
    if (_state != StoryState::NeedOrder || !choice.EventId.starts_with(OrderEventPrefix))
        return;
    _state = StoryState::Ordered;
    ShowStep(Sit);
}

void RestaurantStoryTrigger::HandleCompleted(const Dialogue::DialogueRef& dialogue) {
    // Every completed dialogue is reported here, so the menu's or the order's must not end the
    // chapter.
    if (_state != StoryState::ConflictPlaying || dialogue != _story.ConflictDialogue)
        return;
    _state = StoryState::Finished;
    if (ObjectiveUI* objective = ObjectiveUI::Instance())
        objective->CompleteObjective();
    // Done before StartChapterEnding, which may replace the scene.
    if (auto* energy = Systems::EnergySystem::Instance())
        energy->RestoreEnergy(_story.EnergyRestoredAfterConflict);
    StartChapterEnding();
}

} // namespace Dovi::World
