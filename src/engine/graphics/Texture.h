#pragma once

#include "base/Color.h"
#include "base/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace Dovi::Engine {

/// Pixels in rows from the top, as image files have them.
struct Bitmap {
    int Width = 0, Height = 0;
    std::vector<Color32> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {})
        : Width(width), Height(height), Pixels(std::size_t(width) * std::size_t(height), fill) {}

    Color32& At(int x, int y) { return Pixels[std::size_t(y * Width + x)]; }
    Color32 At(int x, int y) const { return Pixels[std::size_t(y * Width + x)]; }
};

enum class Filter { Point, Bilinear };

/// A picture that lasts as long as the application. Its pixels are produced only when someone needs them.
class Texture {
public:
    static const Texture& Create(std::string name, Bitmap pixels, Filter filter = Filter::Point);
    static const Texture& Create(std::string name, Vec2i size, std::function<Bitmap()> source,
                                 Filter filter = Filter::Point);

    /// One opaque white pixel, for flat colour.
    static const Texture& White();

    const std::string& Name() const { return _name; }
    Vec2i Size() const { return _size; }
    Filter Filtering() const { return _filter; }
    Bitmap Pixels() const { return _source(); }

    /// Counts up from 0 in order of creation.
    std::size_t Index() const { return _index; }

private:
    Texture() = default;

    std::string _name;
    Vec2i _size{0};
    Filter _filter = Filter::Point;
    std::function<Bitmap()> _source;
    std::size_t _index = 0;
};

} // namespace Dovi::Engine
