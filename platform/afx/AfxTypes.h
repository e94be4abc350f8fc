// Basic types, window-message numbers and macros of the application framework.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = int32_t;
using ULONG = uint32_t;
using BOOL = int;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using INT_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using LONG_PTR = intptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using TCHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using WCHAR = wchar_t;
using LPCWSTR = const wchar_t*;
using COLORREF = uint32_t;

static_assert(sizeof(BYTE) == 1 && sizeof(WORD) == 2 && sizeof(DWORD) == 4, "fixed-width Windows types");

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

// Window messages used by the client and the frame library.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_USER = 0x0400;

// Dialog results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Check-box states.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

inline constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xffff); }
inline constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xffff); }
inline constexpr DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
inline constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

#define ZeroMemory(dest, len) std::memset((dest), 0, (len))
#define CopyMemory(dest, src, len) std::memcpy((dest), (src), (len))
#define CountArray(a) (sizeof(a) / sizeof((a)[0]))

namespace afx {
// Reports a failed assertion (expression, file, line) on stderr and returns.
void AssertFailed(const char* expression, const char* file, int line);
// Number of assertion failures reported so far in this process.
int AssertFailureCount();
} // namespace afx

// ASSERT logs the failed expression with its file and line and carries on; it never aborts.
#define ASSERT(expr) ((expr) ? (void)0 : ::afx::AssertFailed(#expr, __FILE__, __LINE__))
// VERIFY always evaluates its expression, and reports it like ASSERT when false.
#define VERIFY(expr) ASSERT(expr)
