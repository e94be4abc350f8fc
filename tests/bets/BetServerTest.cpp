// Bets through the simulated game server: the dialog's records are taken by the
// server, and its answers, delivered one message at a time as the frame does,
// become the player's notices.
#include "tests/bets/BetFixture.h"

#include <cstring>
#include <memory>

#include "client/protocol/IssueText.h"
#include "panels/PanelLogic.h"
#include "platform/afx/CStringW.h"
#include "platform/gameserver/BetBook.h"
#include "platform/gameserver/GameServer.h"

namespace {

class BetServer : public BetFixture {
protected:
    void SetUp() override
    {
        BetFixture::SetUp();
        GameServerOptions options;
        options.issueSeconds = 600;
        options.startGold = 10000000;
        server = std::make_unique<GameServer>(options);
        server->Advance(0);
        // The room's page selects the lottery; the server answers with the
        // session, the open issue, the odds and the last draw.
        Room(2, 0, 0, false);
        dlg->ApplyServerAttribute();
        Pump();
    }
    // The requests sent so far go to the server; its answers come back.
    void Pump()
    {
        for (const auto& s : channel.sent)
            server->OnClientMessage(s.sub, s.bytes.data(), s.bytes.size());
        channel.sent.clear();
        now += 100;
        server->Advance(now);
        for (const ServerMessage& m : server->TakeOutgoing())
            dlg->OnGameMessage(m.sub, m.data.data(), static_cast<WORD>(m.data.size()));
    }
    void Digits(std::initializer_list<int> digits, int count)
    {
        DismissNotice();
        CChongQingShiShiCai& p = View().PanelChongQing;
        panels::ClearPicks(p);
        p.CurrentTab = 1;
        for (int d : digits) {
            p.Picks[0][d] = 1;
            p.PickOrder[d] = static_cast<BYTE>(d + 1);
            p.DigitCounts[d] = count;
        }
        View().PlayerGold = server->PlayerGold();
    }

    std::unique_ptr<GameServer> server;
    int64_t now = 0;
};

TEST_F(BetServer, TheDialogBetsOnTheOpenIssueOfTheServer)
{
    ASSERT_EQ(View().ViewKind, 2);
    ASSERT_EQ(dlg->SessionTag, server->SessionTag());
    CChongQingShiShiCai& p = View().PanelChongQing;
    ASSERT_EQ(protocol::BuildIssueText(2, p.IssueDate, p.IssueSeq).str(), server->OpenIssueText(2));

    const int32_t goldBefore = server->PlayerGold();
    Digits({3, 8}, 5);
    p.DigitCounts[8] = 2;
    ASSERT_EQ(Place().size(), 2u);
    Pump();
    EXPECT_TRUE(NoticeUp());
    EXPECT_EQ(View().NoticeText.str(), "投注3号5注,8号2注,成功;");
    EXPECT_EQ(server->PlayerGold(), goldBefore - 7 * 10000);
    EXPECT_EQ(server->Bets().size(), 2u);
    EXPECT_EQ(p.PickOrder[3], 0);   // the selection went with the success
}

TEST_F(BetServer, TheServersOwnVerdictsReachTheSummary)
{
    // 150 bets on a digit twice: the second batch passes the issue's ceiling.
    Digits({4}, 150);
    Place();
    Pump();
    EXPECT_EQ(View().NoticeText.str(), "投注4号150注,成功;");
    Digits({4}, 150);
    Place();
    Pump();
    EXPECT_EQ(Unwrapped(View().NoticeText), "投注4号150注失败:超过200注不能再下;");

    // A session tag the server does not know: every bet is bad input.
    dlg->SessionTag = static_cast<WORD>(server->SessionTag() + 1);
    Digits({1, 2}, 1);
    Place();
    Pump();
    EXPECT_EQ(Unwrapped(View().NoticeText), "投注1号1注失败:客户端输入异常;投注2号1注失败:客户端输入异常;");
}

TEST_F(BetServer, AGridBatchMeetsEveryResultCode)
{
    CChongQingShiShiCai& p = View().PanelChongQing;
    panels::ClearPicks(p);
    p.CurrentTab = 0;
    for (int column = 1; column <= 6; ++column)
        p.GridCounts[0][column - 1] = column;
    p.GridCounts[1][0] = 7;
    View().PlayerGold = server->PlayerGold();
    server->ForceBetResults({0, 1, 2, 3, 4, 5, 99});
    ASSERT_EQ(Place().size(), 7u);
    Pump();
    const char* expected = "投注万(单)1注,成功;投注万(双)2注,失败:余额不足20000金币投注万(大)3注,失败:特殊异常"
                           "投注万(小)4注,失败:正在玩游戏投注万(质)5注,失败:客户端输入异常"
                           "投注万(合)6注,失败:超过200注不能再下;";
    EXPECT_EQ(Unwrapped(View().NoticeText), expected);
    EXPECT_EQ(View().NoticeSmall, 1);
    EXPECT_EQ(View().NoticeText.str(), Wrapped(expected, true));
    // Forced results book nothing; the one success cleared the selection.
    EXPECT_TRUE(server->Bets().empty());
    EXPECT_EQ(p.GridCounts[1][0], 0);
}

TEST_F(BetServer, AReBetBatchIsAnsweredRowByRow)
{
    // The bet list as the issue-bets reply leaves it: two rows of the lottery.
    CScrollWnd& list = View().BetListWnd;
    list.ListKind = 2;
    const char* numbers[] = {"5", "1,2"};
    const WORD types[] = {BET_TYPE_DANZHU, BET_TYPE_LIANGMA};
    for (int i = 0; i < 2; ++i) {
        tagBetRow& row = list.BetTable[i];
        row = tagBetRow{};
        std::strcpy(row.szNumbers, numbers[i]);
        row.nBetCount = 3;
        row.wBetType = types[i];
        row.wPosition = 3;
        row.fOdds = 9.0f;
        row.nRowNo = i;
    }
    list.BoxWnd->RowCount = 2;
    list.FillBetRows();
    View().ContinueBetFlag = 1;
    ASSERT_EQ(Place().size(), 2u);
    const size_t before = View().ResultBox.ResultTextBox->GetLineCount();
    Pump();
    ASSERT_EQ(View().ResultBox.ResultTextBox->GetLineCount(), before + 2);
    EXPECT_EQ(CStringW(View().ResultBox.ResultTextBox->GetLine(before)).ToGbk().str(),
              "投注" + list.GetRowText(0).str() + "3注成功;");
    EXPECT_EQ(server->Bets().size(), 2u);
    EXPECT_EQ(View().BetQueueIndex, 2);
}

} // namespace
