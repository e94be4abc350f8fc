/*
 * Assembles a PNG in a string, chunk by chunk, and writes it in one go. The claimed size appears
 * only in IHDR; the image data stays the same nine bytes whatever the size, so the file does not
 * grow with it.
 */
#include "tests/support/ClaimingPng.h"

#include <fstream>
#include <string_view>

namespace
{
    uint32_t Crc32(std::string_view bytes)
    {
        uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    }

    void PutU32(std::string& out, uint32_t value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }

    void PutChunk(std::string& out, std::string_view type, const std::string& data)
    {
        PutU32(out, static_cast<uint32_t>(data.size()));
        const std::string typed = std::string(type) + data;
        // Type and data are joined first because the CRC runs over both, but not over the length.
        out += typed;
        PutU32(out, Crc32(typed));
    }
}

bool testsupport::WriteClaimingPng(const std::string& file, uint32_t width, uint32_t height, int colorType)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutU32(header, width);
    PutU32(header, height);
    header += std::string{8, static_cast<char>(colorType), 0, 0, 0}; // 8 bits, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    // Palette images need PLTE before IDAT; three zero bytes make one black entry.
    if (colorType == kPngPalette)
        PutChunk(png, "PLTE", std::string(3, '\0'));
    // A zlib stream of one zero byte: the filter byte of the first row.
    PutChunk(png, "IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9));
    PutChunk(png, "IEND", "");
    std::ofstream out(file, std::ios::binary);
    out << png;
    // False if opening, writing or flushing failed.
    return static_cast<bool>(out.flush());
}
