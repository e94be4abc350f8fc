// CTimeSpan: a length of time in whole seconds (may be negative), split into
// days, hours, minutes and seconds for display.
#pragma once

#include <cstdint>

// Keeps one signed count of seconds and derives the parts by division, so sums and comparisons
// work on a single number. Division truncates toward zero, which gives a negative span negative
// parts: -90 seconds reads as -1 minute and -30 seconds.
class CTimeSpan {
public:
    constexpr CTimeSpan() = default;
    constexpr CTimeSpan(int64_t seconds) : m_seconds(seconds) {}
    // Parts beyond their usual range carry over. 1 day, 2 hours, 3 minutes and 4 seconds make
    // 93784; 0 days and 25 hours read back as 1 day and 1 hour.
    constexpr CTimeSpan(int64_t days, int hours, int minutes, int seconds)
        : m_seconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    constexpr int64_t GetDays() const { return m_seconds / 86400; }
    constexpr int GetHours() const { return static_cast<int>(m_seconds / 3600 % 24); }
    constexpr int GetMinutes() const { return static_cast<int>(m_seconds / 60 % 60); }
    constexpr int GetSeconds() const { return static_cast<int>(m_seconds % 60); }
    constexpr int64_t GetTotalHours() const { return m_seconds / 3600; }
    constexpr int64_t GetTotalMinutes() const { return m_seconds / 60; }
    constexpr int64_t GetTotalSeconds() const { return m_seconds; }

    constexpr CTimeSpan operator+(CTimeSpan o) const { return CTimeSpan(m_seconds + o.m_seconds); }
    constexpr CTimeSpan operator-(CTimeSpan o) const { return CTimeSpan(m_seconds - o.m_seconds); }
    CTimeSpan& operator+=(CTimeSpan o) { m_seconds += o.m_seconds; return *this; }
    CTimeSpan& operator-=(CTimeSpan o) { m_seconds -= o.m_seconds; return *this; }
    friend constexpr auto operator<=>(CTimeSpan a, CTimeSpan b) = default;

private:
    int64_t m_seconds = 0;
};
