// CRect: a rectangle given by its left, top, right and bottom edges
// (right and bottom are outside the rectangle).
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CPoint.h"
#include "platform/afx/CSize.h"

// Because right and bottom are exclusive, sizes are plain differences and neighbouring rectangles
// can share an edge without sharing a pixel. The edges may be stored in either order;
// NormalizeRect sorts them.
class CRect {
public:
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}

    // Negative while left is greater than right.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    // Halves truncate toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Swapped edges also count as empty. IsRectNull is stricter: (5,5,5,5) is empty but not null.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(CPoint d) { OffsetRect(d.x, d.y); }
    // Shifts all four edges by the same distance, so the size is kept.
    void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    // Each side moves, so the width grows by twice dx. Deflating by more than half the width
    // leaves left beyond right.
    void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void NormalizeRect()
    {
        if (left > right) { LONG t = left; left = right; right = t; }
        if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
    }
    // Intersection of two rectangles; an empty result is set to all zeros.
    bool IntersectRect(const CRect& a, const CRect& b)
    {
        // The larger of the left and top edges and the smaller of the right and bottom ones bound
        // the overlap: (0,0,10,10) and (5,5,20,20) give (5,5,10,10). Building it in r first lets a
        // or b be this same rectangle.
        CRect r(a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom);
        // Rectangles that only touch have an overlap of zero width or height and count as not
        // intersecting.
        if (r.IsRectEmpty()) {
            SetRectEmpty();
            return false;
        }
        *this = r;
        return true;
    }

    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend constexpr bool operator!=(const CRect& a, const CRect& b) { return !(a == b); }
};
