/*
 * Turns the command line into a TablehostOptions in one pass from left to right, and supplies the
 * data folder and the help text. The argv form of Parse copies its arguments into a vector for the
 * other form, which splits off an inline value, matches the name and lets small lambdas fetch and
 * check the value. Settings gather in a local object, so a failure leaves the caller's options as
 * they were. The first bad argument ends the pass with its reason in error.
 */
#include "platform/tablehost/TablehostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <sys/stat.h>

namespace {

// Follows symbolic links, as stat does, so a link to a folder counts as one. A path that cannot be
// examined gives false, the same as a missing one.
bool IsFolder(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Accepts decimal text that strtoll reads to its very end: "12" passes, "12x" and "" do not. Both
// bounds are allowed values, and value is written only on success.
bool ParseInt(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtoll reports overflow through errno and does not clear it on success, so an old error
    // left here would reject a good number.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return false;
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

// Works like ParseInt, for fractions and exponents: "2.5" and "1e3" both pass when they are in
// range.
bool ParseDouble(const std::string& text, double low, double high, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // The isfinite test is needed for "nan": comparisons with NaN are false, so the range test
    // below would let it through.
    if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(v))
        return false;
    if (v < low || v > high)
        return false;
    value = v;
    return true;
}

} // namespace

TablehostOptions::ParseResult TablehostOptions::Parse(int argc, char** argv, TablehostOptions& out,
                                                      std::string& error)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args, out, error);
}

// An option given twice keeps its last value. Help does not end the pass early, so a bad argument
// after --help still gives Error.
TablehostOptions::ParseResult TablehostOptions::Parse(const std::vector<std::string>& args,
                                                      TablehostOptions& out, std::string& error)
{
    TablehostOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Names that start with two dashes are cut at the first '=', so "--trace=a=b" becomes the
        // name "--trace" and the value "a=b". "-h=1" is left whole and ends as an unknown option.
        if (name.rfind("--", 0) == 0) {
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        }
        // The lambdas capture the name and value of this argument by reference, so they must be
        // called after the split above.
        auto flag = [&](bool& target) {
            if (inlineValue) {
                error = "option " + name + " takes no value";
                return false;
            }
            target = true;
            return true;
        };
        auto takeValue = [&]() {
            if (inlineValue)
                return true;
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            // The next argument is taken as it stands, even with a leading dash, which is what
            // makes "--gold -5" work. Moving i on keeps the loop from reading the value as an
            // option.
            value = args[++i];
            return true;
        };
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
            // Catches both "--trace=" and an empty argument after the name.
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
            ok = intValue(1, 10, v);
            // The kinds have a gap that a single range cannot express: 7 passes the 1 to 10 check
            // and is refused here.
            if (ok && v >= 6 && v <= 9) {
                error = "option --room-kind: " + std::to_string(v) + " is not a room kind (1 to 5, or 10)";
                ok = false;
            }
            // After a failed check this still stores v, which does no harm because o is dropped
            // when ok is false.
            o.roomKind = static_cast<int>(v);
        } else if (name == "--gold-field") {
            ok = intValue(0, 65535, v);
            o.goldField = static_cast<int>(v);
        } else if (name == "--sub-kind") {
            ok = intValue(-2147483648LL, 2147483647LL, v);
            o.subKind = static_cast<int>(v);
        } else if (name == "--gold") {
            ok = intValue(-2147483648LL, 2147483647LL, v);
            // The field has 64 bits, but the check above limits the option to the signed 32-bit
            // range.
            o.gold = v;
        } else if (name == "--match-seconds") {
            ok = intValue(0, 2147483647LL, v);
            o.matchSeconds = static_cast<int>(v);
        } else if (name == "--issue-seconds") {
            ok = intValue(1, 2147483647LL, v);
            o.issueSeconds = static_cast<int>(v);
        } else if (name == "--start-game-clock") {
            ok = flag(o.startGameClock);
        } else if (name == "--headless") {
            ok = flag(o.headless);
        } else if (name == "--seconds") {
            double d = 0;
            ok = takeValue();
            // Zero is accepted and negative numbers are refused, so the default of -1 can keep
            // meaning that no run time was given.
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
            // The folder is checked during parsing, so a mistyped path is reported as an option
            // error.
            if (ok && !IsFolder(o.dataDir)) {
                error = "option --data-dir: no such folder '" + o.dataDir + "'";
                ok = false;
            }
        } else if (name == "--seed") {
            ok = intValue(0, 4294967295LL, v);
            o.seed = static_cast<uint32_t>(v);
            // Tells an explicit "--seed 1" apart from the default seed, which is also 1.
            o.seedGiven = true;
        } else if (name == "--fps") {
            ok = intValue(1, 1000, v);
            o.fps = static_cast<int>(v);
        } else if (name == "--report-books") {
            ok = flag(o.reportBooks);
        } else if (name == "--report-memory") {
            ok = intValue(1, 2147483647LL, v);
            o.reportMemorySeconds = static_cast<int>(v);
        } else {
            // Quotes the argument as typed, including any "=value" part; i has not moved, because
            // no value was fetched for an unknown name.
            error = "unknown option '" + args[i] + "'";
            ok = false;
        }
        if (!ok)
            return ParseResult::Error;
    }
    // Reached when every argument was accepted. Help also fills out, so the caller must look at
    // the result to tell the two apart.
    out = o;
    return o.help ? ParseResult::Help : ParseResult::Ok;
}

// Adds a slash only where one is missing: "/games" and "/games/" both lead to "/games/Morvaleth".
// Without that folder, dir comes back exactly as given, and it is not checked here.
std::string TablehostOptions::DataRootOf(const std::string& dir)
{
    std::string inner = dir;
    if (!inner.empty() && inner.back() != '/')
        inner += '/';
    inner += "Morvaleth";
    return IsFolder(inner) ? inner : dir;
}

// The text repeats defaults and ranges that are set in TablehostOptions and Parse, so a change
// there has to be made here by hand.
std::string TablehostOptions::Usage(const std::string& program)
{
    return "Usage: " + program + " [options]\n"
           "The lottery-guessing game client, playing against the built-in game server.\n"
           "\n"
           "Room and player:\n"
           "  --room-kind N       1 3D, 2 Chongqing, 3 own Shi Shi Cai, 4 Shanghai, 5 Pai Lie San,\n"
           "                      10 the my-guesses room (default 2)\n"
           "  --gold-field N      gold selector of the room (default 0)\n"
           "  --sub-kind N        sub-kind of the room (default 0)\n"
           "  --gold N            the player's starting gold (default 1000000)\n"
           "  --match-seconds N   match time announced by the server\n"
           "  --issue-seconds N   seconds each issue stays open for bets\n"
           "  --start-game-clock  start the 20-second game clock that closes the client\n"
           "\n"
           "Running:\n"
           "  --headless          no window: offscreen drawing, virtual time as fast as possible\n"
           "  --seconds S         run S seconds of the clock, then close (headless default: 5, or\n"
           "                      to the end of the script)\n"
           "  --fps N             frames per second of the clock (60 in a window, 30 headless)\n"
           "  --data-dir DIR      the game's files: DIR/Morvaleth, or DIR itself when it has no\n"
           "                      Morvaleth folder (default: Morvaleth beside the program)\n"
           "  --seed N            seed of the built-in game server\n"
           "\n"
           "Testing:\n"
           "  --screenshot PATH   write the last frame as PNG\n"
           "  --script PATH       input lines: click X Y, move X Y, type TEXT, key NAME, wait MS,\n"
           "                      screenshot PATH\n"
           "  --trace PATH        one line per game message: <clock ms> send|recv sub=<n> size=<n> <hex>\n"
           "  --report-memory S   every S seconds of the clock: memory: <ms> ms, <n> frames, rss <kB> kB\n"
           "  --report-books      at the end: the server's books in one line (books: ... balanced=yes|no)\n"
           "  --help              this text\n";
}
