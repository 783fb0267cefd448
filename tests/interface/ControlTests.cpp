/*
 * Builds single controls on a bare canvas and works them with raw touches, taps and mouse clicks.
 * The fixtures build on each other: Controls supplies the canvas, Stick adds a joystick made of
 * area, base and knob, and Slots adds a bag holding two Teh. Touch points count y from the top
 * while layout counts it from the bottom, so Over converts between them and a negative y offset
 * means up.
 */
#include "interface/InterfaceTest.h"
#include "interface/effects/ButtonJuice.h"
#include "interface/effects/EmoteBubble.h"
#include "interface/effects/SpeechBubbleFX.h"
#include "interface/joystick/InventorySlotDrag.h"
#include "interface/joystick/InventoryUI.h"
#include "interface/joystick/VirtualJoystick.h"

namespace Dovi::Testing {
namespace {

using Phase = PointerPhase;

struct Controls : InterfaceTest {
    RectTransform& Root = CampaignUI::Canvas("Canvas", 0);
};

struct Stick : Controls {
    // Members are created in the order written, and each part needs the one above it as its
    // parent.
    RectTransform& Area = CampaignUI::Panel(Root, "Area", {0, 0, 0.5f, 0.5f}, Colors::Clear, true);
    RectTransform& Base = Authored::Pin(Area.AddChild("Base"), {0, 0}, {50, 50}, {200, 200});
    RectTransform& Knob = Authored::Pin(Base.AddChild("Knob"), Vec2(0.5f), {0, 0}, {40, 40});
    VirtualJoystick& Joystick = Area.Owner().AddComponent<VirtualJoystick>();
};

TEST_F(Stick, FollowsOneFingerUpToFullTiltUntilTheFocusIsLost) {
    Joystick.Configure(&Area, &Base, &Knob, JoystickMode::Fixed);
    Phone.Touch(1, Phase::Down, Over(Base) + Vec2(0, -30));
    EXPECT_EQ(Joystick.Direction(), Vec2(0, 0.5f));
    // Far beyond the base, so the tilt is held at length 1. The second finger's press and release
    // must neither steer nor let go.
    Phone.Touch(1, Phase::Move, Over(Base) + Vec2(900, 0));
    Phone.Touch(2, Phase::Down, Over(Base));
    Phone.Touch(2, Phase::Up, Over(Base));
    EXPECT_EQ(Joystick.Direction(), Vec2(1, 0));
    // The finger is still down here, so the stick has to reset without waiting for its release.
    Phone.App().SetFocused(false);
    EXPECT_EQ(Joystick.Direction(), Vec2(0));
}

TEST_F(Stick, FloatsInsideItsAreaAndGoesHome) {
    Joystick.Configure(&Area, &Base, &Knob, JoystickMode::Floating);
    const Vec2 home = Over(Base);
    Phone.Touch(1, Phase::Down, {630, 500});
    // The base is 200 wide and must stay inside its area, so its centre stops 100 short of the
    // right edge: 640 - 100 = 540.
    EXPECT_EQ(Over(Base), Vec2(540, 500));
    Phone.Touch(1, Phase::Up, {630, 500});
    EXPECT_EQ(Over(Base), home);
    // A width of 100 cannot hold a radius of 80 on both sides, so x goes to the middle, 50. The
    // height can, so y is raised from 5 to 80.
    EXPECT_EQ(VirtualJoystick::ClampFloatingCenter({0, 0, 100, 400}, {5, 5}, 80), Vec2(50, 80));

    Joystick.SetMode(JoystickMode::Hidden);
    Phone.Touch(1, Phase::Down, {630, 500});
    EXPECT_EQ(Joystick.Direction(), Vec2(0));
    VirtualJoystick::SaveMode(JoystickMode(7));
    // The fallback of -1 tells a stored 0 from nothing stored: an unknown mode is saved as 0.
    EXPECT_EQ(Store.GetInt(VirtualJoystick::ModePreferenceKey, -1), 0);
}

struct Slots : Controls {
    Slots() { Bag.AddItem("Teh", UI::PixelSkin::TeaIcon(), 2); }

    Image& Tile(int index) {
        const float left = 0.1f * float(index);
        return CampaignUI::Panel(Root, "Tile", {left, 0, left + 0.1f, 0.2f}, Colors::White, true);
    }

    void Drag(const RectTransform& from, const RectTransform& to) {
        // Both points are taken before the first touch, because the drop may destroy a tile.
        const Vec2 start = Over(from), end = Over(to);
        Phone.Touch(1, Phase::Down, start);
        // A short move first, so that the drag has begun before the finger jumps to its target.
        Phone.Touch(1, Phase::Move, start + Vec2(0, -30));
        Phone.Touch(1, Phase::Move, end);
        Phone.Touch(1, Phase::Up, end);
    }

    Systems::InventorySystem& Bag = Add<Systems::InventorySystem>();
};

TEST_F(Slots, AViewSelectsByTapAndSwapsWithAViewDrawnBeforeOrAfterIt) {
    std::vector<Handle<InventorySlotUI>> views;
    for (const int index : {0, 1}) {
        Image& tile = Tile(index);
        views.push_back(tile.Owner().AddComponent<InventorySlotUI>(CampaignUI::Picture(tile, "Icon", Whole, {}),
                                                                   CampaignUI::Text(tile, "", Whole, 16)));
    }
    Add<InventoryUI>(views);
    EXPECT_TRUE(Phone.Shows("2"));
    Phone.Tap(Over(*views[0]));
    EXPECT_EQ(Bag.SelectedIndex(), 0);
    // Dragging both ways covers a target drawn after the source and one drawn before it.
    Drag(*views[0], *views[1]);
    EXPECT_EQ(Bag.IndexOf("Teh"), 1);
    Drag(*views[1], *views[0]);
    EXPECT_EQ(Bag.IndexOf("Teh"), 0);
    Bag.RemoveItemAt(0);
    EXPECT_THAT(Phone.Texts(), testing::IsEmpty());
}

TEST_F(Slots, OnlyAFullTileIsDraggedAndItsGhostGoesEvenIfTheDropDestroysTheTile) {
    Image &full = Tile(0), &empty = Tile(1);
    full.Owner().AddComponent<InventorySlotDrag>().Setup(0, &full);
    // With no picture to drag, pulling this tile onto the full one must leave the bag as it is.
    empty.Owner().AddComponent<InventorySlotDrag>().Setup(1, nullptr);
    Drag(empty, full);
    EXPECT_EQ(Bag.IndexOf("Teh"), 0);

    // Destroys the source tile in the middle of the drop, as soon as the swap is announced. The
    // ghost has to go even though the tile that started it is gone.
    const auto rebuild = Bag.OnInventoryChanged.Subscribe([&] { full.Owner().Destroy(); });
    Drag(full, empty);
    EXPECT_EQ(Bag.IndexOf("Teh"), 1);
    EXPECT_FALSE(Scenes::FindByName("DragGhost"));
}

TEST_F(Controls, AButtonStaysSwollenUnderTheMouseButNotAfterAFinger) {
    Button& button = CampaignUI::Button(Root, "Tekan", {0.4f, 0.4f, 0.6f, 0.6f}, {});
    button.Owner().AddComponent<ButtonJuice>();
    // The finger comes first because a mouse stays over the button after its click and keeps it
    // enlarged.
    Phone.Tap(Over(button));
    Phone.Wait(0.2f);
    EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 1);
    Phone.Click(Over(button));
    Phone.Wait(0.2f);
    EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 1.05f);
}

TEST_F(Controls, AShortEmoteStillHoldsAndIsReused) {
    GameObject& person = GameObject::Create("Person");
    EmoteBubble::ShowOn(&person, EmoteType::Heart, 5);
    // Replaces the 5 seconds of the first emote on the same child object. The 0.3 asked for is
    // stretched: the bubble is still there after 0.5 and gone after 0.65.
    EmoteBubble::ShowOn(&person, EmoteType::Music, 0.3f);
    ASSERT_EQ(person.Children().size(), 1u);
    Phone.Wait(0.5f);
    EXPECT_TRUE(person.Children()[0]->IsActive());
    Phone.Wait(0.15f);
    EXPECT_FALSE(person.Children()[0]->IsActive());
}

TEST_F(Controls, ASpeechBubbleKeepsItsSizeOnALargePersonAndStandsStillOnRequest) {
    ReduceMotion();
    GameObject& person = GameObject::Create("Person");
    person.SetLocalScale(2);
    const GameObject& bubble = SpeechBubbleFX::Create(person);
    Phone.Frames(5);
    // The person's scale of 2 must not enlarge the bubble, nor the gap above the head.
    EXPECT_FLOAT_EQ(bubble.WorldScale().y * UI::PixelSkin::SpeechBubble().Bounds().Height(), SpeechBubbleFX::Height);
    EXPECT_FLOAT_EQ(bubble.Position().y, 2 + SpeechBubbleFX::OffsetAboveHead);
}

} // namespace
} // namespace Dovi::Testing
