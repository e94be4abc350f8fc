// The choice of a window's renderer: SDL's accelerated renderer unless it runs
// on a software rasteriser, what the user set kept. As a function of the
// rasteriser's name and the environment, and through real windows on a
// virtual X server when Xvfb is installed. The probe's child, replaced by
// one that misbehaves, through the probe's own machinery.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/ptrace.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/afx/CWnd.h"
#include "platform/tablehost/render/RendererChoice.h"
#include "platform/tablehost/render/SdlDisplay.h"
#include "tests/render/XvfbWindow.h"

namespace {

struct ChoiceCase {
    const char* glRenderer;
    const char* renderDriver;             // SDL_RENDER_DRIVER, null: not set
    const char* framebufferAcceleration;  // SDL_FRAMEBUFFER_ACCELERATION, null: not set
    bool software;
    bool framebufferOff;
};

TEST(RendererChoiceTest, SoftwareRasterisersGiveWayAndWhatTheUserSetIsKept)
{
    const ChoiceCase cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, nullptr, true, true},
        {"softpipe", nullptr, nullptr, true, true},
        {"Software Rasterizer (SWRast)", nullptr, nullptr, true, true},
        {"LLVMPIPE", nullptr, nullptr, true, true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", nullptr, nullptr, false, false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", nullptr, nullptr, false, false},
        {"", nullptr, nullptr, false, false},  // not an OpenGL renderer, or unknown
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "opengl", nullptr, false, false},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "software", nullptr, false, false},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "", nullptr, true, true},  // empty is not set
        {"llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, "1", true, false},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, "0", true, false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", nullptr, "0", false, false},
    };
    for (const ChoiceCase& c : cases) {
        RendererChoice::UserEnvironment user;
        user.renderDriver = c.renderDriver;
        user.framebufferAcceleration = c.framebufferAcceleration;
        const RendererChoice::Decision d = RendererChoice::Decide(c.glRenderer, user);
        const std::string what = std::string(c.glRenderer) + " / " + (c.renderDriver ? c.renderDriver : "(unset)") +
                                 " / " + (c.framebufferAcceleration ? c.framebufferAcceleration : "(unset)");
        EXPECT_EQ(d.softwareRenderer, c.software) << what;
        EXPECT_EQ(d.framebufferAccelerationOff, c.framebufferOff) << what;
    }
}

struct ProbeCase {
    const char* text;                     // what the probe's child told
    int signal;                           // the signal it died of, 0: none
    bool late;                            // stopped at the deadline
    int startError;                       // errno of the fork that failed, 0: started
    int exitStatus;                       // the status it exited with, 0: a clean exit or none
    int waitError;                        // errno of the wait that failed, 0: its end is known
    const char* renderDriver;             // SDL_RENDER_DRIVER, null: not set
    const char* framebufferAcceleration;  // SDL_FRAMEBUFFER_ACCELERATION, null: not set
    bool software;
    bool framebufferOff;
};

TEST(RendererChoiceTest, AProbeChildThatCrashedHungFailedOrNeverStartedGivesTheSoftwareRenderer)
{
    const ProbeCase cases[] = {
        {"", SIGSEGV, false, 0, 0, 0, nullptr, nullptr, true, true},
        {"", SIGABRT, false, 0, 0, 0, nullptr, nullptr, true, true},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", SIGBUS, false, 0, 0, 0, nullptr, nullptr, true, true},  // whatever it told before
        {"", SIGSEGV, false, 0, 0, 0, nullptr, "1", true, false},   // the user's framebuffer setting is kept
        {"", SIGSEGV, false, 0, 0, 0, "opengl", nullptr, false, false},  // and the driver the user chose
        {"", SIGSEGV, false, 0, 0, 0, "", nullptr, true, true},     // empty is not set
        {"", 0, true, 0, 0, 0, nullptr, nullptr, true, true},       // a driver that hangs
        {"", 0, true, 0, 0, 0, nullptr, "1", true, false},
        {"", 0, true, 0, 0, 0, "opengl", nullptr, false, false},
        {"", 0, false, EAGAIN, 0, 0, nullptr, nullptr, true, true}, // no process could be started to try it
        {"", 0, false, EAGAIN, 0, 0, "opengles2", nullptr, false, false},
        {"", 0, false, 0, 1, 0, nullptr, nullptr, true, true},      // exited with a failure (Xlib's error handler)
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", 0, false, 0, 1, 0, nullptr, nullptr, true, true},  // whatever it told before
        {"", 0, false, 0, 2, 0, nullptr, "1", true, false},
        {"", 0, false, 0, 1, 0, "opengl", nullptr, false, false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", 0, false, 0, 0, ECHILD, nullptr, nullptr, true, true},  // its end unknown
        {"", 0, false, 0, 0, ECHILD, nullptr, "0", true, false},
        {"", 0, false, 0, 0, ECHILD, "opengl", nullptr, false, false},
        {"", 0, true, 0, 0, ECHILD, nullptr, nullptr, true, true},  // killed for its lateness, then not to be found
        {"", 0, false, 0, 0, 0, nullptr, nullptr, false, false},    // no answer: the accelerated renderer, as before
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0, false, 0, 0, 0, nullptr, nullptr, true, true},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", 0, false, 0, 0, 0, nullptr, nullptr, false, false},
    };
    for (const ProbeCase& c : cases) {
        RendererChoice::ChildAnswer probe;
        probe.text = c.text;
        probe.signal = c.signal;
        probe.late = c.late;
        probe.startError = c.startError;
        probe.exitStatus = c.exitStatus;
        probe.waitError = c.waitError;
        RendererChoice::UserEnvironment user;
        user.renderDriver = c.renderDriver;
        user.framebufferAcceleration = c.framebufferAcceleration;
        const RendererChoice::Decision d = RendererChoice::Decide(probe, user);
        const std::string what = std::string(c.text) + " / signal " + std::to_string(c.signal) +
                                 (c.late ? " / late" : "") + " / start error " + std::to_string(c.startError) +
                                 " / exit status " + std::to_string(c.exitStatus) + " / wait error " +
                                 std::to_string(c.waitError) + " / " +
                                 (c.renderDriver ? c.renderDriver : "(unset)") + " / " +
                                 (c.framebufferAcceleration ? c.framebufferAcceleration : "(unset)");
        EXPECT_EQ(d.softwareRenderer, c.software) << what;
        EXPECT_EQ(d.framebufferAccelerationOff, c.framebufferOff) << what;
    }
}

TEST(RendererChoiceTest, NotAnOpenGlRendererHasNoRasteriserName)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(RendererChoice::GlRendererOf(renderer), "");
    EXPECT_EQ(RendererChoice::GlRendererOf(nullptr), "");
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A probe's child that misbehaves. Besides its answer it tells the test the
// processes it is or starts, through a pipe of the test's own.
class ProbeChild : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe2(side, O_CLOEXEC), 0); }

    void TearDown() override
    {
        for (pid_t pid : strays)
            if (pid > 0)
                kill(pid, SIGKILL);
        close(side[0]);
        close(side[1]);
    }

    // In the child: one process id for the test.
    void Tell(pid_t pid) const
    {
        if (write(side[1], &pid, sizeof pid) != sizeof pid)
            _exit(3);
    }

    // In the test: the next process id the child told, -1 when none came.
    pid_t Heard() const
    {
        pid_t pid = -1;
        pollfd pfd{side[0], POLLIN, 0};
        if (poll(&pfd, 1, 5000) != 1 || read(side[0], &pid, sizeof pid) != sizeof pid)
            return -1;
        return pid;
    }

    static double SecondsSince(uint64_t startMs) { return static_cast<double>(AfxTickCountMs() - startMs) / 1000.0; }

    // Reaps a child of the test within 5 s; false if it could not.
    static bool ReapedWithin5s(pid_t pid)
    {
        for (int i = 0; i < 500; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return true;
            usleep(10000);
        }
        return false;
    }

    int side[2]{-1, -1};
    std::vector<pid_t> strays;  // killed at the end of the test
};

TEST_F(ProbeChild, OneThatTricklesIsCutOffAtTheDeadlineAndReaped)
{
    const uint64_t start = AfxTickCountMs();
    const RendererChoice::ChildAnswer answer = RendererChoice::AskChild(
        [this](int fd) {
            Tell(getpid());
            for (int i = 0; i < 200; ++i) {  // one byte every 100 ms for 20 s
                if (write(fd, "x", 1) != 1)
                    return;
                usleep(100000);
            }
        },
        300);
    const double seconds = SecondsSince(start);
    EXPECT_EQ(answer.text, "") << "an answer cut off is no answer";
    EXPECT_EQ(answer.signal, 0) << "the kill for its lateness is not a crash of the child";
    EXPECT_TRUE(answer.late);
    EXPECT_GE(seconds, 0.29) << "the deadline is kept, not cut short";
    EXPECT_LT(seconds, 3.0) << "each byte must not stretch the deadline";
    const pid_t child = Heard();
    ASSERT_GT(child, 0);
    errno = 0;
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1) << "the child killed is reaped";
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProbeChild, AProgramItStartsDoesNotHoldTheAnswerBack)
{
    const uint64_t start = AfxTickCountMs();
    const RendererChoice::ChildAnswer answer = RendererChoice::AskChild(
        [this](int fd) {
            // As a launcher that a library starts: a program that outlives the
            // child, started with the child's descriptors.
            const pid_t program = fork();
            if (program == 0) {
                const int null = open("/dev/null", O_RDWR);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
                execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
                _exit(127);
            }
            Tell(program);
            if (write(fd, "llvmpipe", 8) != 8)
                _exit(3);
        },
        5000);
    const double seconds = SecondsSince(start);
    const pid_t program = Heard();
    strays.push_back(program);
    ASSERT_GT(program, 0);
    std::string running;
    std::ifstream(std::string("/proc/") + std::to_string(program) + "/comm") >> running;
    ASSERT_EQ(running, "sleep") << "the program the child started is still running";
    EXPECT_EQ(answer.text, "llvmpipe");
    EXPECT_EQ(answer.signal, 0);
    EXPECT_FALSE(answer.late);
    EXPECT_EQ(answer.startError, 0);
    EXPECT_LT(seconds, 2.5) << "the answer is in once the child has left";
}

TEST_F(ProbeChild, OneKilledThatCannotBeReapedIsLeftBehind)
{
    // A child that a tracer holds: once killed it is a zombie only the tracer
    // sees, and its parent cannot reap it until the tracer lets it go.
    const uint64_t start = AfxTickCountMs();
    const RendererChoice::ChildAnswer answer = RendererChoice::AskChild(
        [this](int fd) {
            const pid_t self = getpid();
            int ready[2];
            if (pipe(ready) != 0)
                _exit(3);
            const pid_t tracer = fork();
            if (tracer == 0) {
                close(fd);
                const char seized = ptrace(PTRACE_SEIZE, self, nullptr, nullptr) == 0 ? 'y' : 'n';
                if (write(ready[1], &seized, 1) != 1)
                    _exit(3);
                sleep(30);
                _exit(0);
            }
            char seized = 'n';
            if (read(ready[0], &seized, 1) != 1)
                seized = 'n';
            Tell(tracer);
            Tell(seized == 'y' ? self : -1);
            pause();  // and never answers
        },
        300);
    const double seconds = SecondsSince(start);
    const pid_t tracer = Heard();
    const pid_t child = Heard();
    strays.push_back(tracer);
    ASSERT_GT(tracer, 0);
    if (child <= 0)
        GTEST_SKIP() << "a process cannot trace another here";
    EXPECT_EQ(answer.text, "");
    EXPECT_EQ(answer.signal, 0);
    EXPECT_LT(seconds, 3.0) << "the probe gives up on a child it cannot reap";
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the child was left to its tracer";
    // Once the tracer is gone the child is the test's to reap.
    kill(tracer, SIGKILL);
    EXPECT_TRUE(ReapedWithin5s(child));
}

TEST_F(ProbeChild, OneReapedByAnotherWaiterHasAnEndThatCannotBeKnown)
{
    // Another waiter in the process (a library's thread waiting for its own
    // children) reaps the probe's child after its whole answer and a clean
    // exit, while a program the child started still holds the pipe open:
    // once the pipe closes, the probe finds no child to wait for.
    pid_t holder = -1;
    bool reaped = false;
    std::thread reaper([this, &holder, &reaped] {
        const pid_t child = Heard();
        holder = Heard();
        int status = 0;
        reaped = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (holder > 0)
            kill(holder, SIGKILL);  // the pipe's last writer: the answer is in
    });
    const RendererChoice::ChildAnswer answer = RendererChoice::AskChild(
        [this](int fd) {
            if (write(fd, "NVIDIA GeForce", 14) != 14)
                _exit(3);
            const pid_t program = fork();
            if (program == 0) {
                pause();
                _exit(0);
            }
            Tell(getpid());
            Tell(program);
        },
        5000);
    reaper.join();
    strays.push_back(holder);
    ASSERT_TRUE(reaped) << "the other waiter reaped the child's clean exit";
    EXPECT_EQ(answer.waitError, ECHILD);
    EXPECT_EQ(answer.text, "") << "an answer whose end is unknown is no answer";
    EXPECT_EQ(answer.signal, 0);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_FALSE(answer.late);
    const RendererChoice::Decision d = RendererChoice::Decide(answer, RendererChoice::UserEnvironment());
    EXPECT_TRUE(d.softwareRenderer) << "an end that cannot be known is not taken for a clean one";
    EXPECT_TRUE(d.framebufferAccelerationOff);
}

// A process whose fatal signals have a handler that ends it with a status,
// as the sanitizer build's runtime does: a probe's child that crashes must
// still die of its signal. Its SIGCHLD action is restored after each case.
class ProbeChildOfAHandlingProcess : public ::testing::Test {
protected:
    static constexpr int kFatal[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

    static void ExitOnFatalSignal(int) { _exit(1); }

    void SetUp() override
    {
        struct sigaction handler;
        std::memset(&handler, 0, sizeof handler);
        handler.sa_handler = ExitOnFatalSignal;
        sigemptyset(&handler.sa_mask);
        for (size_t i = 0; i < std::size(kFatal); ++i)
            ASSERT_EQ(sigaction(kFatal[i], &handler, &saved[i]), 0);
        ASSERT_EQ(sigaction(SIGCHLD, nullptr, &savedChild), 0);
    }

    void TearDown() override
    {
        for (size_t i = 0; i < std::size(kFatal); ++i)
            sigaction(kFatal[i], &saved[i], nullptr);
        sigaction(SIGCHLD, &savedChild, nullptr);
    }

    struct sigaction saved[std::size(kFatal)];
    struct sigaction savedChild;
};

// How a probe's child ends after it has written what it wrote.
enum class ChildEnd {
    Raises,           // raise(code): a driver that names a GPU, then crashes making its context
    Faults,           // a write to a page it may not write: a crash of the hardware's own
    Exits,            // _exit(code): as Xlib's error handler ends it when the GL context is refused
    Returns,          // its answer in full
    TellsItsSigchld,  // writes the action SIGCHLD has in it instead
};

const char* NameOf(ChildEnd end)
{
    switch (end) {
    case ChildEnd::Raises: return "raises";
    case ChildEnd::Faults: return "faults";
    case ChildEnd::Exits: return "exits";
    case ChildEnd::Returns: return "returns";
    case ChildEnd::TellsItsSigchld: return "tells its SIGCHLD";
    }
    return "?";
}

struct EndCase {
    bool sigchldIgnored;  // SIGCHLD ignored in the asking process, as a launcher can leave it
    ChildEnd end;
    int code;
    const char* wrote;
    int signal;           // what the probe tells
    int exitStatus;
    const char* text;
    bool software;        // and decides
};

TEST_F(ProbeChildOfAHandlingProcess, HowTheChildEndsIsToldAndDecidesTheRenderer)
{
    const char* gpu = "NVIDIA GeForce GTX 1060/PCIe/SSE2";
    const EndCase cases[] = {
        {false, ChildEnd::Raises, SIGSEGV, gpu, SIGSEGV, 0, "", true},
        {false, ChildEnd::Raises, SIGBUS, gpu, SIGBUS, 0, "", true},
        {false, ChildEnd::Raises, SIGILL, gpu, SIGILL, 0, "", true},
        {false, ChildEnd::Raises, SIGFPE, gpu, SIGFPE, 0, "", true},
        {false, ChildEnd::Raises, SIGABRT, gpu, SIGABRT, 0, "", true},
        {false, ChildEnd::Faults, 0, gpu, SIGSEGV, 0, "", true},
        {true, ChildEnd::Raises, SIGSEGV, gpu, SIGSEGV, 0, "", true},
        {true, ChildEnd::Faults, 0, gpu, SIGSEGV, 0, "", true},
        {false, ChildEnd::Exits, 1, gpu, 0, 1, "", true},
        {true, ChildEnd::Exits, 1, gpu, 0, 1, "", true},
        {false, ChildEnd::Returns, 0, gpu, 0, 0, gpu, false},
        {true, ChildEnd::Returns, 0, gpu, 0, 0, gpu, false},
        {true, ChildEnd::Returns, 0, "llvmpipe (LLVM 15.0.6, 256 bits)", 0, 0, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {false, ChildEnd::TellsItsSigchld, 0, "", 0, 0, "default", false},
        {true, ChildEnd::TellsItsSigchld, 0, "", 0, 0, "ignored", false},  // the child has it as the caller had
    };
    for (const EndCase& c : cases) {
        const std::string what = std::string(c.sigchldIgnored ? "SIGCHLD ignored" : "SIGCHLD default") + " / " + NameOf(c.end) +
                                 " / code " + std::to_string(c.code) +
                                 " / " + c.wrote;
        struct sigaction asked;
        std::memset(&asked, 0, sizeof asked);
        asked.sa_handler = c.sigchldIgnored ? SIG_IGN : SIG_DFL;
        sigemptyset(&asked.sa_mask);
        ASSERT_EQ(sigaction(SIGCHLD, &asked, nullptr), 0);
        const RendererChoice::ChildAnswer answer = RendererChoice::AskChild(
            [&c](int fd) {
                std::string text = c.wrote;
                if (c.end == ChildEnd::TellsItsSigchld) {
                    struct sigaction now;
                    text = sigaction(SIGCHLD, nullptr, &now) != 0 ? "unknown"
                           : now.sa_handler == SIG_IGN             ? "ignored"
                           : now.sa_handler == SIG_DFL             ? "default"
                                                                   : "handled";
                }
                if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
                    _exit(3);
                const rlimit noCore{0, 0};
                if (c.end == ChildEnd::Raises || c.end == ChildEnd::Faults)
                    setrlimit(RLIMIT_CORE, &noCore);
                if (c.end == ChildEnd::Raises)
                    raise(c.code);
                if (c.end == ChildEnd::Faults) {
                    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                    if (page == MAP_FAILED)
                        _exit(4);
                    *static_cast<volatile int*>(page) = 1;
                }
                if (c.end == ChildEnd::Exits)
                    _exit(c.code);
            },
            5000);
        struct sigaction after;
        ASSERT_EQ(sigaction(SIGCHLD, nullptr, &after), 0);
        EXPECT_TRUE(after.sa_handler == asked.sa_handler) << what << ": SIGCHLD's action is restored";
        EXPECT_EQ(answer.signal, c.signal) << what << " (" << strsignal(c.signal) << ")";
        EXPECT_EQ(answer.exitStatus, c.exitStatus) << what;
        EXPECT_EQ(answer.text, c.text) << what;
        EXPECT_EQ(answer.waitError, 0) << what << ": " << std::strerror(answer.waitError);
        EXPECT_FALSE(answer.late) << what;
        const RendererChoice::Decision d = RendererChoice::Decide(answer, RendererChoice::UserEnvironment());
        EXPECT_EQ(d.softwareRenderer, c.software) << what;
        EXPECT_EQ(d.framebufferAccelerationOff, c.software) << what;
    }
}

// Who ran the exit handlers of the program below, told through the test's pipe.
int sExitSide = -1;
int sExitCode = 0;

void TellWhoRunsExitHandlers()
{
    const pid_t self = getpid();
    if (write(sExitSide, &self, sizeof self) != sizeof self)
        _exit(3);
    _exit(sExitCode);  // the test's own handlers and destructors are not this program's
}

TEST_F(ProbeChild, AnAnswerThatThrowsEndsTheChildWithNothingOfTheProgramRun)
{
    // A program as the client is: exit handlers, and a catch in main for what escapes.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        sExitSide = side[1];
        std::atexit(TellWhoRunsExitHandlers);
        try {
            const RendererChoice::ChildAnswer answer = RendererChoice::AskChild(
                [](int fd) {
                    if (write(fd, "llvmpipe", 8) != 8)
                        _exit(3);
                    throw std::runtime_error("the answer went wrong");
                },
                5000);
            sExitCode = answer.text.empty() && answer.signal == 0 ? 0 : 4;
        } catch (...) {
            sExitCode = 5;  // main's catch
        }
        std::exit(sExitCode);
    }
    int status = 0;
    pid_t reaped = 0;
    for (int i = 0; i < 1000 && reaped == 0; ++i) {
        reaped = waitpid(program, &status, WNOHANG);
        if (reaped == 0)
            usleep(10000);
    }
    if (reaped != program)
        kill(program, SIGKILL);
    ASSERT_EQ(reaped, program) << "the program ended within 10 s";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "4: the answer was not empty; 5: the exception reached the program's catch";
    std::vector<pid_t> ran;
    pid_t pid = 0;
    pollfd pfd{side[0], POLLIN, 0};
    while (poll(&pfd, 1, 0) == 1 && read(side[0], &pid, sizeof pid) == sizeof pid)
        ran.push_back(pid);
    EXPECT_EQ(ran, std::vector<pid_t>{program}) << "the exit handlers ran once, in the program itself";
}

TEST_F(ProbeChild, OneThatLingersAfterClosingThePipeIsCutOffAtTheDeadlineAndReaped)
{
    const uint64_t start = AfxTickCountMs();
    const RendererChoice::ChildAnswer answer = RendererChoice::AskChild(
        [this](int fd) {
            Tell(getpid());
            close(fd);
            sleep(20);
        },
        300);
    const double seconds = SecondsSince(start);
    EXPECT_EQ(answer.text, "");
    EXPECT_EQ(answer.signal, 0) << "the kill for its lateness is not a crash of the child";
    EXPECT_TRUE(answer.late);
    EXPECT_LT(seconds, 3.0) << "the deadline and the short wait after the kill, not the child's 20 s";
    const pid_t child = Heard();
    ASSERT_GT(child, 0);
    errno = 0;
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1) << "the child killed is reaped";
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProbeChild, OneThatCannotBeStartedUnderAProcessLimitGivesTheSoftwareRenderer)
{
    // A user's process limit (RLIMIT_NPROC) already reached: no child can be
    // forked, as the threads a GL driver starts cannot be either. The limit
    // binds only a user without the right to exceed it, so a test run as root
    // takes such a user's id first, in a process of its own.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(10);
        const rlimit one{1, 1};
        if (setrlimit(RLIMIT_NPROC, &one) != 0)
            _exit(11);
        bool ran = false;
        const RendererChoice::ChildAnswer answer = RendererChoice::AskChild([&ran](int) { ran = true; }, 2000);
        const RendererChoice::Decision d = RendererChoice::Decide(answer, RendererChoice::UserEnvironment());
        if (answer.startError != EAGAIN)
            _exit(answer.startError == 0 ? 12 : 13);
        _exit(!ran && answer.text.empty() && !answer.late && d.softwareRenderer && d.framebufferAccelerationOff
                  ? 0
                  : 14);
    }
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 10 || WEXITSTATUS(status) == 11)
        GTEST_SKIP() << "the process limit cannot be set here";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "12: the child was started despite the limit; 13: another error than EAGAIN; 14: not the software choice";
}

// Windows on a virtual X server of 24 bits.
using RealWindow = rendertest::XvfbWindow<24>;

TEST_F(RealWindow, NoGpuGivesTheSoftwareRendererWithoutFramebufferAcceleration)
{
    const std::string rasteriser = RendererChoice::ProbeAcceleratedRenderer().text;
    // A virtual X server has no GPU: its OpenGL, when it has one, is a software rasteriser.
    if (!rasteriser.empty()) {
        EXPECT_TRUE(RendererChoice::IsSoftwareRasteriser(rasteriser)) << rasteriser;
    }
    InOwnProcess([&] {
        ASSERT_TRUE(display.Open(false, "test")) << display.Error();
        EXPECT_EQ(display.RendererName(), "software");
        if (!rasteriser.empty()) {
            const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
            ASSERT_NE(hint, nullptr);
            EXPECT_STREQ(hint, "0");
        }
        ExpectAFrameIsShown();
    });
}

TEST_F(RealWindow, AlreadyStartedVideoIsAskedInProcess)
{
    const bool hasGl = !RendererChoice::ProbeAcceleratedRenderer().text.empty();
    InOwnProcess([&] {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_TRUE(display.Open(false, "test")) << display.Error();
        EXPECT_EQ(display.RendererName(), "software");
        if (hasGl) {
            EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0");
        }
        ExpectAFrameIsShown();
    });
}

TEST_F(RealWindow, ARenderDriverTheUserSetIsKept)
{
    if (RendererChoice::ProbeAcceleratedRenderer().text.empty())
        GTEST_SKIP() << "no OpenGL on the virtual X server";
    InOwnProcess([&] {
        setenv("SDL_RENDER_DRIVER", "opengl", 1);
        ASSERT_TRUE(display.Open(false, "test")) << display.Error();
        EXPECT_EQ(display.RendererName(), "opengl");
        ExpectAFrameIsShown();
    });
}

TEST_F(RealWindow, AFramebufferSettingTheUserSetIsKept)
{
    if (RendererChoice::ProbeAcceleratedRenderer().text.empty())
        GTEST_SKIP() << "no OpenGL on the virtual X server";
    InOwnProcess([&] {
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
        ASSERT_TRUE(display.Open(false, "test")) << display.Error();
        EXPECT_EQ(display.RendererName(), "software");
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "1");
        ExpectAFrameIsShown();
    });
}

}  // namespace
