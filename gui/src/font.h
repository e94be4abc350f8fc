#pragma once

#include <string>

namespace gui
{
    class Graphics;

    // A font: measures and draws narrow (GBK) text.
    class Font
    {
    public:
        virtual ~Font() {}
        virtual int getWidth(const std::string& text) const = 0;
        virtual int getHeight() const = 0;
        // The first i whose i-byte prefix is wider than x; the text's length if none is.
        virtual int getStringIndexAt(const std::string& text, int x) const;
        virtual void drawString(Graphics* graphics, const std::string& text, int x, int y) = 0;
    };
}
