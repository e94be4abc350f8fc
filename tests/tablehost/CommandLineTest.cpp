// The command line, the input script and the trace format.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "gui/src/exception.h"
#include "platform/tablehost/FatalReport.h"
#include "platform/tablehost/InputScript.h"
#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/TablehostOptions.h"
#include "platform/tablehost/TraceLog.h"
#include "tests/support/FifoGuard.h"

namespace {

using Result = TablehostOptions::ParseResult;

// With no arguments parsing succeeds. The negative seconds cannot be mistaken for a user's value,
// because "--seconds -1" is refused in the list of bad options below.
TEST(CommandLine, DefaultsAreTheDefaultRoomInAWindow)
{
    TablehostOptions o;
    std::string error;
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{}, o, error), Result::Ok);
    EXPECT_EQ(o.roomKind, 2);
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.startGameClock);
    EXPECT_LT(o.seconds, 0);
    // The rate is asked of EffectiveFps() and not read from a field. With no --fps and no
    // --headless it comes to 60; in the next test a given 25 comes through unchanged.
    EXPECT_EQ(o.EffectiveFps(), 60);
}

TEST(CommandLine, EveryOptionIsRead)
{
    TablehostOptions o;
    std::string error;
    // Both spellings are mixed on purpose: "--gold-field=3" carries its value in the same
    // argument, the others take the next one, and --start-game-clock and --headless take none. The
    // folder for --data-dir has to exist, since parsing looks at it; the screenshot, script and
    // trace paths here are just stored.
    std::vector<std::string> args = {"--room-kind", "10", "--gold-field=3", "--sub-kind", "59", "--gold", "20000",
                                     "--match-seconds", "600", "--issue-seconds", "45", "--start-game-clock",
                                     "--headless", "--seconds", "2.5", "--screenshot", "a.png", "--script", "s.txt",
                                     "--trace", "t.txt", "--data-dir", "/tmp", "--seed", "77", "--fps", "25"};
    ASSERT_EQ(TablehostOptions::Parse(args, o, error), Result::Ok) << error;
    EXPECT_EQ(o.roomKind, 10);
    EXPECT_EQ(o.goldField, 3);
    EXPECT_EQ(o.subKind, 59);
    EXPECT_EQ(o.gold, 20000);
    EXPECT_EQ(o.matchSeconds, 600);
    EXPECT_EQ(o.issueSeconds, 45);
    EXPECT_TRUE(o.startGameClock);
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.screenshotPath, "a.png");
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.tracePath, "t.txt");
    EXPECT_EQ(o.dataDir, "/tmp");
    EXPECT_EQ(o.seed, 77u);
    EXPECT_EQ(o.EffectiveFps(), 25);
}

TEST(CommandLine, BadOptionsAreRefusedWithAReason)
{
    // Each entry breaks one rule: a number outside the accepted set, text that is no plain whole
    // number ("1e3", "x"), an option at the end with its value missing, an empty value, a switch
    // given a value, an unknown option, a stray word. 2147483648 is one more than the largest
    // 32-bit int, so it must be refused and not wrap to a negative amount.
    const std::vector<std::vector<std::string>> bad = {
        {"--room-kind", "0"},  {"--room-kind", "6"},   {"--room-kind", "11"}, {"--room-kind", "x"},
        {"--room-kind"},       {"--seconds", "-1"},    {"--seconds", "abc"},  {"--fps", "0"},
        {"--gold", "1e3"},     {"--headless=yes"},     {"--what"},            {"--screenshot", ""},
        {"--seed", "-4"},      {"--issue-seconds", "0"}, {"extra"}, {"--data-dir", "/no/such/folder"},
        {"--gold", "-1"},      {"--gold", "2147483648"}, {"--start-time"}, {"--start-time", ""},
    };
    for (const auto& args : bad) {
        // Options and error text are fresh for each case, so a reason left by the case before
        // cannot satisfy the check that one was given.
        TablehostOptions o;
        std::string error;
        EXPECT_EQ(TablehostOptions::Parse(args, o, error), Result::Error) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }

    // Every refused room kind is told what is accepted, and a data folder
    // that is there but is no folder is told apart from a missing one.
    const std::string roomKinds = " is not a room kind (1 to 5, or 10)";
    // A path that surely exists and is a plain file, to reach the second of the two data folder
    // messages.
    const std::string aFile = std::string(LOTTERY_SOURCE_DIR) + "/CMakeLists.txt";
    // The messages are compared whole. The value is echoed as typed, so "x", which is no number at
    // all, gets the same sentence as 6 or -1, and the "=" spelling gives the same text as the
    // two-argument one.
    const std::vector<std::pair<std::vector<std::string>, std::string>> said = {
        {{"--room-kind", "0"}, "option --room-kind: 0" + roomKinds},
        {{"--room-kind", "6"}, "option --room-kind: 6" + roomKinds},
        {{"--room-kind", "9"}, "option --room-kind: 9" + roomKinds},
        {{"--room-kind", "11"}, "option --room-kind: 11" + roomKinds},
        {{"--room-kind", "-1"}, "option --room-kind: -1" + roomKinds},
        {{"--room-kind=x"}, "option --room-kind: x" + roomKinds},
        {{"--data-dir", "/no/such/folder"}, "option --data-dir: no such folder '/no/such/folder'"},
        {{"--data-dir", aFile}, "option --data-dir: '" + aFile + "' is not a folder"},
    };
    for (const auto& [args, message] : said) {
        TablehostOptions o;
        std::string error;
        // The last argument is printed because "--room-kind=x" is a single argument and has no
        // second element to show.
        EXPECT_EQ(TablehostOptions::Parse(args, o, error), Result::Error) << args.back();
        EXPECT_EQ(error, message);
    }
}

TEST(CommandLine, NegativeGoldIsRefusedInOneLine)
{
    TablehostOptions o;
    std::string error;
    EXPECT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--gold", "-5"}, o, error), Result::Error);
    EXPECT_EQ(error, "option --gold: '-5' is not a whole number from 0 to 2147483647");
    // Zero is the lowest accepted amount. The same options object is used again after a refusal,
    // so a failed parse must not keep a later one from succeeding.
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--gold", "0"}, o, error), Result::Ok) << error;
    EXPECT_EQ(o.gold, 0);
}

TEST(CommandLine, StartTimeIsPinnedOrElseNow)
{
    TablehostOptions o;
    std::string error;
    // A leap day two seconds before midnight: 2016 has a 29 February, while the same day in 2015
    // is refused in the test below.
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--start-time", "2016-02-29 23:59:58"}, o, error),
              Result::Ok)
        << error;
    EXPECT_TRUE(o.startTimeGiven);
    // The date is packed as year * 10000 + month * 100 + day: 2016 * 10000 + 2 * 100 + 29 =
    // 20160229. The time is 82800 + 3540 + 58 = 86398 seconds after midnight.
    EXPECT_EQ(o.startTime.DateNumber(), 20160229);
    EXPECT_EQ(o.startTime.SecondsOfDay(), 23 * 3600 + 59 * 60 + 58);
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--start-time=2015-01-05 10:00:00"}, o, error),
              Result::Ok)
        << error;
    // 2015-01-05 10:00:00 is the moment a default CivilTime holds, so an explicit option with that
    // text must give the same second. It also shows that a second parse replaces the start time of
    // the first.
    EXPECT_EQ(o.startTime.ToEpochSeconds(), CivilTime().ToEpochSeconds());

    // Without the option: the local date and time, read back through the C library's own conversion.
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{}, o, error), Result::Ok);
    // The two parses before this one set the flag in the same object, so Parse has to clear it
    // when the option is absent.
    EXPECT_FALSE(o.startTimeGiven);
    // std::tm counts years from 1900 and months from 0, so February 2016 would be stored as 116
    // and 1. The other fields carry over unchanged.
    std::tm local {};
    local.tm_year = o.startTime.year - 1900;
    local.tm_mon = o.startTime.month - 1;
    local.tm_mday = o.startTime.day;
    local.tm_hour = o.startTime.hour;
    local.tm_min = o.startTime.minute;
    local.tm_sec = o.startTime.second;
    // A negative value makes mktime work out for itself whether daylight saving time applies; 0
    // would shift the result by an hour in summer in many zones.
    local.tm_isdst = -1;
    // The clock runs on between the parse and this line, so a difference of up to two seconds is
    // accepted in either direction.
    EXPECT_LE(std::llabs(static_cast<long long>(std::mktime(&local) - std::time(nullptr))), 2);

    // Options made in code keep the server's fixed start.
    EXPECT_EQ(TablehostOptions().startTime.ToEpochSeconds(), CivilTime().ToEpochSeconds());
}

TEST(CommandLine, StartTimeMustBeADateAndTimeThatExists)
{
    // The form is exact: four, two and two digits, one space, then two digits for each part of the
    // time. A missing part, a "T", a space at either end, a one-digit month or a sign is refused,
    // and so are well-formed days and times that do not exist, such as 31 April or 24:00:00. The
    // year 0999 gets this message too, while 1900 in the next test counts as a date and gets the
    // range message.
    for (const char* text : {"2015-01-05", "2015-01-05 10:00", "2015-01-05T10:00:00", " 2015-01-05 10:00:00",
                             "2015-01-05 10:00:00 ", "2015-1-05 10:00:00", "+015-01-05 10:00:00",
                             "2015-13-01 10:00:00", "2015-00-10 10:00:00", "2015-02-29 10:00:00",
                             "2015-04-31 10:00:00", "2015-01-05 24:00:00", "2015-01-05 10:60:00",
                             "2015-01-05 10:00:60", "0999-01-05 10:00:00", "now"}) {
        TablehostOptions o;
        std::string error;
        EXPECT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--start-time", text}, o, error), Result::Error)
            << text;
        EXPECT_EQ(error, std::string("option --start-time: '") + text +
                             "' is not a date and time YYYY-MM-DD HH:MM:SS");
    }
}

TEST(CommandLine, WhatTheServerCannotHonourIsRefusedWithTheRange)
{
    // Both ends belong to the range: the next test accepts these two moments, and the cases below
    // refuse the second before the first and later dates than the last.
    const std::string startRange = "is not from 2005-05-15 00:00:00 to 9899-12-31 23:59:59";
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The upper limit of --match-seconds is 35000 times the length of an issue: 35000 with 1 s,
    // 2100000 with the 60 s that hold when --issue-seconds is absent, 35000 * 61 = 2135000 with 61
    // s. As both orders of the two options must give the same message, the limit can be applied
    // only once both values are known.
    const Case cases[] = {
        // An issue longer than the server's day.
        {{"--issue-seconds", "86401"}, "option --issue-seconds: '86401' is not a whole number from 1 to 86400"},
        {{"--issue-seconds", "2147483647"},
         "option --issue-seconds: '2147483647' is not a whole number from 1 to 86400"},
        // Issue numbers of the year 10000 within the run, or Pai Lie San's numbers of 0 and below in the past draws.
        {{"--start-time", "9999-12-31 23:59:30"}, "option --start-time: '9999-12-31 23:59:30' " + startRange},
        {{"--start-time", "9900-01-01 00:00:00"}, "option --start-time: '9900-01-01 00:00:00' " + startRange},
        {{"--start-time", "2005-05-14 23:59:59"}, "option --start-time: '2005-05-14 23:59:59' " + startRange},
        {{"--start-time", "1900-01-01 00:00:00"}, "option --start-time: '1900-01-01 00:00:00' " + startRange},
        // A match of more issues than that, in either order of the options.
        {{"--match-seconds", "35001", "--issue-seconds", "1"},
         "option --match-seconds: '35001' is not a whole number from 0 to 35000 (35000 issues of the fastest "
         "lottery, 1 s each)"},
        {{"--issue-seconds", "1", "--match-seconds", "35001"},
         "option --match-seconds: '35001' is not a whole number from 0 to 35000 (35000 issues of the fastest "
         "lottery, 1 s each)"},
        {{"--match-seconds", "2100001"},
         "option --match-seconds: '2100001' is not a whole number from 0 to 2100000 (35000 issues of the fastest "
         "lottery, 60 s each)"},
        {{"--match-seconds", "2147483647", "--issue-seconds", "61"},
         "option --match-seconds: '2147483647' is not a whole number from 0 to 2135000 (35000 issues of the "
         "fastest lottery, 61 s each)"},
    };
    for (const Case& c : cases) {
        TablehostOptions o;
        std::string error;
        // Every case has at least two arguments, so naming the second one here is within bounds.
        EXPECT_EQ(TablehostOptions::Parse(c.args, o, error), Result::Error) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(error, c.error);
    }
    // --help states the same ranges.
    const std::string usage = TablehostOptions::Usage("lottery-client");
    // The help is matched with its line breaks and indentation, so a change in the layout of these
    // passages fails here as much as a changed number. Whoever moves a limit has to change the
    // check, its message and the help together.
    for (const char* range : {"--issue-seconds N   seconds each issue stays open for bets, 1 to 86400\n",
                              "2005-05-15 00:00:00 to 9899-12-31 23:59:59\n",
                              "at most 35000 issues\n                      of the fastest lottery: 35000 x "
                              "--issue-seconds, or 2100000 without it\n"})
        EXPECT_NE(usage.find(range), std::string::npos) << range << "\n" << usage;
}

// The counterpart of the refusals above: each limit itself must pass, so that a comparison off by
// one shows up on one side or the other.
TEST(CommandLine, TheEdgesOfWhatTheServerHonoursAreAccepted)
{
    struct Case {
        std::vector<std::string> args;
        // The -1 is also what Parse leaves in the field when the option is absent, so the table's
        // value is compared directly, without a special case.
        int matchSeconds;   // -1: not given
        int issueSeconds;   // -1: not given
        int date;           // yyyymmdd of the start time; 0: not given
        int secondsOfDay;
    };
    // With issues of 86400 s the limit would be 35000 * 86400 = 3024000000, more than a 32-bit int
    // holds. The largest int must still be accepted there, so the product may not be computed in
    // an int. In the last case the match runs on until 9900-01-01 09:43:19: the range binds the
    // start, not the end.
    const Case cases[] = {
        {{"--issue-seconds", "86400"}, -1, 86400, 0, 0},
        {{"--issue-seconds", "1"}, -1, 1, 0, 0},
        {{"--start-time", "2005-05-15 00:00:00"}, -1, -1, 20050515, 0},
        {{"--start-time", "9899-12-31 23:59:59"}, -1, -1, 98991231, 86399},
        {{"--match-seconds", "35000", "--issue-seconds", "1"}, 35000, 1, 0, 0},
        {{"--match-seconds", "0", "--issue-seconds", "1"}, 0, 1, 0, 0},
        {{"--match-seconds", "2100000"}, 2100000, -1, 0, 0},
        {{"--match-seconds", "2147483647", "--issue-seconds", "86400"}, 2147483647, 86400, 0, 0},
        {{"--start-time", "9899-12-31 23:59:59", "--issue-seconds", "1", "--match-seconds", "35000"}, 35000, 1,
         98991231, 86399},
    };
    for (const Case& c : cases) {
        TablehostOptions o;
        std::string error;
        // A refusal ends the test here, because comparing the fields after a failed parse would
        // say nothing.
        ASSERT_EQ(TablehostOptions::Parse(c.args, o, error), Result::Ok) << c.args[0] << ": " << error;
        EXPECT_EQ(o.matchSeconds, c.matchSeconds) << c.args[0];
        EXPECT_EQ(o.issueSeconds, c.issueSeconds) << c.args[0];
        EXPECT_EQ(o.startTimeGiven, c.date != 0) << c.args[0];
        // Without the option the start time is the present moment, which no fixed number can be
        // compared with.
        if (c.date != 0) {
            EXPECT_EQ(o.startTime.DateNumber(), c.date);
            EXPECT_EQ(o.startTime.SecondsOfDay(), c.secondsOfDay);
        }
    }
}

TEST(CommandLine, TheReportOptionsAreReadAndChecked)
{
    TablehostOptions o;
    std::string error;
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{}, o, error), Result::Ok);
    EXPECT_FALSE(o.reportBooks);
    // Zero stands for no memory report. That is why "--report-memory 0" is refused below: a given
    // period must be a positive whole number, with no unit such as "1h".
    EXPECT_EQ(o.reportMemorySeconds, 0);
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--report-books", "--report-memory", "3600"}, o, error),
              Result::Ok)
        << error;
    EXPECT_TRUE(o.reportBooks);
    EXPECT_EQ(o.reportMemorySeconds, 3600);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--report-memory", "0"}, {"--report-memory"}, {"--report-memory", "1h"}, {"--report-books=yes"}}) {
        EXPECT_EQ(TablehostOptions::Parse(args, o, error), Result::Error) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    const std::string usage = TablehostOptions::Usage("lottery-client");
    EXPECT_NE(usage.find("--report-books"), std::string::npos);
    EXPECT_NE(usage.find("--report-memory"), std::string::npos);
}

TEST(CommandLine, HelpIsAnswered)
{
    TablehostOptions o;
    std::string error;
    // Help is a result of its own, neither Ok nor Error, so a caller can tell a request for the
    // usage text from a mistake.
    EXPECT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--help"}, o, error), Result::Help);
    std::string usage = TablehostOptions::Usage("lottery-client");
    for (const char* option : {"--room-kind", "--gold-field", "--sub-kind", "--gold", "--match-seconds",
                               "--issue-seconds", "--start-game-clock", "--headless", "--seconds", "--screenshot",
                               "--script", "--trace", "--data-dir", "--seed", "--start-time", "--fps", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(Script, LinesBecomeSteps)
{
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# a comment\n\nclick 10 20\nmove 5 6\ntype 12 34\nkey F2\nkey backspace\nwait 1500\n"
                             "screenshot out.png\r\n",
                             "s", error))
        << error;
    const auto& s = script.Steps();
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0].kind, InputScript::Step::Kind::Click);
    EXPECT_EQ(s[0].x, 10);
    EXPECT_EQ(s[0].y, 20);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].kind, InputScript::Step::Kind::Move);
    // Each kind fills its own fields: x and y for the mouse, key for a key, ms for a wait, text
    // for typing and screenshots. Typed text keeps the space inside it.
    EXPECT_EQ(s[2].text, "12 34");
    EXPECT_EQ(s[3].key, TablehostKeys::F2);
    EXPECT_EQ(s[4].key, TablehostKeys::Backspace);
    EXPECT_EQ(s[5].ms, 1500);
    EXPECT_EQ(s[6].text, "out.png");
}

TEST(Script, ABadLineIsNamedWithItsNumber)
{
    // The "s" is the name handed to Parse, which opens the message before the line number. Too few
    // and too many numbers, an unknown key, an unknown word and an empty text are each refused.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"click 1\n", "s:1:"},         {"wait soon\n", "s:1:"},   {"key NOSUCHKEY\n", "s:1:"},
        {"move 1 2\njump 3\n", "s:2:"}, {"type\n", "s:1:"},        {"click 1 2 3\n", "s:1:"},
    };
    for (const auto& [text, where] : bad) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(text, "s", error)) << text;
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the name and line.
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
        // A script is taken whole or not at all: in "move 1 2, jump 3" the first line is good, yet
        // no step of it may remain.
        EXPECT_TRUE(script.Steps().empty());
    }
}

// A script file of exactly this size: one long comment line, then "wait 5".
void WriteScriptOfSize(const std::string& path, size_t size)
{
    // The step comes last so that finding it proves the file was read to its end.
    const std::string step = "wait 5\n";
    std::ofstream out(path, std::ios::binary);
    // The '#' and its newline take 2 bytes and the step 7, so the filler is size - 9 and the total
    // is 1 + (size - 9) + 1 + 7 = size. The size must be at least 9, or the unsigned subtraction
    // wraps round to a huge length.
    out << '#' << std::string(size - step.size() - 2, 'x') << '\n' << step;
}

TEST(Script, OnlyARegularFileOfAScriptsSizeIsRead)
{
    // The process number keeps runs at the same time out of each other's folder; mkdir fails if
    // the folder is there already.
    const std::string dir = ::testing::TempDir() + "script_files_" + std::to_string(getpid());
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    const std::string atCap = dir + "/at-cap.txt";
    const std::string overCap = dir + "/over-cap.txt";
    // The limit itself is allowed: 4194304 bytes are read, 4194305 are refused.
    WriteScriptOfSize(atCap, InputScript::kMaxBytes);
    WriteScriptOfSize(overCap, InputScript::kMaxBytes + 1);
    // A FIFO by name, with no writer: an open that waits for one never returns
    // by itself, so a guard ends such a wait past its deadline (and says so).
    testsupport::FifoGuard fifo(dir + "/script.fifo");
    ASSERT_TRUE(fifo.Made()) << fifo.Path();
    // A pipe holding a step, its writing end closed: read to its end, it would play.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Seven bytes fit in the pipe's buffer, so the write finishes although nobody is reading yet.
    ASSERT_EQ(write(fds[1], "wait 5\n", 7), 7);
    close(fds[1]);
    // The name refers to the open reading end, so that descriptor has to stay open until the load
    // has been tried; it is closed after the loop.
    const std::string pipePath = "/dev/fd/" + std::to_string(fds[0]);

    struct Case {
        std::string path;
        std::string error;
    };
    // Reading /dev/zero would never come to an end, and the pipe would yield a valid step, so the
    // kind of file has to decide before any content does.
    const Case refused[] = {
        {dir, "the script " + dir + " is not a regular file"},
        {"/dev/zero", "the script /dev/zero is not a regular file"},
        {pipePath, "the script " + pipePath + " is not a regular file"},
        {fifo.Path(), "the script " + fifo.Path() + " is not a regular file"},
        {overCap, "the script " + overCap + " is larger than 4194304 bytes (4 MiB)"},
        {dir + "/none.txt", "cannot read the script " + dir + "/none.txt: No such file or directory"},
    };
    for (const Case& c : refused) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Load(c.path, error)) << c.path;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(script.Steps().empty()) << c.path;
    }
    // The right message is not proof enough: an open that the guard had to release might end in
    // the same refusal. So the guard is asked whether it stepped in.
    EXPECT_FALSE(fifo.Unblocked()) << "the open waited for a writer";
    close(fds[0]);

    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Load(atCap, error)) << error;
    ASSERT_EQ(script.Steps().size(), 1u);
    EXPECT_EQ(script.Steps()[0].ms, 5);
    EXPECT_EQ(script.Steps()[0].line, 2);

    std::remove(atCap.c_str());
    std::remove(overCap.c_str());
    rmdir(dir.c_str());
}

TEST(Trace, OneLinePerMessage)
{
    const unsigned char payload[] = {0x02, 0x00, 0xab};
    // The fields are the time, the direction, the sub number, the size, and the bytes as two
    // lower-case hex digits each. The size decides how much is printed: the payload has three
    // bytes, but with size 2 the 0xab is left out.
    EXPECT_EQ(TraceLog::FormatLine(1500, true, 9, payload, 2), "1500 send sub=9 size=2 0200");
    EXPECT_EQ(TraceLog::FormatLine(0, false, 101, payload, 3), "0 recv sub=101 size=3 0200ab");
    // A null payload is allowed with size 0. The space before the bytes stays, so the line ends in
    // a space.
    EXPECT_EQ(TraceLog::FormatLine(7, true, 0, nullptr, 0), "7 send sub=0 size=0 ");
}

} // namespace

namespace {

TEST(Fatal, AToolkitExceptionIsDescribedWhole)
{
    // The arguments are the message, the function, the file and the line; the description puts
    // them on three lines, with file and line joined by a colon.
    gui::Exception e("There is no such widget in this container.", "gui::BasicContainer::remove",
                     "gui/src/basiccontainer", 120);
    EXPECT_EQ(FatalReport::Describe(e), "gui::Exception: There is no such widget in this container.\n"
                                        "  in gui::BasicContainer::remove\n  at gui/src/basiccontainer:120");
}

TEST(CommandLine, TheDataDirMayHoldMorvalethOrBeIt)
{
    // The build folder holds a Morvaleth folder, which is then the data root; with or without a
    // final slash the result is the same, with a single slash in between. /tmp has none, so it is
    // returned as given.
    std::string build = LOTTERY_BINARY_DIR;
    EXPECT_EQ(TablehostOptions::DataRootOf(build), build + "/Morvaleth");
    EXPECT_EQ(TablehostOptions::DataRootOf(build + "/"), build + "/Morvaleth");
    EXPECT_EQ(TablehostOptions::DataRootOf("/tmp"), "/tmp");
}

} // namespace
