/*
 * Does date arithmetic by turning a date into a day number and back. Adding days, stepping over
 * month ends, weekdays and day of year all rest on that pair of conversions, so they need no month
 * tables or leap-year cases of their own.
 */
#include "platform/afx/CivilDate.h"

namespace afx {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsValidDate(const CivilDate& d)
{
    return IsValidDate(d.year, d.month, d.day);
}

// Day counting in eras of 400 years, shifted so that the year starts in March.
int64_t DaysFromCivil(const CivilDate& d)
{
    int64_t y = static_cast<int64_t>(d.year) - (d.month <= 2 ? 1 : 0);
    // Rounds down for negative years as well: y = -1 gives era -1 and year 399 within it.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t mp = (d.month + 9) % 12;
    // Days since 1 March: 1 April has mp 1, giving (153 + 2) / 5 = 31. February comes last, so its
    // varying length shifts no other month.
    int64_t doy = (153 * mp + 2) / 5 + d.day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days; 719468 moves day zero from 1 March of year 0 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(int64_t days)
{
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t doe = days - era * 146097;
    // Takes out the leap days before dividing by 365. On an era's last day, 146096, this gives
    // 145999 / 365 = 399, not 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int64_t day = doy - (153 * mp + 2) / 5 + 1;
    int64_t month = mp < 10 ? mp + 3 : mp - 9;
    CivilDate d;
    d.year = static_cast<int>(y + (month <= 2 ? 1 : 0));
    d.month = static_cast<int>(month);
    d.day = static_cast<int>(day);
    return d;
}

CivilDate AddDays(const CivilDate& d, int64_t days)
{
    return CivilFromDays(DaysFromCivil(d) + days);
}

CivilDate NextDay(const CivilDate& d)
{
    return AddDays(d, 1);
}

CivilDate PreviousDay(const CivilDate& d)
{
    return AddDays(d, -1);
}

// The second remainder keeps days before 1970 in range: day -5 gives -1, then 6, a Saturday.
int DayOfWeek(const CivilDate& d)
{
    int64_t days = DaysFromCivil(d);
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

int DayOfYear(const CivilDate& d)
{
    CivilDate first{d.year, 1, 1};
    return static_cast<int>(DaysFromCivil(d) - DaysFromCivil(first)) + 1;
}

int ToYmd(const CivilDate& d)
{
    return d.year * 10000 + d.month * 100 + d.day;
}

bool FromYmd(int ymd, CivilDate& d)
{
    // 20240229 splits into 2024, 2 and 29; d is left unchanged on failure.
    CivilDate c{ymd / 10000, (ymd / 100) % 100, ymd % 100};
    if (ymd < 0 || !IsValidDate(c))
        return false;
    d = c;
    return true;
}

} // namespace afx
