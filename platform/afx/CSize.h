// CSize: a width and a height in pixels.
#pragma once

#include "platform/afx/AfxTypes.h"

class CSize {
public:
    LONG cx = 0;
    LONG cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int w, int h) : cx(w), cy(h) {}

    friend constexpr bool operator==(CSize a, CSize b) { return a.cx == b.cx && a.cy == b.cy; }
    friend constexpr bool operator!=(CSize a, CSize b) { return !(a == b); }
};
