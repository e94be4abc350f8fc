/*
 * Converts between calendar dates and plain day or second counts, so that moving a time is a
 * single addition. Plus goes to seconds and back through DaysFromCivil and CivilFromDays, which
 * are inverses for valid dates. The conversions do not check their fields; IsValid does that
 * separately.
 */
#include "platform/gameserver/CivilTime.h"

int64_t CivilTime::DaysFromCivil(int year, int month, int day)
{
    // Day count of the proleptic Gregorian calendar, eras of 400 years.
    int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    // Division cuts toward zero, so negative years are shifted first to land in the era below.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months count from March, which puts the leap day at the end of the year; January and
    // February belong to the year before.
    const int64_t mp = (month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 gives 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

void CivilTime::CivilFromDays(int64_t days, int& year, int& month, int& day)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // The corrections take out the leap days gathered so far, so that dividing by 365 gives the
    // year within the era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int64_t CivilTime::FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    // -1 / 86400 cuts to 0 with a remainder, so it is lowered to -1.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

bool CivilTime::IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CivilTime::DayOfYear(int year, int month, int day)
{
    return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

int64_t CivilTime::ToEpochSeconds() const
{
    return DaysFromCivil(year, month, day) * 86400 + SecondsOfDay();
}

CivilTime CivilTime::FromEpochSeconds(int64_t seconds)
{
    const int64_t days = FloorDiv(seconds, 86400);
    // The rest lies in 0..86399 even before 1970: second -1 is day -1 at 23:59:59.
    const int64_t rest = seconds - days * 86400;
    CivilTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

CivilTime CivilTime::Plus(int64_t seconds) const
{
    return FromEpochSeconds(ToEpochSeconds() + seconds);
}

bool CivilTime::IsValid() const
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table below.
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int last = kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
    return day <= last && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}
