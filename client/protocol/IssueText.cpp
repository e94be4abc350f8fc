/*
 * Builds and parses issue texts, whose layout depends on the lottery kind. Building pads the
 * sequence with zeros to the width from IssueSequenceDigits; scanning relies on that width,
 * because nothing separates the date from the sequence. Changing a width on one side means
 * changing the other.
 */
#include "client/protocol/IssueText.h"

#include "client/protocol/BoundedScan.h"
#include "client/protocol/GameProtocol.h"

namespace protocol {

int IssueSequenceDigits(int kind)
{
    switch (kind) {
    case LOTTERY_CHONGQING:
    case LOTTERY_ZUVSHISHICAI:
        return 3;
    case LOTTERY_SHANGHAI:
        return 2;
    default:
        return 0;
    }
}

CString JoinPeriodAndSequence(const char* period, int sequence, int digits)
{
    // A null must not reach "%s".
    const char* p = period ? period : "";
    CString text;
    // With three digits, 5 becomes "005", 42 becomes "042" and 123 stays as it is. A sequence
    // wider than the padding is written whole, not cut.
    if (digits == 3 && sequence < 10)
        text.Format("%s00%d", p, sequence);
    else if ((digits == 3 && sequence < 100) || (digits == 2 && sequence < 10))
        text.Format("%s0%d", p, sequence);
    else
        text.Format("%s%d", p, sequence);
    return text;
}

CString BuildIssueText(int kind, int numberOrDate, int sequence)
{
    CString text;
    switch (kind) {
    case LOTTERY_3DCAI:
    case LOTTERY_PAILS:
        text.Format("%d", numberOrDate);
        break;
    case LOTTERY_CHONGQING:
    case LOTTERY_ZUVSHISHICAI:
    case LOTTERY_SHANGHAI: {
        CString date;
        date.Format("%d", numberOrDate);
        // For kind 4, 20150105 and 7 give "2015010507"; for kinds 2 and 3 they give "20150105007".
        text = JoinPeriodAndSequence(date.GetString(), sequence, IssueSequenceDigits(kind));
        break;
    }
    default:
        break;
    }
    return text;
}

CString BuildIssueDisplay(int kind, int numberOrDate, int sequence, const char* before, const char* after)
{
    CString text(before);
    text += BuildIssueText(kind, numberOrDate, sequence);
    text += after;
    return text;
}

int ScanIssueNumber(const char* text, int& number)
{
    return ScanText(text, "%d", &number);
}

int ScanYearSequence(const char* text, int& year, int& sequence)
{
    // "2015005" gives year 2015 and sequence 5; a result of 2 means both were read.
    return ScanText(text, "%4d%3d", &year, &sequence);
}

int ScanDateSequence(int kind, const char* text, int& date, int& sequence)
{
    switch (kind) {
    case LOTTERY_CHONGQING:
    case LOTTERY_ZUVSHISHICAI:
        // The width 8 ends the date: "20150105005" gives 20150105 and 5. A plain "%d" would
        // swallow the sequence too.
        return ScanText(text, "%8d%3d", &date, &sequence);
    case LOTTERY_SHANGHAI:
        return ScanText(text, "%8d%2d", &date, &sequence);
    default:
        return 0;
    }
}

int ScanDateParts(int kind, const char* text, int& year, int& month, int& day, int& sequence)
{
    switch (kind) {
    case LOTTERY_CHONGQING:
    case LOTTERY_ZUVSHISHICAI:
        // Only a result of 4 means that all parts were assigned; a shorter text fills the leading
        // ones.
        return ScanText(text, "%4d%2d%2d%3d", &year, &month, &day, &sequence);
    case LOTTERY_SHANGHAI:
        return ScanText(text, "%4d%2d%2d%2d", &year, &month, &day, &sequence);
    default:
        return 0;
    }
}

} // namespace protocol
