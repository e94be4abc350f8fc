#include "view/IssueList.h"

#include <cstdio>

namespace issuelist {
namespace {

// A day of the civil (proleptic Gregorian) calendar.
struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

bool IsCivilDate(const CivilDate& d) {
  return d.year >= 1 && d.year <= 9999 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

// The day after a valid date; false when it would leave the four-digit years.
bool NextDay(const CivilDate& d, CivilDate& next) {
  next = d;
  if (++next.day > DaysInMonth(next.year, next.month)) {
    next.day = 1;
    if (++next.month > 12) {
      next.month = 1;
      ++next.year;
    }
  }
  return IsCivilDate(next);
}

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
  if (perPeriod == 0) return false;

  CivilDate date;
  int seq = 0;
  if (mode == 1) {
    std::sscanf(current.c_str(), "%4d%3d", &date.year, &seq);
  } else {
    std::sscanf(current.c_str(), mode == 4 ? "%4d%2d%2d%2d" : "%4d%2d%2d%3d", &date.year, &date.month,
                &date.day, &seq);
  }
  const std::string dateText = current.substr(0, 8);

  // The following period: the next year for 3D, the next calendar day otherwise.
  bool nextKnown = true;
  std::string nextDateText;
  if (mode != 1) {
    CivilDate next;
    nextKnown = IsCivilDate(date) && NextDay(date, next);
    if (nextKnown) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%d%02d%02d", next.year, next.month, next.day);
      nextDateText = buf;
    }
  }

  rows.fill(std::string());
  rows[kReturnRow] = "返回当前期";
  for (int r = kReturnRow - 1; r >= 0; --r) {
    const int k = kReturnRow - r;
    const long long next = static_cast<long long>(seq) + k;
    const bool rolls = next > perPeriod;
    const int n = static_cast<int>(rolls ? next % perPeriod : next);
    if (mode == 1) {
      rows[r] = YearIssueText(rolls ? date.year + 1 : date.year, n);
    } else if (!rolls) {
      rows[r] = DayIssueText(mode, dateText, n);
    } else if (nextKnown) {
      rows[r] = DayIssueText(mode, nextDateText, n);
    }
  }
  return true;
}

}  // namespace issuelist
