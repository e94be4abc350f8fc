/*
 * Holds one process-wide loader pointer and passes image loading on to it, so setImageLoader must
 * be called before load.
 */
#include "gui/src/image.h"

#include "gui/src/exception.h"
#include "gui/src/imageloader.h"

namespace gui
{
    ImageLoader* Image::mImageLoader = nullptr;

    Image::Image() {}
    Image::~Image() {}

    // Replaces the pointer without deleting the old loader; passing null makes the next load
    // throw.
    void Image::setImageLoader(ImageLoader* imageLoader) { mImageLoader = imageLoader; }
    ImageLoader* Image::getImageLoader() { return mImageLoader; }

    Image* Image::load(const std::string& filename, bool convertToDisplayFormat)
    {
        if (mImageLoader == nullptr)
            throw Exception("Trying to load an image but no image loader is set.", "gui::Image::load",
                            "gui/src/image", __LINE__);
        return mImageLoader->load(filename, convertToDisplayFormat);
    }
}
