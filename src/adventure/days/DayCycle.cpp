/*
 * Moves the story from one day to the next by two routes. If the clock reaches dawn by itself,
 * DawnWithoutSleep passes the night; from the bed, InteractBed leads through OfferSleep and Sleep
 * to a fade, which runs SleepThroughNight and then Wake. Both routes pull the balances, advance
 * the state, settle the money and end in BeginDay, and both stop early if the state refuses the
 * night. Only a night in bed pays rent and restores energy.
 */
#include "adventure/days/DayCycle.h"

#include "framework/systems/EnergySystem.h"
#include "framework/systems/ScoreSystem.h"
#include "interface/fades/SceneFadeController.h"
#include "model/content/CaseContent.h"
#include "model/content/StoryContent.h"
#include "model/rules/InvestmentRules.h"
#include "model/rules/PinjolRules.h"

#include <fmt/format.h>

namespace Dovi::Adventure {
namespace {

using Systems::TimeSystem;

// Called only when interest was added: owing costs 2 points of compliance a night, and 4 once the
// debt is overdue.
void DebtPressure(const AdventureState& state) {
    if (auto* score = Systems::ScoreSystem::Instance())
        score->AdjustShariaCompliance(PinjolRules::Overdue(state) ? -4 : -2);
}

} // namespace

DayCycle::DayCycle(ChapterSession& session, Screens& screens, Conversation& conversation, StoryPlayer& stories)
    : _session(session), _screens(screens), _conversation(conversation), _stories(stories) {}

void DayCycle::SyncStoryDay(bool morning, int startHour) {
    if (TimeSystem* clock = TimeSystem::Instance())
        clock->SetStoryDay(_session.State.Day, morning, startHour);
}

void DayCycle::WatchClock() {
    // Dropping the old subscriptions first makes a repeated call harmless and leaves none behind
    // when there is no clock.
    UnwatchClock();
    if (TimeSystem* clock = TimeSystem::Instance()) {
        _minutes = clock->OnMinuteChanged.Subscribe([this] { ClockTicked(); });
        _dawns = clock->OnStoryDawn.Subscribe([this] { DawnWithoutSleep(); });
    }
}

void DayCycle::UnwatchClock() {
    _minutes.Reset();
    _dawns.Reset();
}

void DayCycle::ClockTicked() {
    const DayPart part = CurrentPart();
    // While the player can't explore, the new part is not recorded, so the first tick after that
    // still announces it.
    if (!_session.CanExplore() || _shownPart == part)
        return;
    // The exchange returns the part shown before, which is empty on the first tick of a day; that
    // tick refreshes the HUD without a toast. During the tutorial the part is recorded too, so it
    // is not announced late.
    if (std::exchange(_shownPart, part) && !_session.TutorialActive())
        _session.Toast(NpcSchedule::Label(part) + " tiba • warga berganti kesibukan", 4);
    _session.RefreshHud();
}

// Expects the caller to have pulled the balances. They are pushed back after both rules have run,
// even when neither has anything to report.
std::vector<std::string> DayCycle::SettleMoney() {
    std::vector<std::string> report;
    if (const auto payouts = InvestmentRules::Settle(_session.State))
        report.push_back(*payouts);
    if (const auto interest = PinjolRules::Accrue(_session.State)) {
        report.push_back(*interest);
        DebtPressure(_session.State);
    }
    _session.PushBalances();
    return report;
}

// Call this after the state has moved to the new day and the money is settled, since it sets the
// clock from that day and saves. Clearing the shown part keeps the day's first part from being
// announced as a change.
void DayCycle::BeginDay(bool morning) {
    SyncStoryDay(morning);
    _shownPart.reset();
    _session.Save();
    _session.RefreshHud();
}

void DayCycle::DawnWithoutSleep() {
    _session.PullBalances();
    // A refused night ends here, so nothing is settled or saved for it.
    if (!_session.State.PassNight())
        return;
    SettleMoney();
    BeginDay(false);
    _screens.RedrawForNewDay();
    const std::string news =
        CaseContent::MorningNews(_session.State.Day).value_or("Dovi begadang semalaman, energi tidak pulih");
    // News has the form "speaker|words", and a toast shows only the words. The fallback has no
    // bar, so find gives npos, npos + 1 wraps to 0 and the whole text is kept.
    _session.Toast(fmt::format("Hari ke-{} • {}", _session.State.Day, news.substr(news.find('|') + 1)), 8);
}

// The order of the tests decides which refusal is heard: the last day comes before the missing
// room, and that before the hour. The hour is cut to a whole number, so 17.9 counts as 17.
void DayCycle::InteractBed() {
    const AdventureState& state = _session.State;
    const int hour = int(CurrentHour());
    if (state.Day >= AdventureState::MaxDay)
        _conversation.SayLines({"Dovi (Batin)|Sudah terlalu banyak hari berlalu. Saatnya menuntaskan yang tertunda."});
    else if (!state.CanSleep(_session.Content))
        _conversation.SayLines(
            {"Dovi (Batin)|Aku belum punya kamar di sini. Sebaiknya kuselesaikan dulu urusan di Warung Bu Siti."});
    else if (AdventureState::IsNightEnough(hour))
        OfferSleep();
    else
        _conversation.SayLines({fmt::format("Dovi (Batin)|Baru pukul {:02}.00 — masih terang. Tidur nanti saja setelah "
                                            "pukul {}.00; sekarang masih ada yang bisa kukerjakan.",
                                            hour, AdventureState::SleepFromHour)});
}

void DayCycle::OfferSleep() {
    const auto pending = SideQuestRules::PendingCases(_session.State, _session.Chapter());
    // Counts only the pending cases that have a current step, so the number shown can be lower
    // than the number pending.
    const auto open = std::count_if(pending.begin(), pending.end(), [&](const SideQuest* quest) {
        return SideQuestRules::CurrentStep(_session.State, *quest);
    });

    RectTransform& panel = _screens.Popup(CampaignActivity::Item, {0.3f, 0.26f, 0.7f, 0.74f});
    Kit::Text(panel, "Tidur sampai besok pagi?", {0.06f, 0.62f, 0.94f, 0.9f}, 24, Skin::TextDark, Align::Center);
    Kit::Text(panel,
              open == 0 ? "Hari berganti dan kabar warga yang baru datang tiap pagi."
                        : fmt::format("{} kasus warga masih terbuka — tetap menunggu besok.", open),
              {0.08f, 0.34f, 0.92f, 0.6f}, 17, Skin::TextDark, Align::Center);
    _screens.Button(panel, "Tidur", {0.08f, 0.08f, 0.48f, 0.26f}, [this] {
        // The question is closed first, as Sleep goes on to a fade or to a spoken refusal.
        _screens.CloseModal();
        Sleep();
    });
    _screens.Button(panel, "Nanti dulu", {0.52f, 0.08f, 0.92f, 0.26f}, [this] { _screens.CloseModal(); });
    _screens.FocusFirst();
}

void DayCycle::Sleep() {
    // The last dawn may have come while the question was open.
    if (!_session.State.CanSleep(_session.Content))
        return InteractBed();
    const Handle fade(UI::SceneFadeController::Instance());
    // The night must run before Wake, which reads the report it leaves behind.
    fade->PlayTimeSkip(
        fmt::format("Hari ke-{}", _session.State.Day + 1), _session.Player, [this] { SleepThroughNight(); },
        [this] { Wake(); });
    _session.InTransition = true;
}

void DayCycle::SleepThroughNight() {
    // Clears the last night's report, or Wake would take it as proof that this night passed.
    _nightReport.reset();
    _session.PullBalances();
    if (!_session.State.Sleep(_session.Content))
        return;
    // Rent is paid before payouts and interest are settled, and so it also leads the report.
    const auto rent = _session.State.PayRent();
    std::vector<std::string> report = SettleMoney();
    if (rent)
        report.insert(report.begin(), *rent);
    if (auto* energy = Systems::EnergySystem::Instance())
        energy->RestoreFull();
    BeginDay(true);

    // With nothing to tell this is an empty string, which still differs from none: the night did
    // pass.
    _nightReport = fmt::format("{}", fmt::join(report, "  •  "));
    if (!_nightReport->empty())
        _session.Toast(*_nightReport, 6);
}

void DayCycle::Wake() {
    _session.InTransition = false;
    // The night was refused after all, so the bed is tried again and gives its answer for the
    // present state.
    if (!_nightReport)
        return InteractBed();
    const AdventureState& state = _session.State;
    const std::string news = CaseContent::MorningNews(state.Day).value_or(
        SideQuestRules::CasesDone(state, _session.Chapter())
            ? "Dovi (Batin)|Pagi yang tenang. Semua urusan warga sudah beres—saatnya mengabari Bu Siti."
            : "Dovi (Batin)|Pagi yang tenang. Masih ada urusan warga yang belum kutuntaskan.");
    // The morning runs in sequence: the aftermath of the offer, then the news, then the night's
    // report. The news is captured by value because this function has returned by the time the
    // lines are spoken.
    _stories.PlayStoryOnce(StoryContent::OfferAftermath(state.BoardTier("c1.offer")), [this, news] {
        _conversation.SayLines({news}, [this] {
            // The fade and the morning's lines have covered it so far.
            if (!_nightReport->empty())
                _session.Toast(*_nightReport, 6);
        });
    });
}

} // namespace Dovi::Adventure
