// The command line, the input script and the trace format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/src/exception.h"
#include "platform/tablehost/FatalReport.h"
#include "platform/tablehost/InputScript.h"
#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/TablehostOptions.h"
#include "platform/tablehost/TraceLog.h"

namespace {

using Result = TablehostOptions::ParseResult;

// An empty argument list is valid input. The default for seconds is negative, a value that
// "--seconds -1" cannot set because Parse refuses it, so a run without a time limit stays distinct
// from any limit given on the command line.
TEST(CommandLine, DefaultsAreTheDefaultRoomInAWindow)
{
    TablehostOptions o;
    std::string error;
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{}, o, error), Result::Ok);
    EXPECT_EQ(o.roomKind, 2);
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.startGameClock);
    EXPECT_LT(o.seconds, 0);
    EXPECT_EQ(o.EffectiveFps(), 60);
}

// Reads a full argument list in one pass, so an option that took too many or too few arguments
// would shift the ones after it and break later checks.
TEST(CommandLine, EveryOptionIsRead)
{
    TablehostOptions o;
    std::string error;
    // "--gold-field=3" joins the value with an equals sign, while the other valued options take
    // the next argument. "--start-game-clock" and "--headless" take no value: if "--headless"
    // consumed its neighbour, "--seconds" would be lost and 2.5 never read.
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
    // The folder has to exist: "/no/such/folder" is refused in the next test, which is why a real
    // path is used here.
    EXPECT_EQ(o.dataDir, "/tmp");
    EXPECT_EQ(o.seed, 77u);
    EXPECT_EQ(o.EffectiveFps(), 25);
}

TEST(CommandLine, BadOptionsAreRefusedWithAReason)
{
    // Room kind 6 is refused although 10 is accepted above, so a plain range check from 1 to 10 is
    // not enough. Numbers must be plain digits to the end ("1e3" fails), a switch takes no value
    // ("--headless=yes" fails), and an empty path or a stray word is an error too.
    const std::vector<std::vector<std::string>> bad = {
        {"--room-kind", "0"},  {"--room-kind", "6"},   {"--room-kind", "11"}, {"--room-kind", "x"},
        {"--room-kind"},       {"--seconds", "-1"},    {"--seconds", "abc"},  {"--fps", "0"},
        {"--gold", "1e3"},     {"--headless=yes"},     {"--what"},            {"--screenshot", ""},
        {"--seed", "-4"},      {"--issue-seconds", "0"}, {"extra"}, {"--data-dir", "/no/such/folder"},
    };
    for (const auto& args : bad) {
        // Fresh options and a fresh error for each case, so a reason left by an earlier case
        // cannot satisfy the check for a non-empty one.
        TablehostOptions o;
        std::string error;
        EXPECT_EQ(TablehostOptions::Parse(args, o, error), Result::Error) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// Zero seconds is what reportMemorySeconds holds when no memory report is asked for, so an
// explicit "--report-memory 0" is refused instead of being taken as off.
TEST(CommandLine, TheReportOptionsAreReadAndChecked)
{
    TablehostOptions o;
    std::string error;
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{}, o, error), Result::Ok);
    EXPECT_FALSE(o.reportBooks);
    EXPECT_EQ(o.reportMemorySeconds, 0);
    ASSERT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--report-books", "--report-memory", "3600"}, o, error),
              Result::Ok)
        << error;
    EXPECT_TRUE(o.reportBooks);
    EXPECT_EQ(o.reportMemorySeconds, 3600);
    // The interval is a bare number of seconds: "1h" is refused for its unit, not read as 1.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--report-memory", "0"}, {"--report-memory"}, {"--report-memory", "1h"}, {"--report-books=yes"}}) {
        EXPECT_EQ(TablehostOptions::Parse(args, o, error), Result::Error) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    const std::string usage = TablehostOptions::Usage("lottery-client");
    EXPECT_NE(usage.find("--report-books"), std::string::npos);
    EXPECT_NE(usage.find("--report-memory"), std::string::npos);
}

// Help has its own result, neither Ok nor Error, so a caller can tell a request for the usage text
// from a bad command line.
TEST(CommandLine, HelpIsAnswered)
{
    TablehostOptions o;
    std::string error;
    EXPECT_EQ(TablehostOptions::Parse(std::vector<std::string>{"--help"}, o, error), Result::Help);
    std::string usage = TablehostOptions::Usage("lottery-client");
    for (const char* option : {"--room-kind", "--gold-field", "--sub-kind", "--gold", "--match-seconds",
                               "--issue-seconds", "--start-game-clock", "--headless", "--seconds", "--screenshot",
                               "--script", "--trace", "--data-dir", "--seed", "--fps", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// Comment lines and blank lines give no step but still count as lines, so nine lines of text
// become seven steps.
TEST(Script, LinesBecomeSteps)
{
    InputScript script;
    std::string error;
    // The last line ends in a carriage return and a line feed. The carriage return has to be
    // dropped, or the file name in the last step would not equal "out.png".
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
    // "type" keeps the rest of its line as one text, inner space included, and does not split it
    // into two numbers as "click" does.
    EXPECT_EQ(s[2].text, "12 34");
    EXPECT_EQ(s[3].key, TablehostKeys::F2);
    EXPECT_EQ(s[4].key, TablehostKeys::Backspace);
    EXPECT_EQ(s[5].ms, 1500);
    EXPECT_EQ(s[6].text, "out.png");
}

// The second argument of Parse is the name put in front of the line number, so a message for the
// second line of "s" starts with "s:2:". Too many arguments are as wrong as too few.
TEST(Script, ABadLineIsNamedWithItsNumber)
{
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"click 1\n", "s:1:"},         {"wait soon\n", "s:1:"},   {"key NOSUCHKEY\n", "s:1:"},
        {"move 1 2\njump 3\n", "s:2:"}, {"type\n", "s:1:"},        {"click 1 2 3\n", "s:1:"},
    };
    for (const auto& [text, where] : bad) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(text, "s", error)) << text;
        // Searching backwards from position 0 can match only at the very start, so the message
        // must begin with the place and not merely contain it.
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
        // In the "jump" case the first line is valid, yet its step must not remain: a failed parse
        // leaves no partial script to run.
        EXPECT_TRUE(script.Steps().empty());
    }
}

TEST(Trace, OneLinePerMessage)
{
    // Three bytes are available, but the first call passes a size of 2 and must print only "0200".
    // Each byte becomes two lower-case hex digits, so 0x02 keeps its leading zero.
    const unsigned char payload[] = {0x02, 0x00, 0xab};
    EXPECT_EQ(TraceLog::FormatLine(1500, true, 9, payload, 2), "1500 send sub=9 size=2 0200");
    EXPECT_EQ(TraceLog::FormatLine(0, false, 101, payload, 3), "0 recv sub=101 size=3 0200ab");
    // A message without data may come with a null pointer. The line then still ends with the space
    // that separates the size from the bytes.
    EXPECT_EQ(TraceLog::FormatLine(7, true, 0, nullptr, 0), "7 send sub=0 size=0 ");
}

} // namespace

namespace {

TEST(Fatal, AToolkitExceptionIsDescribedWhole)
{
    // The arguments are the message, the function, the file and the line number. The report puts
    // the message first, then the function, then file and line joined by a colon.
    gui::Exception e("There is no such widget in this container.", "gui::BasicContainer::remove",
                     "gui/src/basiccontainer", 120);
    EXPECT_EQ(FatalReport::Describe(e), "gui::Exception: There is no such widget in this container.\n"
                                        "  in gui::BasicContainer::remove\n  at gui/src/basiccontainer:120");
}

// The build folder contains a Morvaleth folder, so that name is appended, and a trailing slash
// must not become a double one. A folder without it, as "/tmp" is expected to be, comes back
// unchanged.
TEST(CommandLine, TheDataDirMayHoldMorvalethOrBeIt)
{
    std::string build = LOTTERY_BINARY_DIR;
    EXPECT_EQ(TablehostOptions::DataRootOf(build), build + "/Morvaleth");
    EXPECT_EQ(TablehostOptions::DataRootOf(build + "/"), build + "/Morvaleth");
    EXPECT_EQ(TablehostOptions::DataRootOf("/tmp"), "/tmp");
}

} // namespace
