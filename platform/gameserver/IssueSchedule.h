// The clock-driven life of the issues of every lottery. Issue i of a kind is
// open for bets from i * P to (i + 1) * P milliseconds after the origin (P its
// betting time), so the next issue opens the instant one closes; it is drawn D
// milliseconds after it closes. Issues before the start (negative index) are
// the past draws the server already has, down to kHistoryDepth of them.
#pragma once

#include <cstdint>

class IssueSchedule {
public:
    enum class State { Unknown, Pending, Open, Closed, Drawn };

    // Past issues known at the start, per kind.
    static constexpr int64_t kHistoryDepth = 500;
    // The longest betting time (and draw delay): a day, the longest issue the server's day holds.
    static constexpr int kMaxIssueSeconds = 86400;

    // issueSeconds <= 0: every kind's own pace; drawDelaySeconds < 0: automatic.
    // Both are cut to kMaxIssueSeconds.
    IssueSchedule(int issueSeconds, int drawDelaySeconds);

    int IssueSeconds(uint16_t kind) const;
    int DrawDelaySeconds(uint16_t kind) const;

    int64_t OpenMs(uint16_t kind, int64_t index) const;
    int64_t CloseMs(uint16_t kind, int64_t index) const;
    int64_t DrawMs(uint16_t kind, int64_t index) const;

    // The issue open at this moment (elapsed ms since the origin, >= 0).
    int64_t OpenIndexAt(uint16_t kind, int64_t elapsedMs) const;
    // The latest issue drawn by this moment.
    int64_t LatestDrawnAt(uint16_t kind, int64_t elapsedMs) const;
    // The oldest issue the server knows.
    static int64_t EarliestIndex() { return -kHistoryDepth; }
    State StateAt(uint16_t kind, int64_t index, int64_t elapsedMs) const;

private:
    int m_seconds[6] = {};
    int m_delay[6] = {};
};
