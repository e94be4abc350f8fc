#pragma once

// The small HGE interface under the toolkit's image back-end (gui::HGEImage)
// and the frame library's renderer.
//
// For the back-end (platform/hge/sdl/): derive from HGE, implement the pure
// operations, and install the object with hgeSetImplementation before the
// first image is made. New operations (rendering a texture region, frame
// start/end, ...) are APPENDED at the end of the class, below the marked
// line, as further virtual operations; never insert above it, so the order
// of the existing operations stays as it is. Give new operations a default
// body where that is sensible, so that the test fakes need no change.
//
// Textures here are plain ARGB pixel arrays: a lock returns DWORD pixels
// 0xAARRGGBB, row after row, with a pitch equal to the texture width; the
// texture size and the picture size are the same (no padding), so
// Texture_GetWidth (tex, true) and Texture_GetWidth (tex, false) agree.

#include <cstdint>

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;

// A texture handle; 0 is no texture.
typedef DWORD HTEXTURE;

// The interface version asked for by hgeCreate.
#define HGE_VERSION 0x180

class HGE
{
public:
    HGE();
    // An installed implementation uninstalls itself when destroyed.
    virtual ~HGE();

    // Gives back one reference obtained from hgeCreate. The object itself is
    // owned by whoever installed it and is not deleted here.
    virtual void Release();

    // Texture operations.
    virtual HTEXTURE Texture_Create(int width, int height) = 0;
    // Loads an image file (size 0: filename is a path). 0 on failure.
    virtual HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool bMipmap = false) = 0;
    virtual void Texture_Free(HTEXTURE tex) = 0;
    virtual int Texture_GetWidth(HTEXTURE tex, bool bOriginal = false) = 0;
    virtual int Texture_GetHeight(HTEXTURE tex, bool bOriginal = false) = 0;
    // The pixels of the texture (width and height 0: the whole texture), or
    // null when it cannot be locked. A writable lock marks the texture changed.
    virtual DWORD* Texture_Lock(HTEXTURE tex, bool bReadOnly = true, int left = 0, int top = 0,
                                int width = 0, int height = 0) = 0;
    virtual void Texture_Unlock(HTEXTURE tex) = 0;

    // ---- operations appended by the rendering back-end go below this line ----

    // A texture of an image file whose pixels a back-end may share with every
    // other texture of the same file and the same colourKey. colourKey true:
    // magenta (255, 0, 255, any alpha) is already transparent black, as
    // Texture_ApplyColorKey leaves it. A writable lock of a shared texture
    // gives it pixels of its own first, so no other texture sees the write.
    // This default shares nothing: Texture_Load, and the key is left to the
    // caller (Texture_ApplyColorKey says false).
    virtual HTEXTURE Texture_LoadShared(const char* filename, bool colorKey)
    {
        (void)colorKey;
        return Texture_Load(filename);
    }
    // Turns magenta (255, 0, 255, any alpha) transparent black in the whole
    // texture, done once per set of shared pixels and again once a writable
    // lock may have written magenta since. False when the back-end
    // does not do it or the texture cannot be changed now (unknown or
    // locked): the caller then does it through a lock.
    virtual bool Texture_ApplyColorKey(HTEXTURE tex)
    {
        (void)tex;
        return false;
    }

    // References handed out by hgeCreate and not yet released.
    int GetRefCount() const { return mRefCount; }

protected:
    friend HGE* hgeCreate(int version);
    int mRefCount;
};

// Installs the implementation that hgeCreate hands out (null uninstalls).
void hgeSetImplementation(HGE* implementation);
HGE* hgeGetImplementation();

// The installed implementation with one more reference, or null when none is
// installed or the version is not HGE_VERSION.
HGE* hgeCreate(int version);

#include "platform/hge/hgesprite.h"
