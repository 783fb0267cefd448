/*
 * Plays the game through a virtual device: it reads the buttons and texts on the screen and
 * answers with keys, touches or clicks. PlayUntil repeats Step, which does one thing for the menu
 * or chapter activity it finds, so nothing is planned ahead. The step methods decide what to do;
 * Press, Open and WalkTo turn that into input for the chosen hands. A dead end goes to GiveUp,
 * which throws a report of the screen.
 */
#include "playthroughs/Playtester.h"

#include "adventure/ChapterFeatures.h"
#include "framework/core/ChapterProgress.h"
#include "interface/kit/SceneTransition.h"
#include "model/content/AdventureContent.h"
#include "model/content/SideQuestContent.h"
#include "support/FightBots.h"
#include "walk/Walker.h"

namespace Dovi::Testing {

using namespace Adventure;

namespace {

// Each step waits at least a Glance, so PlayUntil gives up after no less than 900 seconds of
// device time (6000 × 0.15).
constexpr int MostSteps = 6000;

// A player's pause between steps, long enough for what the last one did to show.
constexpr float Glance = 0.15f;

// Searches inactive objects too and skips optional points. Without an area, each point is compared
// with its own area, so the first match anywhere in the scene is taken.
const AdventurePoint& PointFor(std::string_view target, std::optional<int> area = {}) {
    for (const AdventurePoint* point : Scenes::FindAll<AdventurePoint>(Inactive::Include))
        if (point->Target == target && !point->Optional && point->Area == area.value_or(point->Area))
            return *point;
    throw std::runtime_error("There is no " + std::string(target) + " here.");
}

} // namespace

ChapterSession* Playtester::Session() {
    const AdventureGame* game = AdventureGame::Instance();
    return game && game->Features() ? &game->Session() : nullptr;
}

// The condition is asked before each step, so one that already holds costs no input.
void Playtester::PlayUntil(const std::function<bool()>& done) {
    for (int steps = 0; !done(); ++steps) {
        if (steps == MostSteps)
            GiveUp("it never ends");
        Step();
    }
}

// The waiting sits inside the condition, so the screen has settled before it is judged, and Step
// is taken only if something still keeps the player from walking.
void Playtester::BackToWorld() {
    PlayUntil([this] {
        // Fades pass by themselves, and an item's pop-up comes a frame after the world.
        _device.WaitUntil([] { return !UI::SceneTransition::IsRunning() && !(Session() && Session()->InTransition); });
        _device.Frames(2);
        return Session() && Session()->CanExplore() && !Session()->Player->InputBlocked();
    });
}

void Playtester::Step() {
    _device.Wait(Glance);
    // Nothing is pressed during a fade and OnStep stays silent, though PlayUntil still counts the
    // step.
    if (UI::SceneTransition::IsRunning())
        return;
    OnStep.Raise();
    if (ChapterSession* session = Session())
        StepInChapter(*session);
    else
        StepInMenus();
}

void Playtester::StepInMenus() {
    const std::string& chapter = AdventureContent::Shared(Core::ChapterProgress::SelectedChapter()).Title;
    // The order matters: a stored game is resumed before a new one is begun, and a disabled button
    // is passed over for the next label.
    if (!PressFirstOf({"Lanjutkan", "Main Baru", chapter, "Batal", "Tidak"})) {
        if (_hands == Hands::Keys)
            _device.PressKey(Key::Space);
        else
            PressFirstOf({"Lanjut"});
    }
}

void Playtester::StepInChapter(ChapterSession& session) {
    switch (session.Activity()) {
    case CampaignActivity::World:
        if (session.CanExplore() && !PressFirstOf({"Tutup", "Selesai"}))
            Explore();
        break;
    case CampaignActivity::Dialogue:
        if (_hands == Hands::Keys)
            _device.PressKey(Key::Space);
        else
            PressFirstOf({"LANJUT >", "Lanjut"});
        break;
    case CampaignActivity::Puzzle: SolveBoard(); break;
    case CampaignActivity::Combat: WinFight(_device); break;
    default:
        // Answers that lead on come before those that back out, so a question offering both "Ya"
        // and "Batal" is accepted.
        if (!PressFirstOf({"Lanjut", "Ya", "OK", "Berikan", "Tidur", "Tutup", "Kembali", "Batal"}))
            GiveUp("no way off this screen");
    }
}

void Playtester::SolveBoard() {
    // Each clause takes the next rating and the last one repeats: with four ratings, the fifth
    // clause gets the fourth again. The count runs on from board to board, and Ratings must not be
    // empty.
    if (_device.Shows("SYARAT ") && !_device.FindButton("Lihat ringkasan"))
        return Press(Ratings[std::min(_rated++, Ratings.size() - 1)]);
    if (!PressFirstOf({"Sampaikan penilaian", "Lihat ringkasan", "Selesaikan aktivitas", "Petunjuk",
                       "Terapkan satu panduan", "Periksa "}))
        GiveUp("nothing to do on this board");
}

void Playtester::Explore() {
    if (Session()->Player->IsAutoWalking())
        return;
    // The walk heads left from the right half and right from the left: from x = 0.8 to -0.5, from
    // 0.2 to 1.5.
    if (_device.Shows("D-pad di kiri layar"))
        return WalkTo(Session()->PlayerPosition() + Vec2(Session()->PlayerPosition().x > 0.5f ? -1.3f : 1.3f, 0));
    if (_device.Shows("Coba buka HP"))
        return Open(Key::P, "HP");
    if (_device.Shows("Coba buka Tas"))
        return Open(Key::I, "Tas");
    if (_device.Shows("Coba buka Jurnal"))
        return Open(Key::J, "Jurnal");
    if (PressFirstOf({"Lanjut"}))
        return;

    const GameObject* guide = AdventureGame::Instance()->Features()->Guide.Guide();
    if (!guide && !Session()->CurrentTask()) {
        // The ending card was closed for the journal; the last task's target brings it back.
        return Use(PointFor(Session()->Content.Tasks.back().Target, Session()->State.Area).Owner());
    }
    if (!guide)
        GiveUp("the guide shows no way");
    if (!_device.Shows("Pintu ke "))
        return Use(*guide);

    // A door fires on entry, so one who stands in it steps out first.
    const Vec2 door = guide->Position();
    if (guide->GetComponent<Collider>()->Bounds().Expanded(0.3f).Contains(Session()->PlayerPosition()))
        WalkTo(Session()->Spawns[std::size_t(Session()->State.Area)]);
    WalkTo(door);
}

void Playtester::Use(const GameObject& target) {
    WalkTo(target.Position());
    _device.Wait(Glance);
    // Arriving can itself start something; a further press would then go to that screen instead of
    // the target.
    if (!Session()->CanExplore())
        return;
    const bool isBed = _device.Shows("E • Kasur");
    // The bed is used at night, so the clock runs on until the hour is late enough or the limit
    // passes.
    if (isBed)
        _device.WaitUntil([] { return AdventureState::IsNightEnough(int(CurrentHour())); }, 8 * 60);
    if (_hands != Hands::Mouse)
        return Open(Key::E, "E");
    const Collider* reach = Session()->Player->InteractionTarget();
    if (!reach)
        GiveUp("nothing within reach to click");
    // The world's view counts up from the screen's bottom edge, a click down from its top.
    const Vec2 at = CurrentWorldView().ToScreen(reach->Bounds().Center());
    _device.Click({at.x, Screen::Size().y - at.y});
}

void Playtester::Open(Key key, std::string_view button) {
    if (_hands == Hands::Keys)
        _device.PressKey(key);
    else
        Press(button);
}

void Playtester::WalkTo(Vec2 goal) {
    const auto byPad = [this](Vec2i direction) { SteerByPad(direction); };
    const Drive::WalkResult result =
        _hands == Hands::Touch ? Drive::Walk(_device, goal, byPad) : Drive::Walk(_device, goal);
    if (const std::string_view failure = Drive::FailureOf(result); !failure.empty())
        GiveUp(std::string(failure));
}

/// One thumb for each axis.
void Playtester::SteerByPad(Vec2i direction) {
    const char* arrows[2][2] = {{"Kiri", "Kanan"}, {"Bawah", "Atas"}};
    for (const int axis : {0, 1}) {
        // Only a changed axis sends events. Going from left to right lifts finger 0 and puts it
        // down on "Kanan", while finger 1 keeps whatever it holds.
        const int before = std::exchange(_padHeld[axis], direction[axis]);
        if (before == direction[axis])
            continue;
        if (before != 0)
            Input::FeedPointer({axis, PointerPhase::Up, Vec2(0)});
        // Button areas count down from the screen's top and fed pointers up from its bottom, so y
        // is turned over.
        if (const auto arrow =
                direction[axis] != 0 ? _device.FindButton(arrows[axis][direction[axis] > 0]) : std::nullopt)
            Input::FeedPointer(
                {axis, PointerPhase::Down, {arrow->Area.Center().x, Screen::Size().y - arrow->Area.Center().y}});
    }
}

// The order of the beginnings decides, not the order on the screen. They match as prefixes, so
// "Lanjut" also takes "Lanjutkan"; the full label goes to Press, which needs it to recognise the
// focused button.
bool Playtester::PressFirstOf(std::initializer_list<std::string_view> beginnings) {
    const std::vector<SeenButton> buttons = _device.Buttons();
    for (const std::string_view beginning : beginnings)
        for (const SeenButton& button : buttons)
            if (button.Enabled && button.Label.starts_with(beginning)) {
                Press(button.Label);
                return true;
            }
    return false;
}

void Playtester::Press(std::string_view label) {
    // A button may ignore presses for a while, as a new screen's do and the HUD's after a door, by keys too.
    if (!_device.AwaitButton(label))
        GiveUp("no button '" + std::string(label) + "' that takes presses");
    if (_hands == Hands::Touch) {
        _device.Press(label);
        return;
    }
    if (_hands == Hands::Mouse) {
        _device.Click(_device.FindButton(label)->Area.Center());
        return;
    }
    const auto isFocused = [&] {
        const auto buttons = _device.Buttons();
        return std::any_of(buttons.begin(), buttons.end(),
                           [&](const SeenButton& b) { return b.Focused && b.Label == label; });
    };
    // Focus is read afresh after each Tab, and the limit of 60 ends the search when the focus only
    // circles among other buttons.
    for (int tabs = 0; !isFocused(); ++tabs) {
        if (tabs == 60)
            GiveUp("Tab never reaches '" + std::string(label) + "'");
        _device.PressKey(Key::Tab);
    }
    _device.PressKey(Key::Enter);
}

void Playtester::Visit(std::string_view residentId) {
    BackToWorld();
    const AdventurePoint& point = PointFor(residentId);
    if (point.Area != Session()->State.Area) {
        Open(Key::P, "HP");
        Press("Peta");
        _device.Wait(Glance);
        // These presses bypass Step, so the event is raised by hand to let subscribers see the
        // open map as well.
        OnStep.Raise();
        Press(Session()->AreaName(point.Area));
        BackToWorld();
    }
    Use(point.Owner());
    BackToWorld();
}

bool Playtester::HelpSomeone() {
    const AdventureState& state = Session()->State;
    for (const SideQuest& quest : SideQuestContent::All())
        if (const QuestStep* step = SideQuestRules::CurrentStep(state, quest)) {
            // A copy, because state refers to the live session and changes during the visit. A
            // visit that moves no quest on leads to the next quest instead of counting as help.
            const auto before = state.SideQuests;
            Visit(step->Target);
            if (state.SideQuests != before)
                return true;
        }
    return false;
}

void Playtester::GiveUp(const std::string& why) const {
    std::string report = "Stuck in " + Scenes::ActiveName() + ": " + why + ". On the screen:";
    for (const SeenText& text : _device.Texts())
        report += " [" + text.Content + "]";
    _device.Screenshot(std::filesystem::temp_directory_path() / "dovi-stuck.png");
    throw std::runtime_error(report);
}

} // namespace Dovi::Testing
