/*
 * Checks the calendar functions in afx and the date and time classes CTimeSpan, COleDateTime and
 * CTime. The cases gather where such code tends to slip: leap years, month and year ends, dates
 * before 1970, and impossible dates, which must be refused and not shifted to a real day.
 */
#include <gtest/gtest.h>

#include "platform/afx/COleDateTime.h"
#include "platform/afx/CTime.h"
#include "platform/afx/CTimeSpan.h"
#include "platform/afx/CivilDate.h"

namespace {

using afx::CivilDate;

TEST(CivilDateTest, LeapYearsAndMonthLengths)
{
    struct Case {
        int year;
        bool leap;
    } years[] = {{2015, false}, {2016, true}, {1900, false}, {2000, true}, {2100, false}, {2400, true}};
    for (const Case& c : years) {
        // A century year is a leap year only if 400 divides it: 2000 and 2400 are, 1900 and 2100
        // are not.
        EXPECT_EQ(afx::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(afx::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    EXPECT_EQ(afx::DaysInMonth(2015, 4), 30);
    EXPECT_EQ(afx::DaysInMonth(2015, 12), 31);
    EXPECT_EQ(afx::DaysInMonth(2015, 13), 0);
    EXPECT_FALSE(afx::IsValidDate(2015, 2, 29));
    EXPECT_TRUE(afx::IsValidDate(2016, 2, 29));
    EXPECT_FALSE(afx::IsValidDate(2015, 0, 1));
}

TEST(CivilDateTest, NextDayAndDayBeforeAcrossMonthAndYearEnds)
{
    struct Case {
        CivilDate day, next;
    } cases[] = {
        {{2015, 1, 5}, {2015, 1, 6}},
        {{2015, 1, 31}, {2015, 2, 1}},
        {{2015, 2, 28}, {2015, 3, 1}},
        {{2016, 2, 28}, {2016, 2, 29}},
        {{2016, 2, 29}, {2016, 3, 1}},
        {{2015, 4, 30}, {2015, 5, 1}},
        {{2015, 12, 31}, {2016, 1, 1}},
        {{1999, 12, 31}, {2000, 1, 1}},
        {{1969, 12, 31}, {1970, 1, 1}},
    };
    for (const Case& c : cases) {
        // Each row is tested both ways, so NextDay and PreviousDay have to undo each other.
        EXPECT_EQ(afx::NextDay(c.day), c.next) << afx::ToYmd(c.day);
        EXPECT_EQ(afx::PreviousDay(c.next), c.day) << afx::ToYmd(c.next);
    }
}

TEST(CivilDateTest, DayNumbersWeekdaysAndYmd)
{
    EXPECT_EQ(afx::DaysFromCivil({1970, 1, 1}), 0);
    // 30 years of 365 days are 10950, the leap days from 1972 to 1996 add 7, and January and
    // February 2000 add 31 + 29: 11017.
    EXPECT_EQ(afx::DaysFromCivil({2000, 3, 1}), 11017);
    for (int64_t n : {-800000, -1, 0, 1, 16440, 2932896})
        EXPECT_EQ(afx::DaysFromCivil(afx::CivilFromDays(n)), n);
    EXPECT_EQ(afx::DayOfWeek({1970, 1, 1}), 4);   // Thursday
    EXPECT_EQ(afx::DayOfWeek({2015, 1, 5}), 1);   // Monday
    // This is day -5. Counting from Thursday, 4 - 5 = -1 has to wrap to 6, where a plain C++
    // remainder would stay negative.
    EXPECT_EQ(afx::DayOfWeek({1969, 12, 27}), 6); // Saturday
    EXPECT_EQ(afx::DayOfYear({2016, 12, 31}), 366);
    CivilDate d;
    ASSERT_TRUE(afx::FromYmd(20151231, d));
    EXPECT_EQ(afx::ToYmd(afx::NextDay(d)), 20160101);
    EXPECT_FALSE(afx::FromYmd(20150229, d));
    EXPECT_FALSE(afx::FromYmd(-20150101, d));
}

TEST(TimeSpanTest, SplitsIntoDaysHoursMinutesSeconds)
{
    CTimeSpan s(93784);  // 1 day, 2 h, 3 min, 4 s
    EXPECT_EQ(s.GetDays(), 1);
    EXPECT_EQ(s.GetHours(), 2);
    EXPECT_EQ(s.GetMinutes(), 3);
    EXPECT_EQ(s.GetSeconds(), 4);
    // 1440 + 120 + 3 minutes; the 4 seconds left over are cut off.
    EXPECT_EQ(s.GetTotalMinutes(), 1563);
    EXPECT_EQ(CTimeSpan(1, 2, 3, 4).GetTotalSeconds(), 93784);
    EXPECT_EQ(CTimeSpan(0).GetSeconds(), 0);
}

TEST(OleDateTimeTest, CalendarArithmeticAndValidity)
{
    COleDateTime t(2015, 12, 31, 23, 59, 30);
    ASSERT_EQ(t.GetStatus(), COleDateTime::valid);
    COleDateTime later = t + COleDateTimeSpan(0, 0, 0, 45);
    EXPECT_EQ(later.GetYear(), 2016);
    EXPECT_EQ(later.GetMonth(), 1);
    EXPECT_EQ(later.GetDay(), 1);
    // 30 + 45 seconds pass midnight by 15, which moves the day, the month and the year as well.
    EXPECT_EQ(later.GetSecond(), 15);
    EXPECT_EQ((later - t).GetTotalSeconds(), 45);
    COleDateTime back = COleDateTime(2016, 3, 1, 0, 0, 0) - COleDateTimeSpan(1, 0, 0, 0);
    EXPECT_EQ(back.Format("%Y%m%d %H:%M:%S"), "20160229 00:00:00");
    // COleDateTime counts from Sunday as 1, while afx::DayOfWeek above gives 1 for Monday.
    EXPECT_EQ(back.GetDayOfWeek(), 2);  // Monday
    COleDateTime bad(2015, 2, 30, 0, 0, 0);
    EXPECT_EQ(bad.GetStatus(), COleDateTime::invalid);
    // One hour before 1970: a negative time must round down to the earlier day, not towards zero.
    COleDateTime early(1969, 12, 31, 23, 0, 0);
    EXPECT_EQ(early.GetDay(), 31);
    EXPECT_EQ(early.GetHour(), 23);
}

TEST(CTimeTest, LocalFieldsRoundTrip)
{
    CTime t(2015, 1, 5, 10, 20, 30);
    EXPECT_EQ(t.GetYear(), 2015);
    EXPECT_EQ(t.GetMonth(), 1);
    EXPECT_EQ(t.GetDay(), 5);
    EXPECT_EQ(t.GetHour(), 10);
    EXPECT_EQ(t.GetMinute(), 20);
    EXPECT_EQ(t.GetSecond(), 30);
    // 10:20 plus 14 hours is 00:20 on the next day.
    EXPECT_EQ((t + CTimeSpan(0, 14, 0, 0)).GetDay(), 6);
    EXPECT_EQ(t.Format("%Y-%m-%d"), "2015-01-05");
    EXPECT_GT(CTime::GetCurrentTime().GetYear(), 2000);
}

} // namespace
