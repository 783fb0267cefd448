#pragma once

#include <cstdint>
#include <string>

namespace Dovi {

/// "18.000": grouped the Indonesian way, whatever the machine's locale.
std::string Grouped(std::int64_t amount);

/// "Rp18.000".
std::string Rupiah(std::int64_t amount);

} // namespace Dovi
