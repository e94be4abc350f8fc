// Pick texts (szNumbers of a bet):
//  play type 1 (单码): one digit, "%d";
//  type 2 (定位): three positions, each a digit or "*" for an open one, joined by commas ("4,*,9");
//  types 3, 4, 5: the picked digits joined by commas ("1,3,8");
//  type 6 (grid): empty, the cell being given by wPosition and wAttribute.
#pragma once

#include <span>
#include <vector>

#include "platform/afx/CString.h"

namespace protocol {

// The digits joined by commas.
CString BuildPickDigits(std::span<const int> digits);
// Three positions; a negative value is an open position, "*".
CString BuildDingWeiPick(const int positions[3]);

// The comma-separated fields of a pick text: each field's number, or -1 for "*"
// or a field that is not a number. "" gives no field.
std::vector<int> SplitPickText(const char* text);

} // namespace protocol
