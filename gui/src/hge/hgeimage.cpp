/*
 * Wraps an HGE texture as an image, with pixel access through texture locks and a sprite for
 * drawing. The sprite does not exist until convertToDisplayFormat has applied the colour key, so
 * that call comes before getSprite is of use. The sprite always belongs to the image, while the
 * texture is released by the destructor only under mAutoFree. Each image holds its own HGE
 * reference from construction to destruction.
 */
#include "gui/src/hge/hgeimage.h"

#include "gui/src/exception.h"

#include <cstdint>

namespace gui
{
    // If this throws, the destructor does not run, so the texture remains the caller's to free
    // even with autoFree set.
    HGEImage::HGEImage(HTEXTURE texture, bool autoFree)
        : mHGE(nullptr), mAutoFree(autoFree), mHGESprite(nullptr), mTexture(texture)
    {
        mHGE = hgeCreate(HGE_VERSION);
        if (mHGE == nullptr)
            throw Exception("No HGE implementation is installed.", "gui::HGEImage::HGEImage",
                            "gui/src/hge/hgeimage", __LINE__);
    }

    HGEImage::~HGEImage()
    {
        if (mAutoFree)
            free();
        else
        {
            // The sprite is the image's own even when the texture is not.
            delete mHGESprite;
            mHGESprite = nullptr;
        }

        // Released last, because free still calls through mHGE.
        mHGE->Release();
    }

    // Frees the texture whatever mAutoFree says. The sprite goes first because it refers to the
    // texture, and both members are reset so that the destructor can call this again without
    // effect.
    void HGEImage::free()
    {
        if (mHGESprite != nullptr)
        {
            delete mHGESprite;
            mHGESprite = nullptr;
        }

        // Never free a texture twice.
        if (mTexture != 0)
        {
            mHGE->Texture_Free(mTexture);
            mTexture = 0;
        }
    }

    int HGEImage::getWidth() const
    {
        // The flag true asks HGE for the original image size, which can be smaller than the
        // texture that holds it.
        return mHGE->Texture_GetWidth(mTexture, true);
    }

    int HGEImage::getHeight() const
    {
        return mHGE->Texture_GetHeight(mTexture, true);
    }

    // Null before the first convertToDisplayFormat and after free; a later conversion deletes the
    // sprite returned earlier.
    hgeSprite* HGEImage::getSprite() const { return mHGESprite; }

    // The caller must pass x and y inside the image, as they go straight into the index.
    Color HGEImage::getPixel(int x, int y)
    {
        // The flag true locks for reading only.
        DWORD* pixels = mHGE->Texture_Lock(mTexture, true, 0, 0, 0, 0);
        if (pixels == nullptr)
            throw Exception("Locking of the texture failed. HGE only support locking of 32bit textures.",
                            "gui::HGEImage::getPixel", "gui/src/hge/hgeimage", __LINE__);

        // Copied out before unlocking, since the pointer is valid only while the lock is held.
        const uint32_t color = pixels[x + y * mHGE->Texture_GetWidth(mTexture, true)];
        mHGE->Texture_Unlock(mTexture);

        // Alpha is the top byte: 0x80ff4000 becomes r = 255, g = 64, b = 0, a = 128.
        return Color(static_cast<int>((color >> 16) & 0xff), static_cast<int>((color >> 8) & 0xff),
                     static_cast<int>(color & 0xff), static_cast<int>((color >> 24) & 0xff));
    }

    void HGEImage::putPixel(int x, int y, const Color& color)
    {
        // Packs in the order getPixel unpacks. Components must lie in 0..255, because a larger one
        // carries into its neighbour: g = 256 would add 1 to red.
        const uint32_t value = static_cast<uint32_t>(color.a) * 0x1000000u +
                               static_cast<uint32_t>(color.r) * 0x10000u +
                               static_cast<uint32_t>(color.g) * 0x100u + static_cast<uint32_t>(color.b);

        DWORD* pixels = mHGE->Texture_Lock(mTexture, false, 0, 0, 0, 0);
        if (pixels == nullptr)
            throw Exception("Locking of the texture failed. HGE only support locking of 32bit textures.",
                            "gui::HGEImage::putPixel", "gui/src/hge/hgeimage", __LINE__);

        pixels[x + y * mHGE->Texture_GetWidth(mTexture, true)] = value;
        mHGE->Texture_Unlock(mTexture);
    }

    void HGEImage::convertToDisplayFormat()
    {
        const int width = mHGE->Texture_GetWidth(mTexture, true);
        const int height = mHGE->Texture_GetHeight(mTexture, true);

        // A back-end that shares pixels between the images of one file keys
        // them once; otherwise the pixels are changed here, through a lock.
        if (!mHGE->Texture_ApplyColorKey(mTexture))
        {
            // Locked writable, so that the cleared pixels reach the texture.
            DWORD* pixels = mHGE->Texture_Lock(mTexture, false, 0, 0, 0, 0);
            // Throwing here leaves an existing sprite in place, as it is replaced only at the end.
            if (pixels == nullptr)
                throw Exception("Locking of the texture failed. HGE only support locking of 32bit textures.",
                                "gui::HGEImage::convertToDisplayFormat", "gui/src/hge/hgeimage", __LINE__);

            // Widened before multiplying so that the product cannot overflow an int.
            const long long count = static_cast<long long>(width) * height;
            for (long long i = 0; i < count; ++i)
            {
                const uint32_t pixel = pixels[i];
                // The mask leaves alpha out of the comparison: 0xffff00ff and 0x00ff00ff both
                // match and become 0, while 0xffff00fe is kept.
                if ((pixel & 0x00ffffffu) == 0x00ff00ffu)
                    pixels[i] = 0;
            }

            mHGE->Texture_Unlock(mTexture);
        }

        // A second conversion replaces the sprite instead of leaking it.
        delete mHGESprite;
        mHGESprite = new hgeSprite(mTexture, 0, 0, static_cast<float>(width), static_cast<float>(height));
    }
}
