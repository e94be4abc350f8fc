#pragma once

// A gui::Graphics that records every call, for tests of anything that draws.
//
// Usage:
//   #include "tests/support/RecordingGraphics.h"
//   testsupport::RecordingGraphics g;          // a 1024 x 768 surface
//   widget.draw(&g);                            // or container.drawChildren(&g)
//   EXPECT_TRUE(g.hasText("第2024001期"));
//   const testsupport::DrawCall* c = g.findImage(myImage);
//   EXPECT_EQ(c->x, 20);                        // as given by the caller
//   EXPECT_EQ(c->absX, 20 + c->clip.xOffset);   // where it lands on the surface
//   for (const auto& call : g.callsOf(testsupport::DrawCall::FillRectangle)) ...
//   std::cout << g.describe();                  // one line per call
//
// Every drawing call stores the current colour, font and clip area with it.
// pushClipArea / popClipArea are recorded and also kept on the real clip
// stack of gui::Graphics (translation and intersection), so the absolute
// positions are right inside nested widgets. drawText records the text and
// does not draw it; setDrawTextThroughFont(true) also hands it to the font
// (as the base class does), which then records what the font draws.
// No call pushes a clip area by itself: a test that wants a surface-wide
// area calls _beginDraw() (recorded too), or nothing (the stack may be empty:
// drawing calls then store a zero clip area).

#include "gui/src/color.h"
#include "gui/src/graphics.h"
#include "gui/src/rectangle.h"

#include <string>
#include <vector>

namespace gui
{
    class Font;
    class Image;
}

namespace testsupport
{
    struct DrawCall
    {
        enum Kind
        {
            BeginDraw,
            EndDraw,
            PushClip,       // rect = area as given, flag = clip flag, clip = the new current area
            PopClip,
            DrawImage,      // image, x, y, flag (the whole-image form)
            DrawImagePart,  // image, fx, fy (x, y truncated), width, height, srcX, srcY, flag
            DrawPoint,      // x, y
            DrawLine,       // x, y, x2, y2
            DrawRectangle,  // rect
            FillRectangle,  // rect
            SetColor,       // color
            SetFont,        // font
            DrawText        // text, x, y, alignment
        };

        Kind kind = BeginDraw;
        int x = 0;
        int y = 0;
        int x2 = 0;
        int y2 = 0;
        float fx = 0;
        float fy = 0;
        int width = 0;
        int height = 0;
        int srcX = 0;
        int srcY = 0;
        bool flag = false;
        int alignment = 0;
        gui::Rectangle rect;
        std::string text;
        const gui::Image* image = nullptr;
        // State when the call was made.
        gui::Color color;
        gui::Font* font = nullptr;
        gui::ClipRectangle clip;
        // x / y (or rect.x / rect.y) plus the current clip origin.
        int absX = 0;
        int absY = 0;

        // One line, e.g. "fillRectangle(0, 0, 10, 10) color(255, 0, 0, 255)".
        std::string describe() const;
    };

    class RecordingGraphics : public gui::Graphics
    {
    public:
        explicit RecordingGraphics(int width = 1024, int height = 768);

        void _beginDraw() override;
        void _endDraw() override;
        bool pushClipArea(gui::Rectangle area, bool clip) override;
        void popClipArea() override;
        void drawImage(const gui::Image* image, int x, int y, bool useHotSpot) override;
        void drawImage(const gui::Image* image, float x, float y, int width, int height, int srcX,
                       int srcY, bool useHotSpot) override;
        void drawImage(const gui::Image* image, int srcX, int srcY, int dstX, int dstY, int width,
                       int height) override;
        void drawPoint(int x, int y) override;
        int getWidth() const override { return mWidth; }
        int getHeight() const override { return mHeight; }
        void drawLine(int x1, int y1, int x2, int y2) override;
        void drawRectangle(const gui::Rectangle& rectangle) override;
        void fillRectangle(const gui::Rectangle& rectangle) override;
        void setColor(const gui::Color& color) override;
        void setFont(gui::Font* font) override;
        void drawText(const std::string& text, int x, int y, Alignment alignment) override;

        // Queries.
        const std::vector<DrawCall>& calls() const { return mCalls; }
        void clear() { mCalls.clear(); }
        std::vector<DrawCall> callsOf(DrawCall::Kind kind) const;
        int count(DrawCall::Kind kind) const;
        // Every drawn text, in order.
        std::vector<std::string> texts() const;
        bool hasText(const std::string& text) const;
        // The first DrawText with that text, or null.
        const DrawCall* findText(const std::string& text) const;
        // The first DrawImage or DrawImagePart of that image, or null.
        const DrawCall* findImage(const gui::Image* image) const;
        int imageCount(const gui::Image* image) const;
        // The kinds of the calls in order, e.g. {PushClip, SetColor, FillRectangle, PopClip}.
        std::vector<DrawCall::Kind> kinds() const;
        // Pushes minus pops so far.
        int clipBalance() const;
        std::string describe() const;

        void setDrawTextThroughFont(bool through) { mTextThroughFont = through; }

    private:
        DrawCall makeCall(DrawCall::Kind kind) const;
        void record(DrawCall call);

        int mWidth;
        int mHeight;
        bool mTextThroughFont = false;
        std::vector<DrawCall> mCalls;
    };
}
