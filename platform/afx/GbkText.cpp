#include "platform/afx/GbkText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace afx {

namespace {

// One open conversion, reused for the life of the thread.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            std::fprintf(stderr, "text conversion %s -> %s is not available\n", from, to);
    }
    ~Converter()
    {
        if (ok())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts in; on a bad sequence calls onBad(remaining input) which returns
    // how many input bytes to skip and appends its replacement through emit.
    template <typename OnBad>
    void run(std::string_view in, OnBad onBad, std::vector<char>& out)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        out.clear();
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        std::vector<char> buf(in.size() * 4 + 16);
        while (srcLeft > 0) {
            char* dst = buf.data();
            size_t dstLeft = buf.size();
            size_t r = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.insert(out.end(), buf.data(), dst);
            if (r != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG)
                continue;
            if (errno == EINVAL) {
                // A character cut at the end of the text: dropped.
                break;
            }
            // EILSEQ: replace and go on after the bad bytes.
            size_t skip = onBad(reinterpret_cast<const unsigned char*>(src), srcLeft, out);
            src += skip;
            srcLeft -= skip;
        }
    }

private:
    iconv_t m_cd;
};

// Bytes of a bad GBK sequence to skip: a lead byte with a byte of the trail range
// after it is one (unassigned) character; anything else is one byte.
size_t BadGbkLength(const unsigned char* p, size_t left)
{
    if (left >= 2 && p[0] >= 0x81 && p[0] <= 0xFE && p[1] >= 0x40 && p[1] <= 0xFE && p[1] != 0x7F)
        return 2;
    return 1;
}

// Bytes of a bad UTF-8 sequence to skip: the lead byte and its continuation bytes.
size_t BadUtf8Length(const unsigned char* p, size_t left)
{
    size_t n = 1;
    while (n < left && n < 4 && (p[n] & 0xC0) == 0x80)
        ++n;
    return n;
}

void AppendBytes(std::vector<char>& out, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    out.insert(out.end(), p, p + size);
}

} // namespace

std::wstring GbkToWide(std::string_view gbk)
{
    thread_local Converter conv("WCHAR_T", "GBK");
    std::wstring result;
    if (!conv.ok()) {
        for (unsigned char c : gbk)
            result += c < 0x80 ? static_cast<wchar_t>(c) : L'\xFFFD';
        return result;
    }
    std::vector<char> out;
    conv.run(gbk, [](const unsigned char* p, size_t left, std::vector<char>& o) {
        const wchar_t bad = L'\xFFFD';
        AppendBytes(o, &bad, sizeof bad);
        return BadGbkLength(p, left);
    }, out);
    result.assign(reinterpret_cast<const wchar_t*>(out.data()), out.size() / sizeof(wchar_t));
    return result;
}

std::string GbkToUtf8(std::string_view gbk)
{
    thread_local Converter conv("UTF-8", "GBK");
    if (!conv.ok()) {
        std::string ascii;
        for (unsigned char c : gbk)
            ascii += c < 0x80 ? static_cast<char>(c) : '?';
        return ascii;
    }
    std::vector<char> out;
    conv.run(gbk, [](const unsigned char* p, size_t left, std::vector<char>& o) {
        AppendBytes(o, "\xEF\xBF\xBD", 3);
        return BadGbkLength(p, left);
    }, out);
    return std::string(out.data(), out.size());
}

std::string Utf8ToGbk(std::string_view utf8)
{
    thread_local Converter conv("GBK", "UTF-8");
    if (!conv.ok()) {
        std::string ascii;
        for (unsigned char c : utf8)
            if (c < 0x80)
                ascii += static_cast<char>(c);
        return ascii;
    }
    std::vector<char> out;
    conv.run(utf8, [](const unsigned char* p, size_t left, std::vector<char>& o) {
        o.push_back('?');
        return BadUtf8Length(p, left);
    }, out);
    return std::string(out.data(), out.size());
}

std::string WideToGbk(std::wstring_view wide)
{
    thread_local Converter conv("GBK", "WCHAR_T");
    std::string_view bytes(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
    if (!conv.ok()) {
        std::string ascii;
        for (wchar_t c : wide)
            ascii += c < 0x80 ? static_cast<char>(c) : '?';
        return ascii;
    }
    std::vector<char> out;
    conv.run(bytes, [](const unsigned char*, size_t left, std::vector<char>& o) {
        o.push_back('?');
        return left < sizeof(wchar_t) ? left : sizeof(wchar_t);
    }, out);
    return std::string(out.data(), out.size());
}

} // namespace afx
