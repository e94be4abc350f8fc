// COleDateTimeSpan: a difference of two calendar date-times, in whole seconds.
#pragma once

#include <compare>
#include <cstdint>

// Holds one signed total; days, hours, minutes and seconds are worked out from it on each call.
class COleDateTimeSpan {
public:
    constexpr COleDateTimeSpan() = default;
    // Parts may exceed their usual range, since they are simply summed: 1 day, 2 h, 3 min, 4 s
    // gives 93784 seconds.
    constexpr COleDateTimeSpan(int64_t days, int hours, int minutes, int seconds)
        : m_seconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds) {}
    static constexpr COleDateTimeSpan FromSeconds(int64_t seconds)
    {
        COleDateTimeSpan s;
        s.m_seconds = seconds;
        return s;
    }

    // Division truncates toward zero, so the parts of a negative span are negative or zero: -90000
    // seconds reads as -1 day and -1 hour.
    constexpr int64_t GetDays() const { return m_seconds / 86400; }
    constexpr int GetHours() const { return static_cast<int>(m_seconds / 3600 % 24); }
    constexpr int GetMinutes() const { return static_cast<int>(m_seconds / 60 % 60); }
    constexpr int GetSeconds() const { return static_cast<int>(m_seconds % 60); }
    constexpr double GetTotalDays() const { return static_cast<double>(m_seconds) / 86400.0; }
    constexpr int64_t GetTotalSeconds() const { return m_seconds; }

    constexpr COleDateTimeSpan operator-() const { return FromSeconds(-m_seconds); }
    friend constexpr auto operator<=>(COleDateTimeSpan a, COleDateTimeSpan b) = default;

private:
    int64_t m_seconds = 0;
};
