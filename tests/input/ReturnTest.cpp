// The return button: from a lottery page it closes the client, from the
// my-guesses page it goes back to the room's lottery; every page then resets
// the my-guesses page's own controls.
#include <vector>

#include "tests/input/InputFixture.h"

namespace {

// Sends IDC_RETURN to the view on different pages and checks the page it ends on, the messages the
// dialog gets, the close timers and the state of the controls. The tests first put controls and
// data into a state the return has to undo, and the shared check at the end covers the part that
// is the same whichever page it started from. The timers are listed in the order of the page kinds
// 1 to 5, so the timer of a page is at index kind - 1.
constexpr unsigned kCloseTimers[5] = {IDT_CLOSE_3DCAI, IDT_CLOSE_CHONGQING, IDT_CLOSE_ZUVSHISHICAI,
                                      IDT_CLOSE_SHANGHAI, IDT_CLOSE_PAILS};

// The two helpers belong together: what RaiseMyGuessControls sets up, ExpectTailReset expects
// undone. A control added to one needs its counterpart in the other.
class ReturnTest : public InputTest {
protected:
    // The my-guesses page's controls as the page leaves them.
    void RaiseMyGuessControls()
    {
        view->bt_refer->setVisible(true);
        for (ZuvHgeButton* b : {view->bt_upPage, view->bt_downPage}) {
            b->setVisible(true);
            b->setEnabled(true);
        }
        for (ZuvHgeButton* b : view->AcceptPrizeButtons) {
            b->setVisible(true);
            b->setEnabled(true);
        }
        // Only the height differs from the reset position of 907, 15, so it is the y coordinate
        // that proves the button was moved.
        view->bt_return->setPosition(907, 5);
        view->MyBetsRequested = 1;
        view->CountEdit->setText("12");
    }

    void ExpectTailReset()
    {
        EXPECT_TRUE(view->CountEdit->getText().empty());
        EXPECT_FALSE(view->bt_refer->isVisible());
        for (ZuvHgeButton* b : {view->bt_upPage, view->bt_downPage}) {
            EXPECT_FALSE(b->isVisible());
            // Shown for a moment so that a false from isEnabled comes from the button's own state
            // and not from its being hidden; it is hidden again afterwards.
            b->setVisible(true);
            EXPECT_FALSE(b->isEnabled());
            b->setVisible(false);
        }
        for (ZuvHgeButton* b : view->AcceptPrizeButtons)
            EXPECT_FALSE(b->isVisible());
        EXPECT_EQ(view->bt_return->getX(), 907);
        EXPECT_EQ(view->bt_return->getY(), 15);
        EXPECT_EQ(view->MyBetsRequested, 0);
    }
};

TEST_F(ReturnTest, LotteryPageStopsItsOwnCountdownAndClosesTheClient)
{
    InitOnPage(VIEW_3DCAI);
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        // All five are started again in each round, because the return in the round before stopped
        // one of them.
        for (unsigned id : kCloseTimers)
            view->SetTimer(id, 1000);
        view->SetViewKind(kind);
        // Cleared after the page change, so that the list compared below holds just what the
        // return command sent.
        dialog->messages.clear();
        // Two panels are seeded whatever the page: on their own page the picks must go, and on the
        // other pages they must survive.
        view->Panel3D.Picks[0][4] = 1;
        view->PanelZuvShiShiCai.Picks[1][2] = 1;
        view->PanelZuvShiShiCai.PickOrder[1] = 3;
        view->PanelZuvShiShiCai.DigitCounts[2] = 7;
        view->PanelZuvShiShiCai.DigitCountMarks[2] = 1;
        for (ZuvHgeButton* b : {view->bt_mycaizirpa, view->bt_return, view->bt_BetOK, view->BT_WangQiHuigu,
                                view->BT_WanFaShuoMing, view->bt_AccoseOdds})
            b->setVisible(true);
        RaiseMyGuessControls();

        view->OnCommand(IDC_RETURN);

        for (int other = 1; other <= 5; ++other)
            EXPECT_EQ(view->IsTimerRunning(kCloseTimers[other - 1]), other != kind) << "timer of " << other;
        EXPECT_EQ(dialog->messages, std::vector<UINT>{WM_CLOSE});
        EXPECT_TRUE(dialog->IsCloseRequested());
        // The request would otherwise stay set and satisfy the check in the next round.
        dialog->ClearCloseRequest();
        for (ZuvHgeButton* b : {view->bt_mycaizirpa, view->bt_return, view->bt_BetOK, view->BT_WangQiHuigu,
                                view->BT_WanFaShuoMing, view->bt_AccoseOdds})
            EXPECT_FALSE(b->isVisible());
        // Only the page's own panel is emptied.
        EXPECT_EQ(view->Panel3D.Picks[0][4], kind == VIEW_3DCAI ? 0 : 1);
        const bool own = kind == VIEW_ZUVSHISHICAI;
        EXPECT_EQ(view->PanelZuvShiShiCai.Picks[1][2], own ? 0 : 1);
        EXPECT_EQ(view->PanelZuvShiShiCai.PickOrder[1], own ? 0 : 3);
        EXPECT_EQ(view->PanelZuvShiShiCai.DigitCounts[2], own ? 0 : 7);
        EXPECT_EQ(view->PanelZuvShiShiCai.DigitCountMarks[2], own ? 0 : 1);
        ExpectTailReset();
        // Closing is only requested from the dialog; the view itself stays on its page.
        EXPECT_EQ(view->ViewKind, kind);
    }
}

TEST_F(ReturnTest, KuaiSanPageOnlyResetsTheMyGuessControls)
{
    InitOnPage(VIEW_CHONGQING);
    // The page is entered by its command from the Chongqing page, and the Chongqing timer is
    // started to show that the return leaves it running.
    view->OnCommand(IDC_KUAISAN);
    view->SetTimer(IDT_CLOSE_CHONGQING, 1000);
    RaiseMyGuessControls();
    dialog->messages.clear();
    view->OnCommand(IDC_RETURN);
    EXPECT_EQ(view->ViewKind, VIEW_KUAISAN);
    EXPECT_TRUE(dialog->messages.empty());
    EXPECT_TRUE(view->IsTimerRunning(IDT_CLOSE_CHONGQING));
    ExpectTailReset();
}

TEST_F(ReturnTest, MyGuessPageGoesBackToTheRoomLottery)
{
    struct Case {
        int returnKind;
        uint16_t goldField;
        int tab;              // CurrentTab of the panel gone back to
        int page;             // page afterwards
        std::vector<UINT> messages;
        bool buttonsShown;
        bool placed;          // the buttons follow the tab
    };
    // Return kinds 1 to 5 lead to a lottery, 10 closes the client, and 7 and 0 do neither.
    // Chongqing appears twice because a gold field of 3 hides the two buttons there, though they
    // are still placed. Pai Lie San shows them but leaves their positions alone.
    const Case cases[] = {
        {1, 0, 0, VIEW_3DCAI, {WM_SELECT_3DCAI}, true, true},
        {2, 0, 3, VIEW_CHONGQING, {WM_SELECT_CHONGQING}, true, true},
        {2, 3, 0, VIEW_CHONGQING, {WM_SELECT_CHONGQING}, false, true},
        {3, 0, 2, VIEW_ZUVSHISHICAI, {WM_SELECT_ZUVSHISHICAI}, true, true},
        {4, 0, 0, VIEW_SHANGHAI, {WM_SELECT_SHANGHAI}, true, true},
        {5, 0, 1, VIEW_PAILS, {WM_SELECT_PAILS}, true, false},
        {10, 0, 0, VIEW_MYGUESS, {WM_CLOSE}, false, false},
        {7, 0, 0, VIEW_MYGUESS, {}, false, false},
        {0, 0, 0, VIEW_MYGUESS, {}, false, false},
    };
    InitOnPage(VIEW_CHONGQING);
    const int rowHeight = view->IssuePicker.GetRowHeight();
    ASSERT_GT(rowHeight, 0);
    const int boxWidth = view->IssueBoxImage->getWidth();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "return kind " << c.returnKind << " gold field " << c.goldField);
        // Some rounds end on the my-guesses page, so each one starts again from a lottery page
        // before opening it.
        view->SetViewKind(VIEW_CHONGQING);
        view->OpenMyGuessPage();
        ASSERT_EQ(view->ViewKind, VIEW_MYGUESS);
        view->MyBetsCount = 3;
        // With a count of 3, index 2 is the last record in use, so clearing fewer than the count
        // would be noticed.
        view->MyBetRecords[2].nAmount = 50000;
        view->PreBetIssueChosen = 1;
        // Set after the page has been opened, so that the return reads the value from the table.
        view->ReturnKind = c.returnKind;
        view->RoomGoldField = c.goldField;
        // Each panel gets the tab, so the one gone back to has it whichever kind the case names.
        view->Panel3D.CurrentTab = static_cast<BYTE>(c.tab);
        view->PanelChongQing.CurrentTab = static_cast<BYTE>(c.tab);
        view->PanelZuvShiShiCai.CurrentTab = static_cast<BYTE>(c.tab);
        view->PanelShangHai.CurrentTab = static_cast<BYTE>(c.tab);
        view->PanelPaiLS.CurrentTab = static_cast<BYTE>(c.tab);
        // A position that no layout below uses: it has to change where the case says placed and
        // stay where it does not.
        view->bt_BetOK->setPosition(1, 1);
        view->bt_BeiTou->setPosition(1, 1);
        view->bt_YuTou->setPosition(1, 1);
        view->IssuePicker.SetWndPos(1, 1);
        RaiseMyGuessControls();
        dialog->messages.clear();

        view->OnCommand(IDC_RETURN);

        EXPECT_EQ(view->ViewKind, c.page);
        EXPECT_EQ(dialog->messages, c.messages);
        dialog->ClearCloseRequest();
        EXPECT_EQ(view->MyBetRecords[2].nAmount, 0);
        EXPECT_EQ(view->PreBetIssueChosen, 0);
        if (c.page != VIEW_MYGUESS) {
            EXPECT_EQ(view->bt_YuTou->isVisible(), c.buttonsShown);
            EXPECT_EQ(view->bt_BeiTou->isVisible(), c.buttonsShown);
        }
        if (c.placed) {
            // Tab 0 has the grid and the lower layout. The picker's eleven rows end at the top of
            // bt_YuTou: with rows 20 high, tab 0 puts the picker at 640 - 220 = 420 and the button
            // at 420 + 220 = 640.
            const bool grid = c.tab == 0;
            EXPECT_EQ(view->bt_BetOK->getX(), 460);
            EXPECT_EQ(view->bt_BetOK->getY(), grid ? 620 : 584);
            EXPECT_EQ(view->bt_BeiTou->getX(), grid ? 250 : 150);
            EXPECT_EQ(view->bt_BeiTou->getY(), grid ? 635 : 595);
            const int pickerX = grid ? 320 : 220;
            const int pickerY = (grid ? 640 : 600) - 11 * rowHeight;
            // The picker keeps its position in WndPos as well as in the widget, and the two have
            // to agree.
            EXPECT_EQ(view->IssuePicker.WndPos.x, pickerX);
            EXPECT_EQ(view->IssuePicker.WndPos.y, pickerY);
            EXPECT_EQ(view->IssuePicker.getX(), pickerX);
            EXPECT_EQ(view->bt_YuTou->getX(), pickerX + boxWidth);
            EXPECT_EQ(view->bt_YuTou->getY(), pickerY + 11 * rowHeight);
        } else {
            EXPECT_EQ(view->bt_BetOK->getX(), 1);
            EXPECT_EQ(view->IssuePicker.WndPos.x, 1);
        }
        ExpectTailReset();
    }
}

TEST_F(ReturnTest, BackOnALotteryPageTheInputsOfItsTabAreShown)
{
    InitOnPage(VIEW_3DCAI);
    view->OpenMyGuessPage();
    // The edits must be gone first, or the 28 found after the return would prove nothing.
    ASSERT_EQ(VisibleGridEdits(), 0);
    view->ReturnKind = VIEW_3DCAI;
    view->OnCommand(IDC_RETURN);
    EXPECT_EQ(VisibleGridEdits(), 28);

    view->OpenMyGuessPage();
    view->ReturnKind = VIEW_PAILS;
    // On this tab the single count edit is the input to bring back, not the grid.
    view->PanelPaiLS.CurrentTab = 2;
    view->OnCommand(IDC_RETURN);
    EXPECT_TRUE(view->CountEdit->isVisible());
}

} // namespace
