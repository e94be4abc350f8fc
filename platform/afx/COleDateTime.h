// COleDateTime: a calendar date and time of day (no time zone), on the civil
// calendar of CivilDate.h. An impossible date gives an invalid value.
#pragma once

#include <cstdint>

#include "platform/afx/COleDateTimeSpan.h"
#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"
#include "platform/afx/CivilDate.h"

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1 };

    COleDateTime() = default;  // 1970-01-01 00:00:00
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // The local date and time now.
    static COleDateTime GetCurrentTime();

    // FALSE (and the value invalid) for an impossible date or time.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    DateTimeStatus GetStatus() const { return m_status; }

    int GetYear() const { return Date().year; }
    int GetMonth() const { return Date().month; }
    int GetDay() const { return Date().day; }
    int GetHour() const { return static_cast<int>(SecondsOfDay() / 3600); }
    int GetMinute() const { return static_cast<int>(SecondsOfDay() / 60 % 60); }
    int GetSecond() const { return static_cast<int>(SecondsOfDay() % 60); }
    // 1 = Sunday .. 7 = Saturday.
    int GetDayOfWeek() const { return afx::DayOfWeek(Date()) + 1; }
    int GetDayOfYear() const { return afx::DayOfYear(Date()); }
    afx::CivilDate Date() const;

    // Conversion letters %Y %m %d %H %M %S (and %%); other letters are copied.
    CString Format(const char* format) const;

    COleDateTime operator+(COleDateTimeSpan s) const;
    COleDateTime operator-(COleDateTimeSpan s) const;
    COleDateTime& operator+=(COleDateTimeSpan s) { return *this = *this + s; }
    COleDateTime& operator-=(COleDateTimeSpan s) { return *this = *this - s; }
    COleDateTimeSpan operator-(const COleDateTime& o) const { return COleDateTimeSpan::FromSeconds(m_seconds - o.m_seconds); }
    friend bool operator==(const COleDateTime& a, const COleDateTime& b) { return a.m_seconds == b.m_seconds; }
    friend bool operator<(const COleDateTime& a, const COleDateTime& b) { return a.m_seconds < b.m_seconds; }

private:
    int64_t SecondsOfDay() const;

    int64_t m_seconds = 0;  // since 1970-01-01 00:00:00 of the civil calendar
    DateTimeStatus m_status = valid;
};
