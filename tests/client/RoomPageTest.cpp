// ApplyServerAttribute: the page of the room kind and its request.
#include "tests/client/ClientFixture.h"

namespace {

using RoomPage = ClientFixture;

// ReturnKind is compared with a kind that changes on each pass, so a call that kept the previous
// record would fail there. The gold field and the sub kind stay 5 and 58 throughout and show that
// the whole record is taken, whether or not the kind has a page.
TEST_F(RoomPage, TheRoomRecordIsStoredForEveryKind)
{
    dlg->GameView.InitResource();
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}) {
        Room(kind, 5, 58, false);
        dlg->ApplyServerAttribute();
        EXPECT_EQ(dlg->GameView.ReturnKind, kind);
        EXPECT_EQ(dlg->GameView.RoomGoldField, 5);
        EXPECT_EQ(dlg->GameView.RoomSubKind, 58);
    }
}

// The view starts at kind 2, which is not in the list, so a call that wrongly opened a page for
// its kind would show as a changed ViewKind. -1 stands for a kind below the valid range.
TEST_F(RoomPage, KindsWithoutAPageLeaveTheViewAndSendNothing)
{
    Room(2);
    for (int kind : {0, 6, 7, 8, 9, 11, -1}) {
        Room(kind, 0, 0, false);
        dlg->ApplyServerAttribute();
        EXPECT_EQ(dlg->GameView.ViewKind, 2) << kind;
    }
    EXPECT_TRUE(channel.sent.empty());
}

TEST_F(RoomPage, EachLotteryKindSendsItsSelectionDuringTheCall)
{
    struct Case {
        int kind;
        int visibleCells;
        int digitY;
        bool digitsShown;
    };
    // Kinds 1 and 4 show three full rows of six, three rows of two and one row of four: 18 + 6 + 4
    // = 28. Kinds 2 and 3 show five full rows and one of four: 30 + 4 = 34. Kind 5 shows no grid,
    // just the ten digit edits.
    const Case cases[] = {{1, 28, 421, false}, {2, 34, 461, false}, {3, 34, 461, false},
                          {4, 28, 421, false}, {5, 0, 401, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The fixture is rebuilt for each case, so that the dialog starts fresh and the channel
        // holds the one message of this kind. The framework's own SetUp and TearDown close the
        // sequence at both ends, so the calls stay paired.
        TearDown();
        SetUp();
        Room(c.kind);
        dlg->ApplyServerAttribute();
        ASSERT_EQ(channel.sent.size(), 1u);
        EXPECT_EQ(channel.sent[0].sub, 9);
        EXPECT_EQ(channel.sent[0].bytes[0], c.kind);
        auto& v = dlg->GameView;
        EXPECT_EQ(v.ViewKind, c.kind);
        EXPECT_EQ(v.IssuePicker.Mode, c.kind);
        EXPECT_EQ(v.BetListWnd.ListKind, c.kind);
        EXPECT_EQ(VisibleGridCells(), c.visibleCells);
        EXPECT_FALSE(v.CountEdit->isVisible());
        for (int i = 0; i < 10; ++i) {
            // The x positions are the same for each kind, from 140 for digit 0 to 653 for digit 9,
            // also while the edits are hidden; the kind decides just their y and whether they
            // show.
            EXPECT_EQ(v.DigitEditX[i], 140 + 57 * i);
            EXPECT_EQ(v.DigitCountEdits[i]->getX(), 140 + 57 * i);
            EXPECT_EQ(v.DigitCountEdits[i]->getY(), c.digitY);
            EXPECT_EQ(v.DigitCountEdits[i]->isVisible(), c.digitsShown);
        }
        if (c.kind == 5) {
            EXPECT_EQ(v.bt_BetOK->getX(), 260);
            EXPECT_EQ(v.bt_BetOK->getY(), 584);
        } else {
            EXPECT_EQ(v.bt_BetOK->getX(), 460);
            EXPECT_EQ(v.bt_BetOK->getY(), 620);
        }
    }
}

TEST_F(RoomPage, GridCellsSitOnTheirRowsAndColumns)
{
    Room(1);
    dlg->ApplyServerAttribute();
    // Columns are 97 apart, but rows are 36 or 37 apart, so the positions are written out instead
    // of computed from a step.
    const int xs[6] = {153, 250, 347, 444, 541, 638};
    const int ys[7] = {315, 352, 389, 425, 462, 498, 535};
    auto& grid = dlg->GameView.GridCountEdits;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(grid[r][c]->getX(), xs[c]);
            EXPECT_EQ(grid[r][c]->getY(), ys[r]);
        }
    // Kinds 1 and 4: rows 3-5 keep 单 双 only, row 6 keeps 单 双 大 小.
    EXPECT_TRUE(grid[3][1]->isVisible());
    EXPECT_FALSE(grid[3][2]->isVisible());
    EXPECT_TRUE(grid[6][3]->isVisible());
    EXPECT_FALSE(grid[6][4]->isVisible());
}

// Visible cells end at column 3 of row 5, and row 6 is hidden as a whole, which gives the 34 cells
// expected above for kinds 2 and 3.
TEST_F(RoomPage, TheFiveDigitKindsUseSixRows)
{
    Room(3);
    dlg->ApplyServerAttribute();
    auto& grid = dlg->GameView.GridCountEdits;
    EXPECT_TRUE(grid[4][5]->isVisible());
    EXPECT_TRUE(grid[5][3]->isVisible());
    EXPECT_FALSE(grid[5][4]->isVisible());
    for (ZuvHgeEdit* e : grid[6])
        EXPECT_FALSE(e->isVisible());
}

TEST_F(RoomPage, ChongqingWithGoldSelector3HidesTheReBetAndIssueButtons)
{
    struct Case {
        int kind, field;
        bool hidden;
    };
    // Hiding needs both kind 2 and field 3. The other cases change one of the two at a time, so a
    // condition that tested just one of them would fail.
    const Case cases[] = {{2, 3, true}, {2, 0, false}, {2, 5, false}, {1, 3, false},
                          {3, 3, false}, {4, 3, false}, {5, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.field));
        TearDown();
        SetUp();
        Room(c.kind, c.field);
        dlg->ApplyServerAttribute();
        EXPECT_EQ(dlg->GameView.bt_YuTou->isVisible(), !c.hidden);
        EXPECT_EQ(dlg->GameView.bt_BeiTou->isVisible(), !c.hidden);
        EXPECT_EQ(dlg->GetShowCancelMsBox(), !c.hidden);
    }
}

TEST_F(RoomPage, TheMyGuessesRoomOpensItsPageWithoutBetInputs)
{
    Room(10);
    dlg->ApplyServerAttribute();
    auto& v = dlg->GameView;
    // The page number differs from the room kind here: room 10 opens view 7, while ReturnKind
    // below still holds 10.
    EXPECT_EQ(v.ViewKind, 7);
    EXPECT_EQ(VisibleGridCells(), 0);
    for (ZuvHgeEdit* e : v.DigitCountEdits)
        EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(v.CountEdit->isVisible());
    EXPECT_FALSE(v.bt_BeiTou->isVisible());
    EXPECT_FALSE(v.bt_YuTou->isVisible());
    EXPECT_EQ(v.ReturnKind, 10);
}

} // namespace
