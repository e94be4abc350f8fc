// The one window of the client (1000 x 700) and its renderer.
//
// In a window the renderer is accelerated, unless it runs on a software
// rasteriser (RendererChoice) or none is available: then it is SDL's software
// renderer; a headless display uses SDL's offscreen video driver and
// the software renderer, so it needs no screen at all. Each frame is drawn
// into an off-screen picture of the window's size, then shown (a window on
// the software renderer draws straight into its own pixels); the last
// finished frame can be written as a PNG at any time.
//
// Use:
//   SdlDisplay display;
//   if (!display.Open(headless, "title")) { ... display.Error() ... }
//   per frame: gui::Graphics* g = display.BeginFrame(); ...draw...; display.EndFrame();
//   display.SaveScreenshot("x.png");
#pragma once

#include "platform/tablehost/render/SdlGraphics.h"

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

    // Creates the window and its renderer. headless: SDL's offscreen driver
    // and the software renderer. The title is GBK. On failure (no display,
    // no renderer) the reason is said on stderr and kept in Error().
    bool Open(bool headless, const std::string& title = std::string());
    // Drops every texture of the renderer, then the renderer and the window.
    void Close();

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
    // Frames finished so far.
    unsigned long FrameCount() const { return mFrames; }

    // Writes the last finished frame as a PNG of 1000 x 700. False, with the
    // reason on stderr, when no frame has been drawn or the file cannot be
    // written.
    bool SaveScreenshot(const std::string& path);

    // The window icon from an image file (names as the client spells them);
    // false when the file cannot be read.
    bool SetIcon(const std::string& name);

private:
    bool Fail(const std::string& what);

    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    SDL_Texture* mFrame;
    SdlGraphics mGraphics;
    bool mHeadless;
    bool mDirect; // frames drawn straight into the window (software renderer), no frame picture
    bool mOwnsVideo;
    bool mInFrame;
    unsigned long mFrames;
    std::string mError;
};
