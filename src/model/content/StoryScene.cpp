/*
 * Turns one written line of a scene into speaker, text and optional picture changes. `Parse` takes
 * a leading bracket off first, lets `ReadTags` fill the picture fields, then cuts the rest at the
 * first `|`, so later bars stay in the text.
 */
#include "model/content/StoryScene.h"

#include <utility>

namespace Dovi::Adventure {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

/// The text before and after the first separator; without one, all of it comes before.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

void ReadTags(std::string_view tags, StoryLine& line) {
    while (!tags.empty()) {
        // Two spaces in a row yield an empty tag, which matches neither name and is skipped, as is
        // an unknown tag.
        const auto [tag, rest] = Split(tags, ' ');
        const std::string_view value = Split(tag, '=').second;
        if (tag.starts_with("art="))
            line.Art = value;
        else if (tag.starts_with("tokoh="))
            line.Character = value == "-" ? "" : value;
        tags = rest;
    }
}

} // namespace

StoryLine StoryLine::Parse(std::string_view raw) {
    StoryLine line;
    // Without a closing bracket, the `[` counts as ordinary text.
    if (raw.starts_with('[') && raw.find(']') != std::string_view::npos) {
        const auto [tags, rest] = Split(raw.substr(1), ']');
        ReadTags(tags, line);
        // With nothing but white space left, the search gives `npos`; `min` turns that into the
        // size, so `substr` returns an empty view instead of throwing.
        raw = rest.substr(std::min(rest.find_first_not_of(WhiteSpace), rest.size()));
    }
    const auto [speaker, text] = Split(raw, '|');
    line.Speaker = speaker;
    line.Text = text;
    return line;
}

} // namespace Dovi::Adventure
