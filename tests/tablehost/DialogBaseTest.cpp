// The frame's dialog base: message map, post queue, WM_CLOSE, window timers on the
// frame clock, the game clock, the user record and the channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/CWnd.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/CTablehostView.h"
#include "platform/tablehost/IGameChannel.h"
#include "platform/tablehost/TimerService.h"

namespace {

// Numbers from WM_USER upwards are free for private messages, so this one cannot collide with
// WM_TIMER or WM_CLOSE.
constexpr UINT WM_TEST_A = WM_USER + 1;

// Logs each handler call as a line of text, so a test can compare order and arguments at once. The
// base constructor receives the address of view before view is constructed, so at that point it
// may store the pointer but not use the object.
class TestDlg : public CTablehostDlg {
public:
    TestDlg() : CTablehostDlg(&view) {}
    CTablehostView view{true, 24};
    std::vector<std::string> log;
    // What OnGameTimer returns; false makes the game clock stop.
    bool answer = true;

    bool OnGameTimer(WORD chair, UINT left, UINT id) override
    {
        log.push_back("clock " + std::to_string(chair) + " " + std::to_string(left) + " " + std::to_string(id));
        return answer;
    }
    void OnTimer(UINT_PTR id)
    {
        log.push_back("timer " + std::to_string(id));
        CTablehostDlg::OnTimer(id);
    }
    LRESULT OnTestA(WPARAM w, LPARAM l)
    {
        log.push_back("a " + std::to_string(w) + " " + std::to_string(l));
        return 42;
    }
    DECLARE_MESSAGE_MAP()
};

// Naming CTablehostDlg chains its map behind this one: WM_CLOSE has no entry here and is still
// handled by the base.
BEGIN_MESSAGE_MAP(TestDlg, CTablehostDlg)
    ON_WM_TIMER()
    ON_MESSAGE(WM_TEST_A, OnTestA)
END_MESSAGE_MAP()

struct RecordingChannel : IGameChannel {
    // Holds a copy of the bytes, so a test can inspect a message after the sender's buffer is
    // gone.
    struct Sent {
        WORD main, sub;
        std::vector<unsigned char> bytes;
    };
    std::vector<Sent> sent;
    int ready = 0;
    void SendGameMessage(WORD mainCmd, WORD sub, const void* data, WORD size) override
    {
        auto* p = static_cast<const unsigned char*>(data);
        sent.push_back(Sent{mainCmd, sub, std::vector<unsigned char>(p, p + size)});
    }
    void SendUserReady(const void*, WORD) override { ++ready; }
};

// The timer service and the post queue are shared by the whole process, so both are emptied before
// and after each test. TearDown runs before dlg is destroyed, so no queued message or timer
// outlives the dialog it points to.
class DialogBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TimerService::Instance().Reset();
        AfxDiscardPostedMessages();
    }
    void TearDown() override
    {
        AfxDiscardPostedMessages();
        TimerService::Instance().Reset();
    }
    TestDlg dlg;
};

TEST_F(DialogBaseTest, SendMessageRunsTheHandlerAtOnceThroughTheChainedMap)
{
    EXPECT_EQ(dlg.SendMessage(WM_TEST_A, 3, 4), 42);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"a 3 4"}));
}

TEST_F(DialogBaseTest, PostMessageWaitsForTheLoop)
{
    dlg.PostMessage(WM_TEST_A, 1, 2);
    EXPECT_TRUE(dlg.log.empty());
    // The pump returns how many messages it delivered.
    EXPECT_EQ(AfxPumpPostedMessages(), 1);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"a 1 2"}));
}

// WM_CLOSE sets a flag and destroys nothing. Sent, it takes effect at once; posted, the flag stays
// clear until the queue is pumped.
TEST_F(DialogBaseTest, CloseOnlyAsksTheLoopToEnd)
{
    dlg.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_TRUE(dlg.IsCloseRequested());
    dlg.ClearCloseRequest();
    dlg.PostMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(dlg.IsCloseRequested());
    AfxPumpPostedMessages();
    EXPECT_TRUE(dlg.IsCloseRequested());
}

TEST_F(DialogBaseTest, WindowTimersArriveAsWmTimerOnTheFrameClock)
{
    dlg.SetTimer(202, 1000);
    // Run is given the clock reading in milliseconds, not a step. A timer of 1000 ms set at zero
    // is not due at 999 and is due at 1000.
    TimerService::Instance().Run(999);
    EXPECT_TRUE(dlg.log.empty());
    TimerService::Instance().Run(1000);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"timer 202"}));
    EXPECT_TRUE(dlg.KillTimer(202));
    // The second call finds no timer under that id and reports false.
    EXPECT_FALSE(dlg.KillTimer(202));
    TimerService::Instance().Run(5000);
    EXPECT_EQ(dlg.log.size(), 1u);
}

TEST_F(DialogBaseTest, GameClockCountsDownOncePerSecondToZero)
{
    // The arguments are chair, timer id and seconds, while the log line shows chair, seconds left
    // and id. The count drops before the handler is called, so 3 seconds give 2, 1, 0. Running on
    // to 10000 ms shows that nothing follows zero.
    dlg.SetGameTimer(3, 200, 3);
    for (uint64_t t = 100; t <= 10000; t += 100)
        TimerService::Instance().Run(t);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"clock 3 2 200", "clock 3 1 200", "clock 3 0 200"}));
    EXPECT_FALSE(dlg.IsGameClockRunning());
}

TEST_F(DialogBaseTest, GameClockStopsWhenTheGameAnswersFalse)
{
    dlg.answer = false;
    dlg.SetGameTimer(0, 200, 20);
    for (uint64_t t = 100; t <= 10000; t += 100)
        TimerService::Instance().Run(t);
    // The first tick reports 19 and is answered with false, so the other nineteen never come.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"clock 0 19 200"}));
    EXPECT_FALSE(dlg.IsGameClockRunning());
}

// One gold value from the server goes into both lGold and lRoomGold, replacing the 5 set before.
// An empty chair, or a number past the last chair such as MAX_CHAIR, gives null.
TEST_F(DialogBaseTest, BothGoldBalancesFollowTheServer)
{
    EXPECT_EQ(dlg.GetUserData(0), nullptr);
    tagUserData me{};
    me.lGold = 5;
    dlg.SetMeUser(0, me);
    dlg.SetMeGold(123456);
    const tagUserData* user = dlg.GetUserData(dlg.GetMeChairID());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->lGold, 123456);
    EXPECT_EQ(user->lRoomGold, 123456);
    EXPECT_EQ(dlg.GetUserData(MAX_CHAIR), nullptr);
    EXPECT_EQ(dlg.GetUserData(1), nullptr);
}

TEST_F(DialogBaseTest, SendDataGoesToTheChannel)
{
    // Without a channel SendData reports false. The size is passed separately because the data
    // contains a zero byte, which would end it if it were read as a string.
    EXPECT_FALSE(dlg.SendData(9, "\x02\x00", 2));
    RecordingChannel channel;
    dlg.SetChannel(&channel);
    EXPECT_TRUE(dlg.SendData(9, "\x02\x00", 2));
    EXPECT_TRUE(dlg.SendUserReady(nullptr, 0));
    // The ready signal travels by its own channel method, so only one message is stored. The
    // caller gave just the sub command 9; the main command 100 was added by the dialog.
    ASSERT_EQ(channel.sent.size(), 1u);
    EXPECT_EQ(channel.sent[0].main, 100);
    EXPECT_EQ(channel.sent[0].sub, 9);
    EXPECT_EQ(channel.sent[0].bytes, (std::vector<unsigned char>{2, 0}));
    EXPECT_EQ(channel.ready, 1);
}

TEST(RecordLayout, GoldAndRoomFieldsSitAtTheirBytes)
{
    tagUserData user{};
    user.lGold = 0x01020304;
    user.lRoomGold = -7;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&user);
    // The low byte comes first: 0x01020304 puts 0x04 at byte 168 and 0x01 at byte 171. The next
    // field starts at 172, where -7 (0xfffffff9) shows its low byte 0xf9. Adding or reordering
    // fields ahead of these would move them.
    EXPECT_EQ(bytes[168], 0x04);
    EXPECT_EQ(bytes[171], 0x01);
    EXPECT_EQ(bytes[172], 0xf9);
    tagServerAttribute room{};
    room.lRoomSubKind = 59;
    room.lRoomKind = 10;
    room.wGoldField = 3;
    const auto* r = reinterpret_cast<const unsigned char*>(&room);
    EXPECT_EQ(r[80], 59);
    EXPECT_EQ(r[100], 10);
    EXPECT_EQ(r[108], 3);
}

} // namespace
