// Issue texts: the issue number as text, per lottery kind.
//  kinds 1 (3D) and 5 (Pai Lie San): "%d" of the number (3D: year x 1000 + sequence);
//  kinds 2 and 3: the date yyyymmdd and the sequence padded to three digits
//                 ("%d00%d" below 10, "%d0%d" below 100, else "%d%d");
//  kind 4: the date and the sequence padded to two digits ("%d0%d" below 10, else "%d%d").
// Read back with "%d" (kinds 1 and 5; 3D also "%4d%3d"), "%8d%3d" (2, 3), "%8d%2d" (4).
// The Scan functions keep sscanf's result and semantics (see BoundedScan.h).
#pragma once

#include "platform/afx/CString.h"

namespace protocol {

// Digits of the padded sequence: 3 for kinds 2 and 3, 2 for kind 4, 0 otherwise.
int IssueSequenceDigits(int kind);

// period then sequence, padded as above: digits 3: "%s00%d", "%s0%d", "%s%d";
// digits 2: "%s0%d", "%s%d"; any other: "%s%d".
CString JoinPeriodAndSequence(const char* period, int sequence, int digits);

// The issue text of a kind (the one sent in requests). Kinds 1 and 5 take the
// number and ignore the sequence; kinds 2..4 the date and the sequence; others give "".
CString BuildIssueText(int kind, int numberOrDate, int sequence);

// The issue text between two texts, e.g. ("第", "期") gives "第20150105005期",
// ("第 ", " 期") the notice form, ("第", "期中奖名单:") the winners' title.
CString BuildIssueDisplay(int kind, int numberOrDate, int sequence, const char* before, const char* after);

// "%d": the number of kinds 1 and 5.
int ScanIssueNumber(const char* text, int& number);
// "%4d%3d": year and sequence of a 3D issue.
int ScanYearSequence(const char* text, int& year, int& sequence);
// "%8d%3d" (kinds 2, 3) or "%8d%2d" (kind 4); other kinds assign nothing and give 0.
int ScanDateSequence(int kind, const char* text, int& date, int& sequence);
// "%4d%2d%2d%3d" (kinds 2, 3) or "%4d%2d%2d%2d" (kind 4); other kinds assign nothing and give 0.
int ScanDateParts(int kind, const char* text, int& year, int& month, int& day, int& sequence);

} // namespace protocol
