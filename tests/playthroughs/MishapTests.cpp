#include "playthroughs/PlaythroughTest.h"

#include <map>
#include <random>

namespace Dovi::Testing {
namespace {

using namespace Adventure;

// The sanitizers make a game ten times as slow to play.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t ResumeEvery = 7;
#else
constexpr std::size_t ResumeEvery = 1;
#endif

/// How many steps of tasks and quests, and nights, are behind the player.
int Milestone(const AdventureState& state) {
    int steps = state.Chapter * 1000 + state.Day;
    for (const TaskProgress& task : state.Tasks)
        steps += task.Complete;
    for (const SideQuestProgress& quest : state.SideQuests)
        steps += quest.Step;
    return steps;
}

struct Mishaps : PlaythroughTest {
    /// Plays the whole game once, and notes what the store would hold if it ended at any moment.
    void Rehearse() {
        Launch();
        const Subscription steps = Tester->OnStep.Subscribe([this] { NoteEndings(); });
        const Subscription frames = Phone->AfterFrame.Subscribe([this] {
            const bool isBetweenSteps =
                Playtester::Session() && (Session().InTransition || IsShowing(Activity::Combat));
            if (isBetweenSteps && Time::FrameCount() % 20 == 0)
                NoteEndings();
        });
        PlayToTheEnd();
    }

    void NoteEndings() {
        if (!Playtester::Session())
            return;
        Note();
        static_cast<Component&>(Game()).OnApplicationQuit();
        Note();
    }

    void Note() {
        AdventureState state = Stored();
        Expected.emplace(Milestone(state), state);

        // Saves that differ only in the hour, or in where in an area Dovi stands, are the same save to resume.
        AdventureState essence = state;
        essence.PlaySeconds = essence.X = essence.Y = 0;
        if (Known.insert(AdventureSave::Encode(essence)).second)
            Saves.push_back(state);
    }

    void Resume(const AdventureState& save) {
        Close();
        Store = {};
        Open(save);
        Tester.emplace(*Phone);
    }

    std::vector<AdventureState> Saves;
    std::set<std::string> Known;
    std::map<int, AdventureState> Expected;
};

// Each save is played on to the next milestone, where it must have what the unbroken game had; so all can be finished.
TEST_F(Mishaps, ClosedOrKilledAtAnyStepTheGameGoesOnWithNothingLostOrPaidTwice) {
    Rehearse();
    RecordProperty("saves", int(Saves.size()));
    const int last = Expected.rbegin()->first;
    for (std::size_t i = 0; i < Saves.size(); i += ResumeEvery) {
        const AdventureState& save = Saves[i];
        SCOPED_TRACE(AdventureSave::Encode(save));
        Resume(save);
        Tester->PlayUntil([&] {
            return Milestone(save) == last ? IsShowing(Activity::Ending)
                                           : Playtester::Session() && Milestone(Session().State) > Milestone(save);
        });
        Phone->App().Close();

        const AdventureState reached = Stored();
        const auto expected = Expected.find(Milestone(reached));
        ASSERT_NE(expected, Expected.end());
        ASSERT_EQ(reached.Money, expected->second.Money);
        ASSERT_EQ(reached.Bank, expected->second.Bank);
        ASSERT_EQ(reached.Items, expected->second.Items);
    }
}

/// Someone who presses anything, often a button, and sometimes switches to another app.
class Monkey {
public:
    explicit Monkey(unsigned seed) : _dice(seed) {}

    void Poke(Drive::VirtualDevice& phone) {
        static constexpr Key Keys[] = {Key::W,    Key::A, Key::S, Key::D,     Key::Left,      Key::Right, Key::Up,
                                       Key::Down, Key::E, Key::E, Key::Space, Key::Space,     Key::Enter, Key::Escape,
                                       Key::Tab,  Key::J, Key::I, Key::P,     Key::LeftShift, Key::Digit1};
        const Key key = Keys[Roll(std::size(Keys))];
        const unsigned roll = Roll(100);
        if (roll < 30)
            phone.PressKey(key);
        else if (roll < 45)
            Input::IsHeld(key) ? phone.Release(key) : phone.Hold(key);
        else if (roll < 65)
            phone.Touch(Roll(3), PointerPhase(Roll(3)), Somewhere(phone));
        else if (roll < 92)
            roll % 2 ? phone.Tap(Somewhere(phone)) : phone.Click(Somewhere(phone));
        else if (roll < 99)
            phone.Frames(int(Roll(20)));
        else
            SwitchAway(phone);
    }

    /// Which also lets go of everything.
    static void SwitchAway(Drive::VirtualDevice& phone) {
        phone.SetBackground(true);
        phone.SetBackground(false);
    }

private:
    unsigned Roll(std::size_t sides) { return unsigned(_dice() % sides); }

    Vec2 Somewhere(const Drive::VirtualDevice& phone) {
        const auto buttons = Roll(4) > 0 ? phone.Buttons() : std::vector<SeenButton>();
        return buttons.empty() ? Vec2{Roll(1000), Roll(1000)} / 1000.f * Screen::Size()
                               : buttons[Roll(buttons.size())].Area.Center();
    }

    std::mt19937 _dice;
};

// DOVI_MONKEY_INPUTS and DOVI_MONKEY_SEED make a longer or another run.
TEST_F(Mishaps, AfterRandomKeysAndFingersTheChapterCanStillBeFinished) {
    const auto setting = [](const char* name, int fallback) {
        return std::getenv(name) ? std::atoi(std::getenv(name)) : fallback;
    };
    const int inputs = setting("DOVI_MONKEY_INPUTS", 5'000), seed = setting("DOVI_MONKEY_SEED", 1);
    const int rounds = std::clamp(inputs / 1000, 1, 10);
    Rehearse();

    for (int round = 0; round < rounds; ++round) {
        const int chapter = round % AdventureContent::ChapterCount + 1;
        std::vector<AdventureState> saves = Saves;
        std::erase_if(saves, [&](const AdventureState& save) { return save.Chapter != chapter; });
        const unsigned roundSeed = unsigned(seed * 100'000 + round);
        SCOPED_TRACE(roundSeed);
        Resume(saves[std::mt19937(roundSeed)() % saves.size()]);

        // It takes the playtester's steps to get a monkey into a board or a fight.
        for (unsigned steps = roundSeed * 7 % 12; steps > 0; --steps)
            Tester->Step();
        Monkey monkey(roundSeed);
        for (int i = 0; i < inputs / rounds; ++i) {
            monkey.Poke(*Phone);
            if (Phone->App().IsClosed())
                Launch();
        }
        Monkey::SwitchAway(*Phone);
        Tester->PlayUntil([] { return IsShowing(Activity::Ending); });
        ASSERT_THAT(Phone->TakeLog(), testing::IsEmpty());
    }
}

} // namespace
} // namespace Dovi::Testing
