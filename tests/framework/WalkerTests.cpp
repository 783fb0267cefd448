/*
 * Lays out small floors, sends the player across them with Walk and compares both the reported
 * WalkResult and the place where the body ends up. One test goes through the driver's text
 * commands instead, and the last one makes random trips over each city map.
 */
#include "FrameworkTest.h"

#include "driver/Driver.h"
#include "support/StationScene.h"
#include "walk/Walker.h"

#include <nlohmann/json.hpp>

namespace Dovi::Testing {
namespace {

using namespace Authored;
using Drive::Walk;
using Drive::WalkResult;
using Walker = FrameworkTest;

TEST_F(Walker, GoesRoundOtherDoorsAndThroughItsOwn) {
    AddFloor({-1, -1, 8, 1});
    AddFloor({20, -1, 22, 1});
    // The door stands in the straight line from 0 to 6, so the first walk has to bend round it. It
    // is also the only link over the gap between x = 8 and x = 20.
    AddDoor("Door", {3, 0}, {21, 0}, "");
    const Rigidbody& body = AddPlayer({0, 0}).Body();

    EXPECT_EQ(Walk(Phone, {6, 0}), WalkResult::Arrived);
    EXPECT_THAT(body.Position(), IsNear(Vec2(6, 0), 0.12f));
    EXPECT_EQ(Walk(Phone, {3, 0}), WalkResult::Interrupted);
    EXPECT_THAT(body.Position(), IsNear(Vec2(21, 0), 0.3f));
}

TEST_F(Walker, StopsAtAnObstacleFacingItAndKnowsWhenThereIsNoWay) {
    AddFloor({-1, -1, 12, 1});
    // Taller than the floor, so it cuts off everything to its right.
    AddBlocker({5, -2, 6, 2});
    const auto& player = AddPlayer({0, 0});

    EXPECT_EQ(Walk(Phone, {10, 0}), WalkResult::NoWay);
    // The goal lies beyond the floor's edge at y = 1. Ending a quarter unit inside it and facing
    // the goal counts as arrival.
    EXPECT_EQ(Walk(Phone, {2, 1.5f}), WalkResult::Arrived);
    EXPECT_THAT(player.Body().Position(), IsNear(Vec2(2, 0.75f), 0.12f));
    EXPECT_THAT(player.FacingVector(), IsNear(Vec2(0, 1), 0.f));
}

TEST_F(Walker, AnswersTheDriversCommand) {
    // Each command gets a new Driver, so what carries over from one to the next is the scene on
    // the phone.
    const auto ask = [&](const char* line) { return nlohmann::json::parse(Drive::Driver(Phone).Answer(line)); };
    EXPECT_EQ(ask("walk 1 1").at("error"), "this scene has no player");

    AddFloor({-1, -1, 4, 1});
    AddPlayer({0, 0});
    EXPECT_NEAR(ask("walk 3 0").at("player").at(0).get<double>(), 3, 0.12);
    AddAtm({1, 0.8f});
    EXPECT_EQ(ask("look").at("things").at(0).at("name"), "ATM");
    EXPECT_EQ(ask("walk 1e30 0").at("ok"), false);
}

TEST_F(Walker, CrossesEveryMapOfTheTown) {
    using namespace Adventure::CityWorld;
    for (const MapSpec& map : Load()->maps) {
        Scenes::Load("Empty");
        const MapFrame world{Rect::FromCenter({200, 0}, MapFrame::SizeOf(*Load(), map)), Load()->ppu};
        BuildMap(map, world, "Kota/");
        const Vec2 spawn = world(map.spawnX, map.spawnY);
        const auto& player = AddPlayer(spawn);
        for (int trip = 0; trip < 4; ++trip) {
            // A goal may fall anywhere in the map's rectangle, even on a spot that cannot be
            // entered, so NoWay is accepted and only Stuck fails. The walk back to the spawn then
            // has to succeed from wherever the trips ended.
            const Vec2 goal =
                world.Area.Center() + world.Area.Size() * Vec2{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
            EXPECT_NE(Walk(Phone, goal), WalkResult::Stuck) << map.area << " to " << goal.x << ", " << goal.y;
        }
        EXPECT_EQ(Walk(Phone, spawn), WalkResult::Arrived) << map.area;
        EXPECT_THAT(player.Body().Position(), IsNear(spawn, 0.15f)) << map.area;
    }
}

} // namespace

} // namespace Dovi::Testing
