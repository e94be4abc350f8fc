/*
 * Divides the time of program start among phases, one of them current at a time. Each switch
 * charges the time since the last one to the phase being left, so nested scopes are not counted
 * twice.
 */
#include "platform/tablehost/StartupTimes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

StartupTimes::StartupTimes() : mLast(NowMs()) {}

double StartupTimes::NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

StartupTimes& StartupTimes::Instance()
{
    static StartupTimes times;
    return times;
}

void StartupTimes::Begin()
{
    mLast = NowMs();
    mCurrent = Phase::Other;
    for (double& ms : mMs)
        ms = 0;
    mFinished = false;
}

void StartupTimes::Finish()
{
    if (mFinished)
        return;
    // Must come before the flag is set, because Switch charges nothing once finished.
    Switch(Phase::Other);
    mFinished = true;
}

StartupTimes::Phase StartupTimes::Switch(Phase next)
{
    const Phase previous = mCurrent;
    if (!mFinished) {
        const double now = NowMs();
        mMs[static_cast<int>(previous)] += now - mLast;
        mLast = now;
    }
    // Still tracked after Finish, so scopes that are open then restore their outer phase properly.
    mCurrent = next;
    return previous;
}

// A nested scope pauses the outer phase: 10 ms of ViewSetUp, 20 of Images and 5 more of ViewSetUp
// give 15 and 20.
StartupTimes::Scope::Scope(Phase phase) : mOuter(Instance().Switch(phase)) {}

StartupTimes::Scope::~Scope()
{
    Instance().Switch(mOuter);
}

double StartupTimes::Milliseconds(Phase phase) const
{
    return phase == Phase::Count ? 0.0 : mMs[static_cast<int>(phase)];
}

double StartupTimes::TotalMilliseconds() const
{
    double total = 0;
    for (double ms : mMs)
        total += ms;
    return total;
}

std::string StartupTimes::Describe() const
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "start-up ms: sdl+fonts %.1f images %.1f view %.1f server %.1f first-frame %.1f other %.1f total %.1f",
                  Milliseconds(Phase::SdlAndFonts), Milliseconds(Phase::Images), Milliseconds(Phase::ViewSetUp),
                  Milliseconds(Phase::Server), Milliseconds(Phase::FirstFrame), Milliseconds(Phase::Other),
                  TotalMilliseconds());
    return line;
}

bool StartupTimes::Requested()
{
    const char* value = std::getenv("LOTTERY_STARTUP_TIMES");
    // Unset, empty and "0" mean no; other values, even "false", mean yes.
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}
