// PNG files straight into ARGB8888 pixels, for the common case of the game's
// pictures: 8 bits per channel, RGB or RGBA, no transparency chunk. Other
// files (palettes, grey, 16 bits, tRNS, not a PNG at all) are left to
// SDL2_image, so that each kind of file is read exactly as SDL2_image reads
// it. Safe to use on several threads at once, one file per call.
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
};
