// Conversions of the program's GBK text (code page 936) for drawing and for
// wide-character widgets. Every conversion is tolerant: a double-byte character
// cut in two at the end of the text is dropped, and a byte sequence that is not
// GBK becomes U+FFFD; nothing is read past the text given.
#pragma once

#include <string>
#include <string_view>

namespace afx {

std::wstring GbkToWide(std::string_view gbk);
std::string GbkToUtf8(std::string_view gbk);
// Text typed on the keyboard (UTF-8) into GBK; a character GBK lacks becomes '?'.
std::string Utf8ToGbk(std::string_view utf8);
// Wide text back to GBK; a character GBK lacks becomes '?'.
std::string WideToGbk(std::wstring_view wide);

} // namespace afx
