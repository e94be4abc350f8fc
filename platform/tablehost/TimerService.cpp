#include "platform/tablehost/TimerService.h"

#include <algorithm>

TimerService& TimerService::Instance()
{
    static TimerService service;
    return service;
}

TimerService::Timer* TimerService::Find(const void* owner, unsigned id)
{
    for (auto& t : m_timers)
        if (t.owner == owner && t.id == id)
            return &t;
    return nullptr;
}

const TimerService::Timer* TimerService::Find(const void* owner, unsigned id) const
{
    for (const auto& t : m_timers)
        if (t.owner == owner && t.id == id)
            return &t;
    return nullptr;
}

void TimerService::Set(const void* owner, unsigned id, unsigned ms, Tick tick)
{
    if (ms == 0)
        ms = 1;
    if (Timer* t = Find(owner, id)) {
        t->period = ms;
        t->due = m_now + ms;
        t->serial = m_nextSerial++;
        t->tick = std::move(tick);
        return;
    }
    m_timers.push_back(Timer{owner, id, ms, m_now + ms, m_nextSerial++, std::move(tick)});
}

void TimerService::Kill(const void* owner, unsigned id)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [&](const Timer& t) { return t.owner == owner && t.id == id; }),
                   m_timers.end());
}

void TimerService::KillAll(const void* owner)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [&](const Timer& t) { return t.owner == owner; }),
                   m_timers.end());
}

bool TimerService::IsRunning(const void* owner, unsigned id) const
{
    return Find(owner, id) != nullptr;
}

unsigned TimerService::Period(const void* owner, unsigned id) const
{
    const Timer* t = Find(owner, id);
    return t ? t->period : 0;
}

void TimerService::Run(uint64_t nowMs)
{
    if (nowMs > m_now)
        m_now = nowMs;
    // Which timers are due is decided before any tick runs: a timer started or
    // restarted by a tick waits for a later frame.
    struct Due {
        const void* owner;
        unsigned id;
        uint64_t serial;
    };
    std::vector<Due> due;
    for (const auto& t : m_timers)
        if (t.due <= m_now)
            due.push_back(Due{t.owner, t.id, t.serial});
    for (const auto& d : due) {
        Timer* t = Find(d.owner, d.id);
        if (t == nullptr || t->serial != d.serial)
            continue;   // killed or set again by an earlier tick of this frame
        // Next tick one period on; a frame late by more than a period does not
        // make the timer catch up with several ticks.
        t->due += t->period;
        if (t->due <= m_now)
            t->due = m_now + t->period;
        Tick tick = t->tick;   // the tick may kill or reset its own timer
        tick(d.id);
    }
}

void TimerService::Reset()
{
    m_timers.clear();
    m_now = 0;
}
