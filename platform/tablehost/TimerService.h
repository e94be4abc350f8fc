// Window timers of the frame library: every timer belongs to an owner (a window
// or the dialog) and an id; the frame loop runs the due ones once per frame.
//
// Rules: setting a running (owner, id) again restarts its period; a timer ticks at
// most once per frame however late the frame is; Set, Kill and KillAll may be
// called from inside a tick (also for the ticking timer itself).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class TimerService {
public:
    using Tick = std::function<void(unsigned id)>;

    // The one service of the process.
    static TimerService& Instance();

    // Starts (or restarts) the timer; the first tick comes ms after the current time.
    // A period of 0 is taken as 1 ms.
    void Set(const void* owner, unsigned id, unsigned ms, Tick tick);
    // Stops the timer; unknown timers are ignored.
    void Kill(const void* owner, unsigned id);
    // Stops every timer of the owner (a window being destroyed).
    void KillAll(const void* owner);
    bool IsRunning(const void* owner, unsigned id) const;
    // Period of a running timer, 0 when it is not running.
    unsigned Period(const void* owner, unsigned id) const;
    size_t Count() const { return m_timers.size(); }

    // The clock the periods are measured on; Run moves it forward.
    uint64_t Now() const { return m_now; }
    void SetNow(uint64_t nowMs) { m_now = nowMs; }

    // Moves the clock to nowMs and ticks every timer that is due, at most once each,
    // in the order they were started.
    void Run(uint64_t nowMs);

    // Forgets every timer and sets the clock to 0 (tests, restart).
    void Reset();

private:
    struct Timer {
        const void* owner;
        unsigned id;
        unsigned period;
        uint64_t due;
        uint64_t serial;   // changes when the timer is set again
        Tick tick;
    };
    Timer* Find(const void* owner, unsigned id);
    const Timer* Find(const void* owner, unsigned id) const;

    std::vector<Timer> m_timers;
    uint64_t m_now = 0;
    uint64_t m_nextSerial = 1;
};
