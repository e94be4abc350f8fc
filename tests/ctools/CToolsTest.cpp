/*
 * Checks the CTools helpers for wrapping text, converting numbers to and from text, rotating
 * points and drawing numbers from a strip of digit glyphs. Most tests run a table of inputs with
 * expected results, chosen around limits such as empty or null text, the smallest 64-bit value and
 * a full buffer. Drawing is checked without a display: RenderNumber draws into a recorder, and the
 * recorded calls are compared with the expected positions and source columns. The tests share no
 * state, as each one builds its own CTools.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/tools/CTools.h"
#include "tests/support/FakeImage.h"
#include "tests/support/RecordingGraphics.h"

namespace {

// Positions of the line feeds in a wrapped text.
std::vector<size_t> Feeds(const CString& s)
{
    std::vector<size_t> at;
    for (int i = 0; i < s.GetLength(); ++i)
        if (s[i] == '\n')
            at.push_back(static_cast<size_t>(i));
    return at;
}

TEST(WrapTextTest, EdgeCases)
{
    CTools tools;
    std::string ascii40(40, 'a');
    std::string gbk20;
    // The expected texts count two bytes for this character, so the literal has to be compiled to
    // GBK; in UTF-8 it would take three bytes and the cut at byte 34 would fall inside a
    // character.
    for (int i = 0; i < 20; ++i)
        gbk20 += "注";
    // WrapText adds charWidth for each byte and puts a feed as soon as the sum reaches maxWidth.
    // With 290 and 9, 32 letters give 288 and the 33rd gives 297, so the feed follows the 33rd.
    // Double-byte characters add 18 each: 16 give 288 and the 17th gives 306. A line that reaches
    // the width at the end of the text still gets its feed.
    struct Case {
        const char* what;
        std::string text;
        int maxWidth, charWidth;
        std::string expected;
    } cases[] = {
        {"empty", "", 290, 9, ""},
        {"40 letters: feed after the 33rd only", ascii40, 290, 9, std::string(33, 'a') + "\n" + std::string(7, 'a')},
        {"GBK: first feed after 17 characters (34 bytes)", gbk20, 290, 9,
         gbk20.substr(0, 34) + "\n" + gbk20.substr(34)},
        {"feed of the text restarts the count", std::string(20, 'a') + "\n" + std::string(33, 'b'), 290, 9,
         std::string(20, 'a') + "\n" + std::string(33, 'b') + "\n"},
        {"exactly at the width ends the line", "abc", 3, 1, "abc\n"},
        {"fits", "ab", 3, 1, "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tools.WrapText(c.text.c_str(), c.maxWidth, c.charWidth).str(), c.expected) << c.what;
    EXPECT_TRUE(tools.WrapText(nullptr, 290, 9).IsEmpty());
}

TEST(WrapTextTest, ResultGrowsForAnyWidths)
{
    CTools tools;
    std::string text(100, 'x');
    // charWidth above a fifth of maxWidth: a feed after every byte, more than
    // the one-per-five room of a fixed buffer.
    CString every = tools.WrapText(text.c_str(), 10, 10);
    EXPECT_EQ(every.GetLength(), 200);
    EXPECT_EQ(Feeds(every).size(), 100u);
    // maxWidth 0 or below: every character on its own line, no empty lines.
    for (int maxWidth : {0, -5}) {
        // The feed put in after b is followed by the text's own feed, so two stand together there.
        CString s = tools.WrapText("ab\ncd", maxWidth, 9);
        EXPECT_EQ(s, "a\nb\n\nc\nd\n") << maxWidth;
    }
    // The pair is taken as one unit although its first byte alone exceeds the width, so the feed
    // comes after the whole character.
    CString gbk = tools.WrapText("投注", 1, 9);
    EXPECT_EQ(gbk, "投\n注\n");
}

TEST(WrapTextTest, OnlyHighBytesPairAndLineFeedsNeverSplitACharacter)
{
    CTools tools;
    // '{', '|', '}', '~' and control characters stand alone: with width 2 bytes a
    // line holds two of them.
    EXPECT_EQ(tools.WrapText("{|}~", 2, 1), "{|\n}~\n");
    EXPECT_EQ(tools.WrapText("\t\ta", 2, 1), "\t\t\na");
    // A double-byte character is never cut by a feed: "a" + 注 reaches 3 bytes at once.
    EXPECT_EQ(tools.WrapText("a注b", 2, 1), "a注\nb");
    // A line feed after a lone lead byte stays a line feed and restarts the line.
    CString s = tools.WrapText("\xB6\nabc", 3, 1);
    EXPECT_EQ(s, "\xB6\nabc\n");
    // A lead byte at the very end is copied alone.
    EXPECT_EQ(tools.WrapText("ab\xB6", 10, 1), "ab\xB6");
}

// Reading stops at the first character that is not a hex digit and keeps the value so far: 12g4
// gives 0x12, which is 18, and x1 gives 0. Empty and null text give 0 as well.
TEST(CToolsTest, HexToInt)
{
    CTools tools;
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"0", 0}, {"", 0}, {"00ff", 255}, {"1A", 26}, {"7fffffff", 0x7fffffff}, {"12g4", 0x12}, {"x1", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(tools.HexToInt(c.text), c.value) << c.text;
    EXPECT_EQ(tools.HexToInt(nullptr), 0);
}

TEST(CToolsTest, ArraysToTextInARadix)
{
    CTools tools;
    int32_t ints[] = {10, -3, 255};
    // The separator follows the last element too, so an empty array gives an empty text.
    EXPECT_EQ(tools.IntArrayToString(ints, 3, 10, ','), "10,-3,255,");
    EXPECT_EQ(tools.IntArrayToString(ints, 3, 16, ' '), "a -3 ff ");
    uint8_t bytes[] = {1, 2, 255};
    EXPECT_EQ(tools.ByteArrayToString(bytes, 3, 2, '|'), "1|10|11111111|");
    // INT64_MIN has no positive counterpart in 64 bits, so a conversion that simply negated the
    // value would overflow.
    int64_t longs[] = {INT64_MIN, 0};
    EXPECT_EQ(tools.LongArrayToString(longs, 2, 10, ';'), "-9223372036854775808;0;");
    EXPECT_EQ(tools.IntArrayToString(ints, 0, 10, ','), "");
    // The copy for the caller is cut to its buffer.
    char small[6];
    CString full = tools.IntArrayToString(ints, 3, 10, ',', small, sizeof small);
    EXPECT_EQ(full, "10,-3,255,");
    EXPECT_STREQ(small, "10,-3");
}

TEST(CToolsTest, SplitToInts)
{
    CTools tools;
    EXPECT_EQ(tools.SplitToInts("1,22,-3", ',', 10), (std::vector<int>{1, 22, -3}));
    EXPECT_EQ(tools.SplitToInts("ff;10;x", ';', 16), (std::vector<int>{255, 16, 0}));
    EXPECT_EQ(tools.SplitToInts("", ',', 10), (std::vector<int>{}));
    // An empty piece counts as 0, also after the last separator, so 5,, gives three values. Wholly
    // empty text gives none.
    EXPECT_EQ(tools.SplitToInts("5,,", ',', 10), (std::vector<int>{5, 0, 0}));
    int out[2] = {-1, -1};
    // The array has room for two of the three values; the call fills those two and returns 2.
    EXPECT_EQ(tools.SplitToInts("7,8,9", ',', 10, out, 2), 2);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], 8);
}

TEST(CToolsTest, CountDigits64)
{
    CTools tools;
    struct Case {
        int64_t value;
        // The sign is not counted, so -999 has 3 digits. Radix 1 cannot divide a number down, and
        // the expected 3 for 100 equals the count in radix 10.
        int radix, digits;
    } cases[] = {{0, 10, 1}, {9, 10, 1}, {10, 10, 2}, {-999, 10, 3}, {255, 16, 2}, {256, 16, 3},
                 {INT64_MAX, 10, 19}, {INT64_MIN, 10, 19}, {8, 2, 4}, {100, 1, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(tools.CountDigits64(c.value, c.radix), c.digits) << c.value << " " << c.radix;
}

TEST(CToolsTest, RotatePoint)
{
    CTools tools;
    float x = 2, y = 1;
    // The point lies at offset (1, 0) from the centre (1, 1); a quarter turn makes that (0, 1), so
    // the result is (1, 2). Both coordinates are changed in place, so y must be computed from the
    // old x: with the new one it would stay 1.
    tools.RotatePoint(x, y, 1, 1, static_cast<float>(M_PI / 2));
    EXPECT_NEAR(x, 1.0f, 1e-5);
    EXPECT_NEAR(y, 2.0f, 1e-5);
    x = 5, y = 5;
    tools.RotatePoint(x, y, 5, 5, 1.0f);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
}

TEST(CToolsTest, RenderNumberDrawsGlyphsFromTheStrip)
{
    CTools tools;
    testsupport::FakeImage strip(100, 20);  // glyphs 10 wide
    struct Case {
        int64_t value;
        int align;
        std::vector<int> xs;
        std::vector<int> srcXs;
    } cases[] = {
        {305, 0, {50, 60, 70}, {30, 0, 50}},
        {305, 1, {20, 30, 40}, {30, 0, 50}},
        {305, 2, {35, 45, 55}, {30, 0, 50}},
        {0, 0, {50}, {0}},
        {-42, 0, {50, 60}, {40, 20}},
    };
    for (const Case& c : cases) {
        testsupport::RecordingGraphics g;
        tools.RenderNumber(&g, &strip, c.value, 50, 7, c.align);
        auto calls = g.callsOf(testsupport::DrawCall::DrawImagePart);
        ASSERT_EQ(calls.size(), c.xs.size()) << c.value;
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].image, &strip);
            EXPECT_FLOAT_EQ(calls[i].fx, static_cast<float>(c.xs[i])) << c.value << " " << i;
            EXPECT_FLOAT_EQ(calls[i].fy, 7.0f);
            EXPECT_EQ(calls[i].srcX, c.srcXs[i]);
            EXPECT_EQ(calls[i].width, 10);
            EXPECT_EQ(calls[i].height, 20);
        }
    }
    // Turned by a quarter: the digits run down from the anchor, scale apart.
    auto places = tools.LayoutNumber(12, 10, 0, 0, 0, static_cast<float>(M_PI / 2), 2.0f);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_NEAR(places[1].x, 0.0f, 1e-4);
    EXPECT_NEAR(places[1].y, 20.0f, 1e-4);
    testsupport::RecordingGraphics g;
    // Without a strip the call returns having drawn nothing.
    tools.RenderNumber(&g, nullptr, 5, 0, 0, 0);
    EXPECT_TRUE(g.calls().empty());
}

TEST(CToolsTest, ModulePathIsTheProgramsFolder)
{
    CTools tools;
    CString path = tools.GetModulePath();
    EXPECT_FALSE(path.IsEmpty());
    EXPECT_NE(path.Right(1), "/");
    // The module path is searched for within the build folder's path, not the other way round, so
    // a program folder deeper than the build folder would fail.
    EXPECT_NE(std::string(LOTTERY_BINARY_DIR).find(path.GetString()), std::string::npos);
}

} // namespace
