/*
 * Turns local calendar fields into a time value and back through the C library.
 */
#include "platform/afx/CTime.h"

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // With -1, mktime itself works out whether daylight saving applies to that date.
    tm.tm_isdst = -1;
    m_time = std::mktime(&tm);
}

CTime CTime::GetCurrentTime()
{
    return CTime(std::time(nullptr));
}

std::tm CTime::Local() const
{
    std::tm tm{};
    localtime_r(&m_time, &tm);
    return tm;
}

CString CTime::Format(const char* format) const
{
    std::tm tm = Local();
    char buf[256];
    // A null format or a result too long for the buffer gives length 0, hence an empty text.
    size_t n = format ? std::strftime(buf, sizeof buf, format, &tm) : 0;
    return CString(buf, static_cast<int>(n));
}
