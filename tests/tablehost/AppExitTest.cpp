// The process ends while the frame loop runs: exit() called from inside a frame
// (as the display library does when the connection to the display is lost), or
// main returning after an exception left the loop. The application object is made
// first, as the program's global one is, so the frame's own statics (the focus
// handler, the timers, the fonts, the text cache) are destroyed before it. The
// process must end with its own status, not a signal, and with nothing reported
// as leaked (under the sanitizers a report would change the status). And the
// ordinary way out, the dialog closed: the run is torn down before AfxWinMain
// returns, not left to the operating system.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/afx/CWinApp.h"
#include "platform/tablehost/CGlobalUnits.h"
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

enum class Leave { Exit, Throw, Close };
Leave g_leave = Leave::Exit;
bool g_dialogDestroyed = false;
// The top window of the frame, while the frame runs.
const void* g_frameTop = nullptr;

// A dialog that, half a second into the run, leaves the loop the way the test asks.
class LeavingDlg : public CTablehostDlg {
public:
    LeavingDlg() : CTablehostDlg(&old) { SetZuvGameView(&view); }
    ~LeavingDlg() override { g_dialogDestroyed = true; }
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
        if (g_leave == Leave::Close) {
            g_frameTop = CGlobalUnits::GetTopWindow();
            KillTimer(IDT_FRAME_TIMER_203);
            PostMessage(WM_CLOSE, 0, 0);
            return;
        }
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
    // The top window without a frame, made now: the frame's replaces it while
    // the frame lives.
    const void* builtInTop = leave == Leave::Close ? CGlobalUnits::GetTopWindow() : nullptr;
    try {
        const int status = AfxWinMain();
        if (leave == Leave::Close) {
            // What the run left, said before exit() could destroy anything. The
            // frame's destructor hands the top window back to the built-in one.
            const bool frameGone = app.GetFrame() == nullptr && g_frameTop != nullptr && g_frameTop != builtInTop &&
                                   static_cast<const void*>(CGlobalUnits::GetTopWindow()) == builtInTop;
            std::fprintf(stderr, "after the run: dialog %s, frame %s\n", g_dialogDestroyed ? "destroyed" : "alive",
                         frameGone ? "destroyed" : "alive");
        }
        std::exit(status);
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

// Leak checking counts what is still reachable as no leak, so the child says
// for itself what the run left when AfxWinMain returned.
TEST_F(AppExitTest, ClosingTheDialogTearsTheRunDownBeforeAfxWinMainReturns)
{
    EXPECT_EXIT(RunTheProgram(Leave::Close), ::testing::ExitedWithCode(0),
                "after the run: dialog destroyed, frame destroyed");
}

} // namespace
