#pragma once

#include "gui/src/rectangle.h"

namespace gui
{
    // An entry of the drawing surface's clip stack: the clip rectangle in
    // surface coordinates, the origin (offset) that drawing is relative to,
    // and the clip flag it was pushed with.
    class ClipRectangle : public Rectangle
    {
    public:
        ClipRectangle();
        ClipRectangle(int x, int y, int width, int height, int xOffset, int yOffset, bool clip = true);

        int xOffset;
        int yOffset;
        bool clip;
    };
}
