/*
 * Walks the player through small scenes and checks where it ends up, what it may use and how it is
 * shown. Input is mostly keys held for some seconds, so the expected positions come out of the
 * simulated movement and carry tolerances. The player starts at the origin, and later stages of a
 * test go on from wherever the earlier ones left it, so changing one duration shifts the rest.
 * Targeting extends the walking fixture with usable things and asks which of them the player has
 * picked.
 */
#include "FrameworkTest.h"

#include "framework/camera/CameraBounds.h"
#include "framework/camera/CameraFollow.h"
#include "framework/core/Accessibility.h"
#include "framework/floor/WalkableArea.h"

namespace Dovi::Testing {
namespace {

using namespace Authored;

class Walking : public FrameworkTest {
protected:
    Vec2 Position() const { return Hero.Body().Position(); }

    Player::PlayerController& Hero = AddPlayer({0, 0});
};

TEST_F(Walking, ADiagonalIsNoFasterAndASprintIs) {
    HoldFor({Key::W, Key::Right}, 0.5f);
    // Two keys at once still give a speed of 4, not 4 * 1.41 = 5.66.
    EXPECT_NEAR(Length(Hero.Body().Velocity), 4, 0.01f);
    EXPECT_THAT(Hero.FacingVector(), IsNear(Normalized({1, 1}), 0.01f));

    HoldFor({Key::A, Key::LeftShift}, 0.6f);
    // A sprint is 1.4 times the walking speed, 4 * 1.4 = 5.6, and widens the view by 0.4.
    EXPECT_THAT(Hero.Body().Velocity, IsNear(Vec2(-5.6f, 0), 0.01f));
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize, 3.75f + 0.4f);

    // With reduced motion on, the same sprint leaves the view at its normal size.
    Store.SetInt(Core::Accessibility::ReducedMotionKey, 1);
    HoldFor({Key::A, Key::LeftShift}, 0.6f);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize, 3.75f);
}

TEST_F(Walking, SlidesAlongTheFloorsEdgeAndAlongAWall) {
    // The two floors meet at x = 3, and the walk has to cross that seam without catching on it.
    AddFloor({-1, -1, 3, 1});
    AddFloor({3, -1, 20, 1});
    AddBlocker({6, -3, 7, 3});

    // Up and right together: the upper edge stops the climb at 0.78 while x goes on until the wall
    // at 6 holds it at 5.84.
    HoldFor({Key::W, Key::D}, 4);
    EXPECT_THAT(Position(), IsNear(Vec2(5.84f, 0.78f), 0.05f));
    // D still pushes against the wall, which must not keep the player from sliding down to the
    // lower edge.
    HoldFor({Key::S, Key::D}, 1.5f);
    EXPECT_THAT(Position(), IsNear(Vec2(5.84f, -1.02f), 0.05f));
}

TEST_F(Walking, FeetThatOverhangAnEdgeAreNotHeldThere) {
    // The floor begins at x = 1, so the player starts outside it, may step on, and is held only at
    // the far edge.
    AddFloor({1, -1, 4, 1});
    HoldFor({Key::D}, 2);
    EXPECT_THAT(Position(), IsNear(Vec2(3.86f, 0), 0.03f)) << "from off the floor, onto it and across it";

    // Only 0.02 from the edge at x = 4, so the feet reach beyond it. Walking back inwards must
    // still work.
    Hero.Body().SetPosition({3.98f, 0.5f});
    Hero.StopMotion();
    HoldFor({Key::A}, 0.3f);
    EXPECT_LT(Position().x, 3.5f);
}

// Named ahead because the cases take the fixture by reference, while the fixture needs the
// complete UnderFoot as its parameter type.
struct FloorUnderFoot;

/// Something that happens to the floor under a player who stands on it, and how the player walks on from there.
struct UnderFoot {
    const char* Name;
    // Plain function pointers, so the lambdas below cannot capture and are handed what they need.
    void (*Befall)(FloorUnderFoot& test, GameObject& floor);
    void (*Expect)(FloorUnderFoot& test);
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const UnderFoot& change, std::ostream* out) {
    *out << change.Name;
}

// Makes the protected helpers public, since the cases call them from outside the class.
struct FloorUnderFoot : Walking, testing::WithParamInterface<UnderFoot> {
    using Walking::HoldFor;
    using Walking::Position;
};

TEST_P(FloorUnderFoot, TakesBackAShoveButLetsThePlayerWalkWhereItIsGone) {
    GameObject& floor = AddFloor({-1, -1, 5, 1});
    // Lets the player come to rest on the floor before it changes.
    Phone.Wait(0.2f);
    GetParam().Befall(*this, floor);
    GetParam().Expect(*this);
}

// The names become parts of test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Changes, FloorUnderFoot,
                         testing::Values(UnderFoot{"FurnitureNearAWallShovesTheFeetOff",
                                                   [](FloorUnderFoot& test, GameObject&) {
                                                       // The furniture's lower side at -0.85 leaves a strip
                                                       // of floor 0.15 high above the edge at -1. Pushing
                                                       // down and right drives the player at that gap, and
                                                       // it must end up left of the furniture.
                                                       AddBlocker({1, -0.85f, 4, 0.5f});
                                                       test.HoldFor({Key::S}, 1);
                                                       test.HoldFor({Key::S, Key::D}, 2);
                                                   },
                                                   [](FloorUnderFoot& test) {
                                                       EXPECT_THAT(test.Position(), IsNear(Vec2(0.85f, -1), 0.05f));
                                                       // Walking up again shows that the shove did not
                                                       // leave the player stuck on the edge.
                                                       test.HoldFor({Key::W}, 0.3f);
                                                       EXPECT_GT(test.Position().y, -0.7f);
                                                   }},
                                         UnderFoot{"TheFloorIsSwitchedOff",
                                                   [](FloorUnderFoot&, GameObject& floor) { floor.SetActive(false); },
                                                   [](FloorUnderFoot& test) {
                                                       test.HoldFor({Key::D}, 1);
                                                       EXPECT_GT(test.Position().x, 3);
                                                   }},
                                         UnderFoot{"TheFloorIsTakenAway",
                                                   [](FloorUnderFoot&, GameObject& floor) { floor.Destroy(); },
                                                   [](FloorUnderFoot& test) {
                                                       test.HoldFor({Key::W}, 1);
                                                       // The floor's upper edge was at y = 1, so passing 3
                                                       // shows that it no longer holds anyone.
                                                       EXPECT_GT(test.Position().y, 3);
                                                   }}),
                         [](const auto& change) { return std::string(change.param.Name); });

TEST_F(Walking, EveryOwnerMustLetGoOrBeDestroyed) {
    GameObject &panel = GameObject::Create("Panel"), &door = GameObject::Create("Door");
    // Locks are kept per owner and not counted, so the panel's two are undone by one release. The
    // door still holds the player afterwards.
    Hero.SetMovementLocked(panel, true);
    Hero.SetMovementLocked(panel, true);
    Hero.SetMovementLocked(door, true);
    Hero.SetMovementLocked(nullptr, true);
    Hero.SetMovementLocked(panel, false);
    HoldFor({Key::D}, 0.3f);
    EXPECT_EQ(Position().x, 0);

    // A destroyed owner can no longer let go, so its lock lapses. That the player now moves also
    // shows that the null owner never held it.
    door.Destroy();
    HoldFor({Key::D}, 0.3f);
    EXPECT_GT(Position().x, 0.5f);
}

TEST_F(Walking, AScriptedWalkEndsOnceHoweverItEnds) {
    int finished = 0;
    Hero.AutoWalkTo({3, 1}, [&] { ++finished; });
    Phone.Wait(2);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(Position(), IsNear(Vec2(3, 1), 0.15f));

    Hero.AutoWalkTo({30, 1}, [&] { ++finished; });
    // A key from the player breaks off the scripted walk, and the callback still runs, once.
    Phone.PressKey(Key::S);
    Phone.Wait(1);
    EXPECT_EQ(finished, 2);
    EXPECT_LT(Position().x, 3.5f);

    // A wall across the whole way makes the goal unreachable, so the walk has to give up in time
    // and report its end as well.
    AddBlocker({4, -5, 5, 5});
    Hero.AutoWalkTo({7, 1}, [&] { ++finished; });
    Phone.Wait(3.5f);
    EXPECT_EQ(finished, 3);
}

TEST_F(Walking, ALandingInsideAnObstacleMovesToFreeFloor) {
    AddFloor({5, -5, 10, 5});
    // Covers x from 9.85 to 10.15 and y from -0.03 to 0.27, right at the floor's edge at x = 10,
    // so stepping aside to the right would leave the floor.
    AddBlocker(Rect::FromCenter({10, 0.12f}, {0.3f, 0.3f}));
    AddBlocker({20, -2, 24, 2});
    EXPECT_THAT(Hero.ResolveSafeLandingPosition({0, 0}), IsNear(Vec2(0, 0), 0.f));
    EXPECT_THAT(Hero.ResolveSafeLandingPosition({9.99f, 0}), IsNear(Vec2(9.99f, 0.35f), 0.001f));
    // In the middle of a large obstacle, 2 units from its nearest side, the point comes back
    // unchanged.
    EXPECT_THAT(Hero.ResolveSafeLandingPosition({22, 0}), IsNear(Vec2(22, 0), 0.f));
}

TEST_F(Walking, TheCameraStaysInsideItsAreaAndHidesWhatLiesBeyond) {
    const Rect street = Add<Core::CameraBounds>(Vec2(0, 1), Vec2(10, 2)).Area();
    HoldFor({Key::D}, 2.4f);
    Phone.Wait(2);
    const Camera& camera = *Camera::Main();
    // The area ends at x = 10, so the centre stops half a view width before it. The view is taller
    // than the area, which leaves y at the area's middle, 1.
    EXPECT_THAT(camera.Owner().Position(), IsNear(Vec2(10 - 3.75f * camera.Aspect(), 1), 0.01f));
    EXPECT_TRUE(camera.Mask == street);

    Add<Core::CameraBounds>(Vec2(50, 0), Vec2(3, 3));
    Hero.Body().SetPosition({53, 0});
    Core::CameraFollow::Instance()->SnapToTarget();
    // This area is smaller than the view both ways, so the camera rests at its centre and not on
    // the player at 53.
    EXPECT_THAT(camera.Owner().Position(), IsNear(Vec2(50, 0), 0.f));
}

TEST_F(Walking, WhoeverStandsLowerIsDrawnInFront) {
    const auto& naya = *AddPerson(Person::Naya, {1, 0.5f}).GetComponent<SpriteRenderer>();
    const auto& dovi = *Hero.Owner().GetComponent<SpriteRenderer>();
    Phone.Frames();
    EXPECT_EQ(dovi.SortingOrder, 1030);
    EXPECT_GT(dovi.SortingOrder, naya.SortingOrder);

    // Takes the player above y = 0.5, where she stands, so the order turns round.
    HoldFor({Key::W}, 0.5f);
    EXPECT_LT(dovi.SortingOrder, naya.SortingOrder);
    EXPECT_EQ(Hero.Owner().FindChild("BlobShadow")->GetComponent<SpriteRenderer>()->SortingOrder,
              dovi.SortingOrder - 1);
}

TEST_F(Walking, AStationBackgroundGetsItsFloorOnce) {
    GameObject::Create("Background", {100, 0});
    GameObject::Create("background");
    World::WalkableArea::InstallStationAreasForExistingScenes();
    World::WalkableArea::InstallStationAreasForExistingScenes();
    // Counted after both calls, so the second one added nothing.
    EXPECT_EQ(World::WalkableArea::ActiveAreas().size(), 5u);
    EXPECT_TRUE(World::WalkableArea::ContainsPoint({100.15f, -4}));
    EXPECT_FALSE(World::WalkableArea::ContainsPoint({97, 0}));
}

class Thing : public Component, public Characters::IInteractable {
public:
    int Uses = 0;
    void Interact() override { ++Uses; }
};

class Targeting : public Walking {
protected:
    static Thing& AddThing(std::string name, Vec2 position) {
        GameObject& object = GameObject::Create(std::move(name), position);
        AddReach(object, {-0.25f, -0.25f, 0.25f, 0.25f});
        return object.AddComponent<Thing>();
    }

    std::string Target() {
        Phone.Wait(0.2f);
        // The target lies on the reach, a child object, so the name is read from its parent.
        return Hero.InteractionTarget() ? Hero.InteractionTarget()->Owner().Parent()->Name : "";
    }

    void ClickOn(Vec2 point) {
        const Vec2 at = Camera::Main()->WorldToScreen(point);
        // WorldToScreen counts y from the bottom and Click from the top.
        Phone.Click({at.x, Screen::Size().y - at.y});
    }
};

// Each thing added has to beat the one chosen before it. "Z" is farther than "Behind" but in
// front, "A" mirrors "Z" and wins by name, and "Near" is closer than both. A priority of 1 then
// outweighs facing and distance, until that thing is disabled and no longer counts.
TEST_F(Targeting, PriorityThenFacingThenDistanceThenName) {
    AddThing("Too far", {0, -2});
    EXPECT_EQ(Target(), "");
    Thing& behind = AddThing("Behind", {0, 0.5f});
    EXPECT_EQ(Target(), "Behind");
    AddThing("Z", {0.75f, -0.75f});
    EXPECT_EQ(Target(), "Z");
    AddThing("A", {-0.75f, -0.75f});
    EXPECT_EQ(Target(), "A");
    AddThing("Near", {0, -0.6f});
    EXPECT_EQ(Target(), "Near");
    behind.Owner().AddComponent<Characters::InteractionPriority>(1);
    EXPECT_EQ(Target(), "Behind");
    behind.SetEnabled(false);
    EXPECT_EQ(Target(), "Near");
}

TEST_F(Targeting, OnePressOrOneClickOnTheTargetUsesItOnce) {
    Thing &target = AddThing("Target", {0, -0.6f}), &other = AddThing("Other", {0.9f, -0.6f});
    Phone.PressKey(Key::E);
    Phone.PressKey(Key::Enter);
    ClickOn(target.Owner().Position());
    // "Other" is usable but is not the current target, so clicking it does nothing.
    ClickOn(other.Owner().Position());
    EXPECT_EQ(target.Uses, 3);
    EXPECT_EQ(other.Uses, 0);

    Hero.SetMovementLocked(true);
    Phone.PressKey(Key::E);
    // A direct call is refused too while movement is locked, not just the key.
    Hero.Interact();
    EXPECT_EQ(target.Uses, 3);
    EXPECT_EQ(Target(), "");
    EXPECT_FALSE(Scenes::FindByName("InteractPrompt"));
}

// Counts the trips without moving anyone, so a test can tell the router's decision from the door's
// own destination.
struct Router : World::DoorRouter {
    bool Open = false;
    int Travels = 0;

    bool CanExplore() const override { return Open; }
    void Travel(World::SceneDoor&) override { ++Travels; }
};

TEST_F(Walking, ABoundDoorAsksItsRouterOnceAnEntry) {
    Router router;
    AddDoor("Door", {2, 0}, {50, 0}, "").Bind(router, 0, 1);
    // Passes right through the door at x = 2 while the router is closed, and no trip is asked for.
    HoldFor({Key::D}, 1);
    EXPECT_EQ(router.Travels, 0);
    router.Open = true;
    // Comes back through it. A crossing lasts many frames but counts as one entry, and leaving and
    // returning makes the second.
    HoldFor({Key::A}, 1.2f);
    EXPECT_EQ(router.Travels, 1);
    HoldFor({Key::D}, 1.2f);
    EXPECT_EQ(router.Travels, 2);
    // The door's own destination at x = 50 is not used once a router is bound.
    EXPECT_LT(Position().x, 10);
}

} // namespace

} // namespace Dovi::Testing
