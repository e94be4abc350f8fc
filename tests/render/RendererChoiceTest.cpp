// The choice of a window's renderer: SDL's accelerated renderer unless it runs
// on a software rasteriser, what the user set kept. As a function of the
// rasteriser's name and the environment, and through real windows on a
// virtual X server when Xvfb is installed.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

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
