/*
 * Builds three railway scenes as solids on a Stage seen through a camera, with x to the right, y
 * up and z growing away from the eye. Each picture sets its camera, adds its solids and hands the
 * stage to a Backdrop, whose final Paint call returns the canvas. Groups that belong together are
 * built around their own origin inside Place, which moves and turns them as one. Flat canvases,
 * such as signs and the notebook, are drawn in pixels first and then hung in the scene.
 */
#include "story/pictures/Pictures.h"

#include "story/kit/Backdrop.h"
#include "story/kit/Buildings.h"
#include "story/kit/Folk.h"
#include "story/kit/Furniture.h"
#include "story/kit/Interior.h"
#include "story/kit/Plants.h"
#include "story/kit/Signs.h"
#include "story/kit/Street.h"
#include "story/kit/Vehicles.h"

#include <utility>

namespace Dovi::Art::Story {
namespace {

void PlatformCanopy(Stage& stage) {
    constexpr float Eaves = 4.1f, Ridge = 5.1f, Length = 34;
    const Material roofing(Wood[2], Pattern::Planks, {0.3f, 9});
    // The two slopes meet at x = 1.8: the first rises by one over a width of 3.4, the second falls
    // by one over 3.6. Moving the ridge means changing both, and the rafters below as well.
    stage.Panel({-1.6f, Eaves, 0}, {3.4f, Ridge - Eaves, 0}, Away * Length, roofing);
    stage.Panel({1.8f, Ridge, 0}, {3.6f, Eaves - Ridge, 0}, Away * Length, roofing);
    // Hangs a row of small pointed teeth, 0.3 wide and 0.4 deep, along the left eaves. They carry
    // no outline of their own.
    for (float z = 0; z < Length; z += 0.3f)
        stage.Triangle({-1.6f, Eaves, z}, {-1.6f, Eaves, z + 0.3f}, {-1.6f, Eaves - 0.4f, z + 0.15f}, China.Unlined());
    // Six columns, from z = 8.5 to 33.5. The first stands well away from the eye at z = 0, and the
    // signs in Platform hang just in front of it.
    for (float z = 8.5f; z < Length; z += 5) {
        stage.Turned(
            {2.5f, 0, z},
            {{0.17f, 0}, {0.15f, 0.9f}, {0.08f, 1}, {0.07f, 3.2f}, {0.14f, 3.3f}, {0.07f, 3.4f}, {0.07f, Eaves}},
            Teal[1], 8);
        // The beam is centred on the ridge, so its 6.8 reach from -1.6 to 5.2, almost the full
        // width of the roof.
        stage.Block({1.8f, Eaves - 0.05f, z}, {6.8f, 0.12f, 0.1f}, Teal[1]);
        // Each side gets a short brace from the column up to the beam and a rafter from the beam
        // to the ridge.
        for (const float side : {-1.f, 1.f}) {
            stage.Rod({2.5f, 3.2f, z}, {2.5f + side, Eaves, z}, 0.04f, Teal[1]);
            stage.Rod({1.8f + side * 1.6f, Eaves, z}, {1.8f, Ridge, z}, 0.04f, Teal[1]);
        }
        PendantLamp(stage, {0.6f, 3.5f, z}, 0.6f, 0.3f);
    }
}

void StationHall(Stage& stage) {
    // Both wings come from one pass with x mirrored, so an edit here changes left and right alike.
    for (const float side : {-1.f, 1.f}) {
        stage.Block({side * 8, 0, 4}, {8, 4.2f, 6}, Limewash(Plaster[3]));
        // The plinth is 0.1 wider and deeper than the wall, so its faces stand slightly proud
        // instead of sharing a plane with it.
        stage.Block({side * 8, 0, 4}, {8.1f, 1, 6.1f}, RiverStone);
        TiledRoof(stage, {side * 7.5f, 4.2f, 4}, {10.4f, 2.6f, 7.6f}, 2.4f, ClayTiles);
        for (const float bay : {5.6f, 8.f, 10.4f})
            Archway(stage, {side * bay, 1.1f, 1}, {1.1f, 2.3f}, Teal[1], Glass);
        stage.Block({side * 3.8f, 0, 0}, {0.7f, 6.6f, 0.5f}, Limewash(Hex(0xf0d8a8)));
        stage.Ball({side * 3.8f, 6.85f, 0}, Vec3(0.28f), China);
        Archway(stage, {side * 2.35f, 0.3f, 0}, {1.1f, 2.9f}, Plaster[1], Glass);
        PottedPlant(stage, {side * 3.6f, 0, -1.2f}, 1.6f);
    }
    stage.Block({0, 0, 3.5f}, {8, 6.2f, 7}, Limewash(Plaster[3]));
    // Makes the stepped gable. Each x is a width and each y a top height measured from the ground;
    // all three tiers start at 6.2, so the narrower ones rise behind the caps of the wider ones:
    // 7, then 7.9, then 8.5.
    for (const Vec2 step : {Vec2(5.6f, 7.f), Vec2(3.6f, 7.9f), Vec2(1.6f, 8.5f)}) {
        stage.Block({0, 6.2f, 0.25f}, {step.x, step.y - 6.2f, 0.5f}, Limewash(Plaster[3]));
        stage.Block({0, step.y, 0.25f}, {step.x + 0.3f, 0.16f, 0.7f}, Roof[1]);
    }
    // A quarter turn swaps the roof's width and depth. Its 8.6 then spans the hall's width of 8,
    // leaving an overhang of 0.3 on both sides.
    stage.Place({0, 6.2f, 4}, 90, [&] { TiledRoof(stage, Vec3(0), {7, 2, 8.6f}, 0, ClayTiles); });
    Archway(stage, Up * 0.3f, {2.2f, 3.4f}, Plaster[1], Glass);
    Window(stage, {0, 0.4f, -0.1f}, {2, 2.1f}, Wood[1], LitGlass);
    Awning(stage, Up * 4.5f, {7, 0.5f, 1.6f}, Material(Teal[2], Pattern::Zinc, {0.25f, 1}));
    // Both steps start on the ground. The second is taller but narrower and shallower, so the
    // first sticks out around it as a tread.
    for (const float step : {0.f, 1.f})
        stage.Block({0, 0, -0.4f}, {7 - step * 0.6f, 0.15f + step * 0.15f, 2 - step * 0.7f}, Stone[3]);
    stage.Sign({0, 5.3f, -0.3f}, Signboard({"STASIUN CEMPAKA"}, Sky[0], Plaster[3]), 0.7f);
    stage.Sign({0, 6.95f, -0.2f}, ClockFace(19), 0.6f);
}

Canvas NotebookPages() {
    // The lines lie at rows 15, 24, 33 and so on, and the writing starts at row 18 with the same
    // spacing of 9, so it stays between them. Change the two together.
    Canvas pages(150, 62, Hex(0xfcf0d4));
    for (int row = 15; row < pages.Height(); row += 9)
        pages.HLine(3, row, 144, Hex(0xdcd4c8));
    // The fold is drawn over the ruled lines, which run straight across both pages.
    pages.Fill({72, 0, 3, 62}, Plaster[2]);
    pages.VLine(75, 0, 62, Plaster[0]);
    DrawText(pages, {8, 7}, "CEMPAKA", Red[1], Font::Large);
    int row = 18;
    // The exchange gives the current row to the text and moves on by 9 for the next line.
    for (const std::string_view line : {"HARI KE-1", "1. MAKAN DULU", "2. CARI KOS", "3. CATAT SEMUA!"})
        DrawText(pages, {8, std::exchange(row, row + 9)}, line, Sky[0]);
    pages.Curve({84, 40}, {104, 34}, {109, 14}, Stone[1]);
    pages.Line({109, 14}, {116, 15}, Stone[1]);
    pages.Curve({116, 15}, {122, 36}, {142, 40}, Stone[1]);
    pages.Curve({111, 11}, {112, 4}, {124, 6}, Stone[2]);
    pages.Ring({86, 10, 9, 9}, Gold[0]);
    DrawText(pages, {86, 45}, "SEBENTAR LAGI!", Sky[0]);
    // The cover is 8 wider and 6 taller than the pages. Placed at (4, 2), they leave a margin of 4
    // at the sides and bottom but 2 at the top.
    Canvas book(158, 68);
    book.RoundedFill(book.Bounds(), 3, Roof[2]);
    book.Blit(pages, {4, 2});
    return book.Outlined(WarmInk);
}

} // namespace

Canvas Platform() {
    // Eye is a place in the scene, while Vanishing is a point on the finished picture in pixels,
    // set off the middle here.
    Stage stage({.Eye = {0.2f, 1.25f, 0}, .Vanishing = {232, 138}});
    // Sinks the ground to -0.9 so that the platform's surface can be y = 0, the height on which
    // the people and benches stand.
    stage.Place(Up * -0.9f, 0, [&] { Ground(stage, Lawn); });
    stage.Box({-1.7f, -0.8f, 0}, {5.4f, 0, 46}, Material(Hex(0xe0ccac), Pattern::Chequer, Vec2(0.6f), Hex(0xc8ac90)));
    // Lifted by 0.005 so that the yellow line does not share a plane with the paving.
    stage.Floor({-1.3f, 0}, {-1.1f, 46}, 0.005f, Gold[1]);
    Track(stage, {-3.4f, -0.7f, 0}, 90, 300);
    Track(stage, {-7.6f, -0.6f, 0}, 90, 300);
    // Shares its position and heading with the first track; move both together or the train leaves
    // its rails.
    Train(stage, {-3.4f, -0.7f, 10.5f}, 90, 4);
    PlatformCanopy(stage);
    // Inside, x runs along the wall instead of across the picture, so bay measures distance along
    // the platform's side.
    stage.Place({5.4f, 0, 34}, -90, [&] {
        InnerWall(stage, {34, 4.3f}, {}, Limewash(Plaster[3]), RiverStone);
        for (float bay = 2; bay < 30; bay += 3.4f)
            Archway(stage, {bay, 0, 0}, {1.4f, 3.1f}, Plaster[1], TealBoards);
    });
    stage.Sign({1.6f, 3.25f, 8.2f}, Signboard({"CEMPAKA", "+214 m"}, Sky[0], Plaster[3]), 0.75f);
    stage.Sign({4.2f, 3.1f, 8.2f}, ClockFace(25), 0.7f);
    stage.Sign({2.5f, 2.3f, 8.2f}, Tag("KELUAR >", Leaf[1], White), 0.8f);
    // Wires for the hanging signs: two for the station name at 1.2 and 2, one for the clock at
    // 4.2. They end at 4.1, the height of the canopy's eaves.
    for (const float x : {1.2f, 2.f, 4.2f})
        stage.Line({x, 3.3f, 8.3f}, {x, 4.1f, 8.3f}, Ink);
    Bench(stage, {4.3f, 0, 8}, 2, -90);
    Person(stage, {4.3f, 0, 8.4f}, {Headwear::Peci, Plaster[3], Stance::Seated, -70});
    // His suitcase, strapped and handled, waits by his knee.
    stage.Block({3.5f, 0, 7.4f}, {0.5f, 0.4f, 0.35f}, Material(Wood[2], Pattern::Boards, {0.5f, 0.12f}));
    // The straps are 0.01 taller and deeper than the case, just enough to stand out from its
    // surface.
    for (const float x : {3.38f, 3.62f})
        stage.Block({x, 0, 7.4f}, {0.035f, 0.41f, 0.36f}, Wood[0]);
    stage.Rod({3.42f, 0.41f, 7.4f}, {3.58f, 0.41f, 7.4f}, 0.02f, Ink);
    PottedPlant(stage, {3.5f, 0, 5.2f}, 1.3f);
    PottedPlant(stage, {2.9f, 0, 13}, 1.1f, Bougainvillea);
    Person(stage, {-0.8f, 0, 13.5f}, {Headwear::Peci, Sky[1], Stance::Standing, 50});
    Person(stage, {1.6f, 0, 17}, {Headwear::Headscarf, Rose[1], Stance::Walking, 170});
    Person(stage, {0.3f, 0, 23}, {Headwear::Hair, Gold[1], Stance::Walking, 10});
    stage.Cutout({0.7f, 0, 7.9f}, DoviFromBehind(), 0.7f);
    TreeLine(stage, {-60, -0.8f, 60}, {20, -0.8f, 75}, 18, 7);
    CoconutPalm(stage, {-15, -0.8f, 27}, 9, 1.5f);
    return Backdrop(stage, Afternoon({-1, 0.62f, -0.25f}))
        .Streaks(0, 50)
        .Cloud({40, 100}, {170, 70})
        .Volcano({150, 56}, 150)
        .Hills(12, 0.5f)
        .Paint();
}

Canvas StationFront() {
    Stage stage({.Eye = {0, 1.7f, 0}, .Vanishing = {240, 168}});
    Ground(stage, Paving);
    // Everything in this block is measured from the middle of the station's front, with negative z
    // towards the viewer. The road, people and vehicles therefore turn with the building, while
    // the tree and hedges added afterwards stay fixed relative to the eye.
    stage.Place({3.4f, 0, 21}, -14, [&] {
        StationHall(stage);
        // The road spans z from -11.5 to -4.5. The van at -6.2 and the motorbike at -6 are on it;
        // those walking, at -2 and -3.4, are on the station's side.
        Road(stage, -11.5f, -4.5f);
        Flagpole(stage, {7.4f, 0, -2.6f}, 8.6f);
        Angkot(stage, {-7.5f, 0, -6.2f}, 0);
        BaksoCart(stage, {7, 0, -3.7f}, 0);
        Person(stage, {8.3f, 0, -3.8f}, {Headwear::Peci, Plaster[3], Stance::Standing, -30});
        Person(stage, {0.6f, 0, -2}, {Headwear::Headscarf, Sky[1], Stance::Walking, 20});
        Person(stage, {-2.6f, 0, -3.4f}, {Headwear::Hair, Red[2], Stance::Walking, -70});
        Hedge(stage, {-12, 0, -0.4f}, {-5, 0, -0.4f}, 1, Bougainvillea);
        StreetLamp(stage, {-4.8f, 0, -4}, false);
        Motorbike(stage, {3.6f, 0, -6}, 20, Red[1]);
        TreeLine(stage, {-45, 0, 16}, {24, 0, 18}, 14, 8);
    });
    Tree(stage, {-7.6f, 0, 9.5f}, 6.6f, DeepGreen, CempakaGold);
    FallenLeaves(stage, {-2, 0, 7}, {4, 1.8f}, 40, CempakaGold);
    Hedge(stage, {3, 0, 5.6f}, {5, 0, 6.4f}, 0.8f, Bougainvillea);
    return Backdrop(stage, Morning({-0.9f, 0.62f, -0.6f}))
        .Streaks(0, 60)
        .Cloud({330, 90}, {190, 80})
        .Volcano({150, 44}, 230)
        .Birds({200, 40}, 3)
        .Paint();
}

Canvas TrainWindow() {
    Stage stage({.Eye = {0, 1.15f, 0}, .Vanishing = {240, 96}});
    // Lowers the whole landscape by 3, so the passenger's eye at 1.15 is 4.15 above the grass.
    stage.Place(Up * -3.f, 0, [&] {
        Ground(stage, Lawn);
        TreeLine(stage, {-90, 0, 120}, {90, 0, 130}, 30, 6);
        // The sine scatters the houses between z = 89 and 107 without chance, so the row stays the
        // same on each run.
        for (float x = -34; x < 50; x += 11)
            AnyHouse(stage, {x, 0, 98 + 9 * Sin(x * 50)}, -25);
        stage.Place({30, 0, 112}, -20, [&] { Mosque(stage); });
        CoconutPalm(stage, {-15, 0, 42}, 9, 1);
    });
    stage.Place({-2, 0, 1.9f}, 0, [&] {
        // The opening is given in the wall's own measure: 1 to 3 there is -1 to 1 in the carriage,
        // as the wall starts at x = -2. The curtains share that measure and hang 0.14 on the near
        // side.
        InnerWall(stage, {4, 2.3f}, {{{1, 0.88f}, {3, 1.66f}}}, Hex(0xe4d8b8), Teal[2]);
        Curtain(stage, {0.88f, 1.75f, -0.14f}, {0.22f, 0.9f}, Sky[1]);
        Curtain(stage, {2.86f, 1.75f, -0.14f}, {0.22f, 0.9f}, Sky[1]);
    });
    // The same kind of flat surface serves as ceiling at 2.3 and as floor at 0.1.
    stage.Floor({-2, -1}, {2, 1.9f}, 2.3f, China);
    stage.Floor({-2, -1}, {2, 1.9f}, 0.1f, Iron);
    for (const float side : {-1.f, 1.f}) {
        // Box takes two opposite corners, unlike Block, which takes a foot and a size. For the
        // left seat the second corner has the smaller x.
        stage.Box({side * 1.16f, 0.4f, 0.6f}, {side * 1.4f, 1.45f, 1.75f},
                  Material(Teal[2], Pattern::Boards, {0.14f, 9}));
        // The headrest cloth reaches 0.01 beyond the seat back at its sides and top, so it wraps
        // round it.
        stage.Box({side * 1.15f, 1.18f, 1.3f}, {side * 1.41f, 1.46f, 1.68f}, China);
        stage.Box({side * 0.8f, 0.3f, 0.6f}, {side * 1.2f, 0.5f, 1.75f}, Teal[2]);
    }
    // The top lies at 0.75, the height at which the notebook, ticket, glass and fruit are placed.
    // Raising the table means raising them too.
    stage.Box({-0.72f, 0.7f, 0.95f}, {0.72f, 0.75f, 1.85f}, Pine);
    stage.Cutout({-0.08f, 0.75f, 1.5f}, NotebookPages(), 0.85f);
    IcedTea(stage, {0.55f, 0.75f, 1.6f});
    stage.Cutout({-0.55f, 0.75f, 1.5f}, Signboard({"TIKET", "KE CEMPAKA"}, Gold[2], Red[0]), 0.7f);
    Heap(stage, {0.38f, 0.75f, 1.45f}, 0.07f, 0.032f, Hex(0xf89428));
    stage.Rod({-0.1f, 0.76f, 1.25f}, {0.14f, 0.76f, 1.35f}, 0.008f, Gold[1]);
    stage.Light({{0, 1.7f, 0.9f}, LampYellow * 0.7f, 2.4f});
    Daylight light = Morning({-0.45f, 0.55f, 0.7f});
    // The light is adjusted on a local copy before the Backdrop receives it.
    light.Light.CornerReach = 0.3f;
    light.Light.Vignette = 0.3f;
    return Backdrop(stage, light)
        .Cloud({350, 70}, {130, 45})
        .Volcano({215, 22}, 170)
        .Hills(12, 0.5f)
        .Birds({120, 40}, 3)
        .Paint();
}

} // namespace Dovi::Art::Story
