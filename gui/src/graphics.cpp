/*
 * Keeps the clip stack, colour and font that a back-end's drawing operations work from. A frame
 * starts with _beginDraw, which pushes the whole surface, and ends with _endDraw, which pops one
 * entry, so pushes in between must be matched by pops. Each push derives its entry from the one
 * below, moving the origin and narrowing or keeping the rectangle. Text goes through the current
 * font, which draws back onto this surface.
 */
#include "gui/src/graphics.h"

#include "gui/src/exception.h"
#include "gui/src/font.h"

#include <algorithm>

namespace gui
{
    Graphics::Graphics() : mColor(), mFont(nullptr) {}

    Graphics::~Graphics() {}

    void Graphics::_beginDraw()
    {
        pushClipArea(Rectangle(0, 0, getWidth(), getHeight()), true);
    }

    void Graphics::_endDraw()
    {
        popClipArea();
    }

    // The entry is pushed even when the result is false, so the caller must pop it either way.
    bool Graphics::pushClipArea(Rectangle area, bool clip)
    {
        if (mClipStack.empty())
        {
            // The first area has nothing to be cut against: its corner is also the origin, and
            // negative sizes become 0.
            ClipRectangle top(area.x, area.y, std::max(area.width, 0), std::max(area.height, 0),
                              area.x, area.y, clip);
            mClipStack.push_back(top);
            return top.width > 0 && top.height > 0;
        }

        // This reference points into the vector and may dangle after push_back, so inner is
        // completed first.
        const ClipRectangle& outer = mClipStack.back();
        ClipRectangle inner;
        // The origin moves by the full amount even when it falls outside the clip rectangle, so
        // partly hidden content keeps its position.
        inner.xOffset = outer.xOffset + area.x;
        inner.yOffset = outer.yOffset + area.y;
        inner.clip = clip;
        if (clip)
        {
            // Intersects the edges in 64 bits, so that adding a size to an offset cannot overflow.
            // Pushing (90, 10, 20, 20) inside a 100 x 80 surface gives left 90 and right min(110,
            // 100) = 100, hence width 10; the height stays 20.
            const long long left = std::max<long long>(inner.xOffset, outer.x);
            const long long top = std::max<long long>(inner.yOffset, outer.y);
            const long long right = std::min<long long>(static_cast<long long>(inner.xOffset) + area.width,
                                                        static_cast<long long>(outer.x) + outer.width);
            const long long bottom = std::min<long long>(static_cast<long long>(inner.yOffset) + area.height,
                                                         static_cast<long long>(outer.y) + outer.height);
            inner.x = static_cast<int>(left);
            inner.y = static_cast<int>(top);
            // Areas that do not overlap have right below left, which becomes width 0 rather than a
            // negative one.
            inner.width = static_cast<int>(std::max<long long>(right - left, 0));
            inner.height = static_cast<int>(std::max<long long>(bottom - top, 0));
        }
        else
        {
            inner.x = outer.x;
            inner.y = outer.y;
            inner.width = outer.width;
            inner.height = outer.height;
        }
        mClipStack.push_back(inner);
        return inner.width > 0 && inner.height > 0;
    }

    // The reference is good only until the next push or pop.
    const ClipRectangle& Graphics::getCurrentClipArea()
    {
        if (mClipStack.empty())
            throw Exception("The clip area stack is empty.", "gui::Graphics::getCurrentClipArea",
                            "gui/src/graphics", __LINE__);
        return mClipStack.back();
    }

    void Graphics::popClipArea()
    {
        if (mClipStack.empty())
            throw Exception("Tried to pop clip area from empty stack.", "gui::Graphics::popClipArea",
                            "gui/src/graphics", __LINE__);
        mClipStack.pop_back();
    }

    int Graphics::getClipDepth() const
    {
        return static_cast<int>(mClipStack.size());
    }

    void Graphics::drawImage(const Image* image, int srcX, int srcY, int dstX, int dstY, int width,
                             int height)
    {
        // The float casts select the overload that takes the destination first and the source
        // corner last.
        drawImage(image, static_cast<float>(dstX), static_cast<float>(dstY), width, height, srcX,
                  srcY, true);
    }

    Font* Graphics::getFont() const { return mFont; }

    void Graphics::setColor(const Color& color) { mColor = color; }

    const Color& Graphics::getColor() const { return mColor; }

    // Only the pointer is kept and the destructor does not delete it, so the font must outlive its
    // use here.
    void Graphics::setFont(Font* font) { mFont = font; }

    void Graphics::drawText(const std::string& text, int x, int y, Alignment alignment)
    {
        if (mFont == nullptr)
            throw Exception("No font set.", "gui::Graphics::drawText", "gui/src/graphics", __LINE__);

        // For a text 25 wide at x = 100, CENTER starts at 100 - 12 = 88 and RIGHT at 75.
        switch (alignment)
        {
        case LEFT:
            mFont->drawString(this, text, x, y);
            break;
        case CENTER:
            mFont->drawString(this, text, x - mFont->getWidth(text) / 2, y);
            break;
        case RIGHT:
            mFont->drawString(this, text, x - mFont->getWidth(text), y);
            break;
        default:
            throw Exception("Unknown alignment.", "gui::Graphics::drawText", "gui/src/graphics",
                            __LINE__);
        }
    }
}
