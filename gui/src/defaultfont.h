#pragma once

#include "gui/src/font.h"

namespace gui
{
    // The fallback font: every byte an 8 x 8 box in the current colour.
    class DefaultFont : public Font
    {
    public:
        int getWidth(const std::string& text) const override;   // 8 per byte
        int getHeight() const override;                          // 8
        int getStringIndexAt(const std::string& text, int x) const override;
        void drawString(Graphics* graphics, const std::string& text, int x, int y) override;
        // Draws an 8 x 8 rectangle whatever the glyph; returns its width, 8.
        virtual int drawGlyph(Graphics* graphics, unsigned char glyph, int x, int y);
    };
}
