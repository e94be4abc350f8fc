// The bet area: totals, costs, BetAllowed, ceilings, warnings and their
// blink, odds and odds texts, bet information and the grid.
#include "tests/panels/PanelFixture.h"

#include "panels/PanelLogic.h"
#include "platform/tablehost/render/ZuvHgeFont.h"

using namespace paneltest;
using namespace panels;

namespace
{
    // The floor is 20000 gold left after the bet. The tests look for this text to tell a refusal
    // by the floor from one by the ceiling.
    const std::string kFloorWarning = "※下注后少于2万不能下注※";
    // The number is part of the text, so a test that finds it has also checked which ceiling the
    // panel applied.
    std::string CeilingWarning(int ceiling)
    {
        CString s;
        s.Format("※下注数不能超过%d注※", ceiling);
        return s.str();
    }
}

// Runs one set of checks on each panel type. Tests name a kind of bet, and TabOf turns it into the
// tab that panel uses for it, so no test depends on the tab order of a panel.
template <class P>
class BetArea : public PanelTest<P>
{
protected:
    P& p() { return *this->panel; }
    // One frame of the bet area of a kind.
    void Frame(int kind)
    {
        // Drops the calls recorded for the frame before, so Has and the other lookups see only the
        // latest frame.
        this->g.reset();
        p().DrawBetArea(&this->g, static_cast<BYTE>(TabOf<P>(kind)));
    }
    // Picks add up over several calls; a test that wants a fresh selection calls ClearPicks first.
    // The row matters for DingWei, which has one row per position.
    void Pick(int kind, std::initializer_list<int> digits, int row = 0)
    {
        for (int d : digits)
            p().TogglePick(static_cast<BYTE>(TabOf<P>(kind)), row, d);
    }
    bool Has(const std::string& text) { return this->g.hasText(text); }
};
TYPED_TEST_SUITE(BetArea, AllPanels, PanelNames);

// Five digits of 200 make 1000 bets, at 10000 gold each 10000000. With exactly 20000 gold left the
// bet passes; with 19999 it is refused. The total is far above 200 without harm, since that
// ceiling holds per digit.
TYPED_TEST(BetArea, DanZhuTotalIsTheSumOverPickedDigitsAndOnlyEachDigitIsCapped)
{
    auto& p = this->p();
    this->Pick(kDanZhu, {0, 2, 4, 6, 8});
    for (int d : {0, 2, 4, 6, 8})
        p.DigitCounts[d] = 200;
    // At 999 this digit would break the ceiling as well as the total if it were looked at, so it
    // tests both.
    p.DigitCounts[5] = 999; // not picked: not counted
    const int64_t cost = 1000LL * 10000;
    p.PanelGold = static_cast<int32_t>(cost + 20000);
    this->Frame(kDanZhu);
    EXPECT_EQ(p.BetAllowed, 1);
    EXPECT_TRUE(this->Has("1000注"));
    EXPECT_TRUE(this->Has("(10000000金币）"));
    EXPECT_FALSE(this->Has(kFloorWarning));
    EXPECT_EQ(p.CurrentOdds, 350);
    EXPECT_FLOAT_EQ(p.CurrentOddsValue, 3.5f);

    p.PanelGold = static_cast<int32_t>(cost + 19999);
    this->Frame(kDanZhu);
    EXPECT_EQ(p.BetAllowed, 0);
    EXPECT_TRUE(this->Has(kFloorWarning));
}

// The last digit is used so that a check that stops early would miss it. 201 is refused and 200
// passes, which makes the ceiling inclusive.
TYPED_TEST(BetArea, DanZhuDigitOverTheCeilingBlocksWhereverItIs)
{
    auto& p = this->p();
    p.PanelGold = 100000000;
    this->Pick(kDanZhu, {9});
    p.DigitCounts[9] = 201;
    this->Frame(kDanZhu);
    EXPECT_EQ(p.BetAllowed, 0);
    EXPECT_TRUE(this->Has(CeilingWarning(200)));
    p.DigitCounts[9] = 200;
    this->Frame(kDanZhu);
    EXPECT_EQ(p.BetAllowed, 1);
    EXPECT_FALSE(this->Has(CeilingWarning(200)));
}

// A DingWei ceiling halves with each further position: 200, 100, 50. Without a position it is 0,
// so a count of 0 passes and 1 is refused. The groups allow 100 for two or three picks and 200
// from four, except where the traits make the group ceiling flat at 200.
TYPED_TEST(BetArea, WholePickCeilingsFollowTheKindAndThePicks)
{
    using P = TypeParam;
    const bool shanghai = P::kTraits.groupCeilingFlat;
    struct Case
    {
        int kind;
        std::vector<int> digits; // DingWei: one digit per row
        int ceiling;
    };
    const std::vector<Case> cases = {
        {kLiangMa, {1, 2}, 100},
        {kDingWei, {}, 0},
        {kDingWei, {1}, 200},
        {kDingWei, {1, 2}, 100},
        {kDingWei, {1, 2, 3}, 50},
        {kZuSan, {1, 2}, shanghai ? 200 : 100},
        {kZuSan, {1, 2, 3}, shanghai ? 200 : 100},
        {kZuSan, {1, 2, 3, 4}, 200},
        {kZuLiu, {1, 2}, shanghai ? 200 : 100},
        {kZuLiu, {1, 2, 3}, shanghai ? 200 : 100},
        {kZuLiu, {1, 2, 3, 4}, 200},
    };
    auto& p = this->p();
    // Enough gold that the floor never interferes; a refusal below can then come only from the
    // ceiling.
    p.PanelGold = 1000000000;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", picks " << c.digits.size());
        // One panel serves all the cases, so the picks of the case before have to go.
        ClearPicks(p);
        for (size_t i = 0; i < c.digits.size(); ++i)
            p.TogglePick(static_cast<BYTE>(TabOf<P>(c.kind)), c.kind == kDingWei ? static_cast<int>(i) : 0,
                         c.digits[i]);
        // Each case is tried on the ceiling and one above it, which pins the limit from both
        // sides.
        p.TypedCount = c.ceiling;
        this->Frame(c.kind);
        EXPECT_EQ(p.BetAllowed, 1);
        p.TypedCount = c.ceiling + 1;
        this->Frame(c.kind);
        EXPECT_EQ(p.BetAllowed, 0);
        EXPECT_TRUE(this->Has(CeilingWarning(c.ceiling)));
    }
}

// 150 bets on LiangMa break both limits: they cost 1500000 with 20000 gold at hand, and the
// ceiling is 100. Only the floor warning may appear.
TYPED_TEST(BetArea, FloorComesBeforeTheCeiling)
{
    auto& p = this->p();
    this->Pick(kLiangMa, {1, 2});
    p.TypedCount = 150;
    p.PanelGold = 20000;
    this->Frame(kLiangMa);
    EXPECT_EQ(p.BetAllowed, 0);
    EXPECT_TRUE(this->Has(kFloorWarning));
    EXPECT_FALSE(this->Has(CeilingWarning(100)));
    // Without gold even an empty selection is refused.
    ClearPicks(p);
    // One below the floor before anything is spent, so the picks do not matter.
    p.PanelGold = 19999;
    this->Frame(kLiangMa);
    EXPECT_EQ(p.BetAllowed, 0);
}

// 2147483647 bets at 10000 gold are 21474836470000, far beyond 32 bits. A wrapped product could
// look affordable, so both the refusal and the printed sum are checked.
TYPED_TEST(BetArea, CostsAreComputedIn64Bits)
{
    auto& p = this->p();
    p.PanelGold = 2147483647;
    this->Pick(kLiangMa, {1, 2});
    p.TypedCount = 2147483647; // an absurd count from a broken edit
    this->Frame(kLiangMa);
    EXPECT_EQ(p.BetAllowed, 0);
    EXPECT_TRUE(this->Has(kFloorWarning));
    EXPECT_TRUE(this->Has("(21474836470000金币）"));
}

// The blink counter runs from 0 to 59 and the warning shows in 50 of those steps. Two full rounds
// of 60 frames must give 100, whatever step the counter starts on.
TYPED_TEST(BetArea, WarningIsVisibleOn50OfEvery60Frames)
{
    auto& p = this->p();
    p.PanelGold = 0;
    int shown = 0;
    for (int frame = 0; frame < 120; ++frame)
    {
        this->Frame(kLiangMa);
        shown += this->Has(kFloorWarning) ? 1 : 0;
        EXPECT_GE(p.WarningBlink, 0);
        EXPECT_LT(p.WarningBlink, 60);
    }
    EXPECT_EQ(shown, 100);
    // Frames without a warning leave the counter alone.
    const int blink = p.WarningBlink;
    p.PanelGold = 1000000;
    this->Frame(kLiangMa);
    EXPECT_EQ(p.WarningBlink, blink);
}

// Drawing this tab clears OddsHover itself, so the flag set here neither opens the box now nor
// lingers for the next tab.
TYPED_TEST(BetArea, LiangMaNeverShowsTheOddsBox)
{
    auto& p = this->p();
    p.OddsHover = 1;
    this->Frame(kLiangMa);
    EXPECT_EQ(p.OddsHover, 0);
    EXPECT_TRUE(this->g.of(p.Resources.Accoosebg).empty());
    EXPECT_TRUE(this->Has("17.0倍"));
    EXPECT_EQ(p.CurrentOdds, 1700);
}

TYPED_TEST(BetArea, HasPicksFollowsTheRedBalls)
{
    using P = TypeParam;
    // On panels without the flag the body is discarded at compile time, so they need no HasPicks
    // member.
    if constexpr (P::kTraits.hasPickedFlag)
    {
        auto& p = this->p();
        this->Frame(kZuSan);
        EXPECT_EQ(p.HasPicks, 0);
        this->Pick(kZuSan, {4});
        this->Frame(kZuSan);
        EXPECT_EQ(p.HasPicks, 1);
        // Red balls are those picked: glyph 4 of Ball_red, the rest white.
        const auto red = this->g.of(p.Resources.Ball_red);
        ASSERT_EQ(red.size(), 1u);
        // The image holds ten balls side by side, so a digit's source starts at the digit times a
        // tenth of the width. On screen the balls are 57 apart: digit 4 lands at 118 + 228 = 346.
        EXPECT_EQ(red[0].srcX, 4 * (p.Resources.Ball_red->getWidth() / 10));
        EXPECT_EQ(red[0].x, 118 + 57 * 4);
        EXPECT_EQ(red[0].y, RowTop<P>(kZuSan, 0));
        EXPECT_EQ(this->g.of(p.Resources.Ball_white).size(), 9u);
    }
}

// While betting is closed, drawing does not work out BetAllowed at all. The three steps show it: 0
// stays 0 when closed, becomes 1 once open, and stays 1 when closed again, so whoever closes
// betting has to clear the value.
TEST(BetAreaClosed, ChongQingKeepsBettingRefusedWhileClosed)
{
    // Declared first, so it is destroyed last, after the panel and the surface that follow it.
    AssetScope assets;
    auto p = MakePanel<CChongQingShiShiCai>();
    Surface g;
    p->PanelGold = 1000000;
    p->BettingClosed = 1;
    p->BetAllowed = 0;
    p->DrawBetArea(&g, kLiangMa);
    EXPECT_EQ(p->BetAllowed, 0);
    p->BettingClosed = 0;
    p->DrawBetArea(&g, kLiangMa);
    EXPECT_EQ(p->BetAllowed, 1);
    p->BettingClosed = 1;
    p->DrawBetArea(&g, kLiangMa); // keeps the value it has
    EXPECT_EQ(p->BetAllowed, 1);
}

// ---- odds of the selection and their texts --------------------------------

namespace
{
    // The text is listed beside the hundredths because its decimals follow no single format: 9000
    // reads 90, 1500 reads 15.0 and 3600 reads 36.00.
    struct OddsCase
    {
        int kind;
        int picks;
        int hundredths; // CurrentOdds
        const char* text;
    };

    // Builds a new panel for each case, so no picks carry over. The picks are simply the digits
    // from 0 up, for DingWei one in each row, since the odds depend on how many there are and not
    // on which.
    template <class P>
    void CheckOdds(const std::vector<OddsCase>& cases)
    {
        AssetScope assets;
        for (const OddsCase& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", picks " << c.picks);
            auto p = MakePanel<P>();
            Surface g;
            for (int i = 0; i < c.picks; ++i)
                p->TogglePick(static_cast<BYTE>(TabOf<P>(c.kind)), c.kind == kDingWei ? i : 0, i);
            p->DrawBetArea(&g, static_cast<BYTE>(TabOf<P>(c.kind)));
            EXPECT_EQ(p->CurrentOdds, c.hundredths);
            EXPECT_FLOAT_EQ(p->CurrentOddsValue, c.hundredths / 100.0f);
            // The odds line sits 65 pixels lower on DingWei than on the other kinds, and each
            // panel shifts it by its own row offset.
            const int r3 = (c.kind == kDingWei ? 455 : 390) + P::kTraits.rowOffsetOther;
            const auto* t = g.findText(c.text);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->x, 118);
            EXPECT_EQ(t->y, r3 + 12);
        }
    }

    // Fewer picks than a group needs take the odds of its smallest size: ZuSan with none reads 150
    // like two, and ZuLiu with two reads 150 like three.
    const std::vector<OddsCase> kCommonOdds = {
        {kLiangMa, 2, 1700, "17.0倍"},
        {kDingWei, 0, 900, "9.0倍"},
        {kDingWei, 1, 900, "9.0倍"},
        {kDingWei, 2, 9000, "90倍"},
        {kDingWei, 3, 90000, "900倍"},
        {kZuSan, 0, 15000, "150倍"},
        {kZuSan, 2, 15000, "150倍"},
        {kZuSan, 3, 5000, "50倍"},
        {kZuSan, 4, 2500, "25倍"},
        {kZuSan, 5, 1500, "15.0倍"},
        {kZuSan, 9, 400, "4.0倍"},
        {kZuSan, 10, 320, "3.20倍"},
        {kZuLiu, 2, 15000, "150倍"},
        {kZuLiu, 3, 15000, "150倍"},
        {kZuLiu, 4, 3600, "36.00倍"},
        {kZuLiu, 5, 1500, "15.0倍"},
        {kZuLiu, 6, 750, "7.5倍"},
        {kZuLiu, 7, 420, "4.20倍"},
        {kZuLiu, 8, 260, "2.60倍"},
    };
}

TEST(BetAreaOdds, ThreeDigitAndFiveDigitPanels)
{
    CheckOdds<C3DCaiZirpa>(kCommonOdds);
    CheckOdds<CChongQingShiShiCai>(kCommonOdds);
    CheckOdds<CZuvShiShiCai>(kCommonOdds);
    CheckOdds<CPaiLSZirpa>(kCommonOdds);
}

// The smallest groups here are larger, so two ZuSan picks already show the 15.0 of five, and three
// ZuLiu picks the 36.00 of four. From there on the odds equal the common ones.
TEST(BetAreaOdds, ShangHaiGroupsStartAtFiveAndFourPicks)
{
    CheckOdds<CShangHaiCaiZirpa>({
        {kLiangMa, 2, 1700, "17.0倍"},
        {kDingWei, 2, 9000, "90倍"},
        {kZuSan, 2, 1500, "15.0倍"},
        {kZuSan, 5, 1500, "15.0倍"},
        {kZuSan, 6, 1000, "10.0倍"},
        {kZuSan, 10, 320, "3.20倍"},
        {kZuLiu, 3, 3600, "36.00倍"},
        {kZuLiu, 4, 3600, "36.00倍"},
        {kZuLiu, 5, 1500, "15.0倍"},
        {kZuLiu, 6, 750, "7.5倍"},
        {kZuLiu, 7, 420, "4.20倍"},
        {kZuLiu, 8, 260, "2.60倍"},
    });
}

// The box hangs 17 pixels below a base that depends on the kind: 465 for DingWei and 402 for
// ZuSan, each plus the panel's shift. The panel of lottery kind 4 leaves out the group sizes it
// does not offer, so its first line starts later.
TYPED_TEST(BetArea, OddsBoxListsTheOddsOfTheTab)
{
    using P = TypeParam;
    const bool shanghai = P::kTraits.lotteryKind == 4;
    auto& p = this->p();
    p.OddsHover = 1;
    this->Frame(kDingWei);
    const int shift = P::kTraits.rowOffsetOther;
    ASSERT_EQ(this->g.of(p.Resources.Accoosebg).size(), 1u);
    EXPECT_EQ(this->g.of(p.Resources.Accoosebg)[0].y, 465 + shift + 17);
    const auto* line = this->g.findText("一字定位:9.0 倍   二字定位:90 倍   三字定位:900 倍");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x, 222);
    EXPECT_EQ(line->y, 465 + shift + 28);

    // Set again before each frame, so no tab depends on what the previous frame left in the flag.
    p.OddsHover = 1;
    this->Frame(kZuSan);
    EXPECT_EQ(this->g.of(p.Resources.Accoosebg).at(0).y, 402 + shift + 17);
    EXPECT_TRUE(this->Has(shanghai ? "5码:15.0 倍  6码:10.0 倍 " : "2码:150 倍  3码:50 倍  4码:25 倍  5码:15.0 倍  6码:10.0 倍 "));
    EXPECT_TRUE(this->Has("7码:7.0 倍  8码:5.0 倍  9码:4.0 倍  10码:3.20 倍"));

    p.OddsHover = 1;
    this->Frame(kZuLiu);
    EXPECT_TRUE(this->Has(shanghai ? "4码:36.00 倍  5码:15.0 倍" : "3码:150 倍  4码:36.00 倍  5码:15.0 倍"));
    EXPECT_TRUE(this->Has("6码:7.5 倍  7码:4.20 倍   8码:2.60 倍"));
}

// ---- bet information and prompts ----------------------------------------

TYPED_TEST(BetArea, DanZhuListsThePickedDigitsOnTwoLines)
{
    using P = TypeParam;
    const DanZhuLayout& L = P::kTraits.danZhu;
    auto& p = this->p();
    p.PanelGold = 1000000000;
    this->Pick(kDanZhu, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    p.DigitCounts[3] = 5;
    p.DigitCounts[9] = 12;
    this->Frame(kDanZhu);
    for (int d = 0; d < 10; ++d)
    {
        CString entry;
        entry.Format("%d号x%d注;", d, p.DigitCounts[d]);
        const auto* t = this->g.findText(entry.str());
        ASSERT_NE(t, nullptr) << d;
        EXPECT_EQ(t->x, L.infoList.x + 70 * (d < 8 ? d : d - 8));
        EXPECT_EQ(t->y, L.infoList.y + (d < 8 ? 0 : 20));
    }
    // Counts in their boxes, shifted left from 10 up; odds per digit.
    const auto* nine = this->g.findText("12");
    ASSERT_NE(nine, nullptr);
    // The box of digit 9 starts its text at 138 + 513 = 651, and two figures move it left by 5, to
    // 646.
    EXPECT_EQ(nine->x, 138 + 57 * 9 - 5);
    EXPECT_EQ(nine->y, L.countBoxY + 5);
    EXPECT_EQ(this->g.callsOf(testsupport::DrawCall::DrawText).size() > 10, true);
    int odds = 0;
    for (const auto& c : this->g.callsOf(testsupport::DrawCall::DrawText))
        odds += c.text == "3.5" ? 1 : 0;
    EXPECT_EQ(odds, 10);
    // A focused count edit hides the panel's own count.
    p.EditFocusDigits[9] = 1;
    this->Frame(kDanZhu);
    EXPECT_EQ(this->g.findText("12"), nullptr);
}

// The information names the picks by value and not in the order they were made: 7 and 3 read as 3,
// 7.
TYPED_TEST(BetArea, WholePickInformationNamesThePicks)
{
    using P = TypeParam;
    auto& p = this->p();
    const int off = P::kTraits.rowOffsetOther;
    this->Pick(kLiangMa, {7, 3});
    this->Frame(kLiangMa);
    const auto* t = this->g.findText("两码:3号,7号");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 126);
    EXPECT_EQ(t->y, 501 + off + 17);
    // Comparing the two sides ties them together: the prompt must be there when nothing is being
    // edited and must be missing otherwise.
    EXPECT_TRUE(this->Has("请输入下注数，最少1注") == (p.Editing == 0));

    ClearPicks(p);
    this->Pick(kDingWei, {4}, 0);
    // Row 1 is left empty on purpose. The entry for row 2 must close the gap and stand 65 pixels
    // after the first, not 130.
    this->Pick(kDingWei, {9}, 2);
    this->Frame(kDingWei);
    EXPECT_TRUE(this->Has("二字定位:"));
    ASSERT_NE(this->g.findText("百位4号;"), nullptr);
    EXPECT_EQ(this->g.findText("百位4号;")->x, 198);
    ASSERT_NE(this->g.findText("个位9号;"), nullptr);
    EXPECT_EQ(this->g.findText("个位9号;")->x, 198 + 65);

    ClearPicks(p);
    // In rising order these are 1, 3, 5, 6, 8, so 8 comes fifth and stands at 198 + 15 * 4 = 258.
    this->Pick(kZuSan, {8, 1, 3, 5, 6});
    this->Frame(kZuSan);
    EXPECT_TRUE(this->Has("五码组三:"));
    ASSERT_NE(this->g.findText("8;"), nullptr);
    EXPECT_EQ(this->g.findText("8;")->x, 198 + 15 * 4);

    // Below the fewest picks of the kind, no information.
    ClearPicks(p);
    this->Pick(kZuLiu, {1, 2});
    this->Frame(kZuLiu);
    EXPECT_FALSE(this->Has("两码组六:"));
    EXPECT_EQ(this->g.findText("1;"), nullptr);
}

// One place on the line has three states: the prompt before editing, the typed count while
// editing, and neither once the mark says that the edit itself shows the count. 37 bets cost
// 370000.
TYPED_TEST(BetArea, CountPromptUntilEditingThenTheTotal)
{
    using P = TypeParam;
    auto& p = this->p();
    const int r4 = 447 + P::kTraits.rowOffsetOther;
    p.PanelGold = 100000000;
    this->Frame(kZuSan);
    ASSERT_NE(this->g.findText("请输入下注数，最少1注"), nullptr);
    EXPECT_EQ(this->g.findText("请输入下注数，最少1注")->y, r4 + 18);
    p.Editing = 1;
    p.TypedCount = 37;
    this->Frame(kZuSan);
    EXPECT_FALSE(this->Has("请输入下注数，最少1注"));
    ASSERT_NE(this->g.findText("37"), nullptr);
    EXPECT_EQ(this->g.findText("37")->y, r4 + 15);
    EXPECT_TRUE(this->Has("(370000金币）"));
    p.DigitCountMarks[0] = 1; // the view's edit shows it
    this->Frame(kZuSan);
    EXPECT_EQ(this->g.findText("37"), nullptr);
}

TYPED_TEST(BetArea, InvalidTabDrawsAndChangesNothing)
{
    auto& p = this->p();
    // Drawing a valid tab leaves 0 or 1 here, so 7 would reveal any write.
    p.BetAllowed = 7;
    p.DrawBetArea(&this->g, 6);
    p.DrawBetArea(&this->g, 255);
    EXPECT_EQ(p.BetAllowed, 7);
    EXPECT_TRUE(this->g.images.empty());
}

// ---- the grid -----------------------------------------------------------

template <class P>
using GridArea = BetArea<P>;
// The grid tests reuse the same fixture but run only on the panels that have a grid.
TYPED_TEST_SUITE(GridArea, GridPanels, PanelNames);

// Two cells of 150 give 300 bets, above 200 in all but not in any one cell, so the bet passes.
// Raising one cell to 201 is enough to refuse it.
TYPED_TEST(GridArea, TotalsTheExistingCellsAndCapsEachCell)
{
    using P = TypeParam;
    constexpr const PanelTraits& T = P::kTraits;
    auto& p = this->p();
    p.PanelGold = 1000000000;
    p.GridCounts[0][0] = 150;
    p.GridCounts[1][5] = 150;
    // A cell the lottery does not offer is never counted.
    if constexpr (T.gridRows == 7)
        p.GridCounts[3][2] = 77;
    else
        p.GridCounts[5][4] = 77;
    this->Frame(kDaXiao);
    EXPECT_EQ(p.BetAllowed, 1); // 300 in all, but each cell within 200
    // PickCount keeps only the low byte of the total, so 300 is stored as 44; the drawn total is
    // the full number.
    EXPECT_EQ(p.PickCount, 300 & 0xff);
    EXPECT_EQ(p.CurrentOdds, 195);
    EXPECT_FLOAT_EQ(p.CurrentOddsValue, 1.95f);
    EXPECT_TRUE(this->Has("300注"));
    EXPECT_TRUE(this->Has("(3000000金币）"));
    if constexpr (T.hasPickedFlag)
    {
        EXPECT_EQ(p.HasPicks, 1);
    }

    // One Betcount per existing cell, and the fixed odds in each.
    const size_t cells = T.gridRows == 7 ? 28 : 34;
    EXPECT_EQ(this->g.of(p.Resources.Betcount).size(), cells);
    int odds = 0;
    for (const auto& c : this->g.callsOf(testsupport::DrawCall::DrawText))
        odds += c.text == "1.95" ? 1 : 0;
    EXPECT_EQ(odds, static_cast<int>(cells));

    p.GridCounts[1][5] = 201;
    this->Frame(kDaXiao);
    EXPECT_EQ(p.BetAllowed, 0);
    EXPECT_TRUE(this->Has(CeilingWarning(200)));
}

// Fills the first cell and one in the last row, so the text must run through the whole grid in row
// order and skip the cells without a count.
TYPED_TEST(GridArea, BetInformationListsTheCellsWithCounts)
{
    using P = TypeParam;
    auto& p = this->p();
    p.PanelGold = 1000000000;
    this->Frame(kDaXiao);
    EXPECT_TRUE(this->Has("下注信息:"));
    const size_t before = this->g.callsOf(testsupport::DrawCall::DrawText).size();
    p.GridCounts[0][0] = 5;
    p.GridCounts[P::kTraits.gridRows - 1][1] = 20;
    this->Frame(kDaXiao);
    const std::string first = P::kTraits.gridRows == 7 ? "百(单)x5注;" : "万(单)x5注;";
    const std::string last = P::kTraits.gridRows == 7 ? "百十个和数(双)x20注;" : "总和(双)x20注;";
    const std::string text = first + last;
    EXPECT_EQ(p.BuildBigSmallBetText().str(), text);
    // Drawn in BlackFont12 from (120, 571), wrapped at 550 pixels.
    std::string drawn;
    // The text may be split over several lines, so the pieces in this font are joined in drawing
    // order and compared as one. Where a line breaks does not matter, but no character may be lost
    // or repeated.
    for (const auto& c : this->g.callsOf(testsupport::DrawCall::DrawText))
        if (c.font == static_cast<gui::Font*>(p.BlackFont12))
        {
            EXPECT_EQ(c.x, 120);
            drawn += c.text;
        }
    EXPECT_EQ(drawn, text);
    EXPECT_GT(this->g.callsOf(testsupport::DrawCall::DrawText).size(), before);
}

// ---- the DanZhu layout per panel ----------------------------------------

TYPED_TEST(BetArea, DanZhuLayoutOfThePanel)
{
    using P = TypeParam;
    constexpr const PanelTraits& T = P::kTraits;
    auto& p = this->p();
    p.OddsHover = 1;
    this->Frame(kDanZhu);
    const int ballY = 286 + T.rowOffsetDanZhu;
    const auto white = this->g.of(p.Resources.Ball_white);
    ASSERT_EQ(white.size(), 10u);
    for (int d = 0; d < 10; ++d)
    {
        EXPECT_EQ(white[d].x, 118 + 57 * d);
        EXPECT_EQ(white[d].y, ballY);
        EXPECT_EQ(white[d].srcX, d * (p.Resources.Ball_white->getWidth() / 10));
    }
    // Asking for index 9 with at also proves that there are ten boxes, since a shorter list
    // throws.
    EXPECT_EQ(this->g.of(p.Resources.OddsBG).at(9).y, T.danZhu.oddsBoxY);
    EXPECT_EQ(this->g.of(p.Resources.Betcount).at(9).y, T.danZhu.countBoxY);
    ASSERT_NE(this->g.findText("选号:"), nullptr);
    EXPECT_EQ(this->g.findText("选号:")->y, ballY + 10);
    // The bet list's frame: the panel's own on the five-digit panels.
    if constexpr (T.danZhu.infoUsesPanelImage)
    {
        ASSERT_EQ(this->g.of(p.BetInfoImage).size(), 1u);
        EXPECT_EQ(this->g.of(p.BetInfoImage)[0].y, 508);
        EXPECT_TRUE(this->g.of(p.Resources.BetXinxiKuang_2).empty());
    }
    else
    {
        ASSERT_EQ(this->g.of(p.Resources.BetXinxiKuang_2).size(), 1u);
        EXPECT_EQ(this->g.of(p.Resources.BetXinxiKuang_2)[0].y, T.danZhu.infoImage.y);
    }
    if constexpr (T.hasQuickPicks)
    {
        for (int q = 0; q < 7; ++q)
        {
            const auto b = this->g.of(p.QuickPickImages[q]);
            ASSERT_EQ(b.size(), 1u);
            EXPECT_EQ(b[0].x, 115 + 70 * q);
            EXPECT_EQ(b[0].y, T.danZhu.quickPickY);
            // The image holds three states side by side, so the source starts at state times width
            // over three: state 1 of a 210 pixel image would start at 70.
            EXPECT_EQ(b[0].srcX, p.QuickPickImages[q]->getWidth() * p.QuickPickStates[q] / 3);
        }
        EXPECT_TRUE(this->Has("快选:"));
    }
    if constexpr (T.hintDanZhu != nullptr)
    {
        EXPECT_TRUE(this->Has(T.hintDanZhu));
    }
    ASSERT_EQ(this->g.of(p.Resources.Accoosebg).size(), 1u);
    EXPECT_EQ(this->g.of(p.Resources.Accoosebg)[0].y, T.danZhu.oddsBox.y);
}
