// The one clock of a run: it drives the frame loop, the window timers, the game
// clock and the game server. In a window it follows real time; headless it is
// virtual and moves one frame period per frame, as fast as the machine allows.
#pragma once

#include <cstdint>

class FrameClock {
public:
    FrameClock(bool virtualTime, int fps);

    bool IsVirtual() const { return m_virtual; }
    int Fps() const { return m_fps; }
    // Milliseconds since the run started.
    uint64_t NowMs() const { return m_now; }
    uint64_t FrameCount() const { return m_frames; }

    // Ends the current frame: virtual time moves to the next frame's time; real
    // time waits for the next frame period (unless the frame ran late) and reads
    // the time.
    void NextFrame();

private:
    uint64_t RealMs() const;

    bool m_virtual;
    int m_fps;
    uint64_t m_now = 0;
    uint64_t m_frames = 0;
    uint64_t m_realStart = 0;
    uint64_t m_nextDeadline = 0;
};
