/*
 * Checks three small building blocks: the grouping of digits, text handled by code point rather
 * than by byte, and events whose handlers change the event while it is being raised.
 */
#include "base/Event.h"
#include "base/NumberFormat.h"
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace Dovi {

TEST(NumberFormat, GroupsThousandsWithDots) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {18000, "18.000"}, {2000000, "2.000.000"}, {-100, "-100"}, {-100000, "-100.000"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Grouped(amount), text);
}

TEST(Utf8, CountsCutsAndChangesCaseByCodePoint) {
    EXPECT_EQ(Utf8::Length("é → 💧"), 5);
    EXPECT_EQ(Utf8::Prefix("é → 💧", 3), "é →");
    EXPECT_EQ(Utf8::ToUpper("kafé • 💧"), "KAFÉ • 💧");
    // The two bytes after the letter begin a three-byte character that never ends; together they
    // become one replacement character.
    EXPECT_EQ(Utf8::ToUpper("a\xE2\x86"), "A\uFFFD");
}

TEST(Event, HandlersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string heard;
    Subscription first, second, late;
    first = event.Subscribe([&] {
        heard += '1';
        first.Reset();
        second.Reset();
        late = event.Subscribe([&] { heard += 'L'; });
    });
    second = event.Subscribe([&] { heard += '2'; });
    // The first raise writes only '1': the second handler is gone before its turn, and the late
    // one waits for the next raise.
    event.Raise();
    event.Raise();
    EXPECT_EQ(heard, "1L");
}

TEST(Event, AHandlerMayDestroyIt) {
    auto event = std::make_unique<Event<int>>();
    event->Add([&](int) { event.reset(); });
    const Subscription outliving = event->Subscribe([](int) { FAIL(); });
    event->Raise(1);
    // The subscription notices that its event is gone and turns empty, and the handler behind it
    // was not called.
    EXPECT_FALSE(outliving);
}

} // namespace Dovi
