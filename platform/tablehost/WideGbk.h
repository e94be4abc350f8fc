// Conversions between the game's GBK texts and wide texts (one code point per
// wchar_t), as the frame's wide-character widgets keep them.
#pragma once

#include <string>

class WideGbk {
public:
    // GBK to wide; a byte pair that is not GBK becomes '?', a lone lead byte at the
    // end is dropped.
    static std::wstring FromGbk(const std::string& gbk);
    // Wide to GBK; a character GBK cannot hold becomes '?'.
    static std::string ToGbk(const std::wstring& wide);
};
