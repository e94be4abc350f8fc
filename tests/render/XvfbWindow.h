// Real windows for the tests: a virtual X server of the given depth for the
// suite (Xvfb missing skips the tests), each test's body in a process of its
// own; XvfbWindow adds a display that opens its window on it.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/tablehost/render/SdlDisplay.h"

namespace rendertest
{
    template <int Depth>
    class XvfbServer : public ::testing::Test
    {
    protected:
        // One X server for the suite. Xvfb chooses a free display and writes its
        // number once it takes connections.
        static void SetUpTestSuite()
        {
            if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
                return;
            int fds[2];
            if (pipe(fds) != 0)
                return;
            sServer = fork();
            if (sServer == 0) {
                close(fds[0]);
                const std::string fd = std::to_string(fds[1]);
                const std::string screen = "1280x1024x" + std::to_string(Depth);
                // -noreset: a server that resets when its last client leaves (the
                // renderer probe's child) can refuse the next one meanwhile.
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                       "-noreset", static_cast<char*>(nullptr));
                _exit(127);
            }
            close(fds[1]);
            std::string number;
            char c = 0;
            pollfd pfd{fds[0], POLLIN, 0};
            while (sServer > 0 && poll(&pfd, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
                number += c;
            close(fds[0]);
            if (!number.empty())
                sDisplay = ":" + number;
        }

        static void TearDownTestSuite()
        {
            if (sServer > 0) {
                kill(sServer, SIGTERM);
                waitpid(sServer, nullptr, 0);
            }
            sServer = -1;
            sDisplay.clear();
        }

        void SetUp() override
        {
            if (sServer <= 0)
                GTEST_SKIP() << "Xvfb is not installed";
            ASSERT_FALSE(sDisplay.empty()) << "Xvfb did not start";
            setenv("DISPLAY", sDisplay.c_str(), 1);
            unsetenv("SDL_RENDER_DRIVER");
            unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
            unsetenv("SDL_VIDEODRIVER");
            // Headless displays opened earlier in this process leave their hints set.
            for (const char* hint : {SDL_HINT_VIDEODRIVER, SDL_HINT_RENDER_DRIVER, SDL_HINT_FRAMEBUFFER_ACCELERATION})
                SDL_ResetHint(hint);
        }

        // Runs a test's body in a process of its own, as the client opens its
        // window once per process: SDL's video started again within one process
        // does not always reach the X server a second time.
        template <typename Body>
        void InOwnProcess(Body body)
        {
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                body();
                std::fflush(stdout);
                std::fflush(stderr);
                _exit(::testing::Test::HasFailure() ? 1 : 0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "the test failed in its own process (see above)"
                << (WIFSIGNALED(status) ? ", ended by signal " + std::to_string(WTERMSIG(status)) : std::string());
        }

        static inline pid_t sServer = -1;
        static inline std::string sDisplay;
    };

    template <int Depth>
    class XvfbWindow : public XvfbServer<Depth>
    {
    protected:
        void TearDown() override { display.Close(); }

        template <typename Body>
        void InOwnProcess(Body body)
        {
            XvfbServer<Depth>::InOwnProcess([&] {
                body();
                display.Close();
            });
        }

        // A frame drawn is shown in the window: with the software renderer the
        // window's own pixels are read back.
        void ExpectAFrameIsShown()
        {
            SdlGraphics* g = display.BeginFrame(0x336699);
            ASSERT_NE(g, nullptr);
            display.EndFrame();
            EXPECT_EQ(SDL_GetRenderTarget(display.Renderer()), nullptr);
            EXPECT_EQ(display.FrameCount(), 1u);
            if (display.RendererName() == "software") {
                uint32_t pixel = 0;
                SDL_Rect one{500, 350, 1, 1};
                ASSERT_EQ(SDL_RenderReadPixels(display.Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
                    << SDL_GetError();
                EXPECT_EQ(pixel & 0xFFFFFFu, 0x336699u);
            }
            // The screenshot is the frame shown, whichever way it reached the window.
            const std::string path = ::testing::TempDir() + "xvfb-window-" + std::to_string(getpid()) + ".png";
            ASSERT_TRUE(display.SaveScreenshot(path));
            SDL_Surface* shot = IMG_Load(path.c_str());
            ASSERT_NE(shot, nullptr) << IMG_GetError();
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
            ASSERT_NE(argb, nullptr);
            EXPECT_EQ(argb->w, SdlDisplay::kWidth);
            EXPECT_EQ(argb->h, SdlDisplay::kHeight);
            EXPECT_EQ(static_cast<const uint32_t*>(argb->pixels)[350 * argb->pitch / 4 + 500], 0xFF336699u);
            SDL_FreeSurface(argb);
            SDL_FreeSurface(shot);
            std::remove(path.c_str());
        }

        SdlDisplay display;
    };
}
