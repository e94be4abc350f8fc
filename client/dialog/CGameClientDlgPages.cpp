// The game dialog's answers to its queries: a page of the own bets for the
// my-guesses page (sub-command 11), a page of past draws for the history overlay
// (12), the result of a prize claim (13) and the bets of the previous issue for
// the bet list (14). Replies carry no lottery kind: 11 and 13 go to the selected
// tab of the my-guesses page, 12 and 14 to the lottery on screen. Every payload
// is read through the protocol's bounded reader; a list reply is cut to whole
// records and to the rows the page holds.
#include <cstring>
#include <span>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "client/dialog/MyBetPages.h"
#include "client/protocol/DrawText.h"
#include "client/protocol/GameProtocol.h"
#include "client/protocol/ReplyCodec.h"

namespace {

std::span<const BYTE> Payload(const void* data, WORD size)
{
    if (data == nullptr)
        return {};
    return {static_cast<const BYTE*>(data), size};
}

// A text field of a record into a 20-byte field of a row, as it came.
template <size_t N>
void CopyField(char (&to)[N], const FixedText<N>& from)
{
    std::memcpy(to, from.bytes, N);
}

bool IsLotteryPage(int viewKind)
{
    return viewKind >= LOTTERY_3DCAI && viewKind <= LOTTERY_PAILS;
}

} // namespace

bool CGameClientDlg::OnSubMyBets(const void* data, WORD size)
{
    const std::vector<tagMyBetRecord> records = protocol::DecodeMyBetList(Payload(data, size));
    const int tab = GameView.MyBetsTab;
    const int kind = mybets::TabLotteryKind(tab);
    if (kind == 0)
        return true;

    // The answer makes the page: what an earlier answer left is not kept.
    for (tagMyBetRow& row : GameView.MyBetRecords)
        row = tagMyBetRow{};
    GameView.MyBetsCount = 0;

    for (size_t i = 0; i < records.size() && i < CountArray(GameView.MyBetRecords); ++i) {
        const tagMyBetRecord& r = records[i];
        // A record that fails the check leaves its row empty; the rows are not closed up.
        if (!mybets::IsValidMyBet(r))
            continue;
        tagMyBetRow& row = GameView.MyBetRecords[i];
        row.dwRecordID = r.dwRecordID;
        CopyField(row.szBetTime, r.szBetTime);
        CopyField(row.szIssue, r.szIssue);
        CopyField(row.szNumbers, r.szNumbers);
        row.wBetType = r.wBetType;
        row.nAmount = r.nAmount;
        row.nBetCount = r.nBetCount;
        row.fOdds = r.fOdds;
        row.wDrawn = r.wDrawn;
        row.cbWon = r.cbWon;
        row.cbClaimed = r.cbClaimed;
        row.wPosition = r.wPosition;
        if (kind != LOTTERY_PAILS)
            row.wAttribute = r.wAttribute;
        // Five digits on the tabs of the five-digit lotteries, three on the others.
        protocol::ScanDrawDigits(kind, r.szDrawNumbers.Text(), row.nDrawnDigits);
        ++GameView.MyBetsCount;
    }
    return true;
}

bool CGameClientDlg::OnSubDrawHistory(const void* data, WORD size)
{
    const std::vector<tagDrawRecord> records = protocol::DecodeDrawHistoryList(Payload(data, size));
    const int kind = GameView.ViewKind;
    if (!IsLotteryPage(kind))
        return true;

    // The answer makes the page: its rows are counted afresh.
    GameView.HistoryCount = 0;
    const bool withDrawTime =
        kind == LOTTERY_CHONGQING || kind == LOTTERY_ZUVSHISHICAI || kind == LOTTERY_SHANGHAI;
    for (size_t i = 0; i < records.size() && i < CountArray(GameView.HistoryIssueTexts); ++i) {
        const tagDrawRecord& r = records[i];
        GameView.HistoryIssueTexts[i] = r.szIssue.Text();
        // Digits that are missing count as 0.
        int digits[5] = {};
        protocol::ScanDrawDigits(kind, r.szNumbers.Text(), digits);
        CString numbers;
        if (protocol::DrawDigitCount(kind) == 5)
            numbers.Format("%d.%d.%d.%d.%d", digits[0], digits[1], digits[2], digits[3], digits[4]);
        else
            numbers.Format("%d.%d.%d", digits[0], digits[1], digits[2]);
        GameView.HistoryNumberTexts[i] = numbers;
        if (withDrawTime)
            GameView.HistoryExtraTexts[i] = r.szDrawTime.Text().Left(5);
        ++GameView.HistoryCount;
    }
    return true;
}

bool CGameClientDlg::OnSubClaimResult(const void* data, WORD size)
{
    int32_t code = 0;
    if (!protocol::DecodeClaimResult(Payload(data, size), code))
        return false;
    // Pai Lie San bets are not claimed from the page: nothing to answer there.
    const int kind = mybets::TabLotteryKind(GameView.MyBetsTab);
    if (kind == 0 || kind == LOTTERY_PAILS)
        return true;

    const char* text = "异常";
    if (code == CLAIM_RESULT_OK) {
        const int row = GameView.ClaimRow;
        if (row < 10) {
            GameView.MyBetRecords[row].cbClaimed = 1;
            if (ZuvHgeButton* button = GameView.AcceptPrizeButtons[row]) {
                button->setVisible(false);
                button->setEnabled(false);
            }
        }
        text = "已成功领取";
    } else if (code == CLAIM_RESULT_ALREADY) {
        text = "已经领取过";
    }
    // One short text.
    GameView.NoticeRaised = 0;
    GameView.NoticeSmall = 0;
    if (GameView.NoticeButton != nullptr)
        GameView.NoticeButton->setVisible(true);
    GameView.NoticeShown = 1;
    GameView.NoticeText = text;
    return true;
}

bool CGameClientDlg::OnSubIssueBets(const void* data, WORD size)
{
    const std::vector<tagIssueBet> records = protocol::DecodeIssueBetList(Payload(data, size));
    const int kind = GameView.ViewKind;
    if (!IsLotteryPage(kind))
        return true;

    CScrollWnd& list = GameView.BetListWnd;
    CBoxWnd* rows = list.BoxWnd;
    // The answer makes the list: its rows are counted afresh.
    if (rows != nullptr)
        rows->RowCount = 0;
    for (size_t i = 0; i < records.size() && i < CountArray(list.BetTable); ++i) {
        const tagIssueBet& r = records[i];
        const bool drawn = !r.szDrawNumbers.IsEmpty();
        // The last record's issue stays in the header.
        list.HeaderText = r.szIssue.Text();
        tagBetRow& bet = list.BetTable[i];
        if (kind != LOTTERY_PAILS) {
            CopyField(bet.szNumbers, r.szNumbers);
            bet.nBetCount = r.nBetCount;
            bet.wBetType = r.wBetType;
            bet.wAttribute = r.wAttribute;
            bet.wPosition = r.wPosition;
            bet.fOdds = r.fOdds;
            CopyField(bet.szIssue, r.szIssue);
            bet.nRowNo = static_cast<int32_t>(i);
            // The last record decides the drawn numbers: five digits in entries
            // 0..4 for the five-digit lotteries, three in 5..7 for the others.
            list.DrawnKnown = drawn ? 1 : 0;
            if (drawn) {
                int32_t* digits = protocol::DrawDigitCount(kind) == 5 ? &list.DrawnNumbers[0] : &list.DrawnNumbers[5];
                protocol::ScanDrawDigits(kind, r.szDrawNumbers.Text(), digits);
            }
        } else {
            // Pai Lie San keeps its bets in the rows of the my-guesses page,
            // which hold ten; the bet list only takes the odds.
            if (i < CountArray(GameView.MyBetRecords)) {
                tagMyBetRow& row = GameView.MyBetRecords[i];
                CopyField(row.szIssue, r.szIssue);
                CopyField(row.szNumbers, r.szNumbers);
                row.wBetType = r.wBetType;
                row.nBetCount = r.nBetCount;
                row.wPosition = r.wPosition;
                if (drawn)
                    protocol::ScanDrawDigits(kind, r.szDrawNumbers.Text(), row.nDrawnDigits);
            }
            bet.fOdds = r.fOdds;
            list.DrawnKnown = drawn ? 1 : 0;
        }
        if (rows != nullptr)
            ++rows->RowCount;
    }
    if (rows != nullptr)
        rows->UpdateLayout();
    list.FillBetRows();
    return true;
}
