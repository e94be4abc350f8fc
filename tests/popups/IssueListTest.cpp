// The later issues of the issue picker, per lottery kind, over the calendar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/IssueList.h"

namespace {

// The mode is the lottery kind, and the current issue is the text that the ten later issues are
// counted on from.
struct IssueCase {
    const char* name;
    int mode;
    std::string current;
    // Expected rows 9 (the next issue) down to 0 (the tenth).
    std::vector<std::string> laterIssues;
};

issuelist::Rows Build(int mode, const std::string& current) {
    issuelist::Rows rows;
    // Filled beforehand so that a row the builder forgets stands out, also where an empty row is
    // expected.
    rows.fill("stale");
    EXPECT_TRUE(issuelist::BuildIssueList(mode, current, rows));
    return rows;
}

class IssueListTable : public ::testing::TestWithParam<IssueCase> {};

TEST_P(IssueListTable, RowsCountOnFromTheCurrentIssue) {
    const IssueCase& c = GetParam();
    // Checked with ASSERT because the loop below reads ten entries and would run past the end of a
    // shorter list.
    ASSERT_EQ(c.laterIssues.size(), 10u);
    const issuelist::Rows rows = Build(c.mode, c.current);
    // The last row is the fixed entry that leads back to the current issue; it does not depend on
    // kind or date.
    EXPECT_EQ(rows[10], "返回当前期");
    for (int k = 1; k <= 10; ++k) {
        // The rows run backwards: k = 1, the next issue, is in row 9, and k = 10 is in row 0.
        EXPECT_EQ(rows[10 - k], c.laterIssues[k - 1]) << "row " << 10 - k;
    }
}

// Mode 1 counts in a year, with a year and three digits; modes 2 and 3 count in a day, with a date
// and three digits; mode 4 has a date and two digits. Past the last issue the period moves on and
// the count restarts at 1, so 2015123123 is followed by 2016010101. From an empty current issue
// only the count is left, starting at 1. With an impossible date the rest of that day is still
// listed, 119 and 120 for month 13, and the rows after it are empty because no next day can be
// worked out.
const IssueCase kCases[] = {
    {"ThreeD_YearRollsAfter357", 1, "2015355",
     {"2015356期", "2015357期", "2016001期", "2016002期", "2016003期", "2016004期", "2016005期",
      "2016006期", "2016007期", "2016008期"}},
    {"ThreeD_LastIssueOfYear", 1, "2015357",
     {"2016001期", "2016002期", "2016003期", "2016004期", "2016005期", "2016006期", "2016007期",
      "2016008期", "2016009期", "2016010期"}},
    {"ThreeD_PaddingOfSmallSequences", 1, "2015005",
     {"2015006期", "2015007期", "2015008期", "2015009期", "2015010期", "2015011期", "2015012期",
      "2015013期", "2015014期", "2015015期"}},
    {"ThreeD_EmptyCurrentCountsFromZero", 1, "",
     {"0001期", "0002期", "0003期", "0004期", "0005期", "0006期", "0007期", "0008期", "0009期",
      "0010期"}},
    {"ChongQing_NewYearsEve", 2, "20151231119",
     {"20151231120期", "20160101001期", "20160101002期", "20160101003期", "20160101004期",
      "20160101005期", "20160101006期", "20160101007期", "20160101008期", "20160101009期"}},
    {"ChongQing_Placeholder", 2, "20150105005",
     {"20150105006期", "20150105007期", "20150105008期", "20150105009期", "20150105010期",
      "20150105011期", "20150105012期", "20150105013期", "20150105014期", "20150105015期"}},
    {"ChongQing_MonthEnd", 2, "20150430118",
     {"20150430119期", "20150430120期", "20150501001期", "20150501002期", "20150501003期",
      "20150501004期", "20150501005期", "20150501006期", "20150501007期", "20150501008期"}},
    {"ChongQing_LeapDay", 2, "20160228119",
     {"20160228120期", "20160229001期", "20160229002期", "20160229003期", "20160229004期",
      "20160229005期", "20160229006期", "20160229007期", "20160229008期", "20160229009期"}},
    {"ChongQing_LeapDayItself", 2, "20160229120",
     {"20160301001期", "20160301002期", "20160301003期", "20160301004期", "20160301005期",
      "20160301006期", "20160301007期", "20160301008期", "20160301009期", "20160301010期"}},
    {"ChongQing_CommonYearFebruary", 2, "20150228120",
     {"20150301001期", "20150301002期", "20150301003期", "20150301004期", "20150301005期",
      "20150301006期", "20150301007期", "20150301008期", "20150301009期", "20150301010期"}},
    {"ChongQing_CenturyIsNoLeapYear", 2, "21000228120",
     {"21000301001期", "21000301002期", "21000301003期", "21000301004期", "21000301005期",
      "21000301006期", "21000301007期", "21000301008期", "21000301009期", "21000301010期"}},
    {"ChongQing_FourHundredthYearIsLeap", 2, "20000228120",
     {"20000229001期", "20000229002期", "20000229003期", "20000229004期", "20000229005期",
      "20000229006期", "20000229007期", "20000229008期", "20000229009期", "20000229010期"}},
    {"ChongQing_ImpossibleMonthLeavesNextDayEmpty", 2, "20151340118",
     {"20151340119期", "20151340120期", "", "", "", "", "", "", "", ""}},
    {"ChongQing_EmptyCurrent", 2, "",
     {"001期", "002期", "003期", "004期", "005期", "006期", "007期", "008期", "009期", "010期"}},
    {"Own_DayRollsAfter600", 3, "20150105595",
     {"20150105596期", "20150105597期", "20150105598期", "20150105599期", "20150105600期",
      "20150106001期", "20150106002期", "20150106003期", "20150106004期", "20150106005期"}},
    {"ShangHai_YearRollsByCalendar", 4, "2015123121",
     {"2015123122期", "2015123123期", "2016010101期", "2016010102期", "2016010103期",
      "2016010104期", "2016010105期", "2016010106期", "2016010107期", "2016010108期"}},
    {"ShangHai_TwoDigitSequences", 4, "2015061001",
     {"2015061002期", "2015061003期", "2015061004期", "2015061005期", "2015061006期",
      "2015061007期", "2015061008期", "2015061009期", "2015061010期", "2015061011期"}},
    {"ShangHai_ImpossibleDay", 4, "2015023022",
     {"2015023023期", "", "", "", "", "", "", "", "", ""}},
    {"ShangHai_EmptyCurrent", 4, "",
     {"01期", "02期", "03期", "04期", "05期", "06期", "07期", "08期", "09期", "10期"}},
};

// Tests are named after their case, so a failure shows the kind and the calendar edge at once.
INSTANTIATE_TEST_SUITE_P(PerKind, IssueListTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<IssueCase>& info) { return info.param.name; });

TEST(IssueList, KindsWithoutRowsLeaveTheRowsAlone) {
    for (int mode : {0, 5, 6, 7, -1}) {
        issuelist::Rows rows;
        // The prefilled text shows that a refused mode writes nothing. This differs from an
        // impossible date, where the builder succeeds and empties the rows it cannot fill.
        rows.fill("before");
        EXPECT_FALSE(issuelist::BuildIssueList(mode, "2015355", rows)) << mode;
        for (const std::string& row : rows) EXPECT_EQ(row, "before");
    }
}

// The number at which the count rolls over: per year for kind 1, per day for kinds 2 to 4. Kind 5
// gives 0, matching the refusal to build rows for it, so a caller must not divide by the result
// unchecked.
TEST(IssueList, IssuesPerPeriod) {
    EXPECT_EQ(issuelist::IssuesPerPeriod(1), 357);
    EXPECT_EQ(issuelist::IssuesPerPeriod(2), 120);
    EXPECT_EQ(issuelist::IssuesPerPeriod(3), 600);
    EXPECT_EQ(issuelist::IssuesPerPeriod(4), 23);
    EXPECT_EQ(issuelist::IssuesPerPeriod(5), 0);
}

}  // namespace
