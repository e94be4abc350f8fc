#include "platform/hge/sdl/HgeSdl.h"

#include "platform/tablehost/StartupTimes.h"
#include "platform/tablehost/render/DataRoot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>

HgeSdl* HgeSdl::Instance()
{
    // Deliberately never destroyed: images released during exit still find it.
    static HgeSdl* instance = new HgeSdl();
    return instance;
}

HgeSdl* HgeSdl::Install()
{
    HgeSdl* self = Instance();
    if (hgeGetImplementation() == nullptr)
        hgeSetImplementation(self);
    return self;
}

bool HgeSdl::IsInstalled()
{
    return hgeGetImplementation() == Instance();
}

HgeSdl::Texture* HgeSdl::Find(HTEXTURE tex)
{
    auto found = mTextures.find(tex);
    return found == mTextures.end() ? nullptr : &found->second;
}

const HgeSdl::Texture* HgeSdl::Find(HTEXTURE tex) const
{
    auto found = mTextures.find(tex);
    return found == mTextures.end() ? nullptr : &found->second;
}

HTEXTURE HgeSdl::Texture_Create(int width, int height)
{
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return 0;
    HTEXTURE handle = mNextHandle++;
    if (mNextHandle == 0)
        mNextHandle = 1;
    Texture& texture = mTextures[handle];
    texture.width = width;
    texture.height = height;
    texture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return handle;
}

HTEXTURE HgeSdl::Texture_FromSurface(SDL_Surface* surface)
{
    if (!surface)
        return 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return 0;
    HTEXTURE handle = Texture_Create(argb->w, argb->h);
    if (handle) {
        Texture& texture = mTextures[handle];
        SDL_LockSurface(argb);
        const auto* src = static_cast<const unsigned char*>(argb->pixels);
        for (int row = 0; row < argb->h; ++row)
            std::memcpy(&texture.pixels[static_cast<size_t>(row) * static_cast<size_t>(argb->w)],
                        src + static_cast<size_t>(row) * static_cast<size_t>(argb->pitch),
                        static_cast<size_t>(argb->w) * sizeof(DWORD));
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return handle;
}

HTEXTURE HgeSdl::Texture_Load(const char* filename, DWORD size, bool)
{
    StartupTimes::Scope timing(StartupTimes::Phase::Images);
    if (!filename)
        return 0;
    SDL_Surface* surface = nullptr;
    if (size != 0) {
        SDL_RWops* rw = SDL_RWFromConstMem(filename, static_cast<int>(size));
        if (rw)
            surface = IMG_Load_RW(rw, 1);
    } else {
        std::string path = DataRoot::Resolve(filename);
        surface = IMG_Load(path.c_str());
    }
    if (!surface)
        return 0;
    HTEXTURE handle = Texture_FromSurface(surface);
    SDL_FreeSurface(surface);
    return handle;
}

void HgeSdl::Texture_Free(HTEXTURE tex)
{
    auto found = mTextures.find(tex);
    if (found == mTextures.end())
        return;
    if (found->second.device)
        SDL_DestroyTexture(found->second.device);
    mTextures.erase(found);
}

int HgeSdl::Texture_GetWidth(HTEXTURE tex, bool)
{
    const Texture* texture = Find(tex);
    return texture ? texture->width : 0;
}

int HgeSdl::Texture_GetHeight(HTEXTURE tex, bool)
{
    const Texture* texture = Find(tex);
    return texture ? texture->height : 0;
}

DWORD* HgeSdl::Texture_Lock(HTEXTURE tex, bool bReadOnly, int left, int top, int width, int height)
{
    Texture* texture = Find(tex);
    if (!texture || texture->locked)
        return nullptr;
    if (width == 0 && height == 0) {
        left = 0;
        top = 0;
    }
    if (left < 0 || top < 0 || left >= texture->width || top >= texture->height || width < 0 || height < 0 ||
        left + width > texture->width || top + height > texture->height)
        return nullptr;
    texture->locked = true;
    texture->writable = !bReadOnly;
    return texture->pixels.data() + static_cast<size_t>(top) * static_cast<size_t>(texture->width) +
           static_cast<size_t>(left);
}

void HgeSdl::Texture_Unlock(HTEXTURE tex)
{
    Texture* texture = Find(tex);
    if (!texture || !texture->locked)
        return;
    if (texture->writable)
        texture->changed = true;
    texture->locked = false;
    texture->writable = false;
}

bool HgeSdl::IsLocked(HTEXTURE tex) const
{
    const Texture* texture = Find(tex);
    return texture && texture->locked;
}

SDL_Texture* HgeSdl::GetSdlTexture(HTEXTURE tex, SDL_Renderer* renderer)
{
    Texture* texture = Find(tex);
    if (!texture || !renderer)
        return nullptr;
    if (texture->device && texture->owner != renderer) {
        SDL_DestroyTexture(texture->device);
        texture->device = nullptr;
    }
    if (!texture->device) {
        texture->device = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            texture->width, texture->height);
        if (!texture->device)
            return nullptr;
        texture->owner = renderer;
        texture->changed = true;
    }
    if (texture->changed) {
        SDL_UpdateTexture(texture->device, nullptr, texture->pixels.data(),
                          texture->width * static_cast<int>(sizeof(DWORD)));
        // A picture without a translucent pixel is copied, not blended: the
        // same pixels at a fraction of the software renderer's cost.
        const bool opaque = std::all_of(texture->pixels.begin(), texture->pixels.end(),
                                        [](DWORD pixel) { return (pixel >> 24) == 0xFFu; });
        SDL_SetTextureBlendMode(texture->device, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        texture->changed = false;
        ++mUploads;
    }
    return texture->device;
}

void HgeSdl::DropDeviceTextures()
{
    for (auto& entry : mTextures) {
        if (entry.second.device)
            SDL_DestroyTexture(entry.second.device);
        entry.second.device = nullptr;
        entry.second.owner = nullptr;
        entry.second.changed = true;
    }
}
