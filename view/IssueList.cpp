/*
 * Turns the current issue text into the picker's rows by splitting it into date and sequence,
 * counting on from there and formatting each result. The period length decides when the count
 * restarts at 1 under the next year or day. Nothing is kept between calls; the caller owns the
 * rows.
 */
#include "view/IssueList.h"

#include <cstdio>

#include "platform/afx/CivilDate.h"

namespace issuelist {
namespace {

std::string Format(const char* fmt, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

std::string Format(const char* fmt, const std::string& s, int n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, s.c_str(), n);
    return buf;
}

// Row text of issue n of a 3D year.
std::string YearIssueText(int year, int n) {
    if (n < 10) return Format("%d00%d期", year, n);
    if (n < 100) return Format("%d0%d期", year, n);
    return Format("%d%d期", year, n);
}

// Row text of issue n of a day, with the sequence padded to the kind's digits.
std::string DayIssueText(int mode, const std::string& date, int n) {
    // Kind 4 has two-digit sequences, so 5 becomes 05; the other day-numbered kinds pad to three,
    // 005.
    if (mode == 4) return Format(n < 10 ? "%s0%d期" : "%s%d期", date, n);
    if (n < 10) return Format("%s00%d期", date, n);
    if (n < 100) return Format("%s0%d期", date, n);
    return Format("%s%d期", date, n);
}

}  // namespace

int IssuesPerPeriod(int mode) {
    switch (mode) {
        case 1: return 357;
        case 2: return 120;
        case 3: return 600;
        case 4: return 23;
        default: return 0;
    }
}

bool BuildIssueList(int mode, const std::string& current, Rows& rows) {
    const int perPeriod = IssuesPerPeriod(mode);
    // Leaves before the rows are touched, so an unsupported kind keeps the caller's old texts.
    if (perPeriod == 0) return false;

    int year = 0, month = 0, day = 0, seq = 0;
    if (mode == 1) {
        std::sscanf(current.c_str(), "%4d%3d", &year, &seq);
    } else {
        // The digits have no separators, so the field widths do the splitting: for kind 4,
        // 2015123121 gives 2015, 12, 31 and 21. Fields that fail to parse stay 0.
        std::sscanf(current.c_str(), mode == 4 ? "%4d%2d%2d%2d" : "%4d%2d%2d%3d", &year, &month, &day, &seq);
    }
    const std::string dateText = current.substr(0, 8);

    // The following period: the next year for 3D, the next calendar day otherwise.
    bool nextKnown = true;
    std::string nextDateText;
    if (mode != 1) {
        nextKnown = afx::IsValidDate(year, month, day);
        if (nextKnown) {
            const afx::CivilDate next = afx::NextDay(afx::CivilDate{year, month, day});
            char buf[32];
            std::snprintf(buf, sizeof buf, "%d%02d%02d", next.year, next.month, next.day);
            nextDateText = buf;
        }
    }

    // Clearing first matters because rows past an unknown next day are skipped below and would
    // otherwise show stale texts.
    rows.fill(std::string());
    rows[kReturnRow] = "返回当前期";
    for (int r = kReturnRow - 1; r >= 0; --r) {
        const int k = kReturnRow - r;
        const long long next = static_cast<long long>(seq) + k;
        const bool rolls = next > perPeriod;
        // For kind 2 at sequence 118, row 7 has k = 3: 121 exceeds 120 and becomes 1 of the next
        // day.
        const int n = static_cast<int>(rolls ? next % perPeriod : next);
        if (mode == 1) {
            rows[r] = YearIssueText(rolls ? year + 1 : year, n);
        } else if (!rolls) {
            rows[r] = DayIssueText(mode, dateText, n);
        } else if (nextKnown) {
            rows[r] = DayIssueText(mode, nextDateText, n);
        }
    }
    return true;
}

}  // namespace issuelist
