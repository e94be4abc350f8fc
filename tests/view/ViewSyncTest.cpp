// The per-frame count syncs: what the bet-count edits write into the panel on screen.
#include <gtest/gtest.h>

#include "gui/src/focushandler.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/view/ViewFixture.h"

namespace {

// Follows a typed bet count from the edit widgets into the panel of the page on screen. A test
// chooses page and tab, sets picks, focus and text, runs that lottery's sync and reads the panel
// and the edit back. Tab 0 uses the grid cells on the pages tested with it, except on page 5,
// where it uses the digit edits as tab 1 does elsewhere; the LiangMa tabs use the single count
// edit. Focus decides the outcome throughout: a focused edit supplies the count, an unfocused one
// is cleared or given a default. Frame draws the whole view, for rules that belong to the frame.
class ViewSyncTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        view->InitResource();
    }

    static void Focus(ZuvHgeEdit* edit)
    {
        // The edit is made visible before it asks for the focus, since pages hide edits they do
        // not use; the assertion reports an edit that did not take it.
        edit->setVisible(true);
        edit->requestFocus();
        ASSERT_TRUE(edit->isFocused());
    }

    static void DropFocus() { CGlobalUnits::GetFocusHandler()->focusNone(); }

    // SetViewKind merely stores the number, so the layout has to be applied after it to bring up
    // the page's widgets.
    void Page(int kind)
    {
        view->SetViewKind(kind);
        view->ApplyKindLayout();
    }

    // Drawing the view runs the sync and then the single-count default, which a direct call of a
    // sync method leaves out.
    void Frame()
    {
        testsupport::RecordingGraphics g(1000, 700);
        view->draw(&g);
    }
};

// ---- The grid cells ------------------------------------------------------------

TEST_F(ViewSyncTest, FocusedGridCellTypesItsCount)
{
    Page(4);
    auto& p = view->PanelShangHai;
    p.CurrentTab = 0;
    ZuvHgeEdit* cell = view->GridCountEdits[6][3];  // 百十个和数, 小
    Focus(cell);
    cell->setText("5");
    view->SyncShangHaiBetEdits();
    EXPECT_EQ(p.Editing, 1);
    EXPECT_EQ(p.PicksReady, 1);
    EXPECT_EQ(p.GridMarks[6][3], 1);
    EXPECT_EQ(p.TypedCount, 5);
    EXPECT_EQ(p.GridCounts[6][3], 5);
    // Exactly one cell may carry the focus mark, so the whole grid is checked and not just the
    // typed cell.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(p.EditFocusGrid[r][c], (r == 6 && c == 3) ? 1 : 0);
}

TEST_F(ViewSyncTest, GridCellThatLosesFocusIsEmptiedAndKeepsItsCount)
{
    Page(1);
    auto& p = view->Panel3D;
    p.CurrentTab = 0;
    ZuvHgeEdit* cell = view->GridCountEdits[1][2];
    Focus(cell);
    cell->setText("5");
    view->Sync3DBetEdits();
    p.GridMarks[0][0] = 1;  // the cell at LastGridCell (column 1, row 0)
    DropFocus();
    // The second sync sees the text without the focus: it empties the cell, keeps the 5 already
    // stored and takes away the mark of the last clicked cell.
    view->Sync3DBetEdits();
    EXPECT_EQ(cell->getText(), "");
    EXPECT_EQ(p.GridCounts[1][2], 5);
    EXPECT_EQ(p.GridMarks[0][0], 0);
    EXPECT_EQ(view->CountTextRefresh, 1);
}

TEST_F(ViewSyncTest, FourthCharacterInAGridCellIsRefused)
{
    Page(2);
    auto& p = view->PanelChongQing;
    p.CurrentTab = 0;
    ZuvHgeEdit* cell = view->GridCountEdits[0][0];
    Focus(cell);
    cell->setText("123");
    view->SyncChongQingBetEdits();
    // Three characters are the limit; the fourth puts the text back to 123 and leaves the stored
    // count alone.
    cell->setText("1234");
    view->SyncChongQingBetEdits();
    EXPECT_EQ(cell->getText(), "123");
    EXPECT_EQ(p.GridCounts[0][0], 123);
}

TEST_F(ViewSyncTest, LastGridCellNamingNoCellWritesNoMark)
{
    // A click on the Shanghai grid can leave column 0 behind; rows past the
    // panel's grid do not exist either.
    Page(4);
    auto& p = view->PanelShangHai;
    p.CurrentTab = 0;
    // LastGridCell holds a column counted from 1 and a row counted from 0. Column 0, column 7 of
    // six and row 9 of seven therefore name no cell.
    for (auto last : {std::pair<int, int>{0, 0}, std::pair<int, int>{7, 0}, std::pair<int, int>{1, 9}}) {
        // With all marks at 1, a mark cleared in the wrong place would show up as a 0.
        std::memset(p.GridMarks, 1, sizeof p.GridMarks);
        p.LastGridCell[0] = static_cast<BYTE>(last.first);
        p.LastGridCell[1] = static_cast<BYTE>(last.second);
        // Text in an unfocused cell is what sends the sync down the path that clears the last
        // cell's mark.
        view->GridCountEdits[2][2]->setText("7");
        view->SyncShangHaiBetEdits();
        EXPECT_EQ(view->GridCountEdits[2][2]->getText(), "");
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 6; ++c)
                EXPECT_EQ(p.GridMarks[r][c], 1) << last.first << "," << last.second;
    }
}

// An unfocused cell that the sync does read is emptied, so the surviving 9s show that these two
// were passed over.
TEST_F(ViewSyncTest, GridCellsOutsideTheLotteryAreNotRead)
{
    Page(2);
    auto& p = view->PanelChongQing;
    p.CurrentTab = 0;
    view->GridCountEdits[6][0]->setText("9");  // row 6 is not a Chongqing row
    view->GridCountEdits[5][5]->setText("9");  // 合 of the total is not used
    view->SyncChongQingBetEdits();
    EXPECT_EQ(view->GridCountEdits[6][0]->getText(), "9");
    EXPECT_EQ(view->GridCountEdits[5][5]->getText(), "9");
}

// ---- The digit edits -------------------------------------------------------------

TEST_F(ViewSyncTest, FocusedDigitEditTypesAndMovesLeftAsItGrows)
{
    Page(3);
    auto& p = view->PanelZuvShiShiCai;
    p.CurrentTab = 1;
    p.Picks[0][4] = 1;  // a digit that is not picked loses its count
    ZuvHgeEdit* edit = view->DigitCountEdits[4];
    Focus(edit);
    // The edit starts at 140 + 57 * 4 = 368 and moves 5 pixels left for each character, reaching
    // 353 with three.
    const struct {
        const char* text;
        int x;
        int count;
    } steps[] = {{"", 140 + 57 * 4, 1}, {"1", 140 + 57 * 4 - 5, 1}, {"12", 140 + 57 * 4 - 10, 12},
                 {"123", 140 + 57 * 4 - 15, 123}};
    for (const auto& s : steps) {
        edit->setText(s.text);
        view->SyncZuvShiShiCaiBetEdits();
        EXPECT_EQ(edit->getX(), s.x) << s.text;
        // An empty edit of a picked digit leaves it the default of one bet.
        EXPECT_EQ(p.DigitCounts[4], s.count) << s.text;
        EXPECT_EQ(p.EditFocusDigits[4], 1);
        // Mark 0 is set although digit 4 is being typed: it says that some digit edit has the
        // focus, not which one.
        EXPECT_EQ(p.DigitCountMarks[0], 1);
    }
    EXPECT_EQ(p.Editing, 1);
    EXPECT_EQ(p.PicksReady, 1);
}

TEST_F(ViewSyncTest, FourthDigitPutsThePreviousCountBack)
{
    Page(1);
    auto& p = view->Panel3D;
    p.CurrentTab = 1;
    p.Picks[0][7] = 1;
    ZuvHgeEdit* edit = view->DigitCountEdits[7];
    Focus(edit);
    edit->setText("12");
    view->Sync3DBetEdits();
    // 125 is replaced before any sync sees it, so the 12 that comes back is the stored count and
    // not 1253 cut to three digits.
    edit->setText("125");
    edit->setText("1253");
    p.DigitCounts[7] = 12;
    view->Sync3DBetEdits();
    EXPECT_EQ(edit->getText(), "12");
    EXPECT_EQ(p.DigitCounts[7], 12);
}

// Even a focused edit cannot give a count to a digit outside the picks: the typed 3 ends as 0.
TEST_F(ViewSyncTest, CountTypedForADigitThatIsNotPickedIsDropped)
{
    Page(1);
    auto& p = view->Panel3D;
    p.CurrentTab = 1;
    Focus(view->DigitCountEdits[4]);
    view->DigitCountEdits[4]->setText("3");
    view->Sync3DBetEdits();
    EXPECT_EQ(p.DigitCounts[4], 0);
    EXPECT_EQ(p.TypedCount, 0);
}

// Without focus, picked digit 2 gets the default 1, picked digit 7 keeps its 4, and unpicked digit
// 5 falls back to 0. Text left in an unfocused edit is removed.
TEST_F(ViewSyncTest, UnfocusedDigitEditsGivePickedDigitsOneBetAndClearTheOthers)
{
    Page(1);
    auto& p = view->Panel3D;
    p.CurrentTab = 1;
    p.Picks[0][2] = 1;
    p.Picks[0][7] = 1;
    p.DigitCounts[7] = 4;
    p.DigitCounts[5] = 3;  // no longer picked
    view->DigitCountEdits[3]->setText("8");
    view->Sync3DBetEdits();
    EXPECT_EQ(view->DigitCountEdits[3]->getText(), "");
    EXPECT_EQ(p.DigitCounts[2], 1);
    EXPECT_EQ(p.DigitCounts[7], 4);
    EXPECT_EQ(p.DigitCounts[5], 0);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(p.DigitCountMarks[k], 0);
}

TEST_F(ViewSyncTest, PaiLieSanDanZhuCountsComeFromTheDigitEdits)
{
    Page(5);
    auto& p = view->PanelPaiLS;
    p.CurrentTab = 0;
    p.Picks[0][6] = 1;
    Focus(view->DigitCountEdits[6]);
    view->DigitCountEdits[6]->setText("25");
    // The single count edit holds a different number, which must neither reach the panel nor be
    // cleared on this tab.
    view->CountEdit->setText("9");
    view->SyncPaiLSBetEdits();
    EXPECT_EQ(p.DigitCounts[6], 25);
    EXPECT_EQ(view->CountEdit->getText(), "9");
}

// ---- The single count edit ---------------------------------------------------------

struct CountCase {
    int kind;
    bool marksEditing;
};

class CountEditTest : public ViewSyncTest, public ::testing::WithParamInterface<CountCase> {
protected:
    // The callable is a generic lambda, so one test body works on whichever panel the parameter
    // selects.
    template <class F>
    void OnPanel(F&& f)
    {
        switch (GetParam().kind) {
        case 1: f(view->Panel3D); break;
        case 2: f(view->PanelChongQing); break;
        case 3: f(view->PanelZuvShiShiCai); break;
        case 4: f(view->PanelShangHai); break;
        case 5: f(view->PanelPaiLS); break;
        }
    }
    void Sync()
    {
        switch (GetParam().kind) {
        case 1: view->Sync3DBetEdits(); break;
        case 2: view->SyncChongQingBetEdits(); break;
        case 3: view->SyncZuvShiShiCaiBetEdits(); break;
        case 4: view->SyncShangHaiBetEdits(); break;
        case 5: view->SyncPaiLSBetEdits(); break;
        }
    }
    // The LiangMa tab of the page: 2 on the six-tab panels, 1 on Pai Lie San.
    int LiangMaTab() const { return GetParam().kind == 5 ? 1 : 2; }
};

TEST_P(CountEditTest, UnfocusedWithCompletePicksDefaultsToOneBet)
{
    Page(GetParam().kind);
    OnPanel([&](auto& p) {
        p.CurrentTab = static_cast<BYTE>(LiangMaTab());
        // Two picks complete a LiangMa bet; the next test uses one pick as the incomplete case.
        p.PickCount = 2;
        p.Editing = 0;
        p.PicksReady = 0;
        // Set beforehand so that the sync has a mark to clear when the edit has no focus.
        p.DigitCountMarks[0] = 1;
        Sync();
        EXPECT_EQ(p.TypedCount, 1);
        EXPECT_EQ(p.DigitCountMarks[0], 0);
        EXPECT_EQ(p.Editing, GetParam().marksEditing ? 1 : 0);
        EXPECT_EQ(p.PicksReady, GetParam().marksEditing ? 1 : 0);
    });
}

TEST_P(CountEditTest, UnfocusedWithIncompletePicksClears)
{
    Page(GetParam().kind);
    OnPanel([&](auto& p) {
        p.CurrentTab = static_cast<BYTE>(LiangMaTab());
        p.PickCount = 1;
        // Left over from a finished bet: count, flags and text must all go once the picks are
        // incomplete.
        p.TypedCount = 6;
        p.Editing = 1;
        p.PicksReady = 1;
        view->CountEdit->setText("6");
        Sync();
        EXPECT_EQ(p.TypedCount, 0);
        EXPECT_EQ(p.Editing, 0);
        EXPECT_EQ(p.PicksReady, 0);
        EXPECT_EQ(view->CountEdit->getText(), "");
    });
}

TEST_P(CountEditTest, FocusedEditTakesTheTypedCountAndRefusesAFourthCharacter)
{
    Page(GetParam().kind);
    OnPanel([&](auto& p) {
        p.CurrentTab = static_cast<BYTE>(LiangMaTab());
        p.PickCount = 2;
        Focus(view->CountEdit);
        view->CountEdit->setText("42");
        Sync();
        EXPECT_EQ(p.TypedCount, 42);
        EXPECT_EQ(p.DigitCountMarks[0], 1);
        EXPECT_EQ(p.Editing, 1);
        EXPECT_EQ(p.PicksReady, 1);
        // The first focused frame with a count rewrites the text and clears the refresh flag.
        EXPECT_EQ(view->CountTextRefresh, 0);
        EXPECT_EQ(view->CountEdit->getText(), "42");

        view->CountEdit->setText("420");
        // This sync stores 420, which is the value the refused 4201 falls back to.
        Sync();
        view->CountEdit->setText("4201");
        Sync();
        EXPECT_EQ(view->CountEdit->getText(), "420");
        EXPECT_EQ(p.TypedCount, 420);
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, CountEditTest,
                         ::testing::Values(CountCase{1, false}, CountCase{2, true}, CountCase{3, true},
                                           CountCase{4, false}, CountCase{5, false}));

// ---- The single-count default of the frame -------------------------------------------

TEST_F(ViewSyncTest, TwoZerosTypedBecomeOneZeroInTheSameFrame)
{
    Page(1);
    auto& p = view->Panel3D;
    p.CurrentTab = 2;
    p.PickCount = 2;
    Focus(view->CountEdit);
    view->CountEdit->setText("00");
    // The refresh flag has to be up, because the rewrite of the text from its number, 00 to 0,
    // happens on the first focused frame.
    ASSERT_EQ(view->CountTextRefresh, 1);
    Frame();
    EXPECT_EQ(view->CountEdit->getText(), "0");
    // A zero that was typed stays 0; the default of one bet does not replace it in this frame.
    EXPECT_EQ(p.TypedCount, 0);
}

TEST_F(ViewSyncTest, SingleCountDefaultGivesOneBetWhenNothingWasTyped)
{
    // Chongqing, DanZhu tab (1): the default applies from tab 1 on; with no
    // digit picked the digit edits leave TypedCount at 0.
    Page(2);
    auto& p = view->PanelChongQing;
    p.CurrentTab = 1;
    p.Editing = 0;
    view->SyncChongQingBetEdits();
    // The sync alone leaves 0, so the 1 after the frame comes from the frame's own default.
    ASSERT_EQ(p.TypedCount, 0);
    Frame();
    EXPECT_EQ(p.TypedCount, 1);
}

// The same frame on tab 0 leaves the count at 0, as the grid cells carry their own counts.
TEST_F(ViewSyncTest, SingleCountDefaultDoesNotApplyOnTheGridTab)
{
    Page(2);
    auto& p = view->PanelChongQing;
    p.CurrentTab = 0;
    Frame();
    EXPECT_EQ(p.TypedCount, 0);
}

} // namespace
