/*
 * Stores a texture handle, a region, a hot spot and a colour and gives them back unchanged; the
 * handle is neither looked up nor freed here.
 */
#include "platform/hge/hgesprite.h"

hgeSprite::hgeSprite(HTEXTURE texture, float x, float y, float w, float h)
    : mTexture(texture), mTexX(x), mTexY(y), mWidth(w), mHeight(h), mHotX(0), mHotY(0),
      mColor(0xffffffff)
{
}

hgeSprite::~hgeSprite() {}

void hgeSprite::SetTexture(HTEXTURE texture) { mTexture = texture; }
HTEXTURE hgeSprite::GetTexture() const { return mTexture; }

// Also changes what GetWidth and GetHeight return: they give the region's size, not the texture's.
void hgeSprite::SetTextureRect(float x, float y, float w, float h)
{
    mTexX = x;
    mTexY = y;
    mWidth = w;
    mHeight = h;
}

// All four pointers are written through, so none may be null.
void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const
{
    *x = mTexX;
    *y = mTexY;
    *w = mWidth;
    *h = mHeight;
}

void hgeSprite::SetHotSpot(float x, float y)
{
    mHotX = x;
    mHotY = y;
}

void hgeSprite::GetHotSpot(float* x, float* y) const
{
    *x = mHotX;
    *y = mHotY;
}

void hgeSprite::SetColor(DWORD color) { mColor = color; }
DWORD hgeSprite::GetColor() const { return mColor; }
float hgeSprite::GetWidth() const { return mWidth; }
float hgeSprite::GetHeight() const { return mHeight; }
