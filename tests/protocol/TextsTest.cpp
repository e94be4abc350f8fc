/*
 * Pins down the text forms of issue numbers, drawn digits and picks by calling the protocol's text
 * functions with fixed inputs. An integer kind selects the layout, and a kind without one gives
 * empty text or a count of zero. The Build functions return their text, while the Scan functions
 * write into the caller's variables and return how many fields they filled, or -1 for empty text.
 * The tests therefore check both the count and the variables, including those a failed scan must
 * leave alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "client/protocol/Protocol.h"

using namespace protocol;

namespace {

// Kinds 1 and 5 print the number alone and ignore the sequence, so 15001 with 99 stays "15001".
// Kinds 2 and 3 pad the sequence to three digits and kind 4 to two. The padding is a minimum: kind
// 4 with 123 keeps all three digits.
TEST(IssueTextTest, BuildPerKind)
{
    struct Case {
        int kind, number, seq;
        const char* text;
    } cases[] = {
        {1, 2015355, 0, "2015355"},
        {5, 15001, 99, "15001"},
        {2, 20150105, 5, "20150105005"},
        {2, 20150105, 10, "20150105010"},
        {2, 20150105, 99, "20150105099"},
        {2, 20150105, 120, "20150105120"},
        {3, 20150105, 595, "20150105595"},
        {3, 20150105, 0, "20150105000"},
        {4, 20151231, 7, "2015123107"},
        {4, 20151231, 21, "2015123121"},
        {4, 20151231, 123, "20151231123"},
        {6, 20151231, 1, ""},
        {0, 1, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildIssueText(c.kind, c.number, c.seq), c.text) << c.kind << " " << c.seq;
}

TEST(IssueTextTest, DisplayForms)
{
    EXPECT_EQ(BuildIssueDisplay(2, 20150105, 5, "第", "期"), "第20150105005期");
    EXPECT_EQ(BuildIssueDisplay(4, 20150105, 5, "第", "期"), "第2015010505期");
    EXPECT_EQ(BuildIssueDisplay(3, 20150105, 42, "第 ", " 期"), "第 20150105042 期");
    EXPECT_EQ(BuildIssueDisplay(1, 2015355, 0, "第", "期中奖名单:"), "第2015355期中奖名单:");
    // The last argument is the minimum number of sequence digits; 0 adds no padding.
    EXPECT_EQ(JoinPeriodAndSequence("2016", 1, 3), "2016001");
    EXPECT_EQ(JoinPeriodAndSequence("20160101", 8, 2), "2016010108");
    EXPECT_EQ(JoinPeriodAndSequence("x", 8, 0), "x8");
    // The Part's rules are "%d00%d"-style, not "%03d": a negative sequence stays as printf gives it.
    EXPECT_EQ(JoinPeriodAndSequence("2015", -1, 3), "201500-1");
}

// The date field takes at most eight characters and the sequence three, or two for kind 4.
// "-2015010512" thus splits into -2015010 and 512, because the minus sign uses one of the eight.
TEST(IssueTextTest, ScanKeepsSscanfSemantics)
{
    struct Case {
        int kind;
        const char* text;
        int result, date, seq;
    } cases[] = {
        {2, "20150105005", 2, 20150105, 5},
        {3, "20150105595", 2, 20150105, 595},
        {4, "2015123121", 2, 20151231, 21},
        {4, "2015123107", 2, 20151231, 7},
        {2, "2015010", 1, 2015010, -7},       // partial: sequence unchanged
        {2, "", -1, -7, -7},                  // EOF: nothing assigned
        {2, "abc", 0, -7, -7},                // no field parses
        {2, "  20150105005", 2, 20150105, 5}, // leading blanks skipped
        {2, "-2015010512", 2, -2015010, 512}, // the sign counts towards the width
        {1, "20150105005", 0, -7, -7},        // not a date kind
    };
    for (const Case& c : cases) {
        // No row scans a real -7, so finding it afterwards proves the variable was not written.
        int date = -7, seq = -7;
        EXPECT_EQ(ScanDateSequence(c.kind, c.text, date, seq), c.result) << c.text;
        EXPECT_EQ(date, c.date) << c.text;
        EXPECT_EQ(seq, c.seq) << c.text;
    }
    int year = 0, seq = 0, number = 0;
    EXPECT_EQ(ScanYearSequence("2015355", year, seq), 2);
    EXPECT_EQ(year, 2015);
    EXPECT_EQ(seq, 355);
    EXPECT_EQ(ScanIssueNumber("2015355期", number), 1);
    EXPECT_EQ(number, 2015355);
    int y = 0, m = 0, d = 0, s = 0;
    // Widths of 4, 2, 2 and 3 cut the text into 2015, 12, 31 and 119.
    EXPECT_EQ(ScanDateParts(2, "20151231119", y, m, d, s), 4);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20151231);
    EXPECT_EQ(s, 119);
    EXPECT_EQ(ScanDateParts(4, "2015123121", y, m, d, s), 4);
    EXPECT_EQ(s, 21);
}

TEST(IssueTextTest, ScanOfAnUnterminatedFieldStaysInsideIt)
{
    FixedText<20> field;
    std::memset(field.bytes, '9', sizeof field.bytes);  // no terminator
    int date = 0, seq = 0;
    // Eight nines go to the date and three to the sequence; the remaining nine are left unread.
    EXPECT_EQ(ScanDateSequence(2, field.Text(), date, seq), 2);
    EXPECT_EQ(date, 99999999);
    EXPECT_EQ(seq, 999);
    char raw[4] = {'1', '2', '3', '4'};
    int n = 0;
    // The limit of 2 hides the '3' and '4' from "%d", which would otherwise read on through an
    // array that has no terminator.
    EXPECT_EQ(ScanBounded(raw, 2, "%d", &n), 1);
    EXPECT_EQ(n, 12);
}

TEST(DrawTextTest, BuildAndScanPerKind)
{
    int three[3] = {1, 2, 3};
    int five[5] = {9, 0, 8, 1, 7};
    EXPECT_EQ(BuildDrawText(1, three), "1,2,3");
    EXPECT_EQ(BuildDrawText(4, three), "1,2,3");
    EXPECT_EQ(BuildDrawText(2, five), "9,0,8,1,7");
    EXPECT_EQ(BuildDrawText(6, five), "");

    int digits[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(ScanDrawDigits(3, "9,0,8,1,7", digits), 5);
    EXPECT_EQ(digits[4], 7);
    int part[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(ScanDrawDigits(5, "4,5", part), 2);
    EXPECT_EQ(part[1], 5);
    EXPECT_EQ(part[2], -1);
    // Reuses the array from the scan before: part[0] must still hold its 4, since empty text
    // writes nothing.
    EXPECT_EQ(ScanDrawDigits(1, "", part), -1);  // not drawn yet
    EXPECT_EQ(part[0], 4);
    EXPECT_EQ(DrawDigitCount(5), 3);
    EXPECT_EQ(DrawDigitCount(3), 5);
    EXPECT_EQ(DrawDigitCount(7), 0);
}

TEST(PickTextTest, BuildAndSplit)
{
    std::vector<int> picks{1, 3, 8};
    EXPECT_EQ(BuildPickDigits(picks), "1,3,8");
    EXPECT_EQ(BuildPickDigits(std::vector<int>{}), "");
    std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Ten digits and nine commas make 19 characters.
    EXPECT_EQ(BuildPickDigits(all).GetLength(), 19);  // fits szNumbers
    int positions[3] = {4, -1, 9};
    EXPECT_EQ(BuildDingWeiPick(positions), "4,*,9");
    EXPECT_EQ(SplitPickText("4,*,9"), (std::vector<int>{4, -1, 9}));
    EXPECT_EQ(SplitPickText("7"), (std::vector<int>{7}));
    EXPECT_EQ(SplitPickText(""), (std::vector<int>{}));
    // An empty or non-numeric field becomes -1 just as "*" does, so later positions keep their
    // index; wholly empty text gives no entries at all.
    EXPECT_EQ(SplitPickText("1,,x"), (std::vector<int>{1, -1, -1}));
}

} // namespace
