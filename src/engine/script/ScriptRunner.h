#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace Dovi::Engine {

struct ScriptLine {
    std::string Speaker, Text;
};

/// Plays a dialogue script, line by line, from a named node:
///
///     # Greeting
///     Naya|Selamat pagi!
///     A line with no bar has no speaker.
///     > Farewell
///
/// "#" opens a node, and ">" names the node that follows it.
class ScriptRunner : public Component {
public:
    explicit ScriptRunner(std::string_view script = {});

    bool IsRunning() const { return _node != nullptr; }

    /// Replaces a running dialogue. A node that the script lacks is refused with a warning.
    void StartDialogue(std::string_view nodeName);

    /// Moves past the line on show.
    void Continue();

    Event<> OnDialogueStarted, OnDialogueCompleted;
    Event<const ScriptLine&> OnLine;

private:
    struct Node {
        std::vector<ScriptLine> Lines;
        std::string Next;
    };

    const Node* FindNode(std::string_view name) const;

    std::map<std::string, Node, std::less<>> _nodes;
    const Node* _node = nullptr;
    std::size_t _nextLine = 0;
};

} // namespace Dovi::Engine
