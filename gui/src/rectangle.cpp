/*
 * Implements an integer rectangle with point and overlap tests. Right and bottom edges are
 * exclusive, so rectangles placed side by side share no point. The point test depends on the
 * global display scale; the overlap test does not.
 */
#include "gui/src/rectangle.h"

#include "gui/src/displayscale.h"

#include <algorithm>
#include <ostream>

namespace gui
{
    Rectangle::Rectangle() : x(0), y(0), width(0), height(0) {}

    Rectangle::Rectangle(int x_, int y_, int width_, int height_)
        : x(x_), y(y_), width(width_), height(height_)
    {
    }

    void Rectangle::setAll(int x_, int y_, int width_, int height_)
    {
        x = x_;
        y = y_;
        width = width_;
        height = height_;
    }

    bool Rectangle::isPointInRect(int px, int py) const
    {
        if (gUseScale)
        {
            const float sx = gScaleX;
            const float sy = gScaleY;
            // With x = 10, width = 5 and a scale of 2, the left edge is 20 and the right edge 30,
            // so a px of 29 is inside and 30 is not.
            const float left = x * sx;
            const float top = y * sy;
            const float fx = static_cast<float>(px);
            const float fy = static_cast<float>(py);
            return fx >= left && fx < left + sx * width && fy >= top && fy < top + sy * height;
        }
        return px >= x && py >= y && px < x + width && py < y + height;
    }

    bool Rectangle::isIntersecting(const Rectangle& rectangle) const
    {
        // 64-bit so that huge rectangles do not overflow.
        const long long left = std::max<long long>(x, rectangle.x);
        const long long top = std::max<long long>(y, rectangle.y);
        const long long right = std::min<long long>(static_cast<long long>(x) + width,
                                                    static_cast<long long>(rectangle.x) + rectangle.width);
        const long long bottom = std::min<long long>(static_cast<long long>(y) + height,
                                                     static_cast<long long>(rectangle.y) + rectangle.height);
        // Touching edges do not count: x = 0, width 10 against x = 10 gives left = 10, right = 10
        // and a difference of 0. An empty rectangle fails for the same reason.
        return right - left >= 1 && bottom - top >= 1;
    }

    std::ostream& operator<<(std::ostream& out, const Rectangle& r)
    {
        return out << "Rectangle [x = " << r.x << ", y = " << r.y << ", width = " << r.width
                   << ", height = " << r.height << "]";
    }
}
