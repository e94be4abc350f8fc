// Which renderer a window gets. SDL prefers its accelerated renderer, and
// names only its driver ("opengl", "opengles2"); on a machine without a GPU
// that driver runs on a software rasteriser, which costs far more per frame
// than SDL's own software renderer. So when the rasteriser under the
// accelerated renderer (OpenGL's GL_RENDERER) is llvmpipe, softpipe or swrast,
// the window takes the software renderer with framebuffer acceleration off.
// A real GPU keeps the accelerated renderer, and a SDL_RENDER_DRIVER or
// SDL_FRAMEBUFFER_ACCELERATION that the user set is kept as it is.
#pragma once

#include <functional>
#include <string>

struct SDL_Renderer;

class RendererChoice
{
public:
    // What the user set in the environment (null: not set).
    struct UserEnvironment
    {
        const char* renderDriver = nullptr;             // SDL_RENDER_DRIVER
        const char* framebufferAcceleration = nullptr;  // SDL_FRAMEBUFFER_ACCELERATION
        static UserEnvironment FromProcess();
    };

    struct Decision
    {
        bool softwareRenderer = false;           // replace the accelerated renderer by the software one
        bool framebufferAccelerationOff = false; // and present its frames without a GL texture
    };

    // Whether SDL's accelerated renderer should be probed at all: not when
    // the user chose the driver.
    static bool ShouldProbe(const UserEnvironment& user);
    // Whether a GL_RENDERER string names a software rasteriser (any case).
    static bool IsSoftwareRasteriser(const std::string& glRenderer);
    // The choice for an accelerated renderer whose rasteriser is glRenderer
    // (empty when it is not an OpenGL one or cannot tell).
    static Decision Decide(const std::string& glRenderer, const UserEnvironment& user);

    // GL_RENDERER of an OpenGL renderer of SDL, read with its context
    // current; empty for any other renderer or when it cannot be read.
    static std::string GlRendererOf(SDL_Renderer* renderer);

    // GL_RENDERER of the accelerated renderer SDL would give a window, found
    // in a short-lived child process: a software rasteriser, once loaded,
    // stays resident (some 60 MiB), so the client itself never loads one it
    // will not use. Call it before SDL's video is started in this process.
    // Empty when the child has not told it all within timeoutMs.
    static std::string ProbeAcceleratedRenderer(int timeoutMs = 5000);

    // The probe's own machinery, for any answer a child can give: answer runs
    // in a forked child and writes to fd, the write end of a pipe; the child
    // leaves when it returns. What the child wrote when it closes the pipe;
    // empty when it has not within timeoutMs of the call, however it trickles,
    // and the child is then killed and waited for a short while, not forever.
    // The pipe is closed on exec: programs the child starts do not hold it.
    static std::string AskChild(const std::function<void(int fd)>& answer, int timeoutMs);
};
