// The game dialog's picture of the lotteries: the match time (sub-command 0),
// the latest draw with its winners (9), the issue open for bets with the time
// left on it (101, 102), the issue number (103) and the odds table (105).
// Every payload is decoded through the protocol's bounded reader; a fixed-size
// reply of the wrong size is rejected whole.
#include <span>
#include <type_traits>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "client/protocol/Protocol.h"
#include "platform/afx/AfxTypes.h"
#include "view/CZuvGameClientViewPanels.h"

namespace {

std::span<const BYTE> Payload(const void* data, WORD size)
{
    if (data == nullptr)
        return {};
    return {static_cast<const BYTE*>(data), size};
}

bool InRange(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

// The odds the client accepts, in hundredths; the ceilings are not checked.
bool OddsInRange(const OddsTable& t)
{
    if (!InRange(t.nDaXiao, 1, 200) || !InRange(t.nDanZhu, 1, 1999) || !InRange(t.nLiangMa, 1, 1999))
        return false;
    for (int32_t v : t.nDingWei)
        if (!InRange(v, 1, 99999))
            return false;
    for (int32_t v : t.nZuSan)
        if (!InRange(v, 1, 19999))
            return false;
    for (int32_t v : t.nZuLiu)
        if (!InRange(v, 1, 19999))
            return false;
    return true;
}

} // namespace

bool CGameClientDlg::OnSubSessionTime(const void* data, WORD size)
{
    tagSessionTime session;
    if (!protocol::DecodeSessionTime(Payload(data, size), session))
        return false;
    SessionTag = session.wSessionTag;
    // The match time of every page lives in the Chongqing panel.
    GameView.PanelChongQing.MatchEndCountdown = session.nRemainSeconds;
    GameView.StartMatchEndCountdown();
    return true;
}

bool CGameClientDlg::OnSubKindInfo(const void* data, WORD size)
{
    const std::vector<tagKindInfo> records = protocol::DecodeKindInfoList(Payload(data, size));
    WithViewPanel(GameView, GameView.ViewKind, [&records](auto& panel, const ViewKindInfo& info) {
        using Panel = std::remove_reference_t<decltype(panel)>;
        for (CString& line : panel.WinnerLines)
            line.Empty();
        if (records.empty())
            return;

        // Record 0: the latest draw. A text that does not parse leaves its fields.
        const tagKindInfo& draw = records[0];
        const CString issue = draw.szIssue.Text();
        if constexpr (DateIssuePanel<Panel>)
            protocol::ScanDateSequence(info.kind, issue, panel.DrawnIssueDate, panel.DrawnIssueSeq);
        else
            protocol::ScanIssueNumber(issue, panel.DrawnIssue);
        protocol::ScanDrawDigits(info.kind, draw.szNumbers.Text(), panel.DrawnDigits);

        // Records 1..10: the winners.
        for (size_t i = 1; i < records.size() && i < CountArray(panel.WinnerLines); ++i) {
            const CString name = records[i].szNumbers.Text();
            const CString gold = records[i].szWinGold.Text();
            panel.WinnerLines[i].Format("恭喜%s获得%s金币", name.GetString(), gold.GetString());
        }
    });
    return true;
}

bool CGameClientDlg::OnSubIssueStart(const void* data, WORD size)
{
    tagIssueStart start;
    if (!protocol::DecodeIssueStart(Payload(data, size), start))
        return false;
    const int kind = GameView.ViewKind;
    const CString issue = start.szIssue.Text();

    switch (kind) {
    case LOTTERY_3DCAI: {
        C3DCaiZirpa& panel = GameView.Panel3D;
        protocol::ScanIssueNumber(issue, panel.IssueNumber);
        int year = 0;
        protocol::ScanYearSequence(issue, year, panel.IssueSeq);
        break;
    }
    case LOTTERY_CHONGQING: {
        CChongQingShiShiCai& panel = GameView.PanelChongQing;
        protocol::ScanDateSequence(kind, issue, panel.IssueDate, panel.IssueSeq);
        panel.IssueSeqShown = panel.IssueSeq;
        break;
    }
    case LOTTERY_ZUVSHISHICAI: {
        CZuvShiShiCai& panel = GameView.PanelZuvShiShiCai;
        protocol::ScanDateSequence(kind, issue, panel.IssueDate, panel.IssueSeq);
        panel.IssueSeqShown = panel.IssueSeq;
        break;
    }
    case LOTTERY_SHANGHAI: {
        CShangHaiCaiZirpa& panel = GameView.PanelShangHai;
        protocol::ScanDateSequence(kind, issue, panel.IssueDate, panel.IssueSeq);
        panel.IssueSeqShown = panel.IssueSeq;
        break;
    }
    case LOTTERY_PAILS:
        protocol::ScanIssueNumber(issue, GameView.PanelPaiLS.IssueNumber);
        break;
    default:
        // The Kuai San and my-guesses pages show no issue.
        return true;
    }

    if (kind != LOTTERY_PAILS) {
        // The new current issue replaces any later issue chosen in the picker,
        // in the picker's box and for the bets alike.
        CControlWnd& picker = GameView.IssuePicker;
        picker.CurrentIssueText = issue;
        LastIssueText = start.szLastIssue.Text();
        picker.ChosenIssueText = picker.CurrentIssueText;
        picker.IssueChosen = 0;
        GameView.PreBetIssueChosen = 0;
    }

    switch (kind) {
    case LOTTERY_3DCAI:
        GameView.Panel3D.CloseCountdown = start.nSeconds;
        GameView.StartCountdown3D();
        break;
    case LOTTERY_CHONGQING:
        GameView.PanelChongQing.CloseCountdown = start.nSeconds;
        GameView.StartCountdownChongQing();
        break;
    case LOTTERY_ZUVSHISHICAI:
        GameView.PanelZuvShiShiCai.CloseCountdown = start.nSeconds;
        GameView.StartCountdownZuvShiShiCai();
        break;
    case LOTTERY_SHANGHAI:
        GameView.PanelShangHai.CloseCountdown = start.nSeconds;
        GameView.StartCountdownShangHai();
        break;
    case LOTTERY_PAILS:
        GameView.PanelPaiLS.CloseCountdown = start.nSeconds;
        GameView.StartCountdownPaiLS();
        break;
    }

    if (kind == LOTTERY_CHONGQING) {
        CChongQingShiShiCai& panel = GameView.PanelChongQing;
        GameView.ChongQingClosed = start.bBetClosed;
        const bool closed = start.bBetClosed != 0;
        panel.BettingClosed = closed ? 1 : 0;
        panel.BetAllowed = closed ? 0 : 1;
        if (GameView.bt_BetOK != nullptr)
            GameView.bt_BetOK->setEnabled(!closed);
    }
    return true;
}

bool CGameClientDlg::OnSubIssueNumber(const void* data, WORD size)
{
    tagIssueNumber number;
    return protocol::DecodeIssueNumber(Payload(data, size), number);
}

bool CGameClientDlg::OnSubOddsTable(const void* data, WORD size)
{
    // A table of the wrong size is a fault of the server: say so in the log.
    ASSERT(size == kOddsTableSize);
    OddsTable table;
    if (!protocol::DecodeOddsTable(Payload(data, size), table))
        return false;
    if (!OddsInRange(table))
        return false;

    // Every panel takes every table, the lottery on screen or not.
    GameView.PanelChongQing.SetOddsTable(&table);
    GameView.PanelChongQing.UpdateOdds();
    GameView.PanelZuvShiShiCai.SetOddsTable(&table);
    GameView.PanelZuvShiShiCai.UpdateOdds();
    GameView.PanelShangHai.SetOddsTable(&table);
    GameView.PanelShangHai.UpdateOdds();
    GameView.Panel3D.SetOddsTable(&table);
    GameView.Panel3D.UpdateOdds();
    GameView.PanelPaiLS.SetOddsTable(&table);
    GameView.PanelPaiLS.UpdateOdds();
    return true;
}
