#include "platform/tablehost/TerminationSignals.h"

#include <SDL.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kCaught[2] = {SIGINT, SIGTERM};

// What the handlers share with the frame loop. Lock-free atomics only: the
// handlers run on whichever thread the signal lands on.
std::atomic<bool> s_alive{false};      // an object is installed
std::atomic<int> s_first{0};           // the first termination signal, 0 before one
std::atomic<bool> s_pending{false};    // recorded, not yet taken by the loop
std::atomic<bool> s_taken{false};      // the loop took it: the grace timer ends nothing
std::atomic<unsigned> s_grace{TerminationSignals::kGraceSeconds};

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
                  std::atomic<unsigned>::is_always_lock_free,
              "the signal handlers need lock-free atomics");

bool IsDefault(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

} // namespace

TerminationSignals::TerminationSignals(unsigned graceSeconds)
{
    if (s_alive.exchange(true))
        return;
    m_owner = true;
    s_first = 0;
    s_pending = false;
    s_taken = false;
    s_grace = graceSeconds > 0 ? graceSeconds : 1;

    // Only where the inherited disposition is the default: a signal that a
    // launcher set to ignored stays ignored.
    bool any = false;
    for (int i = 0; i < 2; ++i) {
        if (sigaction(kCaught[i], nullptr, &m_old[i]) == 0 && IsDefault(m_old[i])) {
            m_caught[i] = true;
            any = true;
        }
    }
    if (!any)
        return;

    // The grace timer. A blocked SIGALRM in the inherited mask would hold it
    // back for ever: it is let through here, and threads made later inherit that.
    struct sigaction alarmAction {};
    alarmAction.sa_handler = &TerminationSignals::OnGraceOver;
    sigemptyset(&alarmAction.sa_mask);
    sigaddset(&alarmAction.sa_mask, SIGINT);
    sigaddset(&alarmAction.sa_mask, SIGTERM);
    alarmAction.sa_flags = SA_RESTART;
    if (sigaction(SIGALRM, &alarmAction, &m_oldAlarm) != 0) {
        // Caught without a timer, a blocked start-up would never end: the
        // termination signals keep their default action.
        std::fprintf(stderr, "signals: the grace timer cannot be set up (%s); SIGINT and SIGTERM end the client at once\n",
                     std::strerror(errno));
        m_caught[0] = m_caught[1] = false;
        return;
    }
    m_alarmInstalled = true;
    // SDL would otherwise turn these signals into a quit event in its own
    // handlers once its video starts, and a start-up that never reaches the
    // frame loop would never see them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sigset_t alarmOnly;
    sigset_t before;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    if (pthread_sigmask(SIG_UNBLOCK, &alarmOnly, &before) == 0)
        m_alarmWasBlocked = sigismember(&before, SIGALRM) == 1;

    struct sigaction action {};
    action.sa_handler = &TerminationSignals::OnTermination;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGALRM);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) {
        if (m_caught[i] && sigaction(kCaught[i], &action, nullptr) != 0) {
            std::fprintf(stderr, "signals: %s cannot be caught (%s); it ends the client at once\n",
                         strsignal(kCaught[i]), std::strerror(errno));
            m_caught[i] = false;
        }
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!m_owner)
        return;
    if (m_alarmInstalled) {
        for (int i = 0; i < 2; ++i)
            if (m_caught[i])
                sigaction(kCaught[i], &m_old[i], nullptr);
        // A signal that came after the loop's last look: the run ends anyway, and
        // its grace timer, still running, would end what follows by SIGALRM.
        if (s_first != 0 && !s_taken)
            alarm(0);
        sigaction(SIGALRM, &m_oldAlarm, nullptr);
        if (m_alarmWasBlocked) {
            sigset_t alarmOnly;
            sigemptyset(&alarmOnly);
            sigaddset(&alarmOnly, SIGALRM);
            pthread_sigmask(SIG_BLOCK, &alarmOnly, nullptr);
        }
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    }
    s_first = 0;
    s_pending = false;
    s_taken = false;
    s_alive = false;
}

bool TerminationSignals::Catches(int signal) const
{
    for (int i = 0; i < 2; ++i)
        if (kCaught[i] == signal)
            return m_caught[i];
    return false;
}

bool TerminationSignals::TakeRequest()
{
    if (!s_alive || !s_pending.exchange(false))
        return false;
    // The orderly exit is under way: it is not cut short (the sanitizer
    // build's leak check at exit may take a while).
    s_taken = true;
    alarm(0);
    return true;
}

void TerminationSignals::OnTermination(int signal)
{
    const int savedErrno = errno;
    int none = 0;
    if (!s_first.compare_exchange_strong(none, signal))
        DieOf(signal);   // the second one: at once
    // The timer first: the loop cancels it once it has seen the request.
    alarm(s_grace);
    s_pending = true;
    errno = savedErrno;
}

void TerminationSignals::OnGraceOver(int)
{
    const int signal = s_first;
    if (signal == 0 || s_taken)
        return;
    DieOf(signal);
}

void TerminationSignals::DieOf(int signal)
{
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // The default action of SIGINT and SIGTERM ends the process; should it not:
    _exit(128 + signal);
}
