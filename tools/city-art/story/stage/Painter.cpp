/*
 * Paints a stage by tracing one ray through each pixel and recording what it meets as a Spot, then
 * colouring the picture in steps that read those spots. Light and haze come first, then
 * reflections, outlines, threads, sunlit air, and last lamp halos and darkened corners.
 * Reflections copy colours that are shaded but not yet outlined, and threads and beams are laid
 * over the finished surfaces. After the first loop the spots no longer change, while _colors is
 * replaced or painted over. Positions are in the camera's frame, so z is depth.
 */
#include "story/stage/Painter.h"

#include "story/stage/Tracer.h"

namespace Dovi::Art::Story {
namespace {

constexpr Vec2i Neighbours[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
constexpr int CornerRays = 3;
constexpr int BeamSteps = 20;
constexpr float BeamDepth = 9;

/// What one pixel shows.
struct Spot {
    // Null where the ray met nothing; otherwise it points into the stage, which must not change
    // during painting.
    const Material* Surface = nullptr;
    int Thing = 0;
    // Stays Endless on an empty pixel, so the depth tests for threads, beams and halos need no
    // special case.
    Vec3 At{0, 0, Tracer::Endless};
    /// The face's own normal, and the rounded one that it is lit by.
    Vec3 Plane{0}, Normal{0};
    /// Where its light is measured.
    Vec3 Probe{0};
    Texel Paint;
    float Openness = 1;
    float Sunshine = 0;
};

Vec2 TextureAt(const Hit& hit) {
    return hit.On->Texture + hit.On->TextureAcross * hit.Within.x + hit.On->TextureAlong * hit.Within.y;
}

class Painter {
public:
    Painter(const Stage& stage, const Mood& mood, const Grid<Rgb>* backdrop)
        : _stage(stage), _camera(stage.View()), _mood(mood), _sun(glm::normalize(stage.Turn(mood.Sun))), _tracer(stage),
          _backdrop(backdrop), _spots(_camera.Size), _colors(_camera.Size) {}

    Canvas Run() {
        _spots.Each([&](Vec2i pixel) { _spots[pixel] = Look(pixel); });
        Pass(&Painter::Shade);
        Pass(&Painter::Reflect);
        Pass(&Painter::Outline);
        for (const Thread& thread : _stage.Threads())
            Draw(thread);
        if (_mood.Beams > 0)
            AddBeams();
        Pass(&Painter::Finish);
        Canvas picture(_camera.Size.x, _camera.Size.y);
        _spots.Each([&](Vec2i pixel) {
            if (_backdrop || _spots[pixel].Surface)
                picture.Set(pixel.x, pixel.y, ToPixel(_colors[pixel]));
        });
        return picture;
    }

private:
    // The step writes to a fresh grid, so a pixel that reads colours elsewhere, as Reflect does,
    // sees the previous step's result and not a half-finished mixture.
    void Pass(Rgb (Painter::*step)(Vec2i) const) {
        Grid<Rgb> next(_camera.Size);
        next.Each([&](Vec2i pixel) { next[pixel] = (this->*step)(pixel); });
        _colors = std::move(next);
    }

    Vec3 RayThrough(Vec2i pixel) const { return _camera.RayThrough(Vec2(pixel) + 0.5f); }
    // How many metres one pixel covers at the spot's depth; offsets and tolerances are measured in
    // it so that they suit near and far things alike.
    float PixelSize(const Spot& spot) const { return spot.At.z / _camera.Focal; }

    Spot Look(Vec2i pixel) const {
        const Vec3 ray = RayThrough(pixel);
        const Hit hit = _tracer.Nearest(Vec3(0), ray);
        if (!hit.On)
            return {};
        const Face& face = *hit.On;
        Spot spot{.Surface = &_stage.SurfaceOf(face), .Thing = face.Thing, .At = ray * hit.Distance};
        spot.Plane = glm::normalize(glm::cross(face.Across, face.Along));
        // Faces may be wound either way, so the normal is turned towards the viewer.
        spot.Plane *= glm::dot(spot.Plane, ray) > 0 ? -1.f : 1.f;
        // Outside a triangle the weights can leave 0 to 1, but a parallelogram has three equal
        // normals and still gets that same normal.
        spot.Normal = glm::normalize(face.Normals[0] * (1 - hit.Within.x - hit.Within.y) +
                                     face.Normals[1] * hit.Within.x + face.Normals[2] * hit.Within.y);
        if (spot.Surface->Leaf) {
            // Measuring at the middle of the face gives the whole dab one answer about shadow.
            spot.Probe = face.Corner + (face.Across + face.Along) / 2.f + spot.Normal * (3 * PixelSize(spot));
        } else {
            spot.Normal *= glm::dot(spot.Normal, spot.Plane) < 0 ? -1.f : 1.f;
            // Lifted a little off the face, so that rays towards the light do not meet the face
            // they start from.
            spot.Probe = spot.At + spot.Plane * (0.3f * PixelSize(spot));
        }
        const Vec2 texture = TextureAt(hit);
        const auto stride = [&](Vec2i step) {
            return glm::abs(TextureAt(MeetPlane(face, Vec3(0), RayThrough(pixel + step))) - texture);
        };
        // The neighbouring rays are met with this face's plane even where they would miss the
        // face, so the footprint stays right at its edges.
        spot.Paint = Sample(*spot.Surface, texture, glm::max(stride({1, 0}), stride({0, 1})));
        spot.Sunshine = Sunshine(spot, pixel);
        spot.Openness = Openness(spot, pixel);
        return spot;
    }

    float Sunshine(const Spot& spot, Vec2i pixel) const {
        const float facing = glm::dot(spot.Normal, _sun);
        if (spot.Surface->Leaf) {
            const bool shaded = _tracer.Shaded(spot.Probe + _sun * (12 * PixelSize(spot)), _sun);
            // With facing at 0.5 this is 0.85 in the sun and 0.425 in shadow; at -0.5 it is still
            // 0.05, so light comes through from behind.
            return Band(Clamp01(0.45f + facing * 0.8f) * (shaded ? 0.5f : 1), 3, pixel, 0);
        }
        // The cheap test goes first and saves a shadow ray for faces turned away from the sun.
        if (facing < 0.02f || _tracer.Shaded(spot.Probe, _sun))
            return 0;
        return facing > 0.55f ? 1 : facing > 0.2f ? 0.8f : 0.5f;
    }

    /// Each pixel of a four-by-four tile tries different directions; `SmoothOpenness` pools them.
    float Openness(const Spot& spot, Vec2i pixel) const {
        if (spot.Surface->Leaf)
            return 0.85f + 0.25f * spot.Normal.y;
        constexpr float GoldenAngle = 137.508f;
        int open = 0;
        for (int ray = 0; ray < CornerRays; ++ray) {
            // The index runs from 0 to 47 over a tile, and one pixel's three rays are 16 apart, so
            // they fall in the upper, middle and lower third of the sphere.
            const float index = float(ray * 16 + (pixel.x & 3) * 4 + (pixel.y & 3));
            const float height = 1 - (2 * index + 1) / (16 * CornerRays);
            const Vec3 scatter = Heading(index * GoldenAngle) * std::sqrt(1 - height * height) + Up * height;
            // Adding the normal to a point on the unit sphere favours directions straight out of
            // the face. The factor 1.05 keeps the sum from vanishing when the two are opposite.
            open += !_tracer.Shaded(spot.Probe, glm::normalize(spot.Plane * 1.05f + scatter), _mood.CornerReach);
        }
        return float(open) / CornerRays;
    }

    float SmoothOpenness(Vec2i pixel) const {
        const Spot& spot = _spots[pixel];
        if (spot.Surface->Leaf)
            return spot.Openness;
        float sum = 0, weight = 0;
        for (int y = -4; y < 4; ++y)
            for (int x = -4; x < 4; ++x) {
                // The eight-by-eight window holds each of the sixteen ray patterns four times.
                // Other things and sharply turned faces are left out, so darkness does not leak
                // over an edge.
                const Spot& other = _spots[pixel + Vec2i(x, y)];
                if (other.Thing == spot.Thing && glm::dot(other.Plane, spot.Plane) > 0.6f) {
                    sum += other.Openness;
                    ++weight;
                }
            }
        // Two imagined neighbours at 0.7 steady small samples: a lone closed pixel gives 1.4 / 3,
        // about 0.47, instead of 0.
        return (sum + 2 * 0.7f) / (weight + 2);
    }

    Rgb Lamplight(const Spot& spot, Vec2i pixel) const {
        Rgb light(0);
        for (const Lamp& lamp : _stage.Lamps()) {
            const Vec3 towards = lamp.At - spot.Probe;
            const float distance = glm::length(towards), nearness = 1 - distance / lamp.Reach;
            const float facing = spot.Surface->Picture ? 0.6f : glm::dot(spot.Normal, towards) / distance;
            // Must come before the square root below, which has no answer for a negative nearness.
            if (nearness <= 0 || facing <= 0)
                continue;
            const float strength = Band(nearness * std::sqrt(nearness) * (0.55f + 0.6f * facing), 7, pixel, 0.04f);
            // The ray ends at 0.98 of the way, so that whatever sits right at the lamp does not
            // block it.
            if (strength > 0 && !_tracer.Shaded(spot.Probe, towards, 0.98f))
                light += lamp.Color * strength;
        }
        return light;
    }

    Rgb Hazed(Rgb color, float depth) const {
        // At a depth equal to HazeDistance the share is one half. The fixed pixel keeps the haze
        // steps the same all over the picture.
        return Mix(color, _mood.Haze, Band(depth / (depth + _mood.HazeDistance), 16, {0, 0}, 0));
    }

    bool InFront(const Spot& near, const Spot& far) const {
        if (!near.Surface || near.Thing == far.Thing || near.At.z >= far.At.z)
            return false;
        // A thing lying almost in the far plane, like a poster on a wall, does not count as in
        // front and so gets no line around it.
        return !far.Surface || std::abs(glm::dot(near.At - far.At, far.Plane)) > 2.2f * PixelSize(near);
    }

    /// Steps along the ramp for a joint between two pieces, a lit rim, or an edge that catches the light.
    float Accent(Vec2i pixel) const {
        const Spot &spot = _spots[pixel], &above = _spots[pixel + Vec2i(0, -1)];
        const Spot& sunward = _spots[pixel + Vec2i(_sun.x < 0 ? -1 : 1, 0)];
        if (spot.Surface->Leaf || spot.Surface->Picture)
            return 0;
        const float clarity = spot.At.z < _mood.LineDistance ? 1 : 0.5f;
        for (const Spot* other : {&above, &sunward}) {
            const bool folded = other->Thing == spot.Thing && glm::dot(other->Normal, spot.Normal) < 0.5f;
            if (spot.Surface->Outlined && (InFront(spot, *other) || (folded && other == &above)))
                return clarity * (spot.Sunshine > 0 ? 1.3f : 0.9f);
        }
        // Looking only down and right marks a joint on one of its two sides, which keeps it one
        // pixel wide.
        for (const Spot* other : {&_spots[pixel + Vec2i(0, 1)], &_spots[pixel + Vec2i(1, 0)]})
            if (other->Surface == spot.Surface && other->Paint.Piece != spot.Paint.Piece)
                return -0.9f * clarity;
        return 0;
    }

    Rgb Shade(Vec2i pixel) const {
        const Spot& spot = _spots[pixel];
        if (!spot.Surface)
            return _backdrop ? (*_backdrop)[pixel] : Rgb(0);
        const Rgb paint = Shift(spot.Paint.Color, Accent(pixel));
        const float upward = Band(0.5f + 0.5f * spot.Normal.y, 3, pixel, 0.001f);
        const float sunward = Band(glm::dot(spot.Normal, glm::normalize(Vec3(_sun.x, 0.3f, -0.35f))), 1.5f, pixel, 0);
        const float corner = Band(1 - SmoothOpenness(pixel), 2.6f, pixel, 0);
        // Corners darken only the ambient light; sunlight and lamps are added afterwards at full
        // strength.
        const Rgb ambient = Shift(Mix(_mood.Bounce, _mood.Skylight, upward), -2.3f * corner) * (1 + 0.13f * sunward);
        const Rgb light = ambient + _mood.Sunlight * spot.Sunshine + Lamplight(spot, pixel);
        // Light beyond 1 also adds a little of its own colour, so even dark paint brightens: a
        // light of 1.5 adds 0.06.
        const Rgb lit = paint * light + glm::max(light - 1.f, Rgb(0)) * 0.12f;
        // Glow is mixed in after the haze, so a glow of 1 shows the plain paint whatever the light
        // or distance.
        return Mix(Hazed(lit, spot.At.z), paint, spot.Surface->Glow);
    }

    Rgb Reflect(Vec2i pixel) const {
        const Spot& spot = _spots[pixel];
        if (!spot.Surface || spot.Surface->Gloss == 0 || spot.Plane.y < 0.9f)
            return _colors[pixel];
        const Vec3 ripple = Right * (pixel.y % 3 == 0 ? 1.2f / _camera.Focal : 0);
        // Flipping y is enough to mirror the ray because only nearly level faces get this far.
        // Every third row is bent sideways for a ripple.
        const Vec3 direction = RayThrough(pixel) * Vec3(1, -1, 1) + ripple;
        const Hit hit = _tracer.Nearest(spot.Probe, direction);
        const Vec2i source = _camera.Project(hit.On ? spot.Probe + direction * hit.Distance : direction);
        // The colour is looked up where the mirrored point falls in the picture, not shaded anew;
        // a ray that meets nothing reads the backdrop if there is one.
        const Rgb mirrored = hit.On || !_backdrop ? _colors[source] : (*_backdrop)[source];
        const Rgb flattened = glm::floor(mirrored * 7.f + 0.5f) / 7.f;
        // A weak gloss shows only a warm grey in steps of a seventh, taken from green: 0.5 becomes
        // 4/7.
        return Mix(_colors[pixel], spot.Surface->Gloss < 0.4f ? Rgb(flattened.g) * Rgb(1.1f, 1, 0.9f) : mirrored,
                   spot.Surface->Gloss);
    }

    Rgb Outline(Vec2i pixel) const {
        for (const Vec2i step : Neighbours) {
            const Spot& near = _spots[pixel + step];
            // The line is drawn on the farther pixel, just outside the nearer thing, which keeps
            // its full shape.
            if (!InFront(near, _spots[pixel]) || !near.Surface->Outlined || near.At.z > _mood.LineDistance)
                continue;
            const Rgb ink = Hazed(Shift(near.Paint.Color * _mood.Skylight, -3), near.At.z);
            const float strength = near.At.z < _mood.LineDistance / 2 ? 0.75f : 0.45f;
            // Taking the darker of the two means that an outline never brightens what is behind
            // it.
            return Mix(_colors[pixel], glm::min(ink, _colors[pixel]), strength);
        }
        return _colors[pixel];
    }

    void Draw(const Thread& thread) {
        const Vec2 from = glm::floor(_camera.Project(thread.From)), to = glm::floor(_camera.Project(thread.To));
        // At least 1, so that a thread within a single pixel does not divide by zero.
        const float steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1.f});
        for (float step = 0; step <= steps; ++step) {
            const Vec2i pixel = glm::floor(Lerp(from, to, step / steps) + 0.5f);
            // Along a line on the picture 1/z changes evenly, not z: halfway between depths 2 and
            // 10 the depth is 3.33, not 6. Stage::Line has already cut off anything too near for
            // this division.
            const float depth = 1 / Lerp(1 / thread.From.z, 1 / thread.To.z, step / steps);
            // The half percent of slack keeps a thread that touches a surface from being swallowed
            // by it.
            if (_colors.Holds(pixel) && depth * 0.995f < _spots[pixel].At.z)
                _colors[pixel] = Hazed(thread.Color * (_mood.Skylight + _mood.Sunlight * 0.4f), depth);
        }
    }

    void AddBeams() {
        Grid<float> sunlitAir(_camera.Size);
        sunlitAir.Each([&](Vec2i pixel) {
            const float stride = std::min(_spots[pixel].At.z, BeamDepth) / BeamSteps;
            // Neighbours in a two-by-two tile start at 0.12, 0.37, 0.62 and 0.87 of a step, which
            // hides the coarse steps once the taps below average them.
            const float stagger = float((pixel.x & 1) * 2 + (pixel.y & 1)) / 4 + 0.12f;
            for (int step = 0; step < BeamSteps; ++step)
                if (!_tracer.Shaded(RayThrough(pixel) * (stride * (float(step) + stagger)), _sun))
                    sunlitAir[pixel] += stride;
        });
        sunlitAir.Each([&](Vec2i pixel) {
            float sum = 0;
            for (int tap = 0; tap < 16; ++tap)
                sum += sunlitAir[pixel + Vec2i(tap % 4 - 2, tap / 4 - 2)] / 16;
            const float beam = Band(std::min(sum * _mood.Beams, 0.3f), 10, pixel, 0.02f);
            const bool mote = beam > 0 && HashUnit(pixel.x, pixel.y) > 0.9984f;
            _colors[pixel] = Mix(_colors[pixel], Hue(0xffe6a8), mote ? 0.75f : beam);
        });
    }

    Rgb Finish(Vec2i pixel) const {
        Rgb color = _colors[pixel];
        for (const Lamp& lamp : _stage.Lamps()) {
            // Skips lamps without a halo or behind the viewer, and those whose own pixel is
            // covered by something nearer by more than the halo's size.
            if (lamp.Halo == 0 || lamp.At.z <= 0 || _spots[_camera.Project(lamp.At)].At.z < lamp.At.z - lamp.Halo)
                continue;
            const float radius = lamp.Halo * _camera.Focal / lamp.At.z;
            const float nearness = Clamp01(1 - Distance(Vec2(pixel) + 0.5f, _camera.Project(lamp.At)) / radius);
            const Rgb tint = lamp.Color / std::max({lamp.Color.r, lamp.Color.g, lamp.Color.b});
            // Only a share of what is missing to 1 is added, so a halo cannot burn out the
            // picture.
            color += (1.f - glm::min(color, Rgb(1))) * tint * (0.7f * Band(nearness * nearness, 6, pixel, 0.12f));
        }
        // The centre lies at 40 percent of the height, so the lower corners darken more than the
        // upper ones. The backdrop is left as it is.
        const float outwards = SqrLength(Vec2(pixel) / Vec2(_camera.Size) * 2.f - Vec2(1, 0.8f)) / 2;
        return _spots[pixel].Surface ? Shift(color, -6 * _mood.Vignette * Band(outwards * outwards, 3, pixel, 0.025f))
                                     : color;
    }

    // The order matters: members are initialised as declared, and the grids take their size from
    // _camera.
    const Stage& _stage;
    const Camera& _camera;
    const Mood& _mood;
    const Vec3 _sun;
    const Tracer _tracer;
    const Grid<Rgb>* _backdrop;
    Grid<Spot> _spots;
    Grid<Rgb> _colors;
};

} // namespace

Canvas Paint(const Stage& stage, const Mood& mood, const Grid<Rgb>& backdrop) {
    return Painter(stage, mood, &backdrop).Run();
}

Canvas Paint(const Stage& stage, const Mood& mood) {
    return Painter(stage, mood, nullptr).Run();
}

} // namespace Dovi::Art::Story
