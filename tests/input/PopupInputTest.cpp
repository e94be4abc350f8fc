// The view's side of the pop-ups: a later issue taken from the issue picker
// into the panel on screen, the continue and multiply buttons of the bet list
// with their flags, and closing the bet list or the result box.
#include <string>
#include <vector>

#include "tests/input/InputFixture.h"

namespace {

// Checks what the view does with a choice made in its pop-ups, either by calling its handlers
// directly or by pressing real widgets through the input dispatcher. The tests seed flags, gold
// and issue fields with values the code under test has to change or leave alone, then read them
// back from the view, its panels and the calls the recording dialog noted. InitOnPage has to run
// first, because it creates the dispatcher that both click helpers use. Where a test shows a
// window itself, it calls Refresh on the dispatcher before clicking.
class PopupInputTest : public InputTest {
protected:
    // A press and release at the middle of a widget, through the widget tree.
    void ClickOn(gui::Widget* widget)
    {
        // The position is absolute because Click takes screen points; a widget's own getX and getY
        // are relative to its parent.
        int x = 0, y = 0;
        widget->getAbsolutePosition(x, y);
        Click(x + widget->getWidth() / 2, y + widget->getHeight() / 2);
    }

    // Moves over row r of the open picker and presses it.
    void PickRow(int row)
    {
        int x = 0, y = 0;
        view->IssuePicker.getAbsolutePosition(x, y);
        const int h = view->IssuePicker.GetRowHeight();
        const int px = x + 10;
        // Aims at the middle of the row: with rows 20 high, row 7 gives 7 * 20 + 10 = 150 below
        // the picker's top. The move goes before the press so that the picker has the pointer over
        // that row when it is pressed.
        const int py = y + row * h + h / 2;
        input->MouseMove(px, py);
        Click(px, py);
    }
};

TEST_F(PopupInputTest, TakePreBetIssuePerLottery)
{
    struct Case {
        int page;
        const char* chosen;
        int highlight;
        const char* betIssue;   // BetIssueText afterwards
        int date, seq, number;  // the panel's issue afterwards
        int preBet;
    };
    // Digits split into an eight-digit date and a sequence: 20150105006 gives 20150105 and 6,
    // while Shanghai has a two-digit sequence, so 2016010101 gives 20160101 and 1. The 3D lottery
    // keeps the whole number. The last case is row 10, the way back to the current issue: its text
    // has no suffix to strip and it clears the pre-bet flag.
    const Case cases[] = {
        {VIEW_3DCAI, "2015357期", 8, "2015357", 0, 0, 2015357, 1},
        {VIEW_CHONGQING, "20150105006期", 9, "20150105006", 20150105, 6, 0, 1},
        {VIEW_ZUVSHISHICAI, "20150106001期", 4, "20150106001", 20150106, 1, 0, 1},
        {VIEW_SHANGHAI, "2016010101期", 7, "2016010101", 20160101, 1, 0, 1},
        {VIEW_SHANGHAI, "2015123121", 10, "2015123121", 20151231, 21, 0, 0},
    };
    InitOnPage(VIEW_3DCAI);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        view->SetViewKind(c.page);
        view->IssuePicker.setVisible(true);
        view->IssuePicker.ChosenIssueText = c.chosen;
        view->IssuePicker.IssueChosen = 1;
        view->IssuePicker.HighlightRow = static_cast<BYTE>(c.highlight);
        // Neither 0 nor 1, so both outcomes have to be written by the call and can't be left over
        // from the round before.
        view->PreBetIssueChosen = 7;
        view->TakePreBetIssue();
        EXPECT_FALSE(view->IssuePicker.isVisible());
        EXPECT_EQ(view->BetIssueText, c.betIssue);
        EXPECT_EQ(view->PreBetIssueChosen, c.preBet);
        // Each page stores the issue in its own panel, so only the panel of the page under test is
        // read.
        switch (c.page) {
        case VIEW_3DCAI: EXPECT_EQ(view->Panel3D.IssueNumber, c.number); break;
        case VIEW_CHONGQING:
            EXPECT_EQ(view->PanelChongQing.IssueDate, c.date);
            EXPECT_EQ(view->PanelChongQing.IssueSeq, c.seq);
            break;
        case VIEW_ZUVSHISHICAI:
            EXPECT_EQ(view->PanelZuvShiShiCai.IssueDate, c.date);
            EXPECT_EQ(view->PanelZuvShiShiCai.IssueSeq, c.seq);
            break;
        case VIEW_SHANGHAI:
            EXPECT_EQ(view->PanelShangHai.IssueDate, c.date);
            EXPECT_EQ(view->PanelShangHai.IssueSeq, c.seq);
            break;
        }
    }
}

TEST_F(PopupInputTest, TakePreBetIssueWithoutAChoiceOrOnPaiLieSan)
{
    InitOnPage(VIEW_CHONGQING);
    view->BetIssueText = "20150105005";
    view->PanelChongQing.IssueDate = 20150105;
    view->PanelChongQing.IssueSeq = 5;

    // No row pressed yet: the picker stays open and nothing is chosen.
    view->IssuePicker.setVisible(true);
    view->IssuePicker.ChosenIssueText = "   ";
    view->IssuePicker.IssueChosen = 0;
    // A highlighted row alone is no choice; with IssueChosen at 0 the call has to leave the issue
    // and the picker as they are.
    view->IssuePicker.HighlightRow = 2;
    view->TakePreBetIssue();
    EXPECT_TRUE(view->IssuePicker.isVisible());
    EXPECT_EQ(view->BetIssueText, "20150105005");
    EXPECT_EQ(view->PanelChongQing.IssueSeq, 5);
    EXPECT_EQ(view->PreBetIssueChosen, 0);

    // Pai Lie San: the choice changes nothing.
    view->SetViewKind(VIEW_PAILS);
    // This time there is a valid choice, so it is the page that stops it. The picker is still open
    // from the first half, which is what the visibility check below relies on.
    view->IssuePicker.ChosenIssueText = "20150105009期";
    view->IssuePicker.IssueChosen = 1;
    view->PanelPaiLS.IssueNumber = 15001;
    view->TakePreBetIssue();
    EXPECT_TRUE(view->IssuePicker.isVisible());
    EXPECT_EQ(view->BetIssueText, "20150105005");
    EXPECT_EQ(view->PanelPaiLS.IssueNumber, 15001);
    EXPECT_EQ(view->PreBetIssueChosen, 0);
}

TEST_F(PopupInputTest, PressingAPickerRowTakesThatIssue)
{
    InitOnPage(VIEW_SHANGHAI);
    view->OnCommand(IDC_YUTOU);
    ASSERT_TRUE(view->IssuePicker.isVisible());
    // Guards the fixed row number used next. With row 9 as the issue after 2015123121, rows 9 and
    // 8 hold 22 and 23, and row 7 is the first issue of the next day, which here is also a new
    // year.
    ASSERT_EQ(view->IssuePicker.RowTexts[7], "2016010101期");
    PickRow(7);
    EXPECT_FALSE(view->IssuePicker.isVisible());
    EXPECT_EQ(view->BetIssueText, "2016010101");
    EXPECT_EQ(view->PanelShangHai.IssueDate, 20160101);
    EXPECT_EQ(view->PanelShangHai.IssueSeq, 1);
    EXPECT_EQ(view->PreBetIssueChosen, 1);

    // Back to the current issue through the last row.
    view->OnCommand(IDC_YUTOU);
    PickRow(CControlWnd::kReturnRow);
    EXPECT_FALSE(view->IssuePicker.isVisible());
    EXPECT_EQ(view->BetIssueText, "2015123121");
    EXPECT_EQ(view->PanelShangHai.IssueSeq, 21);
    EXPECT_EQ(view->PreBetIssueChosen, 0);
}

TEST_F(PopupInputTest, ContinueAndMultiplyEachSetTheirOwnFlag)
{
    InitOnPage(VIEW_3DCAI);
    view->BetListWnd.setVisible(true);
    input->Refresh();
    // Multiply, continue, multiply: each press follows one of the other kind, so a flag left
    // standing from the previous press would show up in the next recorded call. The dialog copies
    // the flags when WM_PLACE_BETS arrives, not after the handler has finished.
    ClickOn(view->BetListWnd.MultiplyButton);
    ClickOn(view->BetListWnd.ContinueButton);
    ClickOn(view->BetListWnd.MultiplyButton);
    // Fatal on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(dialog->betCalls.size(), 3u);
    EXPECT_EQ(dialog->betCalls[0].continueFlag, 0);
    EXPECT_EQ(dialog->betCalls[0].multiplyFlag, 1);
    EXPECT_EQ(dialog->betCalls[1].continueFlag, 1);
    EXPECT_EQ(dialog->betCalls[1].multiplyFlag, 0);
    EXPECT_EQ(dialog->betCalls[2].continueFlag, 0);
    EXPECT_EQ(dialog->betCalls[2].multiplyFlag, 1);
    EXPECT_EQ(dialog->betCalls[0].gold, 500000);
}

TEST_F(PopupInputTest, ReBetsRefreshTheGoldFromTheRoomsBalanceOnEveryPage)
{
    // The balance at byte 172 (lRoomGold, 700000) with the gold selector 5,
    // else the one at byte 168 (lGold, 500000): on the Chongqing page too,
    // where command 111 reads the second balance for every selector but 0.
    InitOnPage(VIEW_CHONGQING);
    for (int kind : {VIEW_3DCAI, VIEW_CHONGQING, VIEW_ZUVSHISHICAI, VIEW_SHANGHAI}) {
        // Selector 3 stands for the non-zero values that still have to read lGold; only 5 switches
        // to lRoomGold.
        for (int field : {0, 3, 5}) {
            SCOPED_TRACE("page " + std::to_string(kind) + ", gold selector " + std::to_string(field));
            view->SetViewKind(kind);
            view->RoomGoldField = field;
            const int32_t expected = field == 5 ? 700000 : 500000;
            dialog->betCalls.clear();
            // A value that matches neither balance, set again before the second call, so each
            // handler has to refresh the gold itself and do it before sending the request.
            view->PlayerGold = 1;
            view->OnMultiplyBet();
            view->PlayerGold = 1;
            view->OnContinueBet();
            ASSERT_EQ(dialog->betCalls.size(), 2u);
            EXPECT_EQ(dialog->betCalls[0].gold, expected);
            EXPECT_EQ(dialog->betCalls[1].gold, expected);
            EXPECT_EQ(view->PlayerGold, expected);
        }
    }
    // Without a record the gold stays as it was, and the request still goes.
    view->SetFrameDlg(nullptr);
    view->SetViewKind(VIEW_CHONGQING);
    // With no frame dialog the view has no record to read, so 1234 must arrive unchanged. The
    // dialog can still receive the request, as it remains the application's main window.
    view->PlayerGold = 1234;
    dialog->betCalls.clear();
    view->OnMultiplyBet();
    view->SetFrameDlg(dialog.get());
    ASSERT_EQ(dialog->betCalls.size(), 1u);
    EXPECT_EQ(dialog->betCalls[0].gold, 1234);
}

TEST_F(PopupInputTest, ReBetsDoNothingOffTheLotteriesOneToFour)
{
    InitOnPage(VIEW_PAILS);
    view->OnMultiplyBet();
    view->OnContinueBet();
    view->SetViewKind(VIEW_MYGUESS);
    view->OnMultiplyBet();
    view->OnContinueBet();
    // The list is not cleared after the set-up, so this also requires that InitOnPage and
    // SetViewKind send the dialog none of the messages it records.
    EXPECT_TRUE(dialog->messages.empty());
    EXPECT_EQ(view->ContinueBetFlag, 0);
    EXPECT_EQ(view->MultiplyBetFlag, 0);
}

TEST_F(PopupInputTest, BusyViewStopsContinueButNotMultiply)
{
    InitOnPage(VIEW_ZUVSHISHICAI);
    // Pointers to members let one loop body set each of the three flags alone; the flag goes back
    // to 0 at the end so that the next round tests a single cause.
    for (auto flag : {&CZuvGameClientView::OverlayShown, &CZuvGameClientView::NoticeShown,
                      &CZuvGameClientView::ClosingNoticeShown}) {
        dialog->betCalls.clear();
        view.get()->*flag = 1;
        view->OnContinueBet();
        EXPECT_TRUE(dialog->betCalls.empty());
        view->OnMultiplyBet();
        // One call after both handlers ran, with the multiply flag set, shows that it came from
        // the multiply handler.
        ASSERT_EQ(dialog->betCalls.size(), 1u);
        EXPECT_EQ(dialog->betCalls[0].multiplyFlag, 1);
        view.get()->*flag = 0;
    }
}

TEST_F(PopupInputTest, OnChongQingTheReBetButtonsFollowBetAllowed)
{
    InitOnPage(VIEW_CHONGQING);
    view->BetListWnd.setVisible(true);
    std::vector<bool> seen;
    for (int32_t gold : {1000000, 10000}) {
        SCOPED_TRACE(gold);
        tagUserData me{};
        me.lGold = gold;
        // Both balances are equal, so the result does not depend on the gold selector.
        me.lRoomGold = gold;
        dialog->SetMeUser(0, me);
        dialog->betCalls.clear();
        // The frame has to be drawn after the new record is set and before the checks: BetAllowed
        // and the state of the two buttons are brought up to date there.
        Frame();
        const bool allowed = view->PanelChongQing.BetAllowed != 0;
        seen.push_back(allowed);
        EXPECT_EQ(view->BetListWnd.MultiplyButton->isEnabled(), allowed);
        EXPECT_EQ(view->BetListWnd.ContinueButton->isEnabled(), allowed);
        input->Refresh();
        ClickOn(view->BetListWnd.MultiplyButton);
        ClickOn(view->BetListWnd.ContinueButton);
        EXPECT_EQ(dialog->betCalls.size(), allowed ? 2u : 0u);
    }
    // Without this the loop would also pass if BetAllowed had the same value in both rounds.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));   // enough gold, then too little
}

TEST_F(PopupInputTest, HiddenOrDisabledReBetButtonsDoNothing)
{
    InitOnPage(VIEW_3DCAI);
    view->BetListWnd.setVisible(true);
    view->BetListWnd.MultiplyButton->setEnabled(false);
    view->BetListWnd.ContinueButton->setVisible(false);
    input->Refresh();
    ClickOn(view->BetListWnd.MultiplyButton);
    // The hidden button is pressed at a fixed offset inside the bet list, 172 across and 535 down
    // from its corner. The list's getX and getY serve as screen coordinates because SetUp adds the
    // view at 0, 0.
    Click(view->BetListWnd.getX() + 162 + 10, view->BetListWnd.getY() + 525 + 10);
    EXPECT_TRUE(dialog->betCalls.empty());
}

TEST_F(PopupInputTest, ClosingTheBetListOrTheResultBoxClearsTheFlagsAndShowsTheInputs)
{
    InitOnPage(VIEW_3DCAI);
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which == 0 ? "bet list" : "result box");
        // Hides the inputs and raises both flags before each round, so the 28 grid edits and the
        // zeros found afterwards are the work of the close button.
        view->ShowBetInputs(false);
        view->ContinueBetFlag = 1;
        view->MultiplyBetFlag = 1;
        gui::Widget* window = which == 0 ? static_cast<gui::Widget*>(&view->BetListWnd) : &view->ResultBox;
        ZuvHgeButton* close = which == 0 ? view->BetListWnd.CloseButton : view->ResultBox.CloseButton;
        window->setVisible(true);
        input->Refresh();
        ClickOn(close);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(view->ContinueBetFlag, 0);
        EXPECT_EQ(view->MultiplyBetFlag, 0);
        EXPECT_EQ(VisibleGridEdits(), 28);
    }
    // Closing either window must not send a bet request, even though both flags were set when the
    // button was pressed.
    EXPECT_TRUE(dialog->betCalls.empty());
}

} // namespace
