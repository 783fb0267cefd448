/*
 * Builds the lane in front of the food stall, between the frontage and a flooded rice field.
 * DepanWarung paints bare soil, paving and puddle first, then sets out the stall, the watch post
 * and the street furniture, and hands over to SetOutTheBazaar and FloodThePaddy for the right-hand
 * side and the bottom strip. Warung draws on several layers of one Prop: Day for the picture, Lit
 * for the glow and Closed for the shut state. The constants for the lane and the paddy are shared,
 * so moving one shifts the painted ground and the walkable floor together.
 */
#include "city/streets/Places.h"
#include "city/streets/kit/Street.h"

namespace Dovi::Art::City::Outdoor {
namespace {

constexpr int Middle = 272, LaneTop = 178, LaneBottom = 226, PaddyTop = 246;

/// The glass case, its dishes stacked on two shelves.
void FoodCase(Prop& warung, Box box) {
    const Canvas dishes = Sheet(R"(..WW....hg....DC...zy....bc...vw. .WWWl..ghhg..CDDC.yzzy..bccb.vwwv
                                   MMMMMM.MMMMM.MMMMMMMMMM.MMMMMMMMM)");
    Slab(warung.Day, box, Teak);
    warung.Day.Fill(box.Inset(2), Hex(0x6a5a5c));
    // Each shelf takes three rows of dishes with its board right below them: 6 to 8 and 9, then 13
    // to 15 and 16. The lower shelf shows the same dishes mirrored, so that they do not look
    // repeated.
    for (int y : {box.Y + 6, box.Y + 13}) {
        warung.Day.Blit(y > box.Y + 6 ? dishes.FlippedX() : dishes, {box.X + 4, y});
        warung.Day.HLine(box.X + 2, y + 3, box.W - 4, Wood[3]);
    }
    // The streak comes after the dishes, so that it lies over them like a reflection on glass.
    warung.Day.Line({box.X + 4, box.Y + 8}, {box.X + 10, box.Y + 2}, White.WithAlpha(110), 2);
    Shine(warung, box.Inset(2));
}

Prop Warung() {
    Prop warung(172, 104);
    Wall(warung, {8, 44, 156, 60}, Mint, Planks(Mint));
    warung.Day.Paint({9, 88, 150, 15}, Weave());
    Darken(warung.Day, {9, 88, 150, 2});
    FoodCase(warung, {22, 68, 42, 20});
    OpenShop(warung, {108, 64, 44, 25}, Assorted);
    warung.Day.Blit(Sachets(4), {111, 66});
    warung.Day.Blit(CrackerTin(Cobalt), {138, 78});
    // Both ledges reach three pixels past what they carry on either side: 105 to 154 under an
    // opening from 108 to 151.
    Ledge(warung, {105, 87, 50, 4}, Teak);
    Ledge(warung, {19, 87, 48, 4}, Teak);

    Slab(warung.Day, {71, 66, 30, 38}, Teak);
    warung.Day.Gradient({74, 69, 24, 35}, Wood, -0.5f, 1.5f);
    warung.Lit.Fill({74, 69, 24, 35}, DimLamplight);
    // Three strips of 8 pixels fill the 24 of the doorway exactly. The dot that ends the last row
    // leaves a notch between neighbours.
    for (int x : {74, 82, 90})
        warung.Blit(
            Painted("33333332 33333332 33y33y32 333yy332 333yy332 33y33y32 33333332 33333332 2222222.", Scarlet),
            {x, 69});

    // The chimney is drawn before the roof, which starts at row 8 and hides its foot.
    warung.Day.Fill({128, 4, 6, 14}, Stone[1]);
    Slab(warung.Day, {126, 2, 10, 4}, Zinc);
    HipRoof(warung.Day, {2, 8, 168, 42}, Clay, 34);
    Awning(warung.Day, {0, 50, 172, 14}, Emerald, Whitewash);
    // The same box as the awning above, so change both together. It clears what the Closed layer
    // holds so far; anything drawn there later would stay.
    warung.Closed.Erase({0, 50, 172, 14});
    for (int x : {4, 165})
        Post(warung.Day, {x, 62, 3, 42}, Bamboo);
    Signboard(warung, {36, 29, 100, 22}, Yellow, Red[0], "WARUNG BU SITI", "NASI - SOTO - ES TEH");
    Shine(warung, {37, 30, 98, 20});
    return warung;
}

Prop WatchPost() {
    Prop post = Pavilion(72, OldClay);
    post.Stand(Notice({"POS RONDA"}, Whitewash, Red[0]), {39, 36});
    // The slit drum that wakes the kampung.
    post.Day.Blit(Sheet("..%.. .%%%. %dcb% %d%b% %d%b% %d%b% %d%b% %d%b% %dcb% %ccb% .%%%."), {54, 37});
    return post;
}

Canvas Radio() {
    return Sheet(R"(
        ............Q...
        ...........Q....
        ..........Q.....
        .%%%%%%%%%%%%%%.
        %ddddddddddddzz%
        %cNONONcmmmvmyz%
        %cONONOcllllllb%
        %cNONONccQcQccb%
        %bbbbbbbbbbbbbb%
        .%%%%%%%%%%%%%%.)");
}

Canvas Papers() {
    return Sheet("..jjjjjjjj... ..jWWWWWmjjjj .KjWPPPWmjmmj .KjWWWWWmjPmj .KjWPPvvmjmmj .KjjjjjjjjjjK .KKKKKKKKKKKK");
}

void SetOutTheBazaar(Place& lane) {
    lane.Decorate(Notice({"BAZAR WARGA"}, Scarlet, Chalk), {436, 98}, Frontage + 2);
    // The bunting is 112 wide around 436, so it spans from 380 to 492, where the two banners below
    // stand.
    lane.Decorate(Bunting(112, Assorted), {436, 102}, Frontage + 1);
    lane.Decorate(Umbul(Cobalt), {380, Frontage + 4});
    lane.Decorate(Umbul(Magenta), {492, Frontage + 4});
    lane.Put(Table(34, Cobalt, true), {410, 148});
    lane.Put(Table(34, Scarlet, true), {462, 148});
    // These stand on the tables, so their own y of 134 and 133 is less than the tables' 148. The
    // last argument, 149, ranks them just in front, or the tables would cover them.
    lane.Decorate(Kettle(), {400, 134}, 149);
    lane.Decorate(CrackerTin(Emerald), {474, 133}, 149);
    SetDown(lane, Crate(Yellow), {436, 140});
    lane.Object("Radio contoh", {414, 136}, "RadioContoh", Radio());
    lane.Object("Dokumen barang", {462, 136}, "DokumenBarang", Papers());
    lane.Person("Penjual", {500, 156});
    lane.Person("Naya", {366, 164});
    lane.Light({380, 110, 116, 60});
}

void FloodThePaddy(Place& lane) {
    Canvas& ground = lane.Ground();
    const Box paddy{0, PaddyTop, lane.Width(), lane.Height() - PaddyTop};
    ground.Paint(paddy, [](int x, int y) {
        // The noise changes along x, which gives the bank a wavy edge where it meets the water.
        const bool bank = float(y - PaddyTop) < 2 + 3 * Noise(x, 0, 9);
        return bank ? Wood[1] : Noise(x / 3, y, 6, 3) > 0.6f ? Hex(0xa4ccc4) : Hex(0x7cb0a4);
    });
    const Canvas seedling = Sheet("E..E... .D.D..E .D.DED. D.CDD.. .CCDC.D ..BCBC. .GGGGG.");
    // Rows start at 249 and step by 8, so y % 16 / 2 gives 4, 0, 4, 0 in turn. With plants 9 apart
    // this sets every other row about half a step aside.
    for (int y = paddy.Y + 3; y < paddy.Bottom(); y += 8)
        for (int x = y % 16 / 2; x < paddy.W; x += 9)
            ground.Blit(Hash(x, y) % 2 ? seedling : seedling.FlippedX(), {x, y});
    // The grass paths come after the seedlings and cover those in their way. They lean left on
    // their way down, from x at the top to x - 9 at the bottom.
    for (int x : {120, 390})
        Cover(ground, {{x, paddy.Y}, {x + 12, paddy.Y}, {x + 4, paddy.Bottom()}, {x - 9, paddy.Bottom()}}, Grass());
    lane.Decorate(Sheet(R"(
        .......a....... .....aaeda..... ...aaeeeddaa... .aaeeeeddddcaa. ....jlmmlj..... .....jllj......
        .uuuuuwvuuuuuu. ewwwwwwvvvvvvve duuuwwvvvvuuuud ...uwwvKKvu.... ...uwvvKKvu.... ...uvvvvvvu.... ....e.eb.d.....
        .......b....... .......b....... .......b....... .......b.......)"),
                  {320, 274});
}

} // namespace

Place DepanWarung() {
    Place lane = UnderTheVolcano(
        {.Area = "Depan warung", .File = "DepanWarung", .TilesWide = 34, .TilesHigh = 18, .WorldCenter = Point{60, 0}},
        420);
    Canvas& ground = lane.Ground();
    // The soil has to come before the paving: the first patch reaches down to 210, past LaneTop at
    // 178, and the paving covers the overlap.
    for (Box trodden : {Box{170, 100, 210, 110}, {370, 120, 150, 56}, {34, 124, 100, 44}})
        Patch(ground, trodden, Soil());
    ground.Paint({0, LaneTop, lane.Width(), LaneBottom - LaneTop}, Pavers(Concrete));
    for (int y : {LaneTop, LaneBottom})
        ground.Paint({0, y, lane.Width(), 4}, Brickwork());
    LayPuddle(lane, {340, 204, 36, 11});
    Dapple(lane, {110, 124, 110, 50});
    // Rice from the paddy, drying in the sun.
    Slab(ground, {420, 210, 66, 28}, Cobalt);
    Patch(ground, {423, 212, 60, 24}, [](int x, int y) { return Yellow[(y + x / 14) % 3 ? Base : Dim]; });
    // The mat ends at 238, and so does this box, which starts two pixels lower. Move it along with
    // the mat, or people would be stopped in the wrong place.
    lane.Block({420, 212, 66, 26});
    SetDown(lane, Sack(Yellow), {496, 240});
    SetDown(lane, Hen(Whitewash), {406, 236});
    lane.Put(FoodCart(Emerald, "DAWET"), {150, 244});
    lane.Light({106, 200, 88, 56});
    SetDown(lane, Stool(Scarlet), {188, 242});
    lane.Put(Bicycle(Iron), {92, 244});
    for (Point at : {Point{22, 150}, {250, 246}, {340, 246}, {528, 146}})
        lane.Put(FlowerBed({30, 14}, Gold[1], Chalk), at);
    // The top cancels out of the height, so the floor ends at PaddyTop - 2, that is 244, just
    // short of the field.
    lane.Floor({0, Frontage + 2, lane.Width(), PaddyTop - Frontage - 4});
    lane.Spawn({Middle, 196});

    lane.Decorate(BambooFence(lane.Width()), {Middle, Frontage - 2});
    Plant(lane, Tree(92, 108, {}, 9), {158, Frontage - 1});
    Plant(lane, BananaTree(), {14, Frontage});
    Plant(lane, BananaTree(), {526, Frontage});
    // The stall is 172 wide with its doorway centred on 86, so this left edge brings the door to
    // Middle, where the entrance is.
    Build(lane, Warung(), Middle - 86);
    Entrance(lane, Middle, "Dalam Warung Bu Siti");
    lane.Put(WatchPost(), {82, 140});
    // The light is 84 wide from 40, so it centres on 82, where the watch post stands. Move the two
    // together.
    lane.Light({40, 108, 84, 54});
    lane.Put(Bench(44), {226, 145});
    // Ranked at 146, one past the bench at 145, so that the cups show on the seat and not behind
    // it.
    lane.Decorate(Cups(), {216, 138}, 146);
    lane.Put(StandingBoard(Notice({"BUKA"}, Iron, Chalk), 8), {310, 146});
    SetDown(lane, GasBottle(), {334, 138});
    lane.Put(PottedPlant(1), {348, 139});
    lane.Put(Motorbike(Lagoon), {164, 152});
    SetDown(lane, Hen(Teak), {62, 168});
    for (int x : {48, 40})
        ground.Blit(Sheet("..zz. .zz#h yzzz. .x.x."), {x, 160 + x % 5});
    lane.Person("Discovery", {124, 166});
    SetOutTheBazaar(lane);
    RunCables(lane, {126, 368});
    Strew(ground, {0, 228, lane.Width(), 16}, 40, Gold[2], Leaf[1]);
    FloodThePaddy(lane);
    return lane;
}

} // namespace Dovi::Art::City::Outdoor
