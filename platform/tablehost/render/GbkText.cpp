/*
 * Produces UTF-8 from either of two sources: GBK bytes, which go to the afx conversion unless they
 * are plain ASCII, and wide text, which is encoded here one code point at a time.
 */
#include "platform/tablehost/render/GbkText.h"

#include "platform/afx/GbkText.h"

namespace
{
    bool IsAscii(const std::string& text)
    {
        // The unsigned type matters: as signed char, bytes from 0x80 up would be negative and pass
        // the test.
        for (unsigned char c : text)
            if (c >= 0x80)
                return false;
        return true;
    }

    // Does not check cp; the caller filters out invalid values first.
    void AppendUtf8(std::string& out, char32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // For example, U+4E2D gives the bytes E4 B8 AD.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
}

std::string GbkText::ToUtf8(const std::string& gbk)
{
    // Most texts drawn are digits and ASCII: no conversion needed.
    if (IsAscii(gbk))
        return gbk;
    return afx::GbkToUtf8(gbk);
}

std::string GbkText::WideToUtf8(const std::wstring& wide)
{
    std::string out;
    out.reserve(wide.size());
    for (wchar_t wc : wide) {
        char32_t cp = static_cast<char32_t>(wc);
        // Surrogates have no valid UTF-8 form. A negative wchar_t turns into a huge value and is
        // caught by the upper limit.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = U'?';
        AppendUtf8(out, cp);
    }
    return out;
}
