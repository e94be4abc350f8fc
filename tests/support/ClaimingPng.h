#pragma once

// A PNG file of a few dozen bytes whose header claims width x height pixels:
// the header, a one-entry palette for the palette type, one tiny IDAT and
// the end. libpng reads its header without complaint; its rows are not there.
//   testsupport::WriteClaimingPng(dir + "/lie.png", 30000, 30000, testsupport::kPngRgb);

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
}
