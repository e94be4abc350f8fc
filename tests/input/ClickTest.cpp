// Body clicks on the lottery pages and the bet inputs: the placement per
// lottery and tab after a click on a new tab, a click outside every area, a
// click inside the tab on screen, the reset of the selection per lottery,
// focus rules, what the busy view refuses, and ShowBetInputs per page and tab.
#include <cstring>
#include <vector>

#include "tests/input/InputFixture.h"
#include "view/CZuvGameClientViewPanels.h"

namespace {

// Tab presses use this y on every page; only x differs, so a press is always TabX(kind, tab) with
// kTabY.
constexpr int kTabY = 225;
// Centres of the tabs: the six-tab panels and Pai Lie San.
constexpr int kSixTabX[6] = {68, 184, 301, 417, 534, 647};
constexpr int kFiveTabX[5] = {79, 217, 356, 490, 629};

// There is no bounds check: tab must be 0 to 4 on Pai Lie San and 0 to 5 on the other pages.
int TabX(int kind, int tab)
{
    return kind == VIEW_PAILS ? kFiveTabX[tab] : kSixTabX[tab];
}

// y inside the ball row of a one-row tab (not DanZhu) of a page.
int BallY(int kind)
{
    // Gives 306 on the pages without the shift and 326 on the two shifted ones. The last 20 moves
    // the point from the row's top edge into the balls.
    return 286 + (kind == VIEW_CHONGQING || kind == VIEW_ZUVSHISHICAI ? 20 : 0) + 20;
}

// Balls are 57 apart: digit 0 gives 138, digit 1 gives 195 and digit 9 gives 651. BallX(0) + 28 is
// 166, about halfway between the first two, which the tests use as a press that hits no ball.
int BallX(int digit)
{
    return 118 + 57 * digit + 20;
}

// The bet kind of a tab (Pai Lie San numbers its tabs from DanZhu).
int BetKind(int kind, int tab)
{
    // Tab 0 of Pai Lie San gives bet kind 1, while tab 0 elsewhere gives 0, the grid. With this
    // shift one set of expectations serves all five pages.
    return kind == VIEW_PAILS ? tab + 1 : tab;
}

class ClickTest : public InputTest {
protected:
    // Presses a tab and lets a frame pass so that the panel takes it over.
    void SelectTab(int kind, int tab)
    {
        // The press already moves the inputs, but CurrentTab is only relied on after the frame. A
        // test that presses balls on the new tab therefore has to go through this helper or run a
        // frame itself.
        BodyPress(TabX(kind, tab), kTabY);
        Frame();
    }

    BYTE CurrentTab()
    {
        // 255 is no tab index, so if no panel is handed to the callback the comparison in the
        // caller fails instead of matching tab 0.
        BYTE tab = 255;
        WithViewPanel(*view, view->ViewKind, [&](auto& panel, const ViewKindInfo&) { tab = panel.CurrentTab; });
        return tab;
    }

    // Whether the count edit could take the focus if it were shown.
    bool CountEditFocusable()
    {
        // isFocusable also depends on visibility, so a hidden edit would give false whatever its
        // own focusable setting is. The edit is shown for the query only and then put back, which
        // keeps later visibility checks valid.
        const bool shown = view->CountEdit->isVisible();
        view->CountEdit->setVisible(true);
        const bool focusable = view->CountEdit->isFocusable();
        view->CountEdit->setVisible(shown);
        return focusable;
    }
};

// Walks through each tab of each lottery page and checks the layout right after the press, before
// a frame has run. Expected positions come from the bet kind and the page's vertical shift rather
// than from a table per page.
TEST_F(ClickTest, NewTabPlacesTheInputsOfItsBetKindOnEveryPage)
{
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(testing::Message() << "page " << kind);
        // The fixture is torn down and built again by hand because one test covers five pages.
        // Without it, positions and selections of the previous page would carry over.
        TearDown();
        SetUp();
        InitOnPage(kind);
        Frame();
        const int dy = kind == VIEW_CHONGQING || kind == VIEW_ZUVSHISHICAI ? 20 : 0;
        const int tabs = kind == VIEW_PAILS ? 5 : 6;
        // Pai Lie San has no grid tab, hence 0. The grid has 42 edits in 7 rows of 6, of which the
        // other pages use 34 or 28.
        const int gridInUse = kind == VIEW_PAILS ? 0 : (kind == VIEW_CHONGQING || kind == VIEW_ZUVSHISHICAI ? 34 : 28);
        const int rowHeight = view->IssuePicker.GetRowHeight();
        // Sizes are taken from the loaded images and the picker, so the expectations follow the
        // resources instead of repeating pixel sizes.
        const int editWidth = view->GameResource.BetXinxiKuang_0->getWidth() - 5;
        const int editHeight = view->GameResource.BetXinxiKuang_0->getHeight() - 5;
        const int boxWidth = view->IssueBoxImage->getWidth();

        std::vector<int> order;
        for (int t = 1; t < tabs; ++t)
            order.push_back(t);
        // Tab 0 comes last so that it is entered from another tab. A press on the tab already on
        // screen would move nothing.
        order.push_back(0);
        for (int tab : order) {
            SCOPED_TRACE(testing::Message() << "tab " << tab);
            // Both widgets are parked at positions no layout uses. A later x of 1 or 2 then proves
            // that the press left the widget where it was.
            view->CountEdit->setPosition(1, 1);
            view->bt_BetOK->setPosition(2, 2);
            // No frame follows yet: the checks up to the next Frame() show that the press itself
            // places the inputs.
            BodyPress(TabX(kind, tab), kTabY);

            const int betKind = BetKind(kind, tab);
            // The odds button and the count edit.
            const bool odds = betKind == 3 || betKind == 4 || betKind == 5;
            EXPECT_EQ(view->bt_AccoseOdds->isVisible(), odds);
            if (odds) {
                EXPECT_EQ(view->bt_AccoseOdds->getX(), 187);
                // Bet kind 3 puts the button at 465, kinds 4 and 5 at 402. On the pages shifted by
                // 20 that makes 485 and 422.
                EXPECT_EQ(view->bt_AccoseOdds->getY(), (betKind == 3 ? 465 : 402) + dy);
            }
            const bool countEdit = betKind >= 2;
            EXPECT_EQ(view->CountEdit->isVisible(), countEdit);
            if (countEdit) {
                EXPECT_EQ(view->CountEdit->getX(), 122);
                // For bet kind 3 the edit sits lower, at 503 instead of 460, just as the odds
                // button above it does.
                EXPECT_EQ(view->CountEdit->getY(), (betKind == 3 ? 503 : 460) + dy);
                EXPECT_EQ(view->CountEdit->getWidth(), editWidth);
                EXPECT_EQ(view->CountEdit->getHeight(), editHeight);
            } else {
                EXPECT_EQ(view->CountEdit->getX(), 1);   // not moved
            }
            // Exactly one set of inputs belongs to a bet kind: kind 0 shows the grid, kind 1 the
            // ten digit edits, and kinds 2 and up the count edit.
            EXPECT_EQ(VisibleDigitEdits(), betKind == 1 ? 10 : 0);
            EXPECT_EQ(VisibleGridEdits(), betKind == 0 ? gridInUse : 0);

            // The buttons and the picker follow the tab, except on Pai Lie San.
            if (kind == VIEW_PAILS) {
                EXPECT_EQ(view->bt_BetOK->getX(), 2);
            } else {
                const bool grid = tab == 0;
                EXPECT_EQ(view->bt_BetOK->getX(), 460);
                EXPECT_EQ(view->bt_BetOK->getY(), grid ? 620 : 584);
                EXPECT_EQ(view->bt_BeiTou->getX(), grid ? 250 : 150);
                EXPECT_EQ(view->bt_BeiTou->getY(), grid ? 635 : 595);
                const int px = grid ? 320 : 220;
                // The picker is placed by its bottom: its top is 11 row heights above 640 on the
                // grid tab and above 600 on the others. The button at its right edge therefore
                // ends up at 640 or 600 whatever the row height is.
                const int py = (grid ? 640 : 600) - 11 * rowHeight;
                EXPECT_EQ(view->IssuePicker.WndPos.x, px);
                EXPECT_EQ(view->IssuePicker.WndPos.y, py);
                EXPECT_EQ(view->bt_YuTou->getX(), px + boxWidth);
                EXPECT_EQ(view->bt_YuTou->getY(), py + 11 * rowHeight);
            }
            // The 3D and Shanghai pages keep the edit unfocusable after tab 0.
            const bool keepsUnfocusable = tab == 0 && (kind == VIEW_3DCAI || kind == VIEW_SHANGHAI);
            EXPECT_EQ(CountEditFocusable(), !keepsUnfocusable);
            // The panel takes the new tab over during a frame, so CurrentTab can only be checked
            // after this call.
            Frame();
            EXPECT_EQ(CurrentTab(), tab);
        }
    }
}

// Uses fixed numbers instead of the computed shift of the test above: 465 + 20 = 485 for the odds
// button and 503 + 20 = 523 for the count edit. A mistake in that shared arithmetic would show
// here.
TEST_F(ClickTest, ChongQingDingWeiTabSitsTwentyPixelsLower)
{
    InitOnPage(VIEW_CHONGQING);
    BodyPress(TabX(VIEW_CHONGQING, 3), kTabY);
    EXPECT_EQ(view->bt_AccoseOdds->getX(), 187);
    EXPECT_EQ(view->bt_AccoseOdds->getY(), 485);
    EXPECT_EQ(view->CountEdit->getX(), 122);
    EXPECT_EQ(view->CountEdit->getY(), 523);
}

TEST_F(ClickTest, ClickOutsideEveryAreaEmptiesTheEditsButKeepsTheSelection)
{
    InitOnPage(VIEW_3DCAI);
    Frame();
    auto& p = view->Panel3D;
    // Picks, counts, focus flags and edit texts are all given values that differ from empty, so
    // that each one shows whether the click reset it or left it.
    p.Picks[0][3] = 1;
    p.PickCount = 1;
    p.DigitCounts[3] = 4;
    p.GridCounts[1][1] = 6;
    p.EditFocusDigits[2] = 1;
    p.EditFocusGrid[1][1] = 1;
    p.Editing = 1;
    view->CountEdit->setText("7");
    for (auto& row : view->GridCountEdits)
        for (ZuvHgeEdit* e : row)
            e->setText("3");
    view->DigitCountEdits[3]->setText("4");

    // This point lies outside every area of the page, so no tab, ball or button handling mixes
    // into the result.
    BodyPress(900, 650);

    EXPECT_TRUE(view->CountEdit->getText().empty());
    const ViewKindInfo& info = *ViewKindInfoFor(VIEW_3DCAI);
    int emptied = 0;
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 6; ++column) {
            const bool inUse = ViewKindUsesGridCell(info, row, column);
            // Only cells the page uses are emptied. The 42 - 28 = 14 unused ones still hold the
            // "3" written above, and so does the digit edit with its "4".
            EXPECT_EQ(view->GridCountEdits[row][column]->getText().empty(), inUse) << row << "," << column;
            emptied += inUse ? 1 : 0;
        }
    EXPECT_EQ(emptied, 28);
    EXPECT_EQ(view->DigitCountEdits[3]->getText(), "4");
    EXPECT_EQ(p.EditFocusDigits[2], 0);
    EXPECT_EQ(p.EditFocusGrid[1][1], 0);
    // The stored counts outlive the texts: the cell's edit is empty now, yet GridCounts[1][1] is
    // still 6. Text and count must not be taken as equal after such a click.
    EXPECT_EQ(p.Picks[0][3], 1);
    EXPECT_EQ(p.PickCount, 1);
    EXPECT_EQ(p.DigitCounts[3], 4);
    EXPECT_EQ(p.GridCounts[1][1], 6);
}

TEST_F(ClickTest, RangeButtonChangesTheRangeAndKeepsThePicks)
{
    InitOnPage(VIEW_CHONGQING);
    SelectTab(VIEW_CHONGQING, 2);
    BodyPress(BallX(4), BallY(VIEW_CHONGQING));
    // Without this pick the later check that the range button keeps it would prove nothing, so the
    // test stops here if the ball was not hit.
    ASSERT_EQ(view->PanelChongQing.Picks[0][4], 1);
    view->CountEdit->setText("9");
    view->bt_BetOK->setPosition(2, 2);
    BodyPress(140, 280);   // the first range button, 前三位
    EXPECT_EQ(view->PanelChongQing.RangeChoice, 0);
    EXPECT_TRUE(view->CountEdit->getText().empty());
    EXPECT_EQ(view->PanelChongQing.Picks[0][4], 1);
    // The parked position is unchanged, so changing the range does not run the layout of a new
    // tab, although it does empty the count edit.
    EXPECT_EQ(view->bt_BetOK->getX(), 2);
}

TEST_F(ClickTest, ClickInsideTheTabOnScreenKeepsTheSelectionAndTheLayout)
{
    InitOnPage(VIEW_3DCAI);
    SelectTab(VIEW_3DCAI, 4);   // ZuSan
    BodyPress(BallX(1), BallY(VIEW_3DCAI));
    // The button and the picker are parked away from their layout positions; if a ball press ran
    // the new-tab layout they would jump back.
    view->bt_BetOK->setPosition(2, 2);
    view->IssuePicker.SetWndPos(3, 3);
    BodyPress(BallX(5), BallY(VIEW_3DCAI));
    BodyPress(BallX(8), BallY(VIEW_3DCAI));
    // Digits 1, 5 and 8 were pressed one after the other, and all three remain picked on this tab.
    EXPECT_EQ(view->Panel3D.PickCount, 3);
    EXPECT_EQ(view->Panel3D.Picks[0][1], 1);
    EXPECT_EQ(view->bt_BetOK->getX(), 2);
    EXPECT_EQ(view->IssuePicker.WndPos.x, 3);
    // Pressing the tab itself again is no new tab either.
    BodyPress(TabX(VIEW_3DCAI, 4), kTabY);
    EXPECT_EQ(view->Panel3D.PickCount, 3);
    EXPECT_EQ(view->bt_BetOK->getX(), 2);
}

// Fills the selection by hand on tab 1, goes to tab 3 and compares what is left. The two lotteries
// share most of the reset but differ in the grid.
TEST_F(ClickTest, NewTabResetsTheSelectionAsTheLotteryDoes)
{
    for (int kind : {VIEW_3DCAI, VIEW_CHONGQING}) {
        SCOPED_TRACE(kind);
        TearDown();
        SetUp();
        InitOnPage(kind);
        SelectTab(kind, 1);
        WithViewPanel(*view, kind, [&](auto& p, const ViewKindInfo&) {
            // The callback is compiled for every panel type it may be given. The if constexpr
            // drops the body for types that are no GridPanel, so the fields used here need not
            // exist in them.
            if constexpr (GridPanel<std::remove_cvref_t<decltype(p)>>) {
                p.Picks[0][2] = 1;
                p.PickOrder[2] = 3;
                p.DigitCounts[2] = 5;
                p.DigitCountMarks[2] = 1;
                p.PickCount = 1;
                p.GridCounts[2][3] = 8;
                p.GridMarks[2][3] = 1;
                // The values set here differ from the ones expected after the reset, so an
                // untouched field cannot pass for a reset one.
                p.QuickPickChoice = 2;
                p.QuickPickStates[6] = 2;
            }
        });
        view->CountEdit->setText("12");
        BodyPress(TabX(kind, 3), kTabY);
        WithViewPanel(*view, kind, [&](auto& p, const ViewKindInfo&) {
            if constexpr (GridPanel<std::remove_cvref_t<decltype(p)>>) {
                EXPECT_EQ(p.Picks[0][2], 0);
                EXPECT_EQ(p.PickOrder[2], 0);
                EXPECT_EQ(p.DigitCounts[2], 0);
                EXPECT_EQ(p.DigitCountMarks[2], 0);
                EXPECT_EQ(p.PickCount, 0);
                // The reset value of the choice is 6, not 0, while the state stored at index 6
                // does go to 0.
                EXPECT_EQ(p.QuickPickChoice, 6);
                EXPECT_EQ(p.QuickPickStates[6], 0);
                // 3D clears the whole selection; Chongqing keeps the grid.
                const bool keepsGrid = kind == VIEW_CHONGQING;
                EXPECT_EQ(p.GridCounts[2][3], keepsGrid ? 8 : 0);
                EXPECT_EQ(p.GridMarks[2][3], keepsGrid ? 1 : 0);
            }
        });
        EXPECT_TRUE(view->CountEdit->getText().empty());
        // A tab other than 0 leaves the edit able to take the focus, also after the reset has
        // emptied it.
        EXPECT_TRUE(CountEditFocusable());
    }
}

// Presses real balls instead of writing the fields. Digit 6 is the second pick, so its PickOrder
// entry was in use and has to return to 0 together with the count.
TEST_F(ClickTest, PaiLieSanNewTabClearsTheSelection)
{
    InitOnPage(VIEW_PAILS);
    SelectTab(VIEW_PAILS, 1);
    BodyPress(BallX(2), BallY(VIEW_PAILS));
    BodyPress(BallX(6), BallY(VIEW_PAILS));
    ASSERT_EQ(view->PanelPaiLS.PickCount, 2);
    BodyPress(TabX(VIEW_PAILS, 3), kTabY);
    EXPECT_EQ(view->PanelPaiLS.PickCount, 0);
    EXPECT_EQ(view->PanelPaiLS.Picks[0][2], 0);
    EXPECT_EQ(view->PanelPaiLS.PickOrder[6], 0);
}

TEST_F(ClickTest, PaiLieSanTwoDigitTabRewritesAFocusedCountEdit)
{
    InitOnPage(VIEW_PAILS);
    SelectTab(VIEW_PAILS, 1);
    BodyPress(BallX(2), BallY(VIEW_PAILS));
    BodyPress(BallX(6), BallY(VIEW_PAILS));
    // Two picked digits put the panel into editing, the state in which the press below rewrites
    // the edit.
    ASSERT_EQ(view->PanelPaiLS.Editing, 1);
    view->CountEdit->requestFocus();
    ASSERT_TRUE(view->CountEdit->isFocused());
    view->CountEdit->setText("123");
    // The text and the typed count are made to disagree on purpose: ending up with "7" instead of
    // "123" shows that TypedCount is the source and the edit text is overwritten.
    view->PanelPaiLS.TypedCount = 7;
    BodyPress(BallX(0) + 28, BallY(VIEW_PAILS));   // between two balls
    EXPECT_EQ(view->CountEdit->getText(), "7");
    EXPECT_EQ(view->PanelPaiLS.TypedCount, 7);
    EXPECT_FALSE(view->CountEdit->isFocused());   // focus dropped at the end

    // Not focused: the text is left alone.
    view->CountEdit->setText("45");
    view->PanelPaiLS.TypedCount = 8;
    BodyPress(BallX(0) + 28, BallY(VIEW_PAILS));
    EXPECT_EQ(view->CountEdit->getText(), "45");
}

// Dropping a pick makes the typed count outdated, so the panel empties the edit through
// ClearCountEdit. The flag must be used up within that press, or the next one would wipe a newly
// typed count too.
TEST_F(ClickTest, ClearCountEditEmptiesTheEditOnce)
{
    InitOnPage(VIEW_3DCAI);
    SelectTab(VIEW_3DCAI, 2);
    auto& p = view->Panel3D;
    BodyPress(BallX(3), BallY(VIEW_3DCAI));
    BodyPress(BallX(7), BallY(VIEW_3DCAI));
    ASSERT_EQ(p.Editing, 1);
    view->CountEdit->setText("4");
    BodyPress(BallX(5), BallY(VIEW_3DCAI));   // a third digit drops the 3
    ASSERT_EQ(p.Picks[0][3], 0);
    EXPECT_TRUE(view->CountEdit->getText().empty());
    // Back at 0 after a single press: the request has been carried out and does not wait for the
    // next click.
    EXPECT_EQ(p.ClearCountEdit, 0);
    // The next press between balls keeps a newly typed count.
    view->CountEdit->setText("6");
    BodyPress(BallX(0) + 28, BallY(VIEW_3DCAI));   // between the balls 0 and 1
    EXPECT_EQ(view->CountEdit->getText(), "6");
}

// Even a press that hits nothing resets both LastGridCell entries on this page. The second half
// shows that the same press on the 3D page leaves its own entry alone.
TEST_F(ClickTest, ShanghaiPressForgetsTheLastGridCellFirst)
{
    InitOnPage(VIEW_SHANGHAI);
    view->PanelShangHai.LastGridCell[0] = 3;
    view->PanelShangHai.LastGridCell[1] = 2;
    BodyPress(900, 650);
    EXPECT_EQ(view->PanelShangHai.LastGridCell[0], 0);
    EXPECT_EQ(view->PanelShangHai.LastGridCell[1], 0);
    view->Panel3D.LastGridCell[0] = 3;
    view->SetViewKind(VIEW_3DCAI);
    BodyPress(900, 650);
    EXPECT_EQ(view->Panel3D.LastGridCell[0], 3);
}

// ClearBetSelection not only takes the focus away but also makes the edit unfocusable. A body
// click anywhere on the page lifts that again, even one outside every area, and only then does a
// click on the edit focus it.
TEST_F(ClickTest, AfterClearBetSelectionTheCountEditWaitsForTheNextBodyClick)
{
    InitOnPage(VIEW_3DCAI);
    SelectTab(VIEW_3DCAI, 2);
    auto& p = view->Panel3D;
    BodyPress(BallX(1), BallY(VIEW_3DCAI));
    BodyPress(BallX(2), BallY(VIEW_3DCAI));
    view->CountEdit->requestFocus();
    view->CountEdit->setText("5");
    p.TypedCount = 5;
    // Grid values are set although tab 2 is on screen, because the clearing must cover the whole
    // selection and not just the current tab's part.
    p.GridMarks[0][0] = 1;
    p.GridCounts[0][0] = 2;
    p.EditFocusGrid[0][0] = 1;
    p.EditFocusDigits[1] = 1;

    view->ClearBetSelection();

    EXPECT_FALSE(view->CountEdit->isFocused());
    EXPECT_FALSE(view->CountEdit->isFocusable());
    EXPECT_TRUE(view->CountEdit->getText().empty());
    EXPECT_EQ(p.TypedCount, 0);
    EXPECT_EQ(p.PickCount, 0);
    EXPECT_EQ(p.Picks[0][1], 0);
    EXPECT_EQ(p.PickOrder[2], 0);
    EXPECT_EQ(p.GridMarks[0][0], 0);
    EXPECT_EQ(p.GridCounts[0][0], 0);
    EXPECT_EQ(p.EditFocusGrid[0][0], 0);
    EXPECT_EQ(p.EditFocusDigits[1], 0);
    EXPECT_EQ(p.Editing, 0);

    // A press on the edit itself does not give it the focus back.
    const int ex = view->CountEdit->getX() + 5;
    const int ey = view->CountEdit->getY() + 5;
    Click(ex, ey);
    EXPECT_FALSE(view->CountEdit->isFocused());
    // The next body click does.
    BodyPress(900, 650);
    Click(ex, ey);
    EXPECT_TRUE(view->CountEdit->isFocused());
}

// One check after the loop is enough: nothing restores the pick or the text, so a clear on any of
// the four pages would still be visible.
TEST_F(ClickTest, ClearBetSelectionOffTheLotteryPagesDoesNothing)
{
    InitOnPage(VIEW_3DCAI);
    view->Panel3D.Picks[0][1] = 1;
    view->CountEdit->setText("5");
    for (int page : {VIEW_KUAISAN, VIEW_MYGUESS, 0, 9}) {
        view->SetViewKind(page);
        view->ClearBetSelection();
    }
    EXPECT_EQ(view->Panel3D.Picks[0][1], 1);
    EXPECT_EQ(view->CountEdit->getText(), "5");
}

// The tab states tell what got through: 2 is the untouched state, 1 follows a hover and 0 follows
// a press. A refused event therefore leaves 2.
TEST_F(ClickTest, BusyViewTakesNoBodyClickAndNoHover)
{
    InitOnPage(VIEW_3DCAI);
    auto& p = view->Panel3D;
    // Each flag is raised alone and lowered again at the end of its turn, so neither can hide that
    // the other one does not block.
    for (auto flag : {&CZuvGameClientView::OverlayShown, &CZuvGameClientView::NoticeShown}) {
        view.get()->*flag = 1;
        BodyPress(TabX(VIEW_3DCAI, 2), kTabY);
        EXPECT_EQ(p.TabStates[2], 2);
        BodyMove(TabX(VIEW_3DCAI, 3), kTabY);
        EXPECT_EQ(p.TabStates[3], 2);
        view.get()->*flag = 0;
    }
    // The betting-closed notice stops the hover but not the click.
    view->ClosingNoticeShown = 1;
    BodyMove(TabX(VIEW_3DCAI, 3), kTabY);
    EXPECT_EQ(p.TabStates[3], 2);
    BodyPress(TabX(VIEW_3DCAI, 2), kTabY);
    EXPECT_EQ(p.TabStates[2], 0);
    view->ClosingNoticeShown = 0;
    // With the flag down the same move works, so the refusals above came from the flags and not
    // from a wrong position.
    BodyMove(TabX(VIEW_3DCAI, 3), kTabY);
    EXPECT_EQ(p.TabStates[3], 1);
}

TEST_F(ClickTest, PressesOnTheBallsInTheMiddleReachThePanel)
{
    // An animation that never plays sits over the middle of the ball row.
    InitOnPage(VIEW_CHONGQING);
    SelectTab(VIEW_CHONGQING, 2);
    // Digits 6 and 7 lie at x 480 and 537. These presses go through Click, not BodyPress as
    // elsewhere, so something lying over the row could keep them from the panel.
    Click(BallX(6), BallY(VIEW_CHONGQING));
    Click(BallX(7), BallY(VIEW_CHONGQING));
    EXPECT_EQ(view->PanelChongQing.Picks[0][6], 1);
    EXPECT_EQ(view->PanelChongQing.Picks[0][7], 1);
}

TEST_F(ClickTest, ShowBetInputsFollowsThePageAndTab)
{
    InitOnPage(VIEW_3DCAI);
    auto hideAll = [&] { view->ShowBetInputs(false); };
    // Off the lottery pages nothing is shown or hidden.
    for (int page : {VIEW_KUAISAN, VIEW_MYGUESS, 8}) {
        hideAll();
        view->SetViewKind(page);
        view->ShowBetInputs(true);
        EXPECT_EQ(VisibleGridEdits() + VisibleDigitEdits(), 0);
        EXPECT_FALSE(view->CountEdit->isVisible());
        // Shown by hand because the edit was hidden already; only a visible one can tell whether
        // the hiding call did anything.
        view->CountEdit->setVisible(true);
        view->ShowBetInputs(false);
        EXPECT_TRUE(view->CountEdit->isVisible());
        // The return to a lottery page is needed for the next round: on the other pages hideAll
        // has no effect, and the edit shown by hand would stay visible.
        view->SetViewKind(VIEW_3DCAI);
    }

    // Each row gives the numbers of visible grid and digit edits and whether the count edit shows.
    // Pai Lie San starts with the digit edits on tab 0, where the other pages have the grid.
    const struct {
        int page, tab, grid, digits;
        bool count;
    } cases[] = {
        {VIEW_3DCAI, 0, 28, 0, false},     {VIEW_3DCAI, 1, 0, 10, false},    {VIEW_3DCAI, 4, 0, 0, true},
        {VIEW_CHONGQING, 0, 34, 0, false}, {VIEW_SHANGHAI, 5, 0, 0, true},   {VIEW_ZUVSHISHICAI, 1, 0, 10, false},
        {VIEW_PAILS, 0, 0, 10, false},     {VIEW_PAILS, 1, 0, 0, true},      {VIEW_PAILS, 4, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " tab " << c.tab);
        view->SetViewKind(c.page);
        hideAll();
        // The tab is written straight into the panel. A press would place and show inputs itself
        // and blur what ShowBetInputs does.
        WithViewPanel(*view, c.page, [&](auto& p, const ViewKindInfo&) { p.CurrentTab = static_cast<BYTE>(c.tab); });
        // A grid edit not in use that was left visible is hidden by the grid tab.
        view->GridCountEdits[6][5]->setVisible(true);
        view->ShowBetInputs(true);
        // On tabs without a grid the one edit shown by hand stays, hence 1. On a grid tab the
        // total is 28 or 34 and not one more, because the unused cell is hidden there.
        EXPECT_EQ(VisibleGridEdits(), c.grid != 0 ? c.grid : 1);
        EXPECT_EQ(VisibleDigitEdits(), c.digits);
        EXPECT_EQ(view->CountEdit->isVisible(), c.count);
    }

    // Showing never hides another tab's inputs; hiding hides them all.
    view->SetViewKind(VIEW_3DCAI);
    // Tab 2 uses the count edit alone, so the ten digit edits made visible next do not belong to
    // it.
    view->Panel3D.CurrentTab = 2;
    for (ZuvHgeEdit* e : view->DigitCountEdits)
        e->setVisible(true);
    view->ShowBetInputs(true);
    EXPECT_EQ(VisibleDigitEdits(), 10);
    for (auto& row : view->GridCountEdits)
        for (ZuvHgeEdit* e : row)
            e->setVisible(true);
    view->ShowBetInputs(false);
    EXPECT_EQ(VisibleGridEdits() + VisibleDigitEdits(), 0);
    EXPECT_FALSE(view->CountEdit->isVisible());
}

} // namespace
