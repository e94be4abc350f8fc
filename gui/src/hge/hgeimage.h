#pragma once

#include "gui/src/image.h"
#include "platform/hge/hge.h"

namespace gui
{
    // An image over an HGE texture. The texture is freed with the image only
    // when autoFree is set. convertToDisplayFormat turns magenta (255, 0, 255)
    // transparent and makes the sprite over the whole texture.
    class HGEImage : public Image
    {
    public:
        // Throws gui::Exception when no HGE implementation is installed.
        HGEImage(HTEXTURE texture, bool autoFree);
        ~HGEImage() override;

        void free() override;
        int getWidth() const override;
        int getHeight() const override;
        Color getPixel(int x, int y) override;
        void putPixel(int x, int y, const Color& color) override;
        void convertToDisplayFormat() override;
        virtual hgeSprite* getSprite() const;                         // 7

        HTEXTURE getTexture() const { return mTexture; }

    protected:
        HGE* mHGE;
        bool mAutoFree;
        hgeSprite* mHGESprite;
        HTEXTURE mTexture;
    };
}
