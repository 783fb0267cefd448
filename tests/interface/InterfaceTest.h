#pragma once

#include "base/MemoryPreferenceStore.h"
#include "device/VirtualDevice.h"
#include "framework/core/Accessibility.h"
#include "interface/kit/SceneTransition.h"
#include "scenes/pieces/Pieces.h"
#include "scenes/pieces/Widgets.h"

#include <gmock/gmock.h>

namespace Dovi::Testing {

using namespace UI;
using testing::ElementsAre;
using testing::HasSubstr;

/// An application with no scene yet. Anything logged that the test has not taken fails it.
class InterfaceTest : public testing::Test {
protected:
    explicit InterfaceTest(const Drive::VirtualDevice::Settings& hardware = {}) : Phone(Store, hardware) {}
    ~InterfaceTest() override { EXPECT_THAT(Phone.TakeLog(), testing::IsEmpty()); }

    template <class T, class... Args>
    static T& Add(Args&&... args) {
        return GameObject::Create("Test object").AddComponent<T>(std::forward<Args>(args)...);
    }

    void Press(std::string_view label) { EXPECT_TRUE(Phone.Press(label)) << "no button '" << label << "'"; }
    void ReduceMotion() { Store.SetInt(Core::Accessibility::ReducedMotionKey, 1); }

    /// The scene that the player is in once any change of scene is over.
    std::string Arrival() {
        Phone.Frames(2);
        Phone.WaitUntil([] { return !SceneTransition::IsRunning(); });
        return Scenes::ActiveName();
    }

    std::string Focused() const {
        for (const SeenButton& button : Phone.Buttons())
            if (button.Focused)
                return button.Label;
        return "";
    }

    bool Enabled(std::string_view label) const { return Phone.FindButton(label).value().Enabled; }

    /// Where a finger goes to touch the middle of a rectangle.
    static Vec2 Over(const RectTransform& rect) {
        const Vec2 middle = rect.ScreenRect().Center();
        return {middle.x, Screen::Size().y - middle.y};
    }

    MemoryPreferenceStore Store;
    Drive::VirtualDevice Phone;
};

} // namespace Dovi::Testing
