// sscanf on outside text: the text is copied, up to its first NUL and at most
// maxLength bytes, into a terminated buffer, and scanned there. The result and
// the assignments are sscanf's own: field widths, leading blanks and signs,
// partial assignment; a field that does not parse is left unchanged.
#pragma once

#include <cstddef>

namespace protocol {

int ScanBounded(const char* text, size_t maxLength, const char* format, ...) __attribute__((format(scanf, 3, 4)));

// The same on a terminated text (a CString, a literal).
int ScanText(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

} // namespace protocol
