/*
 * Runs the art generators into a scratch folder and holds their output against the pictures and
 * layouts kept in the repository, in both directions: nothing may differ, be missing or be left
 * over. The app icons get the same treatment against the page's folder. Two further tests cap the
 * total size of the assets and send pictures through a save and a load. Folders and generator
 * commands come in as macros from the build.
 */
#include "common/Png.h"
#include "support/ScratchFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

namespace Dovi::Art {

namespace {

namespace fs = std::filesystem;

const fs::path Assets = DOVI_ASSETS;
const fs::path Page = DOVI_PAGE;

std::set<fs::path> PicturesAndLayouts(const fs::path& folder) {
    std::set<fs::path> files;
    // Paths are kept relative to the folder, so that the same file in two trees counts as the same
    // entry. Anything but .png and .json is passed over.
    for (const fs::path& file : fs::recursive_directory_iterator(folder))
        if (file.extension() == ".png" || file.extension() == ".json")
            files.insert(file.lexically_relative(folder));
    return files;
}

/// By content, since another version of zlib may pack the same pixels differently.
bool Same(const fs::path& a, const fs::path& b) {
    if (a.extension() == ".png")
        return LoadPng(a) == LoadPng(b);
    // Parsed values are compared, so spacing and the order of keys make no difference.
    return nlohmann::json::parse(std::ifstream(a)) == nlohmann::json::parse(std::ifstream(b));
}

TEST(Assets, AreWhatTheSourceDraws) {
    const Testing::ScratchFolder scratch;
    const fs::path fresh = scratch.Path();
    // The quotes keep a path with spaces in one piece for the shell. A generator that fails ends
    // the test here, before a half-drawn folder is compared.
    for (const char* generator : {DOVI_GENERATORS})
        ASSERT_EQ(std::system(fmt::format("'{}' '{}'", generator, fresh.string()).c_str()), 0) << generator;

    // Starts as everything in assets/ and loses each file that was drawn again; what remains after
    // the loop is what no generator draws.
    std::set<fs::path> committed = PicturesAndLayouts(Assets);
    for (const fs::path& file : PicturesAndLayouts(fresh)) {
        if (committed.erase(file))
            EXPECT_TRUE(Same(fresh / file, Assets / file)) << file << " is out of date: run its generator on assets/";
        else
            ADD_FAILURE() << file << " is drawn but missing from assets/";
    }
    for (const fs::path& file : committed)
        ADD_FAILURE() << file << " is in assets/ but nothing draws it";
}

/// The installed app's icons live beside the page rather than among the assets.
TEST(Assets, AppIconsAreWhatTheSourceDraws) {
    const Testing::ScratchFolder scratch;
    ASSERT_EQ(std::system(fmt::format("'{}' '{}'", DOVI_ICON_GENERATOR, scratch.Path().string()).c_str()), 0);
    const struct {
        const char* File;
        int Size;
        bool Maskable;
    } icons[] = {{"icon-192.png", 192, false},
                 {"icon-512.png", 512, false},
                 {"icon-maskable-192.png", 192, true},
                 {"icon-maskable-512.png", 512, true}};
    for (const auto& [file, size, maskable] : icons) {
        const Canvas icon = LoadPng(scratch.Path() / file);
        EXPECT_TRUE(icon == LoadPng(Page / file)) << file << " is out of date: run generate_icons on src/web/page/";
        // The drawn icon was just compared with the one beside the page, so its size speaks for
        // both.
        EXPECT_EQ(icon.Width(), size) << file;
        EXPECT_EQ(icon.Height(), size) << file;
        // A launcher's mask may leave any pixel showing, and a clear one would show whatever lies behind.
        if (maskable) {
            EXPECT_TRUE(std::ranges::all_of(icon.Pixels(), [](Pixel pixel) { return pixel.A == 255; }))
                << file << " is not opaque";
        }
    }
}

TEST(Assets, AreSmallEnoughForMobileData) {
    constexpr std::uintmax_t Budget = 2'500'000;
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Assets))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    EXPECT_LT(bytes, Budget);
}

/// The comparison above reads both sides with the same code, so it cannot see a writer that loses pixels.
TEST(Png, KeepsEveryPixelWithAndWithoutAPalette) {
    const Testing::ScratchFolder scratch;
    // A PNG palette holds at most 256 colours, so 256 is the last count that fits one and 257 the
    // first that does not.
    for (int colors : {1, 256, 257}) {
        Canvas picture(colors, 3);
        // Each column gets a colour of its own, and every third one an alpha equal to its x:
        // column 3 is nearly clear with alpha 3, column 4 opaque.
        picture.Paint(picture.Bounds(), [](int x, int) { return Hex(x * 0x0301, x % 3 ? 255 : std::uint8_t(x)); });
        SavePng(picture, scratch.Path() / "picture.png");
        EXPECT_TRUE(LoadPng(scratch.Path() / "picture.png") == picture) << colors << " colours";
    }
}

} // namespace

} // namespace Dovi::Art
