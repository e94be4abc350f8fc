// The headless display: window and renderer on SDL's offscreen driver,
// frames, and the PNG screenshot of the last frame.
#include "tests/render/RenderTestSupport.h"

#include "platform/tablehost/render/SdlDisplay.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

using rendertest::ScratchDir;

namespace
{
    // Converts the whole surface on every call, so the result is 0xAARRGGBB whatever layout the
    // PNG was loaded in. The copy is freed here; s stays the caller's.
    uint32_t PixelOf(SDL_Surface* s, int x, int y)
    {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        // pitch counts bytes and may include padding, so the step from row to row is pitch / 4
        // pixels. With a pitch of 4000, point (995, 695) is read at index 695 * 1000 + 995.
        uint32_t p = static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
        SDL_FreeSurface(argb);
        return p;
    }
}

TEST(SdlDisplayTest, HeadlessFramesAndScreenshotOfTheLastFrame)
{
    ScratchDir dir("display");
    SdlDisplay display;
    ASSERT_TRUE(display.Open(true, "彩票竞猜")) << display.Error();
    EXPECT_TRUE(display.IsHeadless());
    EXPECT_EQ(display.RendererName(), "software");
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(display.Window(), &w, &h);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 700);

    // Before the first frame there is nothing to save, so the call must return false and say why
    // on stderr.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(display.SaveScreenshot(dir.File("early.png")));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no frame"), std::string::npos);

    gui::Graphics* g = display.BeginFrame(0x102030);
    g->setColor(gui::Color(255, 0, 0));
    g->fillRectangle(gui::Rectangle(100, 50, 10, 10));
    display.EndFrame();
    // The second frame has another background and fills another corner, so the saved picture shows
    // at once whether anything of the first frame was left behind.
    g = display.BeginFrame(0x203040);
    g->setColor(gui::Color(0, 255, 0));
    // Covers 990..999 by 690..699 and so ends on the very last pixel of the 1000 x 700 page.
    g->fillRectangle(gui::Rectangle(990, 690, 10, 10));
    display.EndFrame();
    EXPECT_EQ(display.FrameCount(), 2u);

    ASSERT_TRUE(display.SaveScreenshot(dir.File("shot.png")));
    SDL_Surface* shot = IMG_Load(dir.File("shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1000);
    EXPECT_EQ(shot->h, 700);
    EXPECT_EQ(PixelOf(shot, 0, 0), 0xFF203040u);
    EXPECT_EQ(PixelOf(shot, 105, 55), 0xFF203040u);   // the first frame is gone
    EXPECT_EQ(PixelOf(shot, 995, 695), 0xFF00FF00u);
    SDL_FreeSurface(shot);
    display.Close();
    EXPECT_FALSE(display.IsOpen());
}

TEST(SdlDisplayTest, ImagesAndTextsSurviveClosingAndOpeningAgain)
{
    SdlDisplay display;
    ASSERT_TRUE(display.Open(true));
    // The handle is held by HgeSdl and freed by hand at the end, while an SDL texture is tied to
    // the renderer that made it. After the second Open the same handle must therefore give a
    // texture for the new renderer.
    HTEXTURE tex = HgeSdl::Instance()->Texture_Create(2, 2);
    ASSERT_NE(HgeSdl::Instance()->GetSdlTexture(tex, display.Renderer()), nullptr);
    display.Close();
    ASSERT_TRUE(display.Open(true));
    EXPECT_NE(HgeSdl::Instance()->GetSdlTexture(tex, display.Renderer()), nullptr);
    display.Close();
    HgeSdl::Instance()->Texture_Free(tex);
}

TEST(SdlDisplayTest, UnwritableScreenshotIsSaid)
{
    SdlDisplay display;
    ASSERT_TRUE(display.Open(true));
    // A frame is drawn first, so that the refusal below can come only from the path and not from a
    // missing frame.
    display.BeginFrame();
    display.EndFrame();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(display.SaveScreenshot("/nonexistent-dir/x/shot.png"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent-dir/x/shot.png"), std::string::npos);
}

TEST(SdlDisplayTest, WindowWithoutADesktopIsRefusedPlainly)
{
    // SDL would fall back to its invisible offscreen driver: that is no window.
    const char* old = getenv("SDL_VIDEODRIVER");
    // Copied before setenv, which may invalidate the pointer that getenv returned. An unset
    // variable and an empty one both become "" here, and both end up unset below.
    std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlDisplay display;
    testing::internal::CaptureStderr();
    bool opened = display.Open(false);
    std::string said = testing::internal::GetCapturedStderr();
    if (saved.empty())
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(display.IsOpen());
    // The reason is kept in Error(), while the hint at --headless goes to stderr, so both places
    // are checked.
    EXPECT_NE(display.Error().find("no display"), std::string::npos) << display.Error();
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
}

TEST(SdlDisplayTest, EachFrameStartsWithTheWholeWindowAsItsOnlyClipArea)
{
    SdlDisplay display;
    ASSERT_TRUE(display.Open(true));
    gui::Graphics* g = display.BeginFrame();
    EXPECT_EQ(g->getClipDepth(), 1);
    // This is a reference to the current area, so it is read before the push below changes which
    // area is current.
    const gui::ClipRectangle& whole = g->getCurrentClipArea();
    EXPECT_EQ(whole.width, 1000);
    EXPECT_EQ(whole.height, 700);
    g->pushClipArea(gui::Rectangle(10, 10, 5, 5), true); // a draw that forgot its pop
    display.EndFrame();
    // The forgotten push left the stack at depth 2. BeginFrame must start over at depth 1 with
    // offset 0, or this page would be drawn 10 pixels off and cut to 5 x 5.
    g = display.BeginFrame();
    EXPECT_EQ(g->getClipDepth(), 1);
    EXPECT_EQ(g->getCurrentClipArea().xOffset, 0);
    display.EndFrame();
}

TEST(SdlDisplayTest, OnlyWindowPixelsOfEightBitsAChannelAreDrawnIntoStraight)
{
    // SDL's RGB888 and BGR888 are 32-bit pixels with an unused byte, unlike RGB24, so they count
    // as direct. ARGB2101010 also takes 32 bits but has ten for each colour, so the size of a
    // pixel alone cannot decide.
    const struct {
        uint32_t format;
        bool direct;
    } cases[] = {
        {SDL_PIXELFORMAT_RGB888, true},      // X11 at depth 24
        {SDL_PIXELFORMAT_ARGB8888, true},
        {SDL_PIXELFORMAT_BGR888, true},
        {SDL_PIXELFORMAT_RGBA8888, true},
        {SDL_PIXELFORMAT_ABGR8888, true},
        {SDL_PIXELFORMAT_RGB565, false},     // X11 at depth 16
        {SDL_PIXELFORMAT_RGB555, false},
        {SDL_PIXELFORMAT_ARGB4444, false},
        {SDL_PIXELFORMAT_RGB24, false},      // 3 bytes a pixel
        {SDL_PIXELFORMAT_ARGB2101010, false},
        {SDL_PIXELFORMAT_INDEX8, false},
        {SDL_PIXELFORMAT_YV12, false},
        {SDL_PIXELFORMAT_UNKNOWN, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlDisplay::IsDirectFormat(c.format), c.direct) << SDL_GetPixelFormatName(c.format);
}
