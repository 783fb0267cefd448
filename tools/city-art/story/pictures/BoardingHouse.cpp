/*
 * Builds two sets, the yard of a lodging house and one bedroom, and paints them by day and by
 * night. Yard and Bedroom put the solids on a Stage; the public functions choose the camera, add
 * figures, props and lights, then pass the stage with a Daylight to Backdrop, whose Paint call
 * comes last and gives the canvas. Two pictures share the yard and three share the bedroom, so
 * moving anything in a set changes all of its pictures.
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

// The room spans x from -Half to Half and ends at z = Depth. Wall lies 0.08 before that end, the
// plane where posters and notices hang clear of the plaster.
constexpr float Half = 2.2f, Depth = 4.2f, Height = 2.75f, Wall = Depth - 0.08f;
constexpr float DeskTop = 0.74f;
// Shared by StudyDesk and LoanOffer, so that the close-up's props stay on the desk when it moves.
constexpr Vec3 Desk{1.05f, 0, 3.85f};

// In this frame the open gallery runs from z = 0 to 1.3, and the doors and windows lie in the wall
// behind it.
void Lodgings(Stage& stage, bool night) {
    constexpr float Storey = 3, Wing = 6.6f;
    constexpr float DimasBay = 1.6f;
    stage.Box({-Wing, 0, 1.3f}, {Wing, 2 * Storey, 7}, Limewash(Hex(0xc8e4c0)));
    TiledRoof(stage, {0, 2 * Storey, 3.4f}, {2 * Wing + 1.2f, 3, 7.8f}, 2.6f, ClayTiles);
    for (const float floor : {0.15f, Storey}) {
        stage.Box({-Wing, floor - 0.2f, 0}, {Wing, floor, 1.3f}, Limewash(Plaster[3]));
        for (const float bay : {-4.8f, -1.6f, DimasBay, 4.8f}) {
            // Comparing floats for equality works here because the loop values are copies of these
            // same constants. Of the eight rooms only the upper one at 1.6 is awake.
            const bool awake = night && floor == Storey && bay == DimasBay;
            Door(stage, {bay - 0.7f, floor, 1.3f}, Wood[2]);
            Window(stage, {bay + 0.7f, floor + 1.05f, 1.3f}, {1.1f, 1.2f}, Plaster[3],
                   awake ? Material(Hex(0xa8e4ff)).Glowing() : Glass);
            // The light hangs 0.7 in front of the wall, inside the gallery, so that the screen's
            // blue can fall on the surfaces around the window.
            if (awake)
                stage.Light({{bay + 0.7f, floor + 1.7f, 0.6f}, ScreenBlue, 4.2f, 1.9f});
        }
    }
    for (const float post : {-6.45f, -3.2f, 0.f, 3.2f, 6.45f})
        stage.Block({post, 0, 0.12f}, {0.22f, 2 * Storey, 0.22f}, China);
    Railing(stage, {-Wing, Storey, 0.05f}, {Wing, Storey, 0.05f}, 0.9f, Teal[1], 0.27f);
    // Washing hangs from 0.05 above the 0.9 railing, with a downward second edge, and at z = -0.04
    // it stays in front of the bars.
    stage.Panel({-2.6f, Storey + 0.95f, -0.04f}, Right * 0.9f, Up * -0.8f,
                Material(Wood[1], Pattern::Batik, Vec2(0.25f), Gold[1]));
    stage.Panel({4, Storey + 0.95f, -0.04f}, Right * 0.6f, Up * -0.7f, Striped(Red[2], 0.15f));
    Hedge(stage, {-Wing, Storey + 0.2f, -0.1f}, {-4.4f, Storey + 0.6f, -0.1f}, 0.9f, Bougainvillea);
    stage.Sign({1.6f, 2.7f, -0.3f}, Signboard({"KOS CEMPAKA"}, Plaster[3], Teal[0]), night ? 0.15f : 0.6f);
    Bench(stage, {2.6f, 0.15f, 0.7f}, 1.5f);
    for (const float x : {-3.2f, 0.f, 3.3f})
        PottedPlant(stage, {x, 0, -0.5f}, 1, x == 0 ? Flamboyant : Clear);
    if (night)
        PendantLamp(stage, {-1.6f, 2.4f, 0.4f}, 0.4f, 0.9f, 5.5f);
}

Stage Yard(bool night) {
    Stage stage({.Eye = {0, 1.7f, 0}, .Vanishing = {240, 172}});
    Ground(stage, Lawn);
    // Everything in this block shares the building's turn, so paving, motorbikes and garden wall
    // stay square to it. What follows the block is placed directly in the camera's space.
    stage.Place({3.6f, 0, 16.5f}, -17, [&] {
        Lodgings(stage, night);
        stage.Floor({-7.5f, -3.4f}, {9, 0}, 0, Paving);
        // The path ends at z = -3.4, exactly where the forecourt begins, so the two floors meet
        // without a gap or an overlap.
        stage.Floor({-0.4f, -16}, {2, -3.4f}, 0, Paving);
        WaterTank(stage, {-8.2f, 0, 3}, 5);
        Motorbike(stage, {4.6f, 0, -2.2f}, 50, Sky[2]);
        Motorbike(stage, {5.9f, 0, -2.4f}, 50, Red[2]);
        // The wall starts at the back face of the house and runs 0.6 past its corner at -6.6,
        // which hides the join.
        stage.Box({-40, 0, 7}, {-6, 1.7f, 7.3f}, RedBrick);
        BananaPlant(stage, {-11, 0, 4}, 4.4f);
        for (const float x : {-16.f, -27.f})
            AnyHouse(stage, {x, 0, 14}, 0, night);
        TreeLine(stage, {-55, 0, 26}, {14, 0, 20}, 14, 9);
    });
    WashingLine(stage, {-7.4f, 2.1f, 10.5f}, {-2.4f, 2.1f, 12});
    Bowl(stage, {-4.6f, 0, 10}, 0.4f, Red[2]);
    Tree(stage, {-9.6f, 0, 12}, 7.5f, FreshGreen);
    stage.Cutout({-0.8f, 0, 10.5f}, night ? SittingCat() : Hen(), night ? 0.15f : 0.5f);
    Tufts(stage, {-3, 0, 7.5f}, {3, 2.2f}, 90, 0.2f, White);
    Hedge(stage, {3.6f, 0, 6}, {5.4f, 0, 7.4f}, 0.8f, Bougainvillea);
    return stage;
}

void StudyDesk(Stage& stage) {
    Table(stage, Desk, {1.6f, DeskTop, 0.65f}, Pine);
    // Props are measured from the desktop, so a change to Desk or DeskTop carries them along.
    const Vec3 top = Desk + Up * DeskTop;
    BookPile(stage, top + Vec3(0.58f, 0, 0), 6);
    stage.Place(top + Vec3(-0.08f, 0, 0.05f), -12, [&] {
        stage.Block(Vec3(0), {0.38f, 0.02f, 0.26f}, Stone[2]);
        stage.Block(Away * 0.13f, {0.38f, 0.27f, 0.015f}, Iron);
        // The screen image sits at 0.12, just before the lid at 0.13, which would otherwise cover
        // it.
        stage.Print({-0.17f, 0.03f, 0.12f}, Right * 0.34f, Up * 0.22f, Notice(30, 19, Sky[3], Sky[1]), 0.8f);
    });
    stage.Turned(top + Vec3(-0.42f, 0, -0.1f), {{0.04f, 0}, {0.058f, 0.11f}, {0, 0.11f}},
                 Material(Red[2], Pattern::Planks, {9, 0.04f}));
    Paper(stage, top + Vec3(-0.58f, 0, -0.1f), 20, Red[1]);
    Paper(stage, top + Vec3(0.3f, 0, -0.17f), -30, Sky[1]);
    Stool(stage, Desk + Vec3(0.1f, 0, -0.65f), Teal[2]);
}

void Bed(Stage& stage) {
    stage.Box({-2.2f, 0.1f, 2.2f}, {-1.1f, 0.34f, 4.15f}, Teak);
    stage.Box({-2.2f, 0, 4.1f}, {-1.1f, 0.95f, 4.18f}, Teak);
    stage.Box({-2.17f, 0.34f, 2.23f}, {-1.13f, 0.5f, 4.1f}, Striped(Rose[2], 0.09f));
    stage.Ball({-1.7f, 0.6f, 3.85f}, {0.36f, 0.13f, 0.2f}, China);
    stage.Taper({-2.05f, 0.6f, 2.8f}, {-2, 0.6f, 3.6f}, Vec2(0.11f), Gold[1]);
    // The folds are 0.22 and 0.23 apart, less than their depth of 0.24, so the three balls merge
    // into one rumpled blanket.
    stage.AsOne([&] {
        for (const float fold : {0.f, 0.22f, 0.45f})
            stage.Ball({-1.5f - fold * 0.2f, 0.48f, 2.5f + fold}, {0.48f, 0.13f, 0.24f}, Material(Sky[1]));
    });
}

// The heights are built in: the body starts about a metre above the given floor point, so the
// guitar hangs on the wall instead of standing.
void Guitar(Stage& stage) {
    stage.AsOne([&] {
        stage.Ball(Up * 1.2f, {0.2f, 0.19f, 0.06f}, Wood[3]);
        stage.Ball(Up * 1.42f, {0.15f, 0.15f, 0.06f}, Wood[3]);
    });
    stage.Ball({0, 1.37f, -0.05f}, {0.05f, 0.05f, 0.02f}, Wood[0]);
    stage.Block({0, 1.45f, -0.05f}, {0.05f, 0.52f, 0.03f}, Wood[0]);
    stage.Block({0, 1.95f, -0.05f}, {0.08f, 0.14f, 0.03f}, Wood[2]);
}

void RiceCooker(Stage& stage, Vec3 foot) {
    stage.Turned(foot, {{0.13f, 0}, {0.15f, 0.03f}, {0.15f, 0.17f}}, China);
    // Profile points are radius and height. The lid begins at the pot's rim height but 0.005
    // wider, forming a lip, and closes at radius 0; the pot needs no top of its own.
    stage.Turned(foot, {{0.155f, 0.17f}, {0.14f, 0.23f}, {0, 0.26f}}, Red[2]);
    stage.Block(foot + Vec3(0, 0.03f, -0.15f), {0.08f, 0.08f, 0.02f}, Red[2]);
}

void Belongings(Stage& stage) {
    // The shelf runs on to Depth, past the hanging plane, so no slit shows between it and the
    // wall.
    stage.Box({-2.1f, 1.72f, Wall - 0.15f}, {-0.9f, 1.76f, Depth}, Wood[2]);
    Books(stage, {-2, 1.76f, Wall - 0.04f}, 0.7f);
    PottedPlant(stage, {-1.05f, 1.76f, Wall - 0.08f}, 0.35f);
    stage.Sign({-1.6f, 1.33f, Wall}, Signboard({"LULUS!", "TAHUN INI"}, Plaster[3], Sky[1]), 0);
    stage.Sign({-0.45f, 1.7f, Wall}, Notice(30, 40, Plaster[3], Red[2]), 0);
    stage.Sign({-0.42f, 1.28f, Wall}, Tag("BAYAR UKT!", Gold[2], Red[1]), 0.1f);
    // Drawers are 0.24 high at steps of 0.25, leaving a 0.01 gap between them. The top one ends at
    // 0.74, which is the height given to the rice cooker below.
    for (const float drawer : {0.f, 1.f, 2.f}) {
        stage.Block({-0.55f, drawer * 0.25f, 3.9f}, {0.7f, 0.24f, 0.45f}, Shift(Teal[2], drawer * 0.5f));
        stage.Block({-0.55f, drawer * 0.25f + 0.13f, 3.66f}, {0.16f, 0.03f, 0.03f}, China);
    }
    RiceCooker(stage, {-0.62f, 0.74f, 3.85f});
    stage.Turned({2, 0, 3.5f}, {{0.15f, 0}, {0.15f, 0.38f}, {0.04f, 0.48f}, {0.04f, 0.55f}, {0, 0.55f}},
                 Material(Sky[2], Pattern::Planks, {9, 0.1f}));
    stage.Place({Half - 0.2f, 0, 3.7f}, -45, [&] { Guitar(stage); });
    // The rug is raised 0.005 and the paper on it 0.01, so that floor, rug and paper never share a
    // plane.
    stage.Floor({-0.9f, 1.9f}, {0.7f, 3.2f}, 0.005f, Material(Wood[4], Pattern::Gingham, Vec2(0.14f), Leaf[2]));
    Paper(stage, {-0.2f, 0.01f, 2.9f}, 35, Red[1]);
    BookPile(stage, {0.3f, 0, 2.9f}, 3);
}

void Bedroom(Stage& stage) {
    const Material plaster = Limewash(Hex(0xdcecd0)), dado = Limewash(Hex(0x88c0ac));
    // Floor and side walls begin at z = -1, behind all three cameras used in this room, so their
    // front edges stay out of view.
    stage.Floor({-Half, -1}, {Half, Depth}, 0,
                Material(Plaster[2], Pattern::Chequer, Vec2(0.35f), Hex(0xd0c4b0)).Glossy(0.14f));
    stage.Place({-Half, 0, -1}, 90, [&] { InnerWall(stage, {Depth + 1, Height}, {}, plaster, dado); });
    // The side window is out of sight; it is there for the sun that it lays across the back wall.
    stage.Place({Half, 0, Depth}, -90, [&] {
        // This wall is measured from the back corner towards the viewer, so an opening from 1.5 to
        // 2.4 lies between z = 2.7 and 1.8.
        InnerWall(stage, {Depth + 1, Height}, {{{1.5f, 1.5f}, {2.4f, 2.6f}, 2}}, plaster, dado);
    });
    stage.Place({-Half, 0, Depth}, 0, [&] {
        // Measured from the left corner at -2.2, the window covers x from 0.4 to 1.7. The curtains
        // below are placed in room coordinates and must be moved with it.
        InnerWall(stage, {2 * Half, Height}, {{{2.6f, 1.1f}, {3.9f, 2.3f}, 2}}, plaster, dado);
    });
    RafteredCeiling(stage, {-Half, -1}, {Half, Depth}, Height);
    Curtain(stage, {0.2f, 2.42f, Wall - 0.06f}, {0.3f, 1.4f}, Gold[1]);
    Curtain(stage, {1.62f, 2.42f, Wall - 0.06f}, {0.3f, 1.4f}, Gold[1]);
    StudyDesk(stage);
    Bed(stage);
    Belongings(stage);
    // The ground lies 3 below the floor, the storey height used in Lodgings, so the window looks
    // out from the upper floor.
    stage.Place(Up * -3.f, 0, [&] {
        Ground(stage, Lawn);
        for (const float x : {2.f, 11.f, 20.f})
            AnyHouse(stage, {x, 1, 30}, -20, true);
        CoconutPalm(stage, {13, 0, 36}, 10, 1);
    });
}

// Starts from the usual night and replaces only the values set here; both late-night room pictures
// use it, so they match.
Daylight SmallHours() {
    Daylight light = Night({0.3f, 0.55f, 1});
    light.Light.Sunlight = {0.2f, 0.3f, 0.4f};
    light.Light.CornerReach = 0.5f;
    light.Light.Vignette = 0.35f;
    return light;
}

Canvas LoanAdvert() {
    Canvas phone(92, 150);
    const Box screen{5, 9, 82, 133};
    phone.RoundedFill(phone.Bounds(), 8, Stone[1]);
    // Insetting the second fill by one pixel leaves the first visible as a thin rim around the
    // phone.
    phone.RoundedFill(phone.Bounds().Inset(1), 7, Ink);
    phone.Gradient(screen, {Hex(0x3c1c6c), Hex(0x68288c), Hex(0xa83890), Rose[1]}, 0, 3);
    phone.HLine(38, 4, 16, Stone[1]);
    DrawText(phone, {8, 11}, "01:47", Plaster[3]);
    phone.Fill({75, 12, 8, 4}, Plaster[3]);
    phone.Fill({76, 13, 2, 2}, Red[1]);
    // The glow goes down before the bolt, which would otherwise be tinted by it.
    phone.Glow({16, 14, 60, 46}, Gold[2].WithAlpha(120));
    phone.Polygon({{48, 20}, {36, 39}, {44, 39}, {41, 54}, {57, 33}, {48, 33}, {54, 20}}, Gold[2]);
    DrawTextCentered(phone, {0, 58, 92, 7}, "DANAKILAT", Gold[2], Font::Large);
    phone.Stand(Headline("CAIR!", White, Rose[0]), {46, 86});
    DrawTextCentered(phone, {0, 90, 92, 5}, "TANPA RIBET", White);
    phone.RoundedFill({12, 102, 68, 19}, 4, Gold[0]);
    // The same shape in a darker gold lies beneath and ends at row 121 while this one ends at 118,
    // giving the button a three-pixel lower edge.
    phone.RoundedFill({12, 101, 68, 17}, 4, Gold[2]);
    DrawTextCentered(phone, {12, 101, 68, 17}, "PINJAM", Red[0], Font::Large);
    for (const int row : {128, 131, 134})
        phone.Dither({12, row, 68, 1}, Rose[2], 0.7f);
    return phone;
}

} // namespace

Canvas KosYard() {
    const Stage stage = Yard(false);
    return Backdrop(stage, Morning({-0.8f, 0.5f, -0.8f}))
        .Streaks(0, 60)
        .Cloud({170, 100}, {200, 75})
        .Birds({200, 30}, 3)
        .Paint();
}

Canvas KosAtNight() {
    const Stage stage = Yard(true);
    return Backdrop(stage, Night({-0.6f, 0.8f, -0.1f})).MoonAndStars({170, 36}).Cloud({215, 62}, {150, 20}).Paint();
}

Canvas KosRoom() {
    Stage stage({.Eye = {0, 1.3f, 0.3f}, .Focal = 320, .Vanishing = {240, 120}});
    Bedroom(stage);
    stage.Light({{0.8f, 1.7f, 3.2f}, Hue(0xffe0a0) * 0.55f, 3.6f});
    // The sun stands low on the right so that it shines through the side window; turning it away
    // would lose the patch on the back wall.
    Daylight light = Indoors(Morning({1, 0.2f, -0.62f}));
    light.Light.Skylight = {0.66f, 0.69f, 0.8f};
    light.Light.Beams = 0.09f;
    return Backdrop(stage, light).Cloud({330, 85}, {110, 36}).Paint();
}

Canvas DimasAwake() {
    Stage stage({.Eye = {-0.1f, 1.3f, 1.1f}, .Focal = 320, .Vanishing = {240, 125}});
    Bedroom(stage);
    Canvas dimas = People::DimasFigure();
    dimas.Filter(dimas.Bounds(), [](int x, int y, Pixel pixel) {
        // Brightness fades with distance from (70, 92): full within about 21 pixels, half at about
        // 64, none beyond about 106, before Band cuts it into steps.
        const float lit = Band(Clamp01(1.25f - Distance(Vec2(x, y), {70, 92}) / 85), 4, {x, y});
        // The original alpha is put back because the colour arithmetic does not carry it, and the
        // cutout needs its transparent surround.
        return ToPixel(ToRgb(pixel) * Mix(Rgb{0.26f, 0.3f, 0.55f}, Rgb{0.8f, 1, 1.3f}, lit)).WithAlpha(pixel.A);
    });
    stage.Cutout({-0.3f, 0.74f, 3}, dimas, 1);
    // The table stands nearer than the figure, and its top at 0.98 is above the figure's base at
    // 0.74, so it hides the lower edge of the cutout.
    Table(stage, {-0.2f, 0, 2.2f}, {2.6f, 0.98f, 0.9f}, Teak);
    BookPile(stage, {-0.85f, 0.98f, 2.45f}, 4);
    Paper(stage, {0.15f, 0.98f, 2.4f}, 20, Red[1]);
    stage.Place({-0.17f, 0.98f, 2.5f}, 15, [&] {
        stage.Block(Vec3(0), {0.11f, 0.2f, 0.012f}, Ink);
        // The phone is seen from behind. Its glowing face is on the far side and 0.006 wider at
        // each edge, so only a bright rim shows.
        stage.Block({0, 0, 0.012f}, {0.122f, 0.206f, 0.002f}, Material(Sky[3]).Glowing().Unlined());
    });
    // Placed beyond the phone, between it and the figure, so the light comes from the side where
    // the screen is.
    stage.Light({{-0.17f, 1.22f, 2.6f}, ScreenBlue * 0.8f, 2.4f, 0.26f});
    stage.Light({{-0.2f, 1.5f, 2.2f}, ScreenBlue * 0.5f, 1.5f});
    return Backdrop(stage, SmallHours()).MoonAndStars({385, 50}).Paint();
}

Canvas LoanOffer() {
    Stage stage({.Eye = {1.05f, 1.02f, 2.75f}, .Vanishing = {240, 80}});
    Bedroom(stage);
    const Vec3 top = Desk + Up * DeskTop;
    stage.Cutout(top + Vec3(0.01f, 0, -0.16f), LoanAdvert(), 1);
    Canvas bill = Notice(70, 84, Plaster[3], Plaster[3]);
    DrawTextCentered(bill, {0, 5, 70, 7}, "TAGIHAN", Sky[0], Font::Large);
    bill.Blit(Tag("JATUH TEMPO", Plaster[3], Red[1]), {9, 48});
    // The bill stands 0.08 farther back than the phone and to its left, so the phone may overlap
    // it but not the reverse.
    stage.Cutout(top + Vec3(-0.225f, 0, -0.08f), bill.Outlined(Plaster[0]), 0.4f);
    // Coins are 0.007 thick and rise by 0.008, so they do not cut into each other; the small
    // sideways shift makes the pile uneven.
    for (const float coin : {0.f, 0.008f, 0.016f})
        stage.Turned(top + Vec3(0.22f + coin * 0.3f, coin, -0.18f), {{0.025f, 0}, {0.025f, 0.007f}, {0, 0.007f}},
                     Steel);
    stage.Light({top + Vec3(0, 0.22f, -0.3f), Hue(0xe088ff) * 0.9f, 1.3f});
    return Backdrop(stage, SmallHours()).MoonAndStars({120, 20}).Paint();
}

} // namespace Dovi::Art::Story
