// Drives a GameServer the way the client does: requests built from the client's
// own records and encoded by the protocol library, replies decoded by it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/protocol/ReplyRecords.h"
#include "client/protocol/RequestRecords.h"
#include "platform/gameserver/GameServer.h"

class ServerHarness {
public:
    // Seed 7, 30-second issues drawn 5 seconds after they close, 1 000 000 gold,
    // starting at 2015-01-05 10:00:00.
    static GameServerOptions DefaultOptions();

    explicit ServerHarness(const GameServerOptions& options = DefaultOptions());

    GameServer server;

    void Send(uint16_t sub, const std::vector<uint8_t>& bytes);
    void Select(uint16_t kind);
    void RequestDraw(uint16_t kind);
    void RequestIssue(int32_t kind);
    BetMessage MakeBet(uint16_t kind, const std::string& issue, const std::string& numbers, uint16_t count,
                       uint16_t type, uint16_t position = 0, uint16_t attribute = 0) const;
    void Bet(const BetMessage& bet);
    // Sends the bet and returns its one result code (fails the test otherwise).
    int32_t BetResult(const BetMessage& bet);
    void QueryMyBets(uint16_t kind, uint16_t filter, uint16_t page, uint16_t pageSize = 10);
    void QueryHistory(uint16_t kind, uint16_t page, uint16_t pageSize = 11);
    void Claim(uint16_t kind, uint32_t recordId);
    int32_t ClaimResult(uint16_t kind, uint32_t recordId);
    void QueryIssueBets(uint16_t kind, const std::string& issue);
    void AdvanceTo(int64_t ms);

    std::vector<ServerMessage> Take();
    // Takes the queue, which must hold exactly one message of this sub.
    ServerMessage TakeOne(uint16_t sub);
    std::vector<tagMyBetRecord> TakeMyBets();
    std::vector<tagDrawRecord> TakeHistory();
    std::vector<tagIssueBet> TakeIssueBets();
    std::vector<tagKindInfo> TakeKindInfo();
    tagIssueStart TakeIssueStart(uint16_t sub);
};

// The subs of a list of messages, in order.
std::vector<uint16_t> Subs(const std::vector<ServerMessage>& messages);
template <size_t N>
std::string Str(const FixedText<N>& field)
{
    return std::string(field.bytes, static_cast<size_t>(field.Length()));
}
