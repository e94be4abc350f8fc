// The text conversions and the line wrapping under the fuzzer. The first
// bytes give the wrapping widths; the rest is the text, taken as GBK, as
// UTF-8 and as wide characters. What a conversion gives is read back the
// same; a wrapped text is the text with line feeds put in, and no line
// passes the width by more than its last character.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "client/tools/CTools.h"
#include "fuzz/FuzzInput.h"
#include "platform/afx/GbkText.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s (%zu bytes of text)\n", what, text.size());
    std::abort();
}

std::string WithoutLineFeeds(std::string s)
{
    std::erase(s, '\n');
    return s;
}

void Conversions(const std::string& text)
{
    const std::wstring wide = afx::GbkToWide(text);
    const std::string utf8 = afx::GbkToUtf8(text);
    // What GbkToUtf8 gives is UTF-8, the same characters as GbkToWide's.
    if (afx::Utf8ToGbk(utf8) != afx::WideToGbk(wide))
        Fail("GbkToUtf8 and GbkToWide read a text differently", text);

    // Text taken from the keyboard is GBK that reads back as itself.
    const std::string gbk = afx::Utf8ToGbk(text);
    if (afx::Utf8ToGbk(afx::GbkToUtf8(gbk)) != gbk)
        Fail("Utf8ToGbk gave GBK that does not read back through UTF-8", text);
    if (afx::WideToGbk(afx::GbkToWide(gbk)) != gbk)
        Fail("Utf8ToGbk gave GBK that does not read back through wide text", text);
}

void Wrapping(int maxWidth, int charWidth, const std::string& text)
{
    const CString wrapped = CTools().WrapText(text.c_str(), maxWidth, charWidth);
    const std::string out(wrapped.GetString(), static_cast<size_t>(wrapped.GetLength()));
    // The text up to its terminator, with line feeds put in and nothing else.
    const std::string given(text.c_str());
    if (WithoutLineFeeds(out) != WithoutLineFeeds(given))
        Fail("WrapText changed more than the line feeds", text);
    if (charWidth <= 0)
        return;
    size_t start = 0;
    while (start <= out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos)
            end = out.size();
        const int64_t bytes = static_cast<int64_t>(end - start);
        if (bytes > 2 && (bytes - 2) * charWidth >= maxWidth)
            Fail("WrapText left a line wider than its width", text);
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The sources are UTF-8 and their literals GBK in every build.
    static_assert(sizeof "下注成功" == 9);
    if (std::memcmp("下注成功", "\xCF\xC2\xD7\xA2\xB3\xC9\xB9\xA6", 8) != 0)
        Fail("the build's literals are not GBK", "");

    fuzz::FuzzInput in(data, size);
    const int maxWidth = static_cast<int16_t>(in.Word());
    const int charWidth = static_cast<int8_t>(in.Byte());
    const std::vector<uint8_t> rest = in.Bytes(in.Remaining());
    const std::string text(rest.begin(), rest.end());
    Conversions(text);
    Wrapping(maxWidth, charWidth, text);
    return 0;
}
