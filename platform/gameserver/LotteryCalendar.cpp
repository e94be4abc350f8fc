/*
 * Translates between an issue's index, counted from the server's start, and the issue text players
 * see. Both directions go through a serial, a running number per kind that has no gaps across
 * years or days. The constructor works out the serial of index 0 from the start time; after that,
 * formatting adds the index to it and parsing subtracts it again.
 */
#include "platform/gameserver/LotteryCalendar.h"

#include "client/protocol/IssueText.h"

namespace {

// Row k - 1 must hold kind k: Info looks rows up by position, while the constructor stores start
// serials under the row's own kind.
const LotteryKindInfo kKinds[LotteryCalendar::kKindCount] = {
    // kind digits period                           per  seq  pace ahead grid   range  zusan zuliu
    {1, 3, LotteryKindInfo::Period::Year, 357, 3, 120, 10, true,  false, 2, 3},  // 3D
    {2, 5, LotteryKindInfo::Period::Day,  120, 3,  90, 10, true,  true,  2, 3},  // Chongqing
    {3, 5, LotteryKindInfo::Period::Day,  600, 3,  60, 10, true,  true,  2, 3},  // the platform's own
    {4, 3, LotteryKindInfo::Period::Day,   23, 2, 120, 10, true,  false, 5, 4},  // Shanghai
    {5, 3, LotteryKindInfo::Period::None,   0, 0, 120,  0, false, false, 2, 3},  // Pai Lie San
};

// Refuses empty text too, which matters for Period::None, where ParseIssue checks no minimum
// length.
bool AllDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Checks nothing itself: the caller must have verified the digits and the length. At most nine
// digits are read, so the value cannot overflow.
int64_t Number(const std::string& text, size_t from, size_t count)
{
    int64_t value = 0;
    for (size_t i = from; i < from + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

const LotteryKindInfo* LotteryCalendar::Info(uint16_t kind)
{
    return IsKind(kind) ? &kKinds[kind - 1] : nullptr;
}

LotteryCalendar::LotteryCalendar(const CivilTime& start)
{
    const int64_t days = CivilTime::DaysFromCivil(start.year, start.month, start.day);
    const int64_t secondsOfDay = start.SecondsOfDay();
    for (const LotteryKindInfo& info : kKinds) {
        int64_t serial = 0;
        switch (info.period) {
        case LotteryKindInfo::Period::Year: {
            int seq = CivilTime::DayOfYear(start.year, start.month, start.day);
            // The last days of a year share its final number, so day 360 starts at 357 and the
            // serial stays within its year.
            if (seq > info.perPeriod)
                seq = info.perPeriod;
            // 1 January 2024 gives 2024 * 357 + 0 = 722568.
            serial = static_cast<int64_t>(start.year) * info.perPeriod + (seq - 1);
            break;
        }
        case LotteryKindInfo::Period::Day:
            // Multiplying before dividing keeps the fraction of the day: noon with 120 issues adds
            // 43200 * 120 / 86400 = 60, which is number 61.
            serial = days * info.perPeriod + secondsOfDay * info.perPeriod / 86400;
            break;
        case LotteryKindInfo::Period::None:
            // Numbers run on without a yearly restart; 1 January of the epoch year is 1, and
            // earlier starts are raised to 1.
            serial = days - CivilTime::DaysFromCivil(kPlainNumberEpochYear, 1, 1) + 1;
            if (serial < 1)
                serial = 1;
            break;
        }
        m_startSerial[info.kind] = serial;
    }
}

int64_t LotteryCalendar::StartSerial(uint16_t kind) const
{
    return IsKind(kind) ? m_startSerial[kind] : 0;
}

std::string LotteryCalendar::SerialText(const LotteryKindInfo& info, int64_t serial) const
{
    switch (info.period) {
    case LotteryKindInfo::Period::Year: {
        // Rounding down carries over the year's edge: serial 722567 gives year 2023 and seq 357,
        // hence 2023357.
        const int64_t year = CivilTime::FloorDiv(serial, info.perPeriod);
        const int64_t seq = serial - year * info.perPeriod + 1;
        return protocol::BuildIssueText(info.kind, static_cast<int>(year * 1000 + seq), 0).GetString();
    }
    case LotteryKindInfo::Period::Day: {
        const int64_t day = CivilTime::FloorDiv(serial, info.perPeriod);
        const int64_t seq = serial - day * info.perPeriod + 1;
        int y = 0, m = 0, d = 0;
        CivilTime::CivilFromDays(day, y, m, d);
        return protocol::BuildIssueText(info.kind, y * 10000 + m * 100 + d, static_cast<int>(seq)).GetString();
    }
    case LotteryKindInfo::Period::None:
    default:
        return protocol::BuildIssueText(info.kind, static_cast<int>(serial), 0).GetString();
    }
}

std::string LotteryCalendar::IssueText(uint16_t kind, int64_t index) const
{
    const LotteryKindInfo* info = Info(kind);
    if (!info)
        return std::string();
    return SerialText(*info, m_startSerial[kind] + index);
}

// Inverse of SerialText. Success means only that the text is a well-formed number of this kind;
// the index may lie far outside the issues the schedule knows. On failure index is left untouched.
bool LotteryCalendar::ParseIssue(uint16_t kind, const std::string& text, int64_t& index) const
{
    const LotteryKindInfo* info = Info(kind);
    if (!info || !AllDigits(text))
        return false;
    int64_t serial = 0;
    switch (info->period) {
    case LotteryKindInfo::Period::Year: {
        if (text.size() != 7 || text[0] == '0')
            return false;
        const int64_t year = Number(text, 0, 4);
        const int64_t seq = Number(text, 4, 3);
        if (seq < 1 || seq > info->perPeriod)
            return false;
        serial = year * info->perPeriod + (seq - 1);
        break;
    }
    case LotteryKindInfo::Period::Day: {
        if (text.size() != static_cast<size_t>(8 + info->seqDigits))
            return false;
        CivilTime date;
        date.year = static_cast<int>(Number(text, 0, 4));
        date.month = static_cast<int>(Number(text, 4, 2));
        date.day = static_cast<int>(Number(text, 6, 2));
        date.hour = date.minute = date.second = 0;
        const int64_t seq = Number(text, 8, static_cast<size_t>(info->seqDigits));
        // The date must be valid before it is turned into days, or an impossible date could pass
        // as another day's issue.
        if (!date.IsValid() || seq < 1 || seq > info->perPeriod)
            return false;
        serial = CivilTime::DaysFromCivil(date.year, date.month, date.day) * info->perPeriod + (seq - 1);
        break;
    }
    case LotteryKindInfo::Period::None:
        // Nine digits still fit the int that SerialText casts to. Refusing a leading zero rules
        // out 0 and padded forms such as 007.
        if (text.size() > 9 || text[0] == '0')
            return false;
        serial = Number(text, 0, text.size());
        break;
    }
    // With start serial 722568, the text 2024003 has serial 722570 and gives index 2; issues
    // before the start come out negative.
    index = serial - m_startSerial[kind];
    return true;
}
