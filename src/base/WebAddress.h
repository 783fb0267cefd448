#pragma once

#include <algorithm>
#include <string_view>

namespace Dovi {

/// Whether it is an absolute https address.
inline bool IsSecureAddress(std::string_view address) {
    constexpr std::string_view Scheme = "https://";
    const auto isPrintable = [](char c) { return c > ' ' && c < 127; };
    return address.starts_with(Scheme) && address.size() > Scheme.size() && address[Scheme.size()] != '/' &&
           std::all_of(address.begin(), address.end(), isPrintable);
}

} // namespace Dovi
