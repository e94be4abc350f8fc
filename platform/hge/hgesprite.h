#pragma once

#include "platform/hge/hge.h"

// A sprite: a region of a texture with a hot spot and a colour. It holds
// data only; the renderer reads it to draw.
class hgeSprite
{
public:
    hgeSprite(HTEXTURE texture, float x, float y, float w, float h);
    virtual ~hgeSprite();

    void SetTexture(HTEXTURE texture);
    HTEXTURE GetTexture() const;
    void SetTextureRect(float x, float y, float w, float h);
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    void SetHotSpot(float x, float y);
    void GetHotSpot(float* x, float* y) const;
    void SetColor(DWORD color);
    DWORD GetColor() const;
    float GetWidth() const;
    float GetHeight() const;

protected:
    HTEXTURE mTexture;
    float mTexX;
    float mTexY;
    float mWidth;
    float mHeight;
    float mHotX;
    float mHotY;
    DWORD mColor;
};
