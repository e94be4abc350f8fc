// SIGINT and SIGTERM end the client. Each case that sends a signal runs in a child
// forked from the test: it installs the handlers, says it is ready through a pipe,
// then blocks for ever (a start-up stuck in a thread's system call), or polls the
// request as the frame loop does. The child calls only what it needs and leaves
// with _exit. The frame itself takes the request in its main loop and in a modal
// dialog's loop, in the test's own process (the signal raised there is caught).
#include <gtest/gtest.h>

#include <SDL.h>
#include <poll.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/afx/CDialog.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/CTablehostView.h"
#include "platform/tablehost/CZuvTablehostView.h"
#include "platform/tablehost/TablehostFrame.h"
#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/TerminationSignals.h"
#include "platform/tablehost/TimerService.h"

namespace {

// Seconds of the monotonic clock (<chrono> does not build with the GBK literals).
double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The grace of the children that are to be ended by it.
constexpr unsigned kGrace = 1;
// Far more than any of them needs to end: past it the child is taken to hang.
constexpr double kHangSeconds = 10.0;

// How a child ended.
struct Ending {
    bool ended = false;   // by itself (else it was killed at the deadline)
    int status = 0;
    double seconds = 0;   // from the deadline's start
};

std::string Describe(const Ending& e)
{
    if (!e.ended)
        return "still running after " + std::to_string(kHangSeconds) + " s (killed)";
    if (WIFSIGNALED(e.status))
        return std::string("killed by ") + strsignal(WTERMSIG(e.status)) + " after " + std::to_string(e.seconds) + " s";
    return "exited " + std::to_string(WEXITSTATUS(e.status)) + " after " + std::to_string(e.seconds) + " s";
}

// A child running `body` (given the pipe to say it is ready on); it leaves by _exit.
class Child {
public:
    explicit Child(const std::function<void(int readyFd)>& body)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            body(fds[1]);
            _exit(99);
        }
        close(fds[1]);
        m_ready = fds[0];
    }
    ~Child()
    {
        if (m_pid > 0 && !m_reaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_ready >= 0)
            close(m_ready);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return m_pid; }

    // Whether the child said it is ready within the hang limit.
    bool WaitReady()
    {
        pollfd pfd{m_ready, POLLIN, 0};
        char c = 0;
        return poll(&pfd, 1, static_cast<int>(kHangSeconds * 1000)) == 1 && read(m_ready, &c, 1) == 1;
    }

    // Waits up to `seconds` for the child to end, else kills it.
    Ending WaitEnd(double seconds = kHangSeconds)
    {
        Ending e;
        const double start = Now();
        while (true) {
            const pid_t got = waitpid(m_pid, &e.status, WNOHANG);
            e.seconds = Now() - start;
            if (got == m_pid) {
                e.ended = true;
                break;
            }
            if (got < 0 || e.seconds > seconds)
                break;
            usleep(10000);
        }
        if (!e.ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        m_reaped = true;
        return e;
    }

private:
    pid_t m_pid = -1;
    int m_ready = -1;
    bool m_reaped = false;
};

void SayReady(int fd)
{
    const char c = 1;
    if (write(fd, &c, 1) != 1)
        _exit(98);
}

void Block(int signal, bool how)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(how ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

// Stuck for ever: the main thread joins a thread that waits in pause().
[[noreturn]] void BlockForEver()
{
    std::thread stuck([] {
        for (;;)
            pause();
    });
    stuck.join();
    _exit(97);
}

// Whether `signal` sent to the process waits to be delivered (/proc/PID/status).
bool IsPending(pid_t pid, int signal)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("ShdPnd:", 0) == 0 || line.rfind("SigPnd:", 0) == 0) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            if ((mask >> (signal - 1)) & 1)
                return true;
        }
    }
    return false;
}

bool IsDefault(int signal)
{
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return (now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == SIG_DFL;
}

bool IsBlocked(int signal)
{
    sigset_t set;
    pthread_sigmask(SIG_BLOCK, nullptr, &set);
    return sigismember(&set, signal) == 1;
}

// A start-up stuck for ever, under what the launcher left.
struct StuckCase {
    const char* name;
    int signal;
    bool alarmBlocked;   // the launcher blocked SIGALRM (a mask is inherited across exec)
    int ignored;         // a signal the launcher set to ignored, 0: none
};

void PrintTo(const StuckCase& c, std::ostream* os)
{
    *os << c.name;
}

class StuckStartUp : public ::testing::TestWithParam<StuckCase> {};

TEST_P(StuckStartUp, EndsByThatSignalAfterTheGrace)
{
    const StuckCase& c = GetParam();
    Child child([&](int ready) {
        if (c.alarmBlocked)
            Block(SIGALRM, true);
        if (c.ignored != 0)
            std::signal(c.ignored, SIG_IGN);
        const TerminationSignals signals(kGrace);
        SayReady(ready);
        BlockForEver();
    });
    ASSERT_GT(child.Pid(), 0);
    ASSERT_TRUE(child.WaitReady());
    ASSERT_EQ(kill(child.Pid(), c.signal), 0);
    const Ending e = child.WaitEnd();
    ASSERT_TRUE(e.ended && WIFSIGNALED(e.status)) << Describe(e);
    EXPECT_EQ(WTERMSIG(e.status), c.signal) << Describe(e);
    // Not at once: the loop of a start-up that is only slow gets its chance.
    EXPECT_GE(e.seconds, 0.5) << Describe(e);
}

INSTANTIATE_TEST_SUITE_P(Launchers, StuckStartUp,
                         ::testing::Values(StuckCase{"Term", SIGTERM, false, 0}, StuckCase{"Int", SIGINT, false, 0},
                                           StuckCase{"TermWithAlarmBlocked", SIGTERM, true, 0},
                                           StuckCase{"TermWithIntIgnored", SIGTERM, false, SIGINT}),
                         [](const ::testing::TestParamInfo<StuckCase>& info) { return std::string(info.param.name); });

class Requests : public ::testing::TestWithParam<int> {};

// The loop takes the request once, cancels the timer and ends in its own time:
// the child lives well past the grace, the handlers already put back, and exits 0.
TEST_P(Requests, TheLoopTakesTheRequestAndEndsInOrder)
{
    const int signal = GetParam();
    Child child([&](int ready) {
        {
            const TerminationSignals signals(kGrace);
            SayReady(ready);
            const double start = Now();
            while (!TerminationSignals::TakeRequest()) {
                if (Now() - start > 8)
                    _exit(1);   // never came
                usleep(5000);
            }
            if (TerminationSignals::TakeRequest())
                _exit(2);   // taken twice
        }
        usleep((kGrace * 1000 + 1500) * 1000);
        _exit(0);
    });
    ASSERT_GT(child.Pid(), 0);
    ASSERT_TRUE(child.WaitReady());
    ASSERT_EQ(kill(child.Pid(), signal), 0);
    const Ending e = child.WaitEnd();
    EXPECT_TRUE(e.ended && WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0) << Describe(e);
}

// A signal the launcher set to ignored stays ignored, while installed and after.
TEST_P(Requests, AnInheritedIgnoreStaysIgnored)
{
    const int signal = GetParam();
    Child child([&](int ready) {
        std::signal(signal, SIG_IGN);
        {
            const TerminationSignals signals(kGrace);
            if (signals.Catches(signal))
                _exit(3);
            SayReady(ready);
            const double start = Now();
            while (Now() - start < kGrace + 1.5) {
                if (TerminationSignals::TakeRequest())
                    _exit(1);
                usleep(5000);
            }
        }
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        _exit(now.sa_handler == SIG_IGN ? 0 : 2);
    });
    ASSERT_GT(child.Pid(), 0);
    ASSERT_TRUE(child.WaitReady());
    ASSERT_EQ(kill(child.Pid(), signal), 0);
    const Ending e = child.WaitEnd();
    EXPECT_TRUE(e.ended && WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0) << Describe(e);
}

INSTANTIATE_TEST_SUITE_P(Signals, Requests, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Int");
                         });

struct TwiceCase {
    const char* name;
    int first;
    int second;
};

void PrintTo(const TwiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class SecondSignal : public ::testing::TestWithParam<TwiceCase> {};

// With a grace far longer than the wait, the second signal ends a stuck
// start-up at once, by that second signal.
TEST_P(SecondSignal, EndsAtOnce)
{
    const TwiceCase& c = GetParam();
    Child child([&](int ready) {
        const TerminationSignals signals(600);
        SayReady(ready);
        BlockForEver();
    });
    ASSERT_GT(child.Pid(), 0);
    ASSERT_TRUE(child.WaitReady());
    ASSERT_EQ(kill(child.Pid(), c.first), 0);
    // Two signals of a kind sent together may arrive as one: the second goes
    // once the first has been delivered.
    const double start = Now();
    while (IsPending(child.Pid(), c.first) && Now() - start < 5)
        usleep(5000);
    ASSERT_FALSE(IsPending(child.Pid(), c.first));
    ASSERT_EQ(kill(child.Pid(), c.second), 0);
    const Ending e = child.WaitEnd();
    ASSERT_TRUE(e.ended && WIFSIGNALED(e.status)) << Describe(e);
    EXPECT_EQ(WTERMSIG(e.status), c.second) << Describe(e);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SecondSignal,
                         ::testing::Values(TwiceCase{"TermTerm", SIGTERM, SIGTERM}, TwiceCase{"IntInt", SIGINT, SIGINT},
                                           TwiceCase{"TermInt", SIGTERM, SIGINT}),
                         [](const ::testing::TestParamInfo<TwiceCase>& info) { return std::string(info.param.name); });

// Installed, SDL is told to leave the signals alone and SIGALRM gets through; gone,
// all is as it was, and the next one installs afresh. One at a time.
TEST(TerminationSignalsInstall, PutsBackWhatItChanged)
{
    ASSERT_TRUE(IsDefault(SIGTERM) && IsDefault(SIGINT) && IsDefault(SIGALRM));
    Block(SIGALRM, true);
    {
        const TerminationSignals signals;
        EXPECT_TRUE(signals.Catches(SIGTERM));
        EXPECT_TRUE(signals.Catches(SIGINT));
        EXPECT_FALSE(IsDefault(SIGTERM));
        EXPECT_FALSE(IsDefault(SIGINT));
        EXPECT_FALSE(IsDefault(SIGALRM));
        EXPECT_FALSE(IsBlocked(SIGALRM));
        EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE));
        const TerminationSignals another;
        EXPECT_FALSE(another.Catches(SIGTERM));
        EXPECT_FALSE(another.Catches(SIGINT));
    }
    EXPECT_TRUE(IsDefault(SIGTERM));
    EXPECT_TRUE(IsDefault(SIGINT));
    EXPECT_TRUE(IsDefault(SIGALRM));
    EXPECT_TRUE(IsBlocked(SIGALRM));
    EXPECT_FALSE(SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE));
    EXPECT_FALSE(TerminationSignals::TakeRequest());
    Block(SIGALRM, false);
    {
        const TerminationSignals again;
        EXPECT_TRUE(again.Catches(SIGTERM));
        EXPECT_FALSE(TerminationSignals::TakeRequest());
    }
    EXPECT_TRUE(IsDefault(SIGTERM));
}

// The frame: the settings dialog (template 175) and a view.
class SettingsDialog : public CDialog {
public:
    SettingsDialog() : CDialog(175) {}
};

class GameDlg : public CTablehostDlg {
public:
    GameDlg() : CTablehostDlg(&old) { SetZuvGameView(&view); }
    CTablehostView old{true, 24};
    CZuvTablehostView view;
    int settingsResult = -1;
    bool InitGameClient() override { return true; }
    void ShowGameOption() override
    {
        SettingsDialog dialog;
        settingsResult = static_cast<int>(dialog.DoModal());
    }
};

TablehostOptions HeadlessMinute()
{
    TablehostOptions o;
    o.headless = true;
    o.seconds = 60;
    o.fps = 20;
    o.dataDir = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
    return o;
}

// A signal during the run closes the dialog as a closed window does, from the
// main loop and from a modal dialog's loop alike, and the run ends at once, not
// at the end of its minute. (A long grace: the test's process is not ended.)
class FrameTakesTheRequest : public ::testing::TestWithParam<bool> {};

TEST_P(FrameTakesTheRequest, AndTheDialogIsClosed)
{
    const bool inSettings = GetParam();
    const TerminationSignals signals(600);
    ASSERT_TRUE(signals.Catches(SIGTERM));
    GameDlg dlg;
    TablehostFrame frame(HeadlessMinute());
    std::string error;
    ASSERT_TRUE(frame.Open(error) && frame.Start(&dlg, error)) << error;
    int key = 0;
    bool raisedInSettings = false;
    TimerService::Instance().Set(&key, 1, 500, [&](unsigned) {
        TimerService::Instance().Kill(&key, 1);
        raisedInSettings = frame.ModalWindow() != nullptr;
        raise(SIGTERM);
    });
    if (inSettings)
        frame.Key(TablehostKeys::F2);
    EXPECT_EQ(frame.Run(), 0);
    EXPECT_EQ(raisedInSettings, inSettings);
    EXPECT_TRUE(dlg.IsCloseRequested());
    EXPECT_LT(frame.Clock().NowMs(), 2000u);
    if (inSettings) {
        EXPECT_EQ(dlg.settingsResult, IDCANCEL);
    }
    EXPECT_FALSE(TerminationSignals::TakeRequest());   // taken once, by the frame
    frame.Stop();
}

INSTANTIATE_TEST_SUITE_P(Loops, FrameTakesTheRequest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "InTheSettings" : "InTheMainLoop");
                         });

} // namespace
