// CZuvGameClientView: the window timers. Five count down the close of betting
// of the five lotteries and from them poll the server for the latest draw and,
// at the close, for the next issue; one counts down the match and closes the
// client at its end; two are the short guards of the claim and page buttons.
#include <cstdint>
#include <vector>

#include "client/protocol/GameProtocol.h"
#include "client/protocol/IssueText.h"
#include "client/protocol/RequestCodec.h"
#include "platform/afx/CWinApp.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewPanels.h"

namespace {

// Seconds left at which the 3D and Pai Lie San countdowns poll for the draw.
constexpr int32_t kDailyPollFirst = 84120;
constexpr int32_t kDailyPollSecond = 84000;
// The last minute of the match raises the match-end notice.
constexpr int32_t kMatchEndNoticeSeconds = 60;

// The game dialog is the application's main window; without one (a view on
// its own) the view's frame dialog stands in.
CWnd* DialogWindow(CZuvGameClientView& view)
{
    if (CWnd* main = AfxGetMainWnd())
        return main;
    return view.GetFrameDlg();
}

void SendToServer(CZuvGameClientView& view, WORD sub, const std::vector<BYTE>& bytes)
{
    auto* dialog = dynamic_cast<CTablehostDlg*>(DialogWindow(view));
    if (dialog == nullptr)
        dialog = view.GetFrameDlg();
    if (dialog != nullptr)
        dialog->SendData(sub, bytes.data(), static_cast<WORD>(bytes.size()), MAIN_CMD_GAME);
}

// Sub-command 2: the latest draw of a lottery.
void RequestDraw(CZuvGameClientView& view, int kind)
{
    RequestDate request;
    request.wLotteryKind = static_cast<WORD>(kind);
    SendToServer(view, SUB_C_REQUEST_DRAW, protocol::EncodeRequestDate(request));
}

// Sub-command 1: the next issue of a lottery.
void RequestIssue(CZuvGameClientView& view, int kind)
{
    RequestDate32 request;
    request.nLotteryKind = kind;
    SendToServer(view, SUB_C_REQUEST_ISSUE, protocol::EncodeRequestDate32(request));
}

// One second less; a countdown the server started at the very bottom of the
// range stays there instead of wrapping round.
int32_t TickDown(int32_t& seconds)
{
    if (seconds > INT32_MIN)
        --seconds;
    return seconds;
}

// The remainder of truncating division (negative for a negative t).
int32_t Remainder(int32_t t, int32_t divisor)
{
    return static_cast<int32_t>(static_cast<int64_t>(t) % divisor);
}

// Splits a countdown of whole seconds into seconds, minutes, hours and days.
// A countdown that has run past the close shows 0, not its magnitude.
void SplitCountdown(int32_t seconds, int32_t (&parts)[4])
{
    const int64_t t = seconds > 0 ? seconds : 0;
    const int64_t days = t / 86400;
    parts[3] = static_cast<int32_t>(days);
    parts[2] = static_cast<int32_t>(t / 3600 - days * 24);
    parts[1] = static_cast<int32_t>(t / 60 - (t / 3600) * 60);
    parts[0] = static_cast<int32_t>(t - (t / 60) * 60);
}

// The close of betting on a date-numbered lottery (kinds 2..4): ask for the
// next issue while its page is on screen, remember the closed issue for the
// notice, raise the notice when the player still holds picks, stop the timer.
template <class Panel>
void CloseBetting(CZuvGameClientView& view, Panel& panel, int kind, unsigned timerId, bool raiseNotice)
{
    if (view.ViewKind == kind)
        RequestIssue(view, kind);

    // The closed issue is the lottery's current issue. While its page is on
    // screen that is the picker's current issue: the panel's issue fields hold
    // a later issue once one was chosen in the picker.
    int32_t date = panel.IssueDate;
    int32_t seq = panel.IssueSeq;
    if (view.ViewKind == kind)
        protocol::ScanDateSequence(kind, view.IssuePicker.CurrentIssueText, date, seq);
    panel.ClosedIssueDate = date;
    panel.ClosedIssueSeq = seq;

    if (raiseNotice) {
        view.ClosingNoticeShown = 1;
        if (view.NoticeButton != nullptr)
            view.NoticeButton->setVisible(true);
        view.ShowBetInputs(false);
    }
    view.KillTimer(timerId);
}

// 3D and Pai Lie San: polls at two fixed times, the next issue at 0.
template <class Panel>
void TickDailyCountdown(CZuvGameClientView& view, Panel& panel, int kind, unsigned timerId)
{
    const int32_t t = TickDown(panel.CloseCountdown);
    SplitCountdown(t, panel.CountdownParts);
    if (t == kDailyPollFirst || t == kDailyPollSecond)
        RequestDraw(view, kind);
    if (t == 0) {
        if (view.ViewKind == kind)
            RequestIssue(view, kind);
        view.KillTimer(timerId);
    }
}

void TickChongQingCountdown(CZuvGameClientView& view)
{
    CChongQingShiShiCai& panel = view.PanelChongQing;
    const int32_t t = TickDown(panel.CloseCountdown);
    CScrollWnd& list = view.BetListWnd;
    if (t <= 10 && !list.ListBettingClosed) {
        list.ListClosingSoon = 1;
        list.ListClosingSeconds = t > 0 ? t : 0;
    } else {
        list.ListClosingSoon = 0;
    }
    if (t == 0)
        CloseBetting(view, panel, VIEW_CHONGQING, IDT_CLOSE_CHONGQING, panel.HasPicks && !view.ChongQingClosed);
    SplitCountdown(t, panel.CountdownParts);
    if (Remainder(t, 60) == 0)
        RequestDraw(view, VIEW_CHONGQING);
}

void TickZuvShiShiCaiCountdown(CZuvGameClientView& view)
{
    CZuvShiShiCai& panel = view.PanelZuvShiShiCai;
    const int32_t t = TickDown(panel.CloseCountdown);
    if (t == 0)
        CloseBetting(view, panel, VIEW_ZUVSHISHICAI, IDT_CLOSE_ZUVSHISHICAI, panel.HasPicks != 0);
    SplitCountdown(t, panel.CountdownParts);
    if (Remainder(t, 60) == 55)
        RequestDraw(view, VIEW_ZUVSHISHICAI);
}

void TickShangHaiCountdown(CZuvGameClientView& view)
{
    CShangHaiCaiZirpa& panel = view.PanelShangHai;
    const int32_t t = TickDown(panel.CloseCountdown);
    if (t == 0)
        CloseBetting(view, panel, VIEW_SHANGHAI, IDT_CLOSE_SHANGHAI, panel.HasPicks != 0);
    SplitCountdown(t, panel.CountdownParts);
    if (Remainder(t, 120) == 0)
        RequestDraw(view, VIEW_SHANGHAI);
}

void TickMatchEnd(CZuvGameClientView& view)
{
    CChongQingShiShiCai& panel = view.PanelChongQing;
    const int32_t left = TickDown(panel.MatchEndCountdown);
    if (left == kMatchEndNoticeSeconds) {
        panel.MatchEndNotice = 1;
        if (view.NoticeButton != nullptr)
            view.NoticeButton->setVisible(true);
    } else if (left < kMatchEndNoticeSeconds && panel.MatchEndNotice) {
        // Up again every second until the end, unless the notice was dropped.
        if (view.NoticeButton != nullptr)
            view.NoticeButton->setVisible(true);
    }
    // A match announced with no time left ends at the first tick, not never.
    if (left <= 0) {
        view.KillTimer(IDT_MATCH_END);
        if (CWnd* dialog = DialogWindow(view))
            dialog->SendMessage(WM_CLOSE, 0, 0);
    }
}

} // namespace

// ---- Countdown starters -------------------------------------------------------

void CZuvGameClientView::StartCountdown(int kind)
{
    WithViewPanel(*this, kind, [this](auto& panel, const ViewKindInfo& info) {
        SplitCountdown(panel.CloseCountdown, panel.CountdownParts);
        SetTimer(info.closeTimer, 1000);
    });
}

void CZuvGameClientView::StartCountdown3D()
{
    StartCountdown(VIEW_3DCAI);
}

void CZuvGameClientView::StartCountdownChongQing()
{
    StartCountdown(VIEW_CHONGQING);
}

void CZuvGameClientView::StartCountdownZuvShiShiCai()
{
    StartCountdown(VIEW_ZUVSHISHICAI);
}

void CZuvGameClientView::StartCountdownShangHai()
{
    StartCountdown(VIEW_SHANGHAI);
}

void CZuvGameClientView::StartCountdownPaiLS()
{
    StartCountdown(VIEW_PAILS);
}

void CZuvGameClientView::StartMatchEndCountdown()
{
    SetTimer(IDT_MATCH_END, 1000);
}

// ---- Ticks --------------------------------------------------------------------

void CZuvGameClientView::OnTimer(unsigned id)
{
    switch (id) {
    // The five countdowns are the view's own: the frame does not hear of them.
    case IDT_CLOSE_3DCAI:
        TickDailyCountdown(*this, Panel3D, VIEW_3DCAI, id);
        return;
    case IDT_CLOSE_PAILS:
        TickDailyCountdown(*this, PanelPaiLS, VIEW_PAILS, id);
        return;
    case IDT_CLOSE_CHONGQING:
        TickChongQingCountdown(*this);
        return;
    case IDT_CLOSE_ZUVSHISHICAI:
        TickZuvShiShiCaiCountdown(*this);
        return;
    case IDT_CLOSE_SHANGHAI:
        TickShangHaiCountdown(*this);
        return;
    case IDT_MATCH_END:
        TickMatchEnd(*this);
        break;
    case IDT_CLAIM_GUARD:
        // Started with one tick to go: the guard lasts one period.
        if (--ClaimGuardTicks <= 0) {
            ClaimAllowed = 1;
            KillTimer(IDT_CLAIM_GUARD);
        }
        break;
    case IDT_PAGE_GUARD:
        if (--PageGuardTicks <= 0) {
            PagingAllowed = 1;
            KillTimer(IDT_PAGE_GUARD);
        }
        break;
    default:
        break;
    }
    CZuvTablehostView::OnTimer(id);
}
