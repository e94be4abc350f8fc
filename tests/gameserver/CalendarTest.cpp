// Issue numbering per lottery kind and the clock-driven issue lifecycle.
#include <gtest/gtest.h>

#include "client/protocol/IssueText.h"
#include "platform/gameserver/CivilTime.h"
#include "platform/gameserver/GameServer.h"
#include "platform/gameserver/IssueSchedule.h"
#include "platform/gameserver/LotteryCalendar.h"

namespace {

// Fields are stored as given, without normalising, which lets the tests build impossible dates
// such as 2015-02-29 for IsValid. Leaving out the time means midnight.
CivilTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return CivilTime{y, mo, d, h, mi, s};
}

// The server numbers an issue when the text it writes reads back as that issue.
bool Numbered(const LotteryCalendar& calendar, uint16_t kind, int64_t index)
{
    // The comparison runs only after a successful parse, and it also turns down a text that parses
    // as some other issue.
    int64_t back = 0;
    return calendar.ParseIssue(kind, calendar.IssueText(kind, index), back) && back == index;
}

}  // namespace

TEST(CivilTime, DayArithmeticAcrossMonthsYearsAndLeapDays)
{
    EXPECT_EQ(CivilTime::DaysFromCivil(1970, 1, 1), 0);
    // 2016 is a leap year, so 29 February lies between the two dates and the gap is 2 days; in
    // 2015 it is 1.
    EXPECT_EQ(CivilTime::DaysFromCivil(2016, 3, 1) - CivilTime::DaysFromCivil(2016, 2, 28), 2);
    EXPECT_EQ(CivilTime::DaysFromCivil(2015, 3, 1) - CivilTime::DaysFromCivil(2015, 2, 28), 1);
    // 23:59:30 plus 45 seconds passes midnight by 15 seconds, and this one step carries into the
    // day, the month and the year.
    const CivilTime t = At(2015, 12, 31, 23, 59, 30).Plus(45);
    EXPECT_EQ(t.DateNumber(), 20160101);
    EXPECT_EQ(t.SecondsOfDay(), 15);
    // A negative step must borrow a whole day: 10 - 20 = -10, which becomes 86400 - 10 = 86390
    // seconds into the previous day.
    const CivilTime back = At(2015, 1, 1, 0, 0, 10).Plus(-20);
    EXPECT_EQ(back.DateNumber(), 20141231);
    EXPECT_EQ(back.SecondsOfDay(), 86390);
    EXPECT_EQ(CivilTime::DayOfYear(2016, 12, 31), 366);
    EXPECT_FALSE(At(2015, 2, 29).IsValid());
    EXPECT_TRUE(At(2016, 2, 29).IsValid());
    EXPECT_FALSE(At(2015, 13, 1).IsValid());
}

TEST(LotteryCalendar, OpenIssueAtTheStartFollowsEachKindsNumbering)
{
    // Index 0 is the issue open at this start time; negative indexes are past issues and positive
    // ones are still to come.
    const LotteryCalendar calendar(At(2015, 1, 5, 10, 0, 0));
    EXPECT_EQ(calendar.IssueText(1, 0), "2015005");      // year x 1000 + day of the year
    // 86400 / 120 gives 720 seconds an issue; 10:00 is second 36000, and 36000 / 720 = 50 full
    // issues have passed, so the 51st is open.
    EXPECT_EQ(calendar.IssueText(2, 0), "20150105051");  // 120 a day: 10:00 is the 51st
    EXPECT_EQ(calendar.IssueText(3, 0), "20150105251");  // 600 a day
    // 23 does not divide the day evenly: 36000 x 23 / 86400 is about 9.6, so nine issues are over
    // and the tenth is open.
    EXPECT_EQ(calendar.IssueText(4, 0), "2015010510");   // 23 a day, two-digit sequence
    // 2004-01-01 to 2015-01-05 is 11 x 365 days, 3 leap days and 4 more, 4022 in all; adding one
    // gives 4023.
    EXPECT_EQ(calendar.IssueText(5, 0), "4023");         // days since 2004-01-01, plus one
    EXPECT_EQ(calendar.IssueText(5, 1), "4024");
    EXPECT_EQ(calendar.IssueText(2, -1), "20150105050");
    // Kinds outside 1 to 5 have no numbering and give an empty text.
    EXPECT_EQ(calendar.IssueText(6, 0), "");
    EXPECT_EQ(calendar.IssueText(0, 0), "");
}

TEST(LotteryCalendar, SequencesRollIntoTheNextPeriod)
{
    struct Case {
        uint16_t kind;
        CivilTime start;
        const char* first;
        const char* second;
    };
    // Each start falls in the last issue of a period, except the final row, which checks that
    // midnight opens sequence 01. For kind 1, 31 December is day 365 but is held at 357, and the
    // next index goes straight to 2016001.
    const Case cases[] = {
        {1, At(2015, 12, 31), "2015357", "2016001"},               // 357 a year; the last days stay on 357
        {2, At(2015, 12, 31, 23, 59), "20151231120", "20160101001"},
        {3, At(2015, 1, 5, 23, 59, 59), "20150105600", "20150106001"},
        {4, At(2016, 2, 28, 23, 59), "2016022823", "2016022901"},  // leap day
        {4, At(2015, 1, 5), "2015010501", "2015010502"},
    };
    for (const Case& c : cases) {
        const LotteryCalendar calendar(c.start);
        EXPECT_EQ(calendar.IssueText(c.kind, 0), c.first) << "kind " << c.kind;
        EXPECT_EQ(calendar.IssueText(c.kind, 1), c.second) << "kind " << c.kind;
    }
}

TEST(LotteryCalendar, LaterIssuesMatchWhatTheIssuePickerOffers)
{
    // The picker counts ten issues on from the current one with the same roll-over.
    const LotteryCalendar calendar(At(2015, 1, 5, 10, 0, 0));
    struct Case {
        uint16_t kind;
        const char* current;
        const char* plus[10];
    };
    const Case cases[] = {
        {1, "2015355", {"2015356", "2015357", "2016001", "2016002", "2016003", "2016004", "2016005", "2016006",
                        "2016007", "2016008"}},
        {3, "20150105595", {"20150105596", "20150105597", "20150105598", "20150105599", "20150105600",
                            "20150106001", "20150106002", "20150106003", "20150106004", "20150106005"}},
        {4, "2015123121", {"2015123122", "2015123123", "2016010101", "2016010102", "2016010103", "2016010104",
                           "2016010105", "2016010106", "2016010107", "2016010108"}},
        {2, "20151231119", {"20151231120", "20160101001", "20160101002", "20160101003", "20160101004",
                            "20160101005", "20160101006", "20160101007", "20160101008", "20160101009"}},
    };
    for (const Case& c : cases) {
        int64_t index = 0;
        // This must stop the test on failure, because the offsets below are counted from the
        // parsed index.
        ASSERT_TRUE(calendar.ParseIssue(c.kind, c.current, index)) << c.current;
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(calendar.IssueText(c.kind, index + k), c.plus[k - 1]) << c.current << " + " << k;
    }
}

TEST(LotteryCalendar, ParseIsTheInverseOfTheText)
{
    // Late on 30 December, kind 3 is at sequence 551; 800 issues on, at 600 a day, is sequence 151
    // of 1 January. Even the fastest numbering therefore crosses the year end inside the loop's
    // range.
    const LotteryCalendar calendar(At(2015, 12, 30, 22, 0, 0));
    for (uint16_t kind = 1; kind <= 5; ++kind) {
        for (int64_t i = -800; i <= 800; i += 7) {
            // 12345 lies outside the tested indexes, so a parse that succeeds without writing its
            // result cannot pass.
            int64_t back = 12345;
            ASSERT_TRUE(calendar.ParseIssue(kind, calendar.IssueText(kind, i), back)) << kind << " " << i;
            EXPECT_EQ(back, i);
        }
    }
}

TEST(LotteryCalendar, MalformedIssueTextsAreRejected)
{
    const LotteryCalendar calendar(At(2015, 1, 5));
    struct Case {
        uint16_t kind;
        const char* text;
    };
    // The rows cover sequences just past the limit or at zero, wrong lengths, impossible dates,
    // stray characters, leading zeros and unknown kinds. Limits belong to the kind: 121 is too
    // high for kind 2, while kind 3 goes up to 600.
    const Case cases[] = {
        {1, "2015358"}, {1, "2015000"}, {1, "201500"}, {1, "20150051"}, {1, "0015005"},
        {2, "20150230001"}, {2, "20150105121"}, {2, "20150105000"}, {2, "2015010505"}, {2, "2015010500a"},
        {3, "20150105601"}, {3, "20151305001"},
        {4, "2015010524"}, {4, "20150105005"}, {4, "2015010500"},
        {5, "0"}, {5, "012"}, {5, "1234567890"}, {5, "-5"},
        {1, ""}, {2, " 20150105001"}, {6, "2015005"}, {0, "4023"},
    };
    for (const Case& c : cases) {
        // A rejected text must leave the caller's index untouched; the marker 777 shows any write.
        int64_t index = 777;
        EXPECT_FALSE(calendar.ParseIssue(c.kind, c.text, index)) << c.kind << " '" << c.text << "'";
        EXPECT_EQ(index, 777);
    }
}

TEST(IssueSchedule, NextIssueOpensTheInstantOneClosesAndIsDrawnAfterTheDelay)
{
    const IssueSchedule schedule(30, 5);
    EXPECT_EQ(schedule.OpenIndexAt(2, 0), 0);
    EXPECT_EQ(schedule.OpenIndexAt(2, 29999), 0);
    // The closing instant belongs to the next issue: 29999 ms is still issue 0, 30000 ms is
    // already issue 1.
    EXPECT_EQ(schedule.OpenIndexAt(2, 30000), 1);
    EXPECT_EQ(schedule.CloseMs(2, 0), schedule.OpenMs(2, 1));
    // Issue 0 closes at 30 s and the 5 s delay follows, giving 35000 ms.
    EXPECT_EQ(schedule.DrawMs(2, 0), 35000);

    // Issue -1 closed at the start and is being drawn for five seconds.
    EXPECT_EQ(schedule.LatestDrawnAt(2, 0), -2);
    EXPECT_EQ(schedule.LatestDrawnAt(2, 4999), -2);
    EXPECT_EQ(schedule.LatestDrawnAt(2, 5000), -1);
    EXPECT_EQ(schedule.LatestDrawnAt(2, 34999), -1);
    EXPECT_EQ(schedule.LatestDrawnAt(2, 35000), 0);

    using S = IssueSchedule::State;
    EXPECT_EQ(schedule.StateAt(2, 0, 1000), S::Open);
    EXPECT_EQ(schedule.StateAt(2, 1, 1000), S::Pending);
    // Closed covers only the gap between closing and drawing, here 30000 up to but not including
    // 35000 ms.
    EXPECT_EQ(schedule.StateAt(2, 0, 31000), S::Closed);
    EXPECT_EQ(schedule.StateAt(2, 0, 35000), S::Drawn);
    EXPECT_EQ(schedule.StateAt(2, -IssueSchedule::kHistoryDepth - 1, 0), S::Unknown);
    EXPECT_EQ(schedule.StateAt(9, 0, 0), S::Unknown);
}

TEST(IssueSchedule, DefaultPaceDrawsEveryMinuteOrTwo)
{
    // An issue length of 0 selects each kind's own pace, and a delay of -1 selects the default
    // delay.
    const IssueSchedule schedule(0, -1);
    const int expected[6] = {0, 120, 90, 60, 120, 120};
    for (uint16_t kind = 1; kind <= 5; ++kind) {
        EXPECT_EQ(schedule.IssueSeconds(kind), expected[kind]) << kind;
        EXPECT_EQ(schedule.DrawDelaySeconds(kind), 10) << kind;
    }
    // The default delay shrinks with short issues: 2 seconds for 8-second issues, and still 1
    // second, not 0, for one-second issues.
    const IssueSchedule fast(8, -1);
    EXPECT_EQ(fast.IssueSeconds(1), 8);
    EXPECT_EQ(fast.DrawDelaySeconds(1), 2);
    const IssueSchedule fastest(1, -1);
    EXPECT_EQ(fastest.DrawDelaySeconds(3), 1);
}

TEST(LotteryCalendar, TheClientReadsBackAndRebuildsEveryIssueText)
{
    // The client scans an issue into panel fields and builds the bet's issue
    // text from them: it must come out as the server wrote it.
    const LotteryCalendar calendar(At(2015, 12, 31, 21, 30, 0));
    for (uint16_t kind = 1; kind <= 5; ++kind) {
        for (int64_t i = -400; i <= 400; i += 3) {
            const std::string text = calendar.IssueText(kind, i);
            CString rebuilt;
            // These kinds carry a single number without a separate sequence, so 0 is passed in its
            // place.
            if (kind == 1 || kind == 5) {
                int number = 0;
                ASSERT_EQ(protocol::ScanIssueNumber(text.c_str(), number), 1) << text;
                rebuilt = protocol::BuildIssueText(kind, number, 0);
            } else {
                // Date and sequence are read apart; an eleven-digit text such as 20160101001 would
                // not fit a 32-bit int. Rebuilding must restore the padding: sequence 1 is 001 for
                // kinds 2 and 3 but 01 for kind 4.
                int date = 0, seq = 0;
                ASSERT_EQ(protocol::ScanDateSequence(kind, text.c_str(), date, seq), 2) << text;
                rebuilt = protocol::BuildIssueText(kind, date, seq);
            }
            EXPECT_EQ(std::string(rebuilt.GetString()), text) << "kind " << kind;
        }
    }
}

TEST(LotteryCalendar, TheStartRangeKeepsEveryIssueARunReachesNumbered)
{
    // The earliest start: the oldest past issue of every kind is numbered, Pai
    // Lie San's as 1; a second earlier it would be 0.
    const LotteryCalendar earliest(LotteryCalendar::kEarliestStart);
    for (uint16_t kind = 1; kind <= 5; ++kind)
        EXPECT_TRUE(Numbered(earliest, kind, IssueSchedule::EarliestIndex())) << "kind " << kind;
    EXPECT_EQ(earliest.IssueText(5, IssueSchedule::EarliestIndex()), "1");
    // One second earlier falls on the previous day, which lowers the day-based number of kind 5 by
    // one. The text "0" is still written, but ParseIssue refuses it.
    const LotteryCalendar before(LotteryCalendar::kEarliestStart.Plus(-1));
    EXPECT_EQ(before.IssueText(5, IssueSchedule::EarliestIndex()), "0");
    EXPECT_FALSE(Numbered(before, 5, IssueSchedule::EarliestIndex()));

    // The latest start: at the end of the longest match (and a second more),
    // the last issue that takes bets is numbered, at every pace.
    struct Pace {
        int issueSeconds;   // 0: the lotteries' own pace
        int64_t longestMatch;
    };
    // Each length is 35000 issues at the given pace, for example 7 x 35000 = 245000 seconds. Pace
    // 0 gives the same as 60, the shortest of the kinds' own paces. The last value exceeds a
    // 32-bit int, hence the 64-bit field.
    const Pace paces[] = {{1, 35000}, {7, 245000}, {60, 2100000}, {0, 2100000}, {86400, 3024000000LL}};
    const LotteryCalendar latest(LotteryCalendar::kLatestStart);
    for (const Pace& p : paces) {
        EXPECT_EQ(GameServer::LongestMatchSeconds(p.issueSeconds), p.longestMatch) << p.issueSeconds;
        const IssueSchedule schedule(p.issueSeconds, -1);
        for (uint16_t kind = 1; kind <= 5; ++kind) {
            // The schedule counts milliseconds from the start, so the seconds are multiplied by
            // 1000. pickAhead is added because bets may also name issues later than the open one.
            const int64_t last = schedule.OpenIndexAt(kind, (p.longestMatch + 1) * 1000) +
                                 LotteryCalendar::Info(kind)->pickAhead;
            EXPECT_TRUE(Numbered(latest, kind, last))
                << "kind " << kind << " at " << p.issueSeconds << " s: " << latest.IssueText(kind, last);
        }
    }

    // Later starts reach the year 10000: 3D at once, Chongqing within ten issues.
    const LotteryCalendar tooLate(At(9999, 12, 31, 23, 59, 30));
    // A five-digit year makes the text eight digits long, and kind 1 parses only seven, so the
    // written issue cannot be read back.
    EXPECT_EQ(tooLate.IssueText(1, 1), "10000001");
    EXPECT_FALSE(Numbered(tooLate, 1, 1));
    EXPECT_FALSE(Numbered(tooLate, 2, 10));
}
