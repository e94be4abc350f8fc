#pragma once

#include <iosfwd>

namespace gui
{
    class Rectangle
    {
    public:
        Rectangle();
        Rectangle(int x, int y, int width, int height);

        void setAll(int x, int y, int width, int height);

        // x <= px < x + width and y <= py < y + height. With the display scale
        // on (gui/src/displayscale.h) the rectangle is scaled about the origin
        // and the point is taken in screen units.
        bool isPointInRect(int x, int y) const;

        // The part of this rectangle inside the other is at least 1 x 1.
        bool isIntersecting(const Rectangle& rectangle) const;

        int x;
        int y;
        int width;
        int height;
    };

    // "Rectangle [x = 1, y = 2, width = 3, height = 4]"
    std::ostream& operator<<(std::ostream& out, const Rectangle& rectangle);
}
