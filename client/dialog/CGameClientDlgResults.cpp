// The bet results (sub-command 10): one code per bet, in the order the bets were
// sent, matched by counting against the bookkeeping of the last batch. The
// results still due for earlier batches, and those that come in on another
// path or page than their batch's, are set aside unseen. A re-sent
// row gets a line in the result box, a grid or digit batch one summary notice
// after its last result, a whole pick one notice per result. A success clears
// the selection of the lottery on screen.
#include <algorithm>

#include "client/dialog/BetTables.h"
#include "client/dialog/CGameClientDlg.h"
#include "client/protocol/ByteReader.h"
#include "client/protocol/ReplyCodec.h"
#include "client/tools/CTools.h"
#include "platform/afx/CStringW.h"

namespace {

using betting::BetPath;

// The colour of the result box's lines (that of the notice font).
const gui::Color kResultLineColor(0x54, 0x35, 0x08, 0xFF);

class BetResult {
public:
    BetResult(CGameClientDlg& dlg, int32_t code) : m_dlg(dlg), m_view(dlg.GameView), m_code(code) {}

    void Run();

private:
    // Counts the result against the bets sent; true when it is to be set aside.
    bool SetAside(BetPath path);
    template <class P>
    void RunOn(P& panel, BetPath path);
    void Rebet();
    template <class P>
    void Grid(P& panel);
    template <class P>
    void GridSummary(P& panel);
    template <class P>
    void Digit(P& panel);
    template <class P>
    void DigitSummary(P& panel);
    void SingleNotice();

    // The limit an over-limit text names on the grid, digit and whole-pick paths.
    int Limit() const { return betting::LimitOfClass(m_dlg.BetLimitClass); }
    // The size class from the length of ResultText, then wrapped and shown.
    void SizeResultText();
    // The success entries gathered in ResultText, put into their sentence.
    void WrapSuccesses();
    void WrapAndShow();
    void EmptyTexts(bool withCodeTexts);

    CGameClientDlg& m_dlg;
    CZuvGameClientView& m_view;
    int32_t m_code;
};

void BetResult::Run()
{
    m_view.ShowBetInputs(false);
    if (m_view.BetListWnd.ContinueButton != nullptr)
        m_view.BetListWnd.ContinueButton->setEnabled(true);
    if (m_view.BetListWnd.MultiplyButton != nullptr)
        m_view.BetListWnd.MultiplyButton->setEnabled(true);

    const BetPath path = betting::PathOnScreen(m_view);
    if (SetAside(path))
        return;
    if (path == BetPath::Rebet) {
        Rebet();
        return;
    }
    betting::WithPanel(m_view, m_view.ViewKind, [this, path](auto& panel) { RunOn(panel, path); });
}

bool BetResult::SetAside(BetPath path)
{
    // Nothing due (a result nobody asked for): handled as any result.
    if (m_dlg.RepliesDue <= 0)
        return false;
    const bool aside = m_dlg.RepliesToSkip > 0 || path != m_dlg.BatchPath || m_view.ViewKind != m_dlg.BatchViewKind;
    if (m_dlg.RepliesToSkip > 0)
        --m_dlg.RepliesToSkip;
    --m_dlg.RepliesDue;
    return aside;
}

template <class P>
void BetResult::RunOn(P& panel, BetPath path)
{
    switch (path) {
    case BetPath::Grid: Grid(panel); break;
    case BetPath::Digit: Digit(panel); break;
    case BetPath::Whole: SingleNotice(); break;
    case BetPath::Rebet:
    case BetPath::None: break;
    }
}

void BetResult::Rebet()
{
    CScrollWnd& list = m_view.BetListWnd;
    if (m_view.BetQueueIndex < 0 || m_view.BetQueueIndex >= m_view.BetQueueCount || list.BoxWnd == nullptr)
        return;
    const int queueIndex = m_view.BetQueueIndex;
    const int index = queueIndex < CBoxWnd::kMaxRows ? list.BoxWnd->RowIndex[queueIndex] : -1;
    if (index >= 0 && index < CScrollWnd::kMaxRows) {
        const tagBetRow& row = list.BetTable[index];
        const betting::Ceiling ceiling = betting::RowCeiling(row.wBetType, row.szNumbers, sizeof(row.szNumbers) - 1);
        const int count = betting::RebetCount(row.nBetCount, ceiling.limit, m_view.MultiplyBetFlag != 0);
        const CString label = list.GetRowText(queueIndex);
        CString line;
        if (m_code == BET_RESULT_OVER_LIMIT)
            line.Format(betting::kRebetLines[m_code], label.GetString(), count, ceiling.limit);
        else if (m_code >= BET_RESULT_OK && m_code < BET_RESULT_OVER_LIMIT)
            line.Format(betting::kRebetLines[m_code], label.GetString(), count);
        if (betting::IsFailureCode(m_code)) {
            m_dlg.BetListText.Format(betting::kGridEntry, label.GetString(), count);
            m_dlg.CodeTexts[m_code] += m_dlg.BetListText;
        }
        m_view.ResultBox.AddText(CStringW(line), kResultLineColor);
    }
    ++m_view.BetQueueIndex;
    if (m_view.BetQueueIndex >= m_view.BetQueueCount)
        m_view.ResultBox.setVisible(true);
}

template <class P>
void BetResult::Grid(P& panel)
{
    constexpr int rows = P::kTraits.gridRows;
    if constexpr (rows > 0) {
        if (panel.GridAnsweredCount >= panel.GridSentCount)
            return;
        const int group = panel.GridGroupIndex;
        const int k = panel.GridColumnIndex;
        if (group < 0 || group >= rows || k < 0 || k >= 6)
            return;
        const int row = panel.GridGroupRow[group];
        if (row < 0 || row >= rows)
            return;
        const int column = panel.GridSentColumns[row][k];
        if (column < 1 || column > 6)
            return;

        if (m_code == BET_RESULT_OK) {
            panel.GridCellOK[row][column - 1] = 1;
            ++panel.GridSuccessCount;
            m_view.ClearBetSelection();
        } else if (betting::IsFailureCode(m_code)) {
            m_dlg.BetListText.Format(betting::kGridEntry, panel.GetBigSmallLabel(row, column).GetString(),
                                     panel.GridSentCounts[row][column - 1]);
            m_dlg.CodeTexts[m_code] += m_dlg.BetListText;
            panel.GridCodeSeen[m_code] = 1;
        }

        ++panel.GridAnsweredCount;
        ++panel.GridColumnIndex;
        if (panel.GridColumnIndex >= panel.GridGroupSize[group]) {
            ++panel.GridGroupIndex;
            panel.GridColumnIndex = 0;
        }
        if (panel.GridAnsweredCount == panel.GridSentCount)
            GridSummary(panel);
    }
}

template <class P>
void BetResult::GridSummary(P& panel)
{
    constexpr int rows = P::kTraits.gridRows;
    bool failed = false;
    for (int code = BET_RESULT_NO_GOLD; code <= BET_RESULT_OVER_LIMIT; ++code)
        failed = failed || panel.GridCodeSeen[code] != 0;

    // Nothing failed: one short notice when every cell succeeded; a batch
    // answered only with unknown codes has nothing to report. Successes among
    // unknown codes are summed up below, with no failure part.
    if (!failed && panel.GridSuccessCount >= panel.GridSentCount) {
        m_dlg.ResultText = betting::kSingleNotices[BET_RESULT_OK];
        betting::RaiseNotice(m_view, m_dlg.ResultText);
        m_view.ClearBetSelection();
        EmptyTexts(true);
        return;
    }
    if (!failed && panel.GridSuccessCount <= 0) {
        EmptyTexts(true);
        return;
    }

    m_dlg.ResultText.Empty();
    int successes = 0;
    const int groups = std::min(panel.GridGroupIndex, rows);
    for (int g = 0; g < groups; ++g) {
        const int row = panel.GridGroupRow[g];
        if (row < 0 || row >= rows)
            continue;
        const int size = std::min(panel.GridGroupSize[g], 6);
        for (int k = 0; k < size; ++k) {
            const int column = panel.GridSentColumns[row][k];
            if (column < 1 || column > 6 || panel.GridCellOK[row][column - 1] == 0)
                continue;
            m_dlg.PieceText.Format(betting::kGridEntry, panel.GetBigSmallLabel(row, column).GetString(),
                                   panel.GridSentCounts[row][column - 1]);
            m_dlg.ResultText += m_dlg.PieceText;
            ++successes;
        }
    }
    if (successes > 0)
        WrapSuccesses();
    for (int code = BET_RESULT_NO_GOLD; code <= BET_RESULT_OVER_LIMIT; ++code) {
        if (panel.GridCodeSeen[code] == 0)
            continue;
        if (code == BET_RESULT_OVER_LIMIT)
            m_dlg.BetItemText.Format(betting::kGridFailures[code], m_dlg.CodeTexts[code].GetString(), Limit());
        else
            m_dlg.BetItemText.Format(betting::kGridFailures[code], m_dlg.CodeTexts[code].GetString());
        m_dlg.ResultText += m_dlg.BetItemText;
    }
    SizeResultText();
    WrapAndShow();
    EmptyTexts(true);
}

template <class P>
void BetResult::Digit(P& panel)
{
    if (panel.DigitAnswerIndex < 0 || panel.DigitAnswerIndex >= panel.DigitSentCount || panel.DigitAnswerIndex >= 10)
        return;
    const int n = panel.DigitAnswerIndex;
    const int digit = panel.DigitSentDigits[n];
    const int count = panel.DigitSentCounts[n];
    if (m_code == BET_RESULT_OK) {
        panel.DigitSentOK[n] = 1;
        ++panel.DigitSuccessCount;
        m_view.ClearBetSelection();
    } else if (betting::IsFailureCode(m_code)) {
        if (m_code == BET_RESULT_OVER_LIMIT)
            m_dlg.BetListText.Format(betting::kDigitFailures[m_code], digit, count, Limit());
        else
            m_dlg.BetListText.Format(betting::kDigitFailures[m_code], digit, count);
        m_dlg.BetItemText += m_dlg.BetListText;
    }
    ++panel.DigitAnswerIndex;
    if (panel.DigitAnswerIndex == panel.DigitSentCount)
        DigitSummary(panel);
}

template <class P>
void BetResult::DigitSummary(P& panel)
{
    m_dlg.ResultText.Empty();
    int successes = 0;
    const int answered = std::min(panel.DigitAnswerIndex, 10);
    for (int n = 0; n < answered; ++n) {
        if (panel.DigitSentOK[n] == 0)
            continue;
        m_dlg.PieceText.Format(betting::kDigitEntry, panel.DigitSentDigits[n], panel.DigitSentCounts[n]);
        m_dlg.ResultText += m_dlg.PieceText;
        ++successes;
    }
    if (successes > 0)
        WrapSuccesses();
    if (!m_dlg.BetItemText.IsEmpty()) {
        m_dlg.ResultText += m_dlg.BetItemText;
        SizeResultText();
    }
    // A batch answered only with unknown codes has nothing to report.
    if (!m_dlg.ResultText.IsEmpty())
        WrapAndShow();
    EmptyTexts(false);
}

void BetResult::SingleNotice()
{
    CString text;
    if (m_code == BET_RESULT_OVER_LIMIT)
        text.Format(betting::kSingleNotices[m_code], Limit());
    else if (m_code >= BET_RESULT_OK && m_code < BET_RESULT_OVER_LIMIT)
        text = betting::kSingleNotices[m_code];
    else
        return;
    // One short text: drawn unflagged, whatever an earlier summary left.
    m_view.NoticeRaised = 0;
    m_view.NoticeSmall = 0;
    betting::RaiseNotice(m_view, text);
    if (m_code == BET_RESULT_OK)
        m_view.ClearBetSelection();
}

void BetResult::SizeResultText()
{
    const int length = m_dlg.ResultText.GetLength();
    if (length >= betting::kSmallFrom)
        m_view.NoticeSmall = 1;
    else if (length > betting::kRaisedAbove)
        m_view.NoticeRaised = 1;
}

void BetResult::WrapSuccesses()
{
    CString wrapped;
    wrapped.Format(betting::kSuccessWrapper, m_dlg.ResultText.GetString());
    m_dlg.ResultText = wrapped;
    if (m_dlg.ResultText.GetLength() > betting::kRaisedAbove)
        m_view.NoticeRaised = 1;
}

void BetResult::WrapAndShow()
{
    const ZuvHgeFont* font = m_view.NoticeSmall != 0 ? m_view.NoticeSmallFont : m_view.NoticeFont;
    if (font != nullptr) {
        const int charWidth = font->getWidth("B");
        m_dlg.ResultText = CTools().WrapText(m_dlg.ResultText.GetString(), betting::kNoticeWrapWidth, charWidth);
    }
    betting::RaiseNotice(m_view, m_dlg.ResultText);
}

void BetResult::EmptyTexts(bool withCodeTexts)
{
    m_dlg.ResultText.Empty();
    m_dlg.PieceText.Empty();
    m_dlg.BetItemText.Empty();
    m_dlg.BetListText.Empty();
    if (withCodeTexts)
        for (CString& text : m_dlg.CodeTexts)
            text.Empty();
}

} // namespace

bool CGameClientDlg::OnSubBetResult(const void* data, WORD size)
{
    if (size != kResultCodeSize)
        return false;
    int32_t code = 0;
    if (!protocol::DecodeBetResult(PayloadSpan(data, size), code))
        return false;
    BetResult(*this, code).Run();
    return true;
}
