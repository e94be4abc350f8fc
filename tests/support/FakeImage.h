#pragma once

// A gui::Image of a given size with its own pixels, for tests that draw or
// measure images without HGE.
//   testsupport::FakeImage bg(800, 600);
//   g.findImage(&bg) ...

#include "gui/src/image.h"

#include <vector>

namespace testsupport
{
    class FakeImage : public gui::Image
    {
    public:
        FakeImage(int width = 0, int height = 0);

        void free() override { ++freeCalls; }
        int getWidth() const override { return mWidth; }
        int getHeight() const override { return mHeight; }
        // Out-of-range reads give (0, 0, 0, 0); out-of-range writes are dropped.
        gui::Color getPixel(int x, int y) override;
        void putPixel(int x, int y, const gui::Color& color) override;
        void convertToDisplayFormat() override { ++convertCalls; }

        void setSize(int width, int height);

        int freeCalls = 0;
        int convertCalls = 0;

    private:
        int mWidth;
        int mHeight;
        std::vector<gui::Color> mPixels;
    };
}
