/*
 * Wraps text, converts between numbers and text, and lays out and draws numbers made of image
 * glyphs. The methods keep no state and work only from their arguments. The array writers share
 * one template, and both it and LayoutNumber build digits from an unsigned magnitude, so the
 * lowest int64 value needs no special case. RenderNumber gets its positions from LayoutNumber,
 * which turns each one with RotatePoint.
 */
#include "client/tools/CTools.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "gui/src/graphics.h"
#include "gui/src/image.h"

namespace {

// Keeps later loops sound: radix 0 would divide by zero, radix 1 would never shrink the value, and
// above 36 the digit table runs out.
int NormalRadix(int radix)
{
    return radix >= 2 && radix <= 36 ? radix : 10;
}

// The magnitude of value in radix, without sign.
std::string MagnitudeText(uint64_t magnitude, int radix)
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    // Runs at least once, so 0 gives "0". Digits come out lowest first and are therefore inserted
    // at the front: 26 in radix 16 yields 'a', then '1', giving "1a".
    do {
        text.insert(text.begin(), digits[magnitude % static_cast<uint64_t>(radix)]);
        magnitude /= static_cast<uint64_t>(radix);
    } while (magnitude != 0);
    return text;
}

uint64_t Magnitude(int64_t value)
{
    // Negating in unsigned arithmetic is defined even for INT64_MIN, whose magnitude 2^63 does not
    // fit int64_t.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

template <typename T>
CString ArrayToString(const T* values, int count, int radix, char separator, char* out, size_t outSize)
{
    radix = NormalRadix(radix);
    std::string text;
    // A null array or a count of 0 or less gives an empty text. The separator also follows the
    // last value: {1, -10} in radix 16 with ',' gives "1,-a,".
    for (int i = 0; values && i < count; ++i) {
        int64_t v = static_cast<int64_t>(values[i]);
        if (v < 0)
            text += '-';
        text += MagnitudeText(Magnitude(v), radix);
        text += separator;
    }
    // Only the copy is cut; the returned text stays whole. With outSize 4, "1,-a," is copied as
    // "1,-" plus the terminator.
    if (out && outSize > 0) {
        size_t n = text.size() < outSize - 1 ? text.size() : outSize - 1;
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    return CString(text);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Also the answer for the terminating zero, which is what ends the loop in HexToInt.
    return -1;
}

} // namespace

// With maxWidth 20 and charWidth 10, "abcd" becomes "ab\ncd\n": the break is added as soon as a
// line is full, even after the last character.
CString CTools::WrapText(const char* text, int maxWidth, int charWidth) const
{
    std::string result;
    if (!text)
        return CString();
    size_t length = std::strlen(text);
    // Only an estimate to save reallocations; the string still grows when more breaks are needed.
    result.reserve(length + 1 + (length + 1) / 5);
    size_t lineStart = 0;
    for (size_t i = 0; i < length;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            result += '\n';
            lineStart = result.size();
            // A lead byte at the end of the text or right before a line feed falls through to the
            // single-byte case, so the line feed is not swallowed as a second byte.
            ++i;
        } else if (c >= 0x80 && i + 1 < length && text[i + 1] != '\n') {
            result.append(text + i, 2);
            i += 2;
        } else {
            result += static_cast<char>(c);
            ++i;
        }
        // Only a line with something on it is ended, so that no empty line is made
        // when every character is wider than the line.
        size_t lineBytes = result.size() - lineStart;
        // The product is taken in 64 bits so that a long line times a wide character cannot
        // overflow int.
        if (lineBytes > 0 && static_cast<int64_t>(lineBytes) * charWidth >= maxWidth) {
            result += '\n';
            lineStart = result.size();
        }
    }
    return CString(std::move(result));
}

CString CTools::GetModulePath() const
{
    char path[4096];
    // readlink does not terminate the path, so one byte of the buffer is held back for the zero
    // set below.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return CString(".");
    path[n] = '\0';
    char* slash = std::strrchr(path, '/');
    if (!slash)
        return CString(".");
    // A program directly in the root folder: cutting at this slash would leave an empty path.
    if (slash == path)
        return CString("/");
    *slash = '\0';
    return CString(path);
}

int CTools::HexToInt(const char* text) const
{
    if (!text)
        return 0;
    const char* p = text;
    while (*p == '0')
        ++p;
    // Unsigned, so excess high bits drop out without signed overflow; "FFFFFFFF" comes back as -1.
    uint32_t value = 0;
    for (int d; (d = HexDigit(*p)) >= 0; ++p)
        value = value * 16u + static_cast<uint32_t>(d);
    return static_cast<int>(value);
}

CString CTools::LongArrayToString(const int64_t* values, int count, int radix, char separator, char* out,
                                  size_t outSize) const
{
    return ArrayToString(values, count, radix, separator, out, outSize);
}

CString CTools::IntArrayToString(const int32_t* values, int count, int radix, char separator, char* out,
                                 size_t outSize) const
{
    return ArrayToString(values, count, radix, separator, out, outSize);
}

CString CTools::ByteArrayToString(const uint8_t* values, int count, int radix, char separator, char* out,
                                  size_t outSize) const
{
    return ArrayToString(values, count, radix, separator, out, outSize);
}

int CTools::SplitToInts(const char* text, char separator, int radix, int* out, int maxCount) const
{
    // The whole text is parsed first; maxCount limits only what is copied. A null out stores
    // nothing and returns 0.
    std::vector<int> all = SplitToInts(text, separator, radix);
    int n = 0;
    for (; out && n < maxCount && n < static_cast<int>(all.size()); ++n)
        out[n] = all[static_cast<size_t>(n)];
    return n;
}

std::vector<int> CTools::SplitToInts(const char* text, char separator, int radix) const
{
    std::vector<int> values;
    // An empty text gives no values at all, whereas an empty field inside a text gives 0: "1,,3"
    // yields 1, 0, 3.
    if (!text || !*text)
        return values;
    if (radix != 16)
        radix = 10;
    const char* p = text;
    for (;;) {
        const char* end = std::strchr(p, separator);
        // For a zero separator strchr finds the terminator, and the next field would start beyond
        // the text; the whole text is taken as one field instead.
        if (separator == '\0')
            end = nullptr;
        std::string field(p, end ? static_cast<size_t>(end - p) : std::strlen(p));
        if (radix == 16) {
            values.push_back(HexToInt(field.c_str()));
        } else {
            errno = 0;
            long v = std::strtol(field.c_str(), nullptr, 10);
            values.push_back(static_cast<int>(v));
        }
        if (!end)
            break;
        // A separator at the end leaves one more empty field, so "1,2," as written by
        // IntArrayToString reads back as 1, 2, 0.
        p = end + 1;
    }
    return values;
}

int CTools::CountDigits64(int64_t value, int radix) const
{
    radix = NormalRadix(radix);
    uint64_t m = Magnitude(value);
    int digits = 1;
    // One division per digit beyond the first: 255 in radix 16 drops to 15 and stops at 2 digits.
    while (m >= static_cast<uint64_t>(radix)) {
        m /= static_cast<uint64_t>(radix);
        ++digits;
    }
    return digits;
}

void CTools::RotatePoint(float& x, float& y, float cx, float cy, float angle) const
{
    // Both offsets are taken before x is overwritten, because the new y needs the old x as well.
    float dx = x - cx;
    float dy = y - cy;
    float c = std::cos(angle);
    float s = std::sin(angle);
    x = cx + dx * c - dy * s;
    y = cy + dx * s + dy * c;
}

std::vector<CTools::GlyphPlace> CTools::LayoutNumber(int64_t value, int glyphWidth, float x, float y, int align,
                                                     float angle, float scale) const
{
    std::string digits = MagnitudeText(Magnitude(value), 10);
    float step = static_cast<float>(glyphWidth) * scale;
    float total = step * static_cast<float>(digits.size());
    // For 123 with a step of 10 and x = 100, the total is 30 and the number starts at 100, 70 or
    // 85 for align 0, 1 or 2. Other align values act as 0.
    float start = x;
    if (align == 1)
        start = x - total;
    else if (align == 2)
        start = x - total / 2.0f;
    std::vector<GlyphPlace> places;
    for (size_t i = 0; i < digits.size(); ++i) {
        float gx = start + step * static_cast<float>(i);
        float gy = y;
        // Turning about (x, y) rather than the start keeps the alignment point fixed at every
        // angle.
        RotatePoint(gx, gy, x, y, angle);
        places.push_back({digits[i] - '0', gx, gy});
    }
    return places;
}

void CTools::RenderNumber(gui::Graphics* graphics, const gui::Image* strip, int64_t value, float x, float y, int align,
                          float angle, float scale) const
{
    if (!graphics || !strip)
        return;
    int w = strip->getWidth() / 10;
    int h = strip->getHeight();
    // A strip narrower than 10 pixels gives a glyph width of 0, and nothing is drawn.
    if (w <= 0 || h <= 0)
        return;
    // The digit picks its column in the strip: with w = 12, digit 7 is cut from x = 84. Scale goes
    // only to the layout, so it changes the spacing and not w or h.
    for (const GlyphPlace& g : LayoutNumber(value, w, x, y, align, angle, scale))
        graphics->drawImage(strip, g.x, g.y, w, h, g.digit * w, 0, false);
}
