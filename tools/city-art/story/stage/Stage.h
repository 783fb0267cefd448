#pragma once

#include "story/stage/Material.h"

#include <functional>
#include <vector>

namespace Dovi::Art::Story {

/// Always level, so uprights stay upright; looking up or down moves the horizon instead.
struct Camera {
    Vec3 Eye{0, 1.6f, 0};
    /// Degrees to the right.
    float Turn = 0;
    /// Pixels that a metre covers at a metre's distance.
    float Focal = 330;
    /// The pixel straight ahead.
    Vec2 Vanishing{240, 150};
    Vec2i Size{480, 270};

    Vec2 Project(Vec3 seen) const { return Vanishing + Vec2(seen.x, -seen.y) * (Focal / seen.z); }
    /// Scaled so that its z is 1.
    Vec3 RayThrough(Vec2 pixel) const { return {(pixel.x - Vanishing.x) / Focal, (Vanishing.y - pixel.y) / Focal, 1}; }
};

/// A parallelogram or a triangle, as the camera sees it.
struct Face {
    Vec3 Corner, Across, Along;
    bool Triangle = false;
    Vec3 Normals[3];
    Vec2 Texture, TextureAcross, TextureAlong;
    int Surface = 0;
    int Thing = 0;
};

struct Lamp {
    Vec3 At;
    Rgb Color;
    float Reach;
    /// The radius of the glow in the air about it.
    float Halo = 0;
};

/// Drawn one pixel wide however far away it is.
struct Thread {
    Vec3 From, To;
    Rgb Color;
};

/// A ring of a turned shape: its radius and its height.
using Ring = Vec2;

/// A place built as a model, from which a picture takes its perspective, light and shadows.
class Stage {
public:
    explicit Stage(const Camera& camera);

    /// Builds with the origin moved to `at`, turned anticlockwise as seen from above.
    void Place(Vec3 at, float turn, const std::function<void()>& build, float scale = 1);
    /// No outlines are drawn between the shapes built here.
    void AsOne(const std::function<void()>& build);

    void Panel(Vec3 corner, Vec3 across, Vec3 along, const Material& material);
    void Triangle(Vec3 a, Vec3 b, Vec3 c, const Material& material);
    /// Corners in order round it; the pattern runs along the first edge.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Material& material);
    void Floor(Vec2 from, Vec2 to, float height, const Material& material);
    void Box(Vec3 from, Vec3 to, const Material& material);
    /// A box standing on `foot`.
    void Block(Vec3 foot, Vec3 size, const Material& material);
    void Rod(Vec3 from, Vec3 to, float radius, const Material& material);
    void Taper(Vec3 from, Vec3 to, Vec2 radii, const Material& material);
    void Turned(Vec3 foot, const std::vector<Ring>& rings, const Material& material, int sides = 12);
    void Ball(Vec3 centre, Vec3 radii, const Material& material);
    /// A diamond that faces the viewer, `pixels` long, lit as though it faced `facing`.
    void Dab(Vec3 at, Vec2 pixels, float slant, Vec3 facing, Pixel color);
    /// An upright picture, sized so that each of its pixels is one of the finished picture's.
    void Sign(Vec3 centre, const Canvas& picture, float glow = 0.3f);
    /// The same, standing on `foot`.
    void Cutout(Vec3 foot, const Canvas& picture, float glow = 0.5f);
    /// A picture stretched over a panel.
    void Print(Vec3 corner, Vec3 across, Vec3 along, const Canvas& picture, float glow = 0);
    void Line(Vec3 from, Vec3 to, Pixel color);
    void Cable(Vec3 from, Vec3 to, float sag, Pixel color);
    void Light(Lamp lamp);

    /// A point and a direction of the present place, as the camera sees them.
    Vec3 Seen(Vec3 point) const { return _origin + Turn(point); }
    Vec3 Turn(Vec3 direction) const;
    Point PixelAt(Vec3 point) const;
    /// How many pixels a unit of the present place covers at `at`.
    float PixelsPerUnit(Vec3 at) const;
    bool InView(Vec3 at, float margin) const;

    const Camera& View() const { return _camera; }
    const std::vector<Face>& Faces() const { return _faces; }
    const std::vector<Lamp>& Lamps() const { return _lamps; }
    const std::vector<Thread>& Threads() const { return _threads; }
    const Material& SurfaceOf(const Face& face) const { return _surfaces[std::size_t(face.Surface)]; }

private:
    void Begin(const Material& material);
    Face& AddFace(Vec3 corner, Vec3 across, Vec3 along, bool triangle);
    void AddPicture(Vec3 corner, Vec3 across, Vec3 along, const Canvas& picture, float glow);
    void AddFacing(Vec2 foot, float depth, const Canvas& picture, float glow);
    void Revolve(Vec3 foot, Vec3 axis, Vec3 side, Vec3 depth, const std::vector<Ring>& rings, int sides);

    Camera _camera;
    Vec3 _origin{0};
    float _turn = 0;
    float _scale = 1;
    int _thing = 0;
    int _groups = 0;
    std::vector<Face> _faces;
    std::vector<Material> _surfaces;
    std::vector<Lamp> _lamps;
    std::vector<Thread> _threads;
};

/// The point `share` of the way along a line that sags.
Vec3 Sagging(Vec3 from, Vec3 to, float sag, float share);

} // namespace Dovi::Art::Story
