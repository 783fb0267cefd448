#include "common/Lettering.h"
#include "common/Png.h"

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
    std::map<std::string, std::vector<Path>> folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets))
        if (entry.path().extension() == ".png")
            folders[entry.path().parent_path().lexically_relative(assets).generic_string()].push_back(entry.path());
    for (auto& [name, files] : folders)
        std::sort(files.begin(), files.end());
    return folders;
}

/// The picture on grey, so that its clear parts show, under its name and size.
Canvas Captioned(const Path& file) {
    const Canvas picture = LoadPng(file);
    const Canvas caption =
        Text(fmt::format("{} {}x{}", file.stem().string(), picture.Width(), picture.Height()), Plaster[2]);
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
        if (_pen.X + picture.Width() + Gap > SheetWidth)
            NewLine();
        if (const int bottom = _pen.Y + picture.Height() + Gap; bottom > _canvas.Height())
            _canvas = _canvas.Cropped({0, 0, SheetWidth, bottom});
        _canvas.Blit(picture, _pen);
        _pen.X += picture.Width() + Gap;
    }

    void NewLine() { _pen = {Gap, _canvas.Height()}; }

    Canvas Mounted() const {
        Canvas sheet(SheetWidth, _canvas.Height(), Mount);
        sheet.Blit(_canvas, {});
        return sheet;
    }

private:
    Canvas _canvas{SheetWidth, Gap};
    Point _pen{Gap, Gap};
};

Canvas ContactSheet(const Path& assets) {
    Page page;
    for (const auto& [folder, files] : FindPictures(assets)) {
        page.NewLine();
        page.Add(Text(folder, Gold[1], Font::Large).Scaled(2));
        page.NewLine();
        for (const Path& file : files)
            page.Add(Captioned(file));
    }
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
        Dovi::Art::SavePng(Dovi::Art::ContactSheet(argv[1]), argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return 1;
    }
}
