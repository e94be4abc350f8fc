// The client started on each room kind shows that room's page: one headless
// run per kind, each leaving a screenshot, and no two alike.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/support/PinnedRun.h"

namespace {

// Runs the built client as a separate process for each listed room kind, loads the screenshot it
// leaves and compares the pictures pairwise. LoadPicture brings a file into one pixel format, so
// two pictures can be compared as plain vectors. The kind travels with the pixels to name the pair
// in a failure message.
struct Picture {
    int kind = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

bool LoadPicture(const std::string& path, Picture& picture)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
        return false;
    // The conversion makes a new surface, so the loaded one is freed at once, before the null
    // check, and the converted one after copying.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        return false;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    // Rows are copied one by one because a surface's pitch may be larger than width times 4 bytes.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        std::copy(row, row + rgba->w, picture.pixels.begin() + static_cast<ptrdiff_t>(y) * rgba->w);
    }
    SDL_FreeSurface(rgba);
    return true;
}

TEST(ViewScreenshots, EveryRoomKindShowsItsOwnPage)
{
    const std::filesystem::path client = std::filesystem::path(LOTTERY_BINARY_DIR) / "lottery-client";
    // A build without the client skips the test instead of failing it.
    if (!std::filesystem::exists(client))
        GTEST_SKIP() << "lottery-client is not built in " << LOTTERY_BINARY_DIR;

    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("view-screenshots-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);

    std::vector<Picture> pictures;
    for (int kind : {1, 2, 3, 4, 5, 10}) {
        const std::filesystem::path shot = dir / ("page-" + std::to_string(kind) + ".png");
        // With any old picture gone, a client that writes none fails at LoadPicture.
        std::filesystem::remove(shot);
        const std::string command = "'" + client.string() + "' " + kPinnedRunArguments + " --headless --room-kind " + std::to_string(kind) +
                                    " --seconds 3 --screenshot '" + shot.string() + "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        Picture picture;
        picture.kind = kind;
        ASSERT_TRUE(LoadPicture(shot.string(), picture)) << shot;
        EXPECT_EQ(picture.width, 1000);
        EXPECT_EQ(picture.height, 700);
        pictures.push_back(std::move(picture));
    }

    // Starting b after a compares each pair once: six pictures make 15 comparisons.
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a].pixels, pictures[b].pixels)
                << "room kinds " << pictures[a].kind << " and " << pictures[b].kind << " look the same";
}

} // namespace
