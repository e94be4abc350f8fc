#pragma once

// An HGE of plain pixel arrays, with call counts and an injectable lock
// failure, for tests of images and of anything that makes HGE textures.
//
// Usage:
//   testsupport::FakeHGE hge;                 // installs itself for hgeCreate
//   HTEXTURE tex = hge.addTexture(4, 2, 0xff00ff00);
//   hge.setPixel(tex, 1, 0, 0x80ff00ff);
//   gui::HGEImage image(tex, true);
//   hge.setLockFails(true);                   // every later lock returns null
//   EXPECT_EQ(hge.freeCount(tex), 1);         // after the image is gone
// The constructor installs the fake (remembering what was installed), the
// destructor puts the previous implementation back. Destroy every image
// made on the fake before the fake.

#include "platform/hge/hge.h"

#include <map>
#include <string>
#include <vector>

namespace testsupport
{
    class FakeHGE : public HGE
    {
    public:
        FakeHGE();
        ~FakeHGE() override;

        void Release() override;
        HTEXTURE Texture_Create(int width, int height) override;
        HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool bMipmap = false) override;
        void Texture_Free(HTEXTURE tex) override;
        int Texture_GetWidth(HTEXTURE tex, bool bOriginal = false) override;
        int Texture_GetHeight(HTEXTURE tex, bool bOriginal = false) override;
        DWORD* Texture_Lock(HTEXTURE tex, bool bReadOnly = true, int left = 0, int top = 0,
                            int width = 0, int height = 0) override;
        void Texture_Unlock(HTEXTURE tex) override;

        // Set-up.
        HTEXTURE addTexture(int width, int height, DWORD fill = 0);
        // Texture_Load of this name gives a texture of that size.
        void addFile(const std::string& name, int width, int height, DWORD fill = 0xffffffff);
        void setPixel(HTEXTURE tex, int x, int y, DWORD value);
        DWORD pixel(HTEXTURE tex, int x, int y) const;
        std::vector<DWORD>& pixels(HTEXTURE tex);
        void setLockFails(bool fails) { mLockFails = fails; }

        // Observations.
        bool exists(HTEXTURE tex) const;
        bool isLocked(HTEXTURE tex) const;
        int freeCount(HTEXTURE tex) const;      // Texture_Free calls for that handle
        int textureCount() const;               // live textures
        int createCalls = 0;
        int loadCalls = 0;
        int freeCalls = 0;
        int lockCalls = 0;
        int readOnlyLocks = 0;
        int writableLocks = 0;
        int unlockCalls = 0;
        int releaseCalls = 0;
        int sizeCalls = 0;
        bool lastSizeOriginal = false;          // bOriginal of the last size call

    private:
        struct Texture
        {
            int width = 0;
            int height = 0;
            std::vector<DWORD> pixels;
            bool locked = false;
        };
        struct File
        {
            int width = 0;
            int height = 0;
            DWORD fill = 0;
        };

        HGE* mPrevious;
        bool mLockFails = false;
        HTEXTURE mNext = 1;
        std::map<HTEXTURE, Texture> mTextures;
        std::map<HTEXTURE, int> mFrees;
        std::map<std::string, File> mFiles;
    };
}
