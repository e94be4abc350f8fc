/*
 * Builds the comma-joined pick texts and splits them back into numbers. Open positions are
 * negative on the building side and come back as -1, so a positional pick survives the round trip.
 */
#include "client/protocol/PickText.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace protocol {

CString BuildPickDigits(std::span<const int> digits)
{
    CString text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0)
            text += ',';
        text.AppendFormat("%d", digits[i]);
    }
    return text;
}

CString BuildDingWeiPick(const int positions[3])
{
    CString text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            text += ',';
        // {4, -1, 9} becomes "4,*,9".
        if (positions[i] < 0)
            text += '*';
        else
            text.AppendFormat("%d", positions[i]);
    }
    return text;
}

std::vector<int> SplitPickText(const char* text)
{
    std::vector<int> fields;
    if (!text || !*text)
        return fields;
    const char* p = text;
    for (;;) {
        const char* comma = std::strchr(p, ',');
        size_t len = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
        int value = -1;
        // At most nine characters, so the value cannot overflow an int. Empty, signed, spaced or
        // longer fields stay -1.
        if (len > 0 && len < 10) {
            bool digitsOnly = true;
            for (size_t i = 0; i < len; ++i)
                digitsOnly = digitsOnly && p[i] >= '0' && p[i] <= '9';
            if (digitsOnly)
                value = std::atoi(std::string(p, len).c_str());
        }
        // Unreadable fields are stored too, so an index still matches its position: "4,*,9" gives
        // 4, -1, 9 and "1," gives 1, -1.
        fields.push_back(value);
        if (!comma)
            break;
        p = comma + 1;
    }
    return fields;
}

} // namespace protocol
