#pragma once

#include "gui/src/cliprectangle.h"
#include "gui/src/color.h"

#include <string>
#include <vector>

namespace gui
{
    class Font;
    class Image;

    // The abstract drawing surface handed to every Widget::draw.
    //
    // Coordinates given to the drawing operations are relative to the origin
    // of the current clip area. pushClipArea (area, clip) makes a new current
    // area: its origin is the old origin moved by (area.x, area.y); with clip
    // true its clip rectangle is the translated area intersected with the old
    // clip rectangle, with clip false the old clip rectangle is kept (drawing
    // may leave the area but not the enclosing one). The base class keeps the
    // stack; a back-end reads getCurrentClipArea() in each drawing operation
    // (xOffset/yOffset: where (0, 0) lands; x, y, width, height: where drawing
    // is allowed, in surface coordinates).
    //
    // The order of the virtual operations is fixed (slot 0 the destructor);
    // a back-end overrides the pure ones and may override the others.
    class Graphics
    {
    public:
        enum Alignment
        {
            LEFT = 0,
            CENTER,
            RIGHT
        };

        Graphics();
        virtual ~Graphics();                                          // 0

        // Start and end of a frame. By default: push / pop a clip area of the
        // whole surface (getWidth x getHeight).
        virtual void _beginDraw();                                    // 1
        virtual void _endDraw();                                      // 2
        // Returns whether the new clip rectangle is at least 1 x 1.
        virtual bool pushClipArea(Rectangle area, bool clip);        // 3
        // Throws gui::Exception when the stack is empty.
        virtual const ClipRectangle& getCurrentClipArea();            // 4
        // Throws gui::Exception when the stack is empty.
        virtual void popClipArea();                                   // 5
        virtual int getClipDepth() const;                             // 6

        // The whole image with its top left corner (or its hot spot, where
        // the back-end's images have one) at (x, y). The flag is always true
        // in the system.
        virtual void drawImage(const Image* image, int x, int y, bool useHotSpot) = 0;  // 7
        // The part (srcX, srcY, width, height) of the image at (x, y).
        virtual void drawImage(const Image* image, float x, float y, int width, int height,
                               int srcX, int srcY, bool useHotSpot) = 0;               // 8
        // The part (srcX, srcY, width, height) at (dstX, dstY); by default
        // operation 8 with the flag true.
        virtual void drawImage(const Image* image, int srcX, int srcY, int dstX, int dstY,
                               int width, int height);                                  // 9
        virtual void drawPoint(int x, int y) = 0;                     // 10
        virtual int getWidth() const = 0;                             // 11 surface width
        virtual int getHeight() const = 0;                            // 12 surface height
        virtual Font* getFont() const;                                // 13
        virtual void drawLine(int x1, int y1, int x2, int y2) = 0;    // 14
        virtual void drawRectangle(const Rectangle& rectangle) = 0;  // 15 outline
        virtual void fillRectangle(const Rectangle& rectangle) = 0;  // 16
        virtual void setColor(const Color& color);                    // 17
        virtual const Color& getColor() const;                        // 18
        virtual void setFont(Font* font);                             // 19
        // By default: the current font's drawString at x (LEFT), x - width / 2
        // (CENTER) or x - width (RIGHT). Throws without a font or for another
        // alignment.
        virtual void drawText(const std::string& text, int x, int y, Alignment alignment);  // 20

    protected:
        std::vector<ClipRectangle> mClipStack;
        Color mColor;
        Font* mFont;
    };
}
