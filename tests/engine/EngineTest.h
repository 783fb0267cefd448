#pragma once

#include "base/MemoryPreferenceStore.h"
#include "device/VirtualDevice.h"

#include <gmock/gmock.h>

namespace Dovi {

/// An empty application. Anything logged that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { EXPECT_THAT(Phone.TakeLog(), testing::IsEmpty()); }

    MemoryPreferenceStore Store;
    Drive::VirtualDevice Phone{Store};
};

} // namespace Dovi
