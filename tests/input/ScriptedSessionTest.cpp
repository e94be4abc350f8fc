// Scripted sessions of the client against its game server, one per lottery:
// the player clicks the single-digit tab, picks two digits, types a count
// into the edit of one of them, and the bet area shows the total and the
// cost; and one that bets on a later issue chosen in the issue picker.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/support/PinnedRun.h"

#include "panels/C3DCaiZirpa.h"
#include "panels/CChongQingShiShiCai.h"
#include "panels/CPaiLSZirpa.h"
#include "panels/CShangHaiCaiZirpa.h"
#include "panels/CZuvShiShiCai.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;   // RGBA, red in the low byte

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int Red(int x, int y) const { return At(x, y) & 0xff; }
    int Green(int x, int y) const { return (At(x, y) >> 8) & 0xff; }
    bool SameIn(const Picture& other, int x0, int y0, int x1, int y1) const
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y) != other.At(x, y))
                    return false;
        return true;
    }
};

bool LoadPicture(const fs::path& path, Picture& picture)
{
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr)
        return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return false;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + rgba->w, picture.pixels.begin() + static_cast<ptrdiff_t>(y) * rgba->w);
    }
    SDL_FreeSurface(rgba);
    return true;
}

// Width and height of one of the generated pictures of the build.
bool ImageSize(const std::string& name, int& width, int& height)
{
    const fs::path path = fs::path(LOTTERY_BINARY_DIR) / "Morvaleth" / "Image" / name;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr)
        return false;
    width = loaded->w;
    height = loaded->h;
    SDL_FreeSurface(loaded);
    return true;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScriptedSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        client = fs::path(LOTTERY_BINARY_DIR) / "lottery-client";
        if (!fs::exists(client))
            GTEST_SKIP() << "lottery-client is not built in " << LOTTERY_BINARY_DIR;
        dir = fs::path(::testing::TempDir()) / ("input-sessions-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }

    // Runs the client on a room with a script; the screenshot and the trace of the run.
    void Run(const std::string& name, int room, const std::string& script, Picture& picture, std::string& trace)
    {
        const fs::path scriptPath = dir / (name + ".txt");
        const fs::path shot = dir / (name + ".png");
        const fs::path tracePath = dir / (name + ".trace");
        fs::remove(shot);
        {
            std::ofstream out(scriptPath);
            out << script << "screenshot " << shot.string() << "\n";
        }
        const std::string command = "'" + client.string() + "' " + kPinnedRunArguments + " --headless --room-kind " + std::to_string(room) +
                                    " --script '" + scriptPath.string() + "' --trace '" + tracePath.string() +
                                    "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ASSERT_TRUE(LoadPicture(shot, picture)) << shot;
        ASSERT_EQ(picture.width, 1000);
        ASSERT_EQ(picture.height, 700);
        trace = ReadFile(tracePath);
    }

    fs::path client;
    fs::path dir;
};

struct Lottery {
    int room;
    int tabX;          // the single-digit tab (Pai Lie San: its tab 0)
    int ballY;         // the ball row on that tab
    int digitEditY;    // the row of the digit count edits
    panels::Pt sumText;
};

const Lottery kLotteries[] = {
    {1, 184, 326, 421, C3DCaiZirpa::kTraits.danZhu.sumText},
    {2, 184, 366, 461, CChongQingShiShiCai::kTraits.danZhu.sumText},
    {3, 184, 366, 461, CZuvShiShiCai::kTraits.danZhu.sumText},
    {4, 184, 326, 421, CShangHaiCaiZirpa::kTraits.danZhu.sumText},
    {5, 79, 306, 401, CPaiLSZirpa::kTraits.danZhu.sumText},
};

int BallX(int digit)
{
    return 118 + 57 * digit + 20;
}

TEST_F(ScriptedSession, EveryLotteryShowsTheTotalAndCostOfTypedCounts)
{
    for (const Lottery& l : kLotteries) {
        SCOPED_TRACE(testing::Message() << "room " << l.room);
        // Digits 3 and 7 picked (7 under the animation in the middle of the page),
        // then the edit under the 3 clicked; with or without a count typed.
        std::ostringstream picks;
        picks << "wait 1000\n"
              << "click " << l.tabX << " 225\nwait 200\n"
              << "click " << BallX(3) << " " << l.ballY << "\nwait 100\n"
              << "click " << BallX(7) << " " << l.ballY << "\nwait 100\n"
              << "click " << 140 + 57 * 3 + 12 << " " << l.digitEditY + 10 << "\n";
        Picture typed, untyped;
        std::string trace, untypedTrace;
        Run("danzhu-" + std::to_string(l.room), l.room, picks.str() + "type 5\nwait 300\n", typed, trace);
        Run("danzhu-plain-" + std::to_string(l.room), l.room, picks.str() + "wait 300\n", untyped, untypedTrace);
        if (HasFatalFailure())
            return;

        // The room's lottery was selected at the server.
        std::ostringstream selection;
        selection << "send sub=9 size=2 0" << l.room << "00";
        EXPECT_NE(trace.find(selection.str()), std::string::npos) << trace.substr(0, 200);

        // The two picked balls are drawn red, an unpicked one is not.
        for (int digit : {3, 7})
            EXPECT_GT(typed.Red(BallX(digit) - 12, l.ballY + 5), typed.Green(BallX(digit) - 12, l.ballY + 5) + 60) << digit;
        EXPECT_LT(typed.Red(BallX(0) - 12, l.ballY + 5), typed.Green(BallX(0) - 12, l.ballY + 5) + 60);

        // The typed count changes the total and its cost (6注 for 2注), nothing
        // on the page's upper half.
        EXPECT_FALSE(typed.SameIn(untyped, l.sumText.x - 5, l.sumText.y - 2, l.sumText.x + 170, l.sumText.y + 20));
        EXPECT_TRUE(typed.SameIn(untyped, 0, 0, 700, 190));
    }
}

TEST_F(ScriptedSession, APickedLaterIssueShowsInTheIssueBox)
{
    // The picker opens from bt_YuTou beside the issue box at (320, 640); its
    // eleven rows end at the box, row 9 is the next issue, row 10 the return.
    int boxWidth = 0, boxHeight = 0, rowWidth = 0, rowHeight = 0;
    ASSERT_TRUE(ImageSize("QiShuKuang.png", boxWidth, boxHeight));
    ASSERT_TRUE(ImageSize("tishiMid.png", rowWidth, rowHeight));
    const std::string open =
        "wait 1000\nclick " + std::to_string(320 + boxWidth + 4) + " 644\nwait 200\n";
    auto pick = [rowHeight](int row) {
        const int y = 640 - 11 * rowHeight + row * rowHeight + rowHeight / 2;
        return "move 330 " + std::to_string(y) + "\nwait 100\nclick 330 " + std::to_string(y) + "\nwait 300\n";
    };
    Picture later, back;
    std::string trace, backTrace;
    Run("picker-later", 2, open + pick(9), later, trace);
    Run("picker-back", 2, open + pick(10), back, backTrace);
    if (HasFatalFailure())
        return;

    // The picker is closed in both and the page looks the same but for the
    // issue: in the box under the picker and in the issue bar.
    EXPECT_TRUE(later.SameIn(back, 0, 190, 1000, 630));
    EXPECT_FALSE(later.SameIn(back, 320, 640, 320 + boxWidth, 640 + boxHeight));
    EXPECT_FALSE(later.SameIn(back, 180, 15, 510, 55));
    EXPECT_NE(trace.find("send sub=9 size=2 0200"), std::string::npos);
}

} // namespace
