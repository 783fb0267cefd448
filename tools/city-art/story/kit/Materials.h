/*
 * Names the surfaces shared by the kit, each a colour with an optional pattern, pattern size and
 * second colour. They are `inline`, so all sources that include them share one object. Brights is
 * both drawn from at random and indexed by position, so reordering it recolours scenes.
 */
#pragma once

#include "story/stage/Material.h"

namespace Dovi::Art::Story {

inline const Material Teak{Wood[1], Pattern::Planks, {2.2f, 0.16f}};
inline const Material Pine{Wood[3], Pattern::Planks, {2.2f, 0.16f}};
inline const Material TealBoards{Teal[2], Pattern::Boards, {0.18f, 6}};
inline const Material Wicker{Wood[4], Pattern::Weave, {0.06f, 0.06f}, Wood[3]};
inline const Material ClayTiles{Hex(0xc4643c), Pattern::RoofTiles, {0.26f, 0.32f}};
inline const Material OldTiles{Hex(0x9c4a34), Pattern::RoofTiles, {0.26f, 0.32f}};
inline const Material RustyZinc{Hex(0x9aa4ac), Pattern::Zinc, {0.16f, 1}, Hex(0xb07a58)};
inline const Material RedBrick{Hex(0xb85c3c), Pattern::Bricks, {0.36f, 0.14f}, Hex(0xcf8050)};
inline const Material RiverStone{Stone[2], Pattern::Bricks, {0.45f, 0.22f}, Plaster[0]};
inline const Material Paving{Hex(0xc8b49c), Pattern::Bricks, {0.5f, 0.34f}, Hex(0xc49478)};
inline const Material Asphalt{Hex(0x8f8790), Pattern::Earth, {0.14f, 0.3f}, Hex(0x857d88)};
inline const Material Dirt{Hex(0xcfa672), Pattern::Earth, {0.12f, 0.24f}, Hex(0xbf9464)};
inline const Material Lawn{Hex(0x74aa54), Pattern::Grass, {0.08f, 0.16f}, Hex(0x96c05c)};
inline const Material Glass{Hex(0x44648c), Pattern::Panes, Vec2(1), Hex(0x7ea8c8)};
inline const Material LitGlass = Material(Hex(0xfcc766), Pattern::Panes, Vec2(1), Hex(0xffe49a)).Glowing();
// Shows as bright but casts nothing by itself; lamps pair it with a stage.Light.
inline const Material Bulb = Material(Hex(0xfff4c4)).Glowing().Unlined();
inline const Material Iron{Stone[0]};
inline const Material Steel{Hex(0xc0c8d0)};
inline const Material China{Plaster[3]};

inline Material Limewash(Pixel color) {
    return {color, Pattern::Plaster};
}

// The second stripe is Plaster[3], so passing that same colour gives a plain surface. `width` is
// in world units.
inline Material Striped(Pixel color, float width = 0.3f) {
    return {color, Pattern::Stripes, {width, 1}, Plaster[3]};
}

/// The colours that plastic, cloth and paper come in.
inline constexpr Pixel Brights[] = {Red[2], Gold[1], Teal[2], Sky[2], Rose[2], Leaf[3], Roof[2], Plaster[3]};

} // namespace Dovi::Art::Story
