// A game channel that records what the client sends and how often it says
// it is ready.
#pragma once

#include <vector>

#include "platform/tablehost/IGameChannel.h"

struct RecordingChannel : IGameChannel {
    struct Sent {
        WORD main;
        WORD sub;
        std::vector<unsigned char> bytes;
    };
    std::vector<Sent> sent;
    int ready = 0;
    void SendGameMessage(WORD mainCmd, WORD sub, const void* data, WORD size) override
    {
        auto* p = static_cast<const unsigned char*>(data);
        sent.push_back(Sent{mainCmd, sub, p ? std::vector<unsigned char>(p, p + size) : std::vector<unsigned char>{}});
    }
    void SendUserReady(const void*, WORD) override { ++ready; }
};
