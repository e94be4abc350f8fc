#pragma once

// Image files of a few dozen bytes whose header claims width x height pixels.
// The PNG: the header, a one-entry palette for the palette type, one tiny
// IDAT and the end; libpng reads its header without complaint, its rows are
// not there. The BMP (32 bits a pixel) and the binary PNM (P6): the header
// and no pixels. The XPM, the SVG, the TIFF, the GIF and the JPEG: as short,
// each claiming its size in its own way. Any name may be given to any kind;
// SDL2_image knows a file by its first bytes.
//   testsupport::WriteClaimingPng(dir + "/lie.png", 30000, 30000, testsupport::kPngRgb);
//   testsupport::WriteClaimingBmp(dir + "/lie.png", 30000, 30000);

#include <cstdint>
#include <string>

namespace testsupport
{
    // PNG colour types.
    inline constexpr int kPngRgb = 2;
    inline constexpr int kPngPalette = 3;
    inline constexpr int kPngRgba = 6;

    // False when the file cannot be written.
    bool WriteClaimingPng(const std::string& file, uint32_t width, uint32_t height, int colorType);
    bool WriteClaimingBmp(const std::string& file, int32_t width, int32_t height);
    bool WriteClaimingPnm(const std::string& file, uint32_t width, uint32_t height);
    bool WriteClaimingXpm(const std::string& file, uint32_t width, uint32_t height);
    bool WriteClaimingSvg(const std::string& file, uint32_t width, uint32_t height);
    bool WriteClaimingTiff(const std::string& file, uint32_t width, uint32_t height);
    bool WriteClaimingGif(const std::string& file, uint16_t width, uint16_t height);
    bool WriteClaimingJpeg(const std::string& file, uint16_t width, uint16_t height);
}
