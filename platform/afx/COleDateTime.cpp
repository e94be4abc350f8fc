/*
 * Keeps a date and time as one signed count of seconds from 1970 and derives the calendar fields
 * from it on demand. SetDateTime is the checked way in, and spans are added straight to the count.
 * Date and SecondsOfDay split the count for the getters and for Format.
 */
#include "platform/afx/COleDateTime.h"

#include <ctime>

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, hence the two corrections.
    return COleDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!afx::IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59) {
        // A rejected date leaves m_seconds as it was, so only the status tells that the value is
        // not usable.
        m_status = invalid;
        return FALSE;
    }
    m_seconds = afx::DaysFromCivil({year, month, day}) * 86400 + hour * 3600 + minute * 60 + second;
    m_status = valid;
    return TRUE;
}

int64_t COleDateTime::SecondsOfDay() const
{
    // The C++ remainder takes the sign of the dividend, so times before 1970 need a day added: -1
    // gives 86399, which is 23:59:59.
    int64_t s = m_seconds % 86400;
    return s < 0 ? s + 86400 : s;
}

afx::CivilDate COleDateTime::Date() const
{
    // Taking off the time of day first makes the division exact, so it rounds down for negative
    // counts too: -1 becomes -86400 / 86400 = -1, the day before 1970-01-01.
    int64_t days = (m_seconds - SecondsOfDay()) / 86400;
    return afx::CivilFromDays(days);
}

CString COleDateTime::Format(const char* format) const
{
    CString out;
    if (!format)
        return out;
    afx::CivilDate d = Date();
    for (const char* p = format; *p; ++p) {
        // A lone % at the end of the format is copied as it is; reading past it would step over
        // the terminator.
        if (*p != '%' || p[1] == 0) {
            out += *p;
            continue;
        }
        ++p;
        switch (*p) {
        case 'Y': out.AppendFormat("%04d", d.year); break;
        case 'm': out.AppendFormat("%02d", d.month); break;
        case 'd': out.AppendFormat("%02d", d.day); break;
        case 'H': out.AppendFormat("%02d", GetHour()); break;
        case 'M': out.AppendFormat("%02d", GetMinute()); break;
        case 'S': out.AppendFormat("%02d", GetSecond()); break;
        case '%': out += '%'; break;
        default:
            out += '%';
            out += *p;
            break;
        }
    }
    return out;
}

COleDateTime COleDateTime::operator+(COleDateTimeSpan s) const
{
    // Working on a copy carries the status along, so an invalid value stays invalid.
    COleDateTime r(*this);
    r.m_seconds += s.GetTotalSeconds();
    return r;
}

COleDateTime COleDateTime::operator-(COleDateTimeSpan s) const
{
    COleDateTime r(*this);
    r.m_seconds -= s.GetTotalSeconds();
    return r;
}
