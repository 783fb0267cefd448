/*
 * Loads typefaces through FreeType and turns their glyphs into cached textures. An outline comes
 * from the font file or from rows of cells given to Define, and both take the same path: scaled,
 * slanted and rasterised, then thickened or grown as the look asks. Outlines are kept per code
 * point without a size, images per code point and look. A glyph that a font lacks is drawn from
 * the default font's outline, but its image is cached in the font that was asked.
 */
#include "engine/text/Font.h"

#include "engine/core/Host.h"
#include "engine/core/Shared.h"
#include "engine/text/Coverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>
#include <set>
#include <unordered_map>

namespace Dovi::Engine {
namespace {

constexpr float GridUnitsPerEm = 1000;
constexpr float ItalicSlant = 0.18f;
constexpr int PixelsPerBoldPixel = 28;
constexpr FT_Pos Subpixels = 64;

/// A glyph's shape, in units of which `UnitsPerEm` make the font's size.
struct Outline {
    std::vector<FT_Vector> Points;
    std::vector<char> Tags;
    std::vector<short> ContourEnds;
    float UnitsPerEm = GridUnitsPerEm;
    float Advance = 0;

    void AddRectangle(int left, int bottom, int right, int top) {
        // Each rectangle winds the same way, clockwise from the bottom left. A contour's end is
        // the index of its last point: 3 for the first rectangle, 7 for the second.
        Points.insert(Points.end(), {{left, bottom}, {left, top}, {right, top}, {right, bottom}});
        Tags.resize(Points.size(), FT_CURVE_TAG_ON);
        ContourEnds.push_back(short(Points.size() - 1));
    }
};

struct Library {
    Library() { FT_Init_FreeType(&FreeType); }
    ~Library() {
        // The fonts close their faces with FT_Done_Face, which needs the library still alive.
        Fonts.clear();
        FT_Done_FreeType(FreeType);
    }

    FT_Library FreeType = nullptr;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> Fonts;
};

FT_Face OpenFace(std::string_view path) {
    // Only the last part of the path counts: "Fonts/DejaVuSans" is sought in the font folder as
    // DejaVuSans.woff, then as DejaVuSans.ttf.
    const std::string file = (Shared<Host>().FontFolder / std::filesystem::path(path).filename()).string();
    for (const char* extension : {".woff", ".ttf"})
        if (FT_Face face = nullptr; FT_New_Face(Shared<Library>().FreeType, (file + extension).c_str(), 0, &face) == 0)
            return face;
    return nullptr;
}

std::optional<Outline> ReadOutline(FT_Face face, char32_t codePoint) {
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 means that the font has no such glyph. Loading without scale gives the font's own
    // units, so one outline serves any size.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0)
        return std::nullopt;
    const FT_Outline& read = face->glyph->outline;
    // Copied, because the face reuses its glyph slot for the next glyph that is loaded.
    return Outline{{read.points, read.points + read.n_points},
                   {read.tags, read.tags + read.n_points},
                   {read.contours, read.contours + read.n_contours},
                   float(face->units_per_EM),
                   float(face->glyph->advance.x) / float(face->units_per_EM)};
}

// The cells overlap, and overlapping contours would be inked twice at their edges, so their union is cut into pieces
// that only touch.
Outline TraceCells(const PixelGrid& grid, const std::vector<std::string_view>& rows) {
    std::vector<Vec2i> corners;
    std::set<int> xs, ys;
    int columns = 1;
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < int(rows[row].size()); ++column) {
            // Blank columns count too, so spaces at the end of a row widen the advance.
            columns = std::max(columns, column + 1);
            if (rows[row][column] != '#')
                continue;
            const Vec2i corner =
                corners.emplace_back(grid.Origin + grid.Pitch * Vec2i(column, int(rows.size()) - 1 - row));
            xs.insert({corner.x, corner.x + grid.Cell.x});
            ys.insert({corner.y, corner.y + grid.Cell.y});
        }

    const auto isInked = [&](int x, int y) {
        return std::any_of(corners.begin(), corners.end(), [&](Vec2i corner) {
            return x >= corner.x && x < corner.x + grid.Cell.x && y >= corner.y && y < corner.y + grid.Cell.y;
        });
    };
    // The edges of all cells cut the plane into a grid, and no edge runs inside a rectangle of it,
    // so testing one corner settles the whole. Cells 120 wide at a pitch of 100 give edges at 0,
    // 100, 120 and 220, hence three pieces that touch. The last edge of each set is never inked,
    // so std::next stays within the set wherever it is read.
    Outline outline;
    // The left margin is repeated on the right: an origin of 50, five columns at a pitch of 100
    // and cells of 120 make 100 + 400 + 120 = 620, or 0.62 of the size.
    outline.Advance = float(2 * grid.Origin.x + (columns - 1) * grid.Pitch.x + grid.Cell.x) / GridUnitsPerEm;
    for (auto y = ys.begin(); y != ys.end(); ++y)
        for (auto x = xs.begin(); x != xs.end(); ++x)
            if (isInked(*x, *y))
                outline.AddRectangle(*x, *y, *std::next(x), *std::next(y));
    return outline;
}

Coverage Rasterise(Outline outline, GlyphLook look) {
    // At size 20 and 1000 units to the em the scale is 1.28, so a height of 700 becomes 896
    // subpixels, or 14 pixels.
    const float scale = float(look.Size * Subpixels) / outline.UnitsPerEm;
    const float slant = look.Italic ? ItalicSlant : 0;
    // Works on the caller's copy, so the cached outline keeps its units. The slant grows with
    // height and leaves the baseline where it is.
    for (FT_Vector& point : outline.Points)
        point = {std::lround((float(point.x) + float(point.y) * slant) * scale), std::lround(float(point.y) * scale)};
    FT_Outline shape{short(outline.ContourEnds.size()),
                     short(outline.Points.size()),
                     outline.Points.data(),
                     outline.Tags.data(),
                     outline.ContourEnds.data(),
                     FT_OUTLINE_NONE};

    FT_BBox box;
    FT_Outline_Get_CBox(&shape, &box);
    Coverage coverage;
    // Rounded outwards to whole pixels so that no ink is cut off: a left edge at -70 subpixels
    // gives an offset of -2.
    coverage.Offset = glm::floor(Vec2(box.xMin, box.yMin) / float(Subpixels));
    coverage.Size = Vec2i(glm::ceil(Vec2(box.xMax, box.yMax) / float(Subpixels))) - coverage.Offset;
    coverage.Values.resize(std::size_t(coverage.Size.x * coverage.Size.y));

    // Moves the box's corner to the origin, where the bitmap starts. The positive pitch below
    // makes FreeType fill the rows from the top.
    FT_Outline_Translate(&shape, -coverage.Offset.x * Subpixels, -coverage.Offset.y * Subpixels);
    const FT_Bitmap target{
        unsigned(coverage.Size.y), unsigned(coverage.Size.x), coverage.Size.x, coverage.Values.data(), 256,
        FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(Shared<Library>().FreeType, &shape, &target);

    // Thickening comes before the outline, so that the outline surrounds the bold shape. Bold adds
    // one pixel below size 56 and two from there.
    if (look.Bold)
        coverage = coverage.Thickened(std::max(1, look.Size / PixelsPerBoldPixel));
    return look.Outline > 0 ? coverage.Grown(look.Outline) : coverage;
}

// Packs italic into bit 0, bold into bit 1, the outline into bits 2 to 11 and the size into bits
// 12 to 31. Keys stay distinct while neither number is negative, the outline is below 1024 and the
// size below 1048576.
std::uint64_t KeyOf(char32_t codePoint, GlyphLook look) {
    return std::uint64_t(codePoint) << 32 | std::uint64_t(look.Size) << 12 | std::uint64_t(look.Outline) << 2 |
           std::uint64_t(look.Bold) << 1 | std::uint64_t(look.Italic);
}

} // namespace

struct Font::Face {
    explicit Face(FT_Face file) : File(file) {}
    ~Face() { FT_Done_Face(File); }

    // A missing glyph is stored as an empty entry, so the file is asked only once for each code
    // point.
    const std::optional<Outline>& Find(char32_t codePoint) {
        const auto [entry, isNew] = Outlines.try_emplace(codePoint);
        if (isNew)
            entry->second = ReadOutline(File, codePoint);
        return entry->second;
    }

    FT_Face File;
    std::unordered_map<char32_t, std::optional<Outline>> Outlines;
    std::unordered_map<std::uint64_t, GlyphImage> Images;
};

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face)) {}
// Defined here because destroying the pointer needs the full type of Face, which the header only
// declares.
Font::~Font() = default;

Font* Font::Load(std::string_view path) {
    auto& fonts = Shared<Library>().Fonts;
    auto font = fonts.find(path);
    if (font == fonts.end()) {
        const FT_Face file = OpenFace(path);
        // A font that cannot be opened is stored as null, so later calls do not search the disk
        // again.
        font = fonts.emplace(path, file ? new Font(std::make_unique<Face>(file)) : nullptr).first;
    }
    return font->second.get();
}

Font* Font::Default() {
    return Load("Fonts/DejaVuSans");
}

void Font::Define(char32_t codePoint, const PixelGrid& grid, const std::vector<std::string_view>& rows) {
    _face->Outlines[codePoint] = TraceCells(grid, rows);
    // Cached images may show the old shape. References that Glyph gave out earlier end here.
    _face->Images.clear();
}

Font& Font::Supplier(char32_t codePoint) {
    // Without a default font the answer is this one, whose Find then yields nothing.
    return _face->Find(codePoint) || !Default() ? *this : *Default();
}
bool Font::Has(char32_t codePoint) {
    return Supplier(codePoint)._face->Find(codePoint).has_value();
}

float Font::Advance(char32_t codePoint) {
    const auto& outline = Supplier(codePoint)._face->Find(codePoint);
    return outline ? outline->Advance : 0;
}

const GlyphImage& Font::Glyph(char32_t codePoint, GlyphLook look) {
    const auto [entry, isNew] = _face->Images.try_emplace(KeyOf(codePoint, look));
    if (!isNew)
        return entry->second;
    // A blank or missing glyph keeps its empty entry with no texture, and that too is cached.
    if (const auto& outline = Supplier(codePoint)._face->Find(codePoint); outline && !outline->Points.empty()) {
        const Coverage coverage = Rasterise(*outline, look);
        entry->second = {&Texture::Create("Glyph", coverage.Size, [coverage] { return coverage.ToBitmap(); }),
                         coverage.Offset};
    }
    return entry->second;
}

} // namespace Dovi::Engine
