// PNG files straight into ARGB8888 pixels, for the common case of the game's
// pictures: 8 bits per channel, RGB or RGBA, no transparency chunk. Other
// files (palettes, grey, 16 bits, tRNS, not a PNG at all) are left to
// SDL2_image, so that each kind of file is read exactly as SDL2_image reads
// it. Safe to use on several threads at once, one file per call.
//
// A picture too large for the memory left throws std::bad_alloc, as any
// allocation does; the file and libpng's structures are let go first.
#pragma once

#include "platform/hge/hge.h"

#include <memory>
#include <string>

class PngDecoder
{
public:
    struct Picture
    {
        int width = 0;
        int height = 0;
        // width x height pixels 0xAARRGGBB, row after row; null when not decoded.
        std::unique_ptr<DWORD[]> pixels;
    };

    // Larger pictures are not decoded here.
    static constexpr int kMaxSide = 16384;

    // The picture of the file, or one without pixels when the file is not of
    // the common case, cannot be read or is damaged.
    static Picture Decode(const std::string& path);

    // For tests: the next decode of that file (a file system path) of the
    // common case throws std::bad_alloc where it allocates the pixels, as it
    // does when they do not fit in the memory left.
    static void InjectAllocationFailure(const std::string& path);
};
