/*
 * Drives buttons, drag targets, keyboard focus and an immediate-mode window with simulated
 * fingers, clicks and keys, then checks which handlers ran. Add puts a control straight on the
 * root canvas, and a button made that way appends its name to Heard, so one string shows both who
 * reacted and in what order. Some tests empty it between stages with std::exchange, and an empty
 * string means that nothing reacted. Controls added later lie above earlier ones, which the tests
 * on covering rely on.
 */
#include "engine/EngineTest.h"

namespace Dovi {
namespace {

struct Interface : EngineTest {
    /// `area` is in screenshot pixels.
    template <class Target = Button>
    Target& Add(const std::string& name, Rect area) {
        // Anchored to the top left corner, where y grows upwards, so the downward y of a
        // screenshot is negated.
        RectTransform& rect = Root.AddChild(name).Place({0, 1}, {0, 1}, {area.Min.x, -area.Min.y}, area.Size());
        rect.Owner().AddComponent<Image>().RaycastTarget = true;
        Target& target = rect.Owner().AddComponent<Target>();
        // Other targets get no handler here, and a test attaches the ones it needs to the returned
        // reference.
        if constexpr (std::is_same_v<Target, Button>)
            target.OnClick.Add([this, name] { Heard += name; });
        return target;
    }

    void Slide(Vec2 from, Vec2 to) {
        Phone.Touch(1, PointerPhase::Down, from);
        Phone.Touch(1, PointerPhase::Move, to);
        Phone.Touch(1, PointerPhase::Up, to);
    }

    RectTransform& Root = Canvas::Create("Screen", 0);
    std::string Heard;
};

TEST_F(Interface, RectanglesFollowAnchorsAndTheScreensScale) {
    Screen::Resize({2560, 1440}, {.Left = 100});
    RectTransform& safe = Root.AddChild("Safe").Owner().AddComponent<SafeAreaFitter>();
    // At this resolution a canvas unit is two pixels, so the left edge is the inset of 100 plus 10
    // * 2 = 120.
    EXPECT_NEAR(safe.AddChild("Tab").Place({0, 1}, {0, 1}, {10, -20}, {60, 30}).ScreenRect().Min.x, 120, 0.01f);

    RectTransform& picture = Root.AddChild("Half", {0.5f, 0, 1, 1}).AddChild("Picture");
    // The parent is the right half, 1280 wide and 1440 high. To cover it at a ratio of 2 the
    // picture becomes 2880 wide, and centred on x = 1920 it runs from 480 to 3360.
    picture.Owner().AddComponent<AspectFitter>(AspectFitter::Mode::EnvelopeParent, 2.f);
    EXPECT_EQ(picture.ScreenRect(), Rect(480, 0, 3360, 1440));
}

TEST_F(Interface, AFingerMayJustMissButNotSlideOff) {
    Add("A", {100, 100, 140, 140});
    Add("B", {150, 100, 190, 140});
    Phone.Tap({90, 120});
    // This point misses A by 7 pixels and B by 3, and the nearer button wins.
    Phone.Tap({147, 120});
    EXPECT_EQ(std::exchange(Heard, ""), "AB");

    // A mouse click gets no such margin, and a tap 60 pixels away is beyond it.
    Phone.Click({90, 120});
    Phone.Tap({40, 120});
    // The margin helps where a finger lands, not where it lifts: a tap at 90 presses A, but
    // sliding there from inside A does not.
    Slide({120, 120}, {90, 120});
    Slide({120, 120}, {170, 120});
    Phone.Touch(1, PointerPhase::Down, {120, 120});
    // Going to the background between down and up gives up the press, so the later up must not
    // complete it.
    Phone.SetBackground(true);
    Phone.SetBackground(false);
    Phone.Touch(1, PointerPhase::Up, {120, 120});
    EXPECT_EQ(Heard, "");
}

TEST_F(Interface, OneFingerDragsWhileAnotherPresses) {
    auto& tile = Add<PointerTarget>("Tile", {0, 0, 100, 100});
    tile.Draggable = true;
    tile.OnPointerClick.Add([&](PointerEvent&) { Heard += "click"; });
    tile.OnEndDrag.Add([&](PointerEvent&) { Heard += " end"; });
    Add<PointerTarget>("Slot", {300, 0, 400, 100}).OnDrop.Add([&](PointerEvent& drop) { Heard += drop.Dragged->Name; });
    Add("Fire ", {600, 0, 700, 100});

    Phone.Touch(1, PointerPhase::Down, {50, 50});
    Phone.Touch(1, PointerPhase::Move, {350, 50});
    // This tap comes while finger 1 still holds Tile over Slot, and must neither wait for the drag
    // nor disturb it.
    Phone.Tap({650, 50});
    Phone.Touch(1, PointerPhase::Up, {350, 50});
    // The drop is told before the end of the drag, and a finger that dragged gives no click.
    EXPECT_EQ(Heard, "Fire Tile end");
}

TEST_F(Interface, ACancelledFingerPressesDropsAndTapsNothing) {
    Add("A", {100, 100, 140, 140});
    auto& tile = Add<PointerTarget>("Tile", {0, 0, 100, 100});
    tile.Draggable = true;
    tile.OnEndDrag.Add([&](PointerEvent&) { Heard += "end"; });
    Add<PointerTarget>("Slot", {300, 0, 400, 100}).OnDrop.Add([&](PointerEvent&) { Heard += "drop"; });

    Phone.Touch(1, PointerPhase::Down, {120, 120});
    Phone.Touch(1, PointerPhase::Cancel, {120, 120});
    Phone.Touch(1, PointerPhase::Down, {50, 50});
    Phone.Touch(1, PointerPhase::Move, {350, 50});
    // A cancelled drag still raises its end, so that the tile is not left in mid-drag, but Slot
    // gets no drop.
    Phone.Touch(1, PointerPhase::Cancel, {350, 50});
    EXPECT_EQ(Heard, "end");

    // Down and cancelled within one frame, and, to compare, down and up.
    for (const PointerPhase last : {PointerPhase::Cancel, PointerPhase::Up}) {
        // Both events are fed before a frame runs, so they are handled together. The point lies
        // outside the controls above, which makes it a click on the world.
        Input::FeedPointer({2, PointerPhase::Down, {600, 300}});
        Input::FeedPointer({2, last, {600, 300}});
        Phone.Frames();
        EXPECT_EQ(Input::TakeWorldClick().has_value(), last == PointerPhase::Up);
    }
}

TEST_F(Interface, KeysReachOnlyWhatAFingerCould) {
    Focus::Set(&Add("A", {100, 100, 200, 150}));
    Add("Off", {100, 200, 200, 250}).Interactable = false;
    Add("Covered", {100, 300, 200, 350});
    Add<PointerTarget>("Cover", {50, 280, 250, 370});
    Add("B", {100, 400, 200, 450});
    Add("C", {400, 400, 500, 450});

    // Down skips Off, which is disabled, and Covered, which lies under Cover, and reaches B for
    // Enter. D moves right to C for Space, and Tab goes round to A for the keypad's Enter.
    for (const Key key : {Key::Down, Key::Enter, Key::D, Key::Space, Key::Tab, Key::KeypadEnter})
        Phone.PressKey(key);
    EXPECT_EQ(std::exchange(Heard, ""), "BCA");

    // A canvas of order 9 lies over the one of order 0, and its image catches rays, so keys and
    // fingers are both shut out.
    Canvas::Create("Fade", 9).Owner().AddComponent<Image>().RaycastTarget = true;
    Phone.PressKey(Key::Enter);
    Phone.Tap({150, 120});
    EXPECT_EQ(Heard, "");
    EXPECT_THAT(Phone.Buttons(), testing::IsEmpty());
}

TEST_F(Interface, ADisabledButtonFadesItsLabelsAndNotOthers) {
    Button& button = Add("A", {100, 100, 200, 150});
    button.Shades.DisabledLabelAlpha = 0.5f;
    Text& label = button.Owner().GetComponent<RectTransform>()->AddChild("Label").Owner().AddComponent<Text>();
    Text& beside = Root.AddChild("Beside").Owner().AddComponent<Text>();
    const auto alphas = [&] { return std::pair(label.StateTint.A, beside.StateTint.A); };

    Phone.Frames(1);
    EXPECT_EQ(alphas(), std::pair(1.f, 1.f));
    button.Interactable = false;
    Phone.Frames(1);
    EXPECT_EQ(alphas(), std::pair(0.5f, 1.f));
    button.Interactable = true;
    Phone.Frames(1);
    EXPECT_EQ(alphas(), std::pair(1.f, 1.f));
}

TEST_F(Interface, OnePressDoesOneThing) {
    Button& first = Add("A", {100, 100, 200, 150});
    // The handler destroys its own button and focuses a new one in the same place while the key is
    // still down. B must not react to the press that A has already used.
    first.OnClick.Add([&] {
        first.Owner().Destroy();
        Focus::Set(&Add("B", {100, 100, 200, 150}));
    });
    Focus::Set(&first);
    Phone.Hold(Key::Space);
    // The press was consumed by A, so nobody else can take it.
    EXPECT_FALSE(Input::TakePress(Key::Space));
    Phone.Frames(3);
    EXPECT_EQ(Heard, "A");
}

TEST_F(Interface, TheDevelopersWindowTakesTheTapsOverIt) {
    struct Tool : Component {
        void Update() override {
            // The button is declared anew in each update and returns whether it was pressed just
            // then, so the sum counts presses.
            Gui::Window("Tool", {20, 20, 300, 300}, [&] { Presses += Gui::Button("Go"); });
        }
        int Presses = 0;
    };
    // Reaches under the whole window, so a tap that leaks through it would show up in Heard.
    Add("Beneath", {0, 0, 400, 400});
    const Tool& tool = GameObject::Create("Tool").AddComponent<Tool>();
    Phone.Frames(2);
    EXPECT_TRUE(Phone.Press("Go"));
    EXPECT_EQ(tool.Presses, 1);
    const auto go = Phone.FindButton("Go");
    ASSERT_TRUE(go);
    Phone.Touch(1, PointerPhase::Down, go->Area.Center());
    Phone.Touch(1, PointerPhase::Cancel, go->Area.Center());
    Phone.Frames(2);
    EXPECT_EQ(tool.Presses, 1) << "a cancelled finger pressed the button";
    EXPECT_EQ(Heard, "");
}

} // namespace
} // namespace Dovi
