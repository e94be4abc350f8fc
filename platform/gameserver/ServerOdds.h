// The server's odds table (sub 105): the panels' default odds with the bet
// ceilings, and the odds and ceiling that apply to one play.
#pragma once

#include <cstdint>

#include "client/protocol/ReplyRecords.h"
#include "platform/gameserver/BetRules.h"

class ServerOdds {
public:
    ServerOdds();

    const OddsTable& Table() const { return m_table; }
    // Odds in hundredths of a parsed play; 0 when the table has no entry for it.
    int32_t OddsOf(const BetPlay& play) const;
    // The most bets the player may place on one play of one issue; 0 when none.
    int32_t CeilingOf(const BetPlay& play) const;

private:
    OddsTable m_table;
};
