// The arguments that make a run of the program repeatable: the built-in game
// server's clock starts at a fixed moment (without them it starts at the local
// date and time) and the server's seed is fixed. Every test that compares what
// the program writes passes them first; the run's own arguments follow and
// may still override the seed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

inline constexpr const char kPinnedRunArguments[] = "--start-time '2015-01-05 10:00:00' --seed 1";

// How a run of the program ended and what it said.
struct RunResult {
    int exitCode = -1;    // -1: it did not start, or it did not exit by itself
    std::string output;   // stdout and stderr
};

// Runs `program` through the shell with the pinned arguments, then `arguments`.
inline RunResult RunPinned(const std::string& program, const std::string& arguments)
{
    RunResult r;
    const std::string command = "'" + program + "' " + kPinnedRunArguments + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
