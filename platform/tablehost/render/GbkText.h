// Text conversion at the point of drawing: the client keeps its texts in GBK,
// the font renderer wants UTF-8.
#pragma once

#include <string>

class GbkText
{
public:
    // GBK to UTF-8 (afx's iconv conversion). A double-byte character cut in
    // two at the end of the text (as a wrapped line may be) is dropped; a
    // byte sequence that is not GBK becomes U+FFFD. ASCII passes unchanged.
    static std::string ToUtf8(const std::string& gbk);

    // A wide text (one code point per wchar_t) to UTF-8; invalid code points
    // become '?'.
    static std::string WideToUtf8(const std::wstring& wide);
};
