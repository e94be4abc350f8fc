// What happens to the game dialog between the server's messages, driven by a
// source of choices (hostile::Rng for the hostile tests, the fuzzer's input
// for the fuzz target): frames drawn into the recording graphics, bet batches,
// the player's commands and clicks, page changes; and the check that every
// request the client sent is one of its own.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <cstring>
#include <memory>

#include "client/dialog/CGameClientDlg.h"
#include "gui/src/mouseevent.h"
#include "tests/hostile/ClientChecks.h"
#include "platform/tablehost/TimerService.h"
#include "tests/hostile/HostileInput.h"
#include "tests/support/RecordingChannel.h"
#include "tests/support/RecordingGraphics.h"
#include "view/CZuvGameClientViewPanels.h"

namespace hostile {

// What the drive reached, so that a run cannot quietly stop reaching it.
struct DriveCounts {
    int frames = 0;
    int batches = 0;
    int rebatches = 0;
    int myGuessRowsDrawn = 0;
    int listRowsDrawn = 0;
    int historyRowsDrawn = 0;
};

// One frame as the library draws it: the view, its upper layer, the pop-ups.
inline void DrawFrame(CZuvGameClientView& v, testsupport::RecordingGraphics& g, DriveCounts& counts)
{
    g.clear();
    v.logic();
    v.draw(&g);
    v.drawExLayer(&g);
    v.BetListWnd.draw(&g);
    v.BetListWnd.drawExLayer(&g);
    v.IssuePicker.draw(&g);
    v.ResultBox.draw(&g);
    ++counts.frames;
    const CBoxWnd* box = v.BetListWnd.BoxWnd;
    if (v.ViewKind == VIEW_MYGUESS && v.MyBetsCount > 0)
        ++counts.myGuessRowsDrawn;
    if (v.BetListWnd.isVisible() && box != nullptr && box->RowCount > 0)
        ++counts.listRowsDrawn;
    if (v.OverlayShown && v.HistoryCount > 0)
        ++counts.historyRowsDrawn;
}

// A bet batch of the lottery on screen: grid cells, digits, a whole pick or
// the rows of the bet list placed again, as the last frame left them.
template <class R>
void BetBatch(CGameClientDlg& dlg, R& r, DriveCounts& counts)
{
    CZuvGameClientView& v = dlg.GameView;
    v.PlayerGold = r.Percent(90) ? 100000000 : ExtremeInt(r);
    const uint32_t mode = r.Below(5);
    v.MultiplyBetFlag = mode == 3 ? 1 : 0;
    v.ContinueBetFlag = mode == 4 ? 1 : 0;
    WithViewPanel(v, v.ViewKind, [&](auto& p, const ViewKindInfo&) {
        using P = std::remove_reference_t<decltype(p)>;
        constexpr int tabs = P::kTraits.tabCount;
        constexpr bool grid = GridPanel<P>;
        if (mode == 0 && grid) {
            p.CurrentTab = 0;
            if constexpr (grid)
                for (int i = 0; i < 4; ++i)
                    p.GridCounts[r.Below(P::kGridRows)][r.Below(6)] = static_cast<int32_t>(1 + r.Below(250));
        } else if (mode <= 1) {
            p.CurrentTab = grid ? 1 : 0;
            for (int i = 0; i < 3; ++i) {
                const int d = static_cast<int>(r.Below(10));
                p.DigitCounts[d] = static_cast<int32_t>(r.Below(260));
                p.Picks[0][d] = 1;
            }
        } else if (mode == 2) {
            p.CurrentTab = static_cast<BYTE>((grid ? 2 : 1) + r.Below(grid ? tabs - 2 : tabs - 1));
            p.TypedCount = static_cast<int32_t>(r.Below(260));
            p.PicksReady = 1;
            for (int i = 0; i < 4; ++i) {
                const int d = static_cast<int>(r.Below(10));
                p.Picks[r.Below(3)][d] = 1;
                p.PickOrder[d] = static_cast<BYTE>(d + 1);
            }
        }
    });
    if (r.Percent(50)) {
        dlg.OnBetRequest(0, 0);
    } else if (mode == 3) {
        v.OnMultiplyBet();
    } else if (mode == 4) {
        v.OnContinueBet();
    } else {
        v.OnCommand(IDC_BETOK);
    }
    ++counts.batches;
    if ((v.MultiplyBetFlag || v.ContinueBetFlag) && v.BetQueueCount > 0)
        ++counts.rebatches;
}

// What the player does between messages: a command, a click somewhere on
// the page, a later issue chosen in the picker, the bet list closed or a row
// of it deleted, a claim, or a second of the clock (now, in milliseconds).
template <class R>
void PlayerAction(CGameClientDlg& dlg, R& r, uint64_t& now)
{
    static constexpr int kCommands[] = {IDC_BETINFO,    IDC_WANGQIHUIGU, IDC_WANFASHUOMING, IDC_CLOSE,
                                        IDC_PAGEUP,     IDC_PAGEDOWN,    IDC_BEITOU,        IDC_YUTOU,
                                        IDC_ACCOSEODDS, IDC_REFER,       IDC_ACCEPTPRIZE};
    CZuvGameClientView& v = dlg.GameView;
    switch (r.Below(8)) {
    case 6: {
        // A click somewhere on the page: picks, tabs, rows, claim buttons.
        const int x = static_cast<int>(r.Below(kViewWidth));
        const int y = static_cast<int>(r.Below(kViewHeight));
        gui::MouseEvent move(&v, false, false, false, false, gui::MouseEvent::MOVED, 0, x, y, 0);
        v.mouseMoved(move);
        gui::MouseEvent press(&v, false, false, false, false, gui::MouseEvent::PRESSED, gui::MouseEvent::LEFT, x,
                              y, 1);
        v.mousePressed(press);
        break;
    }
    case 7: {
        // A later issue chosen in the picker, built from the server's issue.
        CControlWnd& picker = v.IssuePicker;
        picker.ShowIssueList();
        picker.HighlightRow = static_cast<BYTE>(r.Below(CControlWnd::kRowTotal));
        gui::MouseEvent press(&picker, false, false, false, false, gui::MouseEvent::PRESSED, gui::MouseEvent::LEFT,
                              5, 5, 1);
        picker.mousePressed(press);
        v.TakePreBetIssue();
        break;
    }
    case 0: {
        const int id = r.Pick(kCommands);
        if (id == IDC_ACCEPTPRIZE)
            v.ClaimAllowed = 1;
        v.OnCommand(id);
        break;
    }
    case 1: v.IssuePicker.ShowIssueList(); break;
    case 2: v.BetListWnd.OnCommand(CScrollWnd::IDC_SCROLL_CLOSE); break;
    case 3:
        if (v.BetListWnd.BoxWnd != nullptr && v.BetListWnd.BoxWnd->RowCount > 0)
            v.BetListWnd.BoxWnd->OnCommand(CBoxWnd::IDC_DEL);
        break;
    case 4:
        // A claim of one row of the page.
        v.ClaimRow = static_cast<uint8_t>(r.Below(10));
        v.ClaimAllowed = 1;
        dlg.OnClaimPrize(0, 0);
        break;
    default:
        now += 1000;
        TimerService::Instance().Run(now);
        break;
    }
}

// The page of the lottery or the my-guesses page with one of its tabs.
template <class R>
void ChangePage(CZuvGameClientView& v, R& r)
{
    const int page = static_cast<int>(1 + r.Below(7));
    v.SetViewKind(page);
    if (page == VIEW_MYGUESS) {
        if (r.Percent(50))
            v.OpenMyGuessPage();
        v.MyBetsTab = static_cast<uint16_t>(r.Below(5));
    }
    v.OverlayShown = r.Percent(30) ? 1 : 0;
}

// Whatever the server sent, every request is one of the client's own, of
// its size, for a lottery kind 1..5 (the server's data never picks the
// command or its shape). What is wrong, one line each; the sends are cleared.
inline std::vector<std::string> BadRequests(RecordingChannel& channel)
{
    static constexpr std::pair<WORD, size_t> kRequests[] = {
        {SUB_C_REQUEST_ISSUE, kRequestDate32Size}, {SUB_C_REQUEST_DRAW, kRequestDateSize},
        {SUB_C_SELECT_LOTTERY, kRequestDateSize},  {SUB_C_BET, kBetMessageSize},
        {SUB_C_QUERY_MY_BETS, kQueryMessageSize},  {SUB_C_QUERY_HISTORY, kHistoryMessageSize},
        {SUB_C_CLAIM_PRIZE, kReceiveMessageSize},  {SUB_C_QUERY_ISSUE_BETS, kBeiTouMessageSize}};
    std::vector<std::string> bad;
    for (const RecordingChannel::Sent& sent : channel.sent) {
        const std::string what = "request sub " + std::to_string(sent.sub);
        if (sent.main != MAIN_CMD_GAME)
            bad.push_back(what + " on main command " + std::to_string(sent.main));
        size_t size = 0;
        for (const auto& [sub, bytes] : kRequests)
            if (sub == sent.sub)
                size = bytes;
        if (size == 0)
            bad.push_back(what + " is not one of the client's");
        else if (sent.bytes.size() != size)
            bad.push_back(what + " of " + std::to_string(sent.bytes.size()) + " bytes, not " + std::to_string(size));
        if (sent.bytes.size() >= 2) {
            const int kind = sent.bytes[0] | (sent.bytes[1] << 8);
            if (kind < 1 || kind > 5)
                bad.push_back(what + " for kind " + std::to_string(kind));
        }
    }
    channel.sent.clear();
    return bad;
}

// One message of the server delivered to the dialog in a buffer of exactly
// its size (so that any read past it is caught), and what it broke: a
// message that must be refused (no handler, a fixed-size reply of another
// size) was taken; a refused one changed what the player sees or sent a
// request; a list, issue or session reply was refused; the issue number
// showed; an invariant; a request not the client's own.
struct Delivery {
    bool accepted = false;
    std::vector<std::string> bad;
};

inline Delivery DeliverChecked(CGameClientDlg& dlg, RecordingChannel& channel, WORD sub, const std::vector<BYTE>& bytes)
{
    Delivery d;
    const size_t size = bytes.size() < 65535 ? bytes.size() : 65535;
    const size_t fixed = FixedSize(sub);
    const bool mustReject = !IsHandled(sub) || (fixed != 0 && size != fixed);
    // Only a message that may be refused needs the picture before it.
    const bool mayReject = mustReject || sub == SUB_S_ODDS_TABLE || sub == SUB_S_ISSUE_NUMBER;
    const Snapshot before = mayReject ? TakeSnapshot(dlg) : Snapshot{};
    for (std::string& b : BadRequests(channel))
        d.bad.push_back("before the message: " + b);
    std::unique_ptr<BYTE[]> exact(size ? new BYTE[size] : nullptr);
    if (size)
        std::memcpy(exact.get(), bytes.data(), size);
    d.accepted = dlg.OnGameMessage(sub, exact.get(), static_cast<WORD>(size));
    if (mustReject && d.accepted)
        d.bad.push_back("a message that must be refused was taken");
    if (!d.accepted && mayReject) {
        const std::string diff = Changed(before, dlg);
        if (!diff.empty())
            d.bad.push_back("a refused message changed what the player sees: " + diff);
        if (!channel.sent.empty())
            d.bad.push_back("a refused message sent a request");
    } else if (!d.accepted && (RecordSize(sub) != 0 || sub == SUB_S_ISSUE_START || sub == SUB_S_ISSUE_START2 ||
                               sub == SUB_S_SESSION_TIME || sub == SUB_S_ISSUE_NUMBER)) {
        d.bad.push_back("a reply of its shape was refused");
    }
    if (sub == SUB_S_ISSUE_NUMBER) {
        const std::string diff = Changed(before, dlg);
        if (!diff.empty())
            d.bad.push_back("the issue number showed: " + diff);
    }
    for (std::string& b : BrokenInvariants(dlg))
        d.bad.push_back(std::move(b));
    for (std::string& b : BadRequests(channel))
        d.bad.push_back(std::move(b));
    return d;
}

} // namespace hostile
