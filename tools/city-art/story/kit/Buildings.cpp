/*
 * Draws buildings, and the windows, doors and roofs they are made of, straight onto the stage
 * passed in. Each whole building is laid out from one size vector: x runs across the front, y up,
 * and z back from the front wall at 0, so walls, roof and openings agree as long as they are
 * measured from it. Flat details such as glass, arches and door leaves are not cut into the walls
 * but stand a few hundredths in front of them, and those small offsets decide what shows. Parts
 * that face another way are drawn as if facing front, inside a turned Place.
 */
#include "story/kit/Buildings.h"

#include "story/kit/Furniture.h"
#include "story/kit/Plants.h"

namespace Dovi::Art::Story {
namespace {

// Plaster[3] is listed twice, which doubles its weight when AnyHouse picks from the six.
constexpr Pixel WallPaints[] = {Plaster[3], Hex(0xf6dc9c), Hex(0xb8dcc4), Plaster[3], Hex(0xf4bca4), Hex(0xb4d0e4)};
constexpr float Storey = 3.1f;

void Walls(Stage& stage, Vec3 size, Pixel color) {
    stage.Block({0, 0, size.z / 2}, size, Limewash(color));
    // The stone course is 0.1 wider and deeper than the wall, so it stands out 0.05 on each face
    // instead of sharing a plane with it.
    stage.Block({0, 0, size.z / 2}, {size.x + 0.1f, 0.55f, size.z + 0.1f}, RiverStone);
}

// Each window is drawn at a local origin halfway along a side wall, and the turn of side * 90
// makes its front face outwards.
void SideWindows(Stage& stage, Vec3 size, float sill, Pixel frame, const Material& glass) {
    for (const float side : {-1.f, 1.f})
        stage.Place({side * size.x / 2, 0, size.z / 2}, side * 90, [&] {
            ShutteredWindow(stage, {0, sill, 0}, {1, 1.2f}, frame, glass);
        });
}

// Modelled at a radius of 1 and scaled by Place's last argument, so the numbers inside are
// fractions of the radius. At radius 3.5 the shell closes 1.55 * 3.5 = 5.4 above the foot.
void Dome(Stage& stage, Vec3 foot, float radius) {
    stage.Place(
        foot, 0,
        [&] {
            // The drum goes 0.35 below the foot to sink into what carries it. The mosque's large
            // dome stands at 8.2 and its drum reaches down to about 6.98, under the block's top at
            // 7.2.
            stage.Turned(Vec3(0), {{0.92f, -0.35f}, {0.92f, 0}, {0, 0}}, China, 16);
            stage.Turned(
                Vec3(0),
                {{0.86f, 0}, {0.98f, 0.25f}, {1, 0.5f}, {0.9f, 0.8f}, {0.66f, 1.08f}, {0.3f, 1.32f}, {0, 1.55f}},
                Material(Hex(0x3fae8c), Pattern::Stripes, {0.39f, 1}, Hex(0x52bf98)), 16);
            stage.Rod(Up * 1.5f, Up * 1.85f, 0.04f, Gold[2]);
            // Nine chords run from 110 to 380 degrees, which leaves a quarter of the ring open at
            // the upper right and makes a crescent.
            for (float angle = 110; angle < 370; angle += 30)
                stage.Line(Vec3(Cos(angle), Sin(angle), 0) * 0.17f + Up * 2.f,
                           Vec3(Cos(angle + 30), Sin(angle + 30), 0) * 0.17f + Up * 2.f, Gold[2]);
        },
        radius);
}

void GlazedFront(Stage& stage, const ShopLook& look) {
    stage.Box({-look.Width / 2, 0, 0.1f}, {look.Width / 2, 2.6f, 1}, Limewash(look.Wall));
    stage.Block({0, 2.55f, 0}, {look.Width + 0.2f, 0.35f, 0.9f}, look.Trim);
    const Material& glass = look.Lit ? LitGlass : Glass;
    Window(stage, {0, 0.15f, 0.1f}, {1.7f, 2.2f}, look.Trim, glass);
    for (const float side : {-1.f, 1.f}) {
        Window(stage, {side * look.Width * 0.32f, 0.75f, 0.1f}, {look.Width * 0.22f, 1.6f}, look.Trim, glass);
        PottedPlant(stage, {side * 1.3f, 0, -0.4f}, 1.1f);
    }
}

void OpenFront(Stage& stage, const ShopLook& look) {
    // Half the opening's width, which leaves a 0.35 pier at each side for the wall above to rest
    // on.
    const float half = look.Width / 2 - 0.35f;
    const Material inside = look.Lit ? Material(Hex(0xe89c4c)).Glowing(0.9f) : Material(Wood[1]);
    stage.Panel({-half, 0, 0.9f}, Right * (2 * half), Up * 2.6f, inside);
    for (const float side : {-1.f, 1.f})
        stage.Box({side * half, 0, 0}, {side * look.Width / 2, 2.6f, 1}, Limewash(look.Wall));
    // Shelves and counter both stop 1.4 short of the right pier to leave room for the door. At
    // width 6 they end at x 1.25, and the door is centred on 2.
    for (const float height : {0.9f, 1.4f, 1.9f})
        StockedShelf(stage, {-half, height, 0.7f}, 2 * half - 1.4f, 1.5f);
    stage.Box({-half, 0, 0.05f}, {half - 1.4f, 0.75f, 0.4f}, Material(look.Trim, Pattern::Boards, {0.25f, 4}));
    Door(stage, {half - 0.65f, 0, 0.5f}, look.Trim);
    Awning(stage, {0, 2.95f, 0}, {look.Width - 0.2f, 0.5f, 1.2f}, Striped(look.Trim, 0.4f));
}

} // namespace

// The ridge runs along x, so a roof whose ridge should run back must be drawn turned, as in
// Church. Keep hip within half of size.x, or the ridge ends cross over.
void TiledRoof(Stage& stage, Vec3 centre, Vec3 size, float hip, const Material& roofing) {
    const Pixel capping = ToPixel(Shift(roofing.Base, 1));
    const float x = size.x / 2, z = size.z / 2;
    stage.AsOne([&] {
        for (const float side : {-1.f, 1.f}) {
            const Vec3 ridge = centre + Vec3(side * (x - hip), size.y, 0),
                       farRidge = centre + Vec3(side * (hip - x), size.y, 0);
            // The side flips z as well as x, so the second pass is the first turned half round:
            // front slope and left end, then back slope and right end.
            const Vec3 near = centre + Vec3(side * x, 0, side * z), far = centre + Vec3(-side * x, 0, side * z);
            const Vec3 behind = centre + Vec3(side * x, 0, -side * z);
            stage.Quad(near, far, farRidge, ridge, roofing);
            // Without a hip the end stands upright as a gable, so it is boarded in Teak instead of
            // tiled.
            stage.Triangle(near, behind, ridge, hip > 0 ? roofing : Teak);
            stage.Taper(near, ridge, Vec2(0.07f), capping);
            stage.Taper(behind, ridge, Vec2(0.07f), capping);
        }
        stage.Block(centre + Up * (size.y - 0.05f), {2 * (x - hip) + 0.2f, 0.16f, 0.2f}, capping);
    });
    stage.Block(centre - Up * 0.15f, {size.x - 0.1f, 0.14f, size.z - 0.1f}, Wood[1]);
}

void Window(Stage& stage, Vec3 sill, Vec2 size, Pixel frame, const Material& glass) {
    stage.Block(sill - Up * 0.08f, {size.x + 0.18f, size.y + 0.17f, 0.08f}, frame);
    stage.Block(sill - Up * 0.16f, {size.x + 0.34f, 0.09f, 0.26f}, Plaster[2]);
    // The pane stands 0.05 forward because the frame behind it, 0.08 deep, already reaches 0.04.
    const Vec3 pane = sill - Away * 0.05f, across = Right * (size.x / 2), bar = Up * (size.y * 0.68f);
    stage.Panel(pane - across, across * 2.f, Up * size.y, glass.Unlined());
    // On a window only a few pixels wide the glazing bars would cover the glass, so they are left
    // out.
    if (size.x * stage.PixelsPerUnit(sill) > 6) {
        stage.Line(pane, pane + Up * size.y, frame);
        stage.Line(pane - across + bar, pane + across + bar, frame);
    }
}

// The frame colour goes to the shutters, while the window's own frame stays plaster. At width 1 a
// shutter spans 0.57 to 0.99 from the middle, just overlapping the frame's edge at 0.59.
void ShutteredWindow(Stage& stage, Vec3 sill, Vec2 size, Pixel frame, const Material& glass) {
    Window(stage, sill, size, Plaster[3], glass);
    for (const float side : {-1.f, 1.f})
        stage.Block(sill + Right * (side * (size.x * 0.72f + 0.06f)), {size.x * 0.42f, size.y, 0.14f},
                    Material(frame, Pattern::Planks, {9, 0.12f}));
}

// The height is measured to the crown: the half circle springs half a width below it, so a 1.5 by
// 3.4 arch springs at 2.65. The border is the same shape 0.2 larger, and the inside lies 0.02 in
// front so that the border shows only round its rim.
void Archway(Stage& stage, Vec3 foot, Vec2 size, Pixel frame, const Material& inside) {
    const auto arch = [&](float radius, float depth, const Material& material) {
        const Vec3 spring = foot + Vec3(0, size.y - size.x / 2, -depth);
        stage.Panel(foot - Vec3(radius, 0, depth), Right * (2 * radius), Up * (size.y - size.x / 2), material);
        for (float angle = 0; angle < 180; angle += 18)
            stage.Triangle(spring, spring + Vec3(Cos(angle), Sin(angle), 0) * radius,
                           spring + Vec3(Cos(angle + 18), Sin(angle + 18), 0) * radius, material);
    };
    stage.AsOne([&] {
        arch(size.x / 2 + 0.2f, 0.07f, frame);
        arch(size.x / 2, 0.09f, inside);
    });
}

void Door(Stage& stage, Vec3 foot, Pixel color) {
    stage.Block(foot, {1.15f, 2.25f, 0.14f}, Plaster[2]);
    // Deeper than the surround on the same centre, so the leaf shows 0.02 in front of it.
    stage.Block(foot, {0.92f, 2.12f, 0.18f}, Material(color, Pattern::Boards, {0.23f, 9}));
    stage.Block(foot + Vec3(0.33f, 1, -0.1f), {0.07f, 0.14f, 0.06f}, Gold[2]);
    stage.Block(foot, {1.5f, 0.12f, 0.8f}, Stone[3]);
}

void Awning(Stage& stage, Vec3 top, Vec3 size, const Material& cloth) {
    // The lower left corner of the outer edge, from which the cloth rises back to the wall.
    const Vec3 edge = top + Vec3(-size.x / 2, -size.y, -size.z);
    stage.AsOne([&] {
        stage.Panel(edge, Right * size.x, {0, size.y, size.z}, cloth);
        for (const float end : {0.f, size.x})
            stage.Line(edge + Right * end, edge + Vec3(end, -0.2f, size.z), Stone[0]);
        // Only striped cloth gets the hanging strip and its points.
        if (cloth.Kind != Pattern::Stripes)
            return;
        stage.Panel(edge - Up * 0.14f, Right * size.x, Up * 0.14f, cloth);
        // The last point may overhang by up to 0.1 but is dropped if less than 0.2 is left. A 5.8
        // awning gets 19 points, ending at 5.7.
        for (float along = 0; along < size.x - 0.2f; along += 0.3f)
            stage.Triangle(edge + Vec3(along, -0.14f, 0), edge + Vec3(along + 0.3f, -0.14f, 0),
                           edge + Vec3(along + 0.15f, -0.27f, 0), ToPixel(cloth.Base));
    });
}

void Railing(Stage& stage, Vec3 from, Vec3 to, float height, Pixel color, float spacing) {
    // The count is rounded down and the bars are then spread evenly, so both ends get one. A run
    // of 1 at 0.22 gives four gaps of 0.25, and each sixth bar is a thicker post.
    const int bars = int(glm::length(to - from) / spacing);
    for (int bar = 0; bar <= bars; ++bar) {
        const Vec3 foot = glm::mix(from, to, float(bar) / float(bars));
        stage.Rod(foot, foot + Up * height, bar % 6 ? 0.022f : 0.05f, color);
    }
    for (const float rail : {0.15f, 1.f})
        stage.Rod(from + Up * (height * rail), to + Up * (height * rail), 0.04f, color);
}

void WaterTank(Stage& stage, Vec3 foot, float height) {
    for (float corner = 45; corner < 360; corner += 90) {
        const Vec3 leg = foot + Heading(corner) * 0.6f, next = foot + Heading(corner + 90) * 0.6f;
        stage.Rod(leg, leg + Up * height, 0.04f, Iron);
        // Each brace climbs 1.2 to the next leg and is cut off at the platform. At height 2.3 the
        // second one starts at 1.2 and stops at 2.3 instead of 2.4.
        for (float level = 0; level + 1 < height; level += 1.2f)
            stage.Line(leg + Up * level, next + Up * std::min(level + 1.2f, height), Stone[1]);
    }
    stage.Block(foot + Up * height, {1.3f, 0.08f, 1.3f}, Iron);
    stage.Turned(foot + Up * height, {{0.55f, 0}, {0.55f, 1.1f}, {0.2f, 1.35f}, {0.2f, 1.45f}, {0, 1.45f}},
                 Material(Hex(0xf08a30), Pattern::Planks, {20, 0.3f}));
}

void House(Stage& stage, const HouseLook& look) {
    const Vec3 size = look.Size;
    const Material& glass = look.Lit ? LitGlass : Glass;
    Walls(stage, size, look.Wall);
    TiledRoof(stage, {0, size.y, size.z / 2}, {size.x + 1.3f, size.z * 0.42f, size.z + 1.3f}, size.z * 0.36f,
              look.Roofing);
    Door(stage, Vec3(0), look.Joinery);
    // A row is added only where 1.3 remains above its sill: walls of 3.1 get one row at 1, walls
    // of 5.7 a second at 3.7.
    for (float sill = 1; sill + 1.3f < size.y; sill += 2.7f) {
        for (const float side : {-1.f, 1.f})
            ShutteredWindow(stage, {side * size.x * 0.31f, sill, 0}, {0.9f, 1.2f}, look.Joinery, glass);
        SideWindows(stage, size, sill, look.Joinery, glass);
    }
}

void AnyHouse(Stage& stage, Vec3 at, float turn, bool lit) {
    constexpr Pixel Joinery[] = {Teal[1], Wood[1], Sky[1], Red[1]};
    // Repeats act as weights: three clay, two old, one zinc.
    const Material roofings[] = {ClayTiles, ClayTiles, ClayTiles, OldTiles, OldTiles, RustyZinc};
    Dice dice(at);
    // The braces evaluate their entries in order, and each draw moves the dice on. Adding or
    // reordering a draw therefore changes the houses already standing in a scene.
    const HouseLook look{.Size = {dice.Between(6, 8), dice.Chance(0.22f) ? 5.7f : 3.1f, dice.Between(4.5f, 6)},
                         .Wall = dice.Pick(WallPaints),
                         .Joinery = dice.Pick(Joinery),
                         .Roofing = dice.Pick(roofings),
                         .Lit = lit};
    stage.Place(at, turn, [&] { House(stage, look); });
}

void Shop(Stage& stage, const ShopLook& look) {
    const Vec3 size(look.Width, look.Upstairs ? 2 * Storey + 0.5f : Storey + 1.1f, 6);
    // The ground floor starts a metre back while the upper box comes forward to 0, which leaves
    // the recess that the chosen front fills.
    stage.Box({-size.x / 2, 0, 1}, {size.x / 2, 2.6f, size.z}, Limewash(look.Wall));
    stage.Box({-size.x / 2, 2.6f, 0}, {size.x / 2, size.y, size.z}, Limewash(look.Wall));
    TiledRoof(stage, {0, size.y, size.z / 2}, {size.x + 0.7f, 2.6f, size.z + 1}, 1.2f,
              look.Upstairs ? ClayTiles : OldTiles);
    (look.Glazed ? GlazedFront : OpenFront)(stage, look);
    if (look.Name.Width() > 0)
        stage.Sign({0, 3.5f, -0.5f}, look.Name, look.Lit ? 0.85f : 0.5f);
    if (!look.Upstairs)
        return;
    stage.Block({0, 4.05f, 0}, {size.x, 0.14f, 0.3f}, Plaster[3]);
    // A lit shop lights only the right-hand window upstairs.
    for (const float side : {-1.f, 1.f})
        ShutteredWindow(stage, {side * size.x * 0.24f, 4.65f, 0}, {1, 1.35f}, look.Trim,
                        look.Lit && side > 0 ? LitGlass : Glass);
    Hedge(stage, {-size.x * 0.24f - 0.4f, 4.3f, -0.3f}, {-size.x * 0.24f + 0.4f, 4.3f, -0.3f}, 0.42f, Bougainvillea);
    SideWindows(stage, size, 4.65f, look.Trim, Glass);
}

void Mosque(Stage& stage, bool lit) {
    const Vec3 size(14, 5, 11), minaret(9.5f, 0, 2);
    const Material inside = lit ? LitGlass : Material(Teal[0]);
    Walls(stage, size, Plaster[3]);
    stage.Block({0, size.y, size.z / 2}, {size.x + 0.8f, 0.45f, size.z + 0.8f}, Teal[2]);
    stage.Block({0, size.y, size.z / 2}, {8, 2.2f, 8}, Limewash(Plaster[3]));
    // The lower arches stand 2.6 apart on the front wall with the middle one taller. The upper
    // ones sit at z 1.5, the face of the 8-deep block centred on 5.5.
    for (const float bay : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
        Archway(stage, {bay * 2.6f, 0.4f, 0}, {1.5f, bay == 0 ? 4 : 3.4f}, Gold[1], inside);
        Archway(stage, {bay * 1.4f, size.y + 0.8f, 1.5f}, {0.5f, 1}, Plaster[2], inside);
    }
    Dome(stage, {0, size.y + 3.2f, size.z / 2}, 3.5f);
    for (const float side : {-1.f, 1.f})
        Dome(stage, {side * 6, size.y + 0.8f, 1}, 0.95f);
    stage.Turned(
        minaret,
        {{1.1f, 0}, {1, 9}, {1.6f, 9.6f}, {1.6f, 10.3f}, {0.8f, 10.3f}, {0.75f, 14}, {1.3f, 14.4f}, {0, 14.5f}}, China,
        8);
    // The shaft is narrower above the gallery, so the upper opening is set closer to the axis to
    // stay against the wall.
    for (const float level : {6.f, 11.4f})
        Archway(stage, minaret + Vec3(0, level, level > 10 ? -0.75f : -1), {0.5f, 1.6f}, Plaster[2], inside);
    Dome(stage, minaret + Up * 14.8f, 1);
}

void Church(Stage& stage) {
    // The nave is laid out with its length along x, as TiledRoof needs for its ridge, then turned
    // to run back behind the tower.
    stage.Place({0, 0, 6}, 90, [&] {
        stage.Block(Vec3(0), {11, 5, 7}, Limewash(Plaster[3]));
        TiledRoof(stage, Up * 5.f, {11.6f, 3.6f, 8}, 0, OldTiles);
    });
    Walls(stage, {3.2f, 11, 3.2f}, Plaster[3]);
    Archway(stage, Vec3(0), {1.6f, 3}, Plaster[1], Teak);
    Archway(stage, Up * 7.8f, {1, 2.1f}, Plaster[1], Sky[0]);
    // A hip of 1.94 against a half width of 1.95 leaves a ridge of 0.02, in effect a spire. Its
    // tip at 11 + 5 = 16 is where the cross begins.
    TiledRoof(stage, {0, 11, 1.6f}, {3.9f, 5, 3.9f}, 1.94f, OldTiles);
    stage.Line({0, 16, 1.6f}, {0, 18, 1.6f}, Gold[2]);
    stage.Line({-0.6f, 17.3f, 1.6f}, {0.6f, 17.3f, 1.6f}, Gold[2]);
}

} // namespace Dovi::Art::Story
