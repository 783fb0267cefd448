#pragma once

#include "engine/script/ScriptRunner.h"
#include "framework/dialogue/PlayerHold.h"

namespace Dovi::Dialogue {

/// Makes the script runner already on its object hold the player as any other conversation does.
class DoviScriptDialogueRunner : public Core::Singleton<DoviScriptDialogueRunner> {
public:
    bool IsRunning() const { return _runner && _runner->IsRunning(); }

    void StartDialogue(std::string_view nodeName) {
        if (_runner)
            _runner->StartDialogue(nodeName);
    }

private:
    void Awake() override {
        if (!ClaimFirst())
            return;
        _runner = Owner().GetComponent<ScriptRunner>();
        if (!_runner)
            return;
        Listen(_runner->OnDialogueStarted, [this] { _hold.Set(*this, true); });
        Listen(_runner->OnDialogueCompleted, [this] { _hold.Set(*this, false); });
    }

    Handle<ScriptRunner> _runner;
    PlayerHold _hold;
};

} // namespace Dovi::Dialogue
