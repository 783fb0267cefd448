/*
 * Turns real seconds into whole game minutes and carries them over into hours, days and weeks,
 * raising events on the way. Update and SkipMinutes both step through AdvanceMinute, so a skip
 * passes the same midnights and dawns as running time. After SetStoryDay, midnight no longer
 * changes the day but leaves a flag that the next dawn uses up.
 */
#include "framework/systems/TimeSystem.h"

#include "framework/core/GameManager.h"

#include <fmt/format.h>

namespace Dovi::Systems {

namespace {
constexpr int MinutesPerHour = 60, HoursPerDay = 24;
constexpr int DaysPerWeek = int(TimeSystem::DayNames.size());
} // namespace

std::string TimeSystem::GetFormattedTime() const {
    return fmt::format("{:02}:{:02}", _clock.Hour, _clock.Minute);
}

std::string TimeSystem::GetFormattedDay() const {
    return fmt::format("{}, {} week", CurrentDayName(), GetOrdinalWeek());
}

std::string TimeSystem::GetOrdinalWeek() const {
    constexpr std::array Suffixes{"th", "st", "nd", "rd"};
    // 22 ends in 2 and gives "22nd"; 12 and 112 have a tens digit of 1 and give "th", as do the
    // endings 0 and 4 to 9.
    const auto last = std::size_t(_clock.Week % 10);
    const bool teens = _clock.Week % 100 / 10 == 1;
    return std::to_string(_clock.Week) + Suffixes[teens || last >= Suffixes.size() ? 0 : last];
}

void TimeSystem::SkipMinutes(int minutes) {
    for (int left = std::min(minutes, HoursPerDay * MinutesPerHour); left > 0; --left)
        AdvanceMinute();
}

void TimeSystem::SetStoryDay(int storyDay, bool morning, int startHour) {
    _storyDriven = true;
    // Story day 9 has 8 days behind it: index 1, a Tuesday, in week 2. Anything below 1 counts as
    // day 1.
    const int daysPassed = std::max(storyDay, 1) - 1;
    _clock.DayIndex = daysPassed % DaysPerWeek;
    _clock.Week = daysPassed / DaysPerWeek + 1;
    if (morning) {
        _minuteAccumulator = 0;
        // A dawn still due from an earlier midnight is dropped, as the story has already begun
        // this morning.
        _nightPassed = false;
        _clock.Hour = std::clamp(startHour, 0, HoursPerDay - 1);
        _clock.Minute = 0;
    }
    OnDayChanged.Raise();
    OnMinuteChanged.Raise();
}

void TimeSystem::Update() {
    if (Core::GameManager::IsIn(Core::GameState::Paused))
        return;
    _minuteAccumulator += Time::Delta() * _clock.GameMinutesPerRealSecond;
    // A long frame can hold several minutes; the fraction left over waits for the next frame.
    while (_minuteAccumulator >= 1) {
        _minuteAccumulator -= 1;
        AdvanceMinute();
    }
}

void TimeSystem::AdvanceMinute() {
    _clock.Minute = (_clock.Minute + 1) % MinutesPerHour;
    if (_clock.Minute == 0)
        AdvanceHour();
    // Comes after the hour and day have moved on, so listeners read a complete time.
    OnMinuteChanged.Raise();
}

void TimeSystem::AdvanceHour() {
    _clock.Hour = (_clock.Hour + 1) % HoursPerDay;
    if (_clock.Hour == 0 && _storyDriven)
        _nightPassed = true;
    else if (_clock.Hour == 0)
        AdvanceDay();
    else if (_clock.Hour == DawnHour && std::exchange(_nightPassed, false))
        OnStoryDawn.Raise();
}

void TimeSystem::AdvanceDay() {
    _clock.DayIndex = (_clock.DayIndex + 1) % DaysPerWeek;
    if (_clock.DayIndex == 0)
        ++_clock.Week;
    OnDayChanged.Raise();
}

} // namespace Dovi::Systems
