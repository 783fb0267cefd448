#include "adventure/AdventureGame.h"

#include "adventure/ChapterFeatures.h"
#include "base/Utf8.h"
#include "framework/core/ChapterProgress.h"
#include "framework/core/GameManager.h"
#include "framework/dialogue/DialogueManager.h"
#include "interface/kit/SceneTransition.h"
#include "interface/panels/AtmUI.h"
#include "model/content/StoryContent.h"

namespace Dovi::Adventure {
namespace {

// The pause card must cover a fight, which otherwise lies over this canvas.
constexpr int CanvasOrder = 50, PausedCanvasOrder = 75;
constexpr double AutosaveSeconds = 20;

void AddMissingManagers() {
    if (!Core::GameManager::Instance())
        GameObject::Create("Adventure managers").AddComponent<Core::GameManager>();
    if (!Dialogue::DialogueManager::Instance())
        GameObject::Create("Adventure dialogue").AddComponent<Dialogue::DialogueManager>();
}

/// What the saved game had to say at start-up, shown long enough to read.
void TellNotice(ChapterSession& session, const std::string& notice) {
    if (!notice.empty())
        session.Toast(notice, 10);
}

/// Something that is not one of the chapter's screens has the keyboard.
bool KeysAreTaken() {
    const UI::AtmUI* atm = UI::AtmUI::Instance();
    return UI::SceneTransition::IsRunning() || (atm && atm->IsShowing());
}

} // namespace

AdventureGame::AdventureGame(ChapterSetup setup) : _setup(std::move(setup)) {}
AdventureGame::~AdventureGame() = default;

ChapterSession& AdventureGame::Session() const {
    if (!_chapter)
        ThrowAbsent();
    return _chapter->Session;
}

std::string AdventureGame::ScreenName() const {
    return Utf8::ToLower(NameOf(Activity()));
}

std::string AdventureGame::CurrentTaskId() const {
    const AdventureTask* task = Session().CurrentTask();
    return task && !Session().TutorialActive() ? task->Id : "";
}

void AdventureGame::Start() {
    std::string notice;
    AdventureState state = Core::ChapterProgress::LoadAdventure(notice);
    if (_setup.Chapter == 0 || state.HighestUnlocked < _setup.Chapter) {
        StartRoutine(UI::SceneTransition::LoadWhenFree(Core::SceneNames::MainMenu));
        return;
    }
    // Chapter select or a cutscene may have stored a restored copy before this scene was reached.
    if (std::string restored = Core::ChapterProgress::TakeRestoreNotice(); notice.empty())
        notice = std::move(restored);
    if (state.Chapter != _setup.Chapter)
        state = state.StartChapter(_setup.Chapter);

    ClaimNewest();
    SetTargetFrameRate(60);
    Time::SetScale(1);
    AddMissingManagers();
    _canvas = UI::CampaignUI::Canvas("Dovi • Adventure", CanvasOrder).Owner().GetComponent<Canvas>();
    _chapter = std::make_unique<ChapterFeatures>(*this, *_canvas, _setup, std::move(state));
    // Before the scene is bound, so that the guide knows the residents' points as it knows the authored ones.
    StartSideQuests();
    try {
        BindOriginalScene();
    } catch (const std::exception&) {
        // A broken scene must not go on to save what it never restored.
        _chapter.reset();
        throw;
    }
    _chapter->Display.BuildHud();

    TellNotice(Session(), notice);

    // The game may have been closed between the last task and the line that would have finished the chapter.
    State().Finish(Content());
    if (State().Completed)
        _chapter->Closing.ShowEnding();
    else
        BeginChapterIntroduction(notice);
}

void AdventureGame::StartSideQuests() {
    _chapter->Items.RestoreInventory();
    _chapter->Items.WatchPickups();
    _chapter->Days.SetSavedDay();
    _chapter->Days.WatchClock();
    _chapter->Residents.BuildQuestNpcs();
}

void AdventureGame::StopSideQuests() {
    _chapter->Items.UnwatchPickups();
    _chapter->Days.UnwatchClock();
}

void AdventureGame::BindOriginalScene() {
    ChapterSession& session = Session();
    session.Player = Scenes::Find<Player::PlayerController>();
    if (!session.Player)
        throw std::logic_error("The original scene needs its Player.");

    const auto points = Scenes::FindAll<AdventurePoint>(Inactive::Include);
    for (AdventurePoint* point : points)
        point->Game = this;
    _chapter->Guide.Bind(points);

    const auto doors = Scenes::FindAll<World::SceneDoor>();
    _chapter->Routes.Bind(doors);
    for (World::SceneDoor* door : doors) {
        if (!door->Destination())
            throw std::logic_error("Door destination missing: " + door->Owner().Name);
        door->Bind(*this, session.AreaOf(door->Owner().Position()), session.AreaOf(door->Destination()->Position()));
    }

    const AdventureState& state = session.State;
    const Vec2 saved(state.X, state.Y);
    const bool canResume =
        state.HasPosition && session.AreaOf(saved) == state.Area && session.Player->CanStandAt(saved);
    session.PlacePlayer(canResume ? saved : session.Spawns.at(std::size_t(state.Area)));
    session.PushBalances();
}

void AdventureGame::BeginChapterIntroduction(const std::string& notice) {
    ChapterSession& session = Session();
    const bool openingWalk = session.State.TutorialStep == TutorialCoach::Move && !session.State.HasPosition;
    if (!session.State.IntroductionSeen) {
        _chapter->Stories.PlayStory(StoryContent::ChapterIntro(session.Content), [this, &session, openingWalk, notice] {
            session.State.IntroductionSeen = true;
            session.Save(!session.TutorialActive());
            if (session.TutorialActive())
                _chapter->Coach.BeginTutorial(openingWalk);

            // The story may have outlasted it, and the player must learn that nothing is being saved.
            TellNotice(session, notice);
        });
    } else if (session.TutorialActive()) {
        _chapter->Coach.BeginTutorial(openingWalk);
        // The coach's greeting would otherwise take its place at once.
        TellNotice(session, notice);
    } else {
        session.SetPlaying();
        session.Toast(notice.empty() ? "Checkpoint dimuat • " + session.AreaName() : notice, 8);
    }
}

void AdventureGame::Update() {
    if (!_chapter || _chapter->Stories.IsPlaying())
        return;
    _chapter->Notices.Expire();
    if (!KeysAreTaken()) {
        if (Input::TakePress(Key::Tab))
            _chapter->Modal.CycleFocus(Input::IsShiftHeld() ? -1 : +1);
        if (Input::TakePress(Key::Escape))
            return HandleEscape();
        if (CanExplore() && HandleShortcuts())
            return;
    }
    if (Activity() == CampaignActivity::World)
        Explore();
}

void AdventureGame::HandleEscape() {
    switch (Activity()) {
    case CampaignActivity::Pause: return _chapter->Pausing.Resume();
    case CampaignActivity::Journal:
    case CampaignActivity::Bag:
    case CampaignActivity::Item:
    case CampaignActivity::Phone: return _chapter->Modal.CloseModal();
    default: return _chapter->Pausing.Pause();
    }
}

bool AdventureGame::HandleShortcuts() {
    if (const auto item = _chapter->Items.TakeReceived())
        _chapter->Bag.ShowItemReceived(*item);
    else if (Input::TakePress(Key::J))
        _chapter->Book.Journal(0);
    else if (Input::TakePress(Key::I))
        _chapter->Bag.Bag();
    else if (Input::TakePress(Key::P))
        _chapter->Handset.OpenPhone();
    return !CanExplore();
}

void AdventureGame::Explore() {
    ChapterSession& session = Session();
    session.State.PlaySeconds += Time::UnscaledDelta();
    if (const int area = session.AreaOf(session.PlayerPosition()); std::exchange(session.State.Area, area) != area)
        session.RefreshHud();
    // Walking on gives up a HUD button reached with Tab, or a later Space would press it.
    if (session.Player->MoveInput() != Vec2(0))
        Focus::Set(nullptr);
    _chapter->Display.Status().FadeStatusBoard(session.PlayerPosition());
    ShowPrompt();
    if (session.TutorialActive())
        _chapter->Coach.UpdateTutorial();
    _chapter->Guide.Update();
    SaveIf(Time::UnscaledNow() - session.SavedAt() > AutosaveSeconds);
}

void AdventureGame::ShowPrompt() {
    const Collider* target = Session().Player->InteractionTarget();
    const AdventurePoint* point = target ? target->Owner().GetComponentInParents<AdventurePoint>() : nullptr;
    _promptLine.clear();
    if (point && (!Session().TutorialActive() || _chapter->Coach.Wants(point->Target)))
        _promptLine.append("E • ").append(AdventurePoint::PointName(point->Target));
    _chapter->Display.SetPrompt(_promptLine);
}

void AdventureGame::LateUpdate() {
    if (!_chapter)
        return;
    _canvas->SortingOrder = Session().IsPaused() ? PausedCanvasOrder : CanvasOrder;
    _chapter->Display.UpdateVisibility();
    _chapter->Touch.SetTouchControlsVisible();
    _chapter->Town.PlaceRoadLabels(
        [this](const Rect& area) { return _chapter->Display.Covers(area) || _chapter->Touch.Covers(area); });
    _chapter->Notices.Arrange();
    _chapter->Sun.Update();
}

void AdventureGame::Interact(const std::string& target) {
    if (!CanExplore())
        return;
    if (AdventurePoint::IsResident(target))
        _chapter->Quests.InteractQuestNpc(target);
    else if (Session().TutorialActive())
        _chapter->Coach.Interact(target);
    else
        _chapter->Tasks.Interact(target);
}

void AdventureGame::Discover() {
    if (CanExplore())
        _chapter->Tasks.Discover();
}

void AdventureGame::Travel(int area) {
    if (World::SceneDoor* door = _chapter->Routes.NextDoor(State().Area, area))
        Travel(*door);
}

void AdventureGame::Travel(World::SceneDoor& door) {
    _chapter->Journeys.Travel(door);
}

void AdventureGame::SaveIf(bool due) {
    if (due && _chapter)
        Save(false);
}

void AdventureGame::OnDestroy() {
    if (_chapter) {
        _chapter->Encounters.Abandon();
        StopSideQuests();
    }
    if (_canvas)
        _canvas->Owner().Destroy();
}

} // namespace Dovi::Adventure
