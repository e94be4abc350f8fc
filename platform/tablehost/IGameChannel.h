// The connection of the game dialog to the game server. Sending never delivers an
// answer inside the call: the frame loop takes the server's messages afterwards.
#pragma once

#include "platform/afx/AfxTypes.h"

class IGameChannel {
public:
    virtual ~IGameChannel() = default;
    // One game message (main command 100 for the game) to the server.
    virtual void SendGameMessage(WORD mainCmd, WORD sub, const void* data, WORD size) = 0;
    // The player is ready (data may be null with size 0).
    virtual void SendUserReady(const void* data, WORD size) = 0;
};
