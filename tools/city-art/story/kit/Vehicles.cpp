/*
 * Models vehicles from simple solids in a local frame where x runs from nose to tail, y is up and
 * z runs across. The public functions open that frame with stage.Place, so foot and turn move a
 * finished model and none of the inner numbers depend on them. Hulls are side outlines given to
 * Body, and trim is laid over them as slightly wider boxes by Stripe. Trim shows only while its
 * half width exceeds that of the surface below, so widening a hull means widening its stripes too.
 */
#include "story/kit/Vehicles.h"

#include "story/kit/Buildings.h"
#include "story/kit/Daylight.h"
#include "story/kit/Furniture.h"
#include "story/kit/Signs.h"

namespace Dovi::Art::Story {
namespace {

constexpr float CarriageLength = 13;
constexpr float TrainHalfWidth = 1.4f;

void Wheel(Stage& stage, Vec3 hub, float radius) {
    stage.Taper(hub - Away * 0.06f, hub + Away * 0.06f, Vec2(radius), Hex(0x302c38));
    // The hub is 0.01 longer than the tyre at both ends, so it stands proud and is not buried
    // inside the wider disc.
    stage.Taper(hub - Away * 0.07f, hub + Away * 0.07f, Vec2(radius * 0.55f), Steel.Unlined());
}

/// A side view, pushed through to make a solid.
void Body(Stage& stage, const std::vector<Vec2>& profile, float halfWidth, const Material& paint) {
    stage.AsOne([&] {
        // The modulo joins the last corner back to the first and closes the outline; an empty
        // profile draws nothing.
        for (std::size_t corner = 0; corner < profile.size(); ++corner) {
            const Vec2 from = profile[corner], to = profile[(corner + 1) % profile.size()];
            stage.Panel({from, -halfWidth}, {to - from, 0}, Away * (2 * halfWidth), paint);
            // The two flat sides are fans of triangles from corner 0. Edges touching that corner
            // would give triangles with no area, so they are skipped: five corners make three
            // triangles a side. The fan fits only outlines whose whole area can be seen from the
            // first corner, so choose that corner with care in a dented shape.
            if (corner > 0 && corner + 1 < profile.size())
                for (const float side : {-halfWidth, halfWidth})
                    stage.Triangle({profile[0], side}, {from, side}, {to, side}, paint);
        }
    });
}

// The box passes through the whole hull, so one call marks both flanks.
void Stripe(Stage& stage, Vec2 from, Vec2 to, float halfWidth, const Material& paint) {
    stage.Box({from, -halfWidth}, {to, halfWidth}, paint.Unlined());
}

void Carriage(Stage& stage, bool engine, const Material& glass) {
    // The hull stops 0.5 short of the carriage length, which leaves a gap before the next car;
    // only the iron underframe below runs the full 13 and bridges it. The skin is 0.02 wider than
    // the hull.
    const float end = CarriageLength - 0.5f, skin = TrainHalfWidth + 0.02f;
    // For the engine the roof starts at 0.7 instead of 0, which slants the nose above 2.1; a plain
    // carriage keeps an upright end.
    Body(stage, {{0, 0.9f}, {end, 0.9f}, {end, 3.4f}, {engine ? 0.7f : 0, 3.4f}, {0, 2.1f}}, TrainHalfWidth, China);
    Stripe(stage, {engine ? 0.8f : 0, 3.4f}, {end, 3.62f}, 1.25f, Stone[2]);
    Stripe(stage, {engine ? 1.1f : 0, 3.62f}, {end, 3.76f}, 0.8f, Stone[3]);
    Stripe(stage, {-0.02f, 1.5f}, {end, 1.85f}, skin, Roof[2]);
    Stripe(stage, {-0.02f, 0.9f}, {end, 1.38f}, skin, Sky[1]);
    Stripe(stage, {0.1f, 0.45f}, {CarriageLength, 0.9f}, 1.1f, Iron);
    // Windows start at 2.6, 4.0 and so on to 11.0, seven in all, the last ending at 12 inside the
    // 12.5 hull. On the engine only the first is glass, and the rest become louvred panels.
    for (float along = 2.6f; along < end - 1.2f; along += 1.4f)
        Stripe(stage, {along, 2.1f}, {along + 1, 2.95f}, skin,
               engine && along > 3 ? Material(Stone[2], Pattern::Planks, {9, 0.14f}) : glass);
    // The door stands 0.01 over the stripes and its pane 0.01 over the door, so neither is lost in
    // the layer beneath.
    Stripe(stage, {1.1f, 1}, {1.95f, 3.1f}, skin + 0.01f, Sky[1]);
    Stripe(stage, {1.25f, 2.15f}, {1.8f, 2.95f}, skin + 0.02f, glass);
    // Hub height equals wheel radius, so the wheels touch y = 0, the level of the rail tops in
    // Track.
    for (const float axle : {1.6f, 2.9f, end - 2.9f, end - 1.6f})
        for (const float side : {-1.15f, 1.15f})
            Wheel(stage, {axle, 0.45f, side}, 0.45f);
}

// The mask and panes lean by (0.55, 1.03) and (0.48, 0.9), close to the engine nose in Carriage,
// which goes back 0.7 while rising 1.3. A new nose slope needs new vectors here.
void EngineFront(Stage& stage) {
    // The cab's windows sit in one dark mask, as on the diesels of Java's branch lines.
    stage.Panel({0, 2.12f, -1.26f}, Away * 2.52f, {0.55f, 1.03f, 0}, Iron);
    for (const float side : {-1.f, 1.f}) {
        // Multiplying by side makes each pane grow outwards from the centre, leaving a post 0.16
        // wide between them.
        stage.Panel({0.04f, 2.25f, side * 0.08f}, Away * (side * 1.1f), {0.48f, 0.9f, 0}, Glass);
        stage.Rod({0.02f, 2.28f, side * 0.45f}, {0.2f, 2.62f, side * 0.75f}, 0.015f, Ink);
        stage.Ball({-0.02f, 1.68f, side * 0.9f}, Vec3(0.16f), Bulb);
        stage.Light({{-0.3f, 1.68f, side * 0.9f}, LampYellow * 0.4f, 2, 0.9f});
        stage.Rod({-0.05f, 1.05f, side * 1.22f}, {-0.05f, 2.05f, side * 1.22f}, 0.02f, Steel);
    }
    // This reaches 0.5 ahead of x = 0, so the engine's foremost point lies in front of the
    // position given to Train.
    Body(stage, {{-0.5f, 0.15f}, {0.3f, 0.15f}, {0.3f, 0.9f}, {-0.1f, 0.9f}}, 1.3f, Red[1]);
    Stripe(stage, {-0.47f, 0.2f}, {0.3f, 0.4f}, 1.31f, Striped(Gold[1], 0.18f));
}

} // namespace

void Motorbike(Stage& stage, Vec3 foot, float turn, Pixel color) {
    stage.Place(foot, turn, [&] {
        for (const float axle : {-0.62f, 0.6f})
            Wheel(stage, {axle, 0.27f, 0}, 0.27f);
        Body(stage, {{0.05f, 0.3f}, {0.5f, 0.45f}, {0.95f, 0.74f}, {0.02f, 0.7f}}, 0.15f, color);
        Body(stage, {{-0.38f, 0.25f}, {-0.27f, 0.3f}, {-0.36f, 0.92f}, {-0.5f, 0.92f}, {-0.68f, 0.62f}}, 0.18f, color);
        stage.Box({-0.35f, 0.22f, -0.16f}, {0.4f, 0.32f, 0.16f}, Iron);
        stage.Ball({0.4f, 0.76f, 0}, {0.46f, 0.08f, 0.17f}, Ink);
        stage.Ball({-0.64f, 0.54f, 0}, {0.26f, 0.07f, 0.1f}, color);
        stage.Ball({-0.42f, 1, 0}, {0.13f, 0.08f, 0.16f}, color);
        stage.Ball({-0.53f, 1, 0}, Vec3(0.06f), China);
        stage.Rod({-0.36f, 1.02f, -0.32f}, {-0.36f, 1.02f, 0.32f}, 0.025f, Iron);
        stage.Rod({0.3f, 0.28f, -0.18f}, {0.85f, 0.38f, -0.18f}, 0.045f, Steel);
        for (const float side : {-0.24f, 0.24f}) {
            stage.Line({-0.38f, 1.02f, side}, {-0.34f, 1.25f, side}, Ink);
            stage.Ball({-0.34f, 1.26f, side}, Vec3(0.045f), Iron);
        }
    });
}

void Angkot(Stage& stage, Vec3 foot, float turn) {
    stage.Place(foot, turn, [&] {
        Body(
            stage,
            {{-1.9f, 0.32f}, {1.9f, 0.32f}, {1.9f, 1.7f}, {1.7f, 1.9f}, {-1.2f, 1.9f}, {-1.78f, 1.15f}, {-1.92f, 0.9f}},
            0.75f, Hex(0x48a8d8));
        Body(stage, {{-1.62f, 1.17f}, {-0.7f, 1.17f}, {-0.7f, 1.72f}, {-1.2f, 1.72f}}, 0.76f, Glass.Unlined());
        // The windscreen follows the hull's slope from (-1.78, 1.15) to (-1.2, 1.9), set about
        // 0.03 in front of it.
        stage.Panel({-1.77f, 1.2f, -0.65f}, Away * 1.3f, {0.46f, 0.6f, 0}, Glass);
        Stripe(stage, {-1.93f, 0.8f}, {1.91f, 0.95f}, 0.76f, Gold[1]);
        // At 0.77 the dark doorway covers the gold band, which is 0.76 wide, and so interrupts it.
        Stripe(stage, {-0.55f, 0.42f}, {0.15f, 1.75f}, 0.77f, Ink);
        Stripe(stage, {-2.02f, 0.3f}, {-1.7f, 0.5f}, 0.78f, Iron);
        for (const float pane : {0.3f, 1.05f})
            Stripe(stage, {pane, 1.17f}, {pane + 0.65f, 1.68f}, 0.76f, Glass);
        for (const float side : {-1.f, 1.f}) {
            stage.Ball({-1.92f, 0.68f, side * 0.52f}, Vec3(0.1f), Bulb);
            for (const float axle : {-1.2f, 1.15f})
                Wheel(stage, {axle, 0.32f, side * 0.73f}, 0.32f);
        }
        stage.Block({0.6f, 1.9f, 0}, {0.9f, 0.3f, 0.7f}, Wicker);
    });
}

void BaksoCart(Stage& stage, Vec3 foot, float turn) {
    stage.Place(foot, turn, [&] {
        stage.Block(Up * 0.45f, {1.7f, 0.6f, 0.7f}, Material(Sky[1], Pattern::Boards, {0.2f, 9}));
        stage.Block({-0.3f, 1.05f, 0}, {1.05f, 0.7f, 0.6f}, Material(Sky[3], Pattern::Panes, Vec2(1), White));
        Heap(stage, {-0.3f, 1.05f, -0.3f}, 0.25f, 0.06f, Gold[2]);
        stage.Turned({0.52f, 1.05f, 0}, {{0.24f, 0}, {0.24f, 0.3f}, {0, 0.42f}}, Steel);
        for (const float end : {-0.82f, 0.82f})
            stage.Rod({end, 0, -0.32f}, {end, 1.95f, -0.32f}, 0.03f, Wood[2]);
        TiledRoof(stage, Up * 2.f, {2.1f, 0.25f, 1.1f}, 0, RustyZinc);
        Wheel(stage, {0, 0.38f, -0.42f}, 0.38f);
        stage.Sign({-0.1f, 1.62f, -0.6f}, Tag("BAKSO", Plaster[3], Red[1]), 0.6f);
    });
}

void Train(Stage& stage, Vec3 nose, float turn, int carriages, bool lit) {
    stage.Place(nose, turn, [&] {
        EngineFront(stage);
        // The engine is car 0 and the count is inclusive, so two carriages make three cars at 0,
        // 13 and 26. The offsets are taken inside the turned frame, which keeps the train in one
        // straight line.
        for (int car = 0; car <= carriages; ++car)
            stage.Place(Right * (CarriageLength * float(car)), 0,
                        [&] { Carriage(stage, car == 0, lit ? LitGlass : Glass); });
    });
}

void Track(Stage& stage, Vec3 start, float turn, float length) {
    stage.Place(start, turn, [&] {
        stage.Box({0, -0.4f, -1.9f}, {length, -0.14f, 1.9f},
                  Material(Plaster[0], Pattern::Earth, Vec2(0.1f), Stone[2]));
        // Sleepers stop at 70 however long the track is; beyond that only ballast and rails
        // continue.
        for (float along = 0; along < std::min(length, 70.f); along += 0.8f)
            stage.Block({along, -0.14f, 0}, {0.26f, 0.06f, 2.6f}, Material(Wood[0]).Unlined());
        for (const float side : {-0.9f, 0.9f})
            stage.Box({0, -0.1f, side - 0.04f}, {length, 0, side + 0.04f}, Steel);
    });
}

} // namespace Dovi::Art::Story
