/*
 * Decode checks a file step by step, from opening it and matching the eight signature bytes to the
 * format and size in its header, and returns an empty Picture at the first check that fails. A
 * file that passes gets one block of pixels, which libpng fills in place through a table of row
 * pointers. The block moves into the result only after the last row is read, so a damaged file
 * gives no partial image. The injected failures are the one state that calls share, and a mutex
 * guards them.
 */
#include "platform/hge/sdl/PngDecoder.h"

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

    bool TakeInjectedFailure(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(gInjectedMutex);
        auto found = gInjected.find(path);
        if (found == gInjected.end())
            return false;
        // Erasing by iterator takes out one entry, so a path injected twice fails two decodes.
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

    // libpng leaves these two by longjmp on an error: they hold nothing that
    // has a destructor.
    bool ReadHeader(png_structp png, png_infop info, FILE* file, Header* header)
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_init_io(png, file);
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
}

void PngDecoder::InjectAllocationFailure(const std::string& path)
{
    std::lock_guard<std::mutex> lock(gInjectedMutex);
    gInjected.insert(path);
}

PngDecoder::Picture PngDecoder::Decode(const std::string& path)
{
    Picture picture;
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN)
        return picture;
    std::unique_ptr<FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return picture;
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, 8) != 0)
        return picture;
    // Declared after file, so these structures are destroyed before the FILE they read from is
    // closed.
    ReadStructs read;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, QuietWarning);
    read.info = read.png ? png_create_info_struct(read.png) : nullptr;
    if (!read.info)
        return picture;
    // The signature is already consumed, so libpng must start behind it.
    png_set_sig_bytes(read.png, 8);

    Header header;
    // ReadHeader runs first, so the fields are tested only once filled. The side limit keeps the
    // block to 16384 x 16384 x 4 bytes, 1 GiB.
    const bool common = ReadHeader(read.png, read.info, file.get(), &header) && header.depth == 8 &&
                        !header.transparency &&
                        (header.type == PNG_COLOR_TYPE_RGB || header.type == PNG_COLOR_TYPE_RGBA) &&
                        header.width > 0 && header.height > 0 && header.width <= kMaxSide &&
                        header.height <= kMaxSide;
    if (common) {
        const size_t width = header.width;
        const size_t height = header.height;
        // Asked only here, so a file turned down earlier keeps its injected failure for a later
        // call.
        if (TakeInjectedFailure(path))
            throw std::bad_alloc();
        // Not filled: the decoder writes every row.
        auto pixels = std::make_unique_for_overwrite<DWORD[]>(width * height);
        std::vector<png_bytep> rows(height);
        // With a width of 100, row 2 starts at pixel 200, which is byte 800.
        for (size_t y = 0; y < height; ++y)
            rows[y] = reinterpret_cast<png_bytep>(pixels.get() + y * width);
        if (ReadRows(read.png, read.info, header.type == PNG_COLOR_TYPE_RGB, rows.data())) {
            picture.width = static_cast<int>(width);
            picture.height = static_cast<int>(height);
            picture.pixels = std::move(pixels);
        }
    }
    return picture;
}
