// CPoint: a point or an offset in pixels.
#pragma once

#include "platform/afx/AfxTypes.h"

// Serves as a position and as a displacement: subtracting two points gives the offset that leads
// from the second to the first. For example, (10,4) - (7,6) is (3,-2), and adding that to (7,6)
// gives (10,4) again.
class CPoint {
public:
    LONG x = 0;
    LONG y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}

    void SetPoint(int px, int py) { x = px; y = py; }
    void Offset(int dx, int dy) { x += dx; y += dy; }

    CPoint& operator+=(const CPoint& o) { x += o.x; y += o.y; return *this; }
    CPoint& operator-=(const CPoint& o) { x -= o.x; y -= o.y; return *this; }
    friend constexpr CPoint operator+(CPoint a, CPoint b) { return CPoint(a.x + b.x, a.y + b.y); }
    friend constexpr CPoint operator-(CPoint a, CPoint b) { return CPoint(a.x - b.x, a.y - b.y); }
    friend constexpr bool operator==(CPoint a, CPoint b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(CPoint a, CPoint b) { return !(a == b); }
};
