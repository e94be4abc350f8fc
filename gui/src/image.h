#pragma once

#include "gui/src/color.h"

#include <string>

namespace gui
{
    class ImageLoader;

    // A picture. The system asks images for their size and hands them to
    // Graphics::drawImage.
    class Image
    {
    public:
        Image();
        virtual ~Image();

        virtual void free() = 0;
        virtual int getWidth() const = 0;
        virtual int getHeight() const = 0;
        virtual Color getPixel(int x, int y) = 0;
        virtual void putPixel(int x, int y, const Color& color) = 0;
        virtual void convertToDisplayFormat() = 0;

        static void setImageLoader(ImageLoader* imageLoader);
        static ImageLoader* getImageLoader();
        // Through the image loader; throws gui::Exception when none is set.
        static Image* load(const std::string& filename, bool convertToDisplayFormat = true);

    protected:
        static ImageLoader* mImageLoader;
    };
}
