// The display in real windows on a virtual X server: a window resized by
// someone else and the mouse in it, a window of 16 bits a pixel, a hidden
// window, and a video driver on which the software renderer cannot be made.
#include "tests/render/RenderTestSupport.h"
#include "tests/render/XvfbWindow.h"

#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/FontLibrary.h"
#include "platform/tablehost/render/RendererChoice.h"
#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace
{
    constexpr uint32_t kBackground = 0x203040;
    constexpr uint32_t kRed = 0xFF0000;
    constexpr uint32_t kGreen = 0x00FF00;

    class WindowDisplay : public rendertest::XvfbWindow<24>
    {
    protected:
        // A page with a red square in its top left corner and a green one in
        // its bottom right corner.
        void DrawMarkedPage()
        {
            // Opposite corners get different colours, so a page that is shifted, cropped or not
            // scaled to the window can be told from a right one.
            gui::Graphics* g = display.BeginFrame(kBackground);
            g->setColor(gui::Color(255, 0, 0));
            g->fillRectangle(gui::Rectangle(0, 0, 10, 10));
            g->setColor(gui::Color(0, 255, 0));
            g->fillRectangle(gui::Rectangle(990, 690, 10, 10));
            display.EndFrame();
        }

        // The window is made w x h (as a window manager would) and the display sees it.
        void ResizeTo(int w, int h)
        {
            SDL_SetWindowSize(display.Window(), w, h);
            int ow = 0;
            int oh = 0;
            // The X server answers a change of size later, through events, so the new size is
            // waited for: at most 200 rounds of 10 ms, about two seconds. The renderer's output
            // size is asked, since that is the size frames are drawn to.
            for (int i = 0; i < 200; ++i) {
                SDL_PumpEvents();
                SDL_GetRendererOutputSize(display.Renderer(), &ow, &oh);
                if (ow == w && oh == h)
                    break;
                SDL_Delay(10);
            }
            // A failed assertion leaves only this helper; the calling test runs on with the
            // failure recorded.
            ASSERT_EQ(ow, w);
            ASSERT_EQ(oh, h);
        }

        // 0xRRGGBB of a pixel of the window itself.
        uint32_t WindowRgb(int x, int y)
        {
            uint32_t pixel = 0;
            SDL_Rect one{x, y, 1, 1};
            // The last 4 is the length of a row in bytes: one pixel of 32 bits.
            EXPECT_EQ(SDL_RenderReadPixels(display.Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
                << SDL_GetError();
            return pixel & 0xFFFFFFu;
        }

        // The screenshot as 0xAARRGGBB pixels; empty when it was not written.
        std::vector<uint32_t> Screenshot(int* w = nullptr, int* h = nullptr)
        {
            // The process id keeps test processes that run at the same time from writing to the
            // same file.
            const std::string path = ::testing::TempDir() + "window-display-" + std::to_string(getpid()) + ".png";
            // Removes any older file, so that a picture left from before cannot pass for the new
            // one.
            std::remove(path.c_str());
            std::vector<uint32_t> pixels;
            // On a refusal w and h stay as they were and the result is empty. One test counts on
            // that, and ExpectTheMarkedPage fails on it by its size check.
            if (!display.SaveScreenshot(path))
                return pixels;
            SDL_Surface* shot = IMG_Load(path.c_str());
            EXPECT_NE(shot, nullptr) << IMG_GetError();
            if (!shot)
                return pixels;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
            if (w)
                *w = argb->w;
            if (h)
                *h = argb->h;
            // Copied pixel by pixel to leave out any padding at the end of a row, so callers can
            // index the result as y * width + x.
            for (int y = 0; y < argb->h; ++y)
                for (int x = 0; x < argb->w; ++x)
                    pixels.push_back(static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]);
            SDL_FreeSurface(argb);
            SDL_FreeSurface(shot);
            std::remove(path.c_str());
            return pixels;
        }

        // A page whose every column (or row) has a colour of its own, the
        // column's number in it. Drawn twice: a window that swaps buffers has
        // the page in the one read back too.
        void DrawNumberedPage(bool columns)
        {
            for (int frame = 0; frame < 2; ++frame) {
                gui::Graphics* g = display.BeginFrame(0x000000);
                for (int n = 0; n < (columns ? SdlDisplay::kWidth : SdlDisplay::kHeight); ++n) {
                    const uint32_t rgb = NumberColour(n);
                    g->setColor(gui::Color(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
                    g->fillRectangle(columns ? gui::Rectangle(n, 0, 1, SdlDisplay::kHeight)
                                             : gui::Rectangle(0, n, SdlDisplay::kWidth, 1));
                }
                display.EndFrame();
            }
        }

        static uint32_t NumberColour(int n) { return 0x80005Au | (static_cast<uint32_t>(n) << 8); }
        // The number in a colour of NumberColour; -1 for any other colour.
        static int NumberOf(uint32_t rgb) { return (rgb & 0xFC00FFu) == 0x80005Au ? (rgb >> 8) & 0x3FF : -1; }

        // Every pixel of the window as 0xRRGGBB, row by row.
        std::vector<uint32_t> WindowPixels(int w, int h)
        {
            std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
            EXPECT_EQ(SDL_RenderReadPixels(display.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4),
                      0)
                << SDL_GetError();
            for (uint32_t& p : pixels)
                p &= 0xFFFFFFu;
            return pixels;
        }

        // Each column (or row) of the w x h window: the page column (row) the
        // window shows in all its pixels, against the one the mouse there is
        // mapped to. Says the columns that differ, and the first few.
        // edgeEitherWay: where the centre of a window pixel lies exactly on
        // the edge between two page pixels, the renderer may show either (a
        // GPU samples there in floating point).
        void ExpectTheMouseOnWhatIsShown(int w, int h, bool columns, bool edgeEitherWay = false)
        {
            DrawNumberedPage(columns);
            const std::vector<uint32_t> shown = WindowPixels(w, h);
            const int lines = columns ? w : h;
            const int across = columns ? h : w;
            int differ = 0;
            std::string first;
            for (int i = 0; i < lines; ++i) {
                int x = columns ? i : 0;
                int y = columns ? 0 : i;
                display.WindowToPage(x, y);
                const int mapped = columns ? x : y;
                // The centre of window pixel i, at (i + 0.5) / lines of the page.
                const int page = columns ? SdlDisplay::kWidth : SdlDisplay::kHeight;
                const bool onAnEdge = edgeEitherWay && (2 * i + 1) * page % (2 * lines) == 0;
                bool same = true;
                int seen = -2;
                for (int j = 0; j < across && same; ++j) {
                    const size_t at = columns ? static_cast<size_t>(j) * w + i : static_cast<size_t>(i) * w + j;
                    seen = NumberOf(shown[at]);
                    same = seen == mapped || (onAnEdge && seen == mapped - 1);
                }
                if (same)
                    continue;
                if (++differ <= 5)
                    first += " " + std::to_string(i) + " shows " + std::to_string(seen) + ", mouse maps to " +
                             std::to_string(mapped) + ";";
            }
            EXPECT_EQ(differ, 0) << (columns ? "window columns" : "window rows") << " of " << w << " x " << h
                                 << " where the mouse misses what is shown:" << first;
        }

        void ExpectTheMarkedPage(const std::vector<uint32_t>& shot)
        {
            // Asserted first, because the fixed indexes below would run past the end of an empty
            // or smaller picture.
            ASSERT_EQ(shot.size(), static_cast<size_t>(SdlDisplay::kWidth * SdlDisplay::kHeight));
            EXPECT_EQ(shot[0], 0xFF000000u | kRed);
            EXPECT_EQ(shot[350 * 1000 + 500], 0xFF000000u | kBackground);
            EXPECT_EQ(shot[699 * 1000 + 999], 0xFF000000u | kGreen);
            // Point (989, 689) touches the green square, which starts at (990, 690), from outside.
            // It must still be background, so a square grown by scaling shows here.
            EXPECT_EQ(shot[689 * 1000 + 989], 0xFF000000u | kBackground);
        }
    };

    bool FontInstalled()
    {
        // Asks only whether the font file exists. Without it a test leaves out its text and still
        // checks the rest.
        struct stat st;
        return stat(FontLibrary::kDefaultFontFile, &st) == 0;
    }
}

TEST_F(WindowDisplay, AResizedWindowShowsTheWholePageAndItsScreenshotIsThePage)
{
    InOwnProcess([&] {
        ASSERT_TRUE(display.Open(false, "test")) << display.Error();
        ASSERT_EQ(display.RendererName(), "software");
        DrawMarkedPage();
        EXPECT_TRUE(display.LastFrameDirect());
        const struct { int w, h; } sizes[] = {{1280, 800}, {800, 600}, {1000, 700}};
        for (const auto& size : sizes) {
            SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
            ResizeTo(size.w, size.h);
            DrawMarkedPage();
            EXPECT_EQ(display.LastFrameDirect(), size.w == 1000 && size.h == 700);
            int w = 0;
            int h = 0;
            std::vector<uint32_t> shot = Screenshot(&w, &h);
            EXPECT_EQ(w, 1000);
            EXPECT_EQ(h, 700);
            ExpectTheMarkedPage(shot);
            // The whole page, scaled to the window: its corners are the window's.
            EXPECT_EQ(WindowRgb(0, 0), kRed);
            EXPECT_EQ(WindowRgb(size.w / 2, size.h / 2), kBackground);
            EXPECT_EQ(WindowRgb(size.w - 1, size.h - 1), kGreen);
        }
    });
}

// The mouse in a window of any size is on the page pixel shown under it, with
// either renderer the client may take: SDL's software one, or its accelerated
// one where the virtual X server has OpenGL. Points left of, above, right of
// and below the window are off the page.
TEST_F(WindowDisplay, TheMouseInAResizedWindowIsOnThePagePixelShownUnderIt)
{
    std::vector<const char*> drivers = {"software"};
    if (!RendererChoice::ProbeAcceleratedRenderer().text.empty())
        drivers.push_back("opengl");
    else
        std::printf("no OpenGL on the virtual X server: the software renderer only\n");
    for (const char* driver : drivers) {
        SCOPED_TRACE(driver);
        InOwnProcess([&] {
            setenv("SDL_RENDER_DRIVER", driver, 1);
            ASSERT_TRUE(display.Open(false, "test")) << display.Error();
            ASSERT_EQ(display.RendererName(), driver);
            const bool gpu = std::string(driver) != "software";
            const struct { int w, h; } sizes[] = {{800, 600}, {1280, 800}, {999, 699}, {500, 350}, {1000, 700}};
            for (const auto& size : sizes) {
                SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
                ResizeTo(size.w, size.h);
                ExpectTheMouseOnWhatIsShown(size.w, size.h, true, gpu);
                ExpectTheMouseOnWhatIsShown(size.w, size.h, false, gpu);
                const struct { int x, y; } outside[] = {
                    {-1, -1}, {-size.w, -size.h}, {size.w, size.h}, {2 * size.w, 2 * size.h}};
                for (const auto& point : outside) {
                    int x = point.x;
                    int y = point.y;
                    display.WindowToPage(x, y);
                    const bool before = point.x < 0;
                    EXPECT_TRUE(before ? x < 0 : x >= SdlDisplay::kWidth) << point.x << " maps to " << x;
                    EXPECT_TRUE(before ? y < 0 : y >= SdlDisplay::kHeight) << point.y << " maps to " << y;
                }
            }
        });
    }
}

namespace
{
    // While it lives, SDL's allocations of a frame picture's size fail; the
    // windows it is used with are of other sizes, so their own pixels are made.
    struct FramePictureAllocationFails
    {
        static inline bool armed = false;
        static inline SDL_malloc_func realMalloc = nullptr;
        static inline SDL_calloc_func realCalloc = nullptr;
        static inline SDL_realloc_func realRealloc = nullptr;
        static inline SDL_free_func realFree = nullptr;

        static bool Refused(size_t bytes)
        {
            const size_t picture = static_cast<size_t>(SdlDisplay::kWidth) * SdlDisplay::kHeight * 4;
            return armed && bytes >= picture && bytes < picture + 4096;
        }
        static void* Malloc(size_t bytes) { return Refused(bytes) ? nullptr : realMalloc(bytes); }
        static void* Calloc(size_t n, size_t bytes) { return Refused(n * bytes) ? nullptr : realCalloc(n, bytes); }
        static void* Realloc(void* p, size_t bytes) { return Refused(bytes) ? nullptr : realRealloc(p, bytes); }

        FramePictureAllocationFails()
        {
            SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
            SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, realFree);
            armed = true;
        }
        ~FramePictureAllocationFails()
        {
            armed = false;
            SDL_SetMemoryFunctions(realMalloc, realCalloc, realRealloc, realFree);
        }
    };
}

// A resized window whose frame picture cannot be made gets its frames
// straight in, unscaled: the mouse is not scaled either.
TEST_F(WindowDisplay, AResizedWindowWithoutAFramePictureHasItsPageAndItsMouseUnscaled)
{
    InOwnProcess([&] {
        ASSERT_TRUE(display.Open(false, "test")) << display.Error();
        ASSERT_EQ(display.RendererName(), "software");
        DrawMarkedPage();
        ASSERT_TRUE(display.LastFrameDirect());
        FramePictureAllocationFails noPicture;
        const struct { int w, h; } sizes[] = {{800, 600}, {500, 350}};
        for (const auto& size : sizes) {
            SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
            ResizeTo(size.w, size.h);
            ExpectTheMouseOnWhatIsShown(size.w, size.h, true);
            ExpectTheMouseOnWhatIsShown(size.w, size.h, false);
            EXPECT_TRUE(display.LastFrameDirect());
            // The page's own pixels, at the top left of the window.
            EXPECT_EQ(NumberOf(WindowRgb(size.w - 1, size.h - 1)), size.h - 1);
        }
    });
}

TEST_F(WindowDisplay, AResizeAfterAFrameDrawnStraightIntoTheWindowRefusesTheScreenshotUntilTheNextFrame)
{
    InOwnProcess([&] {
        ASSERT_TRUE(display.Open(false, "test")) << display.Error();
        ASSERT_EQ(display.RendererName(), "software");
        DrawMarkedPage();
        // The test depends on this: a frame drawn straight into the window leaves no page picture
        // of its own, so the screenshot has only the window's pixels to go by.
        ASSERT_TRUE(display.LastFrameDirect());
        ResizeTo(1280, 800);
        // The window's pixels of that frame went with its old size.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Screenshot().empty());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("resized"), std::string::npos);
        DrawMarkedPage();
        // The window still has its new size. The next frame is enough for a full 1000 x 700
        // screenshot, without going back to the old size.
        ExpectTheMarkedPage(Screenshot());
    });
}

TEST_F(WindowDisplay, AHiddenWindowRunsItsFramesButDrawsNothingUntilShownAgain)
{
    rendertest::ScratchDir dir("hidden-window");
    // Ten by four opaque red pixels. Drawn at (100, 100) they cover 100..109 by 100..103, so the
    // point (105, 102) checked below lies inside them.
    std::vector<uint32_t> strip(40, 0xFFFF0000u);
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/strip.png"), 10, 4, strip.data()));
    InOwnProcess([&] {
        DataRoot::Set(dir.path.string());
        ASSERT_TRUE(display.Open(false, "test")) << display.Error();
        DrawMarkedPage();
        ASSERT_TRUE(display.LastFrameShown());
        ZuvHgeImage image("Morvaleth/Image/strip.png", true);
        std::unique_ptr<ZuvHgeFont> font;
        if (FontInstalled())
            font = std::make_unique<ZuvHgeFont>("微软雅黑", 18, 0, 0, 0);
        // What a page draws: a fill, an image, a text.
        auto drawPage = [&] {
            // The background is green here, unlike that of the marked page, so a hidden frame that
            // reached the window would change both its red corner and its middle.
            gui::Graphics* g = display.BeginFrame(kGreen);
            // The drawing code gets the whole page to draw on, as ever.
            EXPECT_EQ(g->getClipDepth(), 1);
            EXPECT_EQ(g->getCurrentClipArea().width, 1000);
            EXPECT_EQ(g->getCurrentClipArea().height, 700);
            g->setColor(gui::Color(0, 0, 255, 128));
            g->fillRectangle(gui::Rectangle(400, 300, 50, 50));
            g->drawImage(&image, 100, 100, false);
            if (font)
                font->drawString(g, "确定投注", 600, 100, 0);
            display.EndFrame();
        };

        SDL_HideWindow(display.Window());
        // Both counts are taken after the marked page, the image and the font are made, so
        // whatever is added later comes from the frames drawn by drawPage.
        const unsigned long uploads = HgeSdl::Instance()->UploadCount();
        const uint64_t texts = TextCache::Instance().RenderCount();
        for (int frame = 0; frame < 3; ++frame) {
            drawPage();
            EXPECT_FALSE(display.LastFrameShown());
        }
        // The marked page and three hidden frames: a frame counts even when nothing of it is
        // shown.
        EXPECT_EQ(display.FrameCount(), 4u);
        EXPECT_EQ(HgeSdl::Instance()->UploadCount(), uploads);
        EXPECT_EQ(TextCache::Instance().RenderCount(), texts);
        // The window keeps the page it showed; so does the screenshot.
        EXPECT_EQ(WindowRgb(5, 5), kRed);
        EXPECT_EQ(WindowRgb(500, 350), kBackground);
        EXPECT_EQ(WindowRgb(105, 102), kBackground);
        // The screenshot follows the last frame that was shown, not the last one that was begun.
        ExpectTheMarkedPage(Screenshot());

        SDL_ShowWindow(display.Window());
        // Lets SDL take in what the X server reports about the shown window before the next frame
        // begins.
        SDL_PumpEvents();
        drawPage();
        EXPECT_TRUE(display.LastFrameShown());
        EXPECT_EQ(display.FrameCount(), 5u);
        // The strip was not uploaded while the window was hidden, so the first shown frame has to
        // do it, and likewise has to render the text.
        EXPECT_GT(HgeSdl::Instance()->UploadCount(), uploads);
        if (font) {
            EXPECT_GT(TextCache::Instance().RenderCount(), texts);
        }
        // The whole page is drawn again.
        EXPECT_EQ(WindowRgb(5, 5), kGreen);
        EXPECT_EQ(WindowRgb(999, 699), kGreen);
        EXPECT_EQ(WindowRgb(105, 102), kRed);
        std::vector<uint32_t> shot = Screenshot();
        ASSERT_EQ(shot.size(), 700000u);
        EXPECT_EQ(shot[0], 0xFF000000u | kGreen);
        EXPECT_EQ(shot[102 * 1000 + 105], 0xFF000000u | kRed);
        DataRoot::Set("");
    });
}

TEST_F(WindowDisplay, ASoftwareRendererThatCannotBeMadeGivesWayToTheAcceleratedOne)
{
    if (RendererChoice::ProbeAcceleratedRenderer().text.empty())
        GTEST_SKIP() << "no OpenGL on the virtual X server: the choice never asks for the software renderer";
    struct Case {
        bool softwareFails;
        std::vector<uint32_t> asked;   // the renderers asked for, in order
        bool software;                 // the renderer taken
        bool said;
    };
    const uint32_t soft = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
    const uint32_t accel = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    const Case cases[] = {
        {false, {soft}, true, false},        // as the choice says: nothing else is tried
        {true, {soft, accel}, false, true},  // a video driver without a window framebuffer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.softwareFails ? "the software renderer fails" : "the software renderer is made");
        InOwnProcess([&] {
            std::vector<uint32_t> asked;
            display.SetRendererFactory([&](SDL_Window* window, uint32_t flags) -> SDL_Renderer* {
                asked.push_back(flags);
                if (c.softwareFails && (flags & SDL_RENDERER_SOFTWARE) != 0) {
                    SDL_SetError("no window framebuffer");
                    return nullptr;
                }
                return SDL_CreateRenderer(window, -1, flags);
            });
            testing::internal::CaptureStderr();
            const bool opened = display.Open(false, "test");
            const std::string said = testing::internal::GetCapturedStderr();
            ASSERT_TRUE(opened) << display.Error();
            EXPECT_EQ(asked, c.asked);
            EXPECT_EQ(display.RendererName() == "software", c.software) << display.RendererName();
            EXPECT_EQ(said.find("software renderer cannot be made") != std::string::npos, c.said) << said;
            if (c.said) {
                EXPECT_NE(said.find("no window framebuffer"), std::string::npos) << said;
                // The window framebuffer is SDL's own business again.
                const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
                EXPECT_TRUE(hint == nullptr || std::string(hint) != "0") << hint;
            }
            ExpectAFrameIsShown();
        });
    }
}

namespace
{
    using SixteenBitWindow = rendertest::XvfbWindow<16>;

    // Translucent bands of every alpha over the background, and lines.
    void DrawBlends(gui::Graphics* g)
    {
        // Each alpha gets a band 3 pixels wide, from column 100 to 867. The line of the same step
        // has the opposite alpha, so a clear band goes with an opaque line and the reverse. The
        // lines cross bands already drawn and are crossed by later ones, so the result depends on
        // the order of drawing.
        for (int a = 0; a < 256; ++a) {
            g->setColor(gui::Color(255, 128 + a / 2, 7, a));
            g->fillRectangle(gui::Rectangle(100 + a * 3, 100, 3, 400));
            g->setColor(gui::Color(a, 255 - a, 90, 255 - a));
            g->drawLine(50, 50 + a, 950, 60 + a);
        }
    }
}

TEST_F(SixteenBitWindow, AWindowOf16BitsBlendsAsTheFramePictureDoes)
{
    InOwnProcess([&] {
        ASSERT_TRUE(display.Open(false, "test")) << display.Error();
        int bpp = 0;
        Uint32 r, g, b, a;
        // Only bpp is of interest; the masks are required by the call. The next check makes sure
        // the test does not pass on a window of another depth.
        ASSERT_TRUE(SDL_PixelFormatEnumToMasks(SDL_GetWindowPixelFormat(display.Window()), &bpp, &r, &g, &b, &a));
        ASSERT_EQ(bpp, 16) << "the virtual X server is not of 16 bits";
        DrawBlends(display.BeginFrame(kBackground));
        display.EndFrame();
        // A window of 16 bits has only 5 or 6 for each colour, and blending in it would round at
        // every step. The frame must therefore be drawn elsewhere first.
        EXPECT_FALSE(display.LastFrameDirect());

        // The same drawing on a picture of 8 bits a channel.
        rendertest::Canvas page(SdlDisplay::kWidth, SdlDisplay::kHeight, 0xFF000000u | kBackground);
        DrawBlends(&page.graphics);

        const std::string path = ::testing::TempDir() + "window16-" + std::to_string(getpid()) + ".png";
        // The saved picture must not be read back from the window. Red 0x20 of the background
        // becomes 4 of 31 in 16 bits and returns as 0x21, so even untouched pixels would differ.
        ASSERT_TRUE(display.SaveScreenshot(path));
        SDL_Surface* shot = IMG_Load(path.c_str());
        ASSERT_NE(shot, nullptr);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
        // Counted rather than expected one by one, so a wrong picture gives one failure and not up
        // to 700,000.
        int differ = 0;
        for (int y = 0; y < SdlDisplay::kHeight; ++y)
            for (int x = 0; x < SdlDisplay::kWidth; ++x)
                if (static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x] !=
                    (page.Pixel(x, y) | 0xFF000000u))
                    ++differ;
        // No tolerance: the blends must agree to the last bit. Only the alpha of the canvas is
        // left out, by setting it to opaque before comparing.
        EXPECT_EQ(differ, 0);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(shot);
        std::remove(path.c_str());
    });
}
