// The whole client against the simulated server, headless on virtual time,
// with a share of the server's replies corrupted on their way in: bytes
// flipped, cut short, grown with garbage, overwritten with 0xFF, delivered
// under another sub-command. The frame library delivers every server message
// through the dialog's OnGameMessage; a dialog that corrupts before handing
// the message on is the wrapper. The player meanwhile bets, pages and opens
// the pop-ups. The client must neither crash nor break its invariants, and
// once the line is clean again the next replies put it right.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "client/protocol/RequestCodec.h"
#include "platform/afx/CWinApp.h"
#include "platform/gameserver/GameServer.h"
#include "platform/tablehost/TablehostFrame.h"
#include "tests/hostile/ClientChecks.h"
#include "tests/hostile/HostileInput.h"

namespace {

using hostile::Rng;

// The game dialog behind a line that spoils a share of what arrives.
class CorruptingDlg : public CGameClientDlg {
public:
    explicit CorruptingDlg(uint64_t seed) : m_rng(seed) {}

    bool OnGameMessage(WORD sub, const void* data, WORD size) override
    {
        ++received;
        const auto* p = static_cast<const BYTE*>(data);
        std::vector<BYTE> bytes(p, p + (p ? size : 0));
        // The match time is left alone: a spoiled one may rightly end the match
        // (and the run) at once; the message tests feed it every value.
        if (corruptPercent > 0 && sub != SUB_S_SESSION_TIME && m_rng.Percent(corruptPercent)) {
            ++corrupted;
            Spoil(sub, bytes);
        }
        // In a buffer of exactly its size, so that a read past it is caught.
        std::unique_ptr<BYTE[]> exact(bytes.empty() ? nullptr : new BYTE[bytes.size()]);
        if (!bytes.empty())
            std::memcpy(exact.get(), bytes.data(), bytes.size());
        return CGameClientDlg::OnGameMessage(sub, exact.get(), static_cast<WORD>(bytes.size()));
    }

    uint32_t corruptPercent = 0;
    int received = 0;
    int corrupted = 0;

private:
    void Spoil(WORD& sub, std::vector<BYTE>& bytes)
    {
        switch (m_rng.Below(7)) {
        case 0:   // a few bytes flipped
            for (int i = 0; i < 4 && !bytes.empty(); ++i)
                bytes[m_rng.Below(static_cast<uint32_t>(bytes.size()))] ^= static_cast<BYTE>(1 + m_rng.Below(255));
            break;
        case 1:   // cut short
            bytes.resize(bytes.empty() ? 0 : m_rng.Below(static_cast<uint32_t>(bytes.size())));
            break;
        case 2: { // grown with garbage
            const size_t extra = 1 + m_rng.Below(300);
            for (size_t i = 0; i < extra; ++i)
                bytes.push_back(static_cast<BYTE>(m_rng.Next()));
            break;
        }
        case 3:   // every byte 0xFF
            std::fill(bytes.begin(), bytes.end(), BYTE{0xFF});
            break;
        case 4:   // the texts lose their terminators
            for (BYTE& b : bytes)
                if (b == 0)
                    b = static_cast<BYTE>('0' + m_rng.Below(10));
            break;
        case 5:   // under another sub-command
            sub = hostile::HostileSub(m_rng);
            if (sub == SUB_S_SESSION_TIME)
                sub = SUB_S_KIND_INFO;
            break;
        default:  // replaced by a hostile message of the same sub-command
            bytes = hostile::HostilePayload(m_rng, sub, hostile::HostileSize(m_rng, sub));
            break;
        }
    }

    Rng m_rng;
};

class CorruptedServerRun : public ::testing::Test {
protected:
    void Start(int roomKind, uint64_t seed)
    {
        TablehostOptions o;
        o.headless = true;
        o.seconds = 3600;
        o.fps = 10;
        o.issueSeconds = 3;
        o.roomKind = roomKind;
        o.seed = static_cast<uint32_t>(seed);
        o.seedGiven = true;
        o.dataDir = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
        frame = std::make_unique<TablehostFrame>(o);
        std::string error;
        ASSERT_TRUE(frame->Open(error)) << error;
        dlg = new CorruptingDlg(seed);
        ASSERT_TRUE(frame->Start(dlg, error)) << error;
    }
    void TearDown() override
    {
        if (frame)
            frame->Stop();
        delete dlg;
        dlg = nullptr;
        frame.reset();
    }

    CZuvGameClientView& View() { return dlg->GameView; }
    int32_t CountdownOf(int kind)
    {
        int32_t t = 0;
        WithViewPanel(View(), kind, [&](auto& p, const ViewKindInfo&) { t = p.CloseCountdown; });
        return t;
    }

    // The my-guesses room has no lottery page to bet from: a few bets of
    // every lottery straight to the server, so that its pages carry rows.
    void BetsOfEveryLottery()
    {
        GameServer& server = *frame->Server();
        for (uint16_t kind = 1; kind <= 5; ++kind)
            for (int i = 0; i < 4; ++i) {
                BetMessage bet;
                bet.wLotteryKind = kind;
                bet.szIssue.Set(server.OpenIssueText(kind).c_str());
                bet.szNumbers.Set(std::to_string(i).c_str());
                bet.wBetCount = static_cast<WORD>(1 + i);
                bet.fOdds = 950.0f;
                bet.wBetType = BET_TYPE_DANZHU;
                bet.wPosition = kind == 2 || kind == 3 ? 1 : 0;
                bet.wSessionTag = server.SessionTag();
                const std::vector<BYTE> bytes = protocol::EncodeBetMessage(bet);
                server.OnClientMessage(SUB_C_BET, bytes.data(), bytes.size());
            }
        server.TakeOutgoing();
    }

    // Now and then the player does something: bets, pages, pop-ups, pages of
    // the my-guesses page, claims.
    void PlayerAction(Rng& r)
    {
        CZuvGameClientView& v = View();
        static constexpr int kCommands[] = {IDC_BETINFO, IDC_WANGQIHUIGU, IDC_WANFASHUOMING, IDC_CLOSE, IDC_PAGEUP,
                                            IDC_PAGEDOWN, IDC_BEITOU,     IDC_YUTOU,         IDC_REFER, IDC_MYGUESS,
                                            IDC_ACCOSEODDS, IDC_ACCEPTPRIZE};
        static constexpr UINT kRequests[] = {WM_QUERY_MY_BETS, WM_QUERY_DRAW_HISTORY, WM_QUERY_ISSUE_BETS,
                                             WM_CLAIM_PRIZE};
        switch (r.Below(6)) {
        case 0:
            v.OnCommand(r.Pick(kCommands));
            break;
        case 5:
            // A request as the view raises it, straight to the dialog's message map.
            if (r.Percent(50))
                v.MyBetsTab = static_cast<uint16_t>(r.Below(5));
            dlg->SendMessage(r.Pick(kRequests), 0, 0);
            break;
        case 1:
            // A bet of one digit on the page on screen.
            WithViewPanel(v, v.ViewKind, [&](auto& p, const ViewKindInfo&) {
                p.CurrentTab = GridPanel<std::remove_reference_t<decltype(p)>> ? 1 : 0;
                const int d = static_cast<int>(r.Below(10));
                p.Picks[0][d] = 1;
                p.DigitCounts[d] = static_cast<int32_t>(1 + r.Below(5));
            });
            v.OnCommand(IDC_BETOK);
            break;
        case 2:
            if (r.Percent(50))
                v.OnMultiplyBet();
            else
                v.OnContinueBet();
            break;
        case 3:
            v.IssuePicker.ShowIssueList();
            break;
        default:
            v.BetListWnd.OnCommand(CScrollWnd::IDC_SCROLL_CLOSE);
            break;
        }
    }

    // Runs frames with the line spoiling `percent` of the replies; false when
    // the run ended early (the client closed itself).
    bool RunFrames(int n, uint32_t percent, Rng& r, bool playing = true)
    {
        dlg->corruptPercent = percent;
        for (int i = 0; i < n; ++i) {
            if (playing && r.Percent(25))
                PlayerAction(r);
            // A message the server never sent, between its own (texts that are
            // no GBK, fields that fill their arrays): the real fonts draw them.
            if (percent > 0 && r.Percent(20)) {
                WORD sub = hostile::HostileSub(r);
                if (sub == SUB_S_SESSION_TIME)
                    sub = SUB_S_KIND_INFO;
                const std::vector<BYTE> bytes = hostile::HostilePayload(r, sub, hostile::HostileSize(r, sub));
                const uint32_t spoil = dlg->corruptPercent;
                dlg->corruptPercent = 0;
                dlg->OnGameMessage(sub, bytes.empty() ? nullptr : bytes.data(), static_cast<WORD>(bytes.size()));
                dlg->corruptPercent = spoil;
                ++injected;
            }
            if (!frame->Frame())
                return false;
            for (const std::string& b : hostile::BrokenInvariants(*dlg)) {
                ADD_FAILURE() << "frame " << i << ": " << b;
                return false;
            }
        }
        return true;
    }

    CWinApp app;
    std::unique_ptr<TablehostFrame> frame;
    CorruptingDlg* dlg = nullptr;
    int injected = 0;
};

TEST_F(CorruptedServerRun, EveryRoomSurvivesASpoiledLineAndRecoversWhenItIsClean)
{
    const int kRooms[] = {1, 2, 3, 4, 5, 10};
    uint64_t seed = 4242;
    int corrupted = 0;
    for (int room : kRooms) {
        SCOPED_TRACE("room " + std::to_string(room));
        TearDown();
        Start(room, seed);
        Rng r(seed++);
        if (room == 10) {
            // The pages of every tab, asked for again and again.
            BetsOfEveryLottery();
            for (int i = 0; i < 25; ++i) {
                View().MyBetsTab = static_cast<uint16_t>(i % 5);
                dlg->SendMessage(WM_QUERY_MY_BETS, 0, 0);
                ASSERT_TRUE(RunFrames(5, 33, r));
            }
        }
        // Twenty-five seconds of busy play with a third of the replies spoiled.
        ASSERT_TRUE(RunFrames(250, 33, r));
        EXPECT_GT(dlg->received, 10);
        EXPECT_GT(dlg->received, dlg->corrupted);
        corrupted += dlg->corrupted;

        if (room > LOTTERY_PAILS)
            continue;
        // A clean line, and the player back on the room's lottery (the
        // selection, as its page button sends it): the next issue of the
        // server puts the page right.
        GameServer& server = *frame->Server();
        const std::string before = server.OpenIssueText(static_cast<uint16_t>(room));
        static constexpr UINT kSelect[] = {0, WM_SELECT_3DCAI, WM_SELECT_CHONGQING, WM_SELECT_ZUVSHISHICAI,
                                           WM_SELECT_SHANGHAI, WM_SELECT_PAILS};
        dlg->SendMessage(kSelect[room], 0, 0);
        ASSERT_EQ(View().ViewKind, room);
        bool recovered = false;
        for (int i = 0; i < 40 && !recovered; ++i) {
            ASSERT_TRUE(RunFrames(10, 0, r, false));
            const std::string open = server.OpenIssueText(static_cast<uint16_t>(room));
            recovered = open != before && (room == LOTTERY_PAILS ||
                                           View().IssuePicker.CurrentIssueText == CString(open.c_str()));
            if (room == LOTTERY_PAILS)
                recovered = recovered && View().PanelPaiLS.IssueNumber == std::stoi(open);
        }
        EXPECT_TRUE(recovered) << "the open issue " << server.OpenIssueText(static_cast<uint16_t>(room))
                               << " never reached the page; it shows " << View().IssuePicker.CurrentIssueText.str()
                               << ", page " << View().ViewKind << ", seconds left "
                               << server.SecondsLeft(static_cast<uint16_t>(room)) << ", selected "
                               << server.SelectedKind() << ", countdown " << CountdownOf(room);
    }
    EXPECT_GT(corrupted, 50);
    EXPECT_GT(injected, 200);
}

} // namespace
