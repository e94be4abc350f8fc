#include "platform/tablehost/render/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/afx/CWnd.h"

namespace
{
    // How long a child killed for its lateness is waited for.
    constexpr uint64_t kReapKilledChildMs = 1000;

    // How a child whose answer threw leaves.
    constexpr int kAnswerThrew = 1;

    bool IsSet(const char* value)
    {
        return value != nullptr && *value != '\0';
    }

    // The software renderer, the window framebuffer unaccelerated unless the user said otherwise.
    RendererChoice::Decision SoftwareChoice(const RendererChoice::UserEnvironment& user)
    {
        RendererChoice::Decision decision;
        decision.softwareRenderer = true;
        decision.framebufferAccelerationOff = !IsSet(user.framebufferAcceleration);
        return decision;
    }

    // Waits for a child until the tick count reaches by: true once it has
    // left, status then telling how, or once it cannot be waited for, error
    // then the errno of the wait (how it ended cannot be known: a child
    // reaped by the system or by another waiter is no longer ours to wait
    // for); false while it is still there.
    bool ReapedBy(pid_t child, uint64_t by, int& status, int& error)
    {
        for (;;) {
            const pid_t reaped = waitpid(child, &status, WNOHANG);
            if (reaped == child)
                return true;
            if (reaped < 0 && errno != EINTR) {
                error = errno;
                return true;
            }
            if (AfxTickCountMs() >= by)
                return false;
            if (reaped == 0)
                usleep(5000);
        }
    }
}

RendererChoice::UserEnvironment RendererChoice::UserEnvironment::FromProcess()
{
    UserEnvironment user;
    user.renderDriver = std::getenv("SDL_RENDER_DRIVER");
    user.framebufferAcceleration = std::getenv("SDL_FRAMEBUFFER_ACCELERATION");
    return user;
}

bool RendererChoice::ShouldProbe(const UserEnvironment& user)
{
    return !IsSet(user.renderDriver);
}

bool RendererChoice::IsSoftwareRasteriser(const std::string& glRenderer)
{
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (lower.find(name) != std::string::npos)
            return true;
    return false;
}

RendererChoice::Decision RendererChoice::Decide(const std::string& glRenderer, const UserEnvironment& user)
{
    Decision decision;
    if (!ShouldProbe(user) || !IsSoftwareRasteriser(glRenderer))
        return decision;
    return SoftwareChoice(user);
}

RendererChoice::Decision RendererChoice::Decide(const ChildAnswer& probe, const UserEnvironment& user)
{
    const bool endedWell = probe.signal == 0 && !probe.late && probe.startError == 0 && probe.exitStatus == 0 &&
                           probe.waitError == 0;
    if (endedWell || !ShouldProbe(user))
        return Decide(probe.text, user);
    // The accelerated renderer crashed, hung or failed the child that made
    // it, or could not be tried, or the child's end is unknown: made here it
    // could do the same to the client.
    return SoftwareChoice(user);
}

std::string RendererChoice::GlRendererOf(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr)
        return std::string();
    if (std::strncmp(info.name, "opengl", 6) != 0)
        return std::string();
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (window == nullptr || context == nullptr || SDL_GL_MakeCurrent(window, context) != 0)
        return std::string();
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr)
        return std::string();
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

RendererChoice::ChildAnswer RendererChoice::ProbeAcceleratedRenderer(int timeoutMs)
{
    // The child: the same accelerated renderer the window would get, asked
    // for its rasteriser.
    return AskChild(
        [](int fd) {
            std::string name;
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
                SDL_Renderer* renderer =
                    window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
                if (renderer)
                    name = GlRendererOf(renderer);
            }
            size_t written = 0;
            while (written < name.size()) {
                const ssize_t n = write(fd, name.data() + written, name.size() - written);
                if (n <= 0)
                    break;
                written += static_cast<size_t>(n);
            }
        },
        timeoutMs);
}

RendererChoice::ChildAnswer RendererChoice::AskChild(const std::function<void(int fd)>& answer, int timeoutMs)
{
    // Close-on-exec: a program the child starts (a launcher its libraries
    // run) must not keep the pipe open after the child has left.
    int fds[2];
    ChildAnswer result;
    if (pipe2(fds, O_CLOEXEC) != 0) {
        result.startError = errno;
        return result;
    }
    // SIGCHLD ignored, or with SA_NOCLDWAIT, would have the system reap the
    // child at once, and how it ended would be lost: for the probe's time it
    // takes its default action.
    struct sigaction childAction;
    std::memset(&childAction, 0, sizeof childAction);
    childAction.sa_handler = SIG_DFL;
    sigemptyset(&childAction.sa_mask);
    struct sigaction savedChildAction;
    const bool restoreChildAction = sigaction(SIGCHLD, &childAction, &savedChildAction) == 0;
    const pid_t child = fork();
    if (child < 0) {
        result.startError = errno;
        if (restoreChildAction)
            sigaction(SIGCHLD, &savedChildAction, nullptr);
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (child == 0) {
        // The child leaves once it has answered, without running the
        // parent's exit handlers; what its answer throws does not unwind
        // into the parent's program either.
        close(fds[0]);
        // SIGCHLD as the caller has it. A crash in the answer (a GL driver
        // that crashes) must end the child by its signal, also where a
        // handler of the caller (the sanitizer build's) would catch it and
        // exit with a status instead.
        if (restoreChildAction)
            sigaction(SIGCHLD, &savedChildAction, nullptr);
        for (int fatal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
            std::signal(fatal, SIG_DFL);
        try {
            answer(fds[1]);
        } catch (...) {
            _exit(kAnswerThrew);
        }
        _exit(0);
    }

    close(fds[1]);
    // One deadline for the whole answer: a child that writes a little at a
    // time does not win more time with each piece, nor one that lingers
    // after closing the pipe.
    const uint64_t deadline = AfxTickCountMs() + static_cast<uint64_t>(std::max(timeoutMs, 0));
    std::string name;
    char buffer[256];
    bool answered = false;
    while (!answered) {
        const uint64_t now = AfxTickCountMs();
        const int left = now < deadline ? static_cast<int>(deadline - now) : 0;
        pollfd pfd{fds[0], POLLIN, 0};
        const int ready = left > 0 ? poll(&pfd, 1, left) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0 && name.size() < 4096)
            name.append(buffer, static_cast<size_t>(n));
        else if (n <= 0 && !(n < 0 && errno == EINTR))
            answered = true;
    }
    close(fds[0]);

    int status = 0;
    int waitError = 0;
    bool gone = answered && ReapedBy(child, deadline, status, waitError);
    bool killed = false;
    if (!gone) {
        // Still there at the deadline: the child is stopped. A child killed is
        // reaped at once unless something holds it (a tracer does); then it
        // is left rather than waited for without end.
        kill(child, SIGKILL);
        killed = true;
        gone = ReapedBy(child, AfxTickCountMs() + kReapKilledChildMs, status, waitError);
    }
    if (restoreChildAction)
        sigaction(SIGCHLD, &savedChildAction, nullptr);
    result.late = killed;
    if (!gone)
        return result;
    if (waitError != 0) {
        // Gone, but how is not known: never taken for a clean end.
        result.waitError = waitError;
    } else if (WIFSIGNALED(status)) {
        // A child that died of its own signal (not the kill for its lateness).
        if (!(killed && WTERMSIG(status) == SIGKILL))
            result.signal = WTERMSIG(status);
    } else if (WIFEXITED(status)) {
        result.exitStatus = WEXITSTATUS(status);
        if (answered && result.exitStatus == 0)
            result.text = name;
    }
    return result;
}
