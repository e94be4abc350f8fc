#include "platform/hge/sdl/PngDecoder.h"

#include "client/protocol/ByteReader.h"
#include "platform/tablehost/render/DataFile.h"

#include <SDL_endian.h>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <png.h>
#include <set>
#include <vector>

namespace
{
    // libpng does not allow an error handler to return, so this jumps to the setjmp of ReadHeader
    // or ReadRows, whichever is running, and that function returns false.
    void QuietError(png_structp png, png_const_charp)
    {
        png_longjmp(png, 1);
    }

    void QuietWarning(png_structp, png_const_charp) {}

    // libpng's read structures, destroyed however Decode leaves (an
    // allocation of the pixels may throw).
    struct ReadStructs
    {
        png_structp png = nullptr;
        png_infop info = nullptr;
        ReadStructs() = default;
        ReadStructs(const ReadStructs&) = delete;
        ReadStructs& operator=(const ReadStructs&) = delete;
        ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
    };

    std::mutex gInjectedMutex;
    std::multiset<std::string> gInjected; // files whose next decode fails to allocate

    bool TakeInjectedFailure(const std::string* path)
    {
        if (!path)
            return false;
        std::lock_guard<std::mutex> lock(gInjectedMutex);
        auto found = gInjected.find(*path);
        if (found == gInjected.end())
            return false;
        gInjected.erase(found);
        return true;
    }

    struct Header
    {
        png_uint_32 width = 0;
        png_uint_32 height = 0;
        int depth = 0;
        int type = 0;
        bool transparency = false;
    };

    // libpng's reads from bytes in memory: an image cut short is a damaged one.
    void ReadFromMemory(png_structp png, png_bytep out, size_t count)
    {
        auto* reader = static_cast<ByteReader*>(png_get_io_ptr(png));
        reader->ReadBytes(out, count);
        if (reader->Failed())
            png_error(png, "cut short");
    }

    // libpng leaves these two by longjmp on an error: they hold nothing that
    // has a destructor.
    bool ReadHeader(png_structp png, png_infop info, Header* header)
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_read_info(png, info);
        int interlace = 0;
        png_get_IHDR(png, info, &header->width, &header->height, &header->depth, &header->type, &interlace,
                     nullptr, nullptr);
        header->transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        return true;
    }

    bool ReadRows(png_structp png, png_infop info, bool addAlpha, png_bytepp rows)
    {
        // Set again here: the jump point made in ReadHeader ended when that function returned.
        if (setjmp(png_jmpbuf(png)))
            return false;
        // Bytes B, G, R, A: the DWORD 0xAARRGGBB on a little-endian machine.
        png_set_bgr(png);
        // RGB rows have 3 bytes a pixel; the filler adds an opaque alpha as the fourth, so a row
        // fills exactly width DWORDs.
        if (addAlpha)
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        // Must come before png_read_update_info, which settles the transformations; an interlaced
        // file then takes several passes over the same rows.
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        png_read_image(png, rows);
        return true;
    }

    // Reads every row of the picture into the one row, to learn whether the
    // data is all there; row holds a row of the file's own format (at most 8
    // bytes a pixel).
    bool CheckRows(png_structp png, png_infop info, png_bytep row, png_uint_32 height)
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        for (int pass = 0; pass < passes; ++pass)
            for (png_uint_32 y = 0; y < height; ++y)
                png_read_row(png, row, nullptr);
        return true;
    }

    PngDecoder::Picture Refused(std::string why)
    {
        PngDecoder::Picture picture;
        picture.result = PngDecoder::Result::Refused;
        picture.why = std::move(why);
        return picture;
    }

    constexpr const char* kDamaged = "a damaged PNG picture";
    constexpr const char* kNotPng = "not a PNG picture";

    // The picture of a PNG whose signature has been read; `attach` points
    // libpng at the rest. `path` names the file for injected failures (null:
    // bytes in memory).
    template <typename Attach>
    PngDecoder::Picture DecodeAfterSignature(Attach attach, const std::string* path)
    {
        using Result = PngDecoder::Result;
        PngDecoder::Picture picture;
        ReadStructs read;
        read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
        read.info = read.png ? png_create_info_struct(read.png) : nullptr;
        if (!read.info)
            return picture; // no memory for libpng: SDL2_image's PNG reader tries, as before
        attach(read.png);
        png_set_sig_bytes(read.png, 8);

        Header header;
        if (!ReadHeader(read.png, read.info, &header) || header.width == 0 || header.height == 0)
            return Refused(kDamaged);
        if (header.width > static_cast<png_uint_32>(PngDecoder::kMaxSide) ||
            header.height > static_cast<png_uint_32>(PngDecoder::kMaxSide))
            return Refused("a PNG claiming " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                           " pixels, more than " + std::to_string(PngDecoder::kMaxSide) + " on a side");
        const bool common = SDL_BYTEORDER == SDL_LIL_ENDIAN && header.depth == 8 && !header.transparency &&
                            (header.type == PNG_COLOR_TYPE_RGB || header.type == PNG_COLOR_TYPE_RGBA);
        if (!common) {
            // Left to SDL2_image's PNG reader only when the data is all there:
            // on a damaged file libpng would print its error on stderr.
            std::vector<png_byte> row(static_cast<size_t>(header.width) * 8);
            if (!CheckRows(read.png, read.info, row.data(), header.height))
                return Refused(kDamaged);
            return picture;
        }

        const size_t width = header.width;
        const size_t height = header.height;
        if (TakeInjectedFailure(path))
            throw std::bad_alloc();
        // Not filled: the decoder writes every row.
        auto pixels = std::make_unique_for_overwrite<DWORD[]>(width * height);
        std::vector<png_bytep> rows(height);
        for (size_t y = 0; y < height; ++y)
            rows[y] = reinterpret_cast<png_bytep>(pixels.get() + y * width);
        if (!ReadRows(read.png, read.info, header.type == PNG_COLOR_TYPE_RGB, rows.data()))
            return Refused(kDamaged);
        picture.result = Result::Decoded;
        picture.width = static_cast<int>(width);
        picture.height = static_cast<int>(height);
        picture.pixels = std::move(pixels);
        return picture;
    }
}

void PngDecoder::InjectAllocationFailure(const std::string& path)
{
    std::lock_guard<std::mutex> lock(gInjectedMutex);
    gInjected.insert(path);
}

PngDecoder::Picture PngDecoder::Decode(const std::string& path)
{
    DataFile file(path);
    FILE* stream = file.Stream();
    if (!stream)
        return Refused(file.Missing() ? std::string() : file.Failure());
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof signature, stream) != sizeof signature ||
        png_sig_cmp(signature, 0, 8) != 0)
        return Refused(kNotPng);
    return DecodeAfterSignature([&](png_structp png) { png_init_io(png, stream); }, &path);
}

PngDecoder::Picture PngDecoder::Decode(const void* bytes, size_t size)
{
    ByteReader reader(bytes, size);
    unsigned char signature[8];
    reader.ReadBytes(signature, sizeof signature);
    if (reader.Failed() || png_sig_cmp(signature, 0, 8) != 0)
        return Refused(kNotPng);
    return DecodeAfterSignature([&](png_structp png) { png_set_read_fn(png, &reader, ReadFromMemory); }, nullptr);
}
