// CStringW: a wide-character text (wchar_t), as the result box's lines are.
// Made from GBK text with the conversion of GbkText.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/afx/CString.h"

class CStringW {
public:
    CStringW() = default;
    CStringW(const wchar_t* text) : m_text(text ? text : L"") {}
    CStringW(std::wstring text) : m_text(std::move(text)) {}
    // From GBK text (the system code page).
    explicit CStringW(const char* gbk);
    explicit CStringW(const CString& gbk);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }
    wchar_t GetAt(int index) const
    {
        return index >= 0 && index < GetLength() ? m_text[static_cast<size_t>(index)] : L'\0';
    }

    CStringW& operator+=(const CStringW& o) { m_text += o.m_text; return *this; }
    CStringW& operator+=(const wchar_t* o) { m_text += o ? o : L""; return *this; }
    CStringW& operator+=(wchar_t c) { m_text += c; return *this; }
    friend CStringW operator+(const CStringW& a, const CStringW& b) { return CStringW(a.m_text + b.m_text); }
    friend bool operator==(const CStringW& a, const CStringW& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CStringW& a, const wchar_t* b) { return a.m_text == (b ? b : L""); }
    friend bool operator!=(const CStringW& a, const CStringW& b) { return !(a == b); }

    // Back to GBK.
    CString ToGbk() const;

private:
    std::wstring m_text;
};
