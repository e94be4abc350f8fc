// Small text helpers of the main view: reading a count edit and drawing a
// text with one of the library's fonts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/afx/CString.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/render/ZuvHgeFont.h"

// The text of an edit.
inline std::string ViewEditText(const ZuvHgeEdit* edit)
{
    return edit->getText();
}

// The number of an edit's text: the value of its leading digits, 0 for an
// empty text; a value that would not fit is held at the largest int32.
inline int32_t ViewEditNumber(const std::string& text)
{
    int64_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            break;
        value = value * 10 + (ch - '0');
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

// Draws a text with a font; alignment 0 puts its left edge at x, 1 centres it on x.
inline void ViewDrawText(ZuvHgeFont* font, gui::Graphics* g, const char* text, int x, int y, int alignment)
{
    if (font != nullptr)
        font->drawString(g, text, x, y, alignment);
}
