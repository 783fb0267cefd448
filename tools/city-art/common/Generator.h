#pragma once

#include <filesystem>
#include <functional>

namespace Dovi::Art {

/// The whole `main` of a generator: calls `draw` with the assets folder named on the command line, and reports
/// whatever it throws.
int RunGenerator(int argc, char** argv, const std::function<void(const std::filesystem::path& assets)>& draw);

} // namespace Dovi::Art
