/*
 * Draws one tall sheet of all the PNG files below a folder, grouped by folder, and of the
 * placeholder pictures that the game draws in code. Each picture becomes a card with a caption,
 * and a page sets the cards from left to right, wraps at the sheet's width and grows as needed.
 * The finished page is laid on a plain background and saved as a PNG.
 */
#include "adventure/placeholders/PixelArt.h"
#include "common/Lettering.h"
#include "common/Png.h"
#include "model/content/AdventureContent.h"

#include <fmt/core.h>

#include <map>
#include <string>

namespace Dovi::Art {

namespace {

using Path = std::filesystem::path;

constexpr int SheetWidth = 2000, Gap = 8, CaptionHeight = 8;
constexpr Pixel Mount = Hex(0x23202b);

/// The pictures below each folder, in the order of their names.
std::map<std::string, std::vector<Path>> FindPictures(const Path& assets) {
    // The map keeps the folders in order of name, so headings come out the same on each run.
    std::map<std::string, std::vector<Path>> folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets))
        if (entry.path().extension() == ".png")
            folders[entry.path().parent_path().lexically_relative(assets).generic_string()].push_back(entry.path());
    // Directory iteration promises no order, so the files have to be sorted here.
    for (auto& [name, files] : folders)
        std::sort(files.begin(), files.end());
    return folders;
}

/// The picture on grey, so that its clear parts show, under its name and size.
Canvas Captioned(const Canvas& picture, std::string_view name) {
    const Canvas caption = Text(fmt::format("{} {}x{}", name, picture.Width(), picture.Height()), Plaster[2]);
    // The card is as wide as the wider of the two, so a long caption over a small picture is not
    // cut.
    Canvas card(std::max(picture.Width(), caption.Width()), CaptionHeight + picture.Height());
    card.Blit(caption, {});
    card.Fill(picture.Bounds().Moved(0, CaptionHeight), Stone[2]);
    card.Blit(picture, {0, CaptionHeight});
    return card;
}

/// Sets pictures like words on a page, and grows downwards to hold them.
class Page {
public:
    void Add(const Canvas& picture) {
        // A picture 300 wide still fits with the pen at 1692, since 1692 + 300 + 8 is exactly
        // 2000; one pixel further it wraps.
        if (_pen.X + picture.Width() + Gap > SheetWidth)
            NewLine();
        // The height includes a gap below the picture. A lower picture on the same line leaves the
        // canvas as it is, so the tallest one decides where the next line begins.
        if (const int bottom = _pen.Y + picture.Height() + Gap; bottom > _canvas.Height())
            _canvas = _canvas.Cropped({0, 0, SheetWidth, bottom});
        _canvas.Blit(picture, _pen);
        _pen.X += picture.Width() + Gap;
    }

    void AddHeading(const std::string& title) {
        NewLine();
        Add(Text(title, Gold[1], Font::Large).Scaled(2));
        NewLine();
    }

    // The canvas ends one gap below its lowest picture, so its height is the top of the next line:
    // a card 40 high at 8 makes it 56. A second call in a row changes nothing.
    void NewLine() { _pen = {Gap, _canvas.Height()}; }

    // The background goes on last, when the final height is known.
    Canvas Mounted() const {
        Canvas sheet(SheetWidth, _canvas.Height(), Mount);
        sheet.Blit(_canvas, {});
        return sheet;
    }

private:
    Canvas _canvas{SheetWidth, Gap};
    Point _pen{Gap, Gap};
};

Canvas Captioned(const Engine::Sprite& sprite) {
    const Engine::Bitmap pixels = sprite.Source->Pixels();
    Canvas picture(pixels.Width, pixels.Height);
    // The canvas's own pixel is ignored; this only visits each place to copy the bitmap, so that
    // sprites and files share one way of captioning.
    picture.Filter(picture.Bounds(), [&](int x, int y, Pixel) { return pixels.At(x, y); });
    return Captioned(picture, sprite.Source->Name());
}

/// These have no files: the game draws them when asked.
void AddPlaceholders(Page& page) {
    namespace PixelArt = Adventure::PixelArt;
    constexpr int AreasThatDiffer = 3;
    page.AddHeading("Placeholders");
    for (int chapter = 1; chapter <= Adventure::AdventureContent::ChapterCount; ++chapter)
        for (int area = 0; area < AreasThatDiffer; ++area)
            page.Add(Captioned(PixelArt::Room(chapter, area)));
    // Each name gives four cards, frames 0 and 1 from the front and then the same two from the
    // back.
    for (const char* name : {"Dovi", "Naya", "Dimas", "Raka", "Bu Siti", "Ustadz Farid"})
        for (const bool back : {false, true})
            for (const int frame : {0, 1})
                page.Add(Captioned(PixelArt::Person(name, frame, back)));
    for (const char* kind : {"inspect", "budget", "flow", "document"})
        page.Add(Captioned(PixelArt::Object(kind)));
}

Canvas ContactSheet(const Path& assets) {
    Page page;
    for (const auto& [folder, files] : FindPictures(assets)) {
        page.AddHeading(folder);
        for (const Path& file : files)
            page.Add(Captioned(LoadPng(file), file.stem().string()));
    }
    AddPlaceholders(page);
    return page.Mounted();
}

} // namespace

} // namespace Dovi::Art

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: {} ASSETS_FOLDER SHEET.png\n", argv[0]);
        return 2;
    }
    try {
        // The whole sheet is drawn before saving begins, so a picture that cannot be read leaves
        // an earlier sheet untouched.
        Dovi::Art::SavePng(Dovi::Art::ContactSheet(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return 1;
    }
}
