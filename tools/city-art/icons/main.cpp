#include "common/Generator.h"
#include "common/Png.h"
#include "people/figures/Figures.h"

#include <iterator>
#include <string>

namespace Dovi::Art::Icons {

namespace {

using Path = std::filesystem::path;

/// The evening sky of the menu, from high up down to the horizon.
constexpr Pixel Evening[] = {Roof[2], Mix(Roof[2], Roof[3], 0.5f), Roof[3], Hex(0xfab87b), Hex(0xfdd189), Gold[2]};
constexpr Pixel Sun = Hex(0xfffbe0);

/// A square of sunset in flat bands, the sun going down low on the left where Dovi's shoulder leaves it room.
Canvas Sky(int cells) {
    Canvas sky(cells, cells);
    const int bands = int(std::size(Evening));
    for (int band = 0; band < bands; ++band) {
        const int top = cells * band / bands;
        sky.Fill({0, top, cells, cells * (band + 1) / bands - top}, Evening[band]);
    }
    const Point sun{cells / 5, cells * 3 / 4};
    for (int radius : {21, 16, 11, 7})
        sky.Ellipse({sun.X - radius, sun.Y - radius, 2 * radius, 2 * radius}, radius > 7 ? Sun.WithAlpha(60) : Sun);
    return sky;
}

Canvas Portrait() {
    return People::DoviFigure().Cropped(People::PortraitCrop);
}

/// The largest whole factor that still leaves a margin above his hair. Everything is drawn in pixels of this size.
int Scale(int size) {
    return size * 15 / 16 / People::PortraitCrop.H;
}

/// A plum tile with cut corners round a window of sunset, like the page's own icon, and Dovi standing on its bottom
/// edge. Outside the tile is clear.
Canvas PlainIcon(int size) {
    const int scale = Scale(size), cells = size / scale;
    const int corner = cells / 10, border = cells / 24;
    Canvas tile(cells, cells);
    tile.RoundedFill(tile.Bounds(), corner, Ink);
    tile.RoundedFill(tile.Bounds().Inset(border), corner - border, Gold[0]);
    Canvas window(cells, cells);
    window.RoundedFill(tile.Bounds().Inset(border + 1), corner - border - 1, White);
    window.BlitInside(Sky(cells));
    tile.Blit(window, {});
    tile.Stand(Portrait(), {cells / 2, cells});
    const int margin = (size - cells * scale) / 2;
    return tile.Scaled(scale).Cropped({-margin, -margin, size, size});
}

/// Sky to every edge, for launchers that cut their own shape. Standing at the bottom, Dovi keeps his face inside the
/// middle circle, 80 % across, that every mask leaves.
Canvas MaskableIcon(int size) {
    const int scale = Scale(size), cells = (size + scale - 1) / scale;
    Canvas icon = Sky(cells);
    icon.Stand(Portrait(), {cells / 2, cells});
    const int spare = cells * scale - size;
    return icon.Scaled(scale).Cropped({spare / 2, spare, size, size});
}

void DrawIcons(const Path& folder) {
    for (int size : {192, 512}) {
        SavePng(PlainIcon(size), folder / ("icon-" + std::to_string(size) + ".png"));
        SavePng(MaskableIcon(size), folder / ("icon-maskable-" + std::to_string(size) + ".png"));
    }
}

} // namespace

} // namespace Dovi::Art::Icons

int main(int argc, char** argv) {
    return Dovi::Art::RunGenerator(argc, argv, Dovi::Art::Icons::DrawIcons);
}
