#pragma once

#include "engine/Engine.h"

namespace Dovi::Core {

/// A component that the rest of the game looks up. It may be absent, so callers ask each time and carry on without it.
/// `T` takes its place from `Awake`, by one of the rules below.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() { return Shared<Slot>().Holder.Get(); }

protected:
    /// The first stays, and a later one destroys its own object. Whether this one stayed.
    bool ClaimFirst() {
        if (Instance() && Instance() != this) {
            Owner().Destroy();
            return false;
        }
        ClaimNewest();
        return true;
    }

    /// Like `ClaimFirst`, and the one that stays outlives its scene.
    void ClaimPersistent() {
        if (ClaimFirst())
            Owner().KeepAcrossScenes();
    }

    void ClaimNewest() { Shared<Slot>().Holder = static_cast<T*>(this); }

private:
    struct Slot {
        Handle<T> Holder;
    };
};

} // namespace Dovi::Core
