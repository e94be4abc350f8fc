/*
 * Draws images, textures, points, lines and rectangles with an SDL renderer it is given. Each draw
 * that reaches SDL has passed PrepareClip, which sets the clip rectangle from the top of the clip
 * stack, and is then shifted by that entry's offsets. _beginDraw and _endDraw both empty the
 * stack, and with an empty stack nothing is drawn.
 */
#include "platform/tablehost/render/SdlGraphics.h"

#include "platform/hge/hgesprite.h"
#include "platform/hge/sdl/HgeSdl.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

#include "gui/src/hge/hgeimage.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace
{
    Uint8 Clamp(int v)
    {
        // The cast alone would wrap: 256 would become 0 and -1 would become 255.
        return static_cast<Uint8>(std::clamp(v, 0, 255));
    }
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, int width, int height)
    : mRenderer(renderer), mVisible(true), mWidth(width), mHeight(height)
{
}

// The renderer is borrowed, so it is not destroyed here.
SdlGraphics::~SdlGraphics() {}

void SdlGraphics::SetRenderer(SDL_Renderer* renderer, int width, int height)
{
    mRenderer = renderer;
    mWidth = width;
    mHeight = height;
}

void SdlGraphics::_beginDraw()
{
    // Emptied before the base class starts the frame, so that no area from an earlier one lies
    // under the new ones.
    mClipStack.clear();
    gui::Graphics::_beginDraw();
    if (mRenderer && mVisible)
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
}

void SdlGraphics::_endDraw()
{
    // Whatever a draw left pushed by mistake goes with the frame.
    mClipStack.clear();
    // SDL keeps a clip rectangle until it is replaced; the last draw's area would otherwise limit
    // what is drawn next.
    if (mRenderer && mVisible)
        SDL_RenderSetClipRect(mRenderer, nullptr);
}

// After true the stack has an entry, so callers may use mClipStack.back(); after false they must
// not. The clip is set again for each draw because the top may have changed in between.
bool SdlGraphics::PrepareClip()
{
    if (!mRenderer || !mVisible || mClipStack.empty())
        return false;
    const gui::ClipRectangle& top = mClipStack.back();
    if (top.width <= 0 || top.height <= 0)
        return false;
    SDL_Rect clip{top.x, top.y, top.width, top.height};
    SDL_RenderSetClipRect(mRenderer, &clip);
    return true;
}

void SdlGraphics::PrepareColor()
{
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(mRenderer, Clamp(mColor.r), Clamp(mColor.g), Clamp(mColor.b), Clamp(mColor.a));
}

void SdlGraphics::drawImage(const gui::Image* image, int x, int y, bool useHotSpot)
{
    // Checked before DrawImagePart does so, because the image is asked for its size first.
    if (!image)
        return;
    DrawImagePart(image, static_cast<float>(x), static_cast<float>(y), image->getWidth(), image->getHeight(), 0, 0,
                  useHotSpot);
}

void SdlGraphics::drawImage(const gui::Image* image, float x, float y, int width, int height, int srcX, int srcY,
                            bool useHotSpot)
{
    DrawImagePart(image, x, y, width, height, srcX, srcY, useHotSpot);
}

void SdlGraphics::DrawImagePart(const gui::Image* image, float x, float y, int width, int height, int srcX, int srcY,
                                bool useHotSpot)
{
    if (!image || width <= 0 || height <= 0 || !mVisible)
        return;
    // Only an HGEImage can supply a texture here; another kind of image is skipped without a
    // message.
    const auto* hgeImage = dynamic_cast<const gui::HGEImage*>(image);
    if (!hgeImage || !HgeSdl::IsInstalled())
        return;

    float hotX = 0;
    float hotY = 0;
    if (useHotSpot) {
        // A ZuvHgeImage answers with its own hot spot, before the sprite is considered; with
        // neither, the hot spot stays 0, 0.
        if (const auto* zuv = dynamic_cast<const ZuvHgeImage*>(image)) {
            hotX = zuv->GetHotSpotX();
            hotY = zuv->GetHotSpotY();
        } else if (const hgeSprite* sprite = hgeImage->getSprite()) {
            sprite->GetHotSpot(&hotX, &hotY);
        }
    }

    // Keep the source inside the picture; the destination shrinks with it.
    const int imageW = image->getWidth();
    const int imageH = image->getHeight();
    int sx = srcX;
    int sy = srcY;
    int sw = width;
    int sh = height;
    float dx = x - hotX;
    float dy = y - hotY;
    // A negative start is cut off and the target moves by as much: srcX -10, width 50 and dx 100
    // become sx 0, sw 40 and dx 110.
    if (sx < 0) {
        sw += sx;
        dx -= static_cast<float>(sx);
        sx = 0;
    }
    if (sy < 0) {
        sh += sy;
        dy -= static_cast<float>(sy);
        sy = 0;
    }
    // The far side is cut too: in an image 64 wide, sx 40 with sw 50 leaves 24. A start at or
    // beyond the edge leaves 0 or less, and nothing is drawn.
    sw = std::min(sw, imageW - sx);
    sh = std::min(sh, imageH - sy);
    if (sw <= 0 || sh <= 0)
        return;

    if (!PrepareClip())
        return;
    SDL_Texture* texture = HgeSdl::Instance()->GetSdlTexture(hgeImage->getTexture(), mRenderer);
    if (!texture)
        return;
    const gui::ClipRectangle& top = mClipStack.back();
    SDL_Rect src{sx, sy, sw, sh};
    // Floor after adding a half rounds the same way on both sides of zero: 2.5 gives 3 and -2.5
    // gives -2. A plain cast would cut towards zero. The target has the source's size, so nothing
    // is scaled.
    SDL_Rect dst{static_cast<int>(std::floor(dx + 0.5f)) + top.xOffset, static_cast<int>(std::floor(dy + 0.5f)) + top.yOffset,
                 sw, sh};
    SDL_RenderCopy(mRenderer, texture, &src, &dst);
}

void SdlGraphics::DrawTexture(SDL_Texture* texture, int x, int y, int width, int height)
{
    if (!texture || width <= 0 || height <= 0 || !PrepareClip())
        return;
    const gui::ClipRectangle& top = mClipStack.back();
    SDL_Rect dst{x + top.xOffset, y + top.yOffset, width, height};
    // The whole texture is stretched to width x height, unlike in DrawImagePart.
    SDL_RenderCopy(mRenderer, texture, nullptr, &dst);
}

void SdlGraphics::drawPoint(int x, int y)
{
    if (!PrepareClip())
        return;
    PrepareColor();
    const gui::ClipRectangle& top = mClipStack.back();
    SDL_RenderDrawPoint(mRenderer, x + top.xOffset, y + top.yOffset);
}

void SdlGraphics::drawLine(int x1, int y1, int x2, int y2)
{
    if (!PrepareClip())
        return;
    PrepareColor();
    const gui::ClipRectangle& top = mClipStack.back();
    SDL_RenderDrawLine(mRenderer, x1 + top.xOffset, y1 + top.yOffset, x2 + top.xOffset, y2 + top.yOffset);
}

void SdlGraphics::drawRectangle(const gui::Rectangle& r)
{
    if (r.width <= 0 || r.height <= 0 || !PrepareClip())
        return;
    PrepareColor();
    const gui::ClipRectangle& top = mClipStack.back();
    SDL_Rect rect{r.x + top.xOffset, r.y + top.yOffset, r.width, r.height};
    // The outline lies inside the size given: x 5 and width 10 cover columns 5 to 14, the same as
    // fillRectangle.
    SDL_RenderDrawRect(mRenderer, &rect);
}

void SdlGraphics::fillRectangle(const gui::Rectangle& r)
{
    // The size is tested first, so an empty rectangle leaves SDL's clip and colour untouched.
    if (r.width <= 0 || r.height <= 0 || !PrepareClip())
        return;
    PrepareColor();
    const gui::ClipRectangle& top = mClipStack.back();
    SDL_Rect rect{r.x + top.xOffset, r.y + top.yOffset, r.width, r.height};
    SDL_RenderFillRect(mRenderer, &rect);
}
