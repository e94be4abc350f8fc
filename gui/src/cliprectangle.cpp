/*
 * Builds clip stack entries: the first four numbers go to the Rectangle base, the rest set the
 * drawing origin and flag.
 */
#include "gui/src/cliprectangle.h"

namespace gui
{
    ClipRectangle::ClipRectangle() : xOffset(0), yOffset(0), clip(true) {}

    ClipRectangle::ClipRectangle(int x_, int y_, int width_, int height_, int xOffset_, int yOffset_,
                                 bool clip_)
        : Rectangle(x_, y_, width_, height_), xOffset(xOffset_), yOffset(yOffset_), clip(clip_)
    {
    }
}
