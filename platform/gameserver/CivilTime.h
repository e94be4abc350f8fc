// A civil (calendar) date and time without a time zone, with the day
// arithmetic the server's calendars and time texts need.
#pragma once

#include <cstdint>

struct CivilTime {
    int year = 2015;
    int month = 1;   // 1..12
    int day = 5;     // 1..31
    int hour = 10;
    int minute = 0;
    int second = 0;

    // Days since 1970-01-01 of a calendar date (proleptic Gregorian).
    static int64_t DaysFromCivil(int year, int month, int day);
    // The calendar date of a day number counted from 1970-01-01.
    static void CivilFromDays(int64_t days, int& year, int& month, int& day);
    static bool IsLeapYear(int year);
    // Division rounding toward minus infinity (b > 0), for counts before an origin.
    static int64_t FloorDiv(int64_t a, int64_t b);
    // Day of the year, 1 for 1 January.
    static int DayOfYear(int year, int month, int day);

    // Seconds since 1970-01-01 00:00:00 of this date and time (no time zone).
    int64_t ToEpochSeconds() const;
    static CivilTime FromEpochSeconds(int64_t seconds);
    // This date and time moved on by the given seconds (may be negative).
    CivilTime Plus(int64_t seconds) const;
    int SecondsOfDay() const { return hour * 3600 + minute * 60 + second; }
    // The date as the number yyyymmdd.
    int DateNumber() const { return year * 10000 + month * 100 + day; }
    // True when every field is inside its calendar range.
    bool IsValid() const;
};
