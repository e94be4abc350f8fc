#include "platform/tablehost/FrameClock.h"

#include <chrono>
#include <thread>

FrameClock::FrameClock(bool virtualTime, int fps) : m_virtual(virtualTime), m_fps(fps > 0 ? fps : 60)
{
    m_realStart = RealMs();
    m_nextDeadline = 0;
}

uint64_t FrameClock::RealMs() const
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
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
        std::this_thread::sleep_for(std::chrono::milliseconds(frameTime - elapsed));
    else if (elapsed > frameTime + 250)
        m_frames = elapsed * static_cast<uint64_t>(m_fps) / 1000;   // a long stall: do not race to catch up
    m_now = RealMs() - m_realStart;
}
