// Where the time to the first frame goes. Each phase's own time is kept: a
// phase started inside another (an image loaded while the view sets itself
// up) pauses the outer one, so the phases add up to the whole.
//
// With the environment variable LOTTERY_STARTUP_TIMES set (to anything but
// "0"), the frame says the figures on stderr once its first frame is shown:
//   start-up ms: sdl+fonts 12.1 images 40.2 view 8.0 server 1.3 first-frame 2.2 other 0.4 total 64.2
// and on the next line how many image files were decoded ahead, on the
// prefetch workers, and how many by the loads themselves:
//   start-up images: 35 decoded ahead, 0 by their loads
#pragma once

#include <string>

class StartupTimes
{
public:
    enum class Phase { SdlAndFonts, Images, ViewSetUp, Server, FirstFrame, Other, Count };

    // Charges the time between its construction and destruction to a phase.
    class Scope
    {
    public:
        explicit Scope(Phase phase);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Phase mOuter;
    };

    static StartupTimes& Instance();

    // Starts the count (the program's first moment) and clears the figures.
    void Begin();
    // Stops the count: the figures stay as they are from now on.
    void Finish();
    bool Finished() const { return mFinished; }

    double Milliseconds(Phase phase) const;
    double TotalMilliseconds() const;
    // One line of the figures, as shown above.
    std::string Describe() const;
    // Whether LOTTERY_STARTUP_TIMES asks for the figures.
    static bool Requested();

private:
    StartupTimes();
    // The monotonic clock in milliseconds (<chrono>'s literals do not
    // convert to the GBK execution character set).
    static double NowMs();
    // Charges the time since the last switch to the current phase and makes
    // `next` the current one; returns the one that was current.
    Phase Switch(Phase next);

    double mLast = 0;
    Phase mCurrent = Phase::Other;
    double mMs[static_cast<int>(Phase::Count)] = {};
    bool mFinished = false;
};
