// The view's button commands: what the busy view refuses, the messages each
// command sends to the dialog, the overlays, paging with its 400 ms guard, the
// claim with its one-second guard, the notice box's OK button, the picker and
// the bet list.
#include <string>
#include <vector>

#include "tests/input/InputFixture.h"

namespace {

// The names carry the command number, not the offset: command 104 sends WM_USER + 0x65, which is
// WM_USER + 101, and command 105 sends the next one.
constexpr UINT WM_COMMAND_104 = WM_USER + 0x65;
constexpr UINT WM_COMMAND_105 = WM_USER + 0x66;

// Pairs a label for the failure trace with a pointer to one of the view's flags, so the same
// checks can run with each flag raised on its own.
struct BusyCase {
    const char* name;
    uint8_t CZuvGameClientView::*flag;
};

const BusyCase kBusy[] = {
    {"overlay", &CZuvGameClientView::OverlayShown},
    {"notice", &CZuvGameClientView::NoticeShown},
    {"closing notice", &CZuvGameClientView::ClosingNoticeShown},
};

// Raises one busy flag at a time and sends both groups of commands under it. The refused ones must
// leave no trace at all: no message, no page change, no close button and no overlay.
TEST_F(InputTest, BusyViewRefusesThePageCommandsButNotTheOthers)
{
    InitOnPage(VIEW_CHONGQING);
    for (const BusyCase& c : kBusy) {
        SCOPED_TRACE(c.name);
        dialog->messages.clear();
        (view.get()->*c.flag) = 1;
        for (int id : {IDC_MYGUESS, IDC_RETURN, IDC_BETOK, IDC_WANGQIHUIGU, IDC_WANFASHUOMING})
            view->OnCommand(id);
        EXPECT_TRUE(dialog->messages.empty());
        EXPECT_EQ(view->ViewKind, VIEW_CHONGQING);
        EXPECT_FALSE(view->closeSM->isVisible());
        EXPECT_FALSE(view->close->isVisible());
        // In the overlay case the 1 is the value the test set itself. In the other two cases 0
        // shows that neither overlay command opened anything.
        EXPECT_EQ(view->OverlayShown, c.flag == &CZuvGameClientView::OverlayShown ? 1 : 0);

        // The refer, issue-bets and picker commands still act.
        view->MyBetsPage = 4;
        view->OnCommand(IDC_REFER);
        EXPECT_EQ(view->MyBetsPage, 1);
        view->OnCommand(IDC_BEITOU);
        EXPECT_TRUE(view->BetListWnd.isVisible());
        // Hidden by hand so that the next busy case does not find the list still open from this
        // one and pass without the command working.
        view->BetListWnd.setVisible(false);
        view->OnCommand(IDC_YUTOU);
        EXPECT_TRUE(view->IssuePicker.isVisible());
        // The same command closes the picker again, which also leaves it hidden for the next case.
        view->OnCommand(IDC_YUTOU);
        EXPECT_FALSE(view->IssuePicker.isVisible());
        // Comparing the whole list proves two things: the refused commands added nothing, and the
        // two picker commands send no message.
        EXPECT_EQ(dialog->messages, (std::vector<UINT>{WM_QUERY_MY_BETS, WM_QUERY_ISSUE_BETS}));
        (view.get()->*c.flag) = 0;
    }
}

// The close button has to work while OverlayShown is 1, or the overlay could not be left. Closing
// also takes the history back to page 1, so it does not reopen on page 3.
TEST_F(InputTest, OverlayButtonsStillCloseWhileTheOverlayIsUp)
{
    InitOnPage(VIEW_3DCAI);
    view->OnCommand(IDC_WANGQIHUIGU);
    ASSERT_EQ(view->OverlayShown, 1);
    view->HistoryPage = 3;
    view->OnCommand(IDC_CLOSE);
    EXPECT_EQ(view->OverlayShown, 0);
    EXPECT_EQ(view->HistoryPage, 1);
    EXPECT_FALSE(view->close->isVisible());
    EXPECT_FALSE(view->bt_HisPageup->isVisible());
    EXPECT_FALSE(view->bt_HisPagedown->isVisible());
}

// The full message list is compared, so a command that sends its message twice or adds another one
// fails as well.
TEST_F(InputTest, CommandsThatOnlySendAMessage)
{
    InitOnPage(VIEW_CHONGQING);
    const struct {
        int id;
        UINT message;
    } cases[] = {
        {IDC_KAISHI, WM_SEND_READY},         {104, WM_COMMAND_104},
        {105, WM_COMMAND_105},               {IDC_3D, WM_SELECT_3DCAI},
        {IDC_SHISHICAI, WM_SELECT_CHONGQING}, {120, WM_SELECT_SHANGHAI},
        {121, WM_SELECT_PAILS},              {IDC_REFER, WM_QUERY_MY_BETS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        dialog->messages.clear();
        view->OnCommand(c.id);
        EXPECT_EQ(dialog->messages, std::vector<UINT>{c.message});
    }
    dialog->messages.clear();
    // These ids have no message of their own, and sending them must stay without effect on the
    // dialog.
    for (int id : {103, 114, 99, 124, 0})
        view->OnCommand(id);
    EXPECT_TRUE(dialog->messages.empty());
}

TEST_F(InputTest, HistoryOverlayOpensHidesTheInputsAndAsks)
{
    InitOnPage(VIEW_3DCAI);
    // The inputs are shown first so that there is something to hide: 28 grid edits before the
    // overlay, 0 under it and 28 again after closing.
    view->ShowBetInputs(true);
    ASSERT_EQ(VisibleGridEdits(), 28);
    view->OnCommand(IDC_WANGQIHUIGU);
    EXPECT_EQ(view->PagingAllowed, 1);
    EXPECT_EQ(view->OverlayShown, 1);
    EXPECT_TRUE(view->close->isVisible());
    EXPECT_TRUE(view->bt_HisPageup->isVisible());
    EXPECT_TRUE(view->bt_HisPagedown->isVisible());
    EXPECT_EQ(VisibleGridEdits(), 0);
    EXPECT_EQ(dialog->messages, std::vector<UINT>{WM_QUERY_DRAW_HISTORY});
    view->OnCommand(IDC_CLOSE);
    EXPECT_EQ(VisibleGridEdits(), 28);
}

TEST_F(InputTest, RulesOverlayPlacesItsCloseButton)
{
    InitOnPage(VIEW_SHANGHAI);
    view->OnCommand(IDC_WANFASHUOMING);
    EXPECT_EQ(view->OverlayShown, 1);
    EXPECT_TRUE(view->closeSM->isVisible());
    EXPECT_EQ(view->closeSM->getX(), 935);
    EXPECT_EQ(view->closeSM->getY(), 35);
    EXPECT_EQ(VisibleGridEdits(), 0);
    // Unlike the history overlay, this one needs no data from the dialog, so opening it sends
    // nothing.
    EXPECT_TRUE(dialog->messages.empty());
    view->OnCommand(IDC_CLOSESM);
    EXPECT_EQ(view->OverlayShown, 0);
    EXPECT_FALSE(view->closeSM->isVisible());
    EXPECT_EQ(VisibleGridEdits(), 28);
}

// Which gold field is used depends on page and RoomGoldField together. Value 3 still means the
// first amount on the 3D page but the second on Chongqing, while 0 and 5 give the same result on
// both.
TEST_F(InputTest, ConfirmRefreshesTheGoldByThePageRule)
{
    // gold 500000 at byte 168, 700000 at byte 172 (fixture).
    const struct {
        int page;
        uint16_t field;
        int32_t gold;
    } cases[] = {
        {VIEW_3DCAI, 0, 500000},     {VIEW_3DCAI, 3, 500000},     {VIEW_3DCAI, 5, 700000},
        {VIEW_CHONGQING, 0, 500000}, {VIEW_CHONGQING, 3, 700000}, {VIEW_CHONGQING, 5, 700000},
        {VIEW_PAILS, 1, 500000},     {VIEW_SHANGHAI, 5, 700000},
    };
    InitOnPage(VIEW_3DCAI);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " field " << c.field);
        view->SetViewKind(c.page);
        view->RoomGoldField = c.field;
        // A value that neither source holds, so an amount that was not refreshed cannot look
        // right.
        view->PlayerGold = 1;
        dialog->betCalls.clear();
        view->OnCommand(IDC_BETOK);
        // This must be an ASSERT, because the next line reads element 0 and would run past an
        // empty vector.
        ASSERT_EQ(dialog->betCalls.size(), 1u);
        EXPECT_EQ(dialog->betCalls[0].gold, c.gold);
    }
}

TEST_F(InputTest, ConfirmWithoutAUserRecordKeepsTheGoldAndStillSends)
{
    InitOnPage(VIEW_3DCAI);
    // With no frame dialog set there is no user record to read the gold from. The old amount has
    // to stay, and the missing record must not stop the bets from being sent.
    view->SetFrameDlg(nullptr);
    view->PlayerGold = 1234;
    view->OnCommand(IDC_BETOK);
    EXPECT_EQ(view->PlayerGold, 1234);
    EXPECT_EQ(dialog->Count(WM_PLACE_BETS), 1);
}

TEST_F(InputTest, KuaiSanCommandShowsTheEmptyPage)
{
    InitOnPage(VIEW_CHONGQING);
    // Made visible by hand, so that finding it hidden afterwards is the work of the command.
    view->bt_refer->setVisible(true);
    view->OnCommand(IDC_KUAISAN);
    EXPECT_EQ(view->ViewKind, VIEW_KUAISAN);
    for (ZuvHgeButton* b : {view->bt_3D, view->bt_shishicai, view->bt_kuaisan, view->bt_myguess, view->bt_refer})
        EXPECT_FALSE(b->isVisible());
    for (ZuvHgeButton* b : {view->bt_mycaizirpa, view->bt_return, view->bt_BetOK})
        EXPECT_TRUE(b->isVisible());
}

// ---- Paging -------------------------------------------------------------------

class PagingTest : public InputTest {
protected:
    // Moves the timer service on from its own current time, so the tests do not really wait. Steps
    // add up: 399 and then 1 reach exactly 400.
    void Tick(unsigned ms)
    {
        TimerService& timers = TimerService::Instance();
        timers.Run(timers.Now() + ms);
    }
};

// A full page of 10 bets allows the next page. The guard then blocks both directions: the page-up
// at 399 ms is dropped just like the second page-down.
TEST_F(PagingTest, MyGuessPageNextPageOnlyAfterAFullPageAndOncePerGuard)
{
    InitOnPage(VIEW_CHONGQING);
    view->OpenMyGuessPage();
    // Forgets whatever opening the page sent, so the lists compared below hold only what the page
    // buttons cause. The other paging tests do the same.
    dialog->messages.clear();
    view->MyBetsCount = 10;

    view->OnCommand(IDC_PAGEDOWN);
    EXPECT_EQ(view->MyBetsPage, 2);
    EXPECT_EQ(dialog->messages, std::vector<UINT>{WM_QUERY_MY_BETS});
    EXPECT_EQ(view->PagingAllowed, 0);
    EXPECT_TRUE(view->IsTimerRunning(IDT_PAGE_GUARD));
    EXPECT_EQ(TimerService::Instance().Period(view.get(), IDT_PAGE_GUARD), 400u);

    // A second press inside the guard is dropped.
    view->OnCommand(IDC_PAGEDOWN);
    EXPECT_EQ(view->MyBetsPage, 2);
    Tick(399);
    view->OnCommand(IDC_PAGEUP);
    EXPECT_EQ(view->MyBetsPage, 2);
    EXPECT_EQ(dialog->messages.size(), 1u);

    // The last millisecond lets the guard run out: paging is allowed again, and the timer stops
    // instead of repeating every 400 ms.
    Tick(1);
    EXPECT_EQ(view->PagingAllowed, 1);
    EXPECT_FALSE(view->IsTimerRunning(IDT_PAGE_GUARD));
    view->OnCommand(IDC_PAGEUP);
    EXPECT_EQ(view->MyBetsPage, 1);
    EXPECT_EQ(dialog->messages.size(), 2u);
}

TEST_F(PagingTest, RefusedPageStillUsesUpTheGuard)
{
    InitOnPage(VIEW_CHONGQING);
    view->OpenMyGuessPage();
    dialog->messages.clear();
    // One bet short of a full page, so there is no next page to ask for. The press is refused but
    // still starts the guard.
    view->MyBetsCount = 9;
    view->OnCommand(IDC_PAGEDOWN);
    EXPECT_EQ(view->MyBetsPage, 1);
    EXPECT_TRUE(dialog->messages.empty());
    EXPECT_EQ(view->PagingAllowed, 0);
    Tick(400);
    view->OnCommand(IDC_PAGEUP);   // first page: refused again, guard again
    EXPECT_TRUE(dialog->messages.empty());
    EXPECT_EQ(view->PagingAllowed, 0);
}

TEST_F(PagingTest, HistoryOverlayPagesWhileTheMyGuessPagerIsHidden)
{
    InitOnPage(VIEW_3DCAI);
    view->OnCommand(IDC_WANGQIHUIGU);
    dialog->messages.clear();
    // The history needs 11 entries before it pages on, where the bets page is content with 10. The
    // check with exactly 10 below stays on page 2.
    view->HistoryCount = 11;
    view->OnCommand(IDC_PAGEDOWN);
    EXPECT_EQ(view->HistoryPage, 2);
    Tick(400);
    view->HistoryCount = 10;   // the last reply did not fill a page
    view->OnCommand(IDC_PAGEDOWN);
    EXPECT_EQ(view->HistoryPage, 2);
    Tick(400);
    view->OnCommand(IDC_PAGEUP);
    EXPECT_EQ(view->HistoryPage, 1);
    EXPECT_EQ(view->MyBetsPage, 1);
    // Three presses but two queries: the refused one in the middle sent nothing. MyBetsPage stays
    // at 1, so the two lists keep separate page numbers.
    EXPECT_EQ(dialog->messages, (std::vector<UINT>{WM_QUERY_DRAW_HISTORY, WM_QUERY_DRAW_HISTORY}));
}

TEST_F(PagingTest, PageButtonsDoNothingBeforeAListOpens)
{
    InitOnPage(VIEW_3DCAI);
    // Enough entries for a next page, so the count cannot be the reason for the refusal. Since no
    // list has been opened, the guard does not start either, unlike after a refused page.
    view->HistoryCount = 11;
    view->OnCommand(IDC_PAGEDOWN);
    EXPECT_EQ(view->HistoryPage, 1);
    EXPECT_FALSE(view->IsTimerRunning(IDT_PAGE_GUARD));
}

TEST_F(PagingTest, ClaimIsSentOncePerSecond)
{
    InitOnPage(VIEW_CHONGQING);
    view->OpenMyGuessPage();
    dialog->messages.clear();
    view->OnCommand(IDC_ACCEPTPRIZE);
    // Sent right after the first claim, this one falls inside the guard, so the count stays at 1.
    view->OnCommand(IDC_ACCEPTPRIZE);
    EXPECT_EQ(dialog->Count(WM_CLAIM_PRIZE), 1);
    EXPECT_EQ(view->ClaimAllowed, 0);
    EXPECT_EQ(TimerService::Instance().Period(view.get(), IDT_CLAIM_GUARD), 1000u);
    // One millisecond before the guard ends a claim is still dropped, and that dropped claim does
    // not extend the guard: one more millisecond frees it.
    Tick(999);
    view->OnCommand(IDC_ACCEPTPRIZE);
    EXPECT_EQ(dialog->Count(WM_CLAIM_PRIZE), 1);
    Tick(1);
    EXPECT_EQ(view->ClaimAllowed, 1);
    view->OnCommand(IDC_ACCEPTPRIZE);
    EXPECT_EQ(dialog->Count(WM_CLAIM_PRIZE), 2);
}

// ---- Notice OK ------------------------------------------------------------------

TEST_F(InputTest, NoticeOkWithOnlyTheMatchEndNoticeDropsThatNoticeAlone)
{
    InitOnPage(VIEW_CHONGQING);
    // A running countdown with its notice flag, while the general and closing notices are off, is
    // the one combination where OK removes the match-end notice and nothing else.
    view->PanelChongQing.MatchEndCountdown = 42;
    view->PanelChongQing.MatchEndNotice = 1;
    view->NoticeButton->setVisible(true);
    // The text and both bet flags get values that the general path would clear, so their survival
    // shows that this path was not taken.
    view->NoticeText = "earlier text";
    view->ContinueBetFlag = 1;
    view->MultiplyBetFlag = 1;
    view->OnCommand(IDC_BETINFO);
    EXPECT_EQ(view->PanelChongQing.MatchEndNotice, 0);
    EXPECT_FALSE(view->NoticeButton->isVisible());
    EXPECT_EQ(view->NoticeText, "earlier text");
    EXPECT_EQ(view->ContinueBetFlag, 1);
    EXPECT_EQ(view->MultiplyBetFlag, 1);
    // Only the notice goes away; the countdown itself keeps its value.
    EXPECT_EQ(view->PanelChongQing.MatchEndCountdown, 42);
}

TEST_F(InputTest, NoticeOkTakesDownEveryNoticeWithTheGeneralOne)
{
    // Holds the three notice flags and the countdown for one starting state. Each of the states in
    // the table leads to the full clean-up.
    struct Case {
        const char* name;
        uint8_t notice, closing, matchEnd;
        int32_t countdown;
    };
    const Case cases[] = {
        {"general and match end", 1, 0, 1, 30},
        {"closing and match end", 0, 1, 1, 30},
        {"general alone", 1, 0, 0, 0},
        {"match end flag after the countdown", 0, 0, 1, 0},
    };
    InitOnPage(VIEW_3DCAI);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inputs are hidden at the start of each case, so the 28 edits at the end must have
        // been shown again by the OK command.
        view->ShowBetInputs(false);
        view->NoticeShown = c.notice;
        view->ClosingNoticeShown = c.closing;
        // The match-end state is kept in the Chongqing panel and counts even though the 3D page is
        // on screen.
        view->PanelChongQing.MatchEndNotice = c.matchEnd;
        view->PanelChongQing.MatchEndCountdown = c.countdown;
        view->NoticeText = "投注两码1注成功;";
        view->NoticeRaised = 1;
        view->NoticeSmall = 1;
        view->ContinueBetFlag = 1;
        view->MultiplyBetFlag = 1;
        view->NoticeButton->setVisible(true);
        view->OnCommand(IDC_BETINFO);
        EXPECT_EQ(view->NoticeShown, 0);
        EXPECT_EQ(view->ClosingNoticeShown, 0);
        // The match-end flag is dropped only while its countdown is above 0: with 30 it goes from
        // 1 to 0. In the last case, with countdown 0, it stays 1 and does not count as the only
        // notice.
        EXPECT_EQ(view->PanelChongQing.MatchEndNotice, c.countdown > 0 ? 0 : c.matchEnd);
        EXPECT_TRUE(view->NoticeText.IsEmpty());
        EXPECT_EQ(view->NoticeRaised, 0);
        EXPECT_EQ(view->NoticeSmall, 0);
        EXPECT_EQ(view->ContinueBetFlag, 0);
        EXPECT_EQ(view->MultiplyBetFlag, 0);
        EXPECT_FALSE(view->NoticeButton->isVisible());
        EXPECT_EQ(VisibleGridEdits(), 28);   // the 3D page's tab 0 inputs are back
    }
}

// ---- Picker and bet list ----------------------------------------------------------

TEST_F(InputTest, PickerCommandOpensWithTheReturnRowAndForgetsTheChoice)
{
    InitOnPage(VIEW_CHONGQING);
    // An old choice and a highlight on row 3 are set up first, because opening has to forget both
    // and go to the return row.
    view->PreBetIssueChosen = 1;
    view->IssuePicker.IssueChosen = 1;
    view->IssuePicker.HighlightRow = 3;
    view->OnCommand(IDC_YUTOU);
    EXPECT_TRUE(view->IssuePicker.isVisible());
    EXPECT_EQ(view->IssuePicker.HighlightRow, CControlWnd::kReturnRow);
    EXPECT_EQ(view->IssuePicker.IssueChosen, 0);
    EXPECT_EQ(view->PreBetIssueChosen, 0);
    EXPECT_EQ(view->IssuePicker.RowTexts[9], "20150105006期");
    // Set again before closing: only opening the picker drops the choice, while closing it must
    // keep what was chosen.
    view->PreBetIssueChosen = 1;
    view->OnCommand(IDC_YUTOU);
    EXPECT_FALSE(view->IssuePicker.isVisible());
    EXPECT_EQ(view->PreBetIssueChosen, 1);
}

TEST_F(InputTest, IssueBetsCommandAsksThenShowsTheList)
{
    InitOnPage(VIEW_3DCAI);
    view->OnCommand(IDC_BEITOU);
    EXPECT_EQ(dialog->messages, std::vector<UINT>{WM_QUERY_ISSUE_BETS});
    // The list window is visible as soon as the command returns; it does not wait for an answer to
    // the query.
    EXPECT_TRUE(view->BetListWnd.isVisible());
}

} // namespace
