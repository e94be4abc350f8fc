// The program itself, headless on virtual time against the built-in game
// server, one run per lottery with 30-second issues for 120 seconds: the trace
// shows the selection, the next-issue requests and their answers, the draws
// the server sends and, where the rhythm reaches them, the draw polls; the
// screenshots at 10 and 60 seconds show another countdown, issue and draw.
#include <gtest/gtest.h>

#include "tests/support/PinnedRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kProgram = std::string(LOTTERY_BINARY_DIR) + "/lottery-client";

std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + "livestate_" + std::to_string(getpid()) + "_" + name;
}

RunResult RunProgram(const std::string& arguments)
{
    return RunPinned(kProgram, arguments);
}

// One line of the trace: <clock ms> send|recv sub=<n> size=<n> <hex>.
struct TraceLine {
    long long ms = 0;
    bool sent = false;
    int sub = -1;
    std::vector<unsigned char> bytes;
};

std::vector<TraceLine> ReadTrace(const std::string& path)
{
    std::vector<TraceLine> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TraceLine t;
        std::string way, sub, size, hex;
        fields >> t.ms >> way >> sub >> size >> hex;
        t.sent = way == "send";
        t.sub = std::stoi(sub.substr(4));
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            t.bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        EXPECT_EQ(t.bytes.size(), std::stoul(size.substr(5))) << line;
        lines.push_back(t);
    }
    return lines;
}

// A NUL-terminated text field of a record.
std::string Text(const TraceLine& t, size_t offset, size_t length)
{
    std::string s;
    for (size_t i = offset; i < offset + length && i < t.bytes.size() && t.bytes[i] != 0; ++i)
        s += static_cast<char>(t.bytes[i]);
    return s;
}

int Kind(const TraceLine& t)
{
    int kind = 0;
    for (size_t i = 0; i < t.bytes.size() && i < 4; ++i)
        kind |= t.bytes[i] << (8 * i);
    return kind;
}

// Pixels that differ between two screenshots inside a rectangle of the page.
int DifferingPixels(SDL_Surface* a, SDL_Surface* b, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto* pa = static_cast<const Uint32*>(a->pixels) + y * (a->pitch / 4) + x;
            const auto* pb = static_cast<const Uint32*>(b->pixels) + y * (b->pitch / 4) + x;
            if (*pa != *pb)
                ++n;
        }
    return n;
}

SDL_Surface* LoadScreenshot(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
        return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

class EveryLottery : public ::testing::TestWithParam<int> {};

TEST_P(EveryLottery, ThePageLivesOnTheServersIssuesAndDraws)
{
    const int kind = GetParam();
    const std::string trace = TempPath("trace" + std::to_string(kind) + ".txt");
    const std::string shot10 = TempPath("at10_" + std::to_string(kind) + ".png");
    const std::string shot60 = TempPath("at60_" + std::to_string(kind) + ".png");
    const std::string script = TempPath("script" + std::to_string(kind) + ".txt");
    {
        std::ofstream out(script);
        out << "wait 10000\nscreenshot " << shot10 << "\nwait 50000\nscreenshot " << shot60 << "\n";
    }
    ASSERT_EQ(access(kProgram.c_str(), X_OK), 0) << kProgram << " is not built";
    const RunResult run = RunProgram("--headless --room-kind " + std::to_string(kind) +
                                     " --issue-seconds 30 --seconds 120 --trace '" + trace + "' --script '" +
                                     script + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("run ended at 120000 ms"), std::string::npos) << run.output;

    const std::vector<TraceLine> lines = ReadTrace(trace);
    ASSERT_FALSE(lines.empty());

    // The selection of the room's lottery comes first.
    const TraceLine* firstSend = nullptr;
    for (const TraceLine& t : lines)
        if (t.sent) {
            firstSend = &t;
            break;
        }
    ASSERT_NE(firstSend, nullptr);
    EXPECT_EQ(firstSend->sub, 9);
    EXPECT_EQ(firstSend->bytes.size(), 2u);
    EXPECT_EQ(Kind(*firstSend), kind);

    // Every request is answered before the next of its kind goes out: next
    // issue (1) by an issue start (101), draw poll (2) by a kind info (9).
    int issueRequests = 0, issueAnswered = 0, drawPolls = 0, drawAnswered = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TraceLine& t = lines[i];
        if (!t.sent || (t.sub != 1 && t.sub != 2))
            continue;
        EXPECT_EQ(t.bytes.size(), t.sub == 1 ? 4u : 2u);
        EXPECT_EQ(Kind(t), kind);
        const int answer = t.sub == 1 ? 101 : 9;
        bool answered = false;
        for (size_t j = i + 1; j < lines.size(); ++j) {
            if (lines[j].sent && lines[j].sub == t.sub)
                break;
            if (!lines[j].sent && lines[j].sub == answer) {
                answered = true;
                break;
            }
        }
        (t.sub == 1 ? issueRequests : drawPolls) += 1;
        (t.sub == 1 ? issueAnswered : drawAnswered) += answered ? 1 : 0;
    }
    EXPECT_GE(issueRequests, 2);
    EXPECT_EQ(issueAnswered, issueRequests);
    // With 30-second issues only Chongqing (every minute, 0 included) and
    // Shanghai (every two minutes, 0 included) reach their poll times.
    if (kind == 2 || kind == 4) {
        EXPECT_GE(drawPolls, 2);
        EXPECT_EQ(drawAnswered, drawPolls);
    } else {
        EXPECT_EQ(drawPolls, 0);
    }

    // The issues opened and the draws made, in order, move on.
    std::vector<long long> issues, draws;
    for (const TraceLine& t : lines) {
        if (t.sent)
            continue;
        if (t.sub == 101 || t.sub == 102) {
            ASSERT_EQ(t.bytes.size(), 48u);
            issues.push_back(std::stoll(Text(t, 0, 20)));
        } else if (t.sub == 9 && t.bytes.size() >= 62) {
            const std::string issue = Text(t, 2, 20);
            if (!issue.empty())
                draws.push_back(std::stoll(issue));
        }
    }
    ASSERT_FALSE(issues.empty());
    ASSERT_FALSE(draws.empty());
    for (size_t i = 1; i < issues.size(); ++i)
        EXPECT_GE(issues[i], issues[i - 1]);
    for (size_t i = 1; i < draws.size(); ++i)
        EXPECT_GE(draws[i], draws[i - 1]);
    EXPECT_GE(std::set<long long>(issues.begin(), issues.end()).size(), 4u);
    EXPECT_GE(std::set<long long>(draws.begin(), draws.end()).size(), 4u);

    // Across the issue change between 10 and 60 seconds the page shows another
    // countdown, another issue and another draw.
    SDL_Surface* a = LoadScreenshot(shot10);
    SDL_Surface* b = LoadScreenshot(shot60);
    ASSERT_NE(a, nullptr) << shot10;
    ASSERT_NE(b, nullptr) << shot60;
    ASSERT_EQ(a->w, 1000);
    ASSERT_EQ(b->w, 1000);
    EXPECT_GT(DifferingPixels(a, b, 350, 110, 690, 165), 0) << "countdown";
    EXPECT_GT(DifferingPixels(a, b, 175, 15, 520, 60), 0) << "issue";
    EXPECT_GT(DifferingPixels(a, b, 715, 285, 1000, 345), 0) << "draw";
    // The rest of the bet area stays as it was.
    EXPECT_EQ(DifferingPixels(a, b, 10, 190, 700, 260), 0) << "bet tabs";
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);

    for (const std::string& path : {trace, shot10, shot60, script})
        std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Lotteries, EveryLottery, ::testing::Values(1, 2, 3, 4, 5));

} // namespace

namespace {

// The match time the server announces runs out on every lottery page: the client closes
// itself at 0, before the run's own end.
TEST(MatchEnd, TheClientClosesItselfWhenTheMatchTimeRunsOut)
{
    ASSERT_EQ(access(kProgram.c_str(), X_OK), 0) << kProgram << " is not built";
    for (int room = 1; room <= 5; ++room) {
        const RunResult run =
            RunProgram("--headless --room-kind " + std::to_string(room) + " --match-seconds 65 --seconds 120");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("run ended at 65000 ms of the clock: the client closed"), std::string::npos)
            << room << "\n" << run.output;
    }
}

} // namespace
