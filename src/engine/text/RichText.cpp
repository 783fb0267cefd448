/*
 * Turns marked-up text into one styled record per character. The parser eats a string view from
 * the front: each round either consumes one tag and updates the running style, or takes one
 * character and stamps it with the style in force.
 */
#include "engine/text/RichText.h"

#include "base/Utf8.h"

#include <charconv>

namespace Dovi::Engine {
namespace {

bool Skip(std::string_view& text, std::string_view tag) {
    const bool found = text.starts_with(tag);
    if (found)
        text.remove_prefix(tag.size());
    return found;
}

std::optional<Color32> TakeColorTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Skip(rest, "<color=#"))
        return std::nullopt;
    std::uint32_t value = 0;
    const auto digits =
        std::size_t(std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data());
    rest.remove_prefix(digits);
    // Parsing stops at the first character that is no hex digit, so `<color=#FFF>` gives 3 digits
    // and is refused. Only the copy was advanced, so the caller's text stays whole.
    if ((digits != 6 && digits != 8) || !Skip(rest, ">"))
        return std::nullopt;
    text = rest;
    return digits == 6 ? Color32::Hex(value) : Color32::Hex(value >> 8, std::uint8_t(value));
}

} // namespace

void ParseRichText(std::string_view text, std::vector<StyledCharacter>& characters) {
    characters.clear();
    std::vector<Color32> colors;
    bool bold = false, italic = false;
    while (!text.empty()) {
        if (Skip(text, "<b>")) {
            bold = true;
        } else if (Skip(text, "</b>")) {
            bold = false;
        } else if (Skip(text, "<i>")) {
            italic = true;
        } else if (Skip(text, "</i>")) {
            italic = false;
        } else if (const auto color = TakeColorTag(text)) {
            colors.push_back(*color);
        } else if (!colors.empty() && Skip(text, "</color>")) {
            // Colours nest, so closing one brings back the one around it, while a single `</b>`
            // ends any number of `<b>`.
            colors.pop_back();
        } else {
            const auto tint = colors.empty() ? std::nullopt : std::optional(colors.back());
            characters.push_back({Utf8::Take(text), tint, bold, italic});
        }
    }
}

} // namespace Dovi::Engine
