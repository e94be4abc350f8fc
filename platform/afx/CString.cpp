/*
 * Implements a byte string with int positions on top of std::string. Null text is read as empty,
 * and positions outside the string are clamped, ignored or answered with 0 or -1 instead of
 * failing. Formatting funnels into FormatV, and ordering into Compare. Code that writes through
 * GetBuffer or GetBufferSetLength should call ReleaseBuffer afterwards, so that the stored length
 * matches what was written.
 */
#include "platform/afx/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <strings.h>

namespace {

// std::string and strcmp do not accept a null pointer, so text arguments pass through here first.
const char* orEmpty(const char* text)
{
    return text ? text : "";
}

// A fixed list keeps the result independent of the locale and avoids passing negative char values
// to isspace.
bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

} // namespace

CString::CString(const char* text) : m_text(orEmpty(text)) {}

// The source needs no terminator but must have length readable bytes; zero bytes among them are
// kept. A null source or a length of zero or less gives an empty string.
CString::CString(const char* text, int length)
{
    if (text && length > 0)
        m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const char* text)
{
    m_text = orEmpty(text);
    return *this;
}

CString& CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const
{
    // An index equal to the length also yields 0, so a scan can run until it meets the terminator.
    if (index < 0 || index >= GetLength())
        return 0;
    return m_text[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<size_t>(index)] = ch;
}

// Measures first, then writes into a separate buffer. m_text is replaced only at the end, so the
// arguments may point into this string's own text. A null format, an empty result or a formatting
// error leaves the string empty.
void CString::FormatV(const char* format, va_list args)
{
    std::string out;
    if (format) {
        va_list probe;
        // vsnprintf uses up the list it is given, so the measuring pass takes a copy and args
        // stays fresh for the second pass.
        va_copy(probe, args);
        int needed = std::vsnprintf(nullptr, 0, format, probe);
        va_end(probe);
        if (needed > 0) {
            // vsnprintf also writes a terminator, which needs one extra byte that is cut off
            // afterwards: "%04d" with 7 needs 4, so the buffer is 5 bytes and ends as 4.
            out.resize(static_cast<size_t>(needed) + 1);
            std::vsnprintf(out.data(), out.size(), format, args);
            out.resize(static_cast<size_t>(needed));
        }
    }
    m_text = std::move(out);
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    // Formats into a temporary, so the present text survives and may itself be an argument.
    CString more;
    va_list args;
    va_start(args, format);
    more.FormatV(format, args);
    va_end(args);
    m_text += more.m_text;
}

CString& CString::operator+=(const char* text)
{
    m_text += orEmpty(text);
    return *this;
}

void CString::Append(const char* text, int length)
{
    if (text && length > 0)
        m_text.append(text, static_cast<size_t>(length));
}

int CString::Compare(const char* text) const
{
    // Compares as C strings, so anything after a zero byte is ignored. The result is reduced to
    // -1, 0 or 1, as strcmp promises only a sign.
    int r = std::strcmp(m_text.c_str(), orEmpty(text));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const
{
    int r = strcasecmp(m_text.c_str(), orEmpty(text));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    // The full length is more than can remain after first, and the other overload cuts it down.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // first must be clamped before count, as the upper limit for count depends on it and must not
    // be negative. On "abcde", Mid(3, 10) becomes 3 and 2 and returns "de".
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(static_cast<size_t>(GetLength() - count)));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const
{
    // Unlike the char search, start may equal the length, where an empty sub is still found.
    if (start < 0 || start > GetLength())
        return -1;
    size_t at = m_text.find(orEmpty(sub), static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* chars) const
{
    size_t at = m_text.find_first_of(orEmpty(chars));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& c : m_text) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

// Builds the result in out while searching the untouched source, so inserted text is never
// searched again: replacing "X" with "XX" in "aXbX" gives "aXXbXX" and returns 2.
int CString::Replace(const char* oldText, const char* newText)
{
    std::string from = orEmpty(oldText);
    std::string to = orEmpty(newText);
    // An empty pattern matches everywhere without moving pos forward, so the loop would not end.
    if (from.empty())
        return 0;
    int count = 0;
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t at = m_text.find(from, pos);
        if (at == std::string::npos)
            break;
        out.append(m_text, pos, at - pos);
        out += to;
        pos = at + from.size();
        ++count;
    }
    // Copies the tail after the last match, or the whole text when there was none.
    out.append(m_text, pos, std::string::npos);
    m_text = std::move(out);
    return count;
}

int CString::Remove(char ch)
{
    size_t before = m_text.size();
    // std::remove only packs the kept bytes to the front; erase then drops the leftover end.
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, char ch)
{
    // Positions past the end append: inserting 'c' at 99 into "ab" gives "abc" and returns 3.
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), orEmpty(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength()) {
        // Limits count to what remains, so an oversized count deletes through to the end.
        count = std::min(count, GetLength() - index);
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    }
    return GetLength();
}

CString& CString::Trim()
{
    // Trimming the right end first leaves fewer bytes to move when the left end is erased.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char ch)
{
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::TrimLeft()
{
    // Counts the leading blanks and erases them in one go, so the rest is moved only once.
    size_t i = 0;
    while (i < m_text.size() && isBlank(m_text[i]))
        ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    size_t i = 0;
    while (i < m_text.size() && m_text[i] == ch)
        ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_text.empty() && isBlank(m_text.back()))
        m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(char ch)
{
    while (!m_text.empty() && m_text.back() == ch)
        m_text.pop_back();
    return *this;
}

// Only ASCII letters change case, so a GBK trail byte is never touched.
CString& CString::MakeUpper()
{
    for (char& c : m_text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return *this;
}

// Grows the string to at least minLength but never shortens it; the added bytes are zero. The
// pointer belongs to the string and may dangle once the text is changed by other calls.
char* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength), '\0');
    return m_text.data();
}

// Sets the exact length, cutting longer text; a negative length counts as 0.
char* CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<size_t>(std::max(length, 0)), '\0');
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means the text ends at its first zero byte: after GetBuffer(260) on an
    // empty string and writing "ab", the length becomes 2. A newLength beyond the current length
    // changes nothing.
    if (newLength < 0) {
        size_t end = m_text.find('\0');
        if (end != std::string::npos)
            m_text.resize(end);
    } else if (newLength < GetLength()) {
        m_text.resize(static_cast<size_t>(newLength));
    }
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

// Compares the full stored bytes, including any after a zero byte, while the overloads taking a
// char pointer go through Compare and stop there.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b.GetString()) < 0; }
bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
// With the pointer on the left the test is turned round: a < b holds exactly when b compares
// greater than a.
bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b.GetString()) > 0; }
bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
bool operator<=(const CString& a, const CString& b) { return !(a > b); }
bool operator<=(const CString& a, const char* b) { return !(a > b); }
bool operator<=(const char* a, const CString& b) { return !(a > b); }
bool operator>=(const CString& a, const CString& b) { return !(a < b); }
bool operator>=(const CString& a, const char* b) { return !(a < b); }
bool operator>=(const char* a, const CString& b) { return !(a < b); }
