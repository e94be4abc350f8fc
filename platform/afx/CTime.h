// CTime: a moment as seconds since 1970-01-01 00:00 UTC, read in local time.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/afx/CString.h"
#include "platform/afx/CTimeSpan.h"

class CTime {
public:
    CTime() = default;
    CTime(time_t t) : m_time(t) {}
    // A local date and time; seconds past their range carry over as mktime does.
    CTime(int year, int month, int day, int hour, int minute, int second);

    static CTime GetCurrentTime();

    time_t GetTime() const { return m_time; }
    int GetYear() const { return Local().tm_year + 1900; }
    int GetMonth() const { return Local().tm_mon + 1; }
    int GetDay() const { return Local().tm_mday; }
    int GetHour() const { return Local().tm_hour; }
    int GetMinute() const { return Local().tm_min; }
    int GetSecond() const { return Local().tm_sec; }
    // 1 = Sunday .. 7 = Saturday.
    int GetDayOfWeek() const { return Local().tm_wday + 1; }
    // strftime format.
    CString Format(const char* format) const;

    CTime operator+(CTimeSpan s) const { return CTime(m_time + static_cast<time_t>(s.GetTotalSeconds())); }
    CTime operator-(CTimeSpan s) const { return CTime(m_time - static_cast<time_t>(s.GetTotalSeconds())); }
    CTimeSpan operator-(CTime o) const { return CTimeSpan(static_cast<int64_t>(m_time - o.m_time)); }
    friend auto operator<=>(const CTime& a, const CTime& b) = default;

private:
    std::tm Local() const;

    time_t m_time = 0;
};
