// The pages against the simulated server, headless on virtual time: the
// my-guesses room shows the player's bets with their draws and claims a prize;
// a lottery room shows its past draws; the bet list shows the bets of the
// previous issue.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/dialog/CGameClientDlg.h"
#include "client/protocol/RequestCodec.h"
#include "platform/afx/CWinApp.h"
#include "platform/gameserver/GameServer.h"
#include "platform/tablehost/TablehostFrame.h"
#include "tests/support/RecordingGraphics.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// Plays whole round trips: a dialog runs in a headless frame, bets go to the frame's simulated
// server, and frames are run until the server or the view reaches a state; then the view's rows,
// texts and recorded drawing calls are compared. Start has to come first in a test, because the
// dialog and the server are reached through what it makes. Waits are counted in frames: at 20 a
// second, an issue of 4 s lasts 80 of them. The tests note an issue's text before they wait, since
// another issue opens while frames run.
class PagesEndToEnd : public ::testing::Test {
protected:
    // Opens the frame before the dialog is made and handed to it. The fixture keeps ownership of
    // the dialog and deletes it in TearDown. A failure in either step puts the frame's own error
    // text in the test output.
    void Start(int roomKind)
    {
        TablehostOptions o;
        o.headless = true;
        o.seconds = 600;
        o.fps = 20;
        o.issueSeconds = 4;   // issues of 4 s, drawn 1 s after they close
        o.roomKind = roomKind;
        o.dataDir = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
        frame = std::make_unique<TablehostFrame>(o);
        std::string error;
        ASSERT_TRUE(frame->Open(error)) << error;
        dlg = new CGameClientDlg();
        ASSERT_TRUE(frame->Start(dlg, error)) << error;
    }
    // The frame is stopped while the dialog still exists, then the dialog is deleted, and the
    // frame object goes last. The check covers a test that ends before a frame was made; deleting
    // a null dialog does nothing.
    void TearDown() override
    {
        if (frame)
            frame->Stop();
        delete dlg;
        frame.reset();
    }

    // Runs frames until the condition holds (true) or maxFrames have passed (false).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 400)
    {
        // The condition is tried before each frame and once more at the end, so a state already
        // reached costs no frame and one reached by the last frame still counts. The default of
        // 400 frames is 20 s, or five issues of 4 s.
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            if (!frame->Frame())
                return done();
        }
        return done();
    }
    void RunFrames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame->Frame();
    }

    // One bet straight to the server, on the open issue of a kind.
    void Bet(uint16_t kind, WORD type, const char* numbers, WORD count, WORD position = 0, WORD attribute = 0)
    {
        GameServer& server = *frame->Server();
        BetMessage bet;
        bet.wLotteryKind = kind;
        // The issue is the one open at this moment, so bets placed with no frame between them
        // share it.
        bet.szIssue.Set(server.OpenIssueText(kind).c_str());
        bet.szNumbers.Set(numbers);
        bet.wBetCount = count;
        bet.fOdds = 195.0f;
        bet.wBetType = type;
        bet.wPosition = position;
        bet.wAttribute = attribute;
        // The bet does not pass through the dialog, so the session tag is taken from the server
        // itself.
        bet.wSessionTag = server.SessionTag();
        const std::vector<BYTE> bytes = protocol::EncodeBetMessage(bet);
        server.OnClientMessage(SUB_C_BET, bytes.data(), bytes.size());
    }

    CZuvGameClientView& View() { return dlg->GameView; }

    CWinApp app;
    std::unique_ptr<TablehostFrame> frame;
    CGameClientDlg* dlg = nullptr;
};

TEST_F(PagesEndToEnd, MyGuessesRoomShowsTheBetsWithTheirDrawAndClaimsAPrize)
{
    Start(10);
    CZuvGameClientView& v = View();
    ASSERT_EQ(v.ViewKind, VIEW_MYGUESS);
    ASSERT_EQ(v.MyBetsTab, 0);   // the platform's own Shi Shi Cai
    // Time for the page's own first query to go out and be answered; one request is expected
    // without any button.
    RunFrames(3);
    EXPECT_EQ(v.MyBetsRequested, 1);
    EXPECT_EQ(v.MyBetsCount, 0);   // no bets yet

    // Three bets on the open issue, drawn 5,5,5,5,5: two win, one loses.
    GameServer& server = *frame->Server();
    const std::string issue = server.OpenIssueText(LOTTERY_ZUVSHISHICAI);
    // The draw is fixed while the issue is open, and no frame runs before the three bets, so all
    // fall on this issue. The bet on 5 wins, the one on 0 loses, and the sum of 25 counts as big,
    // above the middle of 0 to 45.
    ASSERT_TRUE(server.ForceDraw(LOTTERY_ZUVSHISHICAI, issue, {5, 5, 5, 5, 5}));
    Bet(LOTTERY_ZUVSHISHICAI, 1, "5", 2, 1);
    Bet(LOTTERY_ZUVSHISHICAI, 1, "0", 1, 3);
    Bet(LOTTERY_ZUVSHISHICAI, 6, "", 3, 6, 3);   // 总和 大
    ASSERT_TRUE(RunUntil([&] { return server.LatestDrawnIssueText(LOTTERY_ZUVSHISHICAI) == issue; }, 400));

    // The query button asks for page 1 again.
    v.OnCommand(IDC_REFER);
    ASSERT_TRUE(RunUntil([&] { return v.MyBetsCount == 3; }, 20)) << v.MyBetsCount;
    // The first winning row is searched for, so the test does not depend on the order in which the
    // server lists the bets.
    int won = -1;
    int wonCount = 0;
    for (int i = 0; i < 3; ++i) {
        const tagMyBetRow& row = v.MyBetRecords[i];
        EXPECT_EQ(std::string(row.szIssue), issue) << i;
        EXPECT_EQ(row.wDrawn, 1) << i;
        EXPECT_EQ((std::vector<int>(row.nDrawnDigits, row.nDrawnDigits + 5)), (std::vector<int>{5, 5, 5, 5, 5}));
        if (row.cbWon) {
            ++wonCount;
            if (won < 0)
                won = i;
        }
    }
    EXPECT_EQ(wonCount, 2);
    // Guards the index: without a winning row, won is still -1 and would reach before the start of
    // the button array below.
    ASSERT_GE(won, 0);

    // What the page draws.
    RecordingGraphics g(1000, 700);
    v.DrawMyGuessPage(&g);
    EXPECT_TRUE(g.hasText(issue));
    EXPECT_TRUE(g.hasText("中奖"));
    EXPECT_TRUE(g.hasText("失败"));
    EXPECT_TRUE(g.hasText("总和[大]"));
    EXPECT_TRUE(g.hasText("前三位,单码[5]"));
    // Three rows of five drawn digits make 15 balls.
    EXPECT_EQ(g.imageCount(v.MyGuessBallImage), 15);
    ZuvHgeButton* button = v.AcceptPrizeButtons[won];
    ASSERT_TRUE(button->isVisible());

    // A click on the row's claim button.
    const int32_t goldBefore = server.PlayerGold();
    int x = 0, y = 0;
    button->getAbsolutePosition(x, y);
    // Four pixels in from the corner lies within the button, and press and release share the
    // point, so they make one click.
    frame->Input().MouseMove(x + 4, y + 4);
    frame->Input().MousePress(x + 4, y + 4, 1);
    frame->Input().MouseRelease(x + 4, y + 4, 1);
    ASSERT_TRUE(RunUntil([&] { return v.NoticeShown != 0; }, 20));
    EXPECT_EQ(v.NoticeText, "已成功领取");
    EXPECT_EQ(v.ClaimRow, won);
    EXPECT_EQ(v.MyBetRecords[won].cbClaimed, 1);
    EXPECT_FALSE(button->isVisible());
    EXPECT_GT(server.PlayerGold(), goldBefore);
    // The calls of the first drawing are dropped, so the image found next belongs to the page as
    // it is after the claim.
    g.clear();
    v.DrawMyGuessPage(&g);
    const DrawCall* claimed = g.findImage(v.MyGuessClaimImage);
    ASSERT_NE(claimed, nullptr);
    // The source starts at half the image's width: a claimed row takes the right half of the
    // picture.
    EXPECT_EQ(claimed->srcX, v.MyGuessClaimImage->getWidth() / 2);

    // The same record once more: already claimed.
    v.OnCommand(IDC_BETINFO);
    // The row's button is hidden by now, so the claim message is sent straight to the dialog.
    dlg->SendMessage(WM_CLAIM_PRIZE, 0, 0);
    ASSERT_TRUE(RunUntil([&] { return v.NoticeShown != 0; }, 20));
    EXPECT_EQ(v.NoticeText, "已经领取过");
}

TEST_F(PagesEndToEnd, ALotteryRoomShowsItsPastDraws)
{
    Start(LOTTERY_CHONGQING);
    CZuvGameClientView& v = View();
    GameServer& server = *frame->Server();
    // A few issues go by.
    const std::string first = server.OpenIssueText(LOTTERY_CHONGQING);
    // Both conditions are needed: a draw exists to be listed, and the room has moved on from the
    // issue it started with.
    ASSERT_TRUE(RunUntil([&] { return server.LatestDrawnIssueText(LOTTERY_CHONGQING) != "" &&
                                      server.OpenIssueText(LOTTERY_CHONGQING) != first; }, 400));
    // Another 200 frames are 10 s, time for two more whole issues, so the history has several
    // rows.
    RunFrames(200);

    v.OnCommand(IDC_WANGQIHUIGU);
    EXPECT_EQ(v.OverlayShown, 1);
    ASSERT_TRUE(RunUntil([&] { return v.HistoryCount > 0; }, 20));
    EXPECT_EQ(v.HistoryIssueTexts[0], server.LatestDrawnIssueText(LOTTERY_CHONGQING).c_str());
    CString latest = server.LatestDrawText(LOTTERY_CHONGQING).c_str();
    // The server gives the numbers with commas and the page shows them with dots, so 1,2,3 is
    // compared as 1.2.3.
    latest.Replace(',', '.');
    EXPECT_EQ(v.HistoryNumberTexts[0], latest);
    EXPECT_EQ(v.HistoryExtraTexts[0].GetLength(), 5);

    // The overlay draws the rows.
    RecordingGraphics g(1000, 700);
    v.drawExLayer(&g);
    for (int i = 0; i < v.HistoryCount; ++i)
        EXPECT_TRUE(g.hasText(v.HistoryIssueTexts[i].GetString())) << i;
    EXPECT_TRUE(g.hasText(latest.GetString()));
}

TEST_F(PagesEndToEnd, TheBetListShowsTheBetsOfThePreviousIssue)
{
    Start(LOTTERY_3DCAI);
    CZuvGameClientView& v = View();
    GameServer& server = *frame->Server();
    RunFrames(3);
    const std::string issue = server.OpenIssueText(LOTTERY_3DCAI);
    Bet(LOTTERY_3DCAI, 2, "3,*,5", 2);
    Bet(LOTTERY_3DCAI, 6, "", 1, 1, 1);
    // The next issue opens: the dialog keeps the one before it.
    ASSERT_TRUE(RunUntil([&] { return std::string(dlg->LastIssueText.GetString()) == issue; }, 400));
    ASSERT_TRUE(RunUntil([&] { return server.LatestDrawnIssueText(LOTTERY_3DCAI) == issue; }, 400));

    v.OnCommand(IDC_BEITOU);
    EXPECT_TRUE(v.BetListWnd.isVisible());
    ASSERT_TRUE(RunUntil([&] { return v.BetListWnd.BoxWnd->RowCount == 2; }, 20));
    CBoxWnd& rows = *v.BetListWnd.BoxWnd;
    EXPECT_EQ(v.BetListWnd.HeaderText, issue.c_str());
    EXPECT_EQ(v.BetListWnd.DrawnKnown, 1);
    // The star marks a place without a bet and is left out of the text: 3,*,5 names the first and
    // the last place.
    EXPECT_EQ(rows.ShownCell(0, 1), "二字定位:百位3号;个位5号;");
    EXPECT_EQ(rows.ShownCell(1, 1), "百位,单");
    // A count of 2 is shown as 20000, so one bet stands for 10000.
    EXPECT_EQ(rows.ShownCell(0, 2), "20000");
    EXPECT_TRUE(rows.DeleteButtons[1]->isVisible());
}

TEST_F(PagesEndToEnd, FromThePaiLieSanPageTheRowsUseItsOwnLayout)
{
    Start(LOTTERY_PAILS);
    CZuvGameClientView& v = View();
    GameServer& server = *frame->Server();
    RunFrames(3);
    const std::string issue = server.OpenIssueText(LOTTERY_PAILS);
    ASSERT_TRUE(server.ForceDraw(LOTTERY_PAILS, issue, {1, 2, 3}));
    Bet(LOTTERY_PAILS, 1, "2", 1);
    Bet(LOTTERY_PAILS, 2, "1,*,3", 1);
    ASSERT_TRUE(RunUntil([&] { return server.LatestDrawnIssueText(LOTTERY_PAILS) == issue; }, 400));
    RunFrames(2);
    v.OnCommand(IDC_BETINFO);   // the bet results' notice, if any

    // The page is opened from the lottery room, and the tab follows that room: 4 here, against 0
    // when the page is the room itself.
    v.OnCommand(IDC_MYGUESS);
    ASSERT_EQ(v.ViewKind, VIEW_MYGUESS);
    EXPECT_EQ(v.MyBetsTab, 4);
    ASSERT_TRUE(RunUntil([&] { return v.MyBetsCount == 2; }, 20)) << v.MyBetsCount;

    RecordingGraphics g(1000, 700);
    v.DrawMyGuessPage(&g);
    EXPECT_TRUE(g.hasText("排列三"));
    EXPECT_TRUE(g.hasText("二字定位"));
    EXPECT_TRUE(g.hasText("百位1号;个位3号;"));
    std::vector<int> ys;
    for (const DrawCall& c : g.callsOf(DrawCall::DrawText))
        if (c.text == issue)
            ys.push_back(c.y);
    // One issue text per row, in drawing order: 280 + 39 = 319.
    EXPECT_EQ(ys, (std::vector<int>{280, 319}));   // 39 pixels apart, as on every tab
    // Two rows of three drawn digits, where the five-digit lotteries have five to a row.
    EXPECT_EQ(g.imageCount(v.MyGuessBallImage), 6);
}

} // namespace
