/*
 * Starts the object's own dialogue when used; an unset dialogue and a start that fails each get
 * their own warning instead.
 */
#include "framework/world/InteractableObject.h"

#include "framework/dialogue/DialogueManager.h"

namespace Dovi::World {

void InteractableObject::Interact() {
    if (!_dialogue)
        Log::Warning("[Dovi] '" + Owner().Name + "' tidak punya DialogueData yang di-assign.");
    else if (!Dialogue::DialogueManager::TryStart(_dialogue, _speakerData))
        Log::Warning("[Dovi] DialogueManager.Instance tidak ditemukan di scene.");
}

} // namespace Dovi::World
