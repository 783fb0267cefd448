#pragma once

#include "common/Canvas.h"
#include "story/stage/Tone.h"

#include <memory>

namespace Dovi::Art::Story {

enum class Pattern {
    Plain,
    Plaster,
    Planks,
    Boards,
    Bricks,
    RoofTiles,
    Zinc,
    Chequer,
    Gingham,
    Earth,
    Grass,
    Stripes,
    Weave,
    Batik,
    Panes,
};

struct Material {
    Rgb Base{1};
    Pattern Kind = Pattern::Plain;
    /// The size of one brick, tile or stripe.
    Vec2 Cell{0.3f, 0.3f};
    /// The other colour of a pattern that has two.
    Rgb Second = Base;
    /// How much of its colour it keeps in the dark.
    float Glow = 0;
    /// How much a level surface mirrors.
    float Gloss = 0;
    bool Outlined = true;
    bool CastsShadow = true;
    /// Lit as a whole, and from behind too, so that it stays one clean dab of colour.
    bool Leaf = false;
    /// Takes the place of the pattern; its clear pixels are holes.
    std::shared_ptr<const Canvas> Picture;

    Material() = default;
    Material(Pixel base) : Base(ToRgb(base)) {}
    Material(Pixel base, Pattern kind, Vec2 cell = Vec2(1)) : Material(base, kind, cell, base) {}
    Material(Pixel base, Pattern kind, Vec2 cell, Pixel second)
        : Base(ToRgb(base)), Kind(kind), Cell(cell), Second(ToRgb(second)) {}

    Material Glossy(float gloss) const;
    Material Glowing(float glow = 1) const;
    Material Unlined() const;
};

struct Texel {
    Rgb Color{0};
    /// Which brick or plank this is. Joints are drawn where it changes, so they are one pixel wide at any distance.
    int Piece = 0;
};

/// `at` is in metres along the surface and `footprint` is how much of it one pixel covers.
Texel Sample(const Material& material, Vec2 at, Vec2 footprint);

/// `at` runs from 0 to 1, rightwards and upwards.
Color32 PixelOf(const Canvas& picture, Vec2 at);

} // namespace Dovi::Art::Story
