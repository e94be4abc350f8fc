/*
 * Colour arithmetic on plain ints: the operators compute each component at full int width and only
 * then clamp it, so sums above 255 or differences below 0 saturate instead of wrapping. The
 * constructors store what they are given, so a value out of range stays so until an operator
 * clamps it.
 */
#include "gui/src/color.h"

#include <ostream>

namespace gui
{
    namespace
    {
        int clampComponent(int v)
        {
            return v < 0 ? 0 : (v > 255 ? 255 : v);
        }
    }

    Color::Color() : r(0), g(0), b(0), a(255) {}

    // The mask after each shift keeps one byte, so higher bits and the sign drop out: 0xff8000
    // gives r = 255, g = 128, b = 0.
    Color::Color(int rgb)
        : r((rgb >> 16) & 0xff), g((rgb >> 8) & 0xff), b(rgb & 0xff), a(255)
    {
    }

    Color::Color(int r_, int g_, int b_, int a_) : r(r_), g(g_), b(b_), a(a_) {}

    Color Color::operator+(const Color& color) const
    {
        return Color(clampComponent(r + color.r), clampComponent(g + color.g),
                     clampComponent(b + color.b), 255);
    }

    Color Color::operator-(const Color& color) const
    {
        return Color(clampComponent(r - color.r), clampComponent(g - color.g),
                     clampComponent(b - color.b), 255);
    }

    // With r = 200 and value 1.5 the product 300 is clamped to 255.
    Color Color::operator*(float value) const
    {
        return Color(clampComponent(static_cast<int>(r * value)),
                     clampComponent(static_cast<int>(g * value)),
                     clampComponent(static_cast<int>(b * value)), a);
    }

    bool Color::operator==(const Color& color) const
    {
        return r == color.r && g == color.g && b == color.b && a == color.a;
    }

    bool Color::operator!=(const Color& color) const
    {
        return !(*this == color);
    }

    std::ostream& operator<<(std::ostream& out, const Color& color)
    {
        return out << "Color [r = " << color.r << ", g = " << color.g << ", b = " << color.b
                   << ", a = " << color.a << "]";
    }
}
