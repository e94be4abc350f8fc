/*
 * Keeps the pixels row by row in a vector sized by setSize, and checks coordinates before indexing
 * it.
 */
#include "tests/support/FakeImage.h"

namespace testsupport
{
    FakeImage::FakeImage(int width, int height) : mWidth(0), mHeight(0)
    {
        setSize(width, height);
    }

    void FakeImage::setSize(int width, int height)
    {
        mWidth = width;
        mHeight = height;
        // Earlier contents are discarded even when the size stays the same. A side of zero or less
        // leaves the vector empty, and the range checks below then reject every coordinate.
        mPixels.assign(width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0,
                       gui::Color(0, 0, 0, 0));
    }

    gui::Color FakeImage::getPixel(int x, int y)
    {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
            return gui::Color(0, 0, 0, 0);
        return mPixels[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(mWidth)];
    }

    void FakeImage::putPixel(int x, int y, const gui::Color& color)
    {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
            return;
        mPixels[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(mWidth)] = color;
    }
}
