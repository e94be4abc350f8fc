#include "platform/tablehost/render/SdlDisplay.h"

#include "platform/hge/sdl/HgeSdl.h"
#include "platform/tablehost/render/GbkText.h"
#include "platform/tablehost/render/RendererChoice.h"
#include "platform/tablehost/render/TextCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

SdlDisplay::SdlDisplay()
    : mWindow(nullptr), mRenderer(nullptr), mFrame(nullptr), mGraphics(nullptr, kWidth, kHeight), mHeadless(false),
      mSoftwareWindow(false), mDirect(false), mVisible(true), mDrawn(false), mOwnsVideo(false), mInFrame(false),
      mFrames(0)
{
}

SdlDisplay::~SdlDisplay()
{
    Close();
}

bool SdlDisplay::Fail(const std::string& what)
{
    mError = what;
    std::fprintf(stderr, "display: %s\n", what.c_str());
    Close();
    return false;
}

SDL_Renderer* SdlDisplay::MakeRenderer(uint32_t flags)
{
    if (mMakeRenderer)
        return mMakeRenderer(mWindow, flags);
    return SDL_CreateRenderer(mWindow, -1, flags);
}

bool SdlDisplay::IsDirectFormat(uint32_t pixelFormat)
{
    int bpp = 0;
    Uint32 r = 0;
    Uint32 g = 0;
    Uint32 b = 0;
    Uint32 a = 0;
    if (SDL_ISPIXELFORMAT_INDEXED(pixelFormat) || SDL_ISPIXELFORMAT_FOURCC(pixelFormat) ||
        SDL_PixelFormatEnumToMasks(pixelFormat, &bpp, &r, &g, &b, &a) != SDL_TRUE)
        return false;
    auto eightBits = [](Uint32 mask) { return mask != 0 && (mask >> __builtin_ctz(mask)) == 0xFFu; };
    return bpp == 32 && eightBits(r) && eightBits(g) && eightBits(b);
}

bool SdlDisplay::OutputIsPage() const
{
    int w = 0;
    int h = 0;
    return SDL_GetRendererOutputSize(mRenderer, &w, &h) == 0 && w == kWidth && h == kHeight;
}

int SdlDisplay::PageOf(int at, int window, int page, bool softwareCopy)
{
    const long long v = at;
    if (softwareCopy && v >= 0 && v < window) {
        // SDL's software renderer scales in 16.16 fixed point: a step of
        // page / window, truncated, and half a step to the first pixel's centre.
        const long long step = (static_cast<long long>(page) << 16) / window;
        return static_cast<int>((step / 2 + v * step) >> 16);
    }
    // The page pixel under the centre of the window pixel, (v + 0.5) * page /
    // window rounded down: also left of or above the window, where it is < 0,
    // and right of or below it, where it is >= page.
    const long long num = (2 * v + 1) * page;
    const long long den = 2LL * window;
    return static_cast<int>(num >= 0 ? num / den : -((-num + den - 1) / den));
}

void SdlDisplay::WindowToPage(int& x, int& y) const
{
    int w = 0;
    int h = 0;
    // A frame that went straight into the window lies there unscaled.
    if (!mWindow || !mRenderer || mHeadless || mDirect)
        return;
    SDL_GetWindowSize(mWindow, &w, &h);
    if (w <= 0 || h <= 0)
        return;
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(mRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    x = PageOf(x, w, kWidth, software);
    y = PageOf(y, h, kHeight, software);
}

bool SdlDisplay::EnsureFramePicture()
{
    if (!mFrame)
        mFrame = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    return mFrame != nullptr;
}

bool SdlDisplay::Open(bool headless, const std::string& title)
{
    if (IsOpen())
        return true;
    mError.clear();
    mHeadless = headless;
    HgeSdl::Install();

    if (headless) {
        // The offscreen driver draws into memory: no screen is needed.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Else SDL shows the offscreen window's surface through an OpenGL
        // texture, i.e. a second, emulated GPU pass per frame for nothing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Which renderer a window gets; asked before SDL's video starts in this process.
    const RendererChoice::UserEnvironment user = RendererChoice::UserEnvironment::FromProcess();
    RendererChoice::Decision choice;
    bool decided = false;
    if (!headless && RendererChoice::ShouldProbe(user) && !SDL_WasInit(SDL_INIT_VIDEO)) {
        const RendererChoice::ChildAnswer probe = RendererChoice::ProbeAcceleratedRenderer();
        choice = RendererChoice::Decide(probe, user);
        decided = true;
        if (choice.softwareRenderer) {
            if (probe.signal != 0)
                std::fprintf(stderr, "display: making the accelerated renderer killed the process that tried it (%s); taking the software renderer\n",
                             strsignal(probe.signal));
            else if (probe.late)
                std::fprintf(stderr, "display: the process trying the accelerated renderer did not finish in time; taking the software renderer\n");
            else if (probe.startError != 0)
                std::fprintf(stderr, "display: no process could be started to try the accelerated renderer (%s); taking the software renderer\n",
                             std::strerror(probe.startError));
            else if (probe.waitError != 0)
                std::fprintf(stderr, "display: how the process trying the accelerated renderer ended cannot be known (%s); taking the software renderer\n",
                             std::strerror(probe.waitError));
            else if (probe.exitStatus != 0)
                std::fprintf(stderr, "display: the process trying the accelerated renderer exited with status %d; taking the software renderer\n",
                             probe.exitStatus);
        }
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::string reason = SDL_GetError();
            return Fail(headless ? "the offscreen video driver does not start (" + reason + ")"
                                 : "no display available (" + reason +
                                       "); without a desktop run the client with --headless");
        }
        mOwnsVideo = true;
    }
    if (!headless) {
        // Without X11 or Wayland, SDL quietly falls back to a driver that shows
        // nothing: a window nobody can see is no window.
        const char* driver = SDL_GetCurrentVideoDriver();
        std::string name = driver ? driver : "";
        if (name == "offscreen" || name == "dummy" || name.empty())
            return Fail("no display available (no desktop could be reached; SDL offers only its '" + name +
                        "' video driver); without a desktop run the client with --headless");
    }

    std::string utf8Title = GbkText::ToUtf8(title);
    Uint32 flags = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    mWindow = SDL_CreateWindow(utf8Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags);
    if (!mWindow)
        return Fail(std::string("cannot create the window (") + SDL_GetError() + ")");

    if (!headless) {
        if (!choice.softwareRenderer)
            mRenderer = MakeRenderer(SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (mRenderer && !decided && RendererChoice::ShouldProbe(user)) {
            // SDL's video was started before: the renderer is asked here.
            choice = RendererChoice::Decide(RendererChoice::GlRendererOf(mRenderer), user);
            if (choice.softwareRenderer) {
                SDL_DestroyRenderer(mRenderer);
                mRenderer = nullptr;
            }
        }
        if (choice.softwareRenderer && choice.framebufferAccelerationOff)
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!mRenderer)
        mRenderer = MakeRenderer(SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!mRenderer && !headless && choice.softwareRenderer) {
        // The software renderer needs a window framebuffer, which some video
        // drivers do not give: the accelerated renderer then, as it always could.
        std::fprintf(stderr, "display: the software renderer cannot be made for this window (%s); taking the accelerated one\n",
                     SDL_GetError());
        if (choice.framebufferAccelerationOff)
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        mRenderer = MakeRenderer(SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!mRenderer)
        return Fail(std::string("cannot create a renderer (") + SDL_GetError() + ")");

    // The software renderer of a window draws straight into the window's own
    // pixels, which stay there until the next frame: a frame picture would
    // only add a copy of the whole window per frame. That holds for pixels
    // of 8 bits a channel only: in fewer bits every blend would round.
    SDL_RendererInfo info;
    mSoftwareWindow = !headless && SDL_GetRendererInfo(mRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (mSoftwareWindow) {
        // The surface the software renderer itself draws into.
        const SDL_Surface* pixels = SDL_GetWindowSurface(mWindow);
        mSoftwareWindow = pixels != nullptr && IsDirectFormat(pixels->format->format);
    }
    mDrawn = false;
    mFrames = 0;
    if (mSoftwareWindow && OutputIsPage()) {
        mGraphics.SetRenderer(mRenderer, kWidth, kHeight);
        return true;
    }
    EnsureFramePicture();
    if (!mFrame && !headless && !mSoftwareWindow) {
        // An accelerated renderer that cannot draw into a picture: the software one can.
        SDL_DestroyRenderer(mRenderer);
        mRenderer = MakeRenderer(SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (mRenderer)
            EnsureFramePicture();
    }
    if (!mRenderer || (!mFrame && !mSoftwareWindow))
        return Fail(std::string("cannot create the frame picture (") + SDL_GetError() + ")");

    mGraphics.SetRenderer(mRenderer, kWidth, kHeight);
    return true;
}

void SdlDisplay::Close()
{
    // Textures belong to the renderer: let go of them before it goes.
    if (mRenderer) {
        HgeSdl::Instance()->DropDeviceTextures();
        TextCache::Instance().Clear();
    }
    if (mFrame) {
        SDL_DestroyTexture(mFrame);
        mFrame = nullptr;
    }
    if (mRenderer) {
        SDL_DestroyRenderer(mRenderer);
        mRenderer = nullptr;
    }
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
    mGraphics.SetRenderer(nullptr, kWidth, kHeight);
    if (mOwnsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        mOwnsVideo = false;
    }
    mInFrame = false;
    mSoftwareWindow = false;
    mDirect = false;
    mVisible = true;
    mDrawn = false;
    mGraphics.SetVisible(true);
}

std::string SdlDisplay::RendererName() const
{
    SDL_RendererInfo info;
    if (!mRenderer || SDL_GetRendererInfo(mRenderer, &info) != 0)
        return std::string();
    return info.name ? info.name : "";
}

SdlGraphics* SdlDisplay::BeginFrame(unsigned int clearRgb)
{
    if (!IsOpen())
        return &mGraphics;
    // Nobody sees a minimised or hidden window: the frame runs, its drawing
    // reaches nothing. A headless window is hidden, and drawn for its screenshots.
    mVisible = mHeadless || (SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    mGraphics.SetVisible(mVisible);
    if (mVisible) {
        // Straight into the window only while it is the page's size; else the
        // picture, scaled to the window at the end of the frame.
        mDirect = mSoftwareWindow && (OutputIsPage() || !EnsureFramePicture());
        SDL_SetRenderTarget(mRenderer, mDirect ? nullptr : mFrame);
        SDL_RenderSetClipRect(mRenderer, nullptr);
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(mRenderer, (clearRgb >> 16) & 0xFF, (clearRgb >> 8) & 0xFF, clearRgb & 0xFF, 255);
        SDL_RenderClear(mRenderer);
    }
    mGraphics._beginDraw();
    mInFrame = true;
    return &mGraphics;
}

void SdlDisplay::EndFrame()
{
    if (!IsOpen() || !mInFrame)
        return;
    mGraphics._endDraw();
    mInFrame = false;
    ++mFrames;
    if (!mVisible)
        return;
    mDrawn = true;
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    if (mDirect) {
        SDL_RenderPresent(mRenderer);
    } else if (!mHeadless) {
        // Nobody looks at a headless window: its frames stay in the frame picture.
        SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
        SDL_RenderClear(mRenderer);
        SDL_RenderCopy(mRenderer, mFrame, nullptr, nullptr);
        SDL_RenderPresent(mRenderer);
    } else {
        SDL_RenderFlush(mRenderer);
    }
}

bool SdlDisplay::SaveScreenshot(const std::string& path)
{
    if (!IsOpen()) {
        std::fprintf(stderr, "screenshot: no display is open; %s not written\n", path.c_str());
        return false;
    }
    if (!mDrawn) {
        std::fprintf(stderr, "screenshot: no frame has been drawn yet; %s not written\n", path.c_str());
        return false;
    }
    if (mDirect && !OutputIsPage()) {
        // The window's pixels went with its old size.
        std::fprintf(stderr, "screenshot: the window was resized after its last frame; %s not written\n", path.c_str());
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        std::fprintf(stderr, "screenshot: %s\n", SDL_GetError());
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(mRenderer);
    SDL_SetRenderTarget(mRenderer, mDirect ? nullptr : mFrame);
    // The page, whatever the size of the window.
    const SDL_Rect page{0, 0, kWidth, kHeight};
    int read = SDL_RenderReadPixels(mRenderer, &page, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(mRenderer, previous);
    bool ok = false;
    if (read != 0) {
        std::fprintf(stderr, "screenshot: cannot read the frame (%s)\n", SDL_GetError());
    } else {
        // A screenshot is opaque, whatever the frame's alpha.
        SDL_LockSurface(shot);
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < kWidth; ++x)
                row[x] |= 0xFF000000u;
        }
        SDL_UnlockSurface(shot);
        if (IMG_SavePNG(shot, path.c_str()) != 0)
            std::fprintf(stderr, "screenshot: cannot write %s (%s)\n", path.c_str(), IMG_GetError());
        else
            ok = true;
    }
    SDL_FreeSurface(shot);
    return ok;
}
