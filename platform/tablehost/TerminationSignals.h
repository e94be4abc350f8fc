// SIGINT and SIGTERM end the client, also while it is stuck somewhere that never
// reaches the frame loop (a start-up waiting for a thread blocked in a system call).
//
// While an object of this class lives, a termination signal whose inherited
// disposition is the default one is caught: the first one is recorded and arms a
// grace timer (alarm(), SIGALRM). The frame loop takes the request once per frame
// (TakeRequest) and closes the client as it does when the window is closed; taking
// it cancels the timer, since the orderly exit is then under way. A start-up that
// never reaches the loop is ended when the timer runs out: the process dies of the
// termination signal it got, with that signal's default action, as a launcher
// expects. A second termination signal ends the process so at once. A signal that
// was inherited as ignored stays ignored, and SDL is told to install no handlers of
// its own. The object puts back what it changed when it goes.
//
// Make one, early in the program, before any thread or SDL starts (threads made
// later inherit the signal mask of the thread that makes them). While one lives,
// another made does nothing.
#pragma once

#include <csignal>

class TerminationSignals {
public:
    // How long a start-up may go on after the first termination signal before
    // that signal ends the process anyway.
    static constexpr unsigned kGraceSeconds = 2;

    explicit TerminationSignals(unsigned graceSeconds = kGraceSeconds);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether this object caught the signal (SIGINT or SIGTERM): false where the
    // signal was inherited as ignored or handled, or while another object lives.
    bool Catches(int signal) const;

    // True once, at the first call after a termination signal came, and the grace
    // timer is cancelled then: the caller ends the run in its own order. False
    // before any signal, after that call, and while no object lives.
    static bool TakeRequest();

private:
    static void OnTermination(int signal);
    static void OnGraceOver(int signal);
    // Ends the process by the signal with its default action.
    static void DieOf(int signal);

    bool m_owner = false;
    bool m_caught[2] = {false, false};   // SIGINT, SIGTERM
    struct sigaction m_old[2] = {};
    bool m_alarmInstalled = false;   // SIGALRM, the mask and SDL's hint were changed
    struct sigaction m_oldAlarm = {};
    bool m_alarmWasBlocked = false;
};
