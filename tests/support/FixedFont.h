#pragma once

// A gui::Font with a fixed width per byte and a fixed height, for tests of
// layout and text. drawString records what it was asked to draw and draws
// nothing on the surface.
//   testsupport::FixedFont font(6, 16);
//   widget.setFont(&font);

#include "gui/src/font.h"

#include <string>
#include <vector>

namespace testsupport
{
    class FixedFont : public gui::Font
    {
    public:
        FixedFont(int charWidth, int height) : mCharWidth(charWidth), mHeight(height) {}

        int getWidth(const std::string& text) const override
        {
            return mCharWidth * static_cast<int>(text.size());
        }
        int getHeight() const override { return mHeight; }
        void drawString(gui::Graphics* graphics, const std::string& text, int x, int y) override;

        struct Drawn
        {
            std::string text;
            int x;
            int y;
        };
        std::vector<Drawn> drawn;

    private:
        int mCharWidth;
        int mHeight;
    };
}
