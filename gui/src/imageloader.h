#pragma once

#include <string>

namespace gui
{
    class Image;

    // Makes images from files for gui::Image::load. The system sets none.
    class ImageLoader
    {
    public:
        virtual ~ImageLoader() {}
        virtual Image* load(const std::string& filename, bool convertToDisplayFormat = true) = 0;
    };
}
