/*
 * Common ground for the framework tests: each one starts in an empty scene on a virtual device
 * backed by an in-memory store. Helpers create components on fresh objects, hold keys for a time
 * and note events in Heard, which TakeHeard empties so that the next check sees only what came
 * later.
 */
#pragma once

#include "base/MemoryPreferenceStore.h"
#include "device/VirtualDevice.h"
#include "scenes/pieces/WorldPieces.h"

#include <gmock/gmock.h>

namespace Dovi::Testing {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The bound is inclusive, so a tolerance of 0 asks for the exact point.
    return Distance(arg, point) <= tolerance;
}

/// An empty scene on a device. A warning that the test does not take fails it.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() {
        Scenes::Register("Empty", [] {});
        Scenes::Load("Empty");
    }

    void TearDown() override { EXPECT_THAT(Phone.TakeLog(), IsEmpty()); }

    template <class T, class... Args>
    static T& Add(Args&&... args) {
        return GameObject::Create("Object").AddComponent<T>(std::forward<Args>(args)...);
    }

    /// Notes every raise of an event in `Heard`.
    template <class... Args>
    void Hear(Event<Args...>& event, std::string name) {
        event.Add([this, name](Args...) { Heard.push_back(name); });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    void HoldFor(std::initializer_list<Key> keys, float seconds) {
        for (const Key key : keys)
            Input::FeedKey(key, true);
        Phone.Wait(seconds);
        // Lifts all keys, not only those pressed here.
        Input::ReleaseKeys();
    }

    std::vector<std::string> Heard;
    MemoryPreferenceStore Store;
    // Declared after Store, which it is given, and therefore destroyed before it.
    Drive::VirtualDevice Phone{Store};
};

} // namespace Dovi::Testing
