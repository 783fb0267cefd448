#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere; these count, cut and change case by code point.
namespace Dovi::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Takes the first code point off a text that is not empty. A broken byte reads as `Replacement`.
char32_t Take(std::string_view& text);

void Append(std::string& text, char32_t codePoint);
int Length(std::string_view text);

/// The first `count` code points, or all of them.
std::string_view Prefix(std::string_view text, int count);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);

} // namespace Dovi::Utf8
