#include "platform/tablehost/render/GbkText.h"

#include <cerrno>
#include <iconv.h>

namespace
{
    // One converter for the process; every conversion runs on the GUI thread.
    iconv_t Converter()
    {
        static iconv_t cd = iconv_open("UTF-8", "GBK");
        return cd;
    }

    bool IsAscii(const std::string& text)
    {
        for (unsigned char c : text)
            if (c >= 0x80)
                return false;
        return true;
    }

    void AppendUtf8(std::string& out, char32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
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
    if (IsAscii(gbk))
        return gbk;

    iconv_t cd = Converter();
    std::string out;
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // No GBK converter on this system: keep ASCII, mark the rest.
        for (size_t i = 0; i < gbk.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(gbk[i]);
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else {
                out += '?';
                if (i + 1 < gbk.size())
                    ++i;
            }
        }
        return out;
    }

    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(gbk.data());
    size_t inLeft = gbk.size();
    char buffer[512];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof(buffer);
        size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (r != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        if (errno == EINVAL) {
            // The text ends in the middle of a double-byte character.
            break;
        }
        // EILSEQ: not a GBK character here; mark it and go on after its first byte.
        out += '?';
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::string GbkText::WideToUtf8(const std::wstring& wide)
{
    std::string out;
    out.reserve(wide.size());
    for (wchar_t wc : wide) {
        char32_t cp = static_cast<char32_t>(wc);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = U'?';
        AppendUtf8(out, cp);
    }
    return out;
}
