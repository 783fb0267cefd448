#pragma once

#include "city/Layout.h"
#include "city/Nightfall.h"

namespace Dovi::Art::City {

/// One description of a map, from which come both its pictures and its layout.
///
/// The picture lies behind everyone, so nobody can pass behind a prop: `Put` blocks all that the prop covers, and
/// tall things belong against a wall.
class Place {
public:
    explicit Place(Layout layout);

    int Width() const { return _ground.Width(); }
    int Height() const { return _ground.Height(); }

    /// Floors and walls: whatever lies under every prop.
    Canvas& Ground() { return _ground; }

    /// Stands a prop with the middle of its bottom edge at `foot`, in front of those further up, and blocks its opaque
    /// part. Returns where its picture lies.
    Box Put(const Prop& prop, Point foot);
    /// The same without a blocker: for what hangs on a wall or stands off the floor.
    Box Decorate(const Prop& prop, Point foot);
    /// Drawn as if its foot were on row `depth`: a cup on a table, a cable over a roof.
    Box Decorate(const Prop& prop, Point foot, int depth);
    /// A pool of lamplight in the night picture.
    void Light(Box pool) { _lights.push_back(pool); }

    void Floor(Box box) { _layout.Walk.push_back(box); }
    void Block(Box box) { _layout.Blocks.push_back(box); }
    void Spawn(Point at) { _layout.Spawn = at; }
    void Add(Door door) { _layout.Doors.push_back(std::move(door)); }

    void Person(std::string name, Point feet) { _layout.Spots.push_back({std::move(name), feet, true}); }
    /// Something painted into the picture, or that the game stands there itself.
    void Object(std::string name, Point foot) { _layout.Spots.push_back({std::move(name), foot}); }
    /// Something only some chapters show, with a picture file of its own.
    void Object(std::string name, Point foot, std::string file, Canvas picture);

    /// A room's night picture, which it paints itself.
    void SetRoomNight(Canvas picture) { _night = std::move(picture); }

    const Layout& Plan() const { return _layout; }
    Canvas DayPicture() const { return Compose().Day; }
    Night NightPictures() const { return Nightfall(Compose(), _lights); }
    const std::optional<Canvas>& RoomNight() const { return _night; }

private:
    struct Placed {
        Prop What;
        Point Corner;
        int Depth = 0;
    };

    Prop Compose() const;

    Layout _layout;
    Canvas _ground;
    std::vector<Placed> _props;
    std::vector<Box> _lights;
    std::optional<Canvas> _night;
};

} // namespace Dovi::Art::City
