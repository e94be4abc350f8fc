// The ceiling on SDL's allocations while SDL2_image reads a file: larger
// blocks are refused on the limited thread only, and only while it is
// limited; a block up to the ceiling, or any block elsewhere, is given.

#include <gtest/gtest.h>

#include <SDL.h>

#include <thread>

#include "platform/hge/sdl/ImageAllocationLimit.h"
#include "platform/hge/sdl/PngDecoder.h"

namespace {

// Sizes are only asked for: a block given is freed untouched, so the test
// does not take the memory it is given.
bool Given(void* block)
{
    const bool given = block != nullptr;
    SDL_free(block);
    return given;
}

const size_t kPictureBytes = static_cast<size_t>(PngDecoder::kMaxSide) * PngDecoder::kMaxSide * 4;
const size_t kOverTheCeiling = ImageAllocationLimit::kMaxBytes + 1;

TEST(ImageAllocationLimit, RefusesOnlyBlocksLargerThanTheLargestPictureAndOnlyWhileItLives)
{
    ImageAllocationLimit::Install();
    EXPECT_TRUE(Given(SDL_malloc(kOverTheCeiling))) << "not limited before";
    {
        const ImageAllocationLimit limit;
        EXPECT_TRUE(ImageAllocationLimit::Active());
        EXPECT_TRUE(Given(SDL_malloc(kPictureBytes))) << "the largest picture read, 4 bytes a pixel";
        EXPECT_TRUE(Given(SDL_malloc(16)));
        EXPECT_FALSE(Given(SDL_malloc(kOverTheCeiling)));
        EXPECT_FALSE(Given(SDL_malloc(size_t{30000} * 30000 * 4)));
        EXPECT_FALSE(Given(SDL_calloc(30000, 30000 * 4)));
        EXPECT_FALSE(Given(SDL_calloc(SIZE_MAX / 2, 4))) << "a count times a size that overflows";
        EXPECT_TRUE(Given(SDL_calloc(PngDecoder::kMaxSide, PngDecoder::kMaxSide * 4)));

        // A refused growth keeps the block as it was.
        char* block = static_cast<char*>(SDL_malloc(4));
        ASSERT_NE(block, nullptr);
        block[0] = 'x';
        EXPECT_EQ(SDL_realloc(block, kOverTheCeiling), nullptr);
        EXPECT_EQ(block[0], 'x');
        SDL_free(block);

        // Another thread is not limited meanwhile.
        bool elsewhere = false;
        std::thread other([&] { elsewhere = Given(SDL_malloc(kOverTheCeiling)); });
        other.join();
        EXPECT_TRUE(elsewhere);

        {
            const ImageAllocationLimit nested;
        }
        EXPECT_FALSE(Given(SDL_malloc(kOverTheCeiling))) << "still limited after a nested limit ends";
    }
    EXPECT_FALSE(ImageAllocationLimit::Active());
    EXPECT_TRUE(Given(SDL_malloc(kOverTheCeiling))) << "not limited after";
}

}  // namespace
