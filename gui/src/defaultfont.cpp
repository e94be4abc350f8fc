/*
 * Measures and draws text on a fixed grid of 8 units per byte, so widths and indexes come from
 * plain multiplication and division. Drawing uses the colour and clip area already set on the
 * graphics.
 */
#include "gui/src/defaultfont.h"

#include "gui/src/graphics.h"
#include "gui/src/rectangle.h"

namespace gui
{
    int DefaultFont::getWidth(const std::string& text) const
    {
        return 8 * static_cast<int>(text.size());
    }

    int DefaultFont::getHeight() const { return 8; }

    // For "abc", x = 17 gives 17 / 8 = 2, while x = 30 lies past the end at 24 and gives 3.
    int DefaultFont::getStringIndexAt(const std::string& text, int x) const
    {
        const int length = static_cast<int>(text.size());
        if (x > 8 * length)
            return length;
        return x / 8;
    }

    void DefaultFont::drawString(Graphics* graphics, const std::string& text, int x, int y)
    {
        // Each glyph's returned width moves the pen, so an override of drawGlyph can vary the
        // advance.
        for (unsigned char glyph : text)
            x += drawGlyph(graphics, glyph, x, y);
    }

    int DefaultFont::drawGlyph(Graphics* graphics, unsigned char glyph, int x, int y)
    {
        (void)glyph;
        graphics->drawRectangle(Rectangle(x, y, 8, 8));
        return 8;
    }
}
