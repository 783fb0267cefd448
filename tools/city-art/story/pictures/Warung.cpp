/*
 * Draws the same small eatery from several cameras, inside and out. The indoor pictures each open
 * a stage, let DiningRoom fill it, add what belongs to that moment and then paint. The outdoor
 * pair differs through a night flag handed to WarungLane and through its light and sky. Positions
 * used by more than one step, such as the counter height or the pots on the stove, are constants,
 * so that props and steam stay with the furniture. Steam goes on last, because it is drawn on the
 * finished canvas and not on the stage.
 */
#include "story/pictures/Pictures.h"

#include "people/figures/Figures.h"
#include "story/kit/Backdrop.h"
#include "story/kit/Buildings.h"
#include "story/kit/Folk.h"
#include "story/kit/Furniture.h"
#include "story/kit/Interior.h"
#include "story/kit/Plants.h"
#include "story/kit/Signs.h"
#include "story/kit/Street.h"
#include "story/kit/Vehicles.h"

namespace Dovi::Art::Story {
namespace {

// The room runs from -3.4 to 3.4 in x, from the street wall at z = 0 to the back wall at z = 7,
// and up to 3.1.
constexpr float HalfWidth = 3.4f, Depth = 7, Height = 3.1f;
constexpr float TableTop = 0.76f, CounterTop = 0.95f;
constexpr Vec3 WindowTable{-2.5f, 0, 3};
// Both heights lie just above the iron rings on the stove, which end at 0.82 + 0.07 = 0.89. The
// same points anchor the steam, so moving a pot moves its vapour too.
constexpr Vec3 Wok{-2.2f, 0.95f, 5.3f}, RicePot{-1.4f, 0.9f, 5.3f};
constexpr Vec3 SunAtWindows{-1, 0.52f, 0.22f};
const Material Oilcloth{Plaster[3], Pattern::Gingham, Vec2(0.09f), Hex(0xd8483c)};

Canvas MenuBoard() {
    constexpr std::pair<std::string_view, std::string_view> Dishes[] = {
        {"NASI TELUR", "12.000"},  {"BAKSO", "15.000"}, {"SOTO AYAM", "16.000"},
        {"AYAM GEPREK", "18.000"}, {"ES TEH", "6.000"}, {"JUS JERUK", "10.000"}};
    Canvas board(88, 62, Hex(0x28463e));
    for (const int ring : {0, 1, 2})
        board.Frame(board.Bounds().Inset(ring), Wood[ring == 1 ? 3 : 0]);
    DrawTextCentered(board, {0, 6, board.Width(), 7}, "MENU", Gold[2], Font::Large);
    // Lines are 7 pixels apart, so the six dishes start at 16 to 51. A seventh would start at 58
    // and run into the frame, which begins at 59.
    int row = 16;
    for (const auto& [dish, price] : Dishes) {
        DrawText(board, {6, row}, dish, Plaster[3]);
        // Taking off the width of the text lines the prices up on the right, 6 pixels from the
        // edge, whatever their length.
        DrawText(board, {board.Width() - 6 - TextWidth(price), row}, price, Gold[2]);
        row += 7;
    }
    return board;
}

void FoodCase(Stage& stage, Vec3 foot, float length) {
    constexpr Pixel Dishes[] = {Hex(0xe8a038), Hex(0xc83c28), Hex(0x68a844), Hex(0xfce8b8), Hex(0x8c4c28)};
    // The count runs on from shelf to shelf, so the second does not repeat the first. With four
    // bowls a shelf it opens with colour 4 and then goes back to 0.
    int dish = 0;
    stage.Block(foot + Away * 0.24f, {length, 0.66f, 0.01f},
                Material(Hex(0xa8ccc0), Pattern::Panes, Vec2(1), Hex(0xd8f0e0)).Glowing(0.6f));
    stage.Light({foot + Vec3(0, 0.45f, -0.6f), LampYellow * 0.5f, 1.6f});
    for (const float shelf : {0.f, 0.33f, 0.66f}) {
        stage.Block(foot + Up * shelf, {length, 0.025f, 0.5f}, Steel);
        // The test on the shelf height leaves the top one, at 0.66, without bowls. A length of 1.4
        // puts them at -0.51, -0.18, 0.15 and 0.48.
        for (float x = 0.19f - length / 2; shelf < 0.5f && x < length / 2 - 0.1f; x += 0.33f) {
            Bowl(stage, foot + Vec3(x, shelf + 0.02f, -0.08f), 0.15f, China);
            Heap(stage, foot + Vec3(x, shelf + 0.07f, -0.08f), 0.13f, 0.034f, Dishes[dish++ % 5]);
        }
    }
    for (const float x : {-length / 2, length / 2})
        for (const float z : {-0.24f, 0.24f})
            stage.Block(foot + Vec3(x, 0, z), {0.03f, 0.68f, 0.03f}, Steel);
}

void LaidTable(Stage& stage, Vec3 foot) {
    Table(stage, foot, {1.4f, TableTop, 0.85f}, Oilcloth);
    const Vec3 top = foot + Vec3(-0.45f, TableTop, 0.22f);
    Bottle(stage, top, 0.22f, Wood[0], Red[2]);
    Bottle(stage, top + Vec3(0.09f, 0, 0.05f), 0.2f, Red[1], Leaf[2]);
    Jar(stage, top + Vec3(-0.14f, 0, -0.04f), 0.2f, Gold[2], Red[1]);
}

/// A dandang: an aluminium pot, sooted where the flame licks it, with a woven steaming cone in its neck.
void RiceSteamer(Stage& stage) {
    // The pot is modelled around its own base and shrunk to 0.72 when placed. Its knob ends at
    // 0.49 + 0.018 = 0.508, or about 0.366 once scaled, which is where the steam begins in the
    // pictures, 0.37 above RicePot.
    stage.Place(
        RicePot, 0,
        [&] {
            const Material aluminium = Material(Hex(0x848c98)).Glossy(0.1f);
            const Material soot(Hex(0x4a4650));
            stage.Turned(Vec3(0), {{0.12f, 0}, {0.17f, 0.02f}, {0.195f, 0.06f}}, soot, 20);
            // Profile points give radius, then height. This part starts at radius 0.195, where the
            // sooted base ends, and reaches 0.14 at the top, where the neck begins. Change one end
            // and its neighbour has to follow, or a step appears.
            stage.Turned(Up * 0.06f, {{0.195f, 0}, {0.2f, 0.05f}, {0.16f, 0.11f}, {0.14f, 0.14f}, {0, 0.14f}},
                         aluminium, 20);
            stage.Turned(Up * 0.2f, {{0.14f, 0}, {0.15f, 0.06f}, {0.185f, 0.12f}, {0.2f, 0.125f}, {0, 0.125f}},
                         aluminium, 20);
            // The rolled rim catches the light; below it a band dulled by years of scouring.
            stage.Turned(Up * 0.315f, {{0.205f, 0}, {0.205f, 0.018f}, {0, 0.018f}}, Steel, 20);
            stage.Turned(Up * 0.14f, {{0.142f, 0}, {0.142f, 0.04f}, {0, 0.04f}}, Hex(0x7c8490), 20);
            stage.Turned(Up * 0.33f, {{0.17f, 0}, {0.1f, 0.1f}, {0.04f, 0.14f}, {0, 0.14f}}, Wicker, 14);
            stage.Turned(Up * 0.43f, {{0.13f, 0}, {0.1f, 0.035f}, {0.03f, 0.05f}, {0, 0.05f}}, aluminium, 16);
            stage.Ball(Up * 0.49f, {0.028f, 0.018f, 0.028f}, Wood[1]);
            for (const float side : {-1.f, 1.f}) {
                const Vec3 ear = Vec3(side * 0.2f, 0.27f, 0);
                stage.Rod(ear, ear + Vec3(side * 0.06f, 0, 0), 0.012f, Iron);
                stage.Rod(ear + Vec3(side * 0.06f, 0, 0), ear + Vec3(side * 0.06f, -0.05f, 0), 0.012f, Iron);
            }
            // The streaks sit a little outside the pot, 0.206 against about 0.197 at height 0.08;
            // any closer in and the metal would cover them.
            for (const float around : {30.f, 75.f, 120.f, 200.f, 250.f, 310.f})
                stage.Line(Heading(around) * 0.206f + Up * 0.08f, Heading(around) * 0.188f + Up * 0.02f, Hex(0x3a3640));
            stage.Ball(Vec3(-0.09f, 0.33f, -0.17f), {0.03f, 0.012f, 0.02f}, Plaster[3]);
        },
        0.72f);
}

void Stove(Stage& stage) {
    stage.Box({-HalfWidth, 0, 5}, {-1, 0.82f, 5.7f},
              Material(Hex(0xa8dcc4), Pattern::Chequer, Vec2(0.075f), Plaster[3]));
    // A gas ring burns low and blue, tipped with orange only here and there.
    for (const Vec3 burner : {Wok, RicePot}) {
        stage.Turned({burner.x, 0.82f, burner.z}, {{0.2f, 0}, {0.17f, 0.07f}, {0, 0.07f}}, Iron);
        // Eighteen jets stand 20 degrees apart, and the six at multiples of 60 are the orange
        // ones.
        for (float jet = 0; jet < 360; jet += 20)
            stage.Taper(Vec3(burner.x, 0.88f, burner.z) + Heading(jet) * 0.15f,
                        Vec3(burner.x, 0.9f, burner.z) + Heading(jet) * 0.175f, {0.014f, 0.003f},
                        Material(int(jet) % 60 ? Hex(0x5c9cf0) : Hex(0xffa040)).Glowing().Unlined());
    }
    Bowl(stage, Wok, 0.28f, Hex(0x504858));
    Heap(stage, Wok + Up * 0.1f, 0.21f, 0.026f, Hex(0xf0b048));
    stage.Rod(Wok + Up * 0.18f, Wok + Vec3(-0.36f, 0.42f, 0.05f), 0.012f, Wood[3]);
    RiceSteamer(stage);
    Bowl(stage, {-2.85f, 0.82f, 5.25f}, 0.17f, Wicker);
    Heap(stage, {-2.85f, 0.88f, 5.25f}, 0.15f, 0.032f, Hex(0xf0cca0));
    Heap(stage, {-1.8f, 0.82f, 5.15f}, 0.09f, 0.018f, Red[2]);
}

void Shell(Stage& stage) {
    const Material plaster = Limewash(Hex(0xf8e0ac));
    // A wall is built along its own x axis from a starting corner and then turned into place. The
    // four calls go round the room in one direction, which keeps the same side facing inward.
    // Openings are measured from that corner: the street wall starts at x = 3.4 and runs left, so
    // its gap from 0.7 to 2 lies between x = 2.7 and x = 1.4.
    const auto wall = [&](Vec3 at, float turn, float length, const std::vector<Opening>& openings) {
        stage.Place(at, turn, [&] { InnerWall(stage, {length, Height}, openings, plaster, TealBoards); });
    };
    stage.Floor({-HalfWidth, 0}, {HalfWidth, Depth}, 0,
                Material(Hex(0xe8d4b0), Pattern::Chequer, Vec2(0.4f), Hex(0xb8744c)).Glossy(0.14f));
    wall({-HalfWidth, 0, 0}, 90, Depth, {{{2.2f, 1}, {4, 2.4f}, 3}, {{4.8f, 1.1f}, {6.4f, 2.4f}, 3}});
    wall({-HalfWidth, 0, Depth}, 0, 2 * HalfWidth, {});
    wall({HalfWidth, 0, Depth}, -90, Depth, {});
    wall({HalfWidth, 0, 0}, 180, 2 * HalfWidth, {{{0.7f, 0}, {2, 2.3f}}, {{3.4f, 1}, {6, 2.3f}, 4}});
    RafteredCeiling(stage, {-HalfWidth, 0}, {HalfWidth, Depth}, Height);
    Ground(stage, Dirt);
    // The hedges, houses and plant stand outside the walls, to be seen through the windows and the
    // door.
    Hedge(stage, {-7, 0, 1}, {-7, 0, 16}, 1.6f, Bougainvillea);
    Hedge(stage, {-9, 0, -9}, {9, 0, -9}, 1.3f, Bougainvillea);
    for (const float x : {-7.f, 2.f, 10.f})
        AnyHouse(stage, {x, 0, -16}, 180);
    BananaPlant(stage, {-6, 0, 11}, 3.5f);
}

void BackWall(Stage& stage) {
    // Flat things hang at this depth, 0.15 in front of the wall, so that the plaster does not
    // swallow them.
    constexpr float Wall = Depth - 0.15f;
    stage.Sign({1.55f, 2.25f, Wall}, MenuBoard(), 0.6f);
    for (const float height : {1.45f, 1.95f}) {
        StockedShelf(stage, {-1.7f, height, Wall}, 2.1f, 1.15f);
        StockedShelf(stage, {2.9f, height, Wall}, 0.5f);
    }
    // This panel stands in for a doorway, as the wall itself has no opening. The curtain starts at
    // -2.87 and is 0.84 wide, which leaves 0.08 of the panel showing on each side.
    stage.Box({-2.95f, 0, Wall + 0.08f}, {-1.95f, 2.2f, Depth}, Wood[1]);
    Curtain(stage, {-2.87f, 2.1f, Wall}, {0.84f, 1.7f}, Red[2]);
    stage.Sign({-0.6f, 2.6f, Wall}, ClockFace(17));
    stage.Sign({-2.45f, 2.45f, Wall}, Tag("DAPUR", Plaster[3], Red[1]));
    for (const float x : {-3.2f, 2.75f})
        stage.Taper({x, 2.4f, Wall}, {x, 2.4f, Wall + 0.1f}, Vec2(0.19f), Wicker);
    stage.Box({0.2f, 0, Wall - 0.3f}, {HalfWidth, 1.05f, Depth}, Teak);
    for (float plate = 0; plate < 0.2f; plate += 0.035f)
        Bowl(stage, {1.3f, 1.05f + plate, Wall - 0.15f}, 0.13f, China);
    for (const float x : {1.65f, 1.85f})
        stage.Turned({x, 1.05f, Wall - 0.15f}, {{0.07f, 0}, {0.07f, 0.28f}, {0.04f, 0.33f}, {0.04f, 0.38f}, {0, 0.38f}},
                     x < 1.7f ? Red[2] : Teal[2]);
    Sachets(stage, {-1.75f, 2.9f, 6.4f}, {-0.85f, 2.9f, 6.4f}, 7);
}

void DiningRoom(Stage& stage) {
    Shell(stage);
    BackWall(stage);
    Stove(stage);
    stage.Box({-0.3f, 0, 4.95f}, {HalfWidth, CounterTop - 0.05f, 5.45f},
              Material(Wood[2], Pattern::Boards, {0.16f, 4}));
    stage.Box({-0.36f, CounterTop - 0.05f, 4.85f}, {HalfWidth, CounterTop, 5.55f}, Pine.Glossy(0.1f));
    FoodCase(stage, {2.55f, CounterTop, 5.2f}, 1.4f);
    CrackerTin(stage, {-0.12f, CounterTop, 5.25f}, Sky[2]);
    Jar(stage, {1.65f, CounterTop, 5.25f}, 0.22f, Roof[3], Red[1]);
    Bowl(stage, {1.33f, CounterTop, 5.15f}, 0.14f, Wicker);
    Heap(stage, {1.33f, CounterTop + 0.05f, 5.15f}, 0.12f, 0.035f, Gold[1]);

    // The stools keep fixed offsets from their table. WarungKitchen seats two people at the table
    // at (-1.9, 0, 1) by plain coordinates, so moving that table means moving them as well.
    for (const Vec3 table : {WindowTable, Vec3(1.9f, 0, 3.1f), Vec3(-1.9f, 0, 1)}) {
        LaidTable(stage, table);
        Stool(stage, table + Vec3(0.95f, 0, 0), Red[2]);
        Stool(stage, table + Vec3(-0.3f, 0, 0.75f), Sky[2]);
    }
    CeilingFan(stage, {-0.7f, 2.45f, 3.3f});
    PendantLamp(stage, {0.2f, 2.35f, 5.4f}, 0.8f, 0.6f, 4);
    PendantLamp(stage, {2.3f, 2.4f, 3}, 0.7f, 0.45f, 4);
    PottedPlant(stage, {-2.9f, 0, 0.6f}, 1.5f);
    PottedPlant(stage, {-3.3f, 1.03f, 3.7f}, 0.4f, Bougainvillea);
    // This is the same turn as for the left wall in Shell, so distances along it agree: the
    // curtains start at 2.1 and 4.7, each 0.1 before its window.
    stage.Place({-HalfWidth + 0.12f, 0, 0}, 90, [&] {
        for (const float window : {2.1f, 4.7f})
            Curtain(stage, {window, 2.6f, 0}, {1.85f, 0.3f}, Red[2]);
    });
    stage.Sign({0.7f, 1.75f, 0.1f}, Notice(20, 28, Plaster[3], Leaf[2]), 0.1f);
    Bunting(stage, {-HalfWidth, 2.95f, 0.4f}, {HalfWidth, 2.95f, 0.4f}, 0.12f);
}

void FriedEggRice(Stage& stage, Vec3 foot) {
    stage.Turned(foot, {{0.1f, 0}, {0.19f, 0.022f}, {0.175f, 0.026f}, {0, 0.012f}}, China, 24);
    stage.Turned(foot, {{0.15f, 0.024f}, {0, 0.025f}}, Leaf[2], 7);
    // Lower z is nearer the eye, so the layers step forward: rice at 0.02, the browned edge at
    // -0.06, the white at -0.078 and the yolk at -0.09. Pushed back, a layer would sink into the
    // one behind it.
    stage.Ball(foot + Vec3(-0.03f, 0.03f, 0.02f), {0.1f, 0.1f, 0.09f},
               Material(Hex(0xf4d898), Pattern::Bricks, {0.012f, 0.008f}, Hex(0xfff4dc)).Glowing(0.4f));
    stage.Ball(foot + Vec3(0.03f, 0.058f, -0.06f), {0.07f, 0.04f, 0.02f}, Hex(0xd88c38));
    // Five overlapping discs, 72 degrees apart, make up the white; the group is meant to read as
    // one shape.
    stage.AsOne([&] {
        for (float lobe = 0; lobe < 360; lobe += 72)
            stage.Ball(foot + Vec3(0.03f + 0.035f * Cos(lobe), 0.06f + 0.018f * Sin(lobe), -0.078f),
                       {0.033f, 0.021f, 0.01f}, Material(White).Unlined().Glowing(0.7f));
    });
    stage.Ball(foot + Vec3(0.042f, 0.068f, -0.09f), {0.023f, 0.018f, 0.014f}, Material(Hex(0xffa818)).Glowing(0.6f));
    Heap(stage, foot + Vec3(0.125f, 0.02f, -0.04f), 0.03f, 0.011f, Red[1]);
    for (const float slice : {0.f, 0.02f, 0.04f})
        stage.Ball(foot + Vec3(slice - 0.125f, 0.04f, -0.04f - slice), {0.026f, 0.022f, 0.005f}, Leaf[4]);
    stage.Rod(foot + Vec3(0.22f, 0.005f, -0.1f), foot + Vec3(0.25f, 0.005f, 0.04f), 0.005f, Steel);
    stage.Ball(foot + Vec3(0.255f, 0.008f, 0.06f), {0.02f, 0.006f, 0.035f}, Steel);
}

Canvas LoanFolder() {
    Canvas folder(74, 42);
    // The sheet goes down first, so that the folder covers all but its top rows.
    folder.Blit(Notice(50, 30, Plaster[3], Red[1]), {16, 0});
    folder.Polygon({{0, 5}, {24, 5}, {28, 10}, {70, 10}, {74, 42}, {4, 42}}, Sky[1]);
    folder.Polygon({{3, 8}, {10, 8}, {8, 40}, {6, 40}}, Sky[2]);
    folder.Blit(Signboard({"PINJAMAN", "CAIR HARI INI"}, Gold[2], Red[1]).Cropped({3, 2, 56, 18}), {12, 17});
    return folder.Outlined(Sky[0]);
}

// The common finish for rooms that need no more than a sun direction. WarungOffer changes the
// light itself and therefore goes to Backdrop directly.
Canvas PaintIndoors(const Stage& stage, Vec3 sun = SunAtWindows) {
    return Backdrop(stage, Indoors(Afternoon(sun))).Paint();
}

void Frontage(Stage& stage, bool night) {
    const Material inside = night ? Material(Hex(0xf0a850), Pattern::Boards, {0.3f, 9}).Glowing(0.9f)
                                  : Material(Wood[2], Pattern::Boards, {0.3f, 9});
    stage.Box({-4, 0, 1.2f}, {4, 3.3f, 6}, Material(Hex(0xf8e0ac), Pattern::Boards, {0.3f, 9}));
    // This panel stands 0.05 in front of the solid body and is what shows through the gap between
    // the counter at 0.95 and the lintel at 2.6. At night it glows, so the inside looks lit
    // without being modelled.
    stage.Panel({-3.7f, 0, 1.15f}, Right * 4.6f, Up * 2.6f, inside);
    StockedShelf(stage, {-3.6f, 1.9f, 1}, 4.4f, 1.3f);
    stage.Box({-4, 0, 0}, {1, 0.95f, 0.5f}, TealBoards);
    stage.Box({1, 0, 0}, {4, 3.3f, 1.2f}, TealBoards);
    stage.Box({-4, 2.6f, 0}, {1, 3.3f, 1.2f}, TealBoards);
    stage.Block({-3.9f, 0, 0.1f}, {0.2f, 2.6f, 0.2f}, Teak);
    Window(stage, {1.85f, 0.12f, -0.03f}, {1, 2.1f}, Wood[1], night ? LitGlass : Glass);
    Curtain(stage, {1.3f, 2.3f, -0.16f}, {1.1f, 0.6f}, Red[2]);
    stage.Sign({3.25f, 1.6f, -0.1f}, Signboard({"BUKA", "NASI", "SOTO", "ES TEH"}, Hex(0x28463e), Plaster[3]), 0.6f);
    FoodCase(stage, {-2.4f, 0.95f, 0.1f}, 2.4f);
    CrackerTin(stage, {-0.7f, 0.95f, 0.1f}, Sky[1]);
    CrackerTin(stage, {0.6f, 0.95f, 0.1f}, Red[1]);
    Sachets(stage, {-0.9f, 2.55f, -0.05f}, {0.9f, 2.55f, -0.05f}, 10);
    TiledRoof(stage, {0, 3.3f, 3}, {9.4f, 3, 7.4f}, 2.4f, ClayTiles);
    Awning(stage, {0, 3.2f, -0.3f}, {8.6f, 0.3f, 1.1f}, Striped(Leaf[2], 0.45f));
    stage.Sign({0.4f, 3.85f, -1}, Signboard({"WARUNG BU SITI", "MASAKAN RUMAH - HARGA JELAS"}, Gold[2], Red[1]), 0.75f);
    for (const float x : {-2.8f, -1.9f, -1.f})
        Stool(stage, {x, 0, -0.9f}, x < -2 ? Red[2] : Sky[2]);
    // The seat is the first stool of the row above, so the two positions must stay equal.
    Person(stage, {-2.8f, 0, -0.9f}, {Headwear::Peci, Gold[1], Stance::Seated, 120});
    stage.Cutout({0.4f, 0, -1.2f}, SleepingCat());
    PottedPlant(stage, {2.9f, 0, -0.7f}, 0.9f, Bougainvillea);
    PottedPlant(stage, {3.9f, 0, -0.8f}, 1.2f);
}

Stage WarungLane(bool night) {
    Stage stage({.Eye = {0, 1.6f, 0}, .Vanishing = {240, 160}});
    Ground(stage, Dirt);
    stage.Place({2.2f, 0, 11.2f}, -12, [&] {
        Frontage(stage, night);
        stage.Floor({-4.6f, -2.2f}, {4.6f, 0}, 0.01f, Paving);
        Road(stage, -9, -3.6f);
        Motorbike(stage, {-5.6f, 0, -2.2f}, 25, Red[2]);
        BananaPlant(stage, {5.6f, 0, 0}, 4.6f);
        Tree(stage, {-7.6f, 0, 4}, 7, DeepGreen, CempakaGold);
        Railing(stage, {-24, 0, 0.5f}, {-4.4f, 0, 0.5f}, 1, Wood[4]);
        Hedge(stage, {-24, 0, 1.4f}, {-5, 0, 1.4f}, 1.2f, Bougainvillea);
        for (const float x : {-15.f, -25.f, -36.f, 11.f})
            AnyHouse(stage, {x, 0, 9}, 0, night);
        PowerLine(stage, {-38, 0, 0}, {14, 0, 0}, 3);
        TreeLine(stage, {-60, 0, 24}, {-4, 0, 22}, 11, 9);
        FallenLeaves(stage, {-4, 0, -5}, {6, 1.5f}, 50, CempakaGold);
        Tufts(stage, {-3, 0, -3.2f}, {10, 0.2f}, 40, 0.25f);
        StreetLamp(stage, {-8, 0, -2.8f}, night);
        // This leaves only the block given to Place. The stage is still returned below, and the
        // lights that follow appear at night alone.
        if (!night)
            return;
        // The string runs from the street lamp's post to the left end of the awning, which is 8.6
        // wide and so ends at -4.3.
        FairyLights(stage, {-8, 3.2f, -2.8f}, {-4.3f, 2.8f, -1.4f}, 0.4f);
        for (const float x : {-2.2f, 0.9f})
            PendantLamp(stage, {x, 2.3f, -1.6f}, 0.5f, 1.3f, 7.5f);
    });
    return stage;
}

} // namespace

Canvas WarungFront() {
    const Stage stage = WarungLane(false);
    return Backdrop(stage, Afternoon({-1, 0.55f, -0.8f}))
        .Streaks(0, 60)
        .Cloud({400, 75}, {200, 62})
        .Cloud({40, 90}, {140, 50})
        .Paint();
}

Canvas WarungAtNight() {
    const Stage stage = WarungLane(true);
    return Backdrop(stage, Night({0.5f, 0.8f, -0.1f})).MoonAndStars({60, 34}).Cloud({150, 62}, {190, 36}).Paint();
}

Canvas WarungRoom() {
    Stage stage({.Eye = {0, 1.45f, 0.3f}, .Focal = 280, .Vanishing = {256, 122}});
    DiningRoom(stage);
    IcedTea(stage, WindowTable + Vec3(0.3f, TableTop, 0));
    stage.Cutout({0.55f, CounterTop, 5.1f}, SleepingCat());
    stage.Sign({1.2f, 0.7f, 4.9f}, Tag("KASIR", Gold[2], Red[1]));
    Canvas picture = PaintIndoors(stage);
    // PixelAt turns the point into a canvas position through this stage's camera. As steam is
    // painted over the finished picture, nothing on the stage can hide it.
    Steam(picture, stage.PixelAt(RicePot + Up * 0.37f), 10, 46);
    return picture;
}

Canvas WarungKitchen() {
    Stage stage({.Eye = {-1.7f, 1.36f, 6.62f}, .Turn = 180, .Focal = 255, .Vanishing = {250, 100}});
    DiningRoom(stage);
    Person(stage, {-0.95f, 0, 1}, {Headwear::Headscarf, Rose[1], Stance::Seated, -100});
    Person(stage, {-2.2f, 0, 1.7f}, {Headwear::Hair, Sky[1], Stance::Seated, 0});
    stage.Light({Wok + Vec3(0.3f, 0.5f, 0.6f), LampYellow * 0.7f, 2});
    // The camera stands by the stove and looks at the street wall, so the sun is moved round
    // towards that side.
    Canvas picture = PaintIndoors(stage, {-1, 0.52f, -0.5f});
    Steam(picture, stage.PixelAt(RicePot + Up * 0.37f), 30, 90);
    Steam(picture, stage.PixelAt(Wok + Up * 0.2f), 32, 110);
    return picture;
}

Canvas WarungWelcome() {
    Stage stage({.Eye = {0.8f, 1.38f, 3.2f}, .Focal = 300, .Vanishing = {240, 136}});
    DiningRoom(stage);
    // The figure stands behind the counter with its base at 0.86, below the top at 0.95, so the
    // counter hides where the cutout ends.
    stage.Cutout({0.55f, 0.86f, 5.75f}, People::BuSitiFigure(), 0.85f);
    return PaintIndoors(stage);
}

Canvas WarungServing() {
    Stage stage({.Eye = {-2.4f, 1.02f, 2.15f}, .Vanishing = {215, 92}});
    DiningRoom(stage);
    // Food and steam both hang on this one point, so the dish can be moved here alone.
    const Vec3 plate = WindowTable + Vec3(0.02f, TableTop, 0.12f);
    FriedEggRice(stage, plate);
    IcedTea(stage, WindowTable + Vec3(-0.26f, TableTop, 0.06f));
    stage.Cutout({-1.7f, 0.56f, 3.9f}, People::BuSitiFigure().FlippedX(), 0.85f);
    Canvas picture = PaintIndoors(stage);
    Steam(picture, stage.PixelAt(plate + Up * 0.11f), 20, 75);
    return picture;
}

Canvas WarungOffer() {
    Stage stage({.Eye = {0.62f, 1.27f, 6.6f}, .Turn = 180, .Vanishing = {285, 114}});
    DiningRoom(stage);
    // Seen from behind the counter, the visitor is on its far side; a base at 0.78 keeps the lower
    // edge out of sight.
    stage.Cutout({0.58f, 0.78f, 4.4f}, People::RakaFigure(), 0.8f);
    stage.Cutout({0.98f, CounterTop, 5.1f}, LoanFolder(), 0.85f);
    Paper(stage, {0.62f, CounterTop, 5.15f}, 25, Red[1]);
    Daylight light = Indoors(Afternoon({0.35f, 0.3f, -1}));
    // The sunlight is replaced outright while the skylight is only tinted, so a change inside
    // Indoors or Afternoon still reaches the second but not the first.
    light.Light.Sunlight = {0.8f, 0.45f, 0.15f};
    light.Light.Skylight *= Rgb(0.9f, 0.8f, 0.85f);
    light.Light.Vignette = 0.4f;
    light.Light.Beams = 0.07f;
    return Backdrop(stage, light).Paint();
}

} // namespace Dovi::Art::Story
