// Pictures without a translucent pixel are copied rather than blended by the
// renderer: the drawn pixels are those of blending, and a picture that gains a
// translucent pixel through a writable lock is blended again.
#include "tests/render/RenderTestSupport.h"

#include "platform/hge/sdl/HgeSdl.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Clears the canvas to grey and draws the 2 x 1 texture at its top left corner.
void DrawOnGrey(SDL_Renderer* renderer, SDL_Texture* texture)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0x80, 0x80, 0x80, 0xFF);
    SDL_RenderClear(renderer);
    SDL_Rect dst{0, 0, 2, 1};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderFlush(renderer);
}

TEST(OpaqueCopy, OpaquePicturesAreCopiedAndTranslucentOnesBlended)
{
    HgeSdl* hge = HgeSdl::Install();
    rendertest::Canvas canvas(4, 4);
    SDL_Renderer* renderer = canvas.renderer;
    ASSERT_NE(renderer, nullptr);
    HTEXTURE tex = hge->Texture_Create(2, 1);
    DWORD* pixels = hge->Texture_Lock(tex, false);
    ASSERT_NE(pixels, nullptr);
    pixels[0] = 0xFFFF0000u;  // opaque red
    pixels[1] = 0xFF0000FFu;  // opaque blue
    hge->Texture_Unlock(tex);

    SDL_Texture* device = hge->GetSdlTexture(tex, renderer);
    ASSERT_NE(device, nullptr);
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(device, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    DrawOnGrey(renderer, device);
    EXPECT_EQ(canvas.Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(canvas.Pixel(1, 0), 0xFF0000FFu);

    // A translucent pixel written later: blended again, the opaque one unchanged.
    pixels = hge->Texture_Lock(tex, false);
    ASSERT_NE(pixels, nullptr);
    pixels[1] = 0x000000FFu;  // fully transparent
    hge->Texture_Unlock(tex);
    device = hge->GetSdlTexture(tex, renderer);
    SDL_GetTextureBlendMode(device, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    DrawOnGrey(renderer, device);
    EXPECT_EQ(canvas.Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(canvas.Pixel(1, 0), 0xFF808080u);  // the grey shows through

    hge->DropDeviceTextures();
    hge->Texture_Free(tex);
}

}  // namespace
