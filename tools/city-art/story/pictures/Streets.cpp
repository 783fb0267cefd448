/*
 * Builds five outdoor scenes of the town: market, café street, square, campus and park. Helpers
 * put up single structures, some around their own origin for use inside Place and others at a foot
 * point passed in. The picture functions combine these with pieces from the kit, add light where
 * needed and end with a Backdrop, whose Paint call returns the finished canvas. Coordinates inside
 * a Place block belong to the building it is built around; those outside are measured from the
 * viewer.
 */
#include "story/pictures/Pictures.h"

#include "story/kit/Backdrop.h"
#include "story/kit/Buildings.h"
#include "story/kit/Folk.h"
#include "story/kit/Furniture.h"
#include "story/kit/Plants.h"
#include "story/kit/Signs.h"
#include "story/kit/Street.h"
#include "story/kit/Vehicles.h"

namespace Dovi::Art::Story {
namespace {

// Shared by CafeStreet, TownSquare and Campus, so a change here shifts the view in all three.
// Market and Park set up their own cameras.
constexpr Camera Passerby{.Eye = {0, 1.7f, 0}, .Vanishing = {240, 165}};

// Shop takes no position, so Place supplies the position and the turn.
void ShopAt(Stage& stage, Vec3 at, float turn, const ShopLook& look) {
    stage.Place(at, turn, [&] { Shop(stage, look); });
}

void MarketGate(Stage& stage) {
    // Both tiers start on the ground: a base 1.2 high and, through it, a slimmer pillar of 4.6.
    // The width is used for the depth too, so the pillars are square. They overlap the beam, which
    // starts at 4.4, by 0.2, so no gap shows.
    for (const float side : {-1.f, 1.f})
        for (const Vec2 tier : {Vec2(1.3f, 1.2f), Vec2(1, 4.6f)})
            stage.Block(Right * (side * 3.6f), {tier.x, tier.y, tier.x}, RedBrick);
    stage.Block(Up * 4.4f, {8.6f, 1.2f, 0.8f}, Teak);
    TiledRoof(stage, Up * 5.6f, {10.4f, 1, 3.4f}, 1.8f, ClayTiles);
    // Starts at 6.4, a little below the top of the lower roof at 6.6, so the two tiers join.
    TiledRoof(stage, Up * 6.4f, {6.4f, 1.5f, 1.8f}, 1.2f, ClayTiles);
    stage.Sign({0, 4.8f, -1.8f}, Signboard({"PASAR CEMPAKA"}, Leaf[1], Gold[2]), 0.8f);
}

void CafeTable(Stage& stage, Vec3 foot, Pixel parasol) {
    // The profile lists radius and height from the ground up: foot, thin stem, then a top of
    // radius 0.5. The last point returns to radius 0, which closes the table top.
    stage.Turned(foot, {{0.25f, 0}, {0.04f, 0.06f}, {0.04f, 0.7f}, {0.5f, 0.7f}, {0.5f, 0.75f}, {0, 0.75f}}, Wood[3]);
    Parasol(stage, foot, parasol);
    Bottle(stage, foot + Vec3(0.2f, 0.75f, -0.1f), 0.22f, Teal[2], Rose[2]);
    // The stools stand 0.85 to either side. CafeStreet seats its guests at 1.75 and 3.45 around a
    // table at 2.6, so those numbers must follow this one.
    for (const float side : {-0.85f, 0.85f})
        Stool(stage, foot + Right * side, Wood[2]);
}

void Fountain(Stage& stage, Vec3 foot) {
    const Material water = Material(Hex(0x6cc0dc)).Glossy(0.45f),
                   carved(Plaster[2], Pattern::Bricks, {0.6f, 0.25f}, Plaster[1]);
    // The profile climbs the outside, crosses the rim at 0.62 and goes back down inside to 0.4.
    // The water disc has the same inner radius and lies at 0.52, below the rim but above the end
    // of the inner wall.
    stage.Turned(foot, {{2.7f, 0}, {2.7f, 0.45f}, {2.85f, 0.5f}, {2.85f, 0.62f}, {2.5f, 0.62f}, {2.5f, 0.4f}}, carved,
                 20);
    stage.Turned(foot, {{2.5f, 0.52f}, {0, 0.52f}}, water, 20);
    // One profile forms both bowls, with rims of radius 1.25 at height 2 and 0.6 at 2.95. The jets
    // below repeat these numbers.
    stage.Turned(foot,
                 {{0.55f, 0.5f},
                  {0.25f, 0.9f},
                  {0.25f, 1.5f},
                  {1.2f, 1.85f},
                  {1.25f, 2},
                  {0.18f, 2},
                  {0.14f, 2.6f},
                  {0.6f, 2.85f},
                  {0.6f, 2.95f},
                  {0.08f, 2.95f},
                  {0.08f, 3.3f}},
                 Plaster[2], 16);
    for (float petal = 0; petal < 360; petal += 60)
        stage.Taper(foot + Up * 3.2f, foot + Up * 3.75f + Heading(petal) * 0.32f, {0.11f, 0.02f}, Gold[1]);
    Dice dice(foot);
    // These are not positions: x is the rim's radius, y its height and z how far the water falls.
    // The lower jets drop from 2 to 0.55, just above the water at 0.52; the upper ones drop from
    // 2.95 to 2, the lower bowl's rim. Dividing 20 by the radius gives the small bowl fewer jets,
    // so the gaps along both rims are about equal.
    for (const Vec3 lip : {Vec3(1.25f, 2, 1.45f), Vec3(0.6f, 2.95f, 0.95f)})
        for (float angle = 0; angle < 360; angle += 20 / lip.x) {
            // Gives a point on a jet for a share from 0 to 1. Moving outward evenly while falling
            // with the square makes a parabola. The lower jets end at radius 1.25 + 0.45 * 1.45,
            // about 1.9, well inside the basin's 2.5.
            const auto drop = [&](float share) {
                return foot + Heading(angle) * (lip.x + 0.45f * lip.z * share) + Up * (lip.y - lip.z * share * share);
            };
            // Eight pieces per jet, each drawn with a chance of 0.8, so that the stream looks
            // broken. The last piece starts at 0.875 and ends at 1, where the splash is set.
            for (float share = 0; share < 0.99f; share += 0.125f)
                if (dice.Chance(0.8f))
                    stage.Line(drop(share), drop(share + 0.125f), dice.Chance(0.5f) ? White : Hex(0xb0e8ff));
            stage.Dab(drop(1), {7, 3}, 0, Up, White);
        }
}

void Faculty(Stage& stage) {
    // Centred on z = 5 with a depth of 8, so the front wall lies at z = 1, where the windows and
    // pilasters are placed.
    stage.Block({0, 0, 5}, {30, 7.2f, 8}, Limewash(Hex(0xf6e6c0)));
    stage.Block({0, 0, 5}, {30.1f, 0.9f, 8.1f}, RedBrick);
    stage.Block({0, 3.6f, 5}, {30.6f, 0.2f, 9}, China);
    TiledRoof(stage, {0, 7.2f, 5}, {32, 3, 10.4f}, 4, ClayTiles);
    // Twelve bays from -13.75 to 13.75. Each has a window per floor and a pilaster half a bay to
    // its right, the last of which ends up on the building's corner at 15.
    for (float bay = -13.75f; bay < 14; bay += 2.5f) {
        for (const float sill : {1.3f, 4.6f})
            Window(stage, {bay, sill, 1}, {1.4f, 1.7f}, Plaster[3]);
        stage.Block({bay + 1.25f, 0, 1}, {0.35f, 7.2f, 0.3f}, RedBrick);
    }
    // The columns stand at 0.4 and are 5.6 tall, so they reach 6, exactly the underside of the
    // porch block.
    for (const float column : {-3.9f, -1.6f, 1.6f, 3.9f})
        stage.Turned({column, 0.4f, -1.6f}, {{0.42f, 0}, {0.42f, 0.4f}, {0.3f, 0.5f}, {0.26f, 5.3f}, {0.42f, 5.6f}},
                     China);
    stage.Block({0, 6, -0.4f}, {9, 1.4f, 3.4f}, Limewash(Plaster[3]));
    TiledRoof(stage, {0, 7.4f, 0.6f}, {11, 1.5f, 7}, 3, ClayTiles);
    TiledRoof(stage, {0, 8.5f, 0.6f}, {6, 3, 3}, 1.7f, ClayTiles);
    Archway(stage, {0, 0.4f, 0.7f}, {2.2f, 3}, Wood[1], Glass);
    // The steps all rise from the ground, 0.14, 0.28 and 0.42 high. Each higher one is smaller,
    // which leaves the edge of the one below as a tread.
    for (const float step : {0.f, 1.f, 2.f})
        stage.Block({0, 0, -0.8f}, {10 - step * 0.4f, 0.14f * (step + 1), 4.4f - step * 0.7f}, Stone[3]);
    // Hung at z = -2.9, in front of the porch's face at -2.1, so that it is not buried in the
    // wall.
    stage.Sign({0, 6.6f, -2.9f}, Signboard({"FAKULTAS EKONOMI"}, Sky[0], Gold[2]), 0.75f);
}

void NoticeBoard(Stage& stage, Vec3 foot) {
    Canvas board(70, 40, Wood[3]);
    board.Frame(board.Bounds(), Wood[0]);
    board.Frame(board.Bounds().Inset(1), Wood[1]);
    // Four sheets of width 13 start 16 apart, leaving gaps of 3. Heights alternate between 17 and
    // 22 and the tops cycle through 13, 15 and 17, so the lowest edge is at 37 of the board's 40
    // rows. Brights is read up to index 4.
    for (int sheet = 0; sheet < 4; ++sheet)
        board.Blit(Notice(13, 17 + sheet % 2 * 5, Mix(Brights[sheet + 1], White, 0.7f), Brights[sheet]),
                   {5 + sheet * 16, 13 + sheet % 3 * 2});
    DrawTextCentered(board, {0, 5, 70, 5}, "PENGUMUMAN", WarmInk);
    Signpost(stage, foot + Up * 1.6f, board);
    TiledRoof(stage, foot + Up * 2.3f, {2.6f, 0.4f, 0.8f}, 0, OldTiles);
}

void LilyPond(Stage& stage, Vec3 pond) {
    // Raised by 0.01 so that the water does not lie in the same plane as the lawn.
    stage.Turned(pond, {{4.6f, 0.01f}, {0, 0.01f}}, Material(Teal[2]).Glossy(0.6f), 20);
    // One set of dice serves the stones, flowers and lily pads in turn. Adding or removing a roll
    // changes everything placed after it.
    Dice dice(4);
    for (float angle = 0; angle < 360; angle += 7) {
        // Stones are centred at radius 4.7, just outside the water's 4.6, and overlap its edge to
        // hide it.
        stage.Ball(pond + Heading(angle) * 4.7f, Vec3(1, 0.6f, 0.8f) * dice.Between(0.2f, 0.36f),
                   Shift(Stone[3], -dice.Between(0, 1.5f)));
        if (dice.Chance(0.25f))
            Tufts(stage, pond + Heading(angle) * 5.f, Vec2(0.2f), 3, angle < 180 ? 0.8f : 0.4f, Rose[2]);
        // Pads stay between radius 2.4 and 4, clear of the stones and of the middle of the pond.
        if (dice.Chance(0.3f))
            stage.Ball(pond + Heading(angle) * dice.Between(2.4f, 4), {0.3f, 0.03f, 0.3f}, Leaf[3]);
    }
}

void Gazebo(Stage& stage) {
    stage.Block(Vec3(0), {4, 0.5f, 4}, RiverStone);
    // The posts stand on the diagonals at 2.4, which is about 1.7 along each axis and so within
    // the base, which reaches 2. Rails start from the corners at 45 and 135 degrees, so two sides
    // are fenced and two stay open.
    for (float corner = 45; corner < 360; corner += 90) {
        stage.Block(Heading(corner) * 2.4f, {0.2f, 2.9f, 0.2f}, Wood[2]);
        if (corner < 200)
            Railing(stage, Heading(corner) * 2.4f + Up * 0.5f, Heading(corner + 90) * 2.4f + Up * 0.5f, 0.7f, Wood[3]);
    }
    TiledRoof(stage, Up * 2.9f, {5.4f, 1, 5.4f}, 2.2f, ClayTiles);
    // The small roof begins at 3.55, below the peak of the large one at 3.9, so it appears to grow
    // out of it.
    TiledRoof(stage, Up * 3.55f, {2.4f, 1.4f, 2.4f}, 0.85f, ClayTiles);
}

} // namespace

Canvas Market() {
    Stage stage({.Eye = {0, 1.7f, 0}, .Vanishing = {280, 152}});
    Ground(stage, Paving);
    stage.Place({1.6f, 0, 24}, 0, [&] { MarketGate(stage); });
    // Three rows of shops, at z = 10, 16.2 and 22.4. Just the first is under 12, so it gets its
    // own colours and, on the left, no upper floor. The turns of 72 and -78 make both sides face
    // the lane.
    for (float z = 10; z < 23; z += 6.2f) {
        ShopAt(stage, {-8, 0, z + 2}, 72,
               {.Wall = z < 12 ? Hex(0xf6dc9c) : Hex(0xb8dcc4), .Trim = z < 12 ? Teal[1] : Red[1], .Upstairs = z > 12});
        ShopAt(stage, {8.5f, 0, z + 3}, -78, {.Wall = z < 12 ? Hex(0xf4bca4) : Plaster[3], .Trim = Sky[1]});
    }
    MarketStall(stage, {3.3f, 0, 7.2f}, -32, Red[2]);
    MarketStall(stage, {4.4f, 0, 13}, -50, Sky[1]);
    MarketStall(stage, {-4.9f, 0, 7.6f}, 35, Leaf[2]);
    MarketStall(stage, {-3.8f, 0, 14}, 45, Roof[2]);
    Parasol(stage, {-1.6f, 0, 19}, Gold[1]);
    BaksoCart(stage, {3.6f, 0, 19.5f}, -10);
    Person(stage, {4.1f, 0.1f, 8.4f}, {Headwear::Peci, Plaster[3], Stance::Standing, -30});
    Person(stage, {2.3f, 0, 11.5f}, {Headwear::Headscarf, Rose[1], Stance::Standing, 100});
    Person(stage, {-2.3f, 0, 12.4f}, {Headwear::Headscarf, Sky[1], Stance::Standing, -110});
    Person(stage, {0.7f, 0, 16}, {Headwear::FarmersHat, Teal[2], Stance::Walking, 15});
    Person(stage, {-0.3f, 0, 21}, {Headwear::Hair, Red[2], Stance::Walking, 180});
    // Baskets further than 6 hold green produce and the nearer two hold red.
    for (const Vec3 basket : {Vec3(1.5f, 0, 6.6f), Vec3(2.3f, 0, 5.6f), Vec3(-3.2f, 0, 6.2f), Vec3(-3.9f, 0, 5.4f)})
        ProduceBasket(stage, basket, basket.z > 6 ? Leaf[2] : Red[2]);
    stage.Cutout({-0.6f, 0, 11}, Hen());
    FallenLeaves(stage, {0, 0, 7}, {4, 2}, 40, Leaf[3]);
    Bunting(stage, {-7, 5.6f, 11}, {8, 5.8f, 12}, 0.9f);
    Bunting(stage, {-7, 6, 14}, {8, 7.6f, 17}, 0.6f);
    // Five plain houses at z = 42 close the view behind the gate, which stands at 24.
    for (float x = -22; x < 20; x += 9)
        AnyHouse(stage, {x, 0, 42}, 0);
    TreeLine(stage, {-30, 0, 52}, {30, 0, 52}, 10, 9);
    Tree(stage, {-6, 0, 28}, 9, FreshGreen, Flamboyant);
    return Backdrop(stage, Morning({-0.8f, 0.7f, -0.7f})).Streaks(0, 50).Cloud({300, 84}, {210, 70}).Paint();
}

Canvas CafeStreet() {
    Stage stage(Passerby);
    Ground(stage, Paving);
    // Inside, x runs along the row of shops and negative z leads out to the pavement and the road,
    // so the whole street turns by -22 at once.
    stage.Place({4.3f, 0, 14}, -22, [&] {
        // Fields left out keep the defaults of ShopLook. Those that are named must follow the
        // order in which ShopLook declares them, or it does not compile.
        ShopAt(stage, Vec3(0), 0,
               {.Width = 7,
                .Wall = Hex(0xd8906c),
                .Trim = Teal[1],
                .Name = Signboard({"KAFE SENJA", "KOPI - ROTI - CERITA"}, Wood[0], Gold[2]),
                .Lit = true});
        ShopAt(stage, {-13.2f, 0, 0}, 0,
               {.Wall = Hex(0xb4d0e4),
                .Trim = Sky[1],
                .Name = Signboard({"PUSKESMAS"}, Plaster[3], Leaf[1]),
                .Upstairs = false,
                .Glazed = true});
        ShopAt(stage, {-6.8f, 0, 0}, 0,
               {.Wall = Hex(0xfcd4dc),
                .Trim = Rose[1],
                .Name = Signboard({"GLOW", "SKINCARE"}, Rose[1], White),
                .Glazed = true,
                .Lit = true});
        for (const float x : {-21.f, -29.f, -38.f, 8.5f})
            AnyHouse(stage, {x, 0, 1}, 0, true);
        // The road takes up z from -11 to -4.6. Lamps at -4.1 and tables at -3 stay on the
        // pavement; the van and motorbikes, from -5.3 to -6.5, are on the road.
        Road(stage, -11, -4.6f);
        CafeTable(stage, {2.6f, 0, -3}, Roof[2]);
        Person(stage, {1.75f, 0, -3}, {Headwear::Headscarf, Sky[1], Stance::Seated, 80});
        Person(stage, {3.45f, 0, -3}, {Headwear::Hair, Gold[1], Stance::Seated, -80});
        Person(stage, {-8.6f, 0, -2.4f}, {Headwear::Hair, Rose[2], Stance::Walking, 70});
        stage.Cutout({-0.9f, 0, -3.2f}, Signboard({"KOPI", "8 RB", "TEH", "6 RB"}, Stone[0], Plaster[3]));
        FairyLights(stage, {-3.4f, 4.6f, -0.4f}, {5.5f, 4.9f, -4.2f}, 0.4f);
        FairyLights(stage, {-3.4f, 4.6f, -0.4f}, {-11, 4.2f, -4}, 0.5f);
        StreetLamp(stage, {-3.4f, 0, -4.1f}, true);
        StreetLamp(stage, {-17, 0, -4.1f}, true);
        Angkot(stage, {-18, 0, -6.5f}, 180);
        for (const float x : {-3.5f, -10.f, 4.4f})
            PottedPlant(stage, {x, 0, -0.9f}, 1.4f);
        Motorbike(stage, {-6, 0, -5.4f}, 10, Teal[2]);
        Motorbike(stage, {-11.5f, 0, -5.3f}, 35, Red[2]);
        // Two lights in front of the shop windows, warm at the café and pink at the shop at -6.8.
        // They use street coordinates, so they have to be added inside this block.
        stage.Light({{0, 2, -1.6f}, LampYellow * 0.8f, 6});
        stage.Light({{-6.8f, 2, -1.6f}, Hue(0xff9cc0) * 0.6f, 5});
        PowerLine(stage, {-52, 0, -4}, {12, 0, -4}, 3);
        TreeLine(stage, {-60, 0, 12}, {-10, 0, 12}, 8, 9);
    });
    Daylight light = Sunset({-1, 0.3f, -0.2f});
    // Dims the sun before the Backdrop takes the light, which leaves the lamps stronger by
    // comparison.
    light.Light.Sunlight *= 0.7f;
    return Backdrop(stage, light).Streaks(0, 80).Cloud({60, 110}, {190, 60}).Birds({70, 40}, 4).Paint();
}

Canvas TownSquare() {
    Stage stage(Passerby);
    Ground(stage, Material(Hex(0xdcc8a8), Pattern::Chequer, Vec2(0.8f), Hex(0xc8a488)));
    Fountain(stage, {4.6f, 0, 11.5f});
    // At z = 42 the mosque stands well behind the hedge at 26, which covers its foot.
    stage.Place({-1, 0, 42}, -8, [&] { Mosque(stage); });
    ShopAt(stage, {-11.6f, 0, 21}, 20,
           {.Width = 8, .Trim = Leaf[1], .Name = Signboard({"BANK SYARIAH"}, Leaf[1], Gold[2]), .Glazed = true});
    ShopAt(stage, {18.5f, 0, 30}, -18,
           {.Width = 8,
            .Wall = Hex(0xf6dc9c),
            .Trim = Sky[1],
            .Name = Signboard({"IDMARET"}, Sky[1], White),
            .Glazed = true});
    TreeLine(stage, {-45, 0, 56}, {45, 0, 56}, 16, 10);
    Tree(stage, {11, 0, 33}, 8, FreshGreen, Flamboyant);
    Hedge(stage, {-5, 0, 26}, {13, 0, 26}, 1.1f, Bougainvillea);
    Tree(stage, {11.4f, 0, 13.5f}, 8.4f, DeepGreen, CempakaGold);
    Tree(stage, {-10.5f, 0, 4}, 7);
    StreetLamp(stage, {-3.4f, 0, 12}, false);
    Bench(stage, {-5.2f, 0, 11}, 1.9f, 15);
    // The seated figure uses its own position and turn, not the bench's, so moving the bench means
    // moving both.
    Person(stage, {-5.5f, 0, 10.9f}, {Headwear::Headscarf, Gold[0], Stance::Seated, 25});
    Person(stage, {-1, 0, 20}, {Headwear::Peci, Plaster[3], Stance::Walking, 160});
    Angkot(stage, {-4, 0, 24}, 0);
    // The test on x gives the gold pennant to the one at 12 and red to those at -7 and 9.
    for (const float x : {-7.f, 12.f, 9.f})
        Pennant(stage, {x, 0, 24}, x > 10 ? Gold[1] : Red[2]);
    PottedPlant(stage, {-4.4f, 0, 6.2f}, 1.1f, Bougainvillea);
    FallenLeaves(stage, {3, 0, 7}, {3, 1.8f}, 30, CempakaGold);
    return Backdrop(stage, Afternoon({-1, 0.6f, -0.55f}))
        .Streaks(0, 70)
        .Cloud({180, 110}, {230, 85})
        .Birds({170, 50}, 5)
        .Paint();
}

Canvas Campus() {
    Stage stage(Passerby);
    Ground(stage, Lawn);
    stage.Place({7, 0, 28}, -14, [&] {
        Faculty(stage);
        // The path runs 30 towards the viewer, further than the 28 that separate the building from
        // the eye, so no near end shows. The path across it is raised by 0.002, so that the two do
        // not share a plane where they cross.
        stage.Floor({-2.4f, -30}, {2.4f, 0}, 0, Paving);
        stage.Floor({-30, -6}, {30, -3}, 0.002f, Paving);
        // Hedges, lamps and flower borders are mirrored about the path, so both sides stay alike.
        for (const float side : {-1.f, 1.f}) {
            Hedge(stage, {side * 5.5f, 0, -1}, {side * 16, 0, -1}, 1.1f, Bougainvillea);
            StreetLamp(stage, {side * 3, 0, -9}, false);
            Tufts(stage, {side * 2.9f, 0, -16}, {0.4f, 7}, 110, 0.3f, Gold[2]);
        }
        Flagpole(stage, {-8, 0, -7}, 9.5f);
        Person(stage, {0.9f, 0, -11}, {Headwear::Headscarf, Sky[1], Stance::Walking, 170});
        Person(stage, {1.6f, 0, -10.8f}, {Headwear::Hair, Gold[1], Stance::Walking, 185});
        Person(stage, {-1, 0, -5}, {Headwear::Hair, Plaster[3], Stance::Walking, 0});
        // The position also chooses the colour: 6, 7 and 8 give entries 2, 3 and 0 of Brights.
        for (const float x : {6.f, 7.f, 8.f})
            Motorbike(stage, {x, 0, -7}, 60, Brights[int(x) % 4]);
        TreeLine(stage, {-55, 0, 10}, {-16, 0, 8}, 9, 9);
    });
    Tree(stage, {-8, 0, 12.5f}, 8, FreshGreen, Flamboyant);
    Tree(stage, {-7.5f, 0, 2}, 7);
    NoticeBoard(stage, {-5.5f, 0, 10.2f});
    Bench(stage, {7, 0, 11}, 1.8f, -30);
    // Set at a height of 0.48 so that the pile rests on the bench rather than on the grass.
    BookPile(stage, {6.6f, 0.48f, 11.2f}, 4);
    Tufts(stage, {-3, 0, 7}, {3, 2}, 70, 0.16f, White);
    FallenLeaves(stage, {-3, 0, 8}, {3, 3}, 50, Flamboyant);
    return Backdrop(stage, Morning({-0.9f, 0.7f, -0.65f}))
        .Streaks(0, 60)
        .Cloud({130, 120}, {200, 70})
        .Cloud({440, 75}, {160, 60})
        .Paint();
}

Canvas Park() {
    Stage stage({.Eye = {0, 2, 0}, .Vanishing = {240, 145}});
    Ground(stage, Lawn);
    LilyPond(stage, {3.6f, 0, 14});
    // Lays the winding path as flat discs of radius 1, placed 0.5 apart so that they overlap into
    // one ribbon; without outlines the joins stay hidden. The sine swings it 1.1 to either side of
    // -2.6. Each centre is raised by z * 1e-4, from 0.0004 to about 0.003, so that overlapping
    // discs do not lie in one plane.
    for (float z = 4; z < 30; z += 0.5f)
        stage.Turned({-2.6f + 1.1f * Sin(z * 22), 0, z}, {{1, 0}, {0, z * 1e-4f}}, Material(Hex(0xdcbc88)).Unlined());
    FallenLeaves(stage, {-2.4f, 0, 11}, {1, 5}, 60, Stone[3]);
    stage.Place({7.2f, 0, 21}, -20, [&] { Gazebo(stage); });
    // Sits at 0.5, the top of the gazebo's base, and repeats the gazebo's turn of -20. Both have
    // to change if the gazebo moves.
    Person(stage, {7, 0.5f, 21}, {Headwear::Peci, Plaster[3], Stance::Seated, -20});
    Tree(stage, {-6.2f, 0, 11}, 6.8f, Hex(0x589c50), CempakaGold);
    Tree(stage, {13.5f, 0, 19}, 8.5f, FreshGreen, Flamboyant);
    Tree(stage, {-6, 0, 27}, 7, FreshGreen, CempakaGold);
    Hedge(stage, {-24, 0, 31}, {24, 0, 29}, 1.5f, Bougainvillea);
    TreeLine(stage, {-60, 0, 70}, {60, 0, 72}, 24, 7);
    Signpost(stage, {-4.9f, 1.5f, 9}, Signboard({"TAMAN WAKAF", "UNTUK SEMUA WARGA"}, Leaf[1], Plaster[3]));
    Bench(stage, {-4.8f, 0, 16}, 1.8f, 25);
    StreetLamp(stage, {-0.6f, 0, 19}, false);
    Tufts(stage, {2.5f, 0, 6.6f}, {2.8f, 1.4f}, 110, 0.26f, Gold[2]);
    Tufts(stage, {-4.6f, 0, 7.4f}, {1.1f, 2}, 70, 0.3f, Rose[2]);
    FallenLeaves(stage, {-2.5f, 0, 8}, {2, 3}, 50, CempakaGold);
    return Backdrop(stage, Afternoon({-1, 0.6f, -0.6f}))
        .Streaks(0, 60)
        .Cloud({390, 100}, {170, 70})
        .Volcano({280, 44}, 190)
        .Birds({330, 35}, 4)
        .Paint();
}

} // namespace Dovi::Art::Story
