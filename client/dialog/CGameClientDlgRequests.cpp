// The game dialog's queries and claims, each run from the message map while the
// view waits in its SendMessage: one page of the own bets (sub-command 11), one
// page of past draws (12), the claim of one won bet (13) and the bets of the
// previous issue for the bet list (14). Each prepares the view for its answer,
// builds one record and sends it; the answers are handled in
// CGameClientDlgPages.cpp.
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "client/dialog/MyBetPages.h"
#include "client/protocol/GameProtocol.h"
#include "client/protocol/RequestCodec.h"
#include "client/protocol/RequestRecords.h"

namespace {

void HideDisabled(ZuvHgeButton* button)
{
    if (button != nullptr) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

// The my-bets query's sub-kind for a Chongqing room: sub-kinds 58, 59 and 60
// are 1, 2 and 3; any other 0.
WORD ChongQingSubKind(int32_t roomSubKind)
{
    return (roomSubKind >= 58 && roomSubKind <= 60) ? static_cast<WORD>(roomSubKind - 57) : WORD(0);
}

} // namespace

LRESULT CGameClientDlg::OnQueryMyBets(WPARAM, LPARAM)
{
    for (ZuvHgeButton* button : GameView.AcceptPrizeButtons)
        HideDisabled(button);
    GameView.MyBetsCount = 0;
    GameView.MyBetsRequested = 1;

    const int kind = mybets::TabLotteryKind(GameView.MyBetsTab);
    if (kind == 0)
        return 0;
    QueryMessage query;
    query.wLotteryKind = static_cast<WORD>(kind);
    query.wFilter = static_cast<WORD>(GameView.MyBetsFilter + 1);
    query.wPage = GameView.MyBetsPage;
    query.wPageSize = kMyBetsPageSize;
    if (kind == LOTTERY_CHONGQING) {
        query.wSubKind = ChongQingSubKind(GameView.RoomSubKind);
        query.wSessionTag = query.wSubKind != 0 ? SessionTag : WORD(0);
    }
    const std::vector<BYTE> bytes = protocol::EncodeQueryMessage(query);
    SendData(SUB_C_QUERY_MY_BETS, bytes.data(), static_cast<WORD>(bytes.size()), MAIN_CMD_GAME);

    // The page shows nothing until the answer.
    for (tagMyBetRow& row : GameView.MyBetRecords)
        row = tagMyBetRow{};
    return 0;
}

LRESULT CGameClientDlg::OnQueryDrawHistory(WPARAM, LPARAM)
{
    GameView.HistoryCount = 0;
    const int kind = GameView.ViewKind;
    if (kind < LOTTERY_3DCAI || kind > LOTTERY_PAILS)
        return 0;
    HistoryMessage query;
    query.wLotteryKind = static_cast<WORD>(kind);
    query.wPage = GameView.HistoryPage;
    query.wPageSize = kHistoryPageSize;
    const std::vector<BYTE> bytes = protocol::EncodeHistoryMessage(query);
    SendData(SUB_C_QUERY_HISTORY, bytes.data(), static_cast<WORD>(bytes.size()), MAIN_CMD_GAME);

    for (int i = 0; i < 11; ++i) {
        GameView.HistoryIssueTexts[i].Empty();
        GameView.HistoryNumberTexts[i].Empty();
        GameView.HistoryExtraTexts[i].Empty();
    }
    return 0;
}

LRESULT CGameClientDlg::OnClaimPrize(WPARAM, LPARAM)
{
    // The row whose button has the pointer; with none, the row of the last claim.
    for (int i = 0; i < 10; ++i) {
        ZuvHgeButton* button = GameView.AcceptPrizeButtons[i];
        if (button != nullptr && button->isMouseOn())
            GameView.ClaimRow = static_cast<uint8_t>(i);
    }

    // Pai Lie San bets are not claimed from here.
    const int kind = mybets::TabLotteryKind(GameView.MyBetsTab);
    if (kind == 0 || kind == LOTTERY_PAILS || GameView.ClaimRow >= 10)
        return 0;
    ReceiveMessage claim;
    claim.wLotteryKind = static_cast<WORD>(kind);
    claim.dwRecordID = GameView.MyBetRecords[GameView.ClaimRow].dwRecordID;
    const std::vector<BYTE> bytes = protocol::EncodeReceiveMessage(claim);
    SendData(SUB_C_CLAIM_PRIZE, bytes.data(), static_cast<WORD>(bytes.size()), MAIN_CMD_GAME);
    return 0;
}

LRESULT CGameClientDlg::OnQueryIssueBets(WPARAM, LPARAM)
{
    const int kind = GameView.ViewKind;
    CScrollWnd& list = GameView.BetListWnd;
    if (kind >= LOTTERY_3DCAI && kind <= LOTTERY_PAILS) {
        BeiTouMessage query;
        query.wLotteryKind = static_cast<WORD>(kind);
        // Pai Lie San names no issue: the server answers with the previous one.
        if (kind != LOTTERY_PAILS)
            query.szIssue.Set(LastIssueText);
        const std::vector<BYTE> bytes = protocol::EncodeBeiTouMessage(query);
        SendData(SUB_C_QUERY_ISSUE_BETS, bytes.data(), static_cast<WORD>(bytes.size()), MAIN_CMD_GAME);
    }
    if (kind == LOTTERY_3DCAI || kind == LOTTERY_ZUVSHISHICAI || kind == LOTTERY_SHANGHAI) {
        if (list.ContinueButton != nullptr)
            list.ContinueButton->setEnabled(true);
        if (list.MultiplyButton != nullptr)
            list.MultiplyButton->setEnabled(true);
    }

    // The list is emptied for the answer, its row count with it.
    for (int r = 0; r < CScrollWnd::kMaxRows; ++r)
        list.BetTable[r] = tagBetRow{};
    if (CBoxWnd* rows = list.BoxWnd) {
        for (int r = 0; r < CBoxWnd::kMaxRows; ++r) {
            if (rows->DeleteButtons[r] != nullptr)
                rows->DeleteButtons[r]->setVisible(false);
            for (int c = 0; c < CBoxWnd::kColumns; ++c) {
                rows->MadeCell(r, c).Empty();
                rows->ShownCell(r, c).Empty();
            }
            rows->RowIndex[r] = 0;
        }
        rows->RowCount = 0;
    }
    return 0;
}
