/*
 * Furnishes a room and then lights it. The constructor paints the bare walls and floor, hanging
 * and laying draw on the ground at once, and Put, Light and Sunlight queue what Finish is to
 * paint. Finish paints the whole by day, and before that by night as well if any sunlight was
 * queued, starting from unlit ground both times. Whatever is hung or laid must therefore come
 * before Finish, which gives the place away and ends the room's use.
 */
#include "city/rooms/kit/Room.h"

#include "city/rooms/kit/Assembly.h"
#include "common/Dither.h"
#include "common/Random.h"

#include <algorithm>
#include <utility>

namespace Dovi::Art::City::Indoors {

namespace {

// PaintWallTops lists one colour for each of these layers, so a change here needs a matching
// change there.
constexpr int WallThickness = 6;
/// The front wall is cut away to a stub, whose top and outer face take this much of the picture.
constexpr int FrontWall = 16;
constexpr int DoorwayWidth = 40;
/// Shadows indoors lean towards plum rather than grey.
constexpr Pixel Dusk = Hex(0x3c1e46);
/// Night's shade away from the lamps, and at the edge of their pools.
constexpr Pixel NightShade = Hex(0x1c2248), Ember = Hex(0x5c2c16);
/// How many bands darker than by day a room is at night where no lamp reaches.
constexpr int NightDarkness = 4;

Layout Sized(Layout layout) {
    if (layout.TilesWide == 0)
        layout.TilesWide = 17;
    if (layout.TilesHigh == 0)
        layout.TilesHigh = 14;
    return layout;
}

/// How far east the sunlight has moved this many rows into the room.
int Slant(int rows) {
    // The shift rounds down for negative rows too, which the sunbeams use above the floor line: -3
    // gives -2, where -3 / 2 would give -1 and put a kink in the beam.
    return rows >> 1;
}

Point CornerOf(const Canvas& picture, Point center) {
    return center - Point{picture.Width() / 2, picture.Height() / 2};
}

Canvas Silhouette(Canvas picture, Pixel color) {
    picture.Filter(picture.Bounds(), [&](int, int, Pixel pixel) { return pixel.A == 255 ? color : Clear; });
    return picture;
}

/// Light scales what a surface reflects, so that dark outlines stay dark.
Pixel Warmed(Pixel pixel, float amount) {
    const Color color(pixel);
    return Color(color.R * (1 + amount) + amount * 0.14f, color.G * (1 + amount * 0.7f) + amount * 0.08f,
                 color.B * (1 + amount * 0.1f))
        .ToBytes();
}

} // namespace

Room::Room(Layout layout, const Shell& shell)
    : _place(Sized(std::move(layout))), _trim(shell.Trim), _polished(shell.Polished) {
    _floor = {WallThickness, shell.WallFoot, _place.Width() - 2 * WallThickness,
              _place.Height() - FrontWall - shell.WallFoot};
    _place.Floor(_floor);
    BuildShell(shell);
}

void Room::BuildShell(const Shell& shell) {
    const int rail = _floor.Y - shell.DadoHeight;
    Cover({_floor.X, 0, _floor.W, rail}, shell.Wall);
    Cover({_floor.X, rail, _floor.W, shell.DadoHeight}, shell.Dado);
    // The floor runs on under the front wall, because PaintWallTops keeps the strip inside the
    // doorway.
    Cover({_floor.X, _floor.Y, _floor.W, _floor.H + FrontWall}, shell.Floor);
    for (Box moulding : {Box{0, WallThickness - 1, _place.Width(), 4}, Box{0, rail - 2, _place.Width(), 3},
                         Box{0, _floor.Y - 4, _place.Width(), 4}}) {
        Bevel(Ground(), moulding, _trim, moulding.H == 3 ? 2 : 1);
        Ground().HLine(0, moulding.Bottom(), moulding.W, Dusk.WithAlpha(60));
    }
}

void Room::Cover(Box box, const Surface& surface) {
    Ground().Blit(Swatch(box.W, box.H, surface), box.Corner());
}

void Room::Hang(const Canvas& picture, Point center) {
    const Point corner = CornerOf(picture, center);
    Ground().Blit(Silhouette(picture, Dusk.WithAlpha(48)), corner + Point{1, 2});
    Ground().Blit(picture, corner);
}

void Room::HangByHour(const std::function<Canvas(Hour)>& draw, Point center) {
    // By night the wall behind is kept too, so that a shutter open by day leaves no trace when it is closed.
    const Canvas picture = draw(Hour::Day), lookByNight = draw(Hour::Night);
    const Point corner = CornerOf(picture, center);
    const Box box{corner.X, corner.Y, picture.Width() + 1, picture.Height() + 2};
    Canvas night = Ground().Cropped(box);
    night.Blit(Silhouette(lookByNight, Dusk.WithAlpha(48)), {1, 2});
    night.Blit(lookByNight, {});
    // Hung after the night's wall was copied and before the day's is, so that one copy lacks the
    // day's picture and the other holds it with its shadow.
    Hang(picture, center);
    _nightLook.push_back({.Day = Ground().Cropped(box), .Night = std::move(night), .Corner = corner});
}

void Room::HangWindow(const std::function<Canvas(Hour)>& draw, Point center) {
    HangByHour(draw, center);
    // Takes off the shadow's column before the three quarters are worked out: a window 40 wide is
    // stored as 41 and lets in a patch of 30.
    const int width = (_nightLook.back().Day.Width() - 1) * 3 / 4;
    Sunlight(center.X - width / 2, width);
}

void Room::HangLamp(const Canvas& lamp, Point center) {
    Hang(lamp, center);
    Light({center.X, center.Y + lamp.Height() / 2}, 26);
}

void Room::Lay(const Canvas& picture, Point center) {
    Ground().Blit(picture, CornerOf(picture, center));
}

// Nothing is drawn yet; PaintStanding does that in order of depth. What blocks the way is the part
// of the picture over the floor, one pixel in from its edges. With the floor starting at row 80, a
// picture 20 wide and 30 high at foot {100, 90} covers rows 60 to 89 and blocks rows 80 to 88,
// columns 91 to 108.
void Room::Put(const Canvas& picture, Point foot) {
    _standing.push_back({picture, foot});
    const Box covered = picture.Bounds().Moved(foot.X - picture.Width() / 2, foot.Y - picture.Height());
    if (const Box blocked = covered.Inset(1).Intersect(_floor); !blocked.Empty())
        _place.Block(blocked);
}

// A patch starts 14 rows below the wall, and PaintSunbeams fills that gap. Queuing one is also
// what makes Finish paint a night picture.
void Room::Sunlight(int left, int width) {
    _sunlight.push_back({left, _floor.Y + 14, width, 40});
}

void Room::Light(Point center, int radius) {
    _pools.push_back({center, radius});
}

void Room::Exit(int x, std::string to, const Canvas& mat, std::string label) {
    const Point inside{x, _floor.Bottom() - 20};
    _doorway = {x - DoorwayWidth / 2, _floor.Bottom(), DoorwayWidth, FrontWall};
    _place.Floor({_doorway.X + 3, inside.Y, DoorwayWidth - 6, _place.Height() - inside.Y});
    _place.Add({.To = std::move(to),
                .Label = std::move(label),
                .At = {x, _place.Height() - 6},
                .Arrival = inside,
                .Height = 2});
    _place.Spawn(inside);
    Lay(mat, {x, _floor.Bottom() - 7});
    _pools.push_back({.Center = {x, _floor.Bottom()}, .Radius = 44, .ByDay = true});
}

void Room::BackDoor(int x, std::string to, std::string label) {
    _place.Floor({x - 13, _floor.Y - 10, 26, 24});
    _place.Add({.To = std::move(to),
                .Label = std::move(label),
                .At = {x, _floor.Y - 9},
                .Arrival = {x, _floor.Y + 20},
                .Height = 16});
}

Place Room::Finish() {
    if (!_sunlight.empty()) {
        // Kept before any light is painted, since the night pass draws shade, shadows and
        // furniture into the ground itself.
        Canvas day = Ground();
        // Only where nothing has been hung or stood in front since.
        for (const auto& [byDay, byNight, corner] : _nightLook)
            Ground().Filter({corner.X, corner.Y, byDay.Width(), byDay.Height()}, [&](int x, int y, Pixel pixel) {
                const Point at{x - corner.X, y - corner.Y};
                return pixel == byDay.At(at.X, at.Y) ? byNight.At(at.X, at.Y) : pixel;
            });
        Paint(Hour::Night);
        // Hands over the night picture and puts the unlit day back in one step, ready for the
        // second pass.
        _place.SetRoomNight(std::exchange(Ground(), std::move(day)));
    }
    Paint(Hour::Day);
    return std::move(_place);
}

// The order matters. Reflections copy the wall before it is shaded, sunlight falls on the floor
// before furniture is drawn over it, and beams come after so that they pass in front. The wall
// tops and doorway follow the light, which would otherwise tint them.
void Room::Paint(Hour hour) {
    const bool day = hour == Hour::Day;
    if (_polished)
        PaintReflections();
    ShadeCorners();
    if (day)
        PaintSunlight();
    PaintStanding();
    if (day)
        PaintSunbeams();
    PaintLight(hour);
    PaintWallTops();
    PaintDoorway(hour);
}

void Room::ShadeCorners() {
    const Pixel shade = Dusk.WithAlpha(36);
    Ground().Fill({_floor.X, _floor.Y, _floor.W, 4}, shade);
    Ground().Fill({_floor.X, WallThickness, _floor.W, 7}, shade);
    Ground().Fill({_floor.X, 0, 5, _floor.Bottom()}, shade);
    Ground().Fill({_floor.Right() - 2, 0, 2, _floor.Bottom()}, shade);
}

void Room::PaintSunlight() {
    for (Box patch : _sunlight)
        Ground().Filter(_floor, [&](int x, int y, Pixel pixel) {
            const Point slanted{x - Slant(y - _floor.Y), y};
            // With the patch 40 rows high, 40 / 3 is 13, so the crossbar takes its rows 26 and 27;
            // the upright is 3 pixels wide.
            const bool glazingBar = std::abs(slanted.X - patch.Center().X) < 2 || (y - patch.Y) / 2 == patch.H / 3;
            return patch.Contains(slanted) && !glazingBar ? Mix(Warmed(pixel, 0.14f), Lamplight, 0.24f) : pixel;
        });
}

void Room::PaintReflections() {
    Canvas mirrored(_place.Width(), _floor.Bottom());
    const auto mirror = [&](const Canvas& picture, Point foot) {
        // The nine rows nearest the foot, turned over. Five keep full strength and four drop to
        // half, so after the final 0.2 they show at about 0.2 and 0.1.
        Canvas image = picture.FlippedY().Cropped({0, 0, picture.Width(), 9});
        image.Filter(image.Bounds(), [](int, int y, Pixel pixel) {
            return pixel.A < 255 ? Clear : pixel.WithAlpha(y < 5 ? 255 : 128);
        });
        mirrored.Blit(image, {foot.X - picture.Width() / 2, foot.Y});
    };
    mirror(Ground().Cropped({0, 0, _place.Width(), _floor.Y}), {_place.Width() / 2, _floor.Y});
    for (const auto& [picture, foot] : _standing)
        mirror(picture, foot);
    Ground().Blit(mirrored, {}, 0.2f);
}

void Room::PaintSunbeams() {
    for (Box patch : _sunlight)
        Ground().Filter({0, _floor.Y - 26, _place.Width(), 26 + patch.Y - _floor.Y}, [&](int x, int y, Pixel pixel) {
            const int across = x - Slant(y - _floor.Y) - patch.X;
            if (across < 0 || across >= patch.W || across % 19 > 11)
                return pixel;
            const bool mote = Hash(x, y) % 150 == 0;
            return Mix(pixel, Lamplight, mote ? 0.7f : 0.13f);
        });
}

void Room::PaintStanding() {
    // Drawn from back to front. Among things on the same row the sort is stable, so the one put
    // later covers the earlier.
    std::stable_sort(_standing.begin(), _standing.end(),
                     [](const Standing& a, const Standing& b) { return a.Foot.Y < b.Foot.Y; });
    // The shadows are gathered in solid colour and laid down once, so that overlapping ones get no
    // darker, and before the furniture, so that none falls across a neighbour.
    Canvas shadows(_place.Width(), _place.Height());
    for (const auto& [picture, foot] : _standing)
        for (Point cast : {Point{0, 1}, Point{2, 2}, Point{4, 2}})
            shadows.Stand(Silhouette(picture, Dusk), foot + cast);
    Ground().Blit(shadows, {}, 0.26f);
    for (const auto& [picture, foot] : _standing)
        Ground().Stand(picture, foot);
}

void Room::PaintLight(Hour hour) {
    // With no daylight the room is as bright as its lamps make it, darkest in the corners they do not reach. There
    // the shade is the blue of the night, and it warms to an ember brown at the edge of a lamp's pool.
    const bool night = hour == Hour::Night;
    const float ambient = night ? -NightDarkness : 0, poolStrength = night ? 5.5f : 3.f;
    const int darkest = night ? -NightDarkness - 3 : -3, brightest = 2;
    const float shadePerBand = night ? 0.085f : 0.075f, warmthPerBand = night ? 0.1f : 0.05f;
    const Point middle{_place.Width() / 2, _place.Height() * 5 / 9};
    Ground().Filter(Ground().Bounds(), [&](int x, int y, Pixel pixel) {
        // Both run from -1 towards 1 and are raised to the fourth power, which keeps the middle
        // flat: halfway to the side `edge` is 0.25, at the side 1.
        const float across = float(x - middle.X) / float(middle.X), down = float(y - middle.Y) / float(middle.Y);
        const float edge = std::sqrt(across * across * across * across + down * down * down * down);
        float glow = 0;
        for (const Pool& pool : _pools) {
            if (night && pool.ByDay)
                continue;
            // Counting the vertical distance twice flattens the pool: a radius of 26 reaches 26
            // pixels sideways but about 18 up and down.
            const Point away = Point{x, y} - pool.Center;
            glow += std::max(1 - std::sqrt(float(away.X * away.X + 2 * away.Y * away.Y)) / float(pool.Radius), 0.f);
        }
        // In mid-room at night, right under a lone lamp, this is 0 - 4 + 5.5 = 1.5. Rounding then
        // gives 2 on dithered pixels and 1 on the rest, which blends neighbouring bands.
        const float level = std::min(0.6f - 2.7f * edge, 0.f) + ambient + poolStrength * glow;
        const bool dither = Dithered(x, y, 0.5f);
        const int band = std::clamp(int(std::floor(level + (dither ? 0.56f : 0.44f))), darkest, brightest);
        if (band >= 0)
            return night ? Mix(Warmed(pixel, warmthPerBand * float(band)), Lamplight, 0.08f * float(band))
                         : Warmed(pixel, warmthPerBand * float(band));
        const bool warm = night && glow * 3 + (dither ? 0.1f : 0) > 0.55f;
        return Mix(pixel, night ? (warm ? Ember : NightShade) : Dusk, -shadePerBand * float(band));
    });
}

void Room::PaintWallTops() {
    const Box outer{0, 0, _place.Width(), _floor.Bottom() + WallThickness};
    // Saved first, because the bricks and the frames below run straight across the opening.
    const Canvas doorway = Ground().Cropped(_doorway);
    Cover({0, outer.Bottom(), outer.W, FrontWall - WallThickness},
          Bricks({Ink, Hex(0x3a2630), Hex(0x4c3236), Hex(0x5e403c)}, Ink));
    const Pixel layers[WallThickness] = {Ink, Ebony[2], Ebony[1], Ebony[1], Ebony[3], Ebony[0]};
    for (int depth = 0; depth < WallThickness; ++depth)
        Ground().Frame(outer.Inset(depth), layers[depth]);
    Ground().Blit(doorway, _doorway.Corner());
}

void Room::PaintDoorway(Hour hour) {
    const Box steps{_doorway.X, _doorway.Y + 5, _doorway.W, 11};
    Bevel(Ground(), {steps.X, steps.Y, steps.W, 6}, Plaster);
    Bevel(Ground(), {steps.X, steps.Y + 6, steps.W, 5}, Plaster, 1);
    // At night the steps go down into the dark outside, lit a little from the room.
    if (hour == Hour::Night)
        Ground().Filter(steps, [&](int, int y, Pixel pixel) {
            // Multiplying keeps the bevels visible while the lower step turns darker than the
            // upper.
            return (Color(pixel) * Color(y < steps.Y + 6 ? Hex(0x8a7c90) : Hex(0x565a84))).ToBytes();
        });
    Canvas post(5, FrontWall, _trim[1]);
    post.VLine(4, 0, FrontWall, _trim[0]);
    Bevel(post, {0, 0, 5, 6}, _trim);
    for (int x : {_doorway.X - 1, _doorway.Right() + 1})
        Ground().Stand(Inked(post), {x, _place.Height()});
}

} // namespace Dovi::Art::City::Indoors
