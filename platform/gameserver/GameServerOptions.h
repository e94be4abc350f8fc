// How the simulated game server is set up. Everything that makes a run differ
// is here, so that a run is fully determined by these options and the clock.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gameserver/CivilTime.h"

struct GameServerOptions {
    uint32_t seed = 1;             // seed of the draws, winner lines and session tag
    int issueSeconds = 0;          // betting time of every issue; 0 (or less): each lottery's own pace
    int drawDelaySeconds = -1;     // seconds from the close of an issue to its draw; -1: automatic
    int matchSeconds = 0;          // match time announced (sub 0); 0 (or less): the default
    int64_t startGold = 1000000;   // the player's gold at the start (clamped to 0..2^31-1)
    std::string playerName = "玩家";  // GBK; shown in the winner lines when the player wins
    CivilTime startTime;           // the calendar moment of clock value 'origin' (the first Advance)
};
