#pragma once

#include "base/Math.h"

#include <CLI/App.hpp>

#include <filesystem>

/// What the game and its driver do alike before their first frame.
namespace Dovi::Launch {

struct Options {
    std::filesystem::path DataFolder;
    Vec2i Size{1280, 720};
    bool Full = false;

    /// Adds `--data-dir`, `--size` and `--full`.
    void AddTo(CLI::App& program);
};

/// Beside the program in a packaged game, else where the build left them. Throw when there are none.
std::filesystem::path AssetFolder();
std::filesystem::path FontFolder();

/// Reads the flags and runs the program. Whatever stops it is told in one line; the result is the exit code.
int Run(CLI::App& program, int argc, char** argv, const std::function<void()>& body);

} // namespace Dovi::Launch
