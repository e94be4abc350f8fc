// Calendar dates of the proleptic Gregorian calendar: leap years, month
// lengths, the day after and the day before across month and year ends, and
// day numbers (days since 1970-01-01) for date arithmetic.
#pragma once

#include <cstdint>

namespace afx {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..DaysInMonth

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool IsLeapYear(int year);
// 28..31; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
bool IsValidDate(const CivilDate& d);

// Days since 1970-01-01 (negative before it).
int64_t DaysFromCivil(const CivilDate& d);
CivilDate CivilFromDays(int64_t days);

CivilDate AddDays(const CivilDate& d, int64_t days);
CivilDate NextDay(const CivilDate& d);
CivilDate PreviousDay(const CivilDate& d);
// 0 = Sunday .. 6 = Saturday.
int DayOfWeek(const CivilDate& d);
// 1..366.
int DayOfYear(const CivilDate& d);

// yyyymmdd as one number, and back (false when the number is no valid date).
int ToYmd(const CivilDate& d);
bool FromYmd(int ymd, CivilDate& d);

} // namespace afx
