// What the player can see of the game dialog, as a snapshot to compare, and
// the invariants its state must keep whatever the server sends: list counts
// within their caps, batch bookkeeping within its arrays, texts no longer than
// their sources can make them.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "view/CZuvGameClientViewPanels.h"

namespace hostile {

// ---- What the player can see, as name/value pairs -------------------------

class Snapshot {
public:
    // named: keep the names of the values too (for telling which one differs).
    explicit Snapshot(bool named = false) : m_named(named) { m_all.reserve(1 << 16); }

    // Values of the panel named by prefix (or of the view and the dialog: "").
    void Prefix(const char* prefix) { m_prefix = prefix; }

    // A CString goes in as its characters and length, so two copies of the same text compare
    // equal. Every other type goes in as its raw object bytes, so padding inside such a type would
    // count as part of the value. An index of -1 means there is none to print.
    template <class T>
    void Add(const char* name, const T& value, int i = -1, int j = -1)
    {
        if constexpr (std::is_same_v<T, CString>)
            Put(name, i, j, value.GetString(), static_cast<size_t>(value.GetLength()));
        else
            Put(name, i, j, &value, sizeof value);
    }
    // Gives each element its own entry, so a difference can be pinned to one index. A
    // two-dimensional array of 3 by 6 becomes 18 entries with both i and j set. The elements pass
    // through Add, which lets arrays of CString be compared by text as well.
    template <class T, size_t N>
    void AddArray(const char* name, const T (&values)[N])
    {
        for (size_t i = 0; i < N; ++i) {
            if constexpr (std::is_array_v<T>) {
                for (size_t j = 0; j < std::extent_v<T>; ++j)
                    Add(name, values[i][j], static_cast<int>(i), static_cast<int>(j));
            } else {
                Add(name, values[i], static_cast<int>(i));
            }
        }
    }
    // Takes a whole block as a single entry: a change anywhere in it is reported under the one
    // name, without an index, and prints all its bytes.
    void AddBytes(const char* name, const void* data, size_t n) { Put(name, -1, -1, data, n); }

    // The first value that differs, named from `names` (a named snapshot of
    // the same layout), or "" when both are the same.
    std::string FirstDifference(const Snapshot& other, const Snapshot& names) const
    {
        // The ends have to match too, since the bytes alone are ambiguous: "ab" then "c" and "a"
        // then "bc" fill m_all alike but end at 2, 3 and at 1, 3.
        if (m_all == other.m_all && m_ends == other.m_ends)
            return "";
        // The count changes when TakeSnapshot finds a bet list box in one state and none in the
        // other. An unnamed snapshot passed as `names` also ends up here, because its m_items is
        // empty.
        if (m_ends.size() != other.m_ends.size() || names.m_items.size() != m_ends.size())
            return "the layout of the values";
        // Equal counts don't mean equal offsets: a text that grew shifts everything after it. Each
        // side is therefore cut at its own ends before the values are compared.
        for (size_t k = 0; k < m_ends.size(); ++k) {
            const std::string va = Value(k), vb = other.Value(k);
            if (va == vb)
                continue;
            const Item& a = names.m_items[k];
            // The dot is put in only after a non-empty prefix. Prefix "CQ", name "DigitCounts" and
            // i = 3 read as CQ.DigitCounts[3], while a value of the view or the dialog is its bare
            // name.
            std::string where = std::string(a.prefix) + (*a.prefix ? "." : "") + a.name;
            if (a.i >= 0)
                where += "[" + std::to_string(a.i) + "]";
            if (a.j >= 0)
                where += "[" + std::to_string(a.j) + "]";
            return where + ": " + Printable(va) + " -> " + Printable(vb);
        }
        return "";
    }

private:
    // Holds the prefix and name as pointers without copying the text, so both must outlive the
    // snapshot. String literals, as used by the callers below, do.
    struct Item {
        const char* prefix;
        const char* name;
        int i;
        int j;
    };
    // Every value as its bytes in one buffer, so that two snapshots compare at once.
    void Put(const char* name, int i, int j, const void* data, size_t n)
    {
        // The end is recorded after the append, so it is one past the value's last byte: 4 bytes
        // and then 3 give ends 4 and 7. An empty text adds no bytes but still adds an end, which
        // keeps later values at the same position k.
        m_all.append(static_cast<const char*>(data), n);
        m_ends.push_back(m_all.size());
        if (m_named)
            m_items.push_back(Item{m_prefix, name, i, j});
    }
    std::string Value(size_t k) const
    {
        // A value starts where the one before it ended. With ends 4 and 7, k = 1 gives the three
        // bytes from offset 4.
        const size_t begin = k == 0 ? 0 : m_ends[k - 1];
        return m_all.substr(begin, m_ends[k] - begin);
    }
    static std::string Printable(const std::string& v)
    {
        std::string out = "\"";
        static constexpr char kHex[] = "0123456789abcdef";
        // The bytes are read as unsigned char because a signed one above 127 would be negative,
        // and the shift below would then index kHex out of range.
        for (unsigned char c : v) {
            if (c >= 32 && c < 127) {
                out += static_cast<char>(c);
            } else {
                out += "\\x";
                // High half first: 0xB9 gives 11 and 9, printed as \xb9. Quotes and backslashes in
                // the value are not escaped, so the result is for reading and can't be parsed
                // back.
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
        return out + "\"";
    }

    bool m_named;
    std::string m_all;
    std::vector<size_t> m_ends;
    // Runs parallel to m_ends in a named snapshot and stays empty otherwise, which spares the
    // frequent unnamed snapshots the cost of the labels.
    std::vector<Item> m_items;
    const char* m_prefix = "";
};

// The panels don't all have the same members, so the optional ones are probed at compile time and
// skipped where absent. A member renamed in a panel but not here would drop out of the comparison
// without a compile error.
template <class P>
void AddPanel(Snapshot& s, const char* prefix, const P& p)
{
    s.Prefix(prefix);
    if constexpr (requires { p.IssueNumber; })
        s.Add("IssueNumber", p.IssueNumber);
    // Only IssueDate is probed; a panel that has it must have the other three members as well, or
    // this doesn't compile.
    if constexpr (requires { p.IssueDate; }) {
        s.Add("IssueDate", p.IssueDate);
        s.Add("IssueSeqShown", p.IssueSeqShown);
        s.Add("DrawnIssueDate", p.DrawnIssueDate);
        s.Add("DrawnIssueSeq", p.DrawnIssueSeq);
    }
    if constexpr (requires { p.IssueSeq; })
        s.Add("IssueSeq", p.IssueSeq);
    if constexpr (requires { p.DrawnIssue; })
        s.Add("DrawnIssue", p.DrawnIssue);
    if constexpr (requires { p.BettingClosed; })
        s.Add("BettingClosed", p.BettingClosed);
    if constexpr (requires { p.MatchEndCountdown; })
        s.Add("MatchEndCountdown", p.MatchEndCountdown);
    if constexpr (GridPanel<P>) {
        s.AddArray("GridCounts", p.GridCounts);
        s.Add("GridSentCount", p.GridSentCount);
        s.Add("GridAnsweredCount", p.GridAnsweredCount);
    }
    s.Add("CloseCountdown", p.CloseCountdown);
    s.AddArray("CountdownParts", p.CountdownParts);
    s.AddArray("DrawnDigits", p.DrawnDigits);
    s.AddArray("WinnerLines", p.WinnerLines);
    s.AddBytes("PanelOdds", &p.PanelOdds, sizeof p.PanelOdds);
    s.AddArray("OddsHundredths", p.OddsHundredths);
    s.Add("CurrentTab", p.CurrentTab);
    s.AddBytes("Picks", p.Picks, sizeof p.Picks);
    s.AddArray("DigitCounts", p.DigitCounts);
    s.Add("TypedCount", p.TypedCount);
    s.Add("BetAllowed", p.BetAllowed);
    s.Add("DigitSentCount", p.DigitSentCount);
    s.Add("DigitAnswerIndex", p.DigitAnswerIndex);
    // Without this reset, values added after the panel would carry its prefix.
    s.Prefix("");
}

// A missing widget reads the same as a hidden one, so creating a widget without showing it is no
// difference.
inline bool Visible(const gui::Widget* w)
{
    return w != nullptr && w->isVisible();
}

// Named and unnamed snapshots must add the same values in the same order, because FirstDifference
// looks up labels by position. A value left out here can change unnoticed: RepliesToSkip, for one,
// is tested only by BrokenInvariants.
inline Snapshot TakeSnapshot(const CGameClientDlg& dlg, bool named = false)
{
    const CZuvGameClientView& v = dlg.GameView;
    Snapshot s(named);
    s.Add("SessionTag", dlg.SessionTag);
    s.Add("LastIssueText", dlg.LastIssueText);
    s.Add("BetLimitClass", dlg.BetLimitClass);
    s.Add("ViewKind", v.ViewKind);
    s.Add("MyBetsTab", v.MyBetsTab);
    s.Add("MyBetsCount", v.MyBetsCount);
    s.AddBytes("MyBetRecords", v.MyBetRecords, sizeof v.MyBetRecords);
    s.Add("HistoryCount", v.HistoryCount);
    s.AddArray("HistoryIssueTexts", v.HistoryIssueTexts);
    s.AddArray("HistoryNumberTexts", v.HistoryNumberTexts);
    s.AddArray("HistoryExtraTexts", v.HistoryExtraTexts);
    s.Add("ChongQingClosed", v.ChongQingClosed);
    s.Add("NoticeText", v.NoticeText);
    s.Add("NoticeShown", v.NoticeShown);
    s.Add("NoticeRaised", v.NoticeRaised);
    s.Add("NoticeSmall", v.NoticeSmall);
    s.Add("NoticeButton", Visible(v.NoticeButton));
    s.Add("BetOK.enabled", v.bt_BetOK != nullptr && v.bt_BetOK->isEnabled());
    s.Add("CountEdit", Visible(v.CountEdit));
    for (int i = 0; i < 10; ++i) {
        s.Add("DigitCountEdits", Visible(v.DigitCountEdits[i]), i);
        s.Add("AcceptPrizeButtons", Visible(v.AcceptPrizeButtons[i]), i);
    }
    s.Add("BetQueueIndex", v.BetQueueIndex);
    s.Add("BetQueueCount", v.BetQueueCount);
    s.Add("PreBetIssueChosen", v.PreBetIssueChosen);
    s.Add("Picker.CurrentIssueText", v.IssuePicker.CurrentIssueText);
    s.Add("Picker.ChosenIssueText", v.IssuePicker.ChosenIssueText);
    s.Add("Picker.IssueChosen", v.IssuePicker.IssueChosen);
    const CScrollWnd& list = v.BetListWnd;
    s.Add("List.HeaderText", list.HeaderText);
    s.AddBytes("List.BetTable", list.BetTable, sizeof list.BetTable);
    s.AddArray("List.DrawnNumbers", list.DrawnNumbers);
    s.Add("List.DrawnKnown", list.DrawnKnown);
    s.Add("List.Continue.enabled", list.ContinueButton != nullptr && list.ContinueButton->isEnabled());
    s.Add("List.Multiply.enabled", list.MultiplyButton != nullptr && list.MultiplyButton->isEnabled());
    // Without a box these entries are missing altogether, so its creation between two snapshots is
    // reported as a layout change.
    if (list.BoxWnd != nullptr) {
        s.Add("List.RowCount", list.BoxWnd->RowCount);
        s.AddArray("List.RowCells", list.BoxWnd->RowCells);
    }
    s.Add("ResultBox", v.ResultBox.isVisible());
    AddPanel(s, "3D", v.Panel3D);
    AddPanel(s, "CQ", v.PanelChongQing);
    AddPanel(s, "ZUV", v.PanelZuvShiShiCai);
    AddPanel(s, "SH", v.PanelShangHai);
    AddPanel(s, "PLS", v.PanelPaiLS);
    return s;
}

// What changed since `before`: "" for nothing, else the first value that did.
inline std::string Changed(const Snapshot& before, const CGameClientDlg& dlg)
{
    const Snapshot after = TakeSnapshot(dlg);
    // `after` has no labels, so passing it as `names` only tells whether something differs. The
    // text it yields on a difference is not the one returned.
    const std::string quick = before.FirstDifference(after, after);
    // The labelled snapshot is taken only on a difference. It reads the dialog again, which must
    // still be in the state that `after` recorded for the labels to line up.
    return quick.empty() ? quick : before.FirstDifference(after, TakeSnapshot(dlg, true));
}

// ---- Invariants ----------------------------------------------------------

// Longest text a field may hold: "恭喜" + 20 + "获得" + 20 + "金币" for a winner
// line; a row field's 20 bytes; the five digits of a history row.
constexpr int kMaxWinnerLine = 4 + 20 + 4 + 20 + 4;
constexpr int kMaxIssueText = 20;
// 59 bytes: room for five numbers of 11 characters, the length of -2147483648, and four characters
// between them.
constexpr int kMaxHistoryNumbers = 5 * 11 + 4;
constexpr int kMaxNotice = 4096;
constexpr int kMaxCell = 256;

// Records a broken invariant; the text is only made when it is broken.
#define NEED(ok, what)                                                                        \
    do {                                                                                      \
        if (!(ok))                                                                            \
            bad.push_back((name != nullptr ? std::string(name) + ": " : std::string()) + (what)); \
    } while (0)

// Goes on after a broken rule, so one call can report several. NEED picks up `name` and `bad` from
// the enclosing function, so those two parameter names can't change alone.
template <class P>
void CheckPanel(const P& p, const char* name, std::vector<std::string>& bad)
{
    constexpr int tabs = P::kTraits.tabCount;
    NEED(p.CurrentTab < tabs, "CurrentTab " + std::to_string(p.CurrentTab));
    for (const CString& line : p.WinnerLines)
        NEED(line.GetLength() <= kMaxWinnerLine, "winner line of " + std::to_string(line.GetLength()) + " bytes");
    NEED(p.WinnerLines[0].IsEmpty(), "WinnerLines[0] not empty");
    // Together with the next two checks this keeps 0 <= success <= answered <= sent <= 10. With 3
    // sent and 2 answered, a success count of 3 is reported. The answer index may equal the sent
    // count, which is a batch answered in full.
    NEED(p.DigitSentCount >= 0 && p.DigitSentCount <= 10, "DigitSentCount " + std::to_string(p.DigitSentCount));
    NEED(p.DigitAnswerIndex >= 0 && p.DigitAnswerIndex <= p.DigitSentCount,
         "DigitAnswerIndex " + std::to_string(p.DigitAnswerIndex));
    NEED(p.DigitSuccessCount >= 0 && p.DigitSuccessCount <= p.DigitAnswerIndex,
         "DigitSuccessCount " + std::to_string(p.DigitSuccessCount));
    for (int32_t part : p.CountdownParts)
        NEED(part >= 0, "negative countdown part");
    // The first three parts have upper limits; an element beyond them would only have to be
    // non-negative.
    NEED(p.CountdownParts[0] < 60 && p.CountdownParts[1] < 60 && p.CountdownParts[2] < 24, "countdown parts out of range");
    if constexpr (requires { p.RangeChoice; })
        NEED(p.RangeChoice <= 2, "RangeChoice " + std::to_string(p.RangeChoice));
    if constexpr (GridPanel<P>) {
        constexpr int rows = P::kGridRows;
        // One request at most for each cell: a panel with 3 grid rows may have sent up to 18. The
        // answered and success counts are then nested inside this one, as for the digits.
        NEED(p.GridSentCount >= 0 && p.GridSentCount <= rows * 6, "GridSentCount " + std::to_string(p.GridSentCount));
        NEED(p.GridAnsweredCount >= 0 && p.GridAnsweredCount <= p.GridSentCount,
             "GridAnsweredCount " + std::to_string(p.GridAnsweredCount));
        NEED(p.GridSuccessCount >= 0 && p.GridSuccessCount <= p.GridAnsweredCount, "GridSuccessCount");
        // The group and column positions may rest one past the last, at `rows` and 6, so code must
        // test them before using them as an index.
        NEED(p.GridGroupIndex >= 0 && p.GridGroupIndex <= rows, "GridGroupIndex " + std::to_string(p.GridGroupIndex));
        NEED(p.GridColumnIndex >= 0 && p.GridColumnIndex <= 6, "GridColumnIndex " + std::to_string(p.GridColumnIndex));
    }
}

inline std::vector<std::string> BrokenInvariants(const CGameClientDlg& dlg)
{
    const CZuvGameClientView& v = dlg.GameView;
    std::vector<std::string> bad;
    // NEED reads this variable; null leaves the dialog's and the view's own messages without a
    // prefix.
    const char* name = nullptr;
    NEED(v.MyBetsCount <= 10, "MyBetsCount " + std::to_string(v.MyBetsCount));
    NEED(v.HistoryCount <= 11, "HistoryCount " + std::to_string(v.HistoryCount));
    // Bounds the row by the page's ten places, not by MyBetsCount, so a claim row beyond the
    // filled ones passes.
    NEED(v.ClaimRow < 10, "ClaimRow " + std::to_string(v.ClaimRow));
    NEED(v.BetQueueCount >= 0 && v.BetQueueCount <= CBoxWnd::kMaxRows, "BetQueueCount " + std::to_string(v.BetQueueCount));
    NEED(v.BetQueueIndex >= 0 && v.BetQueueIndex <= v.BetQueueCount, "BetQueueIndex " + std::to_string(v.BetQueueIndex));
    // RepliesDue has no cap of its own, but it can't be negative without breaking this rule.
    NEED(dlg.RepliesToSkip >= 0 && dlg.RepliesToSkip <= dlg.RepliesDue,
         "RepliesToSkip " + std::to_string(dlg.RepliesToSkip) + " of RepliesDue " + std::to_string(dlg.RepliesDue));
    // Covers all 11 rows whatever HistoryCount says, so texts left in rows no longer counted must
    // keep the limits too.
    for (int i = 0; i < 11; ++i) {
        NEED(v.HistoryIssueTexts[i].GetLength() <= kMaxIssueText, "history issue text too long");
        NEED(v.HistoryNumberTexts[i].GetLength() <= kMaxHistoryNumbers, "history numbers too long");
        NEED(v.HistoryExtraTexts[i].GetLength() <= 5, "history time text too long");
    }
    NEED(v.NoticeText.GetLength() <= kMaxNotice, "notice of " + std::to_string(v.NoticeText.GetLength()) + " bytes");
    NEED(v.BetIssueText.GetLength() <= kMaxIssueText + 8, "BetIssueText too long");
    NEED(dlg.LastIssueText.GetLength() <= kMaxIssueText, "LastIssueText too long");
    NEED(dlg.ResultText.GetLength() <= kMaxNotice, "ResultText too long");
    for (const CString& t : dlg.CodeTexts)
        NEED(t.GetLength() <= kMaxNotice, "CodeTexts too long");
    const CControlWnd& picker = v.IssuePicker;
    NEED(picker.CurrentIssueText.GetLength() <= kMaxIssueText, "picker CurrentIssueText too long");
    NEED(picker.ChosenIssueText.GetLength() <= kMaxIssueText + 8, "picker ChosenIssueText too long");
    NEED(picker.HighlightRow < CControlWnd::kRowTotal, "picker HighlightRow");
    for (const CString& t : picker.RowTexts)
        NEED(t.GetLength() <= kMaxCell, "picker row text too long");
    const CScrollWnd& list = v.BetListWnd;
    NEED(list.HeaderText.GetLength() <= kMaxIssueText, "bet list header too long");
    if (list.BoxWnd != nullptr) {
        const CBoxWnd& box = *list.BoxWnd;
        NEED(box.RowCount >= 0 && box.RowCount <= CBoxWnd::kMaxRows, "RowCount " + std::to_string(box.RowCount));
        for (const CString& cell : box.RowCells)
            NEED(cell.GetLength() <= kMaxCell, "bet list cell of " + std::to_string(cell.GetLength()) + " bytes");
        // The second bound matters because NEED records a bad RowCount and carries on; without it,
        // an oversized count would read past RowIndex. Entries beyond RowCount are not looked at,
        // and two rows with the same index pass.
        for (int i = 0; i < box.RowCount && i < CBoxWnd::kMaxRows; ++i)
            NEED(box.RowIndex[i] >= 0 && box.RowIndex[i] < CBoxWnd::kMaxRows,
                 "RowIndex[" + std::to_string(i) + "] " + std::to_string(box.RowIndex[i]));
    }
    CheckPanel(v.Panel3D, "3D", bad);
    CheckPanel(v.PanelChongQing, "CQ", bad);
    CheckPanel(v.PanelZuvShiShiCai, "ZUV", bad);
    CheckPanel(v.PanelShangHai, "SH", bad);
    CheckPanel(v.PanelPaiLS, "PLS", bad);
    return bad;
}

#undef NEED

} // namespace hostile
