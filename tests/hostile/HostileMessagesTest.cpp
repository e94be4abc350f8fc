// Data from the server is outside input: game messages of every sub-command,
// of any size and content, fed to the real dialog on every page, between
// frames drawn into the recording graphics, bet batches, timer ticks and the
// player's commands. After every message the client's state must still be
// sound: a rejected message changes nothing the player can see, list counts
// stay within their caps, the bookkeeping of the bet batches within its
// arrays, and no text grows past what its source can give. The sanitizer
// build watches every read and write on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "platform/afx/CWinApp.h"
#include "tests/client/ClientFixture.h"
#include "tests/hostile/HostileInput.h"
#include "tests/support/RecordingGraphics.h"
#include "view/CZuvGameClientViewPanels.h"

namespace {

using hostile::Rng;

// ---- What the player can see, as name/value pairs -------------------------

class Snapshot {
public:
    // named: keep the names of the values too (for telling which one differs).
    explicit Snapshot(bool named = false) : m_named(named) { m_all.reserve(1 << 16); }

    // Values of the panel named by prefix (or of the view and the dialog: "").
    void Prefix(const char* prefix) { m_prefix = prefix; }

    template <class T>
    void Add(const char* name, const T& value, int i = -1, int j = -1)
    {
        if constexpr (std::is_same_v<T, CString>)
            Put(name, i, j, value.GetString(), static_cast<size_t>(value.GetLength()));
        else
            Put(name, i, j, &value, sizeof value);
    }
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
    void AddBytes(const char* name, const void* data, size_t n) { Put(name, -1, -1, data, n); }

    // The first value that differs, named from `names` (a named snapshot of
    // the same layout), or "" when both are the same.
    std::string FirstDifference(const Snapshot& other, const Snapshot& names) const
    {
        if (m_all == other.m_all && m_ends == other.m_ends)
            return "";
        if (m_ends.size() != other.m_ends.size() || names.m_items.size() != m_ends.size())
            return "the layout of the values";
        for (size_t k = 0; k < m_ends.size(); ++k) {
            const std::string va = Value(k), vb = other.Value(k);
            if (va == vb)
                continue;
            const Item& a = names.m_items[k];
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
    struct Item {
        const char* prefix;
        const char* name;
        int i;
        int j;
    };
    // Every value as its bytes in one buffer, so that two snapshots compare at once.
    void Put(const char* name, int i, int j, const void* data, size_t n)
    {
        m_all.append(static_cast<const char*>(data), n);
        m_ends.push_back(m_all.size());
        if (m_named)
            m_items.push_back(Item{m_prefix, name, i, j});
    }
    std::string Value(size_t k) const
    {
        const size_t begin = k == 0 ? 0 : m_ends[k - 1];
        return m_all.substr(begin, m_ends[k] - begin);
    }
    static std::string Printable(const std::string& v)
    {
        std::string out = "\"";
        static constexpr char kHex[] = "0123456789abcdef";
        for (unsigned char c : v) {
            if (c >= 32 && c < 127) {
                out += static_cast<char>(c);
            } else {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
        return out + "\"";
    }

    bool m_named;
    std::string m_all;
    std::vector<size_t> m_ends;
    std::vector<Item> m_items;
    const char* m_prefix = "";
};

template <class P>
void AddPanel(Snapshot& s, const char* prefix, const P& p)
{
    s.Prefix(prefix);
    if constexpr (requires { p.IssueNumber; })
        s.Add("IssueNumber", p.IssueNumber);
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
    s.Prefix("");
}

bool Visible(const gui::Widget* w)
{
    return w != nullptr && w->isVisible();
}

Snapshot TakeSnapshot(const CGameClientDlg& dlg, bool named = false)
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
std::string Changed(const Snapshot& before, const CGameClientDlg& dlg)
{
    const Snapshot after = TakeSnapshot(dlg);
    const std::string quick = before.FirstDifference(after, after);
    return quick.empty() ? quick : before.FirstDifference(after, TakeSnapshot(dlg, true));
}

// ---- Invariants ----------------------------------------------------------

// Longest text a field may hold: "恭喜" + 20 + "获得" + 20 + "金币" for a winner
// line; a row field's 20 bytes; the five digits of a history row.
constexpr int kMaxWinnerLine = 4 + 20 + 4 + 20 + 4;
constexpr int kMaxIssueText = 20;
constexpr int kMaxHistoryNumbers = 5 * 11 + 4;
constexpr int kMaxNotice = 4096;
constexpr int kMaxCell = 256;

// Records a broken invariant; the text is only made when it is broken.
#define NEED(ok, what)                                                                        \
    do {                                                                                      \
        if (!(ok))                                                                            \
            bad.push_back((name != nullptr ? std::string(name) + ": " : std::string()) + (what)); \
    } while (0)

template <class P>
void CheckPanel(const P& p, const char* name, std::vector<std::string>& bad)
{
    constexpr int tabs = P::kTraits.tabCount;
    NEED(p.CurrentTab < tabs, "CurrentTab " + std::to_string(p.CurrentTab));
    for (const CString& line : p.WinnerLines)
        NEED(line.GetLength() <= kMaxWinnerLine, "winner line of " + std::to_string(line.GetLength()) + " bytes");
    NEED(p.WinnerLines[0].IsEmpty(), "WinnerLines[0] not empty");
    NEED(p.DigitSentCount >= 0 && p.DigitSentCount <= 10, "DigitSentCount " + std::to_string(p.DigitSentCount));
    NEED(p.DigitAnswerIndex >= 0 && p.DigitAnswerIndex <= p.DigitSentCount,
         "DigitAnswerIndex " + std::to_string(p.DigitAnswerIndex));
    NEED(p.DigitSuccessCount >= 0 && p.DigitSuccessCount <= p.DigitAnswerIndex,
         "DigitSuccessCount " + std::to_string(p.DigitSuccessCount));
    for (int32_t part : p.CountdownParts)
        NEED(part >= 0, "negative countdown part");
    NEED(p.CountdownParts[0] < 60 && p.CountdownParts[1] < 60 && p.CountdownParts[2] < 24, "countdown parts out of range");
    if constexpr (requires { p.RangeChoice; })
        NEED(p.RangeChoice <= 2, "RangeChoice " + std::to_string(p.RangeChoice));
    if constexpr (GridPanel<P>) {
        constexpr int rows = P::kGridRows;
        NEED(p.GridSentCount >= 0 && p.GridSentCount <= rows * 6, "GridSentCount " + std::to_string(p.GridSentCount));
        NEED(p.GridAnsweredCount >= 0 && p.GridAnsweredCount <= p.GridSentCount,
             "GridAnsweredCount " + std::to_string(p.GridAnsweredCount));
        NEED(p.GridSuccessCount >= 0 && p.GridSuccessCount <= p.GridAnsweredCount, "GridSuccessCount");
        NEED(p.GridGroupIndex >= 0 && p.GridGroupIndex <= rows, "GridGroupIndex " + std::to_string(p.GridGroupIndex));
        NEED(p.GridColumnIndex >= 0 && p.GridColumnIndex <= 6, "GridColumnIndex " + std::to_string(p.GridColumnIndex));
    }
}

std::vector<std::string> BrokenInvariants(const CGameClientDlg& dlg)
{
    const CZuvGameClientView& v = dlg.GameView;
    std::vector<std::string> bad;
    const char* name = nullptr;
    NEED(v.MyBetsCount <= 10, "MyBetsCount " + std::to_string(v.MyBetsCount));
    NEED(v.HistoryCount <= 11, "HistoryCount " + std::to_string(v.HistoryCount));
    NEED(v.ClaimRow < 10, "ClaimRow " + std::to_string(v.ClaimRow));
    NEED(v.BetQueueCount >= 0 && v.BetQueueCount <= CBoxWnd::kMaxRows, "BetQueueCount " + std::to_string(v.BetQueueCount));
    NEED(v.BetQueueIndex >= 0 && v.BetQueueIndex <= v.BetQueueCount, "BetQueueIndex " + std::to_string(v.BetQueueIndex));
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
        for (int i = 0; i < box.RowCount && i < CBoxWnd::kMaxRows; ++i)
            NEED(box.RowIndex[i] >= 0 && box.RowIndex[i] < CBoxWnd::kMaxRows,
                 "RowIndex[" + std::to_string(i) + "] " + std::to_string(box.RowIndex[i]));
    }
    for (const tagMyBetRow& row : v.MyBetRecords)
        for (int32_t d : row.nDrawnDigits)
            (void)d;   // any value: the page draws the balls within their strip (the sanitizers watch)
    CheckPanel(v.Panel3D, "3D", bad);
    CheckPanel(v.PanelChongQing, "CQ", bad);
    CheckPanel(v.PanelZuvShiShiCai, "ZUV", bad);
    CheckPanel(v.PanelShangHai, "SH", bad);
    CheckPanel(v.PanelPaiLS, "PLS", bad);
    return bad;
}

// ---- The run ---------------------------------------------------------------

class HostileMessages : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        app.m_pMainWnd = dlg;
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        ClientFixture::TearDown();
    }
    CZuvGameClientView& View() { return dlg->GameView; }

    // One frame as the library draws it: the view, its upper layer, the pop-ups.
    void Frame()
    {
        g.clear();
        View().logic();
        View().draw(&g);
        View().drawExLayer(&g);
        View().BetListWnd.draw(&g);
        View().BetListWnd.drawExLayer(&g);
        View().IssuePicker.draw(&g);
        View().ResultBox.draw(&g);
        ++frames;
    }

    // A bet batch of the lottery on screen: grid cells, digits, a whole pick or
    // the rows of the bet list placed again, as the last frame left them.
    void BetBatch(Rng& r)
    {
        View().PlayerGold = r.Percent(90) ? 100000000 : hostile::ExtremeInt(r);
        const uint32_t mode = r.Below(5);
        View().MultiplyBetFlag = mode == 3 ? 1 : 0;
        View().ContinueBetFlag = mode == 4 ? 1 : 0;
        WithViewPanel(View(), View().ViewKind, [&](auto& p, const ViewKindInfo&) {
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
            dlg->OnBetRequest(0, 0);
        } else if (mode == 3) {
            View().OnMultiplyBet();
        } else if (mode == 4) {
            View().OnContinueBet();
        } else {
            View().OnCommand(IDC_BETOK);
        }
        ++batches;
    }

    // What the player does between messages, now and then.
    void PlayerAction(Rng& r)
    {
        static constexpr int kCommands[] = {IDC_BETINFO,  IDC_WANGQIHUIGU, IDC_WANFASHUOMING, IDC_CLOSE,
                                            IDC_PAGEUP,   IDC_PAGEDOWN,    IDC_BEITOU,        IDC_YUTOU,
                                            IDC_ACCOSEODDS, IDC_REFER,     IDC_ACCEPTPRIZE};
        switch (r.Below(6)) {
        case 0: {
            const int id = r.Pick(kCommands);
            if (id == IDC_ACCEPTPRIZE)
                View().ClaimAllowed = 1;
            View().OnCommand(id);
            break;
        }
        case 1: View().IssuePicker.ShowIssueList(); break;
        case 2: View().BetListWnd.OnCommand(CScrollWnd::IDC_SCROLL_CLOSE); break;
        case 3:
            if (View().BetListWnd.BoxWnd != nullptr && View().BetListWnd.BoxWnd->RowCount > 0)
                View().BetListWnd.BoxWnd->OnCommand(CBoxWnd::IDC_DEL);
            break;
        case 4:
            // A claim of one row of the page.
            View().ClaimRow = static_cast<uint8_t>(r.Below(10));
            View().ClaimAllowed = 1;
            dlg->OnClaimPrize(0, 0);
            break;
        default:
            now += 1000;
            TimerService::Instance().Run(now);
            break;
        }
    }

    // The page of the lottery or the my-guesses page with one of its tabs.
    void ChangePage(Rng& r)
    {
        const int page = static_cast<int>(1 + r.Below(7));
        View().SetViewKind(page);
        if (page == VIEW_MYGUESS) {
            if (r.Percent(50))
                View().OpenMyGuessPage();
            View().MyBetsTab = static_cast<uint16_t>(r.Below(5));
        }
        View().OverlayShown = r.Percent(30) ? 1 : 0;
    }

    // Feeds `messages` hostile messages from one seed and checks every one.
    void Run(uint64_t seed, int messages)
    {
        Rng r(seed);
        for (int i = 0; i < messages; ++i) {
            const uint32_t v = r.Below(100);
            if (v < 6)
                ChangePage(r);
            else if (v < 14)
                Frame();
            else if (v < 18)
                BetBatch(r);
            else if (v < 23)
                PlayerAction(r);
            channel.sent.clear();

            const WORD sub = hostile::HostileSub(r);
            const size_t size = hostile::HostileSize(r, sub);
            hostile::Fill fill;
            std::vector<BYTE> bytes = hostile::HostilePayload(r, sub, size, &fill);
            const Snapshot before = TakeSnapshot(*dlg);
            // The payload in a buffer of exactly its size, so that any read past it is caught.
            std::unique_ptr<BYTE[]> exact(size ? new BYTE[size] : nullptr);
            if (size)
                std::memcpy(exact.get(), bytes.data(), size);
            const bool accepted = dlg->OnGameMessage(sub, exact.get(), static_cast<WORD>(size));
            ++delivered;

            auto where = [&] {
                return "seed " + std::to_string(seed) + " message " + std::to_string(i) + ": sub " +
                       std::to_string(sub) + " size " + std::to_string(size) + " fill " +
                       std::to_string(static_cast<int>(fill)) + " page " + std::to_string(View().ViewKind) + " tab " +
                       std::to_string(View().MyBetsTab);
            };
            const size_t fixed = hostile::FixedSize(sub);
            const bool mustReject = !hostile::IsHandled(sub) || (fixed != 0 && size != fixed);
            if (mustReject) {
                EXPECT_FALSE(accepted) << where();
            }
            if (!accepted) {
                // Rejected (wrong size, no handler, odds out of range): nothing changed.
                const std::string diff = Changed(before, *dlg);
                EXPECT_EQ(diff, "") << where() << ": a rejected message changed what the player sees";
                EXPECT_TRUE(channel.sent.empty()) << where() << ": a rejected message sent a request";
            } else if (hostile::RecordSize(sub) != 0 || sub == SUB_S_ISSUE_START || sub == SUB_S_ISSUE_START2 ||
                       sub == SUB_S_SESSION_TIME || sub == SUB_S_ISSUE_NUMBER) {
                EXPECT_TRUE(accepted) << where();
            }
            if (sub == SUB_S_ISSUE_NUMBER) {
                EXPECT_EQ(Changed(before, *dlg), "") << where() << ": the issue number showed";
            }
            for (const std::string& b : BrokenInvariants(*dlg))
                ADD_FAILURE() << where() << ": " << b;
            if (HasFailure())
                return;
        }
        Frame();
    }

    CWinApp app;
    testsupport::RecordingGraphics g{kViewWidth, kViewHeight};
    uint64_t now = 0;
    int frames = 0;
    int batches = 0;
    int delivered = 0;
};

// Every room kind the platform may start the client in, several seeds each.
TEST_F(HostileMessages, RandomMessagesOnEveryPageKeepTheClientSound)
{
    struct Room {
        int kind;
        int goldField;
        int subKind;
    };
    static constexpr Room kRooms[] = {{2, 0, 0}, {2, 3, 58}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    uint64_t seed = 20151219;
    for (const Room& room : kRooms) {
        SCOPED_TRACE("room " + std::to_string(room.kind));
        TearDown();
        SetUp();
        ClientFixture::Room(room.kind, room.goldField, room.subKind);
        dlg->ApplyServerAttribute();
        for (int round = 0; round < 3; ++round) {
            Run(seed++, 700);
            if (HasFailure())
                return;
        }
    }
    // The run met what it was meant to meet.
    EXPECT_GT(frames, 300);
    EXPECT_GT(batches, 150);
    EXPECT_GT(delivered, 14000);
}

// Every sub-command 0..255 on each page: the handled ones at every size up to
// 64 and at the sizes around every multiple of their record up to ~2000, the
// others at a few sizes; all-0xFF and random. Rejected ones change nothing.
std::vector<int> SizesFor(WORD sub)
{
    std::vector<int> sizes;
    if (!hostile::IsHandled(sub))
        return {0, 3, 48, 168, 2000};
    for (int n = 0; n <= 64; ++n)
        sizes.push_back(n);
    const int unit = static_cast<int>(hostile::FixedSize(sub) ? hostile::FixedSize(sub) : hostile::RecordSize(sub));
    for (int k = 1; k * unit <= 2100 && k <= 40; ++k)
        for (int d = -1; d <= 1; ++d)
            if (k * unit + d > 64)
                sizes.push_back(k * unit + d);
    return sizes;
}

TEST_F(HostileMessages, EverySubCommandAtTheSizesAroundItsRecordsOnEveryPage)
{
    ClientFixture::Room(2);
    dlg->ApplyServerAttribute();
    Rng r(7);
    for (int page = 1; page <= 7; ++page) {
        View().SetViewKind(page);
        if (page == VIEW_MYGUESS)
            View().MyBetsTab = static_cast<uint16_t>(r.Below(5));
        for (int sub = 0; sub < 256; ++sub) {
            for (int size : SizesFor(static_cast<WORD>(sub))) {
                std::vector<BYTE> bytes(static_cast<size_t>(size));
                for (BYTE& b : bytes)
                    b = (size + sub) % 2 ? 0xFF : static_cast<BYTE>(r.Next());
                std::unique_ptr<BYTE[]> exact(size ? new BYTE[size] : nullptr);
                if (size)
                    std::memcpy(exact.get(), bytes.data(), bytes.size());
                const size_t fixed = hostile::FixedSize(static_cast<WORD>(sub));
                const bool mustReject = !hostile::IsHandled(static_cast<WORD>(sub)) || (fixed != 0 && static_cast<size_t>(size) != fixed);
                const Snapshot before = mustReject ? TakeSnapshot(*dlg) : Snapshot{};
                channel.sent.clear();
                const bool accepted = dlg->OnGameMessage(static_cast<WORD>(sub), exact.get(), static_cast<WORD>(size));
                auto where = [&] {
                    return "page " + std::to_string(page) + " sub " + std::to_string(sub) + " size " + std::to_string(size);
                };
                if (mustReject) {
                    EXPECT_FALSE(accepted) << where();
                    const std::string diff = Changed(before, *dlg);
                    EXPECT_EQ(diff, "") << where();
                }
                for (const std::string& b : BrokenInvariants(*dlg))
                    ADD_FAILURE() << where() << ": " << b;
                if (HasFailure())
                    return;
            }
        }
        Frame();
    }
}

// The biggest payload a game message can carry, on every sub-command that
// takes a list, and a null payload with a size (a frame that lost its data).
TEST_F(HostileMessages, HugeAndNullPayloads)
{
    ClientFixture::Room(2);
    dlg->ApplyServerAttribute();
    Rng r(99);
    std::unique_ptr<BYTE[]> huge(new BYTE[65535]);
    for (int page = 1; page <= 7; ++page) {
        View().SetViewKind(page);
        for (WORD sub : hostile::kHandledSubs) {
            for (int i = 0; i < 65535; ++i)
                huge[i] = static_cast<BYTE>(r.Next());
            dlg->OnGameMessage(sub, huge.get(), 65535);
            std::memset(huge.get(), 0xFF, 65535);
            dlg->OnGameMessage(sub, huge.get(), 65535);
            // No data but a size: nothing is read, nothing changes.
            const Snapshot before = TakeSnapshot(*dlg);
            const size_t fixed = hostile::FixedSize(sub);
            const bool accepted = dlg->OnGameMessage(sub, nullptr, static_cast<WORD>(fixed ? fixed : 62 * 3));
            if (fixed != 0) {
                EXPECT_FALSE(accepted) << "sub " << sub;
                EXPECT_EQ(Changed(before, *dlg), "") << "sub " << sub;
            }
            for (const std::string& b : BrokenInvariants(*dlg))
                ADD_FAILURE() << "page " << page << " sub " << sub << ": " << b;
        }
        Frame();
    }
}

} // namespace
