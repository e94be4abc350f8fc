/*
 * Drives one game server for the tests by encoding requests with the client's codec, handing the
 * bytes to the server and decoding what it queues. Sending and reading are separate: a request
 * leaves its replies in the server's queue until one of the Take calls empties it. The typed Take
 * calls and the two Result calls expect exactly one message, so a test must first take whatever
 * earlier requests or clock steps have queued. Time moves only through AdvanceTo, which keeps each
 * run repeatable.
 */
#include "tests/gameserver/ServerHarness.h"

#include <gtest/gtest.h>

#include "client/protocol/ReplyCodec.h"
#include "client/protocol/RequestCodec.h"

// Tests count on these values: 30 second issues drawn after 5 seconds, a start at ten o'clock on 5
// January 2015 that gives the issue texts, and 1000000 gold. Changing one breaks the expected
// numbers in the tests.
GameServerOptions ServerHarness::DefaultOptions()
{
    GameServerOptions o;
    o.seed = 7;
    o.issueSeconds = 30;
    o.drawDelaySeconds = 5;
    o.matchSeconds = 0;
    o.startGold = 1000000;
    o.playerName = "测试玩家";
    o.startTime = CivilTime{2015, 1, 5, 10, 0, 0};
    return o;
}

ServerHarness::ServerHarness(const GameServerOptions& options) : server(options)
{
    // Sets the zero of the clock, so the times given to AdvanceTo are milliseconds since the
    // start.
    server.Advance(0);
}

void ServerHarness::Send(uint16_t sub, const std::vector<uint8_t>& bytes)
{
    // data() of an empty vector may or may not be null, so an empty message is always sent as a
    // null pointer with length 0.
    server.OnClientMessage(sub, bytes.empty() ? nullptr : bytes.data(), bytes.size());
}

void ServerHarness::Select(uint16_t kind)
{
    RequestDate r;
    r.wLotteryKind = kind;
    Send(SUB_C_SELECT_LOTTERY, protocol::EncodeRequestDate(r));
}

void ServerHarness::RequestDraw(uint16_t kind)
{
    RequestDate r;
    r.wLotteryKind = kind;
    Send(SUB_C_REQUEST_DRAW, protocol::EncodeRequestDate(r));
}

// The kind is 32 bits wide here, unlike in the other requests, and has its own record.
void ServerHarness::RequestIssue(int32_t kind)
{
    RequestDate32 r;
    r.nLotteryKind = kind;
    Send(SUB_C_REQUEST_ISSUE, protocol::EncodeRequestDate32(r));
}

// Builds a bet that carries the server's current tag. A test that wants a fault changes the
// returned record before sending it.
BetMessage ServerHarness::MakeBet(uint16_t kind, const std::string& issue, const std::string& numbers,
                                  uint16_t count, uint16_t type, uint16_t position, uint16_t attribute) const
{
    BetMessage b;
    b.wLotteryKind = kind;
    b.szIssue.Set(issue.c_str());
    b.szNumbers.Set(numbers.c_str());
    b.wBetCount = count;
    // The same odds go into every bet, whatever its type.
    b.fOdds = 195.0f;
    b.wBetType = type;
    b.wPosition = position;
    b.wAttribute = attribute;
    b.wSessionTag = server.SessionTag();
    return b;
}

void ServerHarness::Bet(const BetMessage& bet)
{
    Send(SUB_C_BET, protocol::EncodeBetMessage(bet));
}

// Needs an empty queue, because a push left from a clock step would make TakeOne fail.
int32_t ServerHarness::BetResult(const BetMessage& bet)
{
    Bet(bet);
    const ServerMessage m = TakeOne(SUB_S_BET_RESULT);
    // A value outside the protocol's results, so a reply that cannot be decoded is not mistaken
    // for one.
    int32_t code = -999;
    EXPECT_TRUE(protocol::DecodeBetResult(m.data, code));
    return code;
}

// If no lottery was selected before, the first such query also brings the match time. TakeMyBets
// would then find two messages, so such a test has to read the queue with Take.
void ServerHarness::QueryMyBets(uint16_t kind, uint16_t filter, uint16_t page, uint16_t pageSize)
{
    QueryMessage q;
    q.wLotteryKind = kind;
    q.wFilter = filter;
    q.wPage = page;
    q.wPageSize = pageSize;
    Send(SUB_C_QUERY_MY_BETS, protocol::EncodeQueryMessage(q));
}

void ServerHarness::QueryHistory(uint16_t kind, uint16_t page, uint16_t pageSize)
{
    HistoryMessage q;
    q.wLotteryKind = kind;
    q.wPage = page;
    q.wPageSize = pageSize;
    Send(SUB_C_QUERY_HISTORY, protocol::EncodeHistoryMessage(q));
}

void ServerHarness::Claim(uint16_t kind, uint32_t recordId)
{
    ReceiveMessage r;
    r.wLotteryKind = kind;
    r.dwRecordID = recordId;
    Send(SUB_C_CLAIM_PRIZE, protocol::EncodeReceiveMessage(r));
}

int32_t ServerHarness::ClaimResult(uint16_t kind, uint32_t recordId)
{
    Claim(kind, recordId);
    const ServerMessage m = TakeOne(SUB_S_CLAIM_RESULT);
    int32_t code = -999;
    EXPECT_TRUE(protocol::DecodeClaimResult(m.data, code));
    return code;
}

void ServerHarness::QueryIssueBets(uint16_t kind, const std::string& issue)
{
    BeiTouMessage q;
    q.wLotteryKind = kind;
    q.szIssue.Set(issue.c_str());
    Send(SUB_C_QUERY_ISSUE_BETS, protocol::EncodeBeiTouMessage(q));
}

void ServerHarness::AdvanceTo(int64_t ms)
{
    server.Advance(ms);
}

std::vector<ServerMessage> ServerHarness::Take()
{
    return server.TakeOutgoing();
}

// Takes the whole queue even when the count is wrong, so nothing is left over for the next call.
// The checks are not fatal because the fatal ones of GoogleTest work only in functions that return
// void.
ServerMessage ServerHarness::TakeOne(uint16_t sub)
{
    std::vector<ServerMessage> all = Take();
    EXPECT_EQ(all.size(), 1u) << "expected one message of sub " << sub;
    // Gives the callers something to decode, with a sub that matches no expected reply, in place
    // of reading all[0] from an empty vector.
    if (all.empty())
        return ServerMessage{0xFFFF, {}};
    EXPECT_EQ(all[0].sub, sub);
    return all[0];
}

std::vector<tagMyBetRecord> ServerHarness::TakeMyBets()
{
    const ServerMessage m = TakeOne(SUB_S_MY_BETS);
    // Whole records only: a cut or padded list fails here even if the decoder still returns
    // entries.
    EXPECT_EQ(m.data.size() % kMyBetRecordSize, 0u);
    return protocol::DecodeMyBetList(m.data);
}

std::vector<tagDrawRecord> ServerHarness::TakeHistory()
{
    const ServerMessage m = TakeOne(SUB_S_DRAW_HISTORY);
    EXPECT_EQ(m.data.size() % kDrawRecordSize, 0u);
    return protocol::DecodeDrawHistoryList(m.data);
}

std::vector<tagIssueBet> ServerHarness::TakeIssueBets()
{
    const ServerMessage m = TakeOne(SUB_S_ISSUE_BETS);
    EXPECT_EQ(m.data.size() % kIssueBetSize, 0u);
    return protocol::DecodeIssueBetList(m.data);
}

std::vector<tagKindInfo> ServerHarness::TakeKindInfo()
{
    const ServerMessage m = TakeOne(SUB_S_KIND_INFO);
    EXPECT_EQ(m.data.size() % kKindInfoSize, 0u);
    return protocol::DecodeKindInfoList(m.data);
}

// The caller names the sub, as the same record arrives both as an answer and as a push.
tagIssueStart ServerHarness::TakeIssueStart(uint16_t sub)
{
    const ServerMessage m = TakeOne(sub);
    tagIssueStart r;
    EXPECT_TRUE(protocol::DecodeIssueStart(m.data, r));
    return r;
}

// Keeps the order of arrival, so a comparison checks the sequence of messages as well as their
// kinds.
std::vector<uint16_t> Subs(const std::vector<ServerMessage>& messages)
{
    std::vector<uint16_t> subs;
    for (const ServerMessage& m : messages)
        subs.push_back(m.sub);
    return subs;
}
