/*
 * Tests moving bodies, triggers, walls and overlap queries through a running app. A walker with a
 * capsule at its feet is ready in each test; the others add what it meets, let frames pass and
 * look at positions and at the contacts that were reported.
 */
#include "engine/EngineTest.h"

namespace Dovi {
namespace {

struct Bodies : EngineTest {
    // The order matters: the body and the capsule are added to the walker, so it has to be made
    // first.
    GameObject& Walker = GameObject::Create("Walker");
    Rigidbody& Body = Walker.AddComponent<Rigidbody>();
    Collider& Feet = Walker.AddComponent<CapsuleCollider>(Vec2(0.4f, 0.2f));
};

TEST_F(Bodies, ACapsuleCrossesATriggerOnceAndStopsAtAWall) {
    std::string heard;
    Collider& mat = GameObject::Create("Mat", {1, 0}).AddComponent<BoxCollider>(Vec2(0.5f), Contact::Trigger);
    mat.OnTriggerEnter.Add([&](Collider& other) { heard += "in:" + other.Owner().Name + " "; });
    mat.OnTriggerExit.Add([&](Collider&) { heard += "out "; });
    GameObject::Create("Wall", {3, 0}).AddComponent<BoxCollider>(Vec2(1));
    Feet.OnCollisionEnter.Add(
        [&](const Collision& hit) { heard += "hit:" + std::to_string(RoundToInt(Length(hit.RelativeVelocity))); });

    Body.Velocity = {4, 0};
    for (int frame = 0; frame < 90; ++frame) {
        // The size changes every frame, as in an animation. This must not count as leaving the mat
        // and stepping on it again.
        Walker.SetLocalScale(1 + 0.02f * float(frame % 2));
        Phone.Frames();
    }
    EXPECT_EQ(heard, "in:Walker out hit:4");
    // The wall's near side is at 3 - 0.5 = 2.5 and the capsule reaches 0.2 ahead, so the walker
    // stops at 2.3.
    EXPECT_NEAR(Walker.Position().x, 2.3f, 0.02f);

    heard.clear();
    Walker.SetPosition({1, 0});
    Phone.Frames(2);
    EXPECT_EQ(heard, "in:Walker ");
}

TEST_F(Bodies, InterpolationMovesEvenlyBetweenSteps) {
    Body.Interpolate = true;
    Body.Velocity = {6, 0};
    Phone.Frames(2);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = Walker.Position().x;
        // Frames of 7 ms need not line up with the physics steps, yet each one has to move the
        // walker by 6 * 0.007 = 0.042.
        Phone.App().Frame(0.007f);
        EXPECT_NEAR(Walker.Position().x - before, 6 * 0.007f, 1e-4f);
    }
}

TEST_F(Bodies, QueriesSeeLayersAndWhereThingsAreNow) {
    GameObject& stall = GameObject::Create("Stall", {50, 0});
    GameObject& point = stall.AddChild("Point", {1, 0});
    point.Layer = 7;
    Collider& reach = point.AddComponent<CircleCollider>(0.5f, Contact::Trigger);
    Collider* buffer[4];
    const auto around = [&](Physics::LayerMask layers) {
        return Physics::Overlap(Shape::Circle({0, 0}, 1), buffer, layers).size();
    };

    EXPECT_EQ(around(Physics::AllLayers), 1u);
    // No frame runs before the next query, so it has to see the move by itself. The point is now
    // at 1.4 with a radius of 0.5; its edge at 0.9 lies within the circle of 1, where the walker
    // already stands.
    stall.SetPosition({0.4f, 0});
    EXPECT_EQ(around(Physics::AllLayers), 2u);
    EXPECT_EQ(around(1 << 7), 1u);
    EXPECT_NEAR(reach.ClosestPoint({0, 0}).x, 0.9f, 1e-5f);
    stall.SetActive(false);
    EXPECT_EQ(around(1 << 7), 0u);
}

} // namespace
} // namespace Dovi
