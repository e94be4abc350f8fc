/*
 * Converts drawn digits to and from comma-joined text. DrawDigitCount decides the format for both
 * directions, so a new lottery kind must be added there first.
 */
#include "client/protocol/DrawText.h"

#include "client/protocol/BoundedScan.h"
#include "client/protocol/GameProtocol.h"

namespace protocol {

int DrawDigitCount(int kind)
{
    switch (kind) {
    case LOTTERY_3DCAI:
    case LOTTERY_SHANGHAI:
    case LOTTERY_PAILS:
        return 3;
    case LOTTERY_CHONGQING:
    case LOTTERY_ZUVSHISHICAI:
        return 5;
    default:
        return 0;
    }
}

int ScanDrawDigits(int kind, const char* text, int* digits)
{
    if (!digits)
        return 0;
    // The array needs room for the kind's full count. For kind 1, "3,7" returns 2 and leaves
    // digits[2] alone; an empty text returns EOF, so compare the result with the count rather than
    // with zero.
    switch (DrawDigitCount(kind)) {
    case 3:
        return ScanText(text, "%d,%d,%d", &digits[0], &digits[1], &digits[2]);
    case 5:
        return ScanText(text, "%d,%d,%d,%d,%d", &digits[0], &digits[1], &digits[2], &digits[3], &digits[4]);
    default:
        return 0;
    }
}

CString BuildDrawText(int kind, const int* digits)
{
    CString text;
    if (!digits)
        return text;
    switch (DrawDigitCount(kind)) {
    case 3:
        text.Format("%d,%d,%d", digits[0], digits[1], digits[2]);
        break;
    case 5:
        text.Format("%d,%d,%d,%d,%d", digits[0], digits[1], digits[2], digits[3], digits[4]);
        break;
    default:
        break;
    }
    return text;
}

} // namespace protocol
