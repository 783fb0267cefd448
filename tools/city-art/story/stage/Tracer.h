#pragma once

#include "story/stage/Stage.h"

namespace Dovi::Art::Story {

struct Hit {
    const Face* On = nullptr;
    /// In lengths of the ray's direction.
    float Distance = 0;
    Vec2 Within{0};
};

/// Where the ray meets the face's plane, whether or not inside its edges.
Hit MeetPlane(const Face& face, Vec3 from, Vec3 direction);

/// Finds what rays meet on a stage, through a tree of bounding boxes.
class Tracer {
public:
    static constexpr float Endless = 1e5f;

    explicit Tracer(const Stage& stage);

    Hit Nearest(Vec3 from, Vec3 direction) const { return Trace(from, direction, Endless, false); }
    bool Shaded(Vec3 from, Vec3 direction, float reach = Endless) const {
        return Trace(from, direction, reach, true).On != nullptr;
    }

private:
    struct Bounds {
        Vec3 Low{Endless}, High{-Endless};

        void Add(const Bounds& other);
        float Area() const;
    };
    struct Entry {
        Bounds Box;
        const Face* Of;
    };
    /// A branch's first child follows it; a leaf has a `Count`.
    struct Node {
        Bounds Box;
        int First = 0, Count = 0, SecondChild = 0;
    };

    void Build(int first, int count);
    int Split(int first, int count);
    Hit Trace(Vec3 from, Vec3 direction, float reach, bool forShadow) const;
    bool Stops(const Hit& hit, bool forShadow) const;

    const Stage& _stage;
    std::vector<Entry> _entries;
    std::vector<Node> _nodes;
};

} // namespace Dovi::Art::Story
