/*
 * Paints the town map shown on the phone and lists a pin for each landmark. One table of landmarks
 * drives the lanes, the icons, the pins and the clearings kept free of trees. The steps depend on
 * each other: the land comes first, the roads cover it, and Settle reads the finished colours to
 * decide where trees and roofs may stand. Icons and the frame are drawn last so that nothing
 * covers them.
 */
#include "city/streets/Streets.h"

#include "city/streets/kit/Plants.h"
#include "city/streets/kit/Surfaces.h"

namespace Dovi::Art::City {
namespace {

using namespace Outdoor;

/// The phone shows the map at twice this size, where a pin and its label fill nearly a whole row.
constexpr int Width = 373, Height = 212, RowPitch = 34, FirstRow = 12;

// More than a colour: Settle looks for exactly this value to find where houses may stand, so
// districts have to be painted flat with it and other ground must not use it.
constexpr Pixel District = Hex(0xd4c494);

constexpr int Row(int row) {
    return FirstRow + row * RowPitch;
}

enum class Icon { None, House, Shop, Hall, Mosque, Church, Stalls, Monument, Parasols, Gate };

struct Landmark {
    std::string_view Area;
    Point At;
    Icon Picture = Icon::None;
    Ramp Paint = Clay;
    /// Whether its lane leads to the road above it rather than the one below.
    bool FacesUp = false;
};

// The y values must come from Row, since PaintRoads works the row back out of them. Odd rows lie
// along a road and even rows need a lane to one. The names match the spelling of the areas and
// entrances in the streets.
constexpr Landmark Landmarks[] = {
    {"Dalam stasiun", {49, Row(0)}, Icon::Hall, OldClay},
    {"Dalam Warung Bu Siti", {142, Row(0)}, Icon::House},
    {"Minimarket 24", {235, Row(0)}, Icon::Shop, Emerald},
    {"Gereja Kasih Sejati", {326, Row(0)}, Icon::Church, Slate},
    {"Depan stasiun", {49, Row(1)}},
    {"Depan warung", {128, Row(1)}},
    {"Jalan Pasar", {202, Row(1)}, Icon::Stalls, Wood},
    {"GG Learning Center", {296, Row(1)}, Icon::Shop, Cobalt},
    {"Kamar Dimas", {40, Row(2)}, Icon::House, OldClay, true},
    {"Lantai 1 kos", {114, Row(2)}, Icon::Hall, Clay, true},
    {"Halaman kos", {188, Row(2)}, Icon::None, Clay, true},
    {"Toko Glow", {262, Row(2)}, Icon::Shop, Magenta},
    {"Kamar Dovi", {335, Row(2)}, Icon::House, Clay, true},
    {"Masjid Al-Amanah", {48, Row(3)}, Icon::Mosque, GreenGlaze},
    {"Pusat Kota", {130, Row(3)}, Icon::Monument, Whitewash},
    {"Bank Syariah", {202, Row(3)}, Icon::Hall, Slate},
    {"Jalan Kafe", {274, Row(3)}, Icon::Parasols, Wood},
    {"Kafe Senja", {342, Row(3)}, Icon::Shop, Teak},
    {"FFC", {46, Row(4)}, Icon::Shop, Orange, true},
    {"Idmaret", {96, Row(4)}, Icon::Shop, Shades(0x6a4aa0), true},
    {"Kelas Ekonomi", {164, Row(4)}, Icon::House},
    {"Ruang Dosen", {240, Row(4)}, Icon::House},
    {"Puskesmas Cempaka", {326, Row(4)}, Icon::Hall, GreenGlaze, true},
    {"Kampus Cempaka", {60, Row(5)}, Icon::Gate, Slate},
    {"Lobi Kampus", {140, Row(5)}, Icon::Hall},
    {"Toilet Kampus", {216, Row(5)}, Icon::House, Zinc},
    {"Taman Cempaka", {320, Row(5)}},
};

// The views point at string literals, which last as long as the program, so they can be returned
// without copying.
std::string_view IconRows(Icon icon) {
    switch (icon) {
    case Icon::House:
        return R"(...000000000... ..04444444420.. .0433333333220. 043232323232120 000000000000000 .jkkkkkkkkkkkj_
                  .jmLLmbbmLLmkj_ .jmKKmbbmKKmkj_ .jmmmmbbmmmmkj_ .jjjjjjjjjjjjj_)";
    case Icon::Shop:
        return R"(.jjjjjjjjjjjjj. .jmllllllllllj. .0000000000000. .04WW3WWW3WW20. 000000000000000 03W3W3W3W3W3W20
                  .2l2l2l2l2l2l2_ .jMLLLmKKmMLLj_ .jLLLKmKKmLLKj_ .jmmmmmKKmmmkj_ .jjjjjjjjjjjjj_)";
    case Icon::Hall:
        return R"(.......00000....... ......0444420...... ..000043333220000.. .04443333333333220. 0432323232323232120
                  0000000000000000000 .jkkkkkkkkkkkkkkkj_ .jmLmLmmbbbmmLmLkj_ .jmKmKmmbbbmmKmKkj_ .jmmmmmmbbbmmmmmkj_
                  .jjjjjjjjjjjjjjjjj_)";
    case Icon::Mosque:
        return R"(.y.......y....... 030.....000...... jmj....04320..... jmj...0433220.... jkj...0333220.... jmj.00000000000..
                  jmj0443333333220. jmjjkkkkkkkkkkkj_ jmjjm2mmmbmmm2kj_ jmjjm2mmbbbmm2kj_ jjjjjjjjjjjjjjjj_)";
    case Icon::Church:
        return R"(......y...... .....yyy..... ......y...... .....040..... ...0043200... .00443m32200. 0443mmKmm2220
                  .jmmmmmmmmkj_ .jmKmbbbmKkj_ .jmvmbbbmvkj_ .jjjjjjjjjjj_)";
    case Icon::Stalls:
        return R"(vWvWv.GWGWG.xWxWx vWvWv.GWGWG.xWxWx .k.k...k.k...k.k. .3332..3332..3332_ .3332..3332..3332_
                  ..___...___...___)";
    case Icon::Monument:
        return R"(.....y...... ....040..... ....030..... ....030..... ....030..... ....030..... ...00300....
                  ..0433320... .jjjjjjjjj_. .jmmmmmmmj_. .jjjjjjjjj_.)";
    case Icon::Parasols:
        return R"(..vWv.....GWG.. .vWvWv...GWGWG. vWvWvWv.GWGWGWG ...k.......k... ...k.......k... ..333_....333_.)";
    case Icon::Gate:
        return R"(00000000000000. 04444444444420. 03WWWWWWWWWW20. 00000000000000. .jj........jj_ .jk........jk_
                  .jk........jk_ .jk........jk_ .jj_.......jj_)";
    case Icon::None: break;
    }
    // A landmark without an icon still gets a drawing of one empty pixel, so the caller can blit
    // it like any other.
    return ".";
}

// Starting at the second stop means that a list of none or one draws nothing.
void Route(Canvas& map, const std::vector<Point>& stops, Pixel color, int thickness) {
    for (std::size_t i = 1; i < stops.size(); ++i)
        map.Line(stops[i - 1], stops[i], color, thickness);
}

void PaintLand(Canvas& map) {
    map.Paint(map.Bounds(), [](int x, int y) { return Noise(x, y, 30, 2) > 0.55f ? Hex(0x98c46c) : Hex(0xa8cc78); });
    for (Box district : {Box{170, -10, 220, 100}, {-20, 92, 280, 70}, {230, 84, 170, 80}})
        Patch(map, district, [](int, int) { return District; });
    Patch(map, {268, 160, 120, 66}, Grass());
    Patch(map, {336, 168, 30, 16}, Ripples());
    map.Paint({70, Row(1) + 6, 100, 18}, [](int x, int y) {
        return x % 20 == 10 ? Wood[3] : y % 3 == 0 ? Teal[3] : Leaf[3];
    });
    // The wide dark pass draws both curves before the narrow light one starts. That leaves a bank
    // of one pixel on each side and no dark line across the water where the curves meet at (276,
    // 160).
    for (auto [color, thickness] : {std::pair{Water[Dim], 7}, {Hex(0x84c8d0), 5}}) {
        map.Curve({Width + 4, 128}, {280, 136}, {276, 160}, color, thickness);
        map.Curve({276, 160}, {274, 190}, {256, Height + 4}, color, thickness);
    }
    // The line passes the station and bends away west, off the edge of the town.
    const auto bend = [](int y) { return y < 36 ? 0 : (y - 36) * (y - 36) / 64; };
    for (int y = 0; y < Row(2) - 12; y += 3)
        map.HLine(9 - bend(y), y, 7, Wood[1]);
    // A rail is one pixel wide, or two where the next row shifts: at row 51 the bend goes from 3
    // to 4.
    for (int y = 0; y < Row(2) - 12; ++y)
        for (int x : {10, 14})
            map.Fill({x - bend(y), y, 1 + (bend(y + 1) - bend(y)), 1}, Stone[1]);
}

void PaintRoads(Canvas& map) {
    const int lane = 6;
    const std::vector<Point> high{{22, Row(1) + lane},  {360, Row(1) + lane}, {366, Row(1) + 12}, {366, Row(3)},
                                  {360, Row(3) + lane}, {12, Row(3) + lane},  {6, Row(3) + 12},   {6, Row(5)},
                                  {12, Row(5) + lane},  {320, Row(5) + lane}};
    for (const Landmark& landmark : Landmarks) {
        // Undoes Row: a landmark at 80 gives 68 / 34 = 2.
        const int row = (landmark.At.Y - FirstRow) / RowPitch;

        // A lane ends on the road of the neighbouring row, so row 2 leads up to 52 or down to 120.
        // Row 0 has no road above it, and its landmarks must not face up. The roads are drawn
        // afterwards and cover the lane ends.
        if (row % 2 == 0)
            map.Line(landmark.At, {landmark.At.X, Row(landmark.FacesUp ? row - 1 : row + 1) + lane}, Sandstone[Bright],
                     3);
    }
    // The wider, darker route goes first, so the narrower one leaves an edge of one pixel on
    // either side.
    Route(map, high, Stone[1], 8);
    Route(map, high, Stone[2], 6);
    for (int row : {1, 3, 5})
        for (int x = 26; x < (row == 5 ? 316 : 354); x += 8)
            map.HLine(x, Row(row) + lane, 4, Stone[3]);
}

/// Fills the open land with trees and the districts with roofs, paler than the places one can go to.
void Settle(Canvas& map) {
    // A copy taken before planting. Tests against the map itself would see the trees and roofs
    // already drawn and reject the cells next to them.
    const Canvas land = map;
    const auto allOf = [&](Point at, auto isRight) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 9; ++x)
                if (!isRight(land.At(at.X + x, at.Y + y)))
                    return false;
        return true;
    };
    // The box reaches 36 left of the pin and 8 right of it, since the icon stands on the left. It
    // tests just the top left corner of a tree or house.
    const auto nearLandmark = [](Point at) {
        return std::any_of(std::begin(Landmarks), std::end(Landmarks), [at](const Landmark& landmark) {
            return Box{landmark.At.X - 36, landmark.At.Y - 15, 44, 22}.Contains(at);
        });
    };
    // Trees need ground whose green exceeds its red by more than 16 and whose blue is below 0x80.
    // Both land greens pass, with differences of 44 and 36, while the district colour has more red
    // than green.
    const Canvas tree = Sheet("..BBB.. .BDDCB. BDEDCCB BDDCCBB .BCCBB. ..BaB__ ...a__.");
    // Every second row starts four pixels further right: row 1 gives 0, row 9 gives 4, row 17
    // gives 0 again.
    for (int y = 1; y < Height; y += 8)
        for (int x = y % 16 / 2; x < Width; x += 10) {
            const Point at{x + int(Hash(x, y) % 2), y};
            if (nearLandmark(at) || HashUnit(x, y, 1) > 0.75f)
                continue;
            // Houses stand in kampungs with lanes and gardens between them, not in an even grid.
            if (allOf(at, [](Pixel ground) { return ground == District; })) {
                if (Noise(x, y, 26, 4) < 0.38f)
                    continue;
                map.Blit(Painted(".4444443. 433333322 222222222 .mKmmbmk_ .mmmmbmk_", Hash(x, y) % 4 ? Clay : Zinc),
                         at + Point{0, 1}, 0.5f);
            } else if (Noise(x, y, 22, 6) > 0.42f &&
                       allOf(at, [](Pixel ground) { return ground.G > ground.R + 16 && ground.B < 0x80; }))
                map.Blit(tree, at, 0.85f);
        }
}

} // namespace

PhoneMap DrawPhoneMap() {
    PhoneMap map{Canvas(Width, Height)};
    // Refers to the canvas inside the result, so what is painted here is already in the map that
    // is returned.
    Canvas& picture = map.Picture;
    PaintLand(picture);
    PaintRoads(picture);
    Settle(picture);
    for (const Landmark& landmark : Landmarks) {
        const Canvas icon = Painted(IconRows(landmark.Picture), landmark.Paint);
        // The icon's right edge ends 8 left of the pin and its foot 4 below, whatever its size.
        // The station's hall, 19 by 11 with its pin at (49, 12), starts at (22, 5).
        picture.Blit(icon, landmark.At + Point{-8 - icon.Width(), 4 - icon.Height()});
        map.Pins.push_back({std::string(landmark.Area), landmark.At});
    }
    picture.Frame(picture.Bounds(), Wood[0]);
    return map;
}

} // namespace Dovi::Art::City
