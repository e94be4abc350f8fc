/*
 * Builds small picture files in memory, each with a header announcing the size the caller chose,
 * and writes them out whole. The PNG goes through chunk framing with big-endian numbers, while
 * BMP, TIFF and GIF use the little-endian helpers. Every format ends in the same Write, whose
 * result is handed back to the caller. Sizes go into the header as given, with no range check.
 */
#include "tests/support/ClaimingImage.h"

#include <fstream>
#include <string>
#include <string_view>

namespace
{
    uint32_t Crc32(std::string_view bytes)
    {
        uint32_t crc = 0xFFFFFFFFu;
        // Unsigned, so that 0x89 enters as 0x89; a sign-extended byte would disturb the upper bits
        // of crc.
        for (unsigned char byte : bytes) {
            crc ^= byte;
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return crc ^ 0xFFFFFFFFu;
    }

    // Most significant byte first, as PNG stores numbers: 30000 (0x7530) becomes 00 00 75 30.
    void PutU32(std::string& out, uint32_t value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }

    // Keeps only the low 16 bits of value.
    void PutU16Le(std::string& out, uint32_t value)
    {
        for (int shift = 0; shift < 16; shift += 8)
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }

    void PutU32Le(std::string& out, uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }

    bool Write(const std::string& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
        // Flushing brings out errors that buffering would hide. A failed open also ends here as
        // false, because the stream is already in a failed state.
        return static_cast<bool>(out.flush());
    }

    void PutChunk(std::string& out, std::string_view type, const std::string& data)
    {
        // The length counts the data alone, while the CRC covers type and data, so an empty IEND
        // still carries a CRC over its four letters.
        PutU32(out, static_cast<uint32_t>(data.size()));
        const std::string typed = std::string(type) + data;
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
    if (colorType == kPngPalette)
        PutChunk(png, "PLTE", std::string(3, '\0'));
    // A zlib stream of one zero byte: the filter byte of the first row.
    PutChunk(png, "IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9));
    PutChunk(png, "IEND", "");
    return Write(file, png);
}

bool testsupport::WriteClaimingBmp(const std::string& file, int32_t width, int32_t height)
{
    std::string bmp("BM");
    PutU32Le(bmp, 54);  // file size: the headers only
    PutU32Le(bmp, 0);
    PutU32Le(bmp, 54);  // where the pixels would start
    PutU32Le(bmp, 40);  // BITMAPINFOHEADER
    PutU32Le(bmp, static_cast<uint32_t>(width));
    // A negative height is stored as two's complement, -2 as FE FF FF FF, which BMP takes to mean
    // rows stored top down.
    PutU32Le(bmp, static_cast<uint32_t>(height));
    PutU16Le(bmp, 1);   // planes
    PutU16Le(bmp, 32);  // bits a pixel
    for (int field = 0; field < 6; ++field)  // no compression, sizes, resolutions, colours
        PutU32Le(bmp, 0);
    return Write(file, bmp);
}

bool testsupport::WriteClaimingPnm(const std::string& file, uint32_t width, uint32_t height)
{
    return Write(file, "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n");
}

bool testsupport::WriteClaimingXpm(const std::string& file, uint32_t width, uint32_t height)
{
    // One colour, one character a pixel, and a single row of one pixel whatever size is claimed.
    return Write(file, "/* XPM */ static char *x[] = { \"" + std::to_string(width) + " " + std::to_string(height) +
                           " 1 1\", \"a c #ff0000\", \"a\" };");
}

bool testsupport::WriteClaimingSvg(const std::string& file, uint32_t width, uint32_t height)
{
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return Write(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                           "\"><rect width=\"" + w + "\" height=\"" + h + "\" fill=\"red\"/></svg>");
}

bool testsupport::WriteClaimingTiff(const std::string& file, uint32_t width, uint32_t height)
{
    // Little-endian, the first directory at 8: width and height (LONG), 8
    // bits of one sample, strips that are not there.
    std::string tiff("II*\0", 4);
    PutU32Le(tiff, 8);
    // TIFF wants tags in ascending order. In little-endian order a SHORT (type 3) fills the first
    // bytes of its four-byte field, so PutU32Le serves both types.
    const struct
    {
        uint16_t tag;
        uint16_t type;
        uint32_t value;
    } entries[] = {{256, 4, width}, {257, 4, height}, {258, 3, 8}, {262, 3, 1}, {273, 4, 1000}, {279, 4, 1000}};
    PutU16Le(tiff, sizeof entries / sizeof entries[0]);
    for (const auto& e : entries) {
        PutU16Le(tiff, e.tag);
        PutU16Le(tiff, e.type);
        PutU32Le(tiff, 1);
        PutU32Le(tiff, e.value);
    }
    // No further directory. The file ends at 8 + 2 + 6 * 12 + 4 = 86 bytes, well before strip
    // offset 1000.
    PutU32Le(tiff, 0);
    return Write(file, tiff);
}

bool testsupport::WriteClaimingGif(const std::string& file, uint16_t width, uint16_t height)
{
    std::string gif("GIF89a");
    PutU16Le(gif, width);
    PutU16Le(gif, height);
    gif += std::string("\0\0\0", 3); // no colour table
    return Write(file, gif);
}

bool testsupport::WriteClaimingJpeg(const std::string& file, uint16_t width, uint16_t height)
{
    // Start of image, a baseline frame header of three components, and no scan.
    std::string jpeg("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
    // JPEG puts height before width, high byte first.
    jpeg.push_back(static_cast<char>(height >> 8));
    jpeg.push_back(static_cast<char>(height & 0xFF));
    jpeg.push_back(static_cast<char>(width >> 8));
    jpeg.push_back(static_cast<char>(width & 0xFF));
    // Three components of three bytes complete the declared length 0x11: 2 + 1 + 4 + 1 + 9 = 17.
    jpeg += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return Write(file, jpeg);
}
