/*
 * Tests the life of a scene: the order in which components are called, changing scenes from
 * within, routines and their clocks, drawing, and the opening of web pages. Diary writes down each
 * call it gets, and Script runs a given function on each update, often one that fails the test if
 * it is ever reached. The small routines are put together by Then to see how an end is passed on.
 * Time moves only with the phone's frames.
 */
#include "engine/EngineTest.h"

namespace Dovi {
namespace {

using Scene = EngineTest;
using testing::ElementsAre;

// The string belongs to the test and has to outlive the component, which still writes to it while
// being destroyed.
struct Diary : Component {
    explicit Diary(std::string& lines) : Lines(lines) {}
    void Awake() override { Lines += "awake "; }
    void OnEnable() override { Lines += "enable "; }
    void Start() override { Lines += "start "; }
    void Update() override { Lines += "update "; }
    void FixedUpdate() override { Lines += "fixed "; }
    void LateUpdate() override { Lines += "late "; }
    void OnDisable() override { Lines += "disable "; }
    void OnDestroy() override { Lines += "destroy "; }
    void OnApplicationQuit() override { Lines += "quit "; }
    std::string& Lines;
};

struct Script : Component {
    explicit Script(std::function<void(Script&)> step = [](Script&) {}) : Step(std::move(step)) {}
    void Update() override { Step(*this); }
    std::function<void(Script&)> Step;
};

// Counts the waits that are over, not those begun, and goes on until its host or the test ends.
Routine Count(int& ticks, float period, Clock clock) {
    for (;; ++ticks)
        co_await Seconds(period, clock);
}

Routine Fail() {
    // Waiting a frame first lets the exception come while the routine is being resumed, not inside
    // the call that starts it.
    co_await NextFrame();
    throw std::runtime_error("gagal");
}

Routine Then(Routine first, bool& reached) {
    co_await first;
    // Reached only if the first routine ends normally, not if it fails or is cancelled.
    reached = true;
}

TEST_F(Scene, ComponentsLiveInTheirOrder) {
    std::string lines;
    GameObject& parent = GameObject::Create("Parent");
    const Handle<Diary> diary = parent.AddChild("Child").AddComponent<Diary>(lines);
    Phone.Frames();
    EXPECT_EQ(std::exchange(lines, ""), "awake enable start update fixed late ");

    parent.SetActive(false);
    Phone.Frames();
    parent.SetActive(true);
    Quit();
    Phone.Frames(2);
    parent.Destroy();
    // Waking and starting happen just once, so coming back only enables. The frame after Quit
    // still runs and closes with "quit"; the second one no longer reaches the component.
    EXPECT_EQ(lines, "disable enable update fixed late quit disable destroy ");
    EXPECT_FALSE(diary);
    EXPECT_THROW(diary->Owner(), std::logic_error);
}

TEST_F(Scene, ASceneMayBeReplacedFromInsideItself) {
    std::vector<std::string> loaded;
    Event<> ping;
    Scenes::OnLoaded().Add([&](const std::string& name) { loaded.push_back(name); });
    Scenes::Register("Second", [] { GameObject::Create("New").Tag = "Player"; });
    Scenes::Register("First", [&] {
        GameObject::Create("Kept").AddChild("Below").KeepAcrossScenes();
        auto& leaving = GameObject::Create("Old").AddComponent<Script>([](Script& self) {
            // Called in the middle of an update: neither the child added right after it nor the
            // object behind it in the scene may get its turn any more.
            Scenes::Load("Second");
            self.Owner().AddChild("Too late").AddComponent<Script>([](Script&) { FAIL(); });
        });
        // Raised once the old scene is gone; listening through the component must have ended with
        // it.
        leaving.Listen(ping, [] { FAIL(); });
        GameObject::Create("Later").AddComponent<Script>([](Script&) { FAIL(); });
    });

    const Scenes::PendingLoad load = Scenes::LoadAsync("First");
    EXPECT_FALSE(load.IsDone());
    // A scene that was not registered gives an empty load.
    EXPECT_FALSE(Scenes::LoadAsync("Nowhere"));
    Phone.Frames(2);
    ping.Raise();
    EXPECT_TRUE(load.IsDone());
    EXPECT_THAT(loaded, ElementsAre("First", "Second"));
    EXPECT_TRUE(Scenes::FindByName("Below"));
    EXPECT_FALSE(Scenes::FindByName("Old"));
    EXPECT_EQ(Scenes::FindByTag("Player")->Name, "New");
}

TEST_F(Scene, RoutinesFollowTheirClockAndDieWithTheirComponent) {
    int scaled = 0, unscaled = 0;
    Script& host = GameObject::Create("Host").AddComponent<Script>();
    const RoutineHandle routine = host.StartRoutine(Count(scaled, 0.5f, Clock::Scaled));
    host.StartRoutine(Count(unscaled, 0.5f, Clock::Unscaled));
    // At double speed one second holds four scaled waits of 0.5 s but only two unscaled ones. The
    // second after the host's end adds nothing to either count.
    Time::SetScale(2);
    Phone.Wait(1);
    host.Destroy();
    Phone.Wait(1);
    EXPECT_EQ(scaled, 4);
    EXPECT_EQ(unscaled, 2);
    EXPECT_EQ(routine.Status(), RoutineStatus::Cancelled);
}

TEST_F(Scene, AnAwaitedRoutineHandsOnItsEnd) {
    Script& host = GameObject::Create("Host").AddComponent<Script>();
    bool afterTween = false, afterFailure = false, afterCancel = false;
    std::vector<float> steps;
    Cancellation cancellation;
    const auto tween = host.StartRoutine(Then(Tween(4 / 60.f, [&](float t) { steps.push_back(t); }), afterTween));
    const auto failing = host.StartRoutine(Then(Fail(), afterFailure));
    const auto cancelled = host.StartRoutine(Then(Delay(5, cancellation), afterCancel));
    cancellation.Cancel();
    Phone.Frames(10);

    // Four frames of 1/60 s give five steps, since the tween reports its start as well as its end.
    EXPECT_THAT(steps, testing::Pointwise(testing::FloatEq(), {0.f, 0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_TRUE(afterTween && !afterFailure && !afterCancel);
    EXPECT_EQ(tween.Status(), RoutineStatus::Finished);
    EXPECT_EQ(failing.Status(), RoutineStatus::Failed);
    EXPECT_EQ(cancelled.Status(), RoutineStatus::Cancelled);
    // The failure is logged once, although it ends both the routine that threw and the one waiting
    // for it. Taking it here keeps the fixture from failing the test.
    EXPECT_THAT(Phone.TakeLog(), ElementsAre("gagal"));
}

TEST_F(Scene, TheWorldIsDrawnByOrderUnderTheLight) {
    const auto addSquare = [](Vec2 at, std::uint32_t rgb, int order) -> SpriteRenderer& {
        const Sprite square = Sprite::Of(Texture::Create("Square", Bitmap(2, 2, Color32::Hex(rgb))), 2);
        return GameObject::Create("Square", at).AddComponent<SpriteRenderer>(square, order);
    };
    GameObject::Create("Camera", {10, 0}).AddComponent<Camera>(3.6f);
    GameObject::Create("Sun").AddComponent<GlobalLight>().Tint = {1, 0, 1};
    addSquare({10, 0}, 0xFFFF00, 2);
    addSquare({10, 0.5f}, 0x00FFFF, 1).Lit = false;
    addSquare({30, 0}, 0xFFFFFF, 3);

    // The third square lies outside the camera's view and is left out.
    EXPECT_EQ(Phone.App().Compose().Quads.size(), 2u);
    const Bitmap& picture = Phone.Picture();
    // A unit is 100 pixels here, so the upper square reaches into the lower one. The yellow one
    // has the higher order and lies on top; the light, which has no green, turns it red.
    EXPECT_EQ(picture.At(640, 330), Color32::Hex(0xFF0000));
    // Only the unlit square covers this spot, and it keeps its own colour.
    EXPECT_EQ(picture.At(640, 280), Color32::Hex(0x00FFFF));
    // Just past the edge: the square is one unit wide around 640 and ends at 690.
    EXPECT_EQ(picture.At(691, 360), Color32::Hex(0x000000));
    EXPECT_EQ(Phone.DrawCalls(), 1);
}

TEST_F(Scene, OnlySecurePagesOpen) {
    for (const char* address : {"http://example.org", "file:///etc/passwd", "https://", "https://a b", "--help"})
        EXPECT_FALSE(OpenPage(address)) << address;
    // Each refusal leaves one line in the log: a scheme without encryption, a local file, no host,
    // a space inside, and something a command would take for an option.
    EXPECT_EQ(Phone.TakeLog().size(), 5u);
    EXPECT_TRUE(OpenPage("https://example.org/"));
    EXPECT_THAT(Phone.OpenedPages(), ElementsAre("https://example.org/"));
}

} // namespace
} // namespace Dovi
