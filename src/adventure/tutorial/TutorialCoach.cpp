/*
 * Leads a new player through the lessons, one step at a time. The current step is kept in the
 * saved state, and GoTo is where it changes; the refresh of the coach then dims the HUD, raises
 * the element being taught and fills the card. A step ends through walking, a conversation, the
 * button on the card, or the opening or closing of a screen, depending on the lesson. The HUD must
 * be built before UpdateTutorial runs, since that places the glow each time.
 */
#include "adventure/tutorial/TutorialCoach.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

// The opening scene starts this far east of the spawn, and Dovi walks in from there.
constexpr Vec2 OpeningWalkOffset{5.1f, 0};

struct Lesson {
    const char* Title;
    const char* Body;
};

// Step n reads entry n - 1, so the order must be that of the steps.
constexpr Lesson TutorialSteps[AdventureState::TutorialSteps] = {
    {"Bergerak", "WASD, tombol panah, atau D-pad di kiri layar untuk melangkah."},
    {"Berinteraksi", "Dekati Papan arah sampai muncul tulisan E, lalu tekan E atau tombol lingkaran."},
    {"Papan status", "Hari, jam, dan uangmu ada di sini. Tiga bar di bawahnya: energi, Logika Finansial, dan Kepatuhan "
                     "Syariah — dua bar terakhir naik saat kamu mengambil keputusan yang benar."},
    {"Catatan tujuan",
     "Baris ini selalu menunjukkan tugasmu berikutnya. Ikuti panah petunjuk di layar kalau tujuannya di area lain."},
    {"HP", "Coba buka HP. Isinya Peta untuk bepergian, Kontak warga, Kalender, dan kartu Investasi yang terbuka satu "
           "per satu."},
    {"Tas", "Coba buka Tas. Struk, brosur, dan barang titipan warga tersimpan di sini."},
    {"Buku Perjalanan", "Coba buka Jurnal — semua tujuanmu tercatat di sana. Tutup lagi untuk mengakhiri tutorial."},
};

void Show(RectTransform& element, bool visible) {
    element.Owner().SetActive(visible);
}

/// Draws an element, with whatever piece of the HUD it is part of, over the rest of the HUD.
void Raise(GameObject& element, const GameObject& hud) {
    // The element must lie somewhere under the HUD, because the climb ends only at a direct child
    // of it.
    if (element.Parent() == &hud)
        element.BringToFront();
    else
        Raise(*element.Parent(), hud);
}

} // namespace

TutorialCoach::TutorialCoach(ChapterSession& session, Screens& screens, Conversation& conversation, Hud& hud,
                             TouchControls& touch)
    : _session(session), _screens(screens), _conversation(conversation), _hud(hud),
      _touch(touch), _listening{hud.OnBuilt.Subscribe([this](RectTransform& root) { BuildCoach(root); }),
                                session.OnChanged.Subscribe([this] { RefreshCoach(); }),
                                session.OnEntered.Subscribe([this](CampaignActivity screen) { CoachOpened(screen); }),
                                screens.OnClosed.Subscribe([this](CampaignActivity screen) {
                                    // The journal counts when it is closed, not when it is opened,
                                    // so the player can look at it before the tutorial ends.
                                    if (screen == CampaignActivity::Journal && Current() == Journal)
                                        CompleteTutorial();
                                })} {}

void TutorialCoach::BeginTutorial(bool openingWalk) {
    _session.SetPlaying();
    const Vec2 spawn = _session.Spawns.at(0), start = spawn + OpeningWalkOffset;
    // If something blocks the starting point, the walk is skipped and the lesson starts where the
    // player is.
    if (openingWalk && _session.Player->CanStandAt(start)) {
        _session.PlacePlayer(start);
        // Taken over at once, so that the jump to the start is not measured as a step.
        _tutorialLastPosition = start;
        _session.Player->AutoWalkTo(spawn, [this] { StartTutorialCounting(); });
        return;
    }
    if (openingWalk)
        Log::Warning(fmt::format("[Dovi] Adegan masuk dilewati: titik awal ({:.2f}, {:.2f}) tertutup collider.",
                                 start.x, start.y));
    StartTutorialCounting();
}

// Called at the end of the opening walk or straight away. Distance starts from zero here, while
// the step itself is kept, so a saved tutorial resumes at its lesson.
void TutorialCoach::StartTutorialCounting() {
    _tutorialLastPosition = _session.PlayerPosition();
    _tutorialDistance = 0;
    if (Current() != Over)
        _session.Toast(Current() == Move ? "Tutorial dimulai • bergerak sejauh satu langkah"
                                         : "Tutorial dilanjutkan dari checkpoint",
                       6);
}

void TutorialCoach::UpdateTutorial() {
    PlaceGlow();
    if (Current() != Move)
        return;
    // The last position is renewed during the automatic walk too. Otherwise that whole stretch
    // would be counted as soon as the player takes over.
    const float step =
        Distance(std::exchange(_tutorialLastPosition, _session.PlayerPosition()), _session.PlayerPosition());
    if (!_session.Player->IsAutoWalking())
        _tutorialDistance += step;
    // This is the length of the path, not the distance from the start: half a unit right and half
    // a unit back is enough.
    if (_tutorialDistance >= 1) {
        GoTo(Use);
        _session.Toast("Bagus • dekati Papan arah dan tekan E atau tombol interaksi", 6);
    }
}

// The sign answers to the tutorial during its one lesson and in the first area only.
bool TutorialCoach::Wants(std::string_view target) const {
    return Current() == Use && target == TutorialTarget && _session.State.Area == 0;
}

void TutorialCoach::Interact(std::string_view target) {
    if (!Wants(target))
        return _session.Toast("Ikuti langkah tutorial yang tampil di atas", 4);
    _conversation.Say("Dovi",
                      "Nah, ini dia: arah keluar stasiun, lalu terus ke Warung Bu Siti. Ternyata tinggal mendekat dan "
                      "lihat saja. Habis ini, kubuka jurnalku.",
                      [this] {
                          // The step is looked at again because the tutorial may have been skipped
                          // while Dovi spoke, and going to the next lesson would bring it back.
                          if (Current() == Use)
                              GoTo(Status);
                      });
}

void TutorialCoach::GoTo(Step step) {
    // Whatever the last lesson advised no longer applies.
    _session.Toast("", 0);
    // The step is set before saving and refreshing, which both depend on it. A caller's own
    // message must come after GoTo, which clears the one on show.
    _session.State.TutorialStep = step;
    _session.Save();
    _session.RefreshHud();
}

void TutorialCoach::AdvanceCoach() {
    if (Current() == Journal)
        CompleteTutorial();
    else if (Current() != Over)
        GoTo(Step(Current() + 1));
}

// Opening the phone or the bag counts only in its own lesson, so looking into one early skips
// nothing.
void TutorialCoach::CoachOpened(CampaignActivity screen) {
    if ((Current() == Phone && screen == CampaignActivity::Phone) ||
        (Current() == Bag && screen == CampaignActivity::Bag))
        AdvanceCoach();
}

void TutorialCoach::CompleteTutorial() {
    GoTo(Over);
    _session.Toast("Tutorial selesai", 3);
}

void TutorialCoach::SkipTutorial() {
    if (Current() == Over)
        return;
    GoTo(Over);
    _session.Toast("Tutorial dilewati", 3);
}

std::string TutorialCoach::ObjectiveLine() const {
    // Held within the lessons, so that a step outside them still finds an entry.
    const int step = std::clamp(int(Current()), 1, AdventureState::TutorialSteps);
    return Hud::Objective(fmt::format("TUTORIAL {}/{}", step, AdventureState::TutorialSteps),
                          TutorialSteps[step - 1].Title);
}

void TutorialCoach::BuildCoach(RectTransform& hud) {
    // Most pieces start out filling their parent. RefreshCoach gives the card and its text their
    // places, and PlaceGlow does so for the glow.
    _coachDim = UI::CampaignUI::Panel(hud, "Tutorial dim", Whole, Kit::Dim);
    _coachGlow = UI::CampaignUI::Picture(hud, "Tutorial glow", Whole, Skin::Panel());
    _coachGlow->Tint = {1, 0.62f, 0.24f, 0.34f};
    _coachCard = Kit::Frame(hud, Whole);
    _coachText = Kit::Text(*_coachCard, "", Whole, 17, Skin::TextDark, Align::Center);
    _coachNext = _screens.Button(*_coachCard, "Lanjut", Whole, [this] { AdvanceCoach(); });
    _coachNext->Transform().Place({0.5f, 0}, {0.5f, 0}, {0, 24}, {196, 40});

    _skipTutorial = _screens.Button(hud, "Lewati tutorial", Whole, [this] { SkipTutorial(); });
    _skipTutorial->Transform().Place({1, 1}, {1, 1}, {-14, -84}, {196, 40});
    UI::CampaignUI::Label(*_skipTutorial).Style.Size = float(Kit::Scaled(16));
}

void TutorialCoach::RefreshCoach() {
    // The session may change before the HUD has been built.
    if (!_coachCard)
        return;
    const Step step = Current();
    RevealHudForTutorial(step);
    for (const Handle<Widget>& piece :
         std::initializer_list<Handle<Widget>>{_coachDim, _coachGlow, _coachCard, _skipTutorial})
        Show(*piece, step != Over);
    if (step == Over)
        return;

    // While the lesson is in the world, the card moves up out of the way and the world stays brighter.
    const bool inWorld = step <= Use, isRead = step == Status || step == Objective;
    const Lesson& lesson = TutorialSteps[step - 1];
    _coachDim->Tint.A = inWorld ? 0.32f : Kit::Dim.A;
    _coachCard->Transform().Stretch(inWorld ? Anchors(0.26f, 0.62f, 0.74f, 0.8f) : Anchors(0.26f, 0.4f, 0.74f, 0.6f),
                                    Vec2(0), {0, isRead ? 60 : 0});
    // The button on the card reaches from 24 to 64, so a lesson that is read keeps its text above
    // 66. The card is 60 taller to make up for it.
    _coachText->Transform().Stretch(Whole, {20, isRead ? 66 : 18}, {-20, -18});
    _coachText->SetText(fmt::format("<b>{}</b>\n{}", lesson.Title, lesson.Body));
    // The other lessons are finished by doing what they say, so they have no button.
    Show(*_coachNext, isRead);
    // Focus is taken in the world only, and is left alone while another screen is open.
    if (isRead && _session.Activity() == CampaignActivity::World)
        Focus::Set(_coachNext.Get());

    const GameObject& hud = *_coachCard->Owner().Parent();
    // Each is raised over the ones before it. From the bottom up this gives the dimmed HUD, the
    // skip button, the glow, the element being taught and the card.
    for (GameObject* layer : {&_coachDim->Owner(), &_skipTutorial->Owner(), &_coachGlow->Owner(),
                              &SubjectOf(step).Owner(), &_coachCard->Owner()})
        Raise(*layer, hud);
    PlaceGlow();
}

// Elements appear with their lesson and then stay. In the phone lesson the interact button,
// status, objective and phone are there, while bag, journal and pause are still hidden. Pause
// comes with the journal, and after the tutorial everything shows.
void TutorialCoach::RevealHudForTutorial(Step step) {
    const auto isTaught = [step](Step lesson) { return step == Over || step >= lesson; };
    Show(_touch.InteractButton(), isTaught(Use));
    Show(_hud.Status(), isTaught(Status));
    Show(_hud.ObjectivePanel(), isTaught(Objective));
    Show(_hud.IconOf(Hud::Icon::Phone), isTaught(Phone));
    Show(_hud.IconOf(Hud::Icon::Bag), isTaught(Bag));
    Show(_hud.IconOf(Hud::Icon::Journal), isTaught(Journal));
    Show(_hud.IconOf(Hud::Icon::Pause), isTaught(Journal));
}

RectTransform& TutorialCoach::SubjectOf(Step step) const {
    switch (step) {
    case Move: return _touch.Dpad();
    case Use: return _touch.InteractButton();
    case Status: return _hud.Status().Board();
    case Objective: return _hud.ObjectivePanel();
    case Phone: return _hud.IconOf(Hud::Icon::Phone);
    case Bag: return _hud.IconOf(Hud::Icon::Bag);
    // Also the answer once the tutorial is over, so PlaceGlow has an element to measure in any
    // step.
    default: return _hud.IconOf(Hud::Icon::Journal);
    }
}

void TutorialCoach::PlaceGlow() {
    constexpr float Halo = 18;
    const RectTransform& subject = SubjectOf(Current());
    // An element that is switched off gets no glow.
    _coachGlow->SetEnabled(subject.Owner().IsActive());
    // The halo is split between both sides: an element of 64 by 64 gets a glow of 82 by 82, which
    // is 9 on each side. The centre is set in screen terms because the element may have another
    // parent than the glow.
    _coachGlow->Transform()
        .Place(Vec2(0.5f), Vec2(0.5f), Vec2(0), subject.Size() + Halo)
        .SetScreenPosition(subject.ScreenRect().Center());
}

} // namespace Dovi::Adventure
