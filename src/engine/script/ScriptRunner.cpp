/*
 * Turns dialogue text into named nodes of lines, then plays them through events. The constructor
 * parses the whole script, so playing only moves a pointer and an index over nodes that no longer
 * change. StartDialogue shows the first line itself; after that each Continue shows one more,
 * following the links between nodes when lines run out, or ends the dialogue.
 */
#include "engine/script/ScriptRunner.h"

#include "base/Log.h"
#include "base/Utf8.h"

#include <algorithm>

namespace Dovi::Engine {

namespace {

std::string_view TakeLine(std::string_view& script) {
    const std::string_view line = script.substr(0, script.find('\n'));
    // The last line may have no line feed after it, so the extra character is capped at what is
    // left.
    script.remove_prefix(std::min(line.size() + 1, script.size()));
    return Utf8::Trim(line);
}

std::string Trimmed(std::string_view text) {
    return std::string(Utf8::Trim(text));
}

ScriptLine ParseLine(std::string_view line) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos)
        return {"", std::string(line)};
    // Only the first bar divides: "A|b|c" gives the speaker "A" and the text "b|c".
    return {Trimmed(line.substr(0, bar)), Trimmed(line.substr(bar + 1))};
}

} // namespace

ScriptRunner::ScriptRunner(std::string_view script) {
    Node* node = nullptr;
    while (!script.empty()) {
        const std::string_view line = TakeLine(script);
        if (line.starts_with('#'))
            node = &_nodes[Trimmed(line.substr(1))];
        else if (node && line.starts_with('>'))
            node->Next = Trimmed(line.substr(1));
        else if (node && !line.empty())
            node->Lines.push_back(ParseLine(line));
    }
}

void ScriptRunner::StartDialogue(std::string_view nodeName) {
    const Node* node = FindNode(nodeName);
    if (!node)
        return;
    _node = node;
    _nextLine = 0;
    OnDialogueStarted.Raise();
    Continue();
}

void ScriptRunner::Continue() {
    if (!_node)
        return;

    // Counting the jumps ends a ring of nodes that have nothing to say.
    for (std::size_t jumps = 0; _node && _nextLine == _node->Lines.size(); ++jumps) {
        // With two empty nodes that name each other, the third turn gives up, as jumps has then
        // reached 2.
        _node = _node->Next.empty() || jumps == _nodes.size() ? nullptr : FindNode(_node->Next);
        _nextLine = 0;
    }
    // The position is already updated when either event is raised, so a handler of
    // OnDialogueCompleted finds IsRunning false.
    if (_node)
        OnLine.Raise(_node->Lines[_nextLine++]);
    else
        OnDialogueCompleted.Raise();
}

const ScriptRunner::Node* ScriptRunner::FindNode(std::string_view name) const {
    const auto found = _nodes.find(name);
    if (found != _nodes.end())
        return &found->second;
    Log::Warning("The dialogue script has no node named '" + std::string(name) + "'.");
    return nullptr;
}

} // namespace Dovi::Engine
