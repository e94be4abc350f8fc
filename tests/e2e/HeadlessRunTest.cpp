// The program itself, run headless on virtual time: every room kind starts, draws
// and writes a 1000 x 700 screenshot; the test hooks and the command line work.
// In the sanitizer build the program inherits leak checking from the test's
// environment, so a run that leaves anything unreleased at exit exits non-zero.
#include <gtest/gtest.h>

#include "tests/support/FifoGuard.h"
#include "tests/support/PinnedRun.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Starts the built client as a child process and judges it from outside: by its exit code, by the
// text it prints and by the screenshot and trace files it writes. Every test but the signal one
// goes through RunProgram, which gives the exit code and output of a finished run; the signal test
// needs the child while it is alive, so it starts it itself and follows its output with ReadUntil.
// Files go to names from TempPath, and PngSize turns a screenshot into numbers to compare. As the
// clock is virtual, times and frame counts can be compared exactly or within narrow bounds.
const std::string kProgram = std::string(LOTTERY_BINARY_DIR) + "/lottery-client";

// The process id keeps test processes running at the same time out of each other's files. Within
// one process the same name gives the same path, so each use needs a name of its own.
std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + "e2e_" + std::to_string(getpid()) + "_" + name;
}

RunResult RunProgram(const std::string& arguments)
{
    return RunPinned(kProgram, arguments);
}

// Width and height of a PNG file, or 0 x 0 when it is not one.
std::pair<unsigned, unsigned> PngSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, 4 of width, 4 of height. A missing or shorter file fails here and gives 0 x 0, so a
    // check of the width also checks that the file was written.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h))
        return {0, 0};
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
        return {0, 0};
    // PNG numbers are big-endian: the width bytes 00 00 03 E8 give 3 * 256 + 232 = 1000. The bytes
    // are made unsigned before the shift, as a byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    auto be = [&](int i) { return (unsigned(h[i]) << 24) | (unsigned(h[i + 1]) << 16) | (unsigned(h[i + 2]) << 8) | h[i + 3]; };
    return {be(16), be(20)};
}

class EveryRoomKind : public ::testing::TestWithParam<int> {};

TEST_P(EveryRoomKind, StartsDrawsAndWritesAScreenshot)
{
    std::string shot = TempPath("kind" + std::to_string(GetParam()) + ".png");
    // A screenshot left under this name by an earlier process with the same id would otherwise
    // pass for the one of this run.
    std::remove(shot.c_str());
    RunResult r = RunProgram("--headless --seconds 5 --room-kind " + std::to_string(GetParam()) + " --screenshot '" +
                             shot + "'");
    // The checks are EXPECT, not ASSERT, so that a failing run still reaches the removal of its
    // screenshot.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    auto size = PngSize(shot);
    EXPECT_EQ(size.first, 1000u);
    EXPECT_EQ(size.second, 700u);
    EXPECT_NE(r.output.find("screenshot written to " + shot), std::string::npos) << r.output;
    std::remove(shot.c_str());
}

// The same kinds that the message for a bad --room-kind names: 1 to 5, or 10. A new kind has to be
// added here and in that message's cases.
INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoomKind, ::testing::Values(1, 2, 3, 4, 5, 10));

TEST(CommandLine, BadOptionsExitWith2AndSayWhy)
{
    // A script that is a FIFO with no writer: a program that waited for one
    // on opening it would never end, so a guard ends such a wait past its
    // deadline (and says so).
    testsupport::FifoGuard fifo(::testing::TempDir() + "script-" + std::to_string(getpid()) + ".fifo");
    ASSERT_TRUE(fifo.Made()) << fifo.Path();
    const std::string dateRange = "is not from 2005-05-15 00:00:00 to 9899-12-31 23:59:59";
    struct Case {
        std::string args;
        std::string said;   // the first line, after "lottery-client: "
    };
    // Limits are tried just outside: room kinds 0 and 11 at the ends and 7 in the gap, 86401
    // seconds against 86400, 35001 against 35000. The 30th of February has the right form but is
    // no date, so it gets the message about the form, while a real date outside the range gets the
    // one about the range.
    const Case cases[] = {
        {"--room-kind 7", "option --room-kind: 7 is not a room kind (1 to 5, or 10)"},
        {"--room-kind 0", "option --room-kind: 0 is not a room kind (1 to 5, or 10)"},
        {"--room-kind 11", "option --room-kind: 11 is not a room kind (1 to 5, or 10)"},
        {"--no-such-option", "unknown option '--no-such-option'"},
        {"--seconds", "option --seconds needs a value"},
        {"--fps 0", "option --fps: '0' is not a whole number from 1 to 1000"},
        {"--gold lots", "option --gold: 'lots' is not a whole number from 0 to 2147483647"},
        {"--headless --gold -5", "option --gold: '-5' is not a whole number from 0 to 2147483647"},
        {"--data-dir /no/such/folder", "option --data-dir: no such folder '/no/such/folder'"},
        {"--data-dir '" + kProgram + "'", "option --data-dir: '" + kProgram + "' is not a folder"},
        {"--headless --script /no/such/script", "cannot read the script /no/such/script: No such file or directory"},
        {"--start-time 2015-01-05", "option --start-time: '2015-01-05' is not a date and time YYYY-MM-DD HH:MM:SS"},
        {"--start-time '2015-02-30 10:00:00'",
         "option --start-time: '2015-02-30 10:00:00' is not a date and time YYYY-MM-DD HH:MM:SS"},
        {"--headless --issue-seconds 86401", "option --issue-seconds: '86401' is not a whole number from 1 to 86400"},
        {"--headless --start-time '9999-12-31 23:59:30'", "option --start-time: '9999-12-31 23:59:30' " + dateRange},
        {"--headless --start-time '2003-06-01 10:00:00'", "option --start-time: '2003-06-01 10:00:00' " + dateRange},
        {"--headless --issue-seconds 1 --match-seconds 35001",
         "option --match-seconds: '35001' is not a whole number from 0 to 35000 (35000 issues of the fastest "
         "lottery, 1 s each)"},
        {"--headless --script /tmp", "the script /tmp is not a regular file"},
        {"--headless --script /dev/zero", "the script /dev/zero is not a regular file"},
        {"--headless --script '" + fifo.Path() + "'", "the script " + fifo.Path() + " is not a regular file"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunProgram(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        // rfind from position 0 can match at the very start alone, so this asks that the output
        // begins with the message. The newline makes it the whole first line; what follows it is
        // free.
        EXPECT_EQ(r.output.rfind("lottery-client: " + c.said + "\n", 0), 0u) << c.args << "\n" << r.output;
    }
    // The output alone would not show a wait: once the guard has ended it, the program could go on
    // to print the expected refusal.
    EXPECT_FALSE(fifo.Unblocked()) << "the program waited on the FIFO";
}

TEST(CommandLine, HelpListsTheOptions)
{
    RunResult r = RunProgram("--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("--headless"), std::string::npos);
    EXPECT_NE(r.output.find("--script"), std::string::npos);
}

TEST(Trace, EveryGameMessageIsOneLine)
{
    std::string trace = TempPath("trace.txt");
    RunResult r = RunProgram("--headless --seconds 3 --room-kind 1 --trace '" + trace + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(trace);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        lines.push_back(line);
    // Without this, an empty trace would pass the loop below unchecked.
    ASSERT_FALSE(lines.empty());
    const std::regex format("^[0-9]+ (send|recv) sub=[0-9]+ size=([0-9]+) ([0-9a-f]*)$");
    for (const std::string& l : lines) {
        std::smatch m;
        // Has to stop the test on a mismatch: the groups would be empty, and stoul throws on an
        // empty string.
        ASSERT_TRUE(std::regex_match(l, m, format)) << l;
        // Two hex digits for each byte: size=2 goes with four digits, as in 0100.
        EXPECT_EQ(m[3].length(), 2 * std::stoul(m[2])) << l;
    }
    EXPECT_EQ(lines.front(), "0 send sub=9 size=2 0100");   // the selection of 3D leaves first
    std::remove(trace.c_str());
}

TEST(Script, StepsAndScreenshotsRunAndTheSettingsOpenOnF2)
{
    std::string script = TempPath("script.txt");
    std::string shotOpen = TempPath("settings.png");
    std::string shotClosed = TempPath("closed.png");
    {
        // The block closes the stream, so that the whole script is on the disk before the program
        // opens it.
        std::ofstream out(script);
        out << "wait 200\nkey F2\nwait 200\nscreenshot " << shotOpen << "\nkey ESCAPE\nwait 100\nmove 500 300\n"
            << "click 500 300\ntype 12\nscreenshot " << shotClosed << "\n";
    }
    RunResult r = RunProgram("--headless --script '" + script + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(PngSize(shotOpen).first, 1000u);
    EXPECT_EQ(PngSize(shotClosed).first, 1000u);
    std::remove(script.c_str());
    std::remove(shotOpen.c_str());
    std::remove(shotClosed.c_str());
}

TEST(Script, ABadScriptIsRefused)
{
    std::string script = TempPath("bad.txt");
    {
        std::ofstream out(script);
        out << "wait 10\nfly 1 2\n";
    }
    RunResult r = RunProgram("--headless --script '" + script + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(":2:"), std::string::npos) << r.output;
    std::remove(script.c_str());
}

TEST(GameClock, TheStartedClockClosesTheClientAfterTwentySeconds)
{
    // The 60 seconds are just an upper limit; the client has to close itself long before.
    RunResult r = RunProgram("--headless --seconds 60 --start-game-clock --fps 10");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Window timer 202 after one second, then 20 seconds of the game clock.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.output, m, std::regex("run ended at ([0-9]+) ms of the clock: the client closed")))
        << r.output;
    // 1 s + 20 s = 21000 ms at the earliest. At 10 frames a second a frame is 100 ms, so the upper
    // bound leaves room for three frames.
    EXPECT_GE(std::stoul(m[1]), 21000u);
    EXPECT_LE(std::stoul(m[1]), 21300u);
    // The counterpart without the game clock: the run lasts its full time and gives the other
    // reason for its end.
    RunResult plain = RunProgram("--headless --seconds 2 --fps 10");
    EXPECT_NE(plain.output.find("run ended at 2000 ms of the clock: the time is up"), std::string::npos)
        << plain.output;
}

TEST(MissingData, AnEmptyDataDirIsNamedButTheClientStillRuns)
{
    std::string dir = TempPath("empty_data");
    std::string shot = TempPath("empty.png");
    // The folder has to exist: a missing one is refused as a bad option with exit code 2, before
    // any picture is looked for.
    std::system(("mkdir -p '" + dir + "'").c_str());
    RunResult r = RunProgram("--headless --seconds 1 --data-dir '" + dir + "' --screenshot '" + shot + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Not one picture is there: one line says so instead of a warning per picture.
    EXPECT_NE(r.output.find(dir + ": none of the "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" images is there; make run generates them\n"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("warning: image"), std::string::npos) << r.output;
    EXPECT_EQ(PngSize(shot).first, 1000u);
    std::remove(shot.c_str());
    std::system(("rm -rf '" + dir + "'").c_str());
}

} // namespace

namespace {

TEST(Reports, MemoryEveryPeriodOfTheClockAndTheBooksAtTheEnd)
{
    RunResult r = RunProgram("--headless --fps 2 --seconds 130 --room-kind 2 --report-memory 60 --report-books");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::smatch m;
    std::vector<std::string> at;
    const std::regex memory("memory: (\\d+) ms, (\\d+) frames, rss (\\d+) kB");
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), memory), end; it != end; ++it) {
        at.push_back((*it)[1].str() + "/" + (*it)[2].str());
        EXPECT_GT(std::stol((*it)[3].str()), 0);
    }
    // The frame at time 0 counts too: 60 s at 2 frames a second are 120 frames and that one, 121;
    // 120 s give 241. A third report would be due at 180 s, after the end at 130 s.
    EXPECT_EQ(at, (std::vector<std::string>{"60000/121", "120000/241"})) << r.output;
    ASSERT_TRUE(std::regex_search(r.output, m,
                                  std::regex("books: frames=(\\d+) bets=0 messages=(\\d+) \\(in (\\d+), out (\\d+)\\) "
                                             "start=1000000 staked=0 awarded=0 paid=0 balance=1000000 balanced=yes\n")))
        << r.output;
    // 130 s * 2 + 1 = 261, counted as in the memory reports.
    EXPECT_EQ(m[1].str(), "261");
    EXPECT_EQ(std::stol(m[2].str()), std::stol(m[3].str()) + std::stol(m[4].str()));
    EXPECT_GT(std::stol(m[4].str()), 0);   // the client asked for its lottery
    // Printed after the end of the run.
    EXPECT_LT(r.output.find("run ended at"), r.output.find("books:"));
}

} // namespace

namespace {

// Reads what the child writes to `fd` into `text` until `until` is in it (empty:
// until the end of the output) or `seconds` pass; whether it got there.
bool ReadUntil(int fd, std::string& text, const std::string& until, int seconds)
{
    // Counts the polls of 100 ms that brought nothing, ten to a second; time in which output
    // arrives is not counted.
    for (int waited = 0; waited < seconds * 10;) {
        // Searches all the text gathered so far, so a mark split over two reads is still found.
        if (!until.empty() && text.find(until) != std::string::npos)
            return true;
        pollfd pfd{fd, POLLIN, 0};
        const int ready = poll(&pfd, 1, 100);
        if (ready == 0) {
            ++waited;
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // The end of the output is success when it was what the caller waited for, and failure
        // when a mark was still due.
        if (n <= 0)
            return until.empty();
        text.append(buffer, static_cast<size_t>(n));
    }
    return false;
}

// A headless run whose clock would go on for days: SIGTERM, once the loop runs,
// closes the client as a closed window does. It exits 0 with its usual last line
// within a few seconds (the sanitizer build's leak check included).
TEST(Signals, SigtermClosesARunningClientInOrder)
{
    int out = -1;
    const pid_t pid = StartPinned(kProgram, "--headless --seconds 1000000 --report-memory 1", &out);
    ASSERT_GE(pid, 0);
    std::string output;
    // The first memory report proves that the frame loop is running, so the signal meets the loop
    // and not the start-up.
    const bool running = ReadUntil(out, output, "memory: 1000 ms", 120);
    if (running)
        kill(pid, SIGTERM);
    const bool ended = running && ReadUntil(out, output, "", 10);
    close(out);
    int status = 0;
    // A child that has not ended is killed, or waitpid below could block for good. The assertions
    // come after it, so that a failure leaves neither a process nor an open descriptor behind.
    if (!ended)
        kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ASSERT_TRUE(running) << "the run did not get going: " << output;
    ASSERT_TRUE(ended) << "still running 10 s after SIGTERM: " << output;
    // The output also ends when the signal simply kills the process; a normal exit is what tells
    // an orderly close from that.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by " << strsignal(WTERMSIG(status)) << ": " << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_TRUE(std::regex_search(output, std::regex("\nrun ended at [0-9]+ ms of the clock: the client closed\n")))
        << output;
}

} // namespace
