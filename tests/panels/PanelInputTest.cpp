// Presses and hover on the bet area: tab bar, balls, count boxes, quick
// picks, range buttons and the grid; TogglePick per bet kind; readiness.
#include "tests/panels/PanelFixture.h"

#include "panels/PanelLogic.h"

using namespace paneltest;
using namespace panels;

// Typed fixture that drives a panel through raw pixel coordinates. Tests name a bet kind, and the
// helpers turn it into the panel's own tab index and row position, so one test body serves panels
// whose tab order and row offsets differ.
template <class P>
class PanelInput : public PanelTest<P>
{
protected:
    P& p() { return *this->panel; }
    // Selects the tab of a bet kind as a press and the next frame would.
    void SelectKind(int kind)
    {
        // The tab index depends on the panel type, so a kind must go through TabOf before it is
        // compared with a returned tab or used as an index.
        const int tab = TabOf<P>(kind);
        // State 0 marks the selected tab and 2 an idle one; exactly one tab may hold 0 here.
        for (int t = 0; t < P::kTraits.tabCount; ++t)
            p().TabStates[t] = t == tab ? 0 : 2;
        // A press changes only TabStates, and CurrentTab follows in DrawBetKinds. No frame is
        // drawn here, so it has to be set by hand.
        p().CurrentTab = static_cast<BYTE>(tab);
    }
    int Top(int kind, int row = 0) const { return RowTop<P>(kind, row); }
    // Ball_red holds the ten digits side by side, so one ball is a tenth of its width.
    int BallWidth() { return p().Resources.Ball_red->getWidth() / 10; }
    int BallHeight() { return p().Resources.Ball_red->getHeight(); }
    // A point inside ball d of a row.
    BYTE PressBall(int kind, int row, int d)
    {
        // Balls start at x 118 and repeat every 57 pixels. The 5 pixel inset clears the left and
        // top edges, which do not count as part of the ball. Ball 4 is pressed at x 118 + 228 + 5
        // = 351.
        return p().OnMousePressed(118 + 57 * d + 5, Top(kind, row) + 5);
    }
    std::vector<int> Picked(int row = 0)
    {
        // Digits come out in ascending order whatever the order of the presses, so expected lists
        // must be sorted.
        std::vector<int> digits;
        for (int d = 0; d < 10; ++d)
            if (p().Picks[row][d])
                digits.push_back(d);
        return digits;
    }
};
TYPED_TEST_SUITE(PanelInput, AllPanels, PanelNames);

// Tab i covers tabEdges[i] < x <= tabEdges[i + 1] and 196 <= y <= 256. The left edge is exclusive
// and the right one inclusive, so a shared edge belongs to the tab on its left.
TYPED_TEST(PanelInput, TabBarHitsFollowTheTabEdges)
{
    using P = TypeParam;
    constexpr const PanelTraits& T = P::kTraits;
    for (int i = 0; i < T.tabCount; ++i)
    {
        SCOPED_TRACE(i);
        // These two presses hit opposite corners of the same tab, which pins all four of its
        // bounds.
        EXPECT_EQ(this->p().OnMousePressed(T.tabEdges[i] + 1, 196), i);
        EXPECT_EQ(this->p().OnMousePressed(T.tabEdges[i + 1], 256), i);
        for (int t = 0; t < T.tabCount; ++t)
            EXPECT_EQ(this->p().TabStates[t], t == i ? 0 : 2);
    }
    EXPECT_EQ(this->p().CurrentTab, 0); // taken over by the next DrawBetKinds
    EXPECT_EQ(this->p().OnMousePressed(T.tabEdges[0], 196), kNoTab);
    EXPECT_EQ(this->p().OnMousePressed(T.tabEdges[T.tabCount] + 1, 196), kNoTab);
    // This x lies inside tab 0, so only y, one pixel above and then one below the bar, can cause
    // the miss.
    EXPECT_EQ(this->p().OnMousePressed(T.tabEdges[1], 195), kNoTab);
    EXPECT_EQ(this->p().OnMousePressed(T.tabEdges[1], 257), kNoTab);
}

// The reset must not depend on the tab changing: the pressed tab is already the selected one, and
// the typing state is still cleared.
TYPED_TEST(PanelInput, PressingTheSelectedTabStillResetsTheTyping)
{
    this->SelectKind(kLiangMa);
    auto& p = this->p();
    // Seeds the state of a player halfway through typing a count.
    p.Editing = 1;
    p.PicksReady = 1;
    p.TypedCount = 12;
    const int tab = TabOf<TypeParam>(kLiangMa);
    EXPECT_EQ(p.OnMousePressed(TypeParam::kTraits.tabEdges[tab] + 3, 200), tab);
    EXPECT_EQ(p.Editing, 0);
    EXPECT_EQ(p.PicksReady, 0);
    EXPECT_EQ(p.TypedCount, 0);
    // Only panels with a grid have focus cells to clear; if constexpr keeps this block out of the
    // others.
    if constexpr (TypeParam::kTraits.gridRows > 0)
    {
        p.EditFocusGrid[1][2] = 1;
        p.OnMousePressed(TypeParam::kTraits.tabEdges[0] + 3, 200);
        EXPECT_EQ(p.EditFocusGrid[1][2], 0);
    }
}

TYPED_TEST(PanelInput, BallBoundsAreExclusiveAndGapsToggleNothing)
{
    this->SelectKind(kZuSan);
    auto& p = this->p();
    const int tab = TabOf<TypeParam>(kZuSan);
    const int top = this->Top(kZuSan);
    const int bw = this->BallWidth();
    const int bh = this->BallHeight();
    // Left edge of ball 3: 118 + 171 = 289.
    const int left3 = 118 + 57 * 3;
    EXPECT_EQ(p.OnMousePressed(left3, top + 1), tab); // left edge: in the gap, nothing
    EXPECT_EQ(p.PickCount, 0);
    EXPECT_EQ(p.OnMousePressed(left3 + bw, top + 1), tab); // right edge excluded
    EXPECT_EQ(p.PickCount, 0);
    // Last pixel inside the ball on both axes, and the first press in this test that may toggle
    // the digit.
    EXPECT_EQ(p.OnMousePressed(left3 + bw - 1, top + bh - 1), tab);
    EXPECT_EQ(this->Picked(), std::vector<int>{3});
    // Just below the ball: the count-box row of the tab, no toggle.
    EXPECT_EQ(p.OnMousePressed(left3 + 1, top + bh), tab);
    EXPECT_EQ(this->Picked(), std::vector<int>{3});
    // The top edge is exclusive too, and here it is also the edge of the whole band, so the press
    // reports no tab at all rather than a gap.
    EXPECT_EQ(p.OnMousePressed(left3 + 1, top), kNoTab);
    EXPECT_EQ(this->Picked(), std::vector<int>{3});
    // The first ball of the row starts after x 118.
    EXPECT_EQ(p.OnMousePressed(118, top + 5), kNoTab);
    EXPECT_EQ(p.OnMousePressed(119, top + 5), tab);
    EXPECT_EQ(this->Picked(), (std::vector<int>{0, 3}));
}

TYPED_TEST(PanelInput, EachKindPicksOnItsOwnRows)
{
    using P = TypeParam;
    // DanZhu's row sits lower than the other tabs' rows by the panel's offset.
    this->SelectKind(kDanZhu);
    EXPECT_EQ(this->PressBall(kDanZhu, 0, 4), TabOf<P>(kDanZhu));
    EXPECT_EQ(this->Picked(), std::vector<int>{4});
    EXPECT_EQ(this->p().DigitCounts[4], 1);
    EXPECT_EQ(this->Top(kDanZhu), 286 + P::kTraits.rowOffsetDanZhu);

    // SelectKind switches tabs but keeps the picks. Without this the 4 from DanZhu would still be
    // in row 0 and Picked(0) would give 1 and 4.
    panels::ClearPicks(this->p());
    this->SelectKind(kDingWei);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(this->PressBall(kDingWei, row, row + 1), TabOf<P>(kDingWei));
    EXPECT_EQ(this->Picked(0), std::vector<int>{1});
    EXPECT_EQ(this->Picked(1), std::vector<int>{2});
    EXPECT_EQ(this->Picked(2), std::vector<int>{3});
    EXPECT_EQ(this->p().PickCount, 3);
    // For DingWei, PickOrder is indexed by row and holds the digit plus one: row 0 holds digit 1,
    // so the entry is 2.
    EXPECT_EQ(this->p().PickOrder[0], 2);
    EXPECT_EQ(this->p().PickOrder[1], 3);
    EXPECT_EQ(this->p().PickOrder[2], 4);
    EXPECT_EQ(this->Top(kDingWei, 2), 380 + P::kTraits.rowOffsetOther);
    // Between the rows: still the band, nothing toggled.
    EXPECT_EQ(this->p().OnMousePressed(118 + 5, this->Top(kDingWei, 0) + this->BallHeight() + 2), TabOf<P>(kDingWei));
    EXPECT_EQ(this->p().PickCount, 3);
}

// ---- TogglePick ---------------------------------------------------------

TYPED_TEST(PanelInput, DanZhuPicksAnyNumberWithCountOne)
{
    auto& p = this->p();
    const BYTE kind = TabOf<TypeParam>(kDanZhu);
    for (int d = 0; d < 10; ++d)
        p.TogglePick(kind, 0, d);
    EXPECT_EQ(p.PickCount, 10);
    for (int d = 0; d < 10; ++d)
    {
        // For the single-row kinds PickOrder is indexed by digit and holds the digit plus one,
        // which lets 0 mean "not picked" even for digit 0.
        EXPECT_EQ(p.PickOrder[d], d + 1);
        EXPECT_EQ(p.DigitCounts[d], 1);
    }
    // A typed count of 40 must not survive unpicking; otherwise it would come back with the digit.
    p.DigitCounts[6] = 40;
    p.TogglePick(kind, 0, 6);
    EXPECT_EQ(p.PickCount, 9);
    EXPECT_EQ(p.Picks[0][6], 0);
    EXPECT_EQ(p.PickOrder[6], 0);
    EXPECT_EQ(p.DigitCounts[6], 0);
}

// LiangMa holds two digits. With 3 and 7 picked, pressing 5 pushes out 3 and leaves 5 and 7, so
// PickCount stays 2.
TYPED_TEST(PanelInput, LiangMaThirdDigitDropsTheLowestOther)
{
    auto& p = this->p();
    const BYTE kind = TabOf<TypeParam>(kLiangMa);
    p.TogglePick(kind, 0, 3);
    p.TogglePick(kind, 0, 7);
    EXPECT_EQ(p.PickCount, 2);
    EXPECT_EQ(p.ClearCountEdit, 0);
    p.TogglePick(kind, 0, 5);
    EXPECT_EQ(this->Picked(), (std::vector<int>{5, 7}));
    EXPECT_EQ(p.PickOrder[3], 0);
    EXPECT_EQ(p.PickOrder[5], 6);
    EXPECT_EQ(p.PickCount, 2);
    // A replacement changes what the typed count applies to, so the count returns to 1 and
    // ClearCountEdit is raised. The first two picks did not raise it.
    EXPECT_EQ(p.TypedCount, 1);
    EXPECT_EQ(p.ClearCountEdit, 1);
    EXPECT_EQ(p.DigitCountMarks[0], 0);
    // Pressing a digit that is already picked only removes it; nothing is brought back in its
    // place.
    p.TogglePick(kind, 0, 7);
    EXPECT_EQ(this->Picked(), std::vector<int>{5});
    EXPECT_EQ(p.PickCount, 1);
}

// In DingWei the row is the position. A second digit in the same row replaces the first, while
// other rows are left alone.
TYPED_TEST(PanelInput, DingWeiKeepsOneDigitPerPosition)
{
    auto& p = this->p();
    const BYTE kind = TabOf<TypeParam>(kDingWei);
    p.TogglePick(kind, 1, 4);
    EXPECT_EQ(p.PickOrder[1], 5);
    EXPECT_EQ(p.ClearCountEdit, 0);
    // Row 1 goes from 4 to 8: the entry becomes 9, the count of picks stays 1, and ClearCountEdit
    // reports the replacement.
    p.TogglePick(kind, 1, 8);
    EXPECT_EQ(this->Picked(1), std::vector<int>{8});
    EXPECT_EQ(p.PickOrder[1], 9);
    EXPECT_EQ(p.PickCount, 1);
    EXPECT_EQ(p.ClearCountEdit, 1);
    p.TogglePick(kind, 0, 2);
    EXPECT_EQ(p.PickCount, 2);
    p.TogglePick(kind, 1, 8);
    EXPECT_EQ(p.PickCount, 1);
    EXPECT_EQ(p.PickOrder[1], 0);
    EXPECT_EQ(p.PickOrder[0], 3);
}

// ZuSan accepts all ten digits, while ZuLiu stops at eight and refuses further ones instead of
// replacing an earlier pick as LiangMa does.
TYPED_TEST(PanelInput, GroupKindsStopAtTheirLimits)
{
    auto& p = this->p();
    const BYTE zuSan = TabOf<TypeParam>(kZuSan);
    for (int d = 0; d < 10; ++d)
        p.TogglePick(zuSan, 0, d);
    EXPECT_EQ(p.PickCount, 10);
    p.TogglePick(zuSan, 0, 4); // a picked digit always unpicks
    EXPECT_EQ(p.PickCount, 9);
    EXPECT_EQ(p.Picks[0][4], 0);

    panels::ClearPicks(p);
    const BYTE zuLiu = TabOf<TypeParam>(kZuLiu);
    for (int d = 0; d < 10; ++d)
        p.TogglePick(zuLiu, 0, d);
    EXPECT_EQ(p.PickCount, 8);
    EXPECT_EQ(this->Picked(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // A refused digit must leave no trace in PickOrder either.
    EXPECT_EQ(p.PickOrder[8], 0);
}

TYPED_TEST(PanelInput, OutOfRangeTogglesAreIgnored)
{
    // Row 3 and digit 10 lie one past the three rows and ten digits, and row -1 lies before the
    // first. Each call has to return before it touches the arrays.
    auto& p = this->p();
    p.TogglePick(TabOf<TypeParam>(kDanZhu), 3, 1);
    p.TogglePick(TabOf<TypeParam>(kDanZhu), 0, 10);
    p.TogglePick(TabOf<TypeParam>(kDanZhu), -1, 0);
    EXPECT_EQ(p.PickCount, 0);
}

// ---- readiness ----------------------------------------------------------

TYPED_TEST(PanelInput, TypingIsEnabledOnceTheKindHasItsRequiredPicks)
{
    using P = TypeParam;
    // DanZhu is left out because its presses do not change the typing state.
    for (int kind : {kLiangMa, kDingWei, kZuSan, kZuLiu})
    {
        SCOPED_TRACE(kind);
        auto& p = this->p();
        // One panel serves every pass of the loop, so picks of the previous kind have to go first.
        panels::ClearPicks(p);
        this->SelectKind(kind);
        // requiredPicks is laid out by tab, not by kind.
        const int required = P::kTraits.requiredPicks[TabOf<P>(kind)];
        for (int i = 0; i < required; ++i)
        {
            // Checked before each press, so typing must stay off until the last required pick.
            // With 2 required it is checked at 0 and 1 picks.
            EXPECT_EQ(p.Editing, 0);
            // DingWei keeps one digit per row, so each pick needs its own row; in a single row the
            // second would replace the first and the count would stay at 1.
            const int row = kind == kDingWei ? i : 0;
            this->PressBall(kind, row, i);
        }
        EXPECT_EQ(p.PickCount, required);
        EXPECT_EQ(p.Editing, 1);
        EXPECT_EQ(p.PicksReady, 1);
        p.TypedCount = 9;
        p.DigitCountMarks[0] = 1;
        // Dropping below the requirement stops the typing.
        this->PressBall(kind, kind == kDingWei ? required - 1 : 0, required - 1);
        // The press above hit the ball picked last, which unpicks it and leaves one pick too few.
        EXPECT_EQ(p.Editing, 0);
        EXPECT_EQ(p.PicksReady, 0);
        EXPECT_EQ(p.TypedCount, 0);
        EXPECT_EQ(p.DigitCountMarks[0], 0);
    }
}

TEST(PanelReadiness, GroupRequirementsDifferOnShangHai)
{
    AssetScope assets;
    EXPECT_EQ(k3DCaiTraits.requiredPicks[kZuSan], 2);
    EXPECT_EQ(k3DCaiTraits.requiredPicks[kZuLiu], 3);
    EXPECT_EQ(kShangHaiTraits.requiredPicks[kZuSan], 5);
    EXPECT_EQ(kShangHaiTraits.requiredPicks[kZuLiu], 4);
    EXPECT_EQ(kPaiLSTraits.requiredPicks[TabOf<CPaiLSZirpa>(kZuSan)], 2);
    EXPECT_EQ(kPaiLSTraits.requiredPicks[TabOf<CPaiLSZirpa>(kZuLiu)], 3);
}

// The press does change the picks, yet a count being typed must carry on undisturbed.
TYPED_TEST(PanelInput, DanZhuPressesNeverTouchTheTypingState)
{
    this->SelectKind(kDanZhu);
    auto& p = this->p();
    p.Editing = 1;
    p.TypedCount = 5;
    this->PressBall(kDanZhu, 0, 2);
    EXPECT_EQ(p.Editing, 1);
    EXPECT_EQ(p.TypedCount, 5);
}

// ---- count boxes --------------------------------------------------------

TYPED_TEST(PanelInput, CountBoxPressRemembersTheDigit)
{
    using P = TypeParam;
    this->SelectKind(kDanZhu);
    auto& p = this->p();
    // The count boxes sit 102 pixels below the top of the DanZhu ball row (388 against 286) and
    // shift by the same panel offset.
    const int B = 388 + P::kTraits.rowOffsetDanZhu;
    const int wc = p.Resources.Betcount->getWidth();
    // Box 6 starts at 118 + 342 = 460, so this press lands one pixel inside it.
    EXPECT_EQ(p.OnMousePressed(118 + 57 * 6 + 1, B + 11), TabOf<P>(kDanZhu));
    EXPECT_EQ(p.EditDigit, 6);
    // Between two boxes: the row is hit, the digit stays.
    EXPECT_EQ(p.OnMousePressed(118 + 57 * 2 + wc + 1, B + 11), TabOf<P>(kDanZhu));
    EXPECT_EQ(p.EditDigit, 6);
    // A press on the count row only chooses which count to edit; it must not toggle the ball
    // above.
    EXPECT_EQ(p.PickCount, 0);
}

// ---- quick picks --------------------------------------------------------

template <class P>
using QuickPicks = PanelInput<P>;
// GoogleTest ties a type list to a fixture name, so the alias gives these tests their own list,
// limited to panels with a grid.
TYPED_TEST_SUITE(QuickPicks, GridPanels, PanelNames);

TYPED_TEST(QuickPicks, EachButtonPicksItsDigitsAfresh)
{
    using P = TypeParam;
    // Buttons come in complementary pairs that share out the ten digits: 0 and 1 split at 5, 2 and
    // 3 split odd from even, and 4 and 5 split 1, 2, 3, 5, 7 from the rest. Button 6 empties the
    // picks.
    const std::vector<std::vector<int>> digits = {{5, 6, 7, 8, 9}, {0, 1, 2, 3, 4}, {1, 3, 5, 7, 9},
                                                  {0, 2, 4, 6, 8}, {1, 2, 3, 5, 7}, {0, 4, 6, 8, 9}, {}};
    const int qx[7] = {115, 185, 255, 325, 395, 465, 535};
    const int y = P::kTraits.quickPickTop + 5;
    auto& p = this->p();
    for (int q = 0; q < 7; ++q)
    {
        SCOPED_TRACE(q);
        this->SelectKind(kDanZhu);
        p.TogglePick(kDanZhu, 0, q == 0 ? 0 : 9); // an earlier pick, discarded
        // The button must overwrite this 50. For button 2, digit 9 is in the set and its count
        // returns to 1; for button 1 it is not, and the count drops to 0.
        p.DigitCounts[q == 0 ? 0 : 9] = 50;
        p.TypedCount = 3;
        EXPECT_EQ(p.OnMousePressed(qx[q] + 2, y), kDanZhu);
        EXPECT_EQ(this->Picked(), digits[q]);
        EXPECT_EQ(p.PickCount, digits[q].size());
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(p.DigitCounts[d], p.Picks[0][d] ? 1 : 0) << d;
        EXPECT_EQ(p.QuickPickChoice, q);
        // Same coding as the tabs: 0 is the selected button and 2 an idle one.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(p.QuickPickStates[i], i == q ? 0 : 2) << i;
        EXPECT_EQ(p.TypedCount, 0);
    }
    // Off the DanZhu tab the strip is not there.
    this->SelectKind(kLiangMa);
    panels::ClearPicks(p);
    p.OnMousePressed(qx[0] + 2, y);
    EXPECT_EQ(p.PickCount, 0);
}

TYPED_TEST(QuickPicks, HoverMarksTheButtonUnderThePointer)
{
    using P = TypeParam;
    auto& p = this->p();
    this->SelectKind(kDanZhu);
    const int y = P::kTraits.quickPickTop + 5;
    p.OnMouseMove(185 + 2, y);
    // Hover moves QuickPickChoice at once, while the selection itself stays recorded as state 0 in
    // QuickPickStates.
    EXPECT_EQ(p.QuickPickChoice, 1);
    EXPECT_EQ(p.QuickPickStates[1], 1);
    EXPECT_EQ(p.QuickPickStates[6], 0); // the selected one stays
    p.OnMouseMove(255 + 2, y);
    EXPECT_EQ(p.QuickPickStates[1], 2);
    EXPECT_EQ(p.QuickPickStates[2], 1);
    // A point away from the strip must release the last hovered button without touching the
    // selected one.
    p.OnMouseMove(900, 600);
    for (int q = 0; q < 6; ++q)
        EXPECT_EQ(p.QuickPickStates[q], 2);
    EXPECT_EQ(p.QuickPickStates[6], 0);
    // The next frame takes the selected button back as the choice.
    p.OnMouseMove(185 + 2, y);
    // Drawing derives the choice from the button in state 0, so the 1 left by the hover goes back
    // to 6.
    p.DrawBetKinds(&this->g);
    EXPECT_EQ(p.QuickPickChoice, 6);
}

// ---- hover on the tab bar -----------------------------------------------

TYPED_TEST(PanelInput, HoverLightsATabAndLeavingRestoresIt)
{
    using P = TypeParam;
    constexpr const PanelTraits& T = P::kTraits;
    auto& p = this->p();
    // Hover gives an idle tab state 1 and returns its index. The selected tab keeps state 0 even
    // under the pointer, so hovering cannot lose the selection.
    EXPECT_EQ(p.OnMouseMove(T.tabEdges[2] + 1, 200), 2);
    EXPECT_EQ(p.TabStates[2], 1);
    EXPECT_EQ(p.TabStates[0], 0);
    EXPECT_EQ(p.OnMouseMove(T.tabEdges[0] + 1, 200), 0);
    EXPECT_EQ(p.TabStates[0], 0);
    EXPECT_EQ(p.TabStates[2], 2);
    EXPECT_EQ(p.OnMouseMove(T.tabEdges[1] + 1, 200), 1);
    EXPECT_EQ(p.OnMouseMove(5, 5), kNoTab);
    for (int t = 1; t < T.tabCount; ++t)
        EXPECT_EQ(p.TabStates[t], 2);
    EXPECT_EQ(p.TabStates[0], 0);
}

// ---- range buttons ------------------------------------------------------

template <class P>
using RangeButtons = PanelInput<P>;
using FiveDigitPanels = ::testing::Types<CChongQingShiShiCai, CZuvShiShiCai>;
TYPED_TEST_SUITE(RangeButtons, FiveDigitPanels, PanelNames);

// RangeStates is coded the other way round from TabStates: 2 is the chosen button and 0 an idle
// one. A hit returns kNoTab, so the return value does not tell a hit from a miss, and the test has
// to read RangeChoice.
TYPED_TEST(RangeButtons, PressChoosesTheRangeAndReturns255)
{
    auto& p = this->p();
    this->SelectKind(kZuSan);
    EXPECT_EQ(p.OnMousePressed(117 + 1, 267), kNoTab);
    EXPECT_EQ(p.RangeChoice, 0);
    EXPECT_EQ(p.RangeStates[0], 2);
    EXPECT_EQ(p.RangeStates[2], 0);
    EXPECT_EQ(p.OnMousePressed(117 + 1, 267), kNoTab); // the chosen one stays chosen
    EXPECT_EQ(p.RangeStates[0], 2);
    // Each range image holds three state frames, so a button is a third of its width.
    const int wr3 = p.RangeImages[0]->getWidth() / 3;
    EXPECT_EQ(p.OnMousePressed(117 + wr3 + 1, 267), kNoTab); // between buttons: nothing
    EXPECT_EQ(p.RangeChoice, 0);
    // Bottom right corner of the third button: unlike the balls, the right and bottom edges count
    // as inside.
    EXPECT_EQ(p.OnMousePressed(317 + wr3, 266 + p.RangeImages[0]->getHeight()), kNoTab);
    EXPECT_EQ(p.RangeChoice, 2);
    EXPECT_EQ(p.RangeStates[0], 0);
    EXPECT_EQ(p.RangeStates[1], 0);
    EXPECT_EQ(p.RangeStates[2], 2);
    // The range area is live on the grid tab too.
    this->SelectKind(kDaXiao);
    EXPECT_EQ(p.OnMousePressed(217 + 1, 267), kNoTab);
    EXPECT_EQ(p.RangeChoice, 1);
    // Choosing a range must leave the selected tab as it was.
    EXPECT_EQ(p.TabStates[0], 0);
}

// ---- grid ---------------------------------------------------------------

template <class P>
using GridInput = PanelInput<P>;
TYPED_TEST_SUITE(GridInput, GridPanels, PanelNames);

TYPED_TEST(GridInput, PressOnACellRemembersIt)
{
    using P = TypeParam;
    auto& p = this->p();
    this->SelectKind(kDaXiao);
    // Row 2, column 4 (小).
    EXPECT_EQ(p.OnMousePressed(431 + 10 + 3, 384 + 3), 0);
    // LastGridCell holds the column first, then the row.
    EXPECT_EQ(p.LastGridCell[0], 4);
    EXPECT_EQ(p.LastGridCell[1], 2);
    // A cell that the lottery does not offer: the area is hit, nothing changes.
    const int row = P::kTraits.gridRows == 7 ? 3 : 5; // 3D: 百十和数 has 单 双 only; five digits: 总和 has 4
    // The return value 0 is the grid tab: the area counts as hit even where the row has no cell in
    // this column.
    EXPECT_EQ(p.OnMousePressed(625 + 10 + 3, kGridRowY[row] + 3), 0);
    EXPECT_EQ(p.LastGridCell[0], 4);
    EXPECT_EQ(p.LastGridCell[1], 2);
    // Outside the grid area.
    EXPECT_EQ(p.OnMousePressed(139, 320), kNoTab);
}
