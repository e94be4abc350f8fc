// Draw texts: the drawn digits in decimal joined by commas, three for kinds
// 1, 4 and 5 ("%d,%d,%d"), five for kinds 2 and 3 ("%d,%d,%d,%d,%d"); an empty
// text means not drawn yet.
#pragma once

#include "platform/afx/CString.h"

namespace protocol {

// 3 for kinds 1, 4, 5; 5 for kinds 2, 3; 0 otherwise.
int DrawDigitCount(int kind);

// Reads up to DrawDigitCount(kind) digits into digits[0..]; sscanf's result, the
// digits not read left unchanged. Other kinds read nothing and give 0.
int ScanDrawDigits(int kind, const char* text, int* digits);

// The draw text of DrawDigitCount(kind) digits; "" for other kinds.
CString BuildDrawText(int kind, const int* digits);

} // namespace protocol
