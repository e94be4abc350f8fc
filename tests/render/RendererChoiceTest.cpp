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
#include <fstream>
#include <string>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/ptrace.h>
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
    const std::string answer = RendererChoice::AskChild(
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
    EXPECT_EQ(answer, "") << "an answer cut off is no answer";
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
    const std::string answer = RendererChoice::AskChild(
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
    EXPECT_EQ(answer, "llvmpipe");
    EXPECT_LT(seconds, 2.5) << "the answer is in once the child has left";
}

TEST_F(ProbeChild, OneKilledThatCannotBeReapedIsLeftBehind)
{
    // A child that a tracer holds: once killed it is a zombie only the tracer
    // sees, and its parent cannot reap it until the tracer lets it go.
    const uint64_t start = AfxTickCountMs();
    const std::string answer = RendererChoice::AskChild(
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
    EXPECT_EQ(answer, "");
    EXPECT_LT(seconds, 3.0) << "the probe gives up on a child it cannot reap";
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the child was left to its tracer";
    // Once the tracer is gone the child is the test's to reap.
    kill(tracer, SIGKILL);
    EXPECT_TRUE(ReapedWithin5s(child));
}

// Windows on a virtual X server of 24 bits.
using RealWindow = rendertest::XvfbWindow<24>;

TEST_F(RealWindow, NoGpuGivesTheSoftwareRendererWithoutFramebufferAcceleration)
{
    const std::string rasteriser = RendererChoice::ProbeAcceleratedRenderer();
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
    const bool hasGl = !RendererChoice::ProbeAcceleratedRenderer().empty();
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
    if (RendererChoice::ProbeAcceleratedRenderer().empty())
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
    if (RendererChoice::ProbeAcceleratedRenderer().empty())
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
