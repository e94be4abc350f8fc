// The five lottery kinds as the server runs them: how their issues are
// numbered, how many digits they draw, their pace, and the rules that differ
// between them. Issues of a kind are counted by an index: 0 is the issue open
// at the start of the run, -1 the one before it, and so on.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gameserver/CivilTime.h"

struct LotteryKindInfo {
    enum class Period { Year, Day, None };

    uint16_t kind;        // 1..5
    int drawDigits;       // 3 or 5 drawn digits
    Period period;        // what the issue sequence counts within
    int perPeriod;        // issues per period (0: plain running number)
    int seqDigits;        // digits of the sequence in the issue text
    int defaultSeconds;   // betting time of one issue at the default pace
    int pickAhead;        // later issues a player may bet on besides the open one
    bool hasGrid;         // the 大小单双 grid (play type 6)
    bool hasRange;        // front / middle / back three of five digits (wPosition 1..3)
    int minZuSanPicks;    // digits a group-of-three bet needs at least
    int minZuLiuPicks;    // digits a group-of-six bet needs at least
};

class LotteryCalendar {
public:
    static constexpr uint16_t kKindCount = 5;
    // Pai Lie San's running number counts the days from this date.
    static constexpr int kPlainNumberEpochYear = 2004;
    // The start times for which every issue a run reaches has its number. The
    // earliest is the first whose 500 past issues (IssueSchedule::kHistoryDepth)
    // of Pai Lie San are all numbered from 1: it numbers 2004-01-01 as 1. The
    // latest leaves a century of 3D's issues (357 a year) before the end of the
    // year 9999, room for a match of kMaxMatchIssues issues and the ten after
    // them that take bets; the lotteries numbered by the day hold more.
    static constexpr CivilTime kEarliestStart{2005, 5, 15, 0, 0, 0};
    static constexpr CivilTime kLatestStart{9899, 12, 31, 23, 59, 59};
    // The most issues of one lottery a match may run through (see kLatestStart).
    static constexpr int64_t kMaxMatchIssues = 35000;

    explicit LotteryCalendar(const CivilTime& start);

    static bool IsKind(uint16_t kind) { return kind >= 1 && kind <= kKindCount; }
    // The table row of a kind; nullptr for a kind outside 1..5.
    static const LotteryKindInfo* Info(uint16_t kind);

    // Issue text of the issue with this index (kind 1..5).
    std::string IssueText(uint16_t kind, int64_t index) const;
    // The index of an issue text of this kind. False when the text is not a
    // well-formed issue text of the kind (length, digits, date, sequence range).
    bool ParseIssue(uint16_t kind, const std::string& text, int64_t& index) const;

    // Serial number of the issue open at the start (index 0), per kind.
    int64_t StartSerial(uint16_t kind) const;

private:
    std::string SerialText(const LotteryKindInfo& info, int64_t serial) const;

    int64_t m_startSerial[kKindCount + 1] = {};
};
