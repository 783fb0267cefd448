#pragma once

#include "framework/systems/TimeSystem.h"

namespace Dovi::Adventure {

/// Keeps a text in step with the clock, which runs on while the phone is open.
class ClockText : public Component {
public:
    using Reading = std::string (*)(const Systems::TimeSystem&);

    /// Without a clock the text stays as it is.
    static void Attach(Text& text, Reading read) {
        if (Systems::TimeSystem* clock = Systems::TimeSystem::Instance())
            text.Owner().AddComponent<ClockText>(text, *clock, read);
    }

    ClockText(Text& text, Systems::TimeSystem& clock, Reading read) {
        const auto refresh = [&text, &clock, read] { text.SetText(read(clock)); };
        refresh();
        _minutes = clock.OnMinuteChanged.Subscribe(refresh);
        _days = clock.OnDayChanged.Subscribe(refresh);
    }

private:
    Subscription _minutes, _days;
};

} // namespace Dovi::Adventure
