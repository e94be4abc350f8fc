// CTools: text and number helpers, made on the stack for one call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/afx/CString.h"

namespace gui {
class Graphics;
class Image;
} // namespace gui

class CTools {
public:
    CTools() = default;
    virtual ~CTools() = default;

    // Breaks a GBK text into lines of at most maxWidth pixels, every byte counting
    // charWidth pixels, by inserting line feeds: a line ends after the first
    // character that brings it to maxWidth or beyond. A byte of 0x80 or above
    // starts a double-byte character and is kept with the byte after it; every
    // other byte stands alone, and a line feed of the text starts a new line.
    // The result grows as needed, whatever the widths.
    CString WrapText(const char* text, int maxWidth, int charWidth) const;

    // The folder of the running program (its path up to the last '/'); "." when
    // the path cannot be read.
    CString GetModulePath() const;

    // Hexadecimal text to int: leading '0's skipped, stops at the first character
    // that is not a hexadecimal digit. Bits above 32 are lost.
    int HexToInt(const char* text) const;

    // Values written in radix 2..36 (another radix is taken as 10), each followed
    // by separator. The text is returned and, when out is given, also copied into
    // out, cut to outSize - 1 bytes and terminated.
    CString LongArrayToString(const int64_t* values, int count, int radix, char separator, char* out = nullptr,
                              size_t outSize = 0) const;
    CString IntArrayToString(const int32_t* values, int count, int radix, char separator, char* out = nullptr,
                             size_t outSize = 0) const;
    CString ByteArrayToString(const uint8_t* values, int count, int radix, char separator, char* out = nullptr,
                              size_t outSize = 0) const;

    // Splits text at separator and reads each field as an integer in radix 10
    // or 16 (another radix is taken as 10); a field that is not a number gives 0.
    // At most maxCount values are stored; returns the number stored.
    int SplitToInts(const char* text, char separator, int radix, int* out, int maxCount) const;
    std::vector<int> SplitToInts(const char* text, char separator, int radix) const;

    // Number of digits of value in radix 2..36 (another radix is taken as 10);
    // 1 for 0; the sign is not counted.
    int CountDigits64(int64_t value, int radix) const;

    // (x, y) turned about (cx, cy) by angle radians (counter-clockwise on a y-up
    // plane, clockwise on the screen).
    void RotatePoint(float& x, float& y, float cx, float cy, float angle) const;

    // Draws value (a minus sign is not drawn; its magnitude is) from a strip of the
    // ten glyphs 0-9 side by side, each one tenth of the strip's width. align 0: the
    // number starts at (x, y); 1: it ends there; 2: it is centred on it. The glyphs
    // are laid out along the direction angle (radians) about (x, y), scale times
    // their width apart; the drawing surface draws each glyph upright at its own size.
    void RenderNumber(gui::Graphics* graphics, const gui::Image* strip, int64_t value, float x, float y, int align,
                      float angle = 0.0f, float scale = 1.0f) const;

    struct GlyphPlace {
        int digit;
        float x;
        float y;
    };
    // The glyph positions RenderNumber draws (top-left corners), most significant digit first.
    std::vector<GlyphPlace> LayoutNumber(int64_t value, int glyphWidth, float x, float y, int align, float angle,
                                         float scale) const;
};
