// A headless frame: hook order, message delivery from the loop only, the game
// clock started from the command line, the settings dialog's nested loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/CDialog.h"
#include "platform/afx/CWnd.h"
#include "platform/gameserver/GameServer.h"
#include "platform/tablehost/CChatWiew.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/CTablehostView.h"
#include "platform/tablehost/CZuvTablehostView.h"
#include "platform/tablehost/DialogWindow.h"
#include "platform/tablehost/TablehostFrame.h"
#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/TimerService.h"

namespace {

// One log for the dialog and both views, so the order of calls across the three objects can be
// compared. It outlives each test, so SetUp clears it.
std::vector<std::string> g_hooks;

class HookView : public CZuvTablehostView {
public:
    void InitResource() override
    {
        // Records the size and position as well, which shows that the frame has already placed the
        // view when this hook runs.
        g_hooks.push_back("view InitResource " + std::to_string(getWidth()) + "x" + std::to_string(getHeight()) +
                          " at " + std::to_string(getX()) + "," + std::to_string(getY()));
    }
};

class HookChat : public CChatWiew {
public:
    void InitResource() override
    {
        g_hooks.push_back("chat InitResource");
        CChatWiew::InitResource();
    }
};

// Ticks box 1002 and leaves 1000 alone, so the nested loop test can tell a state set at start from
// one changed by a click.
class OptionDialog : public CDialog {
public:
    OptionDialog() : CDialog(175) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowText("游戏配置");
        CheckDlgButton(1002, BST_CHECKED);
        return TRUE;
    }
};

class HookDlg : public CTablehostDlg {
public:
    HookDlg() : CTablehostDlg(&old) { SetZuvGameView(&view); }
    CTablehostView old{true, 24};
    HookView view;
    // True only while SendData is on the call stack. If OnGameMessage sees it set, the server's
    // answer came back inside the send instead of from the loop.
    bool inSend = false;
    bool deliveredInsideSend = false;
    std::vector<WORD> received;
    int optionResult = -1;
    bool lookon = false;
    std::vector<UINT> clock;

    CChatWiew* CreateChatView() override
    {
        g_hooks.push_back("CreateChatView");
        return new HookChat();
    }
    bool InitGameClient() override
    {
        g_hooks.push_back("InitGameClient");
        return true;
    }
    void ApplyServerAttribute() override
    {
        g_hooks.push_back("ApplyServerAttribute kind " + std::to_string(GetServerAttribute()->lRoomKind));
        WORD kind = static_cast<WORD>(GetServerAttribute()->lRoomKind);
        inSend = true;
        // The selection is a two-byte value, so the kind is narrowed to a WORD first and the size
        // of 2 matches it.
        SendData(9, &kind, 2);
        inSend = false;
    }
    bool OnGameMessage(WORD sub, const void*, WORD) override
    {
        if (inSend)
            deliveredInsideSend = true;
        received.push_back(sub);
        return true;
    }
    bool OnGameTimer(WORD, UINT left, UINT id) override
    {
        if (id == 200)
            clock.push_back(left);
        return true;
    }
    void OnTimer(UINT_PTR id)
    {
        // Nothing in this dialog sets timer 202; it arrives when the frame is started with
        // startGameClock. It is used once: it starts the 20 second clock and then removes itself,
        // as a repeat would restart the count.
        if (id == 202) {
            SetGameTimer(GetMeChairID(), 200, 20);
            KillTimer(202);
        }
    }
    void ShowGameOption() override
    {
        OptionDialog dialog;
        // DoModal returns only when the dialog has ended, so the box is read after its window is
        // closed and the dialog object must still hold the state.
        optionResult = static_cast<int>(dialog.DoModal());
        lookon = dialog.IsDlgButtonChecked(1000) == BST_CHECKED;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HookDlg, CTablehostDlg)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TablehostOptions Headless(double seconds)
{
    // The time limit ends the loop by itself. Tests that end it another way pass 60 seconds, so
    // the limit cannot be what stopped them.
    TablehostOptions o;
    o.headless = true;
    o.seconds = seconds;
    o.fps = 20;
    o.dataDir = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
    return o;
}

class FrameRunTest : public ::testing::Test {
protected:
    void SetUp() override { g_hooks.clear(); }
};

TEST_F(FrameRunTest, HooksRunInOrderAndMessagesArriveFromTheLoopOnly)
{
    // Declared before the frame and so destroyed after it: the frame holds a pointer to the dialog
    // and must never outlive it.
    HookDlg dlg;
    TablehostOptions options = Headless(2.0);
    options.roomKind = 3;
    TablehostFrame frame(options);
    std::string error;
    ASSERT_TRUE(frame.Open(error)) << error;
    ASSERT_TRUE(frame.Start(&dlg, error)) << error;
    // The game client is set up before its view loads resources, and the room's attributes come
    // last, when both are ready. The selection sent from that last hook is what the first received
    // message answers.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"CreateChatView", "chat InitResource", "InitGameClient",
                                                 "view InitResource 1000x700 at 0,0",
                                                 "ApplyServerAttribute kind 3"}));
    EXPECT_TRUE(dlg.received.empty());   // nothing before the loop runs
    EXPECT_EQ(frame.Run(), 0);
    EXPECT_FALSE(dlg.deliveredInsideSend);
    ASSERT_FALSE(dlg.received.empty());
    EXPECT_EQ(dlg.received.front(), 9);   // the answer to the selection
    // The loop ends on a frame boundary, so the clock may stand a little past the limit but not
    // before it.
    EXPECT_GE(frame.Clock().NowMs(), 2000u);
    EXPECT_EQ(dlg.GetMeUserData()->lGold, frame.Server()->PlayerGold());
    frame.Stop();
}

TEST_F(FrameRunTest, TheServerStartsAtTheCommandLinesStartTime)
{
    HookDlg dlg;
    TablehostOptions options;
    std::string error;
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--headless", "--start-time", "2016-03-07 12:00:00"},
                                      options, error),
              TablehostOptions::ParseResult::Ok)
        << error;
    options.dataDir = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
    TablehostFrame frame(options);
    // Start runs only if Open succeeded, and the error printed is that of the step that failed.
    ASSERT_TRUE(frame.Open(error) && frame.Start(&dlg, error)) << error;
    frame.Frame();
    // An issue text begins with its date as eight digits, so a start on 2016-03-07 gives
    // "20160307" for both lotteries asked about.
    EXPECT_EQ(frame.Server()->OpenIssueText(3).substr(0, 8), "20160307");
    EXPECT_EQ(frame.Server()->OpenIssueText(2).substr(0, 8), "20160307");
    frame.Stop();
}

TEST_F(FrameRunTest, CloseEndsTheLoopAfterTheFrame)
{
    HookDlg dlg;
    TablehostFrame frame(Headless(60.0));
    std::string error;
    ASSERT_TRUE(frame.Open(error)) << error;
    ASSERT_TRUE(frame.Start(&dlg, error)) << error;
    EXPECT_TRUE(frame.Frame());
    // Posting only queues the request. The next frame delivers it, completes, and then returns
    // false.
    dlg.PostMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(frame.Frame());
    EXPECT_TRUE(dlg.IsCloseRequested());
    frame.Stop();
}

TEST_F(FrameRunTest, TheGameClockStartsOnlyWhenAskedFor)
{
    {
        // The inner block destroys the first dialog and frame before the second pair is made, so
        // the two runs do not overlap.
        HookDlg dlg;
        TablehostFrame frame(Headless(3.0));
        std::string error;
        ASSERT_TRUE(frame.Open(error) && frame.Start(&dlg, error)) << error;
        frame.Run();
        EXPECT_TRUE(dlg.clock.empty());
        frame.Stop();
    }
    HookDlg dlg;
    // The clock needs 20 seconds and starts only after timer 202 has fired, so the run is 22
    // seconds long to leave room for that delay.
    TablehostOptions options = Headless(22.0);
    options.startGameClock = true;
    options.fps = 10;
    TablehostFrame frame(options);
    std::string error;
    ASSERT_TRUE(frame.Open(error) && frame.Start(&dlg, error)) << error;
    frame.Run();
    // Counting from 19 down to 0 makes twenty ticks.
    ASSERT_EQ(dlg.clock.size(), 20u);
    EXPECT_EQ(dlg.clock.front(), 19u);
    EXPECT_EQ(dlg.clock.back(), 0u);
    frame.Stop();
}

TEST_F(FrameRunTest, F2RunsTheSettingsInANestedLoopThatKeepsTheFrameGoing)
{
    HookDlg dlg;
    TablehostFrame frame(Headless(60.0));
    std::string error;
    ASSERT_TRUE(frame.Open(error) && frame.Start(&dlg, error)) << error;
    frame.Frame();
    uint64_t before = frame.Clock().NowMs();
    // The nested loop: tick the lookon box, then OK, each from inside a frame.
    int step = 0;
    // The timer has to be set before F2 is handled, because Frame does not return until the dialog
    // ends. The address of step serves as the timer's owner. The callback refers to locals of this
    // test, so its second call removes the timer before they go out of scope.
    TimerService::Instance().Set(&step, 1, 500, [&](unsigned) {
        DialogWindow* window = frame.ModalWindow();
        ASSERT_NE(window, nullptr);
        if (step == 0) {
            EXPECT_TRUE(window->IsBoxChecked(1002));
            EXPECT_FALSE(window->IsBoxChecked(1000));
            gui::Widget* box = window->FindControl(1000);
            int x = 0, y = 0;
            // Mouse input is in frame coordinates, so the box's position is needed in those and
            // not relative to its window. Three pixels further in lands inside the box, and press
            // and release at the same point make a click.
            box->getAbsolutePosition(x, y);
            frame.Input().MousePress(x + 3, y + 3, 1);
            frame.Input().MouseRelease(x + 3, y + 3, 1);
        } else {
            frame.Key(TablehostKeys::Enter);   // the default button: OK
            TimerService::Instance().Kill(&step, 1);
        }
        ++step;
    });
    frame.Key(TablehostKeys::F2);
    frame.Frame();   // runs the dialog until OK
    EXPECT_EQ(dlg.optionResult, IDOK);
    EXPECT_TRUE(dlg.lookon);
    // The callback ran at 500 and at 1000 ms after the start, which is possible only if the nested
    // loop kept moving the frame's clock.
    EXPECT_GE(frame.Clock().NowMs(), before + 1000);   // the clock went on meanwhile
    EXPECT_EQ(frame.ModalWindow(), nullptr);
    frame.Stop();
}

TEST_F(FrameRunTest, EscapeCancelsTheSettings)
{
    HookDlg dlg;
    TablehostFrame frame(Headless(60.0));
    std::string error;
    ASSERT_TRUE(frame.Open(error) && frame.Start(&dlg, error)) << error;
    int dummy = 0;
    TimerService::Instance().Set(&dummy, 1, 100, [&](unsigned) {
        // Removed first so that Escape is pressed just once. By the time this fires, the frame
        // that handled F2 is inside the dialog's loop, so the key goes to the dialog.
        TimerService::Instance().Kill(&dummy, 1);
        frame.Key(TablehostKeys::Escape);
    });
    frame.Key(TablehostKeys::F2);
    frame.Frame();
    EXPECT_EQ(dlg.optionResult, IDCANCEL);
    frame.Stop();
}

} // namespace
