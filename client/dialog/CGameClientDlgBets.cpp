// The bet sender: WM_PLACE_BETS. One call is one batch: the bets of the lottery
// on screen (its grid cells, its picked digits, its whole pick, or the rows of
// the bet list of the last issue placed again), each checked and sent as one
// BetMessage, and the bookkeeping against which the results are matched.
#include <algorithm>
#include <vector>

#include "client/dialog/BetTables.h"
#include "client/dialog/CGameClientDlg.h"
#include "client/protocol/IssueText.h"
#include "client/protocol/PickText.h"
#include "client/protocol/RequestCodec.h"

namespace {

using betting::BetPath;

// The issue the panel on screen takes bets for (the issue picker may have put
// a later one there).
template <class P>
CString PanelIssueText(const P& panel)
{
    constexpr int kind = P::kTraits.lotteryKind;
    if constexpr (P::kTraits.issueStyle == panels::IssueStyle::Date)
        return protocol::BuildIssueText(kind, panel.IssueDate, panel.IssueSeq);
    else
        return protocol::BuildIssueText(kind, panel.IssueNumber, 0);
}

// wPosition of a digit or whole-pick bet: the chosen three digits on the
// five-digit lotteries (1 front, 2 middle, 3 back), else 0.
template <class P>
WORD PickPosition(const P& panel)
{
    if constexpr (P::kTraits.hasRange)
        return static_cast<WORD>(panel.RangeChoice + 1);
    else
        return 0;
}

class BetBatch {
public:
    explicit BetBatch(CGameClientDlg& dlg) : m_dlg(dlg), m_view(dlg.GameView) {}

    // Runs the batch; false when it ended early (a whole pick refused).
    bool Run();

private:
    template <class P>
    bool RunOn(P& panel);
    template <class P>
    void SendRebets(P& panel);
    template <class P>
    void SendGrid(P& panel);
    template <class P>
    void SendDigits(P& panel);
    template <class P>
    bool SendWholePick(P& panel, int pick);

    // The checks of one bet; a failure raises its notice and gives false.
    bool Check(WORD count);
    void Send();

    CGameClientDlg& m_dlg;
    CZuvGameClientView& m_view;
    BetMessage m_msg{};
    BetPath m_path = BetPath::None;
    bool m_sentAny = false;
};

bool BetBatch::Check(WORD count)
{
    const char* failure = nullptr;
    if (count == 0)
        failure = betting::kNoticeNoCount;
    else if (count > betting::kMaxCountPerBet)
        failure = betting::kNoticeOverCount;
    else if (int64_t(count) * betting::kGoldPerBet + betting::kGoldFloor > int64_t(m_view.PlayerGold))
        failure = betting::kNoticeGoldFloor;
    if (failure == nullptr)
        return true;
    betting::RaiseNotice(m_view, failure);
    return false;
}

void BetBatch::Send()
{
    // The first bet of the batch: the results still due answer earlier batches
    // and are set aside when they come in; the batch's own are matched against
    // its path on its page.
    if (!m_sentAny) {
        m_sentAny = true;
        m_dlg.RepliesToSkip = m_dlg.RepliesDue;
        m_dlg.BatchPath = m_path;
        m_dlg.BatchViewKind = m_view.ViewKind;
    }
    ++m_dlg.RepliesDue;
    const std::vector<BYTE> bytes = protocol::EncodeBetMessage(m_msg);
    m_dlg.SendData(SUB_C_BET, bytes.data(), static_cast<WORD>(bytes.size()), MAIN_CMD_GAME);
}

bool BetBatch::Run()
{
    m_msg = BetMessage{};
    m_view.NoticeRaised = 0;
    m_view.NoticeSmall = 0;
    m_view.Panel3D.DigitSuccessCount = 0;
    m_view.PanelChongQing.DigitSuccessCount = 0;
    m_view.PanelZuvShiShiCai.DigitSuccessCount = 0;
    m_view.PanelShangHai.DigitSuccessCount = 0;
    m_view.PanelPaiLS.DigitSuccessCount = 0;
    m_view.BetQueueIndex = 0;
    m_view.BetQueueCount = 0;
    m_dlg.ResultText.Empty();
    m_dlg.PieceText.Empty();
    m_dlg.BetItemText.Empty();
    m_dlg.BetListText.Empty();
    for (CString& text : m_dlg.CodeTexts)
        text.Empty();

    bool finished = true;
    betting::WithPanel(m_view, m_view.ViewKind, [&](auto& panel) { finished = RunOn(panel); });
    return finished;
}

template <class P>
bool BetBatch::RunOn(P& panel)
{
    constexpr int kind = P::kTraits.lotteryKind;
    const betting::LotteryBetKind& table = betting::BetKindOf(kind);
    m_msg.wLotteryKind = static_cast<WORD>(kind);
    m_msg.szIssue.Set(PanelIssueText(panel));
    m_msg.wSessionTag = m_dlg.SessionTag;

    const int tab = panel.CurrentTab;
    m_path = betting::PathOnScreen(m_view);
    switch (m_path) {
    case BetPath::Rebet: SendRebets(panel); return true;
    case BetPath::Grid: SendGrid(panel); return true;
    case BetPath::Digit: SendDigits(panel); return true;
    case BetPath::Whole: return SendWholePick(panel, tab - table.firstWholeTab);
    case BetPath::None: return true;
    }
    return true;
}

template <class P>
void BetBatch::SendRebets(P&)
{
    const CScrollWnd& list = m_view.BetListWnd;
    if (list.BoxWnd == nullptr)
        return;
    const bool multiply = m_view.MultiplyBetFlag != 0;
    const int rows = std::clamp(list.BoxWnd->RowCount, 0, CBoxWnd::kMaxRows);
    for (int i = 0; i < rows; ++i) {
        const int index = list.BoxWnd->RowIndex[i];
        // The results name the rows through RowIndex in this order: a row that
        // does not name a bet of the list ends the batch there.
        if (index < 0 || index >= CScrollWnd::kMaxRows)
            break;
        const tagBetRow& row = list.BetTable[index];
        const betting::Ceiling ceiling = betting::RowCeiling(row.wBetType, row.szNumbers, sizeof(row.szNumbers) - 1);
        if (ceiling.limitClass != 0)
            m_dlg.BetLimitClass = ceiling.limitClass;
        m_msg.szNumbers.Set(CString(row.szNumbers, static_cast<int>(sizeof(row.szNumbers) - 1)));
        m_msg.wBetCount = betting::RebetCount(row.nBetCount, ceiling.limit, multiply);
        // In float: the product of two floats is exact in double anyway, and a
        // row's absurd odds then overflow to infinity instead of a conversion
        // out of range.
        m_msg.fOdds = row.fOdds * 100.0f;
        m_msg.wBetType = row.wBetType;
        m_msg.wPosition = row.wPosition;
        m_msg.wAttribute = row.wAttribute;
        Send();
        ++m_view.BetQueueCount;
    }
}

template <class P>
void BetBatch::SendGrid(P& panel)
{
    constexpr int rows = P::kTraits.gridRows;
    if constexpr (rows > 0) {
        panel.GridSentCount = 0;
        panel.GridAnsweredCount = 0;
        panel.GridSuccessCount = 0;
        panel.GridGroupIndex = 0;
        panel.GridGroupLast = 0;
        panel.GridColumnFill = 0;
        panel.GridColumnIndex = 0;
        std::memset(panel.GridSentCounts, 0, sizeof(panel.GridSentCounts));
        std::memset(panel.GridSentColumns, 0, sizeof(panel.GridSentColumns));
        std::memset(panel.GridGroupRow, 0, sizeof(panel.GridGroupRow));
        std::memset(panel.GridGroupSize, 0, sizeof(panel.GridGroupSize));
        std::memset(panel.GridCellOK, 0, sizeof(panel.GridCellOK));
        std::memset(panel.GridCodeSeen, 0, sizeof(panel.GridCodeSeen));

        for (int row = 0; row < rows; ++row) {
            for (int column = 1; column <= panels::GridColumnsInRow(rows, row); ++column) {
                const int32_t count = panel.GridCounts[row][column - 1];
                if (count == 0)
                    continue;
                m_msg.szNumbers.Clear();
                m_msg.wBetCount = static_cast<WORD>(count);
                m_msg.fOdds = static_cast<float>(panel.CurrentOdds);
                m_msg.wBetType = BET_TYPE_DAXIAO;
                m_msg.wPosition = static_cast<WORD>(row + 1);
                m_msg.wAttribute = static_cast<WORD>(column);
                if (!Check(m_msg.wBetCount))
                    continue;
                Send();
                m_dlg.BetLimitClass = 3;
                panel.GridSentCounts[row][column - 1] = m_msg.wBetCount;
                if (panel.GridSentCount > 0 && panel.GridGroupRow[panel.GridGroupLast] != row) {
                    ++panel.GridGroupLast;
                    panel.GridColumnFill = 0;
                }
                ++panel.GridSentCount;
                ++panel.GridGroupSize[panel.GridGroupLast];
                panel.GridGroupRow[panel.GridGroupLast] = row;
                panel.GridSentColumns[row][panel.GridColumnFill] = column;
                ++panel.GridColumnFill;
            }
        }
    }
}

template <class P>
void BetBatch::SendDigits(P& panel)
{
    panel.DigitSentCount = 0;
    panel.DigitAnswerIndex = 0;
    std::memset(panel.DigitSentCounts, 0, sizeof(panel.DigitSentCounts));
    std::memset(panel.DigitSentDigits, 0, sizeof(panel.DigitSentDigits));
    std::memset(panel.DigitSentOK, 0, sizeof(panel.DigitSentOK));
    for (int i = 0; i < 10; ++i) {
        const int v = panel.PickOrder[i];
        if (v == 0)
            continue;
        CString digit;
        digit.Format("%d", v - 1);
        m_msg.szNumbers.Set(digit);
        m_msg.wBetCount = static_cast<WORD>(panel.DigitCounts[i]);
        m_msg.fOdds = static_cast<float>(panel.CurrentOdds);
        m_msg.wBetType = BET_TYPE_DANZHU;
        m_msg.wPosition = PickPosition(panel);
        if (!Check(m_msg.wBetCount))
            continue;
        Send();
        m_dlg.BetLimitClass = 3;
        panel.DigitSentDigits[panel.DigitSentCount] = i;
        panel.DigitSentCounts[panel.DigitSentCount] = m_msg.wBetCount;
        ++panel.DigitSentCount;
    }
}

template <class P>
bool BetBatch::SendWholePick(P& panel, int pick)
{
    m_msg.wBetCount = static_cast<WORD>(panel.TypedCount);
    CString numbers;
    int picks = 0;
    if (pick == betting::kWholeDingWei) {
        int positions[3];
        for (int row = 0; row < 3; ++row) {
            positions[row] = -1;
            for (int d = 0; d < 10; ++d) {
                if (panel.Picks[row][d] != 0) {
                    positions[row] = d;
                    ++picks;
                    break;
                }
            }
        }
        numbers = protocol::BuildDingWeiPick(positions);
    } else {
        std::vector<int> digits;
        for (int i = 0; i < 10; ++i)
            if (panel.PickOrder[i] != 0)
                digits.push_back(panel.PickOrder[i] - 1);
        picks = static_cast<int>(digits.size());
        numbers = protocol::BuildPickDigits(digits);
    }

    if (panel.PicksReady == 0) {
        betting::RaiseNotice(m_view, betting::kNoticeNoPicks);
        return false;
    }
    m_msg.szNumbers.Set(numbers);
    m_msg.fOdds = static_cast<float>(panel.CurrentOdds);
    m_msg.wBetType = betting::kWholePickType[pick];
    switch (pick) {
    case betting::kWholeLiangMa: m_dlg.BetLimitClass = 2; break;
    case betting::kWholeDingWei:
        if (picks >= 1)
            m_dlg.BetLimitClass = picks == 1 ? 3 : (picks == 2 ? 2 : 1);
        break;
    default: m_dlg.BetLimitClass = picks < 4 ? 2 : 3; break;
    }
    m_msg.wPosition = PickPosition(panel);
    if (!Check(m_msg.wBetCount))
        return false;
    Send();
    return true;
}

} // namespace

LRESULT CGameClientDlg::OnBetRequest(WPARAM, LPARAM)
{
    BetBatch batch(*this);
    if (!batch.Run())
        return 0;
    if (GameView.NoticeButton != nullptr && GameView.NoticeButton->isVisible())
        GameView.ShowBetInputs(false);
    return 0;
}
