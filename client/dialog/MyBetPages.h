// What the game dialog's my-bets query, its answer and the claims share: the
// lottery of each tab of the my-guesses page and the test a record of the
// answer must pass to be shown.
#pragma once

#include "client/protocol/GameProtocol.h"
#include "client/protocol/ReplyRecords.h"

namespace mybets {

// Tabs 0..4 list the lottery kinds 3, 2, 4, 1 and 5; any other tab none (0).
inline int TabLotteryKind(int tab)
{
    constexpr int kKinds[5] = {LOTTERY_ZUVSHISHICAI, LOTTERY_CHONGQING, LOTTERY_SHANGHAI, LOTTERY_3DCAI,
                               LOTTERY_PAILS};
    return (tab >= 0 && tab < 5) ? kKinds[tab] : 0;
}

// A record is shown only when its bet time and its issue hold two characters or more.
inline bool IsValidMyBet(const tagMyBetRecord& record)
{
    return record.szBetTime.Length() >= 2 && record.szIssue.Length() >= 2;
}

} // namespace mybets
