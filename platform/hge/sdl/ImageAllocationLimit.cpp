#include "platform/hge/sdl/ImageAllocationLimit.h"

#include "platform/hge/sdl/PngDecoder.h"

#include <SDL.h>
#include <mutex>

namespace
{
    thread_local int tLimited = 0;
    thread_local size_t tMaxBytes = ImageAllocationLimit::kMaxBytes; // while limited

    // The functions the limiting ones hand on to.
    SDL_malloc_func gMalloc = nullptr;
    SDL_calloc_func gCalloc = nullptr;
    SDL_realloc_func gRealloc = nullptr;
    SDL_free_func gFree = nullptr;

    bool Refused(size_t size)
    {
        return tLimited > 0 && size > tMaxBytes;
    }

    void* LimitedMalloc(size_t size)
    {
        return Refused(size) ? nullptr : gMalloc(size);
    }

    void* LimitedCalloc(size_t count, size_t size)
    {
        if (tLimited > 0 && size != 0 && count > tMaxBytes / size)
            return nullptr;
        return gCalloc(count, size);
    }

    void* LimitedRealloc(void* memory, size_t size)
    {
        // A refused growth leaves the block as it was, as realloc does.
        return Refused(size) ? nullptr : gRealloc(memory, size);
    }

    void LimitedFree(void* memory)
    {
        gFree(memory);
    }

}

const size_t ImageAllocationLimit::kMaxBytes =
    static_cast<size_t>(PngDecoder::kMaxSide) * static_cast<size_t>(PngDecoder::kMaxSide) * 4 + 4096;

void ImageAllocationLimit::Install()
{
    // Once only: the functions handed on to are never the limiting ones, even
    // where something else has since wrapped them (a test's watch).
    static std::once_flag once;
    std::call_once(once, [] {
        // Handed on to whatever is in place now, so blocks allocated before
        // are freed by the functions that allocated them.
        SDL_GetMemoryFunctions(&gMalloc, &gCalloc, &gRealloc, &gFree);
        SDL_SetMemoryFunctions(LimitedMalloc, LimitedCalloc, LimitedRealloc, LimitedFree);
    });
}

ImageAllocationLimit::ImageAllocationLimit(size_t maxBytes) : mOuterMaxBytes(tMaxBytes)
{
    Install();
    // A nested limit can only lower the ceiling.
    if (tLimited == 0 || maxBytes < tMaxBytes)
        tMaxBytes = maxBytes;
    ++tLimited;
}

ImageAllocationLimit::~ImageAllocationLimit()
{
    --tLimited;
    tMaxBytes = mOuterMaxBytes;
}

bool ImageAllocationLimit::Active()
{
    return tLimited > 0;
}
