// The digit-strip renderers of CGameResource: which glyph lands where, with
// zero fill, the short fill and the three alignments.
#include "tests/panels/PanelFixture.h"

#include <algorithm>
#include <climits>

using namespace paneltest;

namespace
{
    // A glyph as it lands on the page: its left edge (x - hot spot) and bottom.
    struct Placed
    {
        // The source column divided by the glyph width: with 22-wide glyphs, srcX 66 gives digit
        // 3.
        int digit;
        float left;
        float bottom;
        // Exact float comparison is enough here, because the expected positions are whole pixels;
        // even the half-glyph shift of an 18-wide digit is 9.
        bool operator==(const Placed& o) const { return digit == o.digit && left == o.left && bottom == o.bottom; }
    };

    // googletest finds this operator when it prints a mismatch, so a failed comparison shows
    // digits and positions instead of raw bytes.
    std::ostream& operator<<(std::ostream& out, const Placed& p)
    {
        return out << "{" << p.digit << " @" << p.left << "," << p.bottom << "}";
    }

    // Turns the recorded draws of one strip into digits and positions, keeping the drawing order.
    // The strip is read as ten equal cells side by side. The checks inside are non-fatal, so a bad
    // source rectangle is reported and the remaining glyphs are still collected.
    std::vector<Placed> Glyphs(const Surface& g, const ZuvHgeImage* strip)
    {
        std::vector<Placed> placed;
        const int w = strip->getWidth() / 10;
        for (const ImageDraw& d : g.of(strip))
        {
            EXPECT_TRUE(d.part);
            EXPECT_EQ(d.width, w);
            EXPECT_EQ(d.height, strip->getHeight());
            EXPECT_EQ(d.srcY, 0);
            EXPECT_EQ(d.srcX % w, 0);
            EXPECT_GE(d.srcX, 0);
            EXPECT_LE(d.srcX, 9 * w);
            EXPECT_EQ(d.hotY, static_cast<float>(strip->getHeight()));
            // The hot spot is subtracted to get the real edge. With a 34-high strip, y = 50 and
            // hotY = 34, the top is 16 and the bottom is 50 again.
            placed.push_back({d.srcX / w, d.x - d.hotX, d.y - d.hotY + strip->getHeight()});
        }
        return placed;
    }

    class DigitStrip : public ::testing::Test
    {
    protected:
        // Declared before r, so it is destroyed after it and the image hooks stay installed for
        // the whole life of the resource.
        AssetScope assets;
        CGameResource r;
        Surface g;
        void SetUp() override { r.LoadResource(); }
    };

    struct StripCase
    {
        const char* name;
        int value;
        int align;
        bool pad;
        bool shortPad;
        // Glyphs in drawing order, left edges relative to x in glyph widths.
        std::vector<std::pair<int, int>> glyphs;
    };
}

// QuTimeNum is 22 wide per glyph; x = 100, y = 50.
TEST_F(DigitStrip, DrawNumberQuPlacesEveryGlyph)
{
    // Digits are drawn units first, after the fill zeros. Without fill and with align 0, n digits
    // take slots 1 to n. A fill to three ends at slot 11 and a fill to two at slot 10, both
    // starting at slot 9 when the number is short enough. A longer number grows to the left: 1234
    // begins at slot 8.
    const std::vector<StripCase> cases = {
        {"zero, no fill", 0, 0, false, false, {{0, 1}}},
        {"zero filled to three", 0, 0, true, false, {{0, 9}, {0, 10}, {0, 11}}},
        {"zero filled to two", 0, 0, true, true, {{0, 9}, {0, 10}}},
        {"7 filled to three", 7, 0, true, false, {{0, 9}, {0, 10}, {7, 11}}},
        {"42 filled to three: one zero", 42, 0, true, false, {{0, 9}, {2, 11}, {4, 10}}},
        {"1234 filled: never truncated", 1234, 0, true, false, {{4, 11}, {3, 10}, {2, 9}, {1, 8}}},
        {"7 filled to two", 7, 0, true, true, {{0, 9}, {7, 10}}},
        {"42 filled to two", 42, 0, true, true, {{2, 10}, {4, 9}}},
        {"negative draws the magnitude", -305, 0, false, false, {{5, 3}, {0, 2}, {3, 1}}},
        {"align 1 ends at x", 305, 1, false, false, {{5, -1}, {0, -2}, {3, -3}}},
        {"date run: 8 digits start at x + w", 20150105, 0, false, false,
         {{5, 8}, {0, 7}, {1, 6}, {0, 5}, {5, 4}, {1, 3}, {0, 2}, {2, 1}}},
    };
    const int w = r.QuTimeNum->getWidth() / 10;
    for (const StripCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The surface is shared by the cases, so without this the glyphs of earlier cases would be
        // counted again.
        g.reset();
        r.DrawNumberQu(&g, 100, 50, c.value, c.align, c.pad, c.shortPad);
        std::vector<Placed> expected;
        // Slot 9 with 22-wide glyphs becomes 100 + 9 * 22 = 298.
        for (auto [digit, at] : c.glyphs)
            expected.push_back({digit, static_cast<float>(100 + at * w), 50});
        EXPECT_EQ(Glyphs(g, r.QuTimeNum), expected);
    }
}

TEST_F(DigitStrip, DateAndSequenceDrawnAtOnePointFormOneRun)
{
    // The page draws the date without fill and the sequence zero-filled at the same point.
    r.DrawNumberQu(&g, 193, 52, 20150105, 0, false, false);
    // The eight date digits take slots 1 to 8, and 005 takes slots 9 to 11.
    r.DrawNumberQu(&g, 193, 52, 5, 0, true, false);
    std::vector<Placed> glyphs = Glyphs(g, r.QuTimeNum);
    // Each call draws its digits from the right, so the glyphs are put in reading order first.
    std::sort(glyphs.begin(), glyphs.end(), [](const Placed& a, const Placed& b) { return a.left < b.left; });
    const int w = r.QuTimeNum->getWidth() / 10;
    std::string digits;
    for (size_t i = 0; i < glyphs.size(); ++i)
    {
        // Adjacent slots prove that there is neither gap nor overlap: the first glyph is at 193 +
        // 22 = 215 and the last at 193 + 11 * 22 = 435.
        EXPECT_EQ(glyphs[i].left, 193 + static_cast<float>((i + 1) * w)) << i;
        digits += static_cast<char>('0' + glyphs[i].digit);
    }
    EXPECT_EQ(digits, "20150105005");
}

TEST_F(DigitStrip, DrawNumberCentresAboutXAndNeverFills)
{
    // With align 2 the left edges are balanced about x: one digit sits at 300, two at 291 and 309.
    // With align 0 a single zero is still drawn, one glyph to the right, at 318.
    const int w = r.countdownnum->getWidth() / 10; // 18, even
    r.DrawNumber(&g, 300, 150, 7, 2);
    EXPECT_EQ(Glyphs(g, r.countdownnum), (std::vector<Placed>{{7, 300, 150}}));

    g.reset();
    r.DrawNumber(&g, 300, 150, 45, 2);
    EXPECT_EQ(Glyphs(g, r.countdownnum),
              (std::vector<Placed>{{5, 300 + w / 2.0f, 150}, {4, 300 - w / 2.0f, 150}}));

    g.reset();
    r.DrawNumber(&g, 300, 150, 0, 0);
    EXPECT_EQ(Glyphs(g, r.countdownnum), (std::vector<Placed>{{0, 300.0f + w, 150}}));
}

TEST_F(DigitStrip, DrawNumberLessUsesItsOwnStripAndCentredFill)
{
    // The page's sequence under the time title: align 2, filled to three.
    const int w = r.LessTimeNum->getWidth() / 10; // 20
    // Here w is 20 and hx is 20 - 4 * 10 = -20, so the three left edges are 205, 225 and 245.
    r.DrawNumberLess(&g, 65, 132, 5, 2, true, false);
    // hot spot x = w - 4 * (w / 2): left edges at x + 6w - hx etc.
    const float hx = static_cast<float>(w - 4 * (w / 2));
    EXPECT_EQ(Glyphs(g, r.LessTimeNum), (std::vector<Placed>{{0, 65 + 6 * w - hx, 132},
                                                             {0, 65 + 7 * w - hx, 132},
                                                             {5, 65 + 8 * w - hx, 132}}));
    EXPECT_TRUE(g.of(r.QuTimeNum).empty());
    EXPECT_TRUE(g.of(r.countdownnum).empty());
}

TEST_F(DigitStrip, ExtremeValuesStayInsideTheStrip)
{
    // INT_MIN has no int magnitude; it is taken in 64 bits: 2147483648.
    r.DrawNumberQu(&g, 0, 50, INT_MIN, 0, false, false);
    std::string digits;
    // The units digit comes first, so inserting at the front restores the reading order.
    for (const Placed& p : Glyphs(g, r.QuTimeNum))
        digits.insert(digits.begin(), static_cast<char>('0' + p.digit));
    EXPECT_EQ(digits, "2147483648");

    g.reset();
    r.DrawNumber(&g, 0, 50, INT_MAX, 1);
    // INT_MAX has ten digits, and Glyphs also checks that each source rectangle lies within the
    // strip.
    EXPECT_EQ(Glyphs(g, r.countdownnum).size(), 10u);
}

// A plain TEST without AssetScope: LoadResource is not called, so the strips do not exist and both
// renderers must return without drawing.
TEST(DigitStripUnloaded, DrawsNothingBeforeLoading)
{
    CGameResource r;
    Surface g;
    r.DrawNumber(&g, 0, 0, 12, 0);
    r.DrawNumberQu(&g, 0, 0, 12, 0, true, false);
    EXPECT_TRUE(g.images.empty());
}
