// One message of the game server to the client on the game channel (main
// command 100): the sub-command and the payload bytes, exactly as the client's
// OnGameMessage receives them.
#pragma once

#include <cstdint>
#include <vector>

struct ServerMessage {
    uint16_t sub = 0;
    std::vector<uint8_t> data;
};
