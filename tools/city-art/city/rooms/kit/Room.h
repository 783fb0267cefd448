#pragma once

#include "city/Place.h"
#include "city/rooms/kit/Surfaces.h"

namespace Dovi::Art::City::Indoors {

/// The bare room: a back wall with a dado, and a floor.
struct Shell {
    Surface Wall, Dado, Floor;
    Ramp Trim = Teak;
    /// The row where the back wall meets the floor.
    int WallFoot = 80;
    int DadoHeight = 22;
    /// A polished floor mirrors the foot of whatever stands on it.
    bool Polished = false;
};

/// An interior being furnished. It gives everything its shadow and lights the whole when it is finished.
class Room {
public:
    /// A layout with no size gets that of most rooms, 17 by 14 tiles.
    Room(Layout layout, const Shell& shell);

    Canvas& Ground() { return _place.Ground(); }

    /// Covers part of a wall or the floor with another material.
    void Cover(Box box, const Surface& surface);
    void Hang(const Canvas& picture, Point center);
    /// Hangs something that looks different by night, drawn for either hour.
    void HangByHour(const std::function<Canvas(Hour)>& draw, Point center);
    /// Hangs a window and lets its sunlight onto the floor. The window is drawn for either hour.
    void HangWindow(const std::function<Canvas(Hour)>& window, Point center);
    void HangLamp(const Canvas& lamp, Point center);
    /// Lays something flat on the floor, to be walked over.
    void Lay(const Canvas& picture, Point center);
    /// Stands something with the middle of its bottom edge at `foot`, in everyone's way.
    void Put(const Canvas& picture, Point foot);
    void Sunlight(int left, int width);
    void Light(Point center, int radius);

    /// The doorway in the front wall, inside which the room's spawn lies unless `Spawn` moves it.
    void Exit(int x, std::string to, const Canvas& mat, std::string label = "OUT");
    /// A way through the back wall; its picture is hung separately.
    void BackDoor(int x, std::string to, std::string label);
    void Spawn(Point at) { _place.Spawn(at); }
    void Person(std::string name, Point feet) { _place.Person(std::move(name), feet); }
    void Object(std::string name, Point foot) { _place.Object(std::move(name), foot); }

    /// Paints the light. A room with daylight in it also gets a night picture, with its lamps lit and the sun gone.
    Place Finish();

private:
    struct Standing {
        Canvas Picture;
        Point Foot;
    };
    struct Pool {
        Point Center;
        int Radius = 0;
        /// Daylight through a doorway, which is gone at night.
        bool ByDay = false;
    };

    void BuildShell(const Shell& shell);
    void Paint(Hour hour);
    void ShadeCorners();
    void PaintSunlight();
    void PaintReflections();
    void PaintStanding();
    void PaintSunbeams();
    void PaintLight(Hour hour);
    void PaintWallTops();
    void PaintDoorway(Hour hour);

    Place _place;
    Box _floor, _doorway;
    Ramp _trim;
    bool _polished;
    std::vector<Standing> _standing;
    std::vector<Pool> _pools;
    std::vector<Box> _sunlight;
    /// A window or fitting as the wall showed it once it was hung, and as it is to show it by night.
    struct NightLook {
        Canvas Day, Night;
        Point Corner;
    };

    std::vector<NightLook> _nightLook;
};

} // namespace Dovi::Art::City::Indoors
