/*
 * Works out the colour of a surface at a point and, for some patterns, the number of the piece it
 * belongs to. Sample is the way in: a picture is read directly, and otherwise the point is
 * measured in cells, which VisibleCell enlarges for distant surfaces, and handled by pattern. Wear
 * and variety come from hashes and noise of the position, so nothing is remembered between calls.
 */
#include "story/stage/Material.h"

namespace Dovi::Art::Story {
namespace {

constexpr float SmallestCellPixels = 2.8f;

/// Far away, cells merge in twos so that a pattern never breaks up into specks.
Vec2 VisibleCell(Vec2 cell, Vec2 footprint) {
    // Each axis grows on its own, at most twelve times. A cell of 0.12 under a footprint of 0.1
    // must reach 0.28, so it becomes 0.24 and then 0.48.
    for (int axis = 0; axis < 2; ++axis)
        for (int merges = 0; merges < 12 && cell[axis] < footprint[axis] * SmallestCellPixels; ++merges)
            cell[axis] *= 2;
    return cell;
}

float ThreeTones(float value, float spread) {
    // With a spread of 0.2, values below 0.3 give -1, values above 0.7 give 1 and the rest give 0.
    return value < 0.5f - spread ? -1.f : value > 0.5f + spread ? 1.f : 0.f;
}

int PieceAt(int column, int row) {
    // Column and row get ten bits each, and the 1 keeps any piece from being 0: column 2, row 3
    // gives 2052. Numbers repeat after 1024 cells.
    return 1 + ((column & 1023) << 10 | (row & 1023));
}

Texel Timber(Rgb base, float along, float across) {
    const int row = Floor(across);
    // Each row is shifted by its own fraction of a board, so that the joints do not line up.
    const int column = Floor(along + HashUnit(row, 0));
    const float grain = Noise({along * 5, across * 3.5f}, row) > 0.72f ? -0.45f : 0;
    return {Shift(base, 0.4f * ThreeTones(HashUnit(column, row), 0.2f) + grain), PieceAt(column, row)};
}

Texel Bricks(const Material& material, Vec2 cell) {
    const int row = Floor(cell.y), column = Floor(cell.x + 0.5f * float(row & 1));
    const Rgb color = HashUnit(column, row, 5) > 0.8f ? material.Second : material.Base;
    return {Shift(color, 0.35f * ThreeTones(HashUnit(column, row), 0.25f)), PieceAt(column, row)};
}

Texel RoofTiles(const Material& material, Vec2 cell) {
    // Under the first 35 percent of a tile's width the course is shifted by a quarter of a cell,
    // which gives its edge a stepped outline.
    const int column = Floor(cell.x), row = Floor(cell.y + (Fraction(cell.x) < 0.35f ? 0.25f : 0));
    const float weathering = RoughNoise(Vec2(column, row) / 5.f) + 0.3f * HashUnit(column, row) - 0.15f;
    const float roll = Fraction(cell.x) < 0.35f ? -0.8f : 0.2f;
    return {Shift(material.Base, roll + 0.6f * ThreeTones(weathering, 0.14f)), PieceAt(0, row)};
}

Texel Plaster(const Material& material, Vec2 at) {
    // Damp is strongest at the foot, 0.32 at y = 0, falls to 0.16 at 0.4 and is gone from 0.8 up.
    const float damp = 0.32f * Clamp01(1 - at.y / 0.8f);
    const float stain = RoughNoise({at.x * 1.3f, at.y * 0.9f}, 3) + damp;
    return {Shift(material.Base, stain > 0.8f ? -0.7f : stain > 0.66f ? -0.3f : 0)};
}

Texel Earth(const Material& material, Vec2 at, Vec2 cell) {
    const float patch = RoughNoise(at * 0.55f, 9);
    const float pebble = HashUnit(Floor(cell.x), Floor(cell.y));
    const bool onPebble = Fraction(cell.y) < 0.4f && Fraction(cell.x) < 0.7f && pebble > 0.9f;
    return {Shift(patch > 0.6f ? material.Second : material.Base, onPebble ? (pebble > 0.95f ? 0.7f : -0.7f) : 0)};
}

Texel Grass(const Material& material, Vec2 at, Vec2 cell) {
    const float blade = HashUnit(Floor(cell.x * 2), Floor(cell.y));
    // This divides by the material's own cell and not the enlarged one, so patches keep their size
    // at a distance.
    const float patch = RoughNoise(at / material.Cell * 0.06f, 4) + (blade - 0.5f) * 0.12f;
    return {Shift(patch > 0.54f ? material.Second : material.Base, patch < 0.36f ? -0.6f : 0)};
}

Texel Batik(const Material& material, Vec2 cell) {
    const float diamond = std::abs(Fraction(cell.x) - 0.5f) + std::abs(Fraction(cell.y) - 0.5f);
    return {diamond < 0.14f || (diamond > 0.42f && diamond < 0.56f) ? material.Second : material.Base};
}

} // namespace

Material Material::Glossy(float gloss) const {
    Material copy = *this;
    // The setters change a copy, so a shared material such as Lawn can be adjusted for one call
    // and stays as it was.
    copy.Gloss = gloss;
    return copy;
}

Material Material::Glowing(float glow) const {
    Material copy = *this;
    copy.Glow = glow;
    // Making a material glow also stops it from casting a shadow, whatever was set before.
    copy.CastsShadow = false;
    return copy;
}

Material Material::Unlined() const {
    Material copy = *this;
    copy.Outlined = false;
    return copy;
}

Color32 PixelOf(const Canvas& picture, Vec2 at) {
    // Positions run from 0 to 1 with y upwards, while canvas rows run downwards, hence 1 - y. The
    // clamp keeps a position of exactly 1 on the last pixel.
    return picture.At(std::clamp(Floor(at.x * float(picture.Width())), 0, picture.Width() - 1),
                      std::clamp(Floor((1 - at.y) * float(picture.Height())), 0, picture.Height() - 1));
}

Texel Sample(const Material& material, Vec2 at, Vec2 footprint) {
    // A picture wins over the pattern and returns before the cell size is used.
    if (material.Picture)
        return {ToRgb(PixelOf(*material.Picture, at))};
    const Vec2 cell = at / VisibleCell(material.Cell, footprint);
    const int column = Floor(cell.x), row = Floor(cell.y);
    const bool odd = (column + row) & 1;
    switch (material.Kind) {
    case Pattern::Plain: break;
    case Pattern::Plaster: return Plaster(material, at);
    case Pattern::Planks: return Timber(material.Base, cell.x, cell.y);
    case Pattern::Boards: return Timber(material.Base, cell.y, cell.x);
    case Pattern::Bricks: return Bricks(material, cell);
    case Pattern::RoofTiles: return RoofTiles(material, cell);
    case Pattern::Earth: return Earth(material, at, cell);
    case Pattern::Grass: return Grass(material, at, cell);
    case Pattern::Batik: return Batik(material, cell);
    case Pattern::Stripes: return {column & 1 ? material.Second : material.Base};
    case Pattern::Zinc:
        return {Shift(RoughNoise({at.x * 1.6f, at.y * 0.5f}) > 0.6f ? material.Second : material.Base,
                      Fraction(cell.x) < 0.4f ? -0.9f : 0)};
    case Pattern::Chequer:
        return {Shift(odd ? material.Second : material.Base, 0.2f * ThreeTones(HashUnit(column, row), 0.3f)),
                PieceAt(column, row)};
    // Crossing stripes add up: neither gives the base, one gives an even mix and both give the
    // second colour.
    case Pattern::Gingham: return {Mix(material.Base, material.Second, 0.5f * float((column & 1) + (row & 1)))};
    case Pattern::Weave:
        return {Shift(odd ? material.Second : material.Base, Fraction(odd ? cell.x : cell.y) < 0.3f ? -0.6f : 0)};
    case Pattern::Panes: return {Fraction((at.x - at.y * 0.6f) * 0.7f) < 0.22f ? material.Second : material.Base};
    }
    return {material.Base};
}

} // namespace Dovi::Art::Story
