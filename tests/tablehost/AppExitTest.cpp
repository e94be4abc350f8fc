// The process ends while the frame loop runs: exit() called from inside a frame
// (as the display library does when the connection to the display is lost), or
// main returning after an exception left the loop. The application object is made
// first, as the program's global one is, so the frame's own statics (the focus
// handler, the timers, the fonts, the text cache) are destroyed before it. The
// process must end with its own status, not a signal, and with nothing reported
// as leaked (under the sanitizers a report would change the status).
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/afx/CWinApp.h"
#include "platform/tablehost/CTablehostApp.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/CTablehostView.h"
#include "platform/tablehost/CZuvTablehostView.h"
#include "platform/tablehost/TablehostFrame.h"

namespace {

constexpr int kExitStatus = 7;
constexpr int kCaughtStatus = 5;
// The frames drawn before the dialog ends the process (at 20 frames a second).
constexpr UINT kLeaveAfterMs = 500;

enum class Leave { Exit, Throw };
Leave g_leave = Leave::Exit;

// A dialog that, half a second into the run, leaves the loop the way the test asks.
class LeavingDlg : public CTablehostDlg {
public:
    LeavingDlg() : CTablehostDlg(&old) { SetZuvGameView(&view); }
    CTablehostView old{true, 24};
    CZuvTablehostView view;

    bool InitGameClient() override
    {
        SetTimer(IDT_FRAME_TIMER_203, kLeaveAfterMs);
        return true;
    }
    void OnTimer(UINT_PTR id)
    {
        if (id != IDT_FRAME_TIMER_203)
            return;
        if (g_leave == Leave::Throw)
            throw std::runtime_error("thrown inside the frame loop");
        std::exit(kExitStatus);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LeavingDlg, CTablehostDlg)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class LeavingApp : public CTablehostApp {
public:
    CTablehostDlg* CreateClientDialog() override { return new LeavingDlg(); }
};

// In the program's order: the application object (static, made before anything of
// the frame), the command line, then AfxWinMain, as main does.
[[noreturn]] void RunTheProgram(Leave leave)
{
    g_leave = leave;
    static LeavingApp app;
    TablehostOptions options;
    options.headless = true;
    options.seconds = 60;
    options.fps = 20;
    options.dataDir = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
    app.SetOptions(options);
    try {
        std::exit(AfxWinMain());
    } catch (const std::exception&) {
        std::exit(kCaughtStatus);
    }
}

class AppExitTest : public ::testing::Test {
protected:
    // Each child starts afresh (a new process), so that nothing of the frame exists
    // before its application object, as in the program.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(AppExitTest, ExitCalledInsideTheLoopEndsWithItsStatus)
{
    EXPECT_EXIT(RunTheProgram(Leave::Exit), ::testing::ExitedWithCode(kExitStatus), "");
}

TEST_F(AppExitTest, AnExceptionOutOfTheLoopEndsWithMainsStatus)
{
    EXPECT_EXIT(RunTheProgram(Leave::Throw), ::testing::ExitedWithCode(kCaughtStatus), "");
}

} // namespace
