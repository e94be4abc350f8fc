/*
 * Holds each texture as an array of DWORDs in a map keyed by handle. Texture_Create and
 * Texture_Load both end in addTexture, which allocates the pixels and hands out the next handle.
 * Texture_Lock returns a pointer into that same array, so what the tested code writes there is
 * what pixel() reads back. The call counters go up before a call can fail, so they count attempts,
 * and the free counts outlive the textures they belong to.
 */
#include "tests/support/FakeHGE.h"

#include <stdexcept>

namespace testsupport
{
    FakeHGE::FakeHGE() : mPrevious(hgeGetImplementation())
    {
        hgeSetImplementation(this);
    }

    FakeHGE::~FakeHGE()
    {
        // Restores only while this fake is still the installed one. If another implementation was
        // installed later, it stays in place.
        if (hgeGetImplementation() == this)
            hgeSetImplementation(mPrevious);
    }

    void FakeHGE::Release()
    {
        ++releaseCalls;
        HGE::Release();
    }

    HTEXTURE FakeHGE::Texture_Create(int width, int height)
    {
        ++createCalls;
        return addTexture(width, height, 0);
    }

    HTEXTURE FakeHGE::Texture_Load(const char* filename, DWORD size, bool bMipmap)
    {
        (void)size;
        (void)bMipmap;
        ++loadCalls;
        // The map is keyed by std::string, which must not be built from a null pointer, so null is
        // turned away before the lookup.
        if (filename == nullptr)
            return 0;
        auto it = mFiles.find(filename);
        if (it == mFiles.end())
            return 0;
        return addTexture(it->second.width, it->second.height, it->second.fill);
    }

    void FakeHGE::Texture_Free(HTEXTURE tex)
    {
        ++freeCalls;
        // Counted even for an unknown or already freed handle, so freeing one texture twice gives
        // a freeCount of 2. The erase below does nothing for a missing key.
        ++mFrees[tex];
        mTextures.erase(tex);
    }

    int FakeHGE::Texture_GetWidth(HTEXTURE tex, bool bOriginal)
    {
        ++sizeCalls;
        lastSizeOriginal = bOriginal;
        auto it = mTextures.find(tex);
        return it == mTextures.end() ? 0 : it->second.width;
    }

    int FakeHGE::Texture_GetHeight(HTEXTURE tex, bool bOriginal)
    {
        ++sizeCalls;
        lastSizeOriginal = bOriginal;
        auto it = mTextures.find(tex);
        return it == mTextures.end() ? 0 : it->second.height;
    }

    DWORD* FakeHGE::Texture_Lock(HTEXTURE tex, bool bReadOnly, int left, int top, int width, int height)
    {
        (void)left;
        (void)top;
        (void)width;
        (void)height;
        ++lockCalls;
        // Split before the failure checks, so readOnlyLocks plus writableLocks equals lockCalls
        // even when locks fail.
        if (bReadOnly)
            ++readOnlyLocks;
        else
            ++writableLocks;
        if (mLockFails)
            return nullptr;
        auto it = mTextures.find(tex);
        // A texture with no pixels needs its own test because data() on an empty vector need not
        // be null.
        if (it == mTextures.end() || it->second.pixels.empty())
            return nullptr;
        // A flag, not a depth: a single unlock clears it however many locks came before.
        it->second.locked = true;
        return it->second.pixels.data();
    }

    void FakeHGE::Texture_Unlock(HTEXTURE tex)
    {
        ++unlockCalls;
        auto it = mTextures.find(tex);
        if (it != mTextures.end())
            it->second.locked = false;
    }

    HTEXTURE FakeHGE::addTexture(int width, int height, DWORD fill)
    {
        Texture texture;
        texture.width = width;
        texture.height = height;
        // A side of zero or less still gets a handle, but no pixels. The casts come before the
        // multiplication so that it is done in size_t, not int.
        if (width > 0 && height > 0)
            texture.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
        // Handles count up from 1 and are not reused after a free, so 0 can mean failure and
        // mFrees keeps textures apart.
        const HTEXTURE handle = mNext++;
        mTextures[handle] = texture;
        return handle;
    }

    void FakeHGE::addFile(const std::string& name, int width, int height, DWORD fill)
    {
        mFiles[name] = File{width, height, fill};
    }

    void FakeHGE::setPixel(HTEXTURE tex, int x, int y, DWORD value)
    {
        Texture& t = mTextures.at(tex);
        // Row by row: in a texture 4 wide, (1, 1) is index 1 + 1 * 4 = 5. An unknown handle or an
        // index past the array throws std::out_of_range.
        t.pixels.at(static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(t.width)) = value;
    }

    DWORD FakeHGE::pixel(HTEXTURE tex, int x, int y) const
    {
        const Texture& t = mTextures.at(tex);
        return t.pixels.at(static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(t.width));
    }

    std::vector<DWORD>& FakeHGE::pixels(HTEXTURE tex)
    {
        // The reference stays valid while other textures are added, and ends when this one is
        // freed.
        return mTextures.at(tex).pixels;
    }

    bool FakeHGE::exists(HTEXTURE tex) const { return mTextures.count(tex) != 0; }

    bool FakeHGE::isLocked(HTEXTURE tex) const
    {
        auto it = mTextures.find(tex);
        return it != mTextures.end() && it->second.locked;
    }

    int FakeHGE::freeCount(HTEXTURE tex) const
    {
        auto it = mFrees.find(tex);
        return it == mFrees.end() ? 0 : it->second;
    }

    int FakeHGE::textureCount() const { return static_cast<int>(mTextures.size()); }
}
