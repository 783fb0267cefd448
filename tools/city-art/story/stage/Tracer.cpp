/*
 * Gathers a stage's faces into a binary tree of bounding boxes and walks it to find the nearest
 * face a ray meets, or, for a shadow, whichever face it meets first. `Build` and `Split` reorder
 * the entries in place, so each node covers one unbroken run of them. `Trace` rejects whole boxes,
 * measures the faces in the leaves with `MeetPlane` and leaves the last word to `Stops`. The
 * entries point at the stage's own faces, so the stage must outlive the tracer and gain no faces
 * after it is built.
 */
#include "story/stage/Tracer.h"

#include <array>

namespace Dovi::Art::Story {
namespace {

constexpr int FacesPerLeaf = 4;
constexpr int Bins = 12;
/// Lets neighbouring faces overlap by a hair, so that no ray slips between them.
constexpr float Slack = 1e-4f;

} // namespace

Hit MeetPlane(const Face& face, Vec3 from, Vec3 direction) {
    const Vec3 side = glm::cross(direction, face.Along), offset = from - face.Corner;
    const float determinant = glm::dot(face.Across, side);
    // The ray runs along the plane, or the face has no area. `Trace` takes only positive
    // distances, so -1 counts as a miss.
    if (std::abs(determinant) < 1e-12f)
        return {&face, -1};
    const Vec3 lift = glm::cross(offset, face.Across);
    return {&face, glm::dot(face.Along, lift) / determinant,
            Vec2(glm::dot(offset, side), glm::dot(direction, lift)) / determinant};
}

void Tracer::Bounds::Add(const Bounds& other) {
    Low = glm::min(Low, other.Low);
    High = glm::max(High, other.High);
}

float Tracer::Bounds::Area() const {
    const Vec3 size = glm::max(High - Low, Vec3(0));
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

Tracer::Tracer(const Stage& stage) : _stage(stage) {
    for (const Face& face : stage.Faces()) {
        Bounds box;
        for (const Vec3 offset : {Vec3(0), face.Across, face.Along, face.Triangle ? Vec3(0) : face.Across + face.Along})
            box.Add({face.Corner + offset - Slack, face.Corner + offset + Slack});
        _entries.push_back({box, &face});
    }
    // A stage without faces still gets a root, an empty leaf, so `Trace` can read node 0.
    Build(0, int(_entries.size()));
}

/// Orders the entries into the two groups with the least area between them; answers the size of the first.
int Tracer::Split(int first, int count) {
    const auto begin = _entries.begin() + first, end = begin + count;
    Bounds centres;
    for (auto entry = begin; entry != end; ++entry)
        centres.Add({entry->Box.Low + entry->Box.High, entry->Box.Low + entry->Box.High});
    const auto binOf = [&](const Entry& entry, int axis) {
        const float centre = entry.Box.Low[axis] + entry.Box.High[axis];
        // The 0.01 keeps the farthest centre in the last bin: its share of 1 gives 11.99, so bin
        // 11, where a full 12 would pass the array's end.
        return int(InverseLerp(centres.Low[axis], centres.High[axis], centre) * (Bins - 0.01f));
    };
    float leastCost = std::numeric_limits<float>::max();
    int bestAxis = 0, bestBin = 0;
    for (int axis = 0; axis < 3; ++axis) {
        std::array<Node, Bins> bins;
        for (auto entry = begin; entry != end; ++entry) {
            Node& bin = bins[std::size_t(binOf(*entry, axis))];
            bin.Box.Add(entry->Box);
            ++bin.Count;
        }
        for (int cut = 1; cut < Bins; ++cut) {
            Node sides[2];
            for (int bin = 0; bin < Bins; ++bin) {
                sides[bin >= cut].Box.Add(bins[std::size_t(bin)].Box);
                sides[bin >= cut].Count += bins[std::size_t(bin)].Count;
            }
            const float cost =
                sides[0].Box.Area() * float(sides[0].Count) + sides[1].Box.Area() * float(sides[1].Count);
            if (sides[0].Count > 0 && sides[1].Count > 0 && cost < leastCost)
                std::tie(leastCost, bestAxis, bestBin) = std::tuple(cost, axis, cut);
        }
    }
    // Every cut left one side empty, as when all the centres coincide. Halving by count still
    // gives both children entries, so `Build` comes to an end.
    if (bestBin == 0)
        return count / 2;
    return int(std::stable_partition(begin, end, [&](const Entry& e) { return binOf(e, bestAxis) < bestBin; }) - begin);
}

void Tracer::Build(int first, int count) {
    // An index rather than a reference, since the nodes added by the recursion may move the
    // vector's storage.
    const std::size_t index = _nodes.size();
    _nodes.push_back({.First = first, .Count = count <= FacesPerLeaf ? count : 0});
    for (int entry = first; entry < first + count; ++entry)
        _nodes[index].Box.Add(_entries[std::size_t(entry)].Box);
    if (count <= FacesPerLeaf)
        return;
    const int half = Split(first, count);
    Build(first, half);
    // The first child's whole subtree comes before the second child. Ten entries split into 4 and
    // 6 give root 0, a leaf at 1 and `SecondChild` 2. Zero can mark a leaf because the root is
    // nobody's child.
    _nodes[index].SecondChild = int(_nodes.size());
    Build(first + half, count - half);
}

bool Tracer::Stops(const Hit& hit, bool forShadow) const {
    const Vec2 at = hit.Within;
    // The point (0.7, 0.6) lies inside a parallelogram, its larger part being 0.7, but outside a
    // triangle, its sum being 1.3.
    if (std::min(at.x, at.y) < -Slack || (hit.On->Triangle ? at.x + at.y : std::max(at.x, at.y)) > 1 + Slack)
        return false;
    const Material& surface = _stage.SurfaceOf(*hit.On);
    return (!forShadow || surface.CastsShadow) && (!surface.Picture || PixelOf(*surface.Picture, at).A > 127);
}

Hit Tracer::Trace(Vec3 from, Vec3 direction, float reach, bool forShadow) const {
    // The nudge keeps a zero component from becoming infinity, which times a zero offset would
    // give NaN in the box test.
    const Vec3 inverse = 1.f / (direction + Vec3(1e-12f));
    Hit nearest{.Distance = reach};
    int pending[128];
    int waiting = 0;
    pending[waiting++] = 0;
    while (waiting > 0) {
        const int index = pending[--waiting];
        const Node& node = _nodes[std::size_t(index)];
        const Vec3 a = (node.Box.Low - from) * inverse, b = (node.Box.High - from) * inverse;
        const Vec3 enter = glm::min(a, b), leave = glm::max(a, b);
        // The ray is inside the box from its last entry to its first exit. Entering x at 2 and y
        // at 5 but leaving x at 4 is a miss. Boxes beyond the nearest hit so far drop out too.
        if (std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.f)) >
            std::min(std::min(leave.x, leave.y), std::min(leave.z, nearest.Distance)))
            continue;
        if (node.SecondChild != 0) {
            pending[waiting++] = node.SecondChild;
            pending[waiting++] = index + 1;
        }
        for (int entry = node.First; entry < node.First + node.Count; ++entry) {
            const Hit hit = MeetPlane(*_entries[std::size_t(entry)].Of, from, direction);
            if (hit.Distance <= 0 || hit.Distance >= nearest.Distance || !Stops(hit, forShadow))
                continue;
            nearest = hit;
            // Any face in the way makes a shadow, so this hit need not be the nearest.
            if (forShadow)
                return nearest;
        }
    }
    return nearest;
}

} // namespace Dovi::Art::Story
