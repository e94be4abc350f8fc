// CZuvGameClientView: the view's button commands. Most become a window message
// to the game dialog, which sends the matching request; the others switch the
// page, open and close the overlays, page through lists or take down a notice.
#include <cstring>

#include "platform/afx/AfxTypes.h"
#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewMessages.h"
#include "view/CZuvGameClientViewPanels.h"
#include "view/ViewKindTable.h"

namespace {

// The messages that no button sends; the dialog's map has no entry for them.
constexpr UINT WM_VIEW_COMMAND_104 = WM_USER + 0x65;
constexpr UINT WM_VIEW_COMMAND_105 = WM_USER + 0x66;
// These two ids share the switch in OnCommand with the IDC_ constants of the view's header, so a
// value used twice would not compile.
constexpr int IDC_SELECT_SHANGHAI = 120;
constexpr int IDC_SELECT_PAILS = 121;

// Buttons are null until InitResource, so a null one is skipped and callers need no check of their
// own.
void ShowButton(ZuvHgeButton* button, bool shown)
{
    if (button != nullptr)
        button->setVisible(shown);
}

void ShowEnabled(ZuvHgeButton* button, bool on)
{
    if (button == nullptr)
        return;
    button->setVisible(on);
    button->setEnabled(on);
}

// A null widget counts as not shown, which sends the paging commands to the draw history.
bool Shown(const gui::Widget* widget)
{
    return widget != nullptr && widget->isVisible();
}

// The room's lottery that the return button of the my-guesses page goes back to.
struct ReturnTarget {
    int kind;
    UINT message;
};

// Indexed by ReturnKind - 1, so the rows must stay in the order of kinds 1..5: ReturnKind 4 reads
// row 3, VIEW_SHANGHAI.
constexpr ReturnTarget kReturnTargets[5] = {
    {VIEW_3DCAI, WM_SELECT_3DCAI},
    {VIEW_CHONGQING, WM_SELECT_CHONGQING},
    {VIEW_ZUVSHISHICAI, WM_SELECT_ZUVSHISHICAI},
    {VIEW_SHANGHAI, WM_SELECT_SHANGHAI},
    {VIEW_PAILS, WM_SELECT_PAILS},
};

} // namespace

// The base class handles the id first, then the switch acts on it. Only the cases that test busy
// are held back while an overlay or notice is up; the close and notice buttons must work just
// then, since they are what ends that state.
void CZuvGameClientView::OnCommand(int id)
{
    CZuvTablehostView::OnCommand(id);

    const bool busy = OverlayShown || NoticeShown || ClosingNoticeShown;
    switch (id) {
    case IDC_KAISHI:
        SendToDialog(WM_SEND_READY);
        break;
    case IDC_CLOSE:
        OverlayShown = 0;
        ShowButton(close, false);
        ShowButton(bt_HisPageup, false);
        ShowButton(bt_HisPagedown, false);
        // The next opening of the history therefore asks for page 1 again.
        HistoryPage = 1;
        ShowBetInputs(true);
        break;
    case IDC_CLOSESM:
        OverlayShown = 0;
        ShowButton(closeSM, false);
        ShowBetInputs(true);
        break;
    case 104:
        SendToDialog(WM_VIEW_COMMAND_104);
        break;
    case 105:
        SendToDialog(WM_VIEW_COMMAND_105);
        break;
    case IDC_3D:
        SendToDialog(WM_SELECT_3DCAI);
        break;
    case IDC_SHISHICAI:
        SendToDialog(WM_SELECT_CHONGQING);
        break;
    case IDC_SELECT_SHANGHAI:
        SendToDialog(WM_SELECT_SHANGHAI);
        break;
    case IDC_SELECT_PAILS:
        SendToDialog(WM_SELECT_PAILS);
        break;
    // Unlike the lottery choices above, which only send a message, this page is switched to right
    // here and the dialog is not told.
    case IDC_KUAISAN:
        SetViewKind(VIEW_KUAISAN);
        ShowButton(bt_3D, false);
        ShowButton(bt_shishicai, false);
        ShowButton(bt_kuaisan, false);
        ShowButton(bt_myguess, false);
        ShowButton(bt_mycaizirpa, true);
        ShowButton(bt_return, true);
        ShowButton(bt_BetOK, true);
        ShowButton(bt_refer, false);
        break;
    case IDC_MYGUESS:
        if (!busy)
            OpenMyGuessPage();
        break;
    case IDC_RETURN:
        if (!busy)
            OnReturn();
        break;
    case IDC_BETOK:
        if (!busy) {
            // The gold is re-read before the dialog is asked to place the bets, so a balance
            // changed since the last read is taken into account.
            RefreshPlayerGold(ViewKind == VIEW_CHONGQING);
            SendToDialog(WM_PLACE_BETS);
        }
        break;
    case IDC_WANGQIHUIGU:
        if (!busy) {
            // Frees the pager at once, even if a page press just before had taken the guard.
            PagingAllowed = 1;
            OverlayShown = 1;
            ShowButton(close, true);
            ShowButton(bt_HisPageup, true);
            ShowButton(bt_HisPagedown, true);
            ShowBetInputs(false);
            SendToDialog(WM_QUERY_DRAW_HISTORY);
        }
        break;
    case IDC_WANFASHUOMING:
        if (!busy) {
            OverlayShown = 1;
            ShowButton(closeSM, true);
            if (closeSM != nullptr)
                closeSM->setPosition(935, 35);
            ShowBetInputs(false);
        }
        break;
    case IDC_ACCOSEODDS:
        // Its hover drives the odds box; the click itself does nothing.
        break;
    case IDC_REFER:
        MyBetsPage = 1;
        SendToDialog(WM_QUERY_MY_BETS);
        break;
    case IDC_PAGEUP:
    case IDC_PAGEDOWN: {
        // While the guard is taken, both directions are ignored, for either list.
        if (!PagingAllowed)
            break;
        // The guard is taken even when the page does not change.
        PagingAllowed = 0;
        PageGuardTicks = 1;
        SetTimer(IDT_PAGE_GUARD, 400);
        // The my-guesses page's own pager buttons tell which list is paged.
        const bool up = id == IDC_PAGEUP;
        if (Shown(up ? bt_upPage : bt_downPage)) {
            if (up && MyBetsPage > 1) {
                --MyBetsPage;
                SendToDialog(WM_QUERY_MY_BETS);
            } else if (!up && MyBetsCount > 9) {
                // Paging on needs more than 9 rows here: with 9 the page stays, with 10, a full
                // MyBetRecords, it moves on. Page 1 is the lower limit.
                ++MyBetsPage;
                SendToDialog(WM_QUERY_MY_BETS);
            }
        } else {
            if (up && HistoryPage > 1) {
                --HistoryPage;
                SendToDialog(WM_QUERY_DRAW_HISTORY);
            } else if (!up && HistoryCount > 10) {
                // The history needs an eleventh row to go on: a count of 10 stays on the page, 11
                // leads to the next.
                ++HistoryPage;
                SendToDialog(WM_QUERY_DRAW_HISTORY);
            }
        }
        break;
    }
    case IDC_ACCEPTPRIZE:
        // One press uses up the permission, so repeated clicks send no second claim until
        // ClaimAllowed is set again.
        if (ClaimAllowed) {
            SendToDialog(WM_CLAIM_PRIZE);
            ClaimAllowed = 0;
            ClaimGuardTicks = 1;
            SetTimer(IDT_CLAIM_GUARD, 1000);
        }
        break;
    case IDC_BETINFO:
        // With an ordinary or closing notice up, the match-end mark is cleared first, so the next
        // test fails and the full clean-up below runs. For example, with a countdown of 30 and the
        // mark set, NoticeShown 1 reaches the clean-up, while NoticeShown 0 only hides the button
        // and drops the mark.
        if (NoticeShown || ClosingNoticeShown)
            PanelChongQing.MatchEndNotice = 0;
        if (PanelChongQing.MatchEndCountdown > 0 && PanelChongQing.MatchEndNotice) {
            // The match-end notice alone is up: drop it; the countdown runs on.
            ShowButton(NoticeButton, false);
            PanelChongQing.MatchEndNotice = 0;
            break;
        }
        NoticeShown = 0;
        ClosingNoticeShown = 0;
        NoticeRaised = 0;
        NoticeSmall = 0;
        ShowButton(NoticeButton, false);
        NoticeText.Empty();
        ShowBetInputs(true);
        ContinueBetFlag = 0;
        MultiplyBetFlag = 0;
        break;
    case IDC_BEITOU:
        SendToDialog(WM_QUERY_ISSUE_BETS);
        BetListWnd.setVisible(true);
        break;
    case IDC_YUTOU:
        // The button toggles the picker. Opening refills the list and forgets the earlier choice;
        // closing it this way leaves PreBetIssueChosen as it is.
        if (IssuePicker.isVisible()) {
            IssuePicker.setVisible(false);
        } else {
            IssuePicker.ShowIssueList();
            IssuePicker.setVisible(true);
            IssuePicker.IssueChosen = 0;
            PreBetIssueChosen = 0;
        }
        break;
    default:
        break;
    }
}

// The page on screen decides the branch: a lottery page closes the client, the my-guesses page
// goes back by ReturnKind. The tail runs in every case, also for a page that matches neither.
void CZuvGameClientView::OnReturn()
{
    if (const ViewKindInfo* info = ViewKindInfoFor(ViewKind)) {
        // A lottery page: the client closes.
        KillTimer(info->closeTimer);
        // The lambda is compiled for each panel type, so every panel needs these four members.
        // They must stay true arrays, because sizeof on a pointer would clear only a few bytes.
        WithViewPanel(*this, ViewKind, [](auto& panel, const ViewKindInfo&) {
            std::memset(panel.Picks, 0, sizeof panel.Picks);
            std::memset(panel.PickOrder, 0, sizeof panel.PickOrder);
            std::memset(panel.DigitCountMarks, 0, sizeof panel.DigitCountMarks);
            std::memset(panel.DigitCounts, 0, sizeof panel.DigitCounts);
        });
        for (ZuvHgeButton* button : {bt_3D, bt_shishicai, bt_myguess, bt_kuaisan, bt_mycaizirpa, bt_return,
                                     bt_BetOK, BT_WangQiHuigu, BT_WanFaShuoMing, bt_AccoseOdds})
            ShowButton(button, false);
        SendToDialog(WM_CLOSE);
    } else if (ViewKind == VIEW_MYGUESS) {
        std::memset(MyBetRecords, 0, sizeof MyBetRecords);
        PreBetIssueChosen = 0;
        // This range check keeps the table index within 0..4.
        if (ReturnKind >= VIEW_3DCAI && ReturnKind <= VIEW_PAILS) {
            const ReturnTarget& target = kReturnTargets[ReturnKind - 1];
            SetViewKind(target.kind);
            SendToDialog(target.message);
            // Both buttons are hidden only on the Chongqing page with RoomGoldField 3; the same
            // field value on another lottery leaves them shown.
            const bool shown = !(target.kind == VIEW_CHONGQING && RoomGoldField == 3);
            ShowButton(bt_YuTou, shown);
            ShowButton(bt_BeiTou, shown);
            // The buttons and the picker follow the tab of the panel (not on Pai Lie San).
            WithViewPanel(*this, target.kind, [this, &target](auto& panel, const ViewKindInfo&) {
                // A run-time test, so the call is still compiled for the Pai Lie San panel, which
                // must have CurrentTab too.
                if (target.kind != VIEW_PAILS)
                    PlaceTabButtons(panel.CurrentTab, false);
            });
        } else if (ReturnKind == 10) {
            SendToDialog(WM_CLOSE);
        }
        ShowBetInputs(true);
    }

    // Every page.
    if (CountEdit != nullptr)
        CountEdit->setText("");
    ShowButton(bt_refer, false);
    // Hiding these matters beyond looks: OnCommand takes a visible pager button as the sign that
    // my bets are being paged, so one left visible would draw the history's page commands to the
    // wrong list.
    ShowEnabled(bt_upPage, false);
    ShowEnabled(bt_downPage, false);
    if (bt_return != nullptr)
        bt_return->setPosition(907, 15);
    for (ZuvHgeButton* button : AcceptPrizeButtons)
        ShowEnabled(button, false);
    MyBetsRequested = 0;
}
