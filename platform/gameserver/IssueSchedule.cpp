/*
 * Works out issue times and states by arithmetic alone. The constructor fixes a betting time and
 * draw delay per kind; nothing changes afterwards, so queries depend only on their arguments.
 * Close and draw times build on the opening time, and the two index lookups invert them.
 */
#include "platform/gameserver/IssueSchedule.h"

#include <algorithm>

#include "platform/gameserver/CivilTime.h"
#include "platform/gameserver/LotteryCalendar.h"

namespace {

// Seconds from close to draw at the default pace.
constexpr int kDefaultDrawDelay = 10;

}  // namespace

IssueSchedule::IssueSchedule(int issueSeconds, int drawDelaySeconds)
{
    // At most a day per issue, so that every time stays far from overflow.
    issueSeconds = std::min(issueSeconds, kMaxIssueSeconds);
    drawDelaySeconds = std::min(drawDelaySeconds, kMaxIssueSeconds);
    for (uint16_t kind = 1; kind <= LotteryCalendar::kKindCount; ++kind) {
        const LotteryKindInfo* info = LotteryCalendar::Info(kind);
        const int seconds = issueSeconds > 0 ? issueSeconds : info->defaultSeconds;
        int delay = drawDelaySeconds;
        // A delay of 0 is kept and draws at the close. Automatic: 30 s issues give 30 / 4 = 7, and
        // 3 s issues give 0, raised to 1.
        if (delay < 0)
            delay = issueSeconds > 0 ? std::clamp(issueSeconds / 4, 1, kDefaultDrawDelay) : kDefaultDrawDelay;
        m_seconds[kind] = seconds;
        m_delay[kind] = delay;
    }
}

int IssueSchedule::IssueSeconds(uint16_t kind) const
{
    return LotteryCalendar::IsKind(kind) ? m_seconds[kind] : 0;
}

int IssueSchedule::DrawDelaySeconds(uint16_t kind) const
{
    return LotteryCalendar::IsKind(kind) ? m_delay[kind] : 0;
}

int64_t IssueSchedule::OpenMs(uint16_t kind, int64_t index) const
{
    return index * 1000 * IssueSeconds(kind);
}

int64_t IssueSchedule::CloseMs(uint16_t kind, int64_t index) const
{
    return OpenMs(kind, index + 1);
}

int64_t IssueSchedule::DrawMs(uint16_t kind, int64_t index) const
{
    return CloseMs(kind, index) + 1000LL * DrawDelaySeconds(kind);
}

int64_t IssueSchedule::OpenIndexAt(uint16_t kind, int64_t elapsedMs) const
{
    // Also keeps a zero betting time out of the divisor below.
    if (!LotteryCalendar::IsKind(kind))
        return 0;
    return CivilTime::FloorDiv(elapsedMs, 1000LL * m_seconds[kind]);
}

// With P = 120 s and D = 10 s, issue 0 counts as drawn from 130000 ms; at 0 ms the result is -2,
// as issue -1 still awaits its draw.
int64_t IssueSchedule::LatestDrawnAt(uint16_t kind, int64_t elapsedMs) const
{
    if (!LotteryCalendar::IsKind(kind))
        return 0;
    // The largest i with (i + 1) * P + D <= elapsed.
    return CivilTime::FloorDiv(elapsedMs - 1000LL * m_delay[kind], 1000LL * m_seconds[kind]) - 1;
}

IssueSchedule::State IssueSchedule::StateAt(uint16_t kind, int64_t index, int64_t elapsedMs) const
{
    if (!LotteryCalendar::IsKind(kind) || index < EarliestIndex())
        return State::Unknown;
    // Each bound belongs to the later state: at exactly CloseMs the issue is Closed and the next
    // one Open.
    if (elapsedMs < OpenMs(kind, index))
        return State::Pending;
    if (elapsedMs < CloseMs(kind, index))
        return State::Open;
    if (elapsedMs < DrawMs(kind, index))
        return State::Closed;
    return State::Drawn;
}
