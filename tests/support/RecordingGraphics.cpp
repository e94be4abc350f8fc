/*
 * Turns drawing calls into a list of DrawCall entries that tests can search, count or print. An
 * override starts from makeCall, which copies the current colour, font and top clip area, then
 * fills in its arguments and the position shifted by the clip offsets, and record appends the
 * result. Clip, colour and font calls also go to gui::Graphics, which keeps the state makeCall
 * reads. Whether the base is called before or after makeCall therefore decides if an entry shows
 * the new state or the old.
 */
#include "tests/support/RecordingGraphics.h"

#include <sstream>

namespace testsupport
{
    namespace
    {
        const char* kindName(DrawCall::Kind kind)
        {
            switch (kind)
            {
            case DrawCall::BeginDraw: return "_beginDraw";
            case DrawCall::EndDraw: return "_endDraw";
            case DrawCall::PushClip: return "pushClipArea";
            case DrawCall::PopClip: return "popClipArea";
            case DrawCall::DrawImage: return "drawImage";
            case DrawCall::DrawImagePart: return "drawImagePart";
            case DrawCall::DrawPoint: return "drawPoint";
            case DrawCall::DrawLine: return "drawLine";
            case DrawCall::DrawRectangle: return "drawRectangle";
            case DrawCall::FillRectangle: return "fillRectangle";
            case DrawCall::SetColor: return "setColor";
            case DrawCall::SetFont: return "setFont";
            case DrawCall::DrawText: return "drawText";
            }
            // Reached only for a value outside the kinds above. With no default in the switch, a
            // compiler can warn when a new kind has no name here.
            return "?";
        }

        void describeRect(std::ostringstream& out, const gui::Rectangle& r)
        {
            out << r.x << ", " << r.y << ", " << r.width << ", " << r.height;
        }
    }

    // Gives one line without a newline. A line from (1, 2) to (5, 2) in red under clip offsets 10
    // and 20 reads: drawLine(1, 2, 5, 2) color(255, 0, 0, 255) at(11, 22).
    std::string DrawCall::describe() const
    {
        std::ostringstream out;
        out << kindName(kind) << "(";
        switch (kind)
        {
        case PushClip:
            describeRect(out, rect);
            out << ", " << (flag ? "true" : "false");
            break;
        case DrawImage:
            // The image is printed as an address, as is the font in setFont, so this text can
            // differ between runs.
            out << image << ", " << x << ", " << y << ", " << (flag ? "true" : "false");
            break;
        case DrawImagePart:
            // Prints the float position as it was passed, while the at() suffix comes from the
            // truncated one.
            out << image << ", " << fx << ", " << fy << ", " << width << ", " << height << ", " << srcX
                << ", " << srcY << ", " << (flag ? "true" : "false");
            break;
        case DrawPoint:
            out << x << ", " << y;
            break;
        case DrawLine:
            out << x << ", " << y << ", " << x2 << ", " << y2;
            break;
        case DrawRectangle:
        case FillRectangle:
            describeRect(out, rect);
            break;
        case SetColor:
            out << color.r << ", " << color.g << ", " << color.b << ", " << color.a;
            break;
        case SetFont:
            out << font;
            break;
        case DrawText:
            // The text is not escaped, so quotes or newlines in it appear as they are. The
            // alignment is printed as its enum number.
            out << "\"" << text << "\", " << x << ", " << y << ", " << alignment;
            break;
        // _beginDraw, _endDraw and popClipArea carry no arguments and print empty brackets.
        default:
            break;
        }
        out << ")";
        // The suffix is for calls that draw. State changes and frame marks go without it, even
        // pushClipArea, whose entry does hold an absolute position.
        if (kind != SetColor && kind != PushClip && kind != PopClip && kind != BeginDraw &&
            kind != EndDraw && kind != SetFont)
            out << " color(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")"
                << " at(" << absX << ", " << absY << ")";
        return out.str();
    }

    RecordingGraphics::RecordingGraphics(int width, int height) : mWidth(width), mHeight(height) {}

    DrawCall RecordingGraphics::makeCall(DrawCall::Kind kind) const
    {
        DrawCall call;
        call.kind = kind;
        call.color = mColor;
        call.font = mFont;
        // back() must not be called on an empty stack. Outside any clip area the entry keeps its
        // default clip.
        if (!mClipStack.empty())
            call.clip = mClipStack.back();
        return call;
    }

    void RecordingGraphics::record(DrawCall call)
    {
        mCalls.push_back(std::move(call));
    }

    void RecordingGraphics::_beginDraw()
    {
        record(makeCall(DrawCall::BeginDraw));
        // Calls the base version by name so that the frame's own clip area is not recorded as a
        // pushClipArea, which would upset clipBalance. The entry above is made first and so does
        // not show this area.
        gui::Graphics::pushClipArea(gui::Rectangle(0, 0, mWidth, mHeight), true);
    }

    void RecordingGraphics::_endDraw()
    {
        record(makeCall(DrawCall::EndDraw));
        // Takes off the area _beginDraw pushed, again unrecorded. The check skips the pop when no
        // clip area is left.
        if (!mClipStack.empty())
            gui::Graphics::popClipArea();
    }

    bool RecordingGraphics::pushClipArea(gui::Rectangle area, bool clip)
    {
        // The base goes first so that makeCall sees the new area, and absX and absY become its
        // origin. The call is recorded whatever the result.
        const bool result = gui::Graphics::pushClipArea(area, clip);
        DrawCall call = makeCall(DrawCall::PushClip);
        call.rect = area;
        call.flag = clip;
        call.absX = call.clip.xOffset;
        call.absY = call.clip.yOffset;
        record(call);
        return result;
    }

    void RecordingGraphics::popClipArea()
    {
        // The reverse order of pushClipArea: recorded before the pop, the entry still holds the
        // area being closed.
        record(makeCall(DrawCall::PopClip));
        gui::Graphics::popClipArea();
    }

    void RecordingGraphics::drawImage(const gui::Image* image, int x, int y, bool useHotSpot)
    {
        DrawCall call = makeCall(DrawCall::DrawImage);
        call.image = image;
        call.x = x;
        call.y = y;
        call.flag = useHotSpot;
        // Local position plus the offset of the top clip area: x = 3 under an offset of 10 gives
        // 13. The hot spot is only noted in flag and does not shift this.
        call.absX = x + call.clip.xOffset;
        call.absY = y + call.clip.yOffset;
        record(call);
    }

    void RecordingGraphics::drawImage(const gui::Image* image, float x, float y, int width, int height,
                                      int srcX, int srcY, bool useHotSpot)
    {
        DrawCall call = makeCall(DrawCall::DrawImagePart);
        call.image = image;
        call.fx = x;
        call.fy = y;
        // The cast drops the fraction towards zero, so 2.7 gives 2 and -0.5 gives 0. Use fx and fy
        // for the exact position.
        call.x = static_cast<int>(x);
        call.y = static_cast<int>(y);
        call.width = width;
        call.height = height;
        call.srcX = srcX;
        call.srcY = srcY;
        call.flag = useHotSpot;
        call.absX = call.x + call.clip.xOffset;
        call.absY = call.y + call.clip.yOffset;
        record(call);
    }

    void RecordingGraphics::drawImage(const gui::Image* image, int srcX, int srcY, int dstX, int dstY,
                                      int width, int height)
    {
        // Recorded as the part form it stands for.
        gui::Graphics::drawImage(image, srcX, srcY, dstX, dstY, width, height);
    }

    void RecordingGraphics::drawPoint(int x, int y)
    {
        DrawCall call = makeCall(DrawCall::DrawPoint);
        call.x = x;
        call.y = y;
        call.absX = x + call.clip.xOffset;
        call.absY = y + call.clip.yOffset;
        record(call);
    }

    void RecordingGraphics::drawLine(int x1, int y1, int x2, int y2)
    {
        DrawCall call = makeCall(DrawCall::DrawLine);
        call.x = x1;
        call.y = y1;
        call.x2 = x2;
        call.y2 = y2;
        // Only the first end gets an absolute position. For the second, add the clip offsets to x2
        // and y2.
        call.absX = x1 + call.clip.xOffset;
        call.absY = y1 + call.clip.yOffset;
        record(call);
    }

    void RecordingGraphics::drawRectangle(const gui::Rectangle& rectangle)
    {
        DrawCall call = makeCall(DrawCall::DrawRectangle);
        // The rectangle is stored whole for describe and again as separate fields, so tests can
        // read x, y and size as for other kinds. Both are in local coordinates.
        call.rect = rectangle;
        call.x = rectangle.x;
        call.y = rectangle.y;
        call.width = rectangle.width;
        call.height = rectangle.height;
        call.absX = rectangle.x + call.clip.xOffset;
        call.absY = rectangle.y + call.clip.yOffset;
        record(call);
    }

    void RecordingGraphics::fillRectangle(const gui::Rectangle& rectangle)
    {
        DrawCall call = makeCall(DrawCall::FillRectangle);
        call.rect = rectangle;
        call.x = rectangle.x;
        call.y = rectangle.y;
        call.width = rectangle.width;
        call.height = rectangle.height;
        call.absX = rectangle.x + call.clip.xOffset;
        call.absY = rectangle.y + call.clip.yOffset;
        record(call);
    }

    void RecordingGraphics::setColor(const gui::Color& color)
    {
        // Must come before makeCall, which copies mColor. The other way round, the entry would
        // show the colour being replaced.
        gui::Graphics::setColor(color);
        record(makeCall(DrawCall::SetColor));
    }

    void RecordingGraphics::setFont(gui::Font* font)
    {
        // As in setColor, the base goes first so that the entry holds the new font.
        gui::Graphics::setFont(font);
        record(makeCall(DrawCall::SetFont));
    }

    void RecordingGraphics::drawText(const std::string& text, int x, int y, Alignment alignment)
    {
        DrawCall call = makeCall(DrawCall::DrawText);
        call.text = text;
        call.x = x;
        call.y = y;
        call.alignment = static_cast<int>(alignment);
        call.absX = x + call.clip.xOffset;
        call.absY = y + call.clip.yOffset;
        record(call);
        // By default it depends on this flag whether the font is involved at all. The entry is
        // already in the list, so calls the base makes in turn follow it.
        if (mTextThroughFont)
            gui::Graphics::drawText(text, x, y, alignment);
    }

    std::vector<DrawCall> RecordingGraphics::callsOf(DrawCall::Kind kind) const
    {
        // Returns copies in call order, which stay valid while more calls are recorded.
        std::vector<DrawCall> result;
        for (const DrawCall& call : mCalls)
        {
            if (call.kind == kind)
                result.push_back(call);
        }
        return result;
    }

    int RecordingGraphics::count(DrawCall::Kind kind) const
    {
        int n = 0;
        for (const DrawCall& call : mCalls)
        {
            if (call.kind == kind)
                ++n;
        }
        return n;
    }

    std::vector<std::string> RecordingGraphics::texts() const
    {
        // Repeated texts are kept, in the order they were drawn.
        std::vector<std::string> result;
        for (const DrawCall& call : mCalls)
        {
            if (call.kind == DrawCall::DrawText)
                result.push_back(call.text);
        }
        return result;
    }

    bool RecordingGraphics::hasText(const std::string& text) const
    {
        return findText(text) != nullptr;
    }

    const DrawCall* RecordingGraphics::findText(const std::string& text) const
    {
        // Returns the first entry whose whole text matches, not a part of it. The pointer leads
        // into mCalls, so recording another call may invalidate it.
        for (const DrawCall& call : mCalls)
        {
            if (call.kind == DrawCall::DrawText && call.text == text)
                return &call;
        }
        return nullptr;
    }

    const DrawCall* RecordingGraphics::findImage(const gui::Image* image) const
    {
        for (const DrawCall& call : mCalls)
        {
            // Both image forms count, and the image is matched by address, not by content. As with
            // findText, the pointer may not survive the next recorded call.
            if ((call.kind == DrawCall::DrawImage || call.kind == DrawCall::DrawImagePart) &&
                call.image == image)
                return &call;
        }
        return nullptr;
    }

    int RecordingGraphics::imageCount(const gui::Image* image) const
    {
        int n = 0;
        for (const DrawCall& call : mCalls)
        {
            if ((call.kind == DrawCall::DrawImage || call.kind == DrawCall::DrawImagePart) &&
                call.image == image)
                ++n;
        }
        return n;
    }

    std::vector<DrawCall::Kind> RecordingGraphics::kinds() const
    {
        std::vector<DrawCall::Kind> result;
        for (const DrawCall& call : mCalls)
            result.push_back(call.kind);
        return result;
    }

    int RecordingGraphics::clipBalance() const
    {
        // Zero when pushes and pops match: three pushes and two pops give 1, a surplus pop gives a
        // negative number. The frame's own area is not included.
        return count(DrawCall::PushClip) - count(DrawCall::PopClip);
    }

    std::string RecordingGraphics::describe() const
    {
        std::string out;
        for (const DrawCall& call : mCalls)
        {
            out += call.describe();
            // The last line ends in a newline too, and an empty list gives an empty string.
            out += "\n";
        }
        return out;
    }
}
