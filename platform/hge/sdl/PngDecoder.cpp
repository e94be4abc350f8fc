#include "platform/hge/sdl/PngDecoder.h"

#include "client/protocol/ByteReader.h"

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
    void QuietError(png_structp png, png_const_charp)
    {
        png_longjmp(png, 1);
    }

    void QuietWarning(png_structp, png_const_charp) {}

    struct CloseFile
    {
        void operator()(FILE* file) const { std::fclose(file); }
    };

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
        if (setjmp(png_jmpbuf(png)))
            return false;
        // Bytes B, G, R, A: the DWORD 0xAARRGGBB on a little-endian machine.
        png_set_bgr(png);
        if (addAlpha)
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        png_read_image(png, rows);
        return true;
    }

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
            return picture; // no memory for libpng: SDL2_image tries, as before
        attach(read.png);
        png_set_sig_bytes(read.png, 8);

        Header header;
        if (!ReadHeader(read.png, read.info, &header) || header.width == 0 || header.height == 0 ||
            header.width > static_cast<png_uint_32>(PngDecoder::kMaxSide) ||
            header.height > static_cast<png_uint_32>(PngDecoder::kMaxSide)) {
            picture.result = Result::Refused;
            return picture;
        }
        const bool common = SDL_BYTEORDER == SDL_LIL_ENDIAN && header.depth == 8 && !header.transparency &&
                            (header.type == PNG_COLOR_TYPE_RGB || header.type == PNG_COLOR_TYPE_RGBA);
        if (!common)
            return picture;

        const size_t width = header.width;
        const size_t height = header.height;
        if (TakeInjectedFailure(path))
            throw std::bad_alloc();
        // Not filled: the decoder writes every row.
        auto pixels = std::make_unique_for_overwrite<DWORD[]>(width * height);
        std::vector<png_bytep> rows(height);
        for (size_t y = 0; y < height; ++y)
            rows[y] = reinterpret_cast<png_bytep>(pixels.get() + y * width);
        if (!ReadRows(read.png, read.info, header.type == PNG_COLOR_TYPE_RGB, rows.data())) {
            picture.result = Result::Refused;
            return picture;
        }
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
    std::unique_ptr<FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {};
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, 8) != 0)
        return {};
    return DecodeAfterSignature([&](png_structp png) { png_init_io(png, file.get()); }, &path);
}

PngDecoder::Picture PngDecoder::Decode(const void* bytes, size_t size)
{
    ByteReader reader(bytes, size);
    unsigned char signature[8];
    reader.ReadBytes(signature, sizeof signature);
    if (reader.Failed() || png_sig_cmp(signature, 0, 8) != 0)
        return {};
    return DecodeAfterSignature([&](png_structp png) { png_set_read_fn(png, &reader, ReadFromMemory); }, nullptr);
}
