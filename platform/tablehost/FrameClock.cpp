#include "platform/tablehost/FrameClock.h"

#include <time.h>

FrameClock::FrameClock(bool virtualTime, int fps) : m_virtual(virtualTime), m_fps(fps > 0 ? fps : 60)
{
    m_realStart = RealMs();
    m_nextDeadline = 0;
}

uint64_t FrameClock::RealMs() const
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

void FrameClock::NextFrame()
{
    ++m_frames;
    // Frame n starts at n * 1000 / fps, so a clock of 30 frames per second keeps
    // exact seconds although its period is not a whole number of milliseconds.
    uint64_t frameTime = m_frames * 1000 / static_cast<uint64_t>(m_fps);
    if (m_virtual) {
        if (frameTime > m_now)
            m_now = frameTime;
        return;
    }
    uint64_t elapsed = RealMs() - m_realStart;
    if (elapsed < frameTime)
    {
        uint64_t wait = frameTime - elapsed;
        timespec pause{static_cast<time_t>(wait / 1000), static_cast<long>((wait % 1000) * 1000000)};
        nanosleep(&pause, nullptr);
    }
    else if (elapsed > frameTime + 250)
        m_frames = elapsed * static_cast<uint64_t>(m_fps) / 1000;   // a long stall: do not race to catch up
    m_now = RealMs() - m_realStart;
}
