// The one window of the client (1000 x 700) and its renderer.
//
// In a window the renderer is accelerated, unless it runs on a software
// rasteriser (RendererChoice) or none is available: then it is SDL's software
// renderer; a headless display uses SDL's offscreen video driver and
// the software renderer, so it needs no screen at all. Each frame is drawn
// into an off-screen picture of 1000 x 700, then shown scaled to the window.
// A window on the software renderer whose pixels are 32-bit and exactly
// 1000 x 700 is drawn into straight, without that picture; a window resized
// or of another depth goes through the picture. While the window is
// minimised or hidden, frames run and count but draw and show nothing. The
// last frame drawn can be written as a PNG at any time.
//
// Use:
//   SdlDisplay display;
//   if (!display.Open(headless, "title")) { ... display.Error() ... }
//   per frame: gui::Graphics* g = display.BeginFrame(); ...draw...; display.EndFrame();
//   display.SaveScreenshot("x.png");
#pragma once

#include "platform/tablehost/render/SdlGraphics.h"

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

class SdlDisplay
{
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 700;

    SdlDisplay();
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // How a renderer is made for the window: SDL_CreateRenderer(window, -1, flags)
    // unless a test says otherwise.
    using RendererFactory = std::function<SDL_Renderer*(SDL_Window* window, uint32_t flags)>;

    // Creates the window and its renderer. headless: SDL's offscreen driver
    // and the software renderer. The title is GBK. On failure (no display,
    // no renderer) the reason is said on stderr and kept in Error().
    bool Open(bool headless, const std::string& title = std::string());
    // Drops every texture of the renderer, then the renderer and the window.
    void Close();
    // Makes the renderers of the next Open (null: SDL_CreateRenderer).
    void SetRendererFactory(RendererFactory factory) { mMakeRenderer = std::move(factory); }

    bool IsOpen() const { return mRenderer != nullptr; }
    bool IsHeadless() const { return mHeadless; }
    const std::string& Error() const { return mError; }
    // The name of the renderer in use ("software", "opengl", ...).
    std::string RendererName() const;

    SDL_Window* Window() const { return mWindow; }
    SDL_Renderer* Renderer() const { return mRenderer; }
    // The drawing surface of the frames (valid while open).
    SdlGraphics* Graphics() { return &mGraphics; }

    // Starts a frame: clears it to the colour given (0xRRGGBB) and returns
    // the surface with its whole-window clip area pushed.
    SdlGraphics* BeginFrame(unsigned int clearRgb = 0x000000);
    // Ends the frame and shows it in the window (a headless display keeps it
    // for the screenshot only).
    void EndFrame();
    // Frames finished so far, drawn or not.
    unsigned long FrameCount() const { return mFrames; }
    // Whether the last frame was drawn and shown (false while the window is
    // minimised or hidden).
    bool LastFrameShown() const { return mVisible; }
    // Whether the last frame drawn went straight into the window's pixels.
    bool LastFrameDirect() const { return mDirect; }

    // A point of the window (as its mouse events give it) on the page: the
    // page pixel shown at that window pixel. The page fills the whole window,
    // so a resized window scales it back, as the renderer in use samples the
    // page; a point outside the window is outside the page. A frame that went
    // straight into the window (its frame picture could not be made) is not
    // scaled, nor is the point.
    void WindowToPage(int& x, int& y) const;

    // Whether frames can be drawn straight into window pixels of this SDL
    // pixel format: 4 bytes a pixel, 8 bits a channel, as the frame picture
    // blends. Any other (16-bit, paletted, 10-bit) goes through the picture.
    static bool IsDirectFormat(uint32_t pixelFormat);

    // Writes the last frame drawn as a PNG of 1000 x 700. False, with the
    // reason on stderr, when no frame has been drawn, the window was resized
    // since its last frame went straight into it, or the file cannot be
    // written.
    bool SaveScreenshot(const std::string& path);

private:
    bool Fail(const std::string& what);
    // The page pixel (of page) shown at pixel at of a window of window
    // pixels, when the page is scaled to fill it; softwareCopy: scaled by
    // SDL's software renderer, else by sampling at pixel centres.
    static int PageOf(int at, int window, int page, bool softwareCopy);
    SDL_Renderer* MakeRenderer(uint32_t flags);
    // Whether the renderer's output is the page's size.
    bool OutputIsPage() const;
    // The frame picture, made when first needed; false when it cannot be made.
    bool EnsureFramePicture();

    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    SDL_Texture* mFrame;
    SdlGraphics mGraphics;
    RendererFactory mMakeRenderer;
    bool mHeadless;
    bool mSoftwareWindow; // a window on the software renderer with 32-bit pixels: may be drawn into straight
    bool mDirect;         // the frame in hand (or the last one drawn) went straight into the window
    bool mVisible;        // the frame in hand (or the last one) is drawn and shown
    bool mDrawn;          // a frame has been drawn since Open
    bool mOwnsVideo;
    bool mInFrame;
    unsigned long mFrames;
    std::string mError;
};
