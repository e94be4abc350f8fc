// CString: a narrow text of bytes (GBK in this program). Lengths and positions
// count bytes; a double-byte character takes two. Positions out of range are
// clamped, never read past the text.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/afx/AfxTypes.h"

class CString {
public:
    CString() = default;
    CString(const char* text);                // nullptr gives an empty text
    CString(const char* text, int length);    // at most length bytes, stops at no NUL
    CString(char ch, int repeat = 1);
    CString(std::string_view text) : m_text(text) {}
    CString(const std::string& text) : m_text(text) {}
    CString(std::string&& text) : m_text(std::move(text)) {}

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator=(const std::string& text) { m_text = text; return *this; }

    // Length in bytes.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    // Byte at a position; 0 for a position outside the text.
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);           // ignored outside the text

    // printf formatting; the result grows to whatever the arguments need.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(const char* text);
    CString& operator+=(char ch) { m_text += ch; return *this; }
    void Append(const char* text) { *this += text; }
    void Append(const char* text, int length);
    void AppendChar(char ch) { m_text += ch; }

    // Comparisons (byte-wise).
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    // Position of the first match at or after start, or -1.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* chars) const;

    // Number of replacements made.
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(char ch);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& MakeUpper();
    CString& MakeLower();

    // Direct access: a buffer of at least minLength bytes (plus a NUL);
    // ReleaseBuffer(-1) takes the text up to its first NUL.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

private:
    std::string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator<(const char* a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator>(const char* a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, const char* b);
bool operator<=(const char* a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, const char* b);
bool operator>=(const char* a, const CString& b);
