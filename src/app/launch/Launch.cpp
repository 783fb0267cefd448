/*
 * Start-up help for a command-line program: flag parsing, folder lookup and the turning of
 * exceptions into exit codes. `Run` parses first and calls the body only if that succeeds, so the
 * body can rely on filled options. Errors from the parser, the body and `FindFolder` all end in
 * its catch clauses.
 */
#include "app/launch/Launch.h"

#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdio>

namespace Dovi::Launch {
namespace {

namespace fs = std::filesystem;

constexpr int SmallestSide = 120, LargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
    Vec2i size(0);
    char rest = 0;
    // The trailing `%c` catches leftovers: "1280x720" converts two values, "1280x720p" three, and
    // is refused. Five characters a side also keep the numbers within an int.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    if (!parsed || size != glm::clamp(size, SmallestSide, LargestSide))
        throw CLI::ValidationError("--size", "write it as 1280x720, with sides from 120 to 8192");
    return size;
}

fs::path FindFolder(const char* name, const fs::path& built, const char* remedy) {
    std::error_code ignored;
    // If the link cannot be read, its path is empty and the first candidate is just `name`. The
    // `is_absolute` test skips it, so the working directory is not searched.
    for (const fs::path& folder : {fs::read_symlink("/proc/self/exe", ignored).parent_path() / name, built})
        if (folder.is_absolute() && fs::is_directory(folder, ignored))
            return folder;
    throw std::runtime_error("The folder " + built.string() + " is missing. " + remedy);
}

} // namespace

void Options::AddTo(CLI::App& program) {
    program.add_option("--data-dir", DataFolder, "The folder that keeps the saved game and settings");
    program.add_option_function<std::string>(
        "--size", [this](const std::string& text) { Size = ParseSize(text); },
        "The screen's size in pixels, such as 1280x720");
    program.add_flag("--full", Full, "Every chapter, not only the demo's");
}

fs::path AssetFolder() {
    return FindFolder("assets", DOVI_ASSET_FOLDER, "Restore it, or put a copy beside the program.");
}
fs::path FontFolder() {
    return FindFolder("fonts", DOVI_FONT_FOLDER, "Run scripts/play to install it again.");
}

int Run(CLI::App& program, int argc, char** argv, const std::function<void()>& body) {
    const std::string name = program.get_name();
    try {
        program.parse(argc, argv);
        body();
        // `CLI::Success`, thrown for `--help`, derives from `CLI::ParseError`, so it must be
        // caught first or help would exit with 2.
        return 0;
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s. See %s --help.\n", name.c_str(), error.what(), name.c_str());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
        return 1;
    }
}

} // namespace Dovi::Launch
