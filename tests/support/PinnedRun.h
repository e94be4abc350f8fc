// The arguments that make a run of the program repeatable: the built-in game
// server's clock starts at a fixed moment (without them it starts at the local
// date and time) and the server's seed is fixed. Every test that compares what
// the program writes passes them first; the run's own arguments follow and
// may still override the seed.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

inline constexpr const char kPinnedRunArguments[] = "--start-time '2015-01-05 10:00:00' --seed 1";

// How a run of the program ended and what it said.
struct RunResult {
    int exitCode = -1;    // -1: it did not start, or it did not exit by itself
    std::string output;   // stdout and stderr
    long peakKb = -1;     // peak resident memory of the program (RunPinnedMeasured only)
};

// Runs a shell command; its stdout and stderr are the output.
inline RunResult RunShell(const std::string& command)
{
    RunResult r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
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

// Runs `program` through the shell with the pinned arguments, then `arguments`.
inline RunResult RunPinned(const std::string& program, const std::string& arguments)
{
    return RunShell("'" + program + "' " + kPinnedRunArguments + " " + arguments);
}

// RunPinned under a time limit: a run still there after `seconds` is
// stopped (SIGTERM, then SIGKILL five seconds later) rather than waited for,
// and its exit code is then not 0.
inline RunResult RunPinnedWithin(int seconds, const std::string& program, const std::string& arguments)
{
    return RunShell("timeout -k 5 " + std::to_string(seconds) + " '" + program + "' " + kPinnedRunArguments + " " +
                    arguments);
}

// Starts `program` through the shell with the pinned arguments, then
// `arguments`, the shell becoming the program; its stdout and stderr go to
// *output, the reading end of a pipe the caller closes. The pid, -1 when it
// cannot be started.
inline pid_t StartPinned(const std::string& program, const std::string& arguments, int* output)
{
    const std::string command = "exec '" + program + "' " + kPinnedRunArguments + " " + arguments + " 2>&1";
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid < 0) {
        close(out[0]);
        close(out[1]);
        return -1;
    }
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    *output = out[0];
    return pid;
}

// RunPinned, and the peak resident memory of the program (the shell that
// starts it becomes the program, so the one process waited for is the run).
inline RunResult RunPinnedMeasured(const std::string& program, const std::string& arguments)
{
    RunResult r;
    int output = -1;
    const pid_t pid = StartPinned(program, arguments, &output);
    if (pid < 0)
        return r;
    char buffer[4096];
    ssize_t n;
    while ((n = read(output, buffer, sizeof buffer)) > 0)
        r.output.append(buffer, static_cast<size_t>(n));
    close(output);
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.peakKb = usage.ru_maxrss;
    return r;
}
