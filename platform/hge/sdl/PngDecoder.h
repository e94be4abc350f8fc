// PNG files straight into ARGB8888 pixels, for the common case of the game's
// pictures: 8 bits per channel, RGB or RGBA, no transparency chunk. Other
// PNGs (palettes, grey, 16 bits, tRNS) are left to SDL2_image's PNG reader,
// so that each kind of PNG is read exactly as SDL2_image reads it. Safe to
// use on several threads at once, one file per call.
//
// Every picture the game loads is a PNG, so nothing else is read at all: a
// file of any other kind (or no file: a FIFO, a folder, a file too large to
// be a picture) is refused here, before any reader of SDL2_image could
// guess at its kind. Every PNG's header is read here first, whatever its
// kind: one that claims more than kMaxSide pixels on a side, or that libpng
// cannot read, is refused too (SDL2_image would allocate and clear the whole
// claimed picture before finding out that the data is not there).
//
// A picture too large for the memory left throws std::bad_alloc, as any
// allocation does; the file and libpng's structures are let go first.
#pragma once

#include "platform/hge/hge.h"

#include <cstddef>
#include <memory>
#include <string>

class PngDecoder
{
public:
    enum class Result
    {
        Decoded,        // the pixels are there
        LeftToSdlImage, // a PNG not of the common case: SDL2_image's PNG reader reads it
        Refused,        // no picture (why says why): nothing reads it
    };

    struct Picture
    {
        Result result = Result::LeftToSdlImage;
        int width = 0;
        int height = 0;
        // width x height pixels 0xAARRGGBB, row after row; null when not decoded.
        std::unique_ptr<DWORD[]> pixels;
        // Refused: why, in a few words ("not a PNG picture", "not a regular
        // file"); empty when nothing is at the path.
        std::string why;
    };

    // The largest width and height of a picture that is read at all: far
    // above the largest picture the game ships (1000 x 700), far below what
    // the header of a file of a few dozen bytes can claim (30000 x 30000 is
    // 3.4 GiB of pixels).
    static constexpr int kMaxSide = 8192;

    // The picture of the file, read only when it is a regular file of at
    // most DataFile::kMaxBytes.
    static Picture Decode(const std::string& path);
    // The picture of the bytes of an image file in memory.
    static Picture Decode(const void* bytes, size_t size);

    // For tests: the next decode of that file (a file system path) of the
    // common case throws std::bad_alloc where it allocates the pixels, as it
    // does when they do not fit in the memory left.
    static void InjectAllocationFailure(const std::string& path);
};
