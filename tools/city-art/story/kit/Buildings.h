#pragma once

#include "story/kit/Materials.h"
#include "story/stage/Stage.h"

// A building stands with the middle of its front on the origin, facing the viewer.
namespace Dovi::Art::Story {

struct HouseLook {
    Vec3 Size{6, 3, 5};
    Pixel Wall = Plaster[3];
    Pixel Joinery = Teal[1];
    Material Roofing = ClayTiles;
    bool Lit = false;
};

struct ShopLook {
    float Width = 6;
    Pixel Wall = Plaster[3];
    Pixel Trim = Teal[1];
    Canvas Name;
    bool Upstairs = true;
    /// Glass doors in place of an open counter.
    bool Glazed = false;
    bool Lit = false;
};

/// `size` is measured at the eaves. `hip` draws the ridge in from each end: 0 gives gables.
void TiledRoof(Stage& stage, Vec3 centre, Vec3 size, float hip, const Material& roofing);
void Window(Stage& stage, Vec3 sill, Vec2 size, Pixel frame, const Material& glass = Glass);
void ShutteredWindow(Stage& stage, Vec3 sill, Vec2 size, Pixel frame, const Material& glass = Glass);
void Archway(Stage& stage, Vec3 foot, Vec2 size, Pixel frame, const Material& inside);
void Door(Stage& stage, Vec3 foot, Pixel color);
/// Slopes down and out from `top` by `size`'s height and depth, to a scalloped edge.
void Awning(Stage& stage, Vec3 top, Vec3 size, const Material& cloth);
void Railing(Stage& stage, Vec3 from, Vec3 to, float height, Pixel color, float spacing = 0.22f);
void WaterTank(Stage& stage, Vec3 foot, float height);

void House(Stage& stage, const HouseLook& look);
/// A house in colours of its own, chosen by where it stands.
void AnyHouse(Stage& stage, Vec3 at, float turn, bool lit = false);
void Shop(Stage& stage, const ShopLook& look);
void Mosque(Stage& stage, bool lit = false);
void Church(Stage& stage);

} // namespace Dovi::Art::Story
