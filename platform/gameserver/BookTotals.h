// The server's books at one moment. They always satisfy
// balance == startGold - staked + paid, and paid <= awarded.
#pragma once

#include <cstdint>

struct BookTotals {
    int64_t startGold = 0;  // the player's gold when the server started
    int64_t staked = 0;     // gold taken for accepted bets
    int64_t awarded = 0;    // prizes won by drawn bets (claimed or not)
    int64_t paid = 0;       // prizes paid into the player's gold by claims
    int64_t balance = 0;    // the player's gold now

    bool Balanced() const { return balance == startGold - staked + paid && paid <= awarded && balance >= 0; }
};
