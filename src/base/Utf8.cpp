/*
 * Decodes and encodes UTF-8 one code point at a time. `Take` shortens the view it is given and
 * always removes at least one byte, which is what ends the loops in `Map`, `Length` and `Prefix`.
 */
#include "base/Utf8.h"

namespace Dovi::Utf8 {
namespace {

constexpr char32_t CaseDistance = 'a' - 'A';

// Basic Latin and Latin-1 are all that the game's font and language have.
bool IsUpper(char32_t c) {
    // 0xD7 is the multiplication sign, which sits among the capitals but has no small form.
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty())
        Append(result, change(Take(text)));
    return result;
}

} // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // No valid sequence starts with these bytes; 0x80 to 0xBF only continue one.
    if (lead < 0xC2 || lead > 0xF4)
        return Replacement;
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload bits: five, four or three for one, two or three following bytes.
    char32_t codePoint = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte stays in the text, so the next call starts with it and a good
        // character after a cut one survives.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += char(codePoint);
        return;
    }
    const int following = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The shift puts the length marker in the low byte: 0xC0, 0xE0 or 0xF0. For U+00E9 this writes
    // 0xC3, and the loop then adds 0xA9.
    text += char(0xFF80 >> following | codePoint >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += char(0x80 | (codePoint >> 6 * i & 0x3F));
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length)
        Take(text);
    return length;
}

std::string_view Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        Take(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string ToUpper(std::string_view text) {
    // Tests the capital that would result, so the division sign 0xF7, which would land on 0xD7,
    // stays as it is.
    return Map(text, [](char32_t c) -> char32_t { return IsUpper(c - CaseDistance) ? c - CaseDistance : c; });
}

std::string ToLower(std::string_view text) {
    return Map(text, [](char32_t c) -> char32_t { return IsUpper(c) ? c + CaseDistance : c; });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(Blanks);
    // Text of blanks alone has no first character to keep and gives an empty view.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

} // namespace Dovi::Utf8
