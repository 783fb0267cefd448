#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dovi::Adventure {

/// A short illustrated cut-in.
struct StoryScene {
    std::string Id;
    /// The background, and the figure before it, when the scene opens.
    std::optional<std::string> Art;
    std::optional<std::string> Character;
    /// As `StoryLine::Parse` reads them.
    std::vector<std::string> Lines;
};

struct StoryLine {
    std::string Speaker;
    std::string Text;
    /// Absent keeps the picture as it is.
    std::optional<std::string> Art;
    /// Absent keeps the figure as it is; empty hides it.
    std::optional<std::string> Character;

    /// Reads "[art=key tokoh=key] Speaker|Text". The tags are optional, and "tokoh=-" hides the figure.
    static StoryLine Parse(std::string_view raw);
};

} // namespace Dovi::Adventure
