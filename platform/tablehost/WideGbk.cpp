/*
 * Converts between GBK and wide strings through one iconv template, which both directions call
 * with their own replacement text and skip length. If iconv cannot open the conversion, the result
 * is empty.
 */
#include "platform/tablehost/WideGbk.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace {

// Converts in with iconv from -> to; an input sequence it cannot convert is
// replaced by the replacement and skipped by skip bytes.
template <typename In, typename Out>
std::basic_string<Out> Convert(const char* to, const char* from, const std::basic_string<In>& in,
                               const std::basic_string<Out>& replacement, size_t skip)
{
    std::basic_string<Out> result;
    if (in.empty())
        return result;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return result;
    char* src = const_cast<char*>(reinterpret_cast<const char*>(in.data()));
    size_t srcLeft = in.size() * sizeof(In);
    // Sized for growth: 10 GBK bytes get 10 * 4 + 16 = 56 bytes, enough for ten 4-byte wide
    // characters.
    std::vector<char> buffer(srcLeft * 4 + 16);
    while (srcLeft > 0) {
        char* dst = buffer.data();
        size_t dstLeft = buffer.size();
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        // Appended before the error check, because iconv may have converted good characters before
        // it stopped.
        result.append(reinterpret_cast<const Out*>(buffer.data()), (buffer.size() - dstLeft) / sizeof(Out));
        if (r != static_cast<size_t>(-1))
            break;
        // The buffer was full; src and srcLeft have already moved on, so the next round continues
        // from there.
        if (errno == E2BIG)
            continue;
        if (errno == EINVAL)   // cut at the end
            break;
        // EILSEQ: one unconvertible character
        result += replacement;
        // Limited to what is left, so that srcLeft cannot wrap below zero.
        size_t step = skip < srcLeft ? skip : srcLeft;
        src += step;
        srcLeft -= step;
    }
    iconv_close(cd);
    return result;
}

} // namespace

std::wstring WideGbk::FromGbk(const std::string& gbk)
{
    return Convert<char, wchar_t>("WCHAR_T", "GBK", gbk, std::wstring(L"?"), 2);
}

std::string WideGbk::ToGbk(const std::wstring& wide)
{
    return Convert<wchar_t, char>("GBK", "WCHAR_T", wide, std::string("?"), sizeof(wchar_t));
}
