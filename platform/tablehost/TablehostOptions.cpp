/*
 * Turns the command line into a checked TablehostOptions and writes the help text. Parse fills a
 * local copy and hands it over only when every argument was good, so a refused line leaves the
 * caller's options as they were and gives one message. Limits that span two options are checked
 * after the last argument, which makes their order free. The number helpers take the text whole or
 * not at all. Limits come from the game server's own constants, in the checks as in the help.
 */
#include "platform/tablehost/TablehostOptions.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/stat.h>

#include "platform/gameserver/GameServer.h"
#include "platform/gameserver/IssueSchedule.h"
#include "platform/gameserver/LotteryCalendar.h"
#include "platform/tablehost/InputScript.h"

namespace {

// "YYYY-MM-DD HH:MM:SS", as --start-time takes it.
std::string TimeText(const CivilTime& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// A start time whose issues the game server numbers (see LotteryCalendar::kEarliestStart).
bool StartTimeInRange(const CivilTime& t)
{
    // Both ends belong to the range. Comparing seconds spares a comparison field by field.
    const int64_t at = t.ToEpochSeconds();
    return at >= LotteryCalendar::kEarliestStart.ToEpochSeconds() &&
           at <= LotteryCalendar::kLatestStart.ToEpochSeconds();
}

// The longest --match-seconds at this --issue-seconds (-1: the lotteries' own pace).
long long LongestMatch(int issueSeconds)
{
    // The match time is kept in an int, so the server's limit is cut to INT_MAX where it is
    // higher. The minimum is taken as long long, so nothing is lost before the cut.
    return std::min<long long>(GameServer::LongestMatchSeconds(issueSeconds), INT_MAX);
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    // stat follows links, so a link to a folder counts as one. A path that cannot be read counts
    // as no folder.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Takes decimal digits with an optional sign, both limits included, and leaves value untouched
// when it refuses.
bool ParseInt(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // errno catches a number too big for long long, end == start a text without digits, and the
    // last test anything left over: "12x" stops at the x and is refused, not read as 12.
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return false;
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

// Works like ParseInt, but also reads fractions and exponents: "2.5" and "1e3" are both good.
bool ParseDouble(const std::string& text, double low, double high, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // strtod reads "nan" and "inf" as numbers. NaN would pass the range test below, since each
    // comparison with it is false, so it has to be stopped here.
    if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(v))
        return false;
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

} // namespace

bool TablehostOptions::ParseStartTime(const std::string& text, CivilTime& out)
{
    // Exactly YYYY-MM-DD HH:MM:SS: digits where the pattern has 9, the separators as they stand.
    static const char kPattern[] = "9999-99-99 99:99:99";
    // sizeof counts the closing zero of the pattern, hence the - 1: the text must have exactly 19
    // characters. This also keeps the loop below within the pattern.
    if (text.size() != sizeof kPattern - 1)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == '9' ? !digit : text[i] != kPattern[i])
            return false;
    }
    // stoi cannot throw here: the loop has shown that each of these places holds a digit, and four
    // digits fit an int.
    auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    CivilTime t;
    t.year = number(0, 4);
    t.month = number(5, 2);
    t.day = number(8, 2);
    t.hour = number(11, 2);
    t.minute = number(14, 2);
    t.second = number(17, 2);
    // The pattern lets through any digits, such as 99 for the month, so the values are checked
    // here. out is written only after that.
    if (!t.IsValid())
        return false;
    out = t;
    return true;
}

// Gives a default CivilTime when the clock cannot be read or its time is out of range, so the
// caller gets a value in each case and no error.
CivilTime TablehostOptions::LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    CivilTime t;
    if (localtime_r(&now, &local) == nullptr)
        return t;
    // tm counts years from 1900 and months from 0: 100 and 0 stand for January 2000.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec < 60 ? local.tm_sec : 59;   // a leap second counts as the one before it
    // A clock set outside the years the server numbers its issues for is taken as unreadable.
    return t.IsValid() && StartTimeInRange(t) ? t : CivilTime();
}

TablehostOptions::ParseResult TablehostOptions::Parse(int argc, char** argv, TablehostOptions& out,
                                                      std::string& error)
{
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program itself.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args, out, error);
}

// Stops at the first bad argument. --help does not stop the reading: the arguments after it are
// still checked, and a bad one gives Error, not Help. When an option is repeated, the later value
// replaces the earlier one.
TablehostOptions::ParseResult TablehostOptions::Parse(const std::vector<std::string>& args,
                                                      TablehostOptions& out, std::string& error)
{
    TablehostOptions o;
    std::string matchText;   // --match-seconds as given, checked against the pace at the end
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        if (name.rfind("--", 0) == 0) {
            // Cut at the first equals sign only, so --trace=a=b names the file a=b. The short -h
            // does not start with two dashes and is compared as it stands.
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        }
        // Refuses a value even when it is empty: both --headless=1 and --headless= are errors.
        auto flag = [&](bool& target) {
            if (inlineValue) {
                error = "option " + name + " takes no value";
                return false;
            }
            target = true;
            return true;
        };
        // Gives the value after the equals sign or else takes the next argument, moving i so that
        // the loop does not read it as an option. It is taken whatever it looks like, which is
        // what lets --sub-kind -3 work.
        auto takeValue = [&]() {
            if (inlineValue)
                return true;
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        // On a refusal v keeps its 0, and the branches below still store it. That does no harm, as
        // the local options are thrown away with the error.
        auto intValue = [&](long long low, long long high, long long& v) {
            if (!takeValue())
                return false;
            if (!ParseInt(value, low, high, v)) {
                error = "option " + name + ": '" + value + "' is not a whole number from " +
                        std::to_string(low) + " to " + std::to_string(high);
                return false;
            }
            return true;
        };
        auto textValue = [&](std::string& target) {
            if (!takeValue())
                return false;
            // Only reached with something like --trace= or an empty quoted argument. An empty path
            // would otherwise look the same as an option not given, since the frame tests these
            // paths with empty().
            if (value.empty()) {
                error = "option " + name + " needs a non-empty value";
                return false;
            }
            target = value;
            return true;
        };

        long long v = 0;
        bool ok = true;
        if (name == "--help" || name == "-h") {
            ok = flag(o.help);
        } else if (name == "--room-kind") {
            // One message for every refused value, saying which are rooms.
            ok = takeValue();
            // The range 1 to 10 has a gap: 5 and 10 pass, while 6 to 9 are numbers but not rooms.
            if (ok && (!ParseInt(value, 1, 10, v) || (v >= 6 && v <= 9))) {
                error = "option --room-kind: " + value + " is not a room kind (1 to 5, or 10)";
                ok = false;
            }
            o.roomKind = static_cast<int>(v);
        } else if (name == "--gold-field") {
            ok = intValue(0, 65535, v);
            o.goldField = static_cast<int>(v);
        } else if (name == "--sub-kind") {
            ok = intValue(-2147483648LL, 2147483647LL, v);
            o.subKind = static_cast<int>(v);
        } else if (name == "--gold") {
            ok = intValue(0, 2147483647LL, v);
            o.gold = v;
        } else if (name == "--match-seconds") {
            ok = intValue(0, 2147483647LL, v);
            o.matchSeconds = static_cast<int>(v);
            // The text is kept because the limit depends on --issue-seconds, which may still
            // follow; the message after the loop quotes it as it was typed.
            matchText = value;
        } else if (name == "--issue-seconds") {
            ok = intValue(1, IssueSchedule::kMaxIssueSeconds, v);
            o.issueSeconds = static_cast<int>(v);
        } else if (name == "--start-game-clock") {
            ok = flag(o.startGameClock);
        } else if (name == "--headless") {
            ok = flag(o.headless);
        } else if (name == "--seconds") {
            double d = 0;
            ok = takeValue();
            if (ok && !ParseDouble(value, 0.0, 1e7, d)) {
                error = "option --seconds: '" + value + "' is not a number of seconds from 0 to 10000000";
                ok = false;
            }
            o.seconds = d;
        } else if (name == "--screenshot") {
            ok = textValue(o.screenshotPath);
        } else if (name == "--script") {
            ok = textValue(o.scriptPath);
        } else if (name == "--trace") {
            ok = textValue(o.tracePath);
        } else if (name == "--data-dir") {
            ok = textValue(o.dataDir);
            struct stat st {};
            // A path that does not exist and one that is no folder get separate messages. The test
            // of ok comes first, so an empty value is not looked up and its own message stays.
            if (ok && stat(o.dataDir.c_str(), &st) != 0) {
                error = "option --data-dir: no such folder '" + o.dataDir + "'";
                ok = false;
            } else if (ok && !S_ISDIR(st.st_mode)) {
                error = "option --data-dir: '" + o.dataDir + "' is not a folder";
                ok = false;
            }
        } else if (name == "--seed") {
            ok = intValue(0, 4294967295LL, v);
            // The range just checked is that of 32 unsigned bits, so the cast loses nothing.
            o.seed = static_cast<uint32_t>(v);
            o.seedGiven = true;
        } else if (name == "--start-time") {
            ok = takeValue();
            if (ok && !ParseStartTime(value, o.startTime)) {
                error = "option --start-time: '" + value + "' is not a date and time YYYY-MM-DD HH:MM:SS";
                ok = false;
            } else if (ok && !StartTimeInRange(o.startTime)) {
                error = "option --start-time: '" + value + "' is not from " +
                        TimeText(LotteryCalendar::kEarliestStart) + " to " + TimeText(LotteryCalendar::kLatestStart);
                ok = false;
            }
            // Keeps the local time from replacing the given one after the loop.
            o.startTimeGiven = ok;
        } else if (name == "--fps") {
            ok = intValue(1, 1000, v);
            o.fps = static_cast<int>(v);
        } else if (name == "--report-books") {
            ok = flag(o.reportBooks);
        } else if (name == "--report-memory") {
            ok = intValue(1, 2147483647LL, v);
            o.reportMemorySeconds = static_cast<int>(v);
        } else {
            // Quotes the argument whole, with its =value, where name has already been cut.
            error = "unknown option '" + args[i] + "'";
            ok = false;
        }
        if (!ok)
            return ParseResult::Error;
    }
    // A match runs through at most so many issues, whichever option comes first.
    const long long longest = LongestMatch(o.issueSeconds);
    if (o.matchSeconds > longest) {
        // The message also gives the limit per issue by dividing it by the number of issues. With
        // --issue-seconds 60 the quotient is 60 again, unless the limit was cut to INT_MAX.
        error = "option --match-seconds: '" + matchText + "' is not a whole number from 0 to " +
                std::to_string(longest) + " (" + std::to_string(LotteryCalendar::kMaxMatchIssues) +
                " issues of the fastest lottery, " + std::to_string(longest / LotteryCalendar::kMaxMatchIssues) +
                " s each)";
        return ParseResult::Error;
    }
    // The system clock is read only when no start time was given, so a run with --start-time does
    // not depend on the hour at which it starts.
    if (!o.startTimeGiven)
        o.startTime = LocalNow();
    out = o;
    return o.help ? ParseResult::Help : ParseResult::Ok;
}

// Looks for the game's own folder inside dir and takes dir itself when there is none, so both the
// parent and the folder can be named. With dir "games" or "games/" the folder tried is the same,
// as the slash is added only where it is missing.
std::string TablehostOptions::DataRootOf(const std::string& dir)
{
    std::string inner = dir;
    if (!inner.empty() && inner.back() != '/')
        inner += '/';
    inner += "Morvaleth";
    return IsFolder(inner) ? inner : dir;
}

std::string TablehostOptions::Usage(const std::string& program)
{
    // The limits are put in from the same constants that Parse checks, so the text follows when
    // one of them changes. The defaults written out as plain numbers do not, and need changing by
    // hand along with the code.
    return "Usage: " + program + " [options]\n"
           "The lottery-guessing game client, playing against the built-in game server.\n"
           "\n"
           "Room and player:\n"
           "  --room-kind N       1 3D, 2 Chongqing, 3 own Shi Shi Cai, 4 Shanghai, 5 Pai Lie San,\n"
           "                      10 the my-guesses room (default 2)\n"
           "  --gold-field N      gold selector of the room (default 0)\n"
           "  --sub-kind N        sub-kind of the room (default 0)\n"
           "  --gold N            the player's starting gold, 0 or more (default 1000000)\n"
           "  --match-seconds N   match time announced by the server (0: " +
           std::to_string(GameServer::kDefaultMatchSeconds) + " s); at most " +
           std::to_string(LotteryCalendar::kMaxMatchIssues) + " issues\n"
           "                      of the fastest lottery: " + std::to_string(LotteryCalendar::kMaxMatchIssues) +
           " x --issue-seconds, or " + std::to_string(LongestMatch(-1)) + " without it\n"
           "  --issue-seconds N   seconds each issue stays open for bets, 1 to " +
           std::to_string(IssueSchedule::kMaxIssueSeconds) + "\n"
           "  --start-game-clock  start the 20-second game clock that closes the client\n"
           "\n"
           "Running:\n"
           "  --headless          no window: offscreen drawing, virtual time as fast as possible\n"
           "  --seconds S         run S seconds of the clock, then close (headless default: 5, or\n"
           "                      to the end of the script)\n"
           "  --fps N             frames per second of the clock (60 in a window, 30 headless)\n"
           "  --data-dir DIR      the game's files: DIR/Morvaleth, or DIR itself when it has no\n"
           "                      Morvaleth folder (default: Morvaleth beside the program)\n"
           "  --seed N            seed of the built-in game server (default 1)\n"
           "  --start-time \"YYYY-MM-DD HH:MM:SS\"\n"
           "                      the date and time at which the game server's clock starts, from\n"
           "                      " + TimeText(LotteryCalendar::kEarliestStart) + " to " +
           TimeText(LotteryCalendar::kLatestStart) + "\n"
           "                      (default: now, in the system's time zone)\n"
           "\n"
           "Testing:\n"
           "  --screenshot PATH   write the last frame as PNG\n"
           "  --script PATH       input lines: click X Y, move X Y, type TEXT, key NAME, wait MS,\n"
           "                      screenshot PATH (a file of at most " +
           std::to_string(InputScript::kMaxBytes / (1024 * 1024)) + " MiB)\n"
           "  --trace PATH        one line per game message: <clock ms> send|recv sub=<n> size=<n> <hex>\n"
           "  --report-memory S   every S seconds of the clock: memory: <ms> ms, <n> frames, rss <kB> kB\n"
           "  --report-books      at the end: the server's books in one line (books: ... balanced=yes|no)\n"
           "  --help              this text\n";
}
