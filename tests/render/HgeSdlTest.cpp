// The HGE interface on SDL: CPU textures, locks, uploads, installation.
#include "platform/hge/sdl/HgeSdl.h"
#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/ZuvHgeImage.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/ClaimingImage.h"

#include <SDL.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace
{
    // Checks the SDL-backed HGE interface from the outside: reference counting, CPU pixel locks,
    // uploads to an SDL renderer, size limits and loading of pictures. Each test calls
    // HgeSdl::Install() first and then works on an interface that can outlive it, so reference and
    // upload counts are compared with a value read beforehand, not with fixed numbers. Pixels
    // travel from a created or loaded texture through a lock into the CPU buffer, and reach an SDL
    // texture only when GetSdlTexture asks for it. SDL textures are dropped before their renderer
    // is destroyed.
    std::string BytesOf(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The data root in a folder for the test's life.
    struct DataRootAt
    {
        explicit DataRootAt(const std::string& folder) { DataRoot::Set(folder); }
        ~DataRootAt() { DataRoot::Set(""); }
    };
}

TEST(HgeSdl, InstalledForHgeCreateWithReferenceCounting)
{
    HgeSdl* hge = HgeSdl::Install();
    ASSERT_TRUE(HgeSdl::IsInstalled());
    int before = hge->GetRefCount();
    HGE* a = hgeCreate(0x180);
    HGE* b = hgeCreate(0x180);
    EXPECT_EQ(a, hge);
    EXPECT_EQ(b, hge);
    EXPECT_EQ(hge->GetRefCount(), before + 2);
    a->Release();
    b->Release();
    EXPECT_EQ(hge->GetRefCount(), before);
    // One release too many does no harm.
    hge->Release();
    // A create call with another version number gets null and takes no reference, so the count
    // checked below differs from the start only by the extra release.
    EXPECT_EQ(hgeCreate(0x170), nullptr);
    // With no reference held at the start, the extra release had nothing to take away, so the
    // count is checked only when there was one.
    if (before > 0) {
        EXPECT_EQ(hge->GetRefCount(), before - 1);
    }
}

TEST(HgeSdl, TextureIsAnArgbBufferWithPitchEqualToItsWidth)
{
    HgeSdl* hge = HgeSdl::Install();
    HTEXTURE tex = hge->Texture_Create(5, 3);
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(hge->Texture_GetWidth(tex, true), 5);
    EXPECT_EQ(hge->Texture_GetHeight(tex, false), 3);
    DWORD* whole = hge->Texture_Lock(tex, false);
    ASSERT_NE(whole, nullptr);
    // Each pixel carries its own index in the low byte under a full alpha, so a later read shows
    // which buffer element it came from.
    for (int i = 0; i < 15; ++i)
        whole[i] = 0xFF000000u | static_cast<DWORD>(i);
    hge->Texture_Unlock(tex);
    // A partial lock points at the rectangle's top left corner inside the same buffer, and rows
    // stay a full texture width apart. Corner (2, 1) is element 1 * 5 + 2 = 7, and the pixel below
    // it is 2 * 5 + 2 = 12, five elements on although the rectangle is only 2 wide.
    DWORD* part = hge->Texture_Lock(tex, true, 2, 1, 2, 2);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part[0] & 0xFF, 7u);      // (2, 1)
    EXPECT_EQ(part[5] & 0xFF, 12u);     // (2, 2): one pitch further
    hge->Texture_Unlock(tex);
    hge->Texture_Free(tex);
    // A freed handle reports a width of 0 instead of failing.
    EXPECT_EQ(hge->Texture_GetWidth(tex), 0);
}

TEST(HgeSdl, BadLocksAndBadHandlesFailQuietly)
{
    HgeSdl* hge = HgeSdl::Install();
    HTEXTURE tex = hge->Texture_Create(4, 4);
    // Column 3 plus width 2 ends at 5, past the side of 4. The refusal must leave the texture
    // unlocked, or the full lock that follows would fail.
    EXPECT_EQ(hge->Texture_Lock(tex, true, 3, 3, 2, 2), nullptr);  // reaches out of the texture
    ASSERT_NE(hge->Texture_Lock(tex), nullptr);
    EXPECT_EQ(hge->Texture_Lock(tex), nullptr);                    // already locked
    // One unlock is enough: the refused second lock was not counted.
    hge->Texture_Unlock(tex);
    EXPECT_FALSE(hge->IsLocked(tex));
    EXPECT_EQ(hge->Texture_Lock(9999999), nullptr);
    hge->Texture_Unlock(9999999);
    hge->Texture_Free(9999999);
    EXPECT_EQ(hge->Texture_Create(0, 4), 0u);
    EXPECT_EQ(hge->Texture_Load("Morvaleth/Image/there-is-no-such-file.png"), 0u);
    hge->Texture_Free(tex);
}

TEST(HgeSdl, UploadedWhenFirstDrawnAndAgainOnlyAfterAWritableUnlock)
{
    HgeSdl* hge = HgeSdl::Install();
    // A software renderer draws into this surface, so the test needs no window. The surface has to
    // outlive the renderer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    HTEXTURE tex = hge->Texture_Create(2, 2);

    unsigned long uploads = hge->UploadCount();
    SDL_Texture* first = hge->GetSdlTexture(tex, renderer);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hge->UploadCount(), uploads + 1);
    EXPECT_EQ(hge->GetSdlTexture(tex, renderer), first);
    EXPECT_EQ(hge->UploadCount(), uploads + 1);

    hge->Texture_Lock(tex, true);
    hge->Texture_Unlock(tex);
    hge->GetSdlTexture(tex, renderer);
    EXPECT_EQ(hge->UploadCount(), uploads + 1);  // read-only: nothing to upload

    // Nothing is written here: asking for a writable lock is enough to cause the next upload,
    // since pixels are not compared.
    hge->Texture_Lock(tex, false);
    hge->Texture_Unlock(tex);
    hge->GetSdlTexture(tex, renderer);
    EXPECT_EQ(hge->UploadCount(), uploads + 2);

    // The SDL texture goes but the handle stays valid, so the next request makes and fills a new
    // one, the third upload of this test.
    hge->DropDeviceTextures();
    hge->GetSdlTexture(tex, renderer);           // a new renderer would get it again
    EXPECT_EQ(hge->UploadCount(), uploads + 3);
    EXPECT_EQ(hge->GetSdlTexture(tex, nullptr), nullptr);

    // SDL destroys a renderer's textures along with it, so the interface has to let go of its
    // pointers first.
    hge->DropDeviceTextures();
    hge->Texture_Free(tex);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(HgeSdl, ImageReleasedAfterTheRendererWentAwayIsSafe)
{
    HgeSdl::Install();
    // Allocated with new so that the image can be deleted after the renderer is gone. The file is
    // missing, yet the image still has a texture that can be uploaded.
    auto* image = new ZuvHgeImage("Morvaleth/Image/surely-missing-here.png", true);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // Makes a device texture for this image, otherwise there would be nothing to drop and the late
    // delete would prove little.
    ASSERT_NE(HgeSdl::Instance()->GetSdlTexture(image->getTexture(), renderer), nullptr);
    HgeSdl::Instance()->DropDeviceTextures();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    delete image; // frees the texture and releases the interface
    SUCCEED();
}

TEST(HgeSdl, NoTextureIsLargerOnASideThanTheImageLimit)
{
    HgeSdl* hge = HgeSdl::Install();
    const int most = 8192; // the largest picture read
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, most + 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(wide, nullptr);
    // One pixel too many is tried as a width, as a height and through a surface, so each way in
    // has to check the limit itself.
    const HTEXTURE over[] = {hge->Texture_Create(most + 1, 1), hge->Texture_Create(1, most + 1),
                             hge->Texture_FromSurface(wide)};
    SDL_FreeSurface(wide);
    for (HTEXTURE tex : over) {
        EXPECT_EQ(tex, 0u);
        hge->Texture_Free(tex);
    }
    // The limit is inclusive: 8192 is accepted where 8193 was refused.
    HTEXTURE widest = hge->Texture_Create(most, 1);
    EXPECT_NE(widest, 0u);
    hge->Texture_Free(widest);
}

// Texture_Load reads through the same two decoders as the shared loads: a
// header claiming more than the limit is refused from a file and from bytes in
// memory, with no picture asked of SDL; PNG and other files load as before.
TEST(HgeSdl, TextureLoadRefusesAHeaderClaimingMoreThanTheLimit)
{
    rendertest::ScratchDir dir("texture-load");
    // Declared after the scratch folder, so it is destroyed first and the data root is changed
    // back before the folder object goes.
    DataRootAt root(dir.path.string());
    std::filesystem::create_directories(dir.path / "Image");
    ASSERT_TRUE(testsupport::WriteClaimingPng(dir.File("Image/lie.png"), 30000, 30000, testsupport::kPngRgb));
    const std::string lie = BytesOf(dir.File("Image/lie.png"));
    HgeSdl* hge = HgeSdl::Install();
    {
        rendertest::SdlAllocationWatch watch;
        EXPECT_EQ(hge->Texture_Load("Morvaleth/Image/lie.png"), 0u);
        EXPECT_EQ(hge->Texture_Load(lie.data(), static_cast<DWORD>(lie.size())), 0u);
        // 30000 * 30000 is 900,000,000, one byte for each claimed pixel. An RGB picture needs
        // three, so allocating it would exceed this bound, while small blocks SDL needs for other
        // work stay below it.
        EXPECT_LT(watch.Largest(), size_t{30000} * 30000) << "SDL was asked for " << watch.Largest() << " bytes";
    }

    const std::vector<uint32_t> px = {0xFFFF00FFu, 0xFF102030u};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/sound.png"), 2, 1, px.data()));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // A single row can be copied in one go, because the surface's pitch matters only from the
    // second row on.
    std::copy(px.begin(), px.end(), static_cast<uint32_t*>(surface->pixels));
    ASSERT_EQ(SDL_SaveBMP(surface, dir.File("Image/sound.bmp").c_str()), 0);
    SDL_FreeSurface(surface);
    {
        const std::string bytes = BytesOf(dir.File("Image/sound.png"));
        // Both overloads are run on the same picture, by name under the data root and from bytes
        // in memory, and have to give the same pixels.
        const HTEXTURE loads[] = {hge->Texture_Load("Morvaleth/Image/sound.png"),
                                  hge->Texture_Load(bytes.data(), static_cast<DWORD>(bytes.size()))};
        for (HTEXTURE tex : loads) {
            ASSERT_NE(tex, 0u);
            EXPECT_EQ(hge->Texture_GetWidth(tex), 2);
            EXPECT_EQ(hge->Texture_GetHeight(tex), 1);
            const DWORD* got = hge->Texture_Lock(tex, true);
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(got[0], 0xFFFF00FFu); // not colour keyed
            EXPECT_EQ(got[1], 0xFF102030u);
            hge->Texture_Unlock(tex);
            hge->Texture_Free(tex);
        }
    }
    // A sound picture of another kind is no picture of the game's: read by nothing.
    const std::string bmp = BytesOf(dir.File("Image/sound.bmp"));
    EXPECT_EQ(hge->Texture_Load("Morvaleth/Image/sound.bmp"), 0u);
    // A failed load from a file puts the path before the reason; from memory there is no path, so
    // the reason stands alone. Each text is read before the next load can replace it.
    EXPECT_EQ(hge->LastFailure(), dir.File("Image/sound.bmp") + ": not a PNG picture");
    EXPECT_EQ(hge->Texture_Load(bmp.data(), static_cast<DWORD>(bmp.size())), 0u);
    EXPECT_EQ(hge->LastFailure(), "not a PNG picture");
}
