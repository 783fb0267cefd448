/*
 * Builds a scene out of simple shapes and stores it as faces, threads and lamps already turned
 * into the camera's frame, with the eye at zero. _origin, _turn and _scale describe the current
 * local frame, which Place changes for the length of a callback. A shape first calls Begin, which
 * stores its material and usually gives it a new thing number, and then adds faces that refer to
 * both. Those numbers later decide where the painter draws outlines. Several shapes look up their
 * size in pixels to choose how finely they are built.
 */
#include "story/stage/Stage.h"

#include <tuple>

namespace Dovi::Art::Story {
namespace {

// Threads are cut at this depth and PixelsPerUnit never divides by less, so nothing at or behind
// the eye upsets the projection.
constexpr float NearestDepth = 0.4f;

Material PictureMaterial(const Canvas& picture, float glow) {
    Material material;
    // The canvas is copied, so the caller's picture need not outlive the stage.
    material.Picture = std::make_shared<Canvas>(picture);
    material.Glow = glow;
    material.Outlined = false;
    return material;
}

} // namespace

Vec3 Sagging(Vec3 from, Vec3 to, float sag, float share) {
    // A parabola that drops by the full sag at the middle and by three quarters of it at a quarter
    // of the way, with both ends fixed.
    return from + (to - from) * share - Up * (4 * sag * share * (1 - share));
}

Stage::Stage(const Camera& camera) : _camera(camera), _turn(camera.Turn) {
    // Makes the eye the zero point; Turn already needs _turn, which the initialisers have set.
    _origin = -Turn(camera.Eye);
}

Vec3 Stage::Turn(Vec3 direction) const {
    // Lengths are scaled too, so the result is a unit vector only at scale 1. At a turn of 90,
    // local x points away and local z to the left.
    return (Heading(_turn) * direction.x + Up * direction.y + Heading(_turn + 90) * direction.z) * _scale;
}

void Stage::Place(Vec3 at, float turn, const std::function<void()>& build, float scale) {
    const auto outer = std::tuple(_origin, _turn, _scale);
    // The new origin is found first, while the outer turn and scale still hold. Turns add up and
    // scales multiply, so half within half is a quarter.
    _origin = Seen(at);
    _turn += turn;
    _scale *= scale;
    build();
    std::tie(_origin, _turn, _scale) = outer;
}

void Stage::AsOne(const std::function<void()>& build) {
    // Only the outermost group takes a new number, and Begin takes none meanwhile, so all parts
    // count as one thing with no outlines between them.
    if (_groups++ == 0)
        ++_thing;
    build();
    --_groups;
}

Point Stage::PixelAt(Vec3 point) const {
    const Vec2i pixel = _camera.Project(Seen(point));
    return {pixel.x, pixel.y};
}

float Stage::PixelsPerUnit(Vec3 at) const {
    // A unit at depth 10 with a focal length of 400 and a scale of 0.5 covers 20 pixels.
    return _scale * _camera.Focal / std::max(Seen(at).z, NearestDepth);
}

bool Stage::InView(Vec3 at, float margin) const {
    // The margin is in local units. Only the columns are tested, so a thing above or below the
    // picture still counts as in view.
    const float reach = margin * PixelsPerUnit(at), column = _camera.Project(Seen(at)).x;
    return Seen(at).z > NearestDepth && column > -reach && column < float(_camera.Size.x) + reach;
}

// Must run before AddFace, which refers to the last stored surface and the current thing.
void Stage::Begin(const Material& material) {
    _surfaces.push_back(material);
    if (_groups == 0)
        ++_thing;
}

Face& Stage::AddFace(Vec3 corner, Vec3 across, Vec3 along, bool triangle) {
    // Takes vectors already in the camera's frame. The tiny additions here and below keep a face
    // without area from dividing by zero.
    const Vec3 normal = glm::normalize(glm::cross(across, along) + Vec3(0, 1e-15f, 0));
    const Vec3 level = glm::normalize(across + Vec3(1e-9f, 0, 0)), rise = glm::cross(normal, level);
    // Texture lengths are divided by the scale, so bricks shrink along with a scaled model. A
    // slanting side is split into its run and rise, which keeps courses level. Callers finish with
    // the returned face before adding the next.
    return _faces.emplace_back(Face{.Corner = corner,
                                    .Across = across,
                                    .Along = along,
                                    .Triangle = triangle,
                                    .Normals = {normal, normal, normal},
                                    .Texture = Vec2(0),
                                    .TextureAcross = Vec2(glm::length(across), 0) / _scale,
                                    .TextureAlong = Vec2(glm::dot(along, level), glm::dot(along, rise)) / _scale,
                                    .Surface = int(_surfaces.size()) - 1,
                                    .Thing = _thing});
}

void Stage::Panel(Vec3 corner, Vec3 across, Vec3 along, const Material& material) {
    Begin(material);
    // Starting the pattern at the panel's own place lets it run on between neighbours: a panel
    // from x = 0 to 2 is continued by one that starts at 2.
    AddFace(Seen(corner), Turn(across), Turn(along), false).Texture.x = corner.x + corner.z;
}

void Stage::Triangle(Vec3 a, Vec3 b, Vec3 c, const Material& material) {
    Begin(material);
    AddFace(Seen(a), Turn(b - a), Turn(c - a), true);
}

void Stage::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Material& material) {
    Begin(material);
    // Both triangles share the edge from a to c, so the second takes over its texture vector and
    // the pattern crosses without a seam. For a (0, 0), b (4, 0), c (3, 2) and d (1, 2) that is
    // (3, 2), and d gets (1, 2).
    const Vec2 diagonal = AddFace(Seen(a), Turn(b - a), Turn(c - a), true).TextureAlong;
    const Vec3 level = glm::normalize(b - a);
    const float run = glm::dot(d - a, level);
    Face& second = AddFace(Seen(a), Turn(c - a), Turn(d - a), true);
    second.TextureAcross = diagonal;
    second.TextureAlong = {run, glm::length(d - a - level * run)};
}

void Stage::Floor(Vec2 from, Vec2 to, float height, const Material& material) {
    Panel({from.x, height, from.y}, Right * (to.x - from.x), Away * (to.y - from.y), material);
}

void Stage::Box(Vec3 from, Vec3 to, const Material& material) {
    Begin(material);
    // Any two opposite corners will do, since the lower one and the size are worked out here.
    const Vec3 low = glm::min(from, to), size = glm::abs(to - from), corner = Seen(low);
    const Vec3 x = Turn(Right * size.x), y = Turn(Up * size.y), z = Turn(Away * size.z);
    for (const float far : {0.f, 1.f}) {
        AddFace(corner + z * far, x, y, false).Texture = {low.x, low.y};
        AddFace(corner + x * far, z, y, false).Texture = {low.z, low.y};
        AddFace(corner + y * far, x, z, false).Texture = {low.x, low.z};
    }
}

void Stage::Block(Vec3 foot, Vec3 size, const Material& material) {
    const Vec3 half(size.x / 2, 0, size.z / 2);
    Box(foot - half, foot + half + Up * size.y, material);
}

void Stage::Revolve(Vec3 foot, Vec3 axis, Vec3 side, Vec3 depth, const std::vector<Ring>& rings, int sides) {
    const float step = 360.f / float(sides);
    const auto outwards = [&](int at) { return side * Cos(step * float(at)) + depth * Sin(step * float(at)); };
    float girth = 0, climbed = 0;
    // One side's width at the widest ring serves for all bands, so the pattern's columns stay in
    // line where the shape narrows.
    for (const Ring ring : rings)
        girth = std::max(girth, 2 * Pi * ring.x * glm::length(side) / float(sides));
    const auto slopeOf = [&](std::size_t band) { return glm::normalize(rings[band + 1] - rings[band]); };
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        // A gentle bend is shaded round; a sharp one keeps its edge.
        const auto blended = [&](std::size_t other) {
            // For the first band, band - 1 wraps round to a huge number and fails the first test,
            // so the band keeps its own slope. The limit of 0.7 allows bends up to about 45
            // degrees.
            const bool gentle = other < rings.size() - 1 && glm::dot(slopeOf(band), slopeOf(other)) > 0.7f;
            return gentle ? slopeOf(band) + slopeOf(other) : slopeOf(band);
        };
        const Vec2 slopes[] = {blended(band - 1), blended(band + 1)};
        const float length = Distance(rings[band], rings[band + 1]) * glm::length(axis);
        for (int at = 0; at < sides; ++at)
            for (const int flip : {0, 1}) {
                // Flip 0 and 1 give the two triangles of one side, starting from opposite corners;
                // the signs of the texture vectors below follow suit.
                const Vec2i corners[] = {{at + flip, flip}, {at + 1 - flip, flip}, {at + flip, 1 - flip}};
                Vec3 points[3], normals[3];
                for (int i = 0; i < 3; ++i) {
                    const Ring ring = rings[band + std::size_t(corners[i].y)];
                    const Vec2 slope = slopes[corners[i].y];
                    points[i] = Seen(foot + outwards(corners[i].x) * ring.x + axis * ring.y);
                    // The slope turned by a right angle: a straight wall faces outwards, and one
                    // that narrows upwards also faces up. Rings must therefore run from foot to
                    // top.
                    normals[i] = glm::normalize(
                        Turn(glm::normalize(outwards(corners[i].x)) * slope.y - glm::normalize(axis) * slope.x));
                }
                Face& face = AddFace(points[0], points[1] - points[0], points[2] - points[0], true);
                std::copy(normals, normals + 3, face.Normals);
                face.Texture = {girth * float(at + flip), climbed + length * float(flip)};
                face.TextureAcross = {flip ? -girth : girth, 0};
                face.TextureAlong = {0, flip ? -length : length};
            }
        climbed += length;
    }
}

void Stage::Taper(Vec3 from, Vec3 to, Vec2 radii, const Material& material) {
    Begin(material);
    const Vec3 axis = glm::normalize(to - from);
    // An axis close to Away would leave almost nothing of the cross product, so Up takes its place
    // there.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.z) > 0.9f ? Up : Away));
    const float length = glm::length(to - from);
    const int sides = radii.x * PixelsPerUnit(from) > 4 ? 14 : 6;
    // The rings of radius zero close both ends.
    Revolve(from, axis, side, glm::cross(axis, side), {{0, 0}, {radii.x, 0}, {radii.y, length}, {0, length}}, sides);
}

void Stage::Rod(Vec3 from, Vec3 to, float radius, const Material& material) {
    // A radius below 0.6 pixels becomes a thread, as faces that thin would be missed by some rays;
    // below 1.2 it stays solid but unlined.
    const float pixels = radius * PixelsPerUnit((from + to) / 2.f);
    if (pixels < 0.6f)
        Line(from, to, ToPixel(Shift(material.Base, -1.5f)));
    else
        Taper(from, to, Vec2(radius), pixels < 1.2f ? material.Unlined() : material);
}

void Stage::Turned(Vec3 foot, const std::vector<Ring>& rings, const Material& material, int sides) {
    Begin(material);
    Revolve(foot, Up, Right, Away, rings, sides);
}

void Stage::Ball(Vec3 centre, Vec3 radii, const Material& material) {
    Begin(material);
    // Four bands bend by 45 degrees, whose cosine of 0.707 just passes as gentle in Revolve; fewer
    // would show hard edges.
    const int bands = radii.x * PixelsPerUnit(centre) > 6 ? 9 : 4;
    std::vector<Ring> rings;
    for (int ring = 0; ring <= bands; ++ring)
        rings.push_back({Sin(180.f * float(ring) / float(bands)), -Cos(180.f * float(ring) / float(bands))});
    Revolve(centre, Up * radii.y, Right * radii.x, Away * radii.z, rings, bands * 2);
}

void Stage::Dab(Vec3 at, Vec2 pixels, float slant, Vec3 facing, Pixel color) {
    Material material(color);
    material.Leaf = true;
    material.Outlined = false;
    Begin(material);
    // The size is given in pixels and holds at any distance or scale: at depth 10 and focal length
    // 400, 8 pixels are 0.2 m.
    const Vec2 half = pixels * _scale / PixelsPerUnit(at) / 2.f;
    const Vec3 length = Vec3(Cos(slant), Sin(slant), 0) * half.x, width = Vec3(-Sin(slant), Cos(slant), 0.9f) * half.y;
    // A diamond whose middle is exactly the given point, where the painter measures a leaf's
    // light. Its normals come from facing, not from its shape.
    Face& face = AddFace(Seen(at) - length, length + width, length - width, false);
    std::fill(face.Normals, face.Normals + 3, glm::normalize(Turn(facing)));
}

void Stage::AddPicture(Vec3 corner, Vec3 across, Vec3 along, const Canvas& picture, float glow) {
    Begin(PictureMaterial(picture, glow));
    Face& face = AddFace(corner, across, along, false);
    // The texture runs from 0 to 1, so the picture fills the face once.
    face.TextureAcross = {1, 0};
    face.TextureAlong = {0, 1};
}

void Stage::Print(Vec3 corner, Vec3 across, Vec3 along, const Canvas& picture, float glow) {
    AddPicture(Seen(corner), Turn(across), Turn(along), picture, glow);
}

void Stage::AddFacing(Vec2 foot, float depth, const Canvas& picture, float glow) {
    const Vec2 size(picture.Width(), picture.Height());
    // Rounding to a whole pixel, with a size of one screen pixel per picture pixel, keeps the
    // drawing sharp.
    const Vec3 corner = _camera.RayThrough(glm::round(foot - Vec2(size.x / 2, 0))) * depth;
    const float pixel = depth / _camera.Focal;
    AddPicture(corner, Right * (pixel * size.x), Up * (pixel * size.y), picture, glow);
    std::fill(_faces.back().Normals, _faces.back().Normals + 3, glm::normalize(Up - Away));
    // Set on the stored surface, since Begin has already copied the material.
    _surfaces.back().Leaf = true;
}

void Stage::Sign(Vec3 centre, const Canvas& picture, float glow) {
    // Lettering only stays whole when it faces the viewer, so the board swings out from a slanting wall.
    const Vec3 middle = Seen(centre), level = Turn(Right) / _scale;
    const float halfWidth = middle.z / _camera.Focal * float(picture.Width()) / 2;
    // How far the slanting wall comes forward across half the board. Straight ahead, a wall at 45
    // degrees gives half the board's width, and an unturned one gives 0.
    const float swing = halfWidth * std::abs(level.z / (level.x - level.z * middle.x / middle.z));
    AddFacing(_camera.Project(middle) + Vec2(0, float(picture.Height()) / 2), middle.z - swing, picture, glow);
    _surfaces.back().CastsShadow = swing < 0.15f;
}

void Stage::Cutout(Vec3 foot, const Canvas& picture, float glow) {
    AddFacing(_camera.Project(Seen(foot)), Seen(foot).z, picture, glow);
}

void Stage::Line(Vec3 from, Vec3 to, Pixel color) {
    Vec3 near = Seen(from), far = Seen(to);
    if (near.z > far.z)
        std::swap(near, far);
    if (far.z <= NearestDepth)
        return;
    // Cuts off the part that is too near: from depth -1 to 3 the line starts 0.35 of the way
    // along.
    if (near.z < NearestDepth)
        near += (far - near) * InverseLerp(near.z, far.z, NearestDepth);
    _threads.push_back({near, far, ToRgb(color)});
}

void Stage::Cable(Vec3 from, Vec3 to, float sag, Pixel color) {
    constexpr int Spans = 12;
    // Neighbouring spans compute their common point from the same share, so they meet without a
    // gap.
    for (int span = 0; span < Spans; ++span)
        Line(Sagging(from, to, sag, float(span) / Spans), Sagging(from, to, sag, float(span + 1) / Spans), color);
}

void Stage::Light(Lamp lamp) {
    // Only the place is converted; reach and halo keep their values whatever the scale of the
    // current frame.
    lamp.At = Seen(lamp.At);
    _lamps.push_back(lamp);
}

} // namespace Dovi::Art::Story
