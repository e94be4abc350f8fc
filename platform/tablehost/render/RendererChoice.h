// Which renderer a window gets. SDL prefers its accelerated renderer, and
// names only its driver ("opengl", "opengles2"); on a machine without a GPU
// that driver runs on a software rasteriser, which costs far more per frame
// than SDL's own software renderer. So when the rasteriser under the
// accelerated renderer (OpenGL's GL_RENDERER) is llvmpipe, softpipe or swrast,
// the window takes the software renderer with framebuffer acceleration off.
// A real GPU keeps the accelerated renderer, and a SDL_RENDER_DRIVER or
// SDL_FRAMEBUFFER_ACCELERATION that the user set is kept as it is. An
// accelerated renderer whose making killed the probe's child (a GL driver
// that crashes) is not made in the client either: the software one is. Nor
// is one that the child could not make by the deadline (a driver that hangs,
// as one does when the threads it starts are refused), or that could not be
// tried at all because no child could be started (the same process limit).
// Nor one whose child exited with a failure (Xlib's error handler exits with
// status 1 when the GL context is refused), or whose end cannot be known.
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

    // What a child told before it ended.
    struct ChildAnswer
    {
        std::string text;    // what it wrote, when it ended by itself and well in time, with exit status 0
        int signal = 0;      // the signal it died of; 0 when it did not, or was stopped for its lateness
        bool late = false;   // still there at the deadline, and stopped
        int startError = 0;  // errno of the pipe or fork that failed; 0 when the child was started
        int exitStatus = 0;  // the status it exited with; 0 when it exited cleanly or did not exit
        int waitError = 0;   // errno of the wait that failed, so how it ended cannot be known; 0 when known
    };

    // Whether SDL's accelerated renderer should be probed at all: not when
    // the user chose the driver.
    static bool ShouldProbe(const UserEnvironment& user);
    // Whether a GL_RENDERER string names a software rasteriser (any case).
    static bool IsSoftwareRasteriser(const std::string& glRenderer);
    // The choice for an accelerated renderer whose rasteriser is glRenderer
    // (empty when it is not an OpenGL one or cannot tell).
    static Decision Decide(const std::string& glRenderer, const UserEnvironment& user);
    // The choice after the probe's child: as its rasteriser says, or the
    // software renderer when making the accelerated one killed the child,
    // did not end by the deadline, or the child could not be started, exited
    // with a status other than 0, or ended in a way that cannot be known.
    static Decision Decide(const ChildAnswer& probe, const UserEnvironment& user);

    // GL_RENDERER of an OpenGL renderer of SDL, read with its context
    // current; empty for any other renderer or when it cannot be read.
    static std::string GlRendererOf(SDL_Renderer* renderer);

    // GL_RENDERER of the accelerated renderer SDL would give a window, found
    // in a short-lived child process: a software rasteriser, once loaded,
    // stays resident (some 60 MiB), so the client itself never loads one it
    // will not use. Call it before SDL's video is started in this process.
    // Its text is empty when the child has not told it all within timeoutMs;
    // its signal says the child died of one.
    static ChildAnswer ProbeAcceleratedRenderer(int timeoutMs = 5000);

    // The probe's own machinery, for any answer a child can give: answer runs
    // in a forked child and writes to fd, the write end of a pipe; the child
    // leaves with _exit when it returns or throws, running nothing more of
    // the parent's program. The text is what the child wrote once it has
    // closed the pipe and left, having returned from answer, within timeoutMs
    // of the call; else empty, however it trickles. A child still there at
    // the deadline is killed (late) and waited for a short while, not forever.
    // The pipe is closed on exec: programs the child starts do not hold it.
    // In the child, SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT take their
    // default action before answer runs, so that a crash ends the child by
    // its signal even where this process has a handler for it (the sanitizer
    // build has). While the child is asked, SIGCHLD has its default action in
    // this process, so that the child is left for this process to wait for
    // even if SIGCHLD was ignored (an ignored SIGCHLD is inherited across
    // exec); its action before the call is restored, also in the child.
    static ChildAnswer AskChild(const std::function<void(int fd)>& answer, int timeoutMs);
};
