// The program itself, headless against the built-in game server: the player
// picks two digits on the 3D LiangMa tab, types a count and confirms. The
// trace shows the bet record and the server's success; the screenshot after
// the answer shows the notice box, the one before it does not.
#include <gtest/gtest.h>

#include "tests/support/PinnedRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/protocol/GameProtocol.h"
#include "client/protocol/RequestCodec.h"

namespace {

const std::string kProgram = std::string(LOTTERY_BINARY_DIR) + "/lottery-client";

// The process id in the name keeps the files of two runs at the same time apart.
std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + "bets_" + std::to_string(getpid()) + "_" + name;
}

// One line of the trace: <clock ms> send|recv sub=<n> size=<n> <hex>.
struct TraceLine {
    bool sent = false;
    int sub = -1;
    std::vector<BYTE> bytes;
};

// Turns the trace file into records in file order, which the test relies on to look for the answer
// after the bet. A line without its first four fields is skipped.
std::vector<TraceLine> ReadTrace(const std::string& path)
{
    std::vector<TraceLine> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long long ms = 0;
        std::string way, sub, size, hex;
        if (!(fields >> ms >> way >> sub >> size))
            continue;
        // Read apart from the other fields: a message without a body has no hex, and its line is
        // still kept, with empty bytes.
        fields >> hex;
        TraceLine t;
        t.sent = way == "send";
        // Skips the four characters of "sub=", so "sub=12" gives 12.
        t.sub = std::stoi(sub.substr(4));
        // Two hex digits make one byte: "0aff" gives 10 and 255. A single digit left at the end is
        // dropped.
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            t.bytes.push_back(static_cast<BYTE>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        lines.push_back(t);
    }
    return lines;
}

struct Rgb {
    int r, g, b;
};

// The colour of a pixel of a PNG file.
Rgb PixelOf(SDL_Surface* image, int x, int y)
{
    // In this format the bytes of a pixel lie in the order r, g, b, a on any machine, so the first
    // three can be read directly. The converted copy is freed here; the image stays the caller's.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are pitch bytes apart, which can be more than four times the width.
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Rgb c{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return c;
}

bool Near(Rgb a, Rgb b)
{
    // Each channel may differ by up to 8: 100 and 108 match, 100 and 109 do not.
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

TEST(BetHeadlessRun, ABetConfirmedOnThePageIsTakenAndItsSuccessShown)
{
    ASSERT_EQ(access(kProgram.c_str(), X_OK), 0) << kProgram << " is not built";
    const std::string script = TempPath("script.txt");
    const std::string trace = TempPath("trace.txt");
    const std::string before = TempPath("before.png");
    const std::string after = TempPath("after.png");
    {
        // The inner block closes the stream, so the whole script is on disk before the program
        // starts.
        std::ofstream out(script);
        out << "wait 1500\n"
               "# the LiangMa tab, digits 3 and 8, two bets\n"
               "click 300 225\n"
               "wait 200\n"
               "click 299 296\n"
               "click 584 296\n"
               "wait 200\n"
               "click 130 470\n"
               "type 2\n"
               "wait 200\n"
               "screenshot " << before << "\n"
               "# confirm\n"
               "click 470 594\n"
               "wait 1500\n"
               "screenshot " << after << "\n";
    }
    const RunResult run = RunPinned(kProgram, "--headless --room-kind 1 --script '" + script + "' --trace '" + trace + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    const std::vector<TraceLine> lines = ReadTrace(trace);
    // The size of the trace stands for "no bet found": the loop uses it to notice a second bet,
    // and the check after it to notice that there was none.
    size_t bet = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].sent && lines[i].sub == SUB_C_BET) {
            ASSERT_EQ(bet, lines.size()) << "one bet only";
            bet = i;
        }
    ASSERT_LT(bet, lines.size()) << output;
    BetMessage m;
    ASSERT_TRUE(protocol::DecodeBetMessage(lines[bet].bytes, m));
    EXPECT_EQ(m.wLotteryKind, LOTTERY_3DCAI);
    EXPECT_EQ(m.szNumbers.Text().str(), "3,8");
    EXPECT_EQ(m.wBetCount, 2);
    EXPECT_EQ(m.wBetType, BET_TYPE_LIANGMA);
    EXPECT_GT(m.fOdds, 100.0f);   // hundredths
    EXPECT_FALSE(m.szIssue.Text().IsEmpty());
    // Means no answer yet; the loop ends at the first four-byte result received after the bet, and
    // without one the check below fails.
    int32_t code = -100;
    for (size_t i = bet + 1; i < lines.size() && code == -100; ++i)
        if (!lines[i].sent && lines[i].sub == SUB_S_BET_RESULT && lines[i].bytes.size() == 4)
            code = static_cast<int32_t>(lines[i].bytes[0] | (lines[i].bytes[1] << 8) | (lines[i].bytes[2] << 16) |
                                        (lines[i].bytes[3] << 24));
    EXPECT_EQ(code, BET_RESULT_OK);

    // The notice box stands in the middle of the view after the answer only.
    SDL_Surface* box = IMG_Load((std::string(LOTTERY_BINARY_DIR) + "/Morvaleth/Image/BetInfoMation.png").c_str());
    SDL_Surface* shotBefore = IMG_Load(before.c_str());
    SDL_Surface* shotAfter = IMG_Load(after.c_str());
    ASSERT_TRUE(box && shotBefore && shotAfter) << IMG_GetError();
    ASSERT_EQ(shotAfter->w, 1000);
    ASSERT_EQ(shotAfter->h, 700);
    // Centres the box in the 1000 by 700 view: a box 400 wide would start at x = 300.
    const int bx = (1000 - box->w) / 2;
    const int by = (700 - box->h) / 2;
    const Rgb inBox = PixelOf(box, 15, box->h / 2);
    EXPECT_TRUE(Near(PixelOf(shotAfter, bx + 15, by + box->h / 2), inBox));
    // Without this check, a page that already had the box's colour at this point would pass the
    // one above.
    EXPECT_FALSE(Near(PixelOf(shotBefore, bx + 15, by + box->h / 2), inBox));
    SDL_FreeSurface(box);
    SDL_FreeSurface(shotBefore);
    SDL_FreeSurface(shotAfter);

    // Reached only if no ASSERT failed, as those leave the test at once; after such a failure the
    // script, trace and screenshots written so far remain.
    for (const std::string& path : {script, trace, before, after})
        std::remove(path.c_str());
}

} // namespace
