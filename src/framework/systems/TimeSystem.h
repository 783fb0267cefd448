#pragma once

#include "framework/core/Singleton.h"

#include <array>

namespace Dovi::Systems {

struct ClockSettings {
    float GameMinutesPerRealSecond = 3;
    int Hour = 6, Minute = 0;
    int DayIndex = 0, Week = 1;
};

/// The clock of game time. Running free, midnight begins the next day. Once the story has set a day, only the story
/// changes it, and the first 06:00 after a midnight is announced as a dawn.
class TimeSystem : public Core::Singleton<TimeSystem> {
public:
    static constexpr int DawnHour = 6;
    static constexpr std::array<std::string_view, 7> DayNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                              "Friday", "Saturday", "Sunday"};

    explicit TimeSystem(ClockSettings settings = {}) : _clock(settings) {}

    int CurrentHour() const { return _clock.Hour; }
    int CurrentMinute() const { return _clock.Minute; }
    int CurrentWeek() const { return _clock.Week; }
    int CurrentDayIndex() const { return _clock.DayIndex; }
    std::string_view CurrentDayName() const { return DayNames[std::size_t(_clock.DayIndex)]; }

    /// "06:05".
    std::string GetFormattedTime() const;

    /// "Monday, 1st week".
    std::string GetFormattedDay() const;

    /// At most one day, minute by minute, with every event on the way.
    void SkipMinutes(int minutes);

    /// Day 1 is a Monday. Without `morning` the time of day stays.
    void SetStoryDay(int storyDay, bool morning, int startHour = DawnHour);
    void SetTimeSpeed(float gameMinutesPerRealSecond) { _clock.GameMinutesPerRealSecond = gameMinutesPerRealSecond; }

    Event<> OnMinuteChanged, OnDayChanged, OnStoryDawn;

private:
    void Awake() override { ClaimFirst(); }
    void Update() override;
    void AdvanceMinute();
    void AdvanceHour();
    void AdvanceDay();
    std::string GetOrdinalWeek() const;

    ClockSettings _clock;
    float _minuteAccumulator = 0;
    bool _storyDriven = false;
    bool _nightPassed = false;
};

} // namespace Dovi::Systems
