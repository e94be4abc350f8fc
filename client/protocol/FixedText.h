// FixedText<N>: a text field of a wire record, N bytes holding a NUL-terminated
// GBK string, or N bytes of text with no terminator when the text fills the field.
// It is read only through Text() and Length(), which never look past the N bytes.
#pragma once

#include <cstddef>
#include <cstring>

#include "platform/afx/CString.h"

template <size_t N>
struct FixedText {
    static_assert(N > 0, "a text field has at least one byte");
    static constexpr size_t kCapacity = N;

    char bytes[N] = {};

    // Bytes before the first NUL, at most N.
    int Length() const
    {
        const void* nul = std::memchr(bytes, 0, N);
        return static_cast<int>(nul ? static_cast<const char*>(nul) - bytes : N);
    }
    CString Text() const { return CString(bytes, Length()); }
    bool IsEmpty() const { return bytes[0] == 0; }

    // Stores at most N - 1 bytes of text and fills the rest with NULs, so the field
    // always carries its terminator when this side writes it.
    void Set(const char* text)
    {
        std::memset(bytes, 0, N);
        if (text)
            std::memcpy(bytes, text, strnlen(text, N - 1));
    }
    void Set(const CString& text) { Set(text.GetString()); }
    void Clear() { std::memset(bytes, 0, N); }
};
