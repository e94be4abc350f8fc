// Taking an odds table from the server, and the labels of the grid cells.
#include "tests/panels/PanelFixture.h"

#include "panels/PanelLogic.h"

using namespace paneltest;
using namespace panels;

// An alias rather than a new class: googletest gets a separate suite name while the fixture stays
// the shared PanelTest.
template <class P>
using PanelOdds = PanelTest<P>;
TYPED_TEST_SUITE(PanelOdds, AllPanels, PanelNames);

TYPED_TEST(PanelOdds, NewTableReplacesTheOddsAndDropsTypedDigitCounts)
{
    auto& p = *this->panel;
    // Non-zero counts go in first, so that the zeros checked below can only come from taking the
    // new table.
    for (int d = 0; d < 10; ++d)
        p.DigitCounts[d] = d + 1;
    OddsTable t = DefaultOddsTable();
    t.nDanZhu = 400;
    t.nLiangMa = 1800;
    t.nDingWei[2] = 99999;
    t.nZuSan[8] = 333;
    t.nZuLiu[0] = 12345;
    t.nDanZhuPermit = 0; // permits are not the panels' business
    t.nZuSanPermit[0] = 7;
    ASSERT_TRUE(p.SetOddsTable(&t));
    // Compares the whole struct byte by byte, so the permits must have been copied too.
    EXPECT_EQ(std::memcmp(&p.PanelOdds, &t, sizeof t), 0);
    ASSERT_TRUE(p.UpdateOdds());
    for (int d = 0; d < 10; ++d)
    {
        // Odds arrive as hundredths: 400 becomes the multiplier 4.0, and the integer is kept
        // beside it.
        EXPECT_FLOAT_EQ(p.OddsValues[kOddsDanZhu][d], 4.0f);
        EXPECT_EQ(p.OddsHundredths[kOddsDanZhu][d], 400);
        EXPECT_EQ(p.DigitCounts[d], 0);
    }
    EXPECT_FLOAT_EQ(p.OddsValues[kOddsLiangMa][0], 18.0f);
    EXPECT_FLOAT_EQ(p.OddsValues[kOddsDingWei][2], 999.99f);
    EXPECT_EQ(p.OddsHundredths[kOddsDingWei][2], 99999);
    // The table index is shifted: nZuSan[8] feeds cell 9 and nZuLiu[0] feeds cell 2, because the
    // cells below 1 and below 2 stay unused.
    EXPECT_FLOAT_EQ(p.OddsValues[kOddsZuSan][9], 3.33f);
    EXPECT_FLOAT_EQ(p.OddsValues[kOddsZuLiu][2], 123.45f);
    EXPECT_EQ(p.OddsValues[kOddsZuSan][0], 0.0f);

    // The next frame uses the new odds; the ceilings stay the constants.
    p.PanelGold = 100000000;
    // The two picks, 1 and 2, complete a LiangMa selection, which needs two digits. TabOf adapts
    // the tab number to the panel.
    p.TogglePick(static_cast<BYTE>(TabOf<TypeParam>(kLiangMa)), 0, 1);
    p.TogglePick(static_cast<BYTE>(TabOf<TypeParam>(kLiangMa)), 0, 2);
    p.TypedCount = 100;
    // CurrentOdds and BetAllowed are read only after this call, since drawing the bet area is what
    // works them out.
    p.DrawBetArea(&this->g, static_cast<BYTE>(TabOf<TypeParam>(kLiangMa)));
    EXPECT_EQ(p.CurrentOdds, 1800);
    EXPECT_EQ(p.BetAllowed, 1);
    EXPECT_TRUE(this->g.hasText("18.0倍"));
}

TYPED_TEST(PanelOdds, NullTableIsRefused)
{
    auto& p = *this->panel;
    EXPECT_FALSE(p.SetOddsTable(nullptr));
    // MakePanel has already run InitData, so the default of 350 must survive the refused call.
    EXPECT_EQ(p.PanelOdds.nDanZhu, 350);
}

// ---- labels -------------------------------------------------------------

template <class P>
using GridLabels = PanelTest<P>;
// Only the four panels with a grid run these tests.
TYPED_TEST_SUITE(GridLabels, GridPanels, PanelNames);

TYPED_TEST(GridLabels, LabelsNameTheRowAndTheAttribute)
{
    using P = TypeParam;
    auto& p = *this->panel;
    // Seven rows mean a three-digit lottery with its sum rows; the other grids have six rows.
    const bool three = P::kTraits.gridRows == 7;
    const std::vector<std::string> rows = three
        ? std::vector<std::string>{"百", "十", "个", "百十和数", "百个和数", "十个和数", "百十个和数"}
        : std::vector<std::string>{"万", "千", "百", "十", "个", "总和"};
    const char* attributes[6] = {"单", "双", "大", "小", "质", "合"};
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(p.GetBigSmallLabel(static_cast<int>(r), c).str(), rows[r] + "(" + attributes[c - 1] + ")");
    // One past the last row, row -1, and columns 0 and 7 are the nearest invalid cells; each gives
    // an empty label.
    EXPECT_EQ(p.GetBigSmallLabel(static_cast<int>(rows.size()), 1).str(), "");
    EXPECT_EQ(p.GetBigSmallLabel(-1, 1).str(), "");
    EXPECT_EQ(p.GetBigSmallLabel(0, 0).str(), "");
    EXPECT_EQ(p.GetBigSmallLabel(0, 7).str(), "");
}

TYPED_TEST(GridLabels, BetTextListsCountedCellsRowByRow)
{
    using P = TypeParam;
    auto& p = *this->panel;
    EXPECT_EQ(p.BuildBigSmallBetText().str(), "");
    // Count columns start at 0 but label columns at 1, so GridCounts[3][1] belongs to
    // GetBigSmallLabel(3, 2). It is set first, yet must be listed last, since the text follows the
    // rows.
    p.GridCounts[3][1] = 20; // three-digit: 百十和数(双); five-digit: 十(双)
    p.GridCounts[0][0] = 5;
    // A negative count is still listed; only cells at zero are left out.
    p.GridCounts[0][5] = -3;
    const std::string expected = P::kTraits.gridRows == 7 ? "百(单)x5注;百(合)x-3注;百十和数(双)x20注;"
                                                          : "万(单)x5注;万(合)x-3注;十(双)x20注;";
    EXPECT_EQ(p.BuildBigSmallBetText().str(), expected);
    // The same label for the same cell in both operations.
    EXPECT_NE(p.BuildBigSmallBetText().Find(p.GetBigSmallLabel(3, 2).GetString()), -1);
}
