/*
 * Runs a drawing callback on the one folder argument and turns the outcome into an exit code: 2
 * for bad usage, 1 for a `std::exception`, 0 otherwise.
 */
#include "common/Generator.h"

#include <fmt/core.h>

namespace Dovi::Art {

int RunGenerator(int argc, char** argv, const std::function<void(const std::filesystem::path&)>& draw) {
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: {} ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        draw(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return 1;
    }
}

} // namespace Dovi::Art
