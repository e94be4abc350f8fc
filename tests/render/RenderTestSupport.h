// Shared fixtures of the rendering tests: a software renderer over a plain
// surface whose pixels the tests read back, and a scratch folder.
#pragma once

#include "platform/hge/sdl/HgeSdl.h"
#include "platform/tablehost/render/SdlGraphics.h"
#include "platform/tablehost/render/TextCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <unistd.h>
#include <filesystem>
#include <string>

namespace rendertest
{
    // A width x height canvas cleared to a colour, drawn on through SdlGraphics.
    class Canvas
    {
    public:
        Canvas(int width, int height, uint32_t clearArgb = 0xFFFFFFFFu)
        {
            HgeSdl::Install();
            surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = SDL_CreateSoftwareRenderer(surface);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, (clearArgb >> 16) & 0xFF, (clearArgb >> 8) & 0xFF, clearArgb & 0xFF,
                                   clearArgb >> 24);
            SDL_RenderClear(renderer);
            graphics.SetRenderer(renderer, width, height);
            graphics._beginDraw();
        }
        ~Canvas()
        {
            HgeSdl::Instance()->DropDeviceTextures();
            TextCache::Instance().Clear();
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
        Canvas(const Canvas&) = delete;
        Canvas& operator=(const Canvas&) = delete;

        // 0xAARRGGBB of a pixel, after everything drawn so far.
        uint32_t Pixel(int x, int y)
        {
            SDL_RenderFlush(renderer);
            return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        }
        uint32_t Rgb(int x, int y) { return Pixel(x, y) & 0x00FFFFFFu; }

        // The box around every pixel that differs from the background (x, y,
        // right, bottom exclusive); w = 0 when nothing was drawn.
        struct Box
        {
            int x = 0, y = 0, right = 0, bottom = 0;
            int width() const { return right - x; }
            int height() const { return bottom - y; }
        };
        Box Inked(uint32_t backgroundRgb = 0xFFFFFF)
        {
            Box box;
            bool any = false;
            for (int y = 0; y < surface->h; ++y)
                for (int x = 0; x < surface->w; ++x)
                    if (Rgb(x, y) != backgroundRgb) {
                        if (!any) {
                            box = {x, y, x + 1, y + 1};
                            any = true;
                        }
                        box.x = std::min(box.x, x);
                        box.y = std::min(box.y, y);
                        box.right = std::max(box.right, x + 1);
                        box.bottom = std::max(box.bottom, y + 1);
                    }
            return box;
        }

        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        SdlGraphics graphics;
    };

    // A fresh folder under the system's temporary folder, removed afterwards.
    class ScratchDir
    {
    public:
        explicit ScratchDir(const std::string& name)
        {
            path = std::filesystem::temp_directory_path() / ("render-tests-" + name + "-" + std::to_string(getpid()));
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
        }
        ~ScratchDir()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
        std::string File(const std::string& name) const { return (path / name).string(); }
        std::filesystem::path path;
    };

    // While it lives, the largest single allocation asked of SDL, granted or
    // not: the pixels of a surface that SDL2_image makes are one. Every
    // request still goes to the allocator that was in place.
    class SdlAllocationWatch
    {
    public:
        SdlAllocationWatch()
        {
            SDL_GetMemoryFunctions(&sMalloc, &sCalloc, &sRealloc, &sFree);
            sLargest = 0;
            SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, sFree);
        }
        ~SdlAllocationWatch() { SDL_SetMemoryFunctions(sMalloc, sCalloc, sRealloc, sFree); }
        SdlAllocationWatch(const SdlAllocationWatch&) = delete;
        SdlAllocationWatch& operator=(const SdlAllocationWatch&) = delete;

        size_t Largest() const { return sLargest; }

    private:
        static void Note(size_t size)
        {
            size_t seen = sLargest;
            while (size > seen && !sLargest.compare_exchange_weak(seen, size)) {
            }
        }
        static void* SDLCALL Malloc(size_t size)
        {
            Note(size);
            return sMalloc(size);
        }
        static void* SDLCALL Calloc(size_t count, size_t size)
        {
            Note(size != 0 && count > SIZE_MAX / size ? SIZE_MAX : count * size);
            return sCalloc(count, size);
        }
        static void* SDLCALL Realloc(void* memory, size_t size)
        {
            Note(size);
            return sRealloc(memory, size);
        }
        inline static SDL_malloc_func sMalloc = nullptr;
        inline static SDL_calloc_func sCalloc = nullptr;
        inline static SDL_realloc_func sRealloc = nullptr;
        inline static SDL_free_func sFree = nullptr;
        inline static std::atomic<size_t> sLargest{0};
    };

    // Writes a PNG of width x height from 0xAARRGGBB pixels.
    inline bool WritePng(const std::string& file, int width, int height, const uint32_t* pixels);
}

inline bool rendertest::WritePng(const std::string& file, int width, int height, const uint32_t* pixels)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = pixels[y * width + x];
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}
