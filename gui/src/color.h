#pragma once

#include <iosfwd>

namespace gui
{
    // An RGBA colour of four ints, each meant to lie in 0..255 (a = 255 opaque).
    class Color
    {
    public:
        Color();
        // 0xRRGGBB; the top byte is ignored, alpha is 255. Implicit on purpose:
        // expressions like base + 0x303030 rely on it.
        Color(int rgb);
        Color(int r, int g, int b, int a = 255);

        // Component-wise on r, g, b, clamped to 0..255; the result's alpha is 255.
        Color operator+(const Color& color) const;
        Color operator-(const Color& color) const;
        // r, g, b times the factor, truncated, clamped to 0..255; alpha kept.
        Color operator*(float value) const;
        bool operator==(const Color& color) const;
        bool operator!=(const Color& color) const;

        int r;
        int g;
        int b;
        int a;
    };

    // "Color [r = 1, g = 2, b = 3, a = 255]"
    std::ostream& operator<<(std::ostream& out, const Color& color);
}
