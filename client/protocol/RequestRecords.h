// The requests of the client, laid out as on the wire (little-endian, natural
// alignment, padding sent as 0). They are turned into bytes and back only by
// RequestCodec.h, never by casting.
#pragma once

#include <cstddef>
#include <cstdint>

#include "client/protocol/FixedText.h"
#include "client/protocol/GameProtocol.h"

// Sub-commands 2 and 9: the lottery kind as uint16.
struct RequestDate {
    WORD wLotteryKind = 0;
};

// Sub-command 1: the lottery kind as int32.
struct RequestDate32 {
    int32_t nLotteryKind = 0;
};

// Sub-command 10: one bet.
struct BetMessage {
    WORD wLotteryKind = 0;
    FixedText<20> szIssue;    // issue text
    FixedText<20> szNumbers;  // pick text
    WORD wBetCount = 0;
    float fOdds = 0.0f;       // odds in hundredths (195.0 = 1.95 times)
    WORD wBetType = 0;
    WORD wPosition = 0;
    WORD wAttribute = 0;
    WORD wSessionTag = 0;
};

// Sub-command 11: one page of the own bets.
struct QueryMessage {
    WORD wLotteryKind = 0;
    WORD wFilter = 0;
    WORD wPage = 0;
    WORD wPageSize = 0;
    WORD wSessionTag = 0;
    WORD wSubKind = 0;
};

// Sub-command 12: one page of past draws.
struct HistoryMessage {
    WORD wLotteryKind = 0;
    WORD wPage = 0;
    WORD wPageSize = 0;
};

// Sub-command 13: the claim of one own bet.
struct ReceiveMessage {
    WORD wLotteryKind = 0;
    DWORD dwRecordID = 0;
};

// Sub-command 14: the own bets of the previous issue.
struct BeiTouMessage {
    WORD wLotteryKind = 0;
    FixedText<20> szIssue;
};

static_assert(sizeof(RequestDate) == kRequestDateSize);
static_assert(sizeof(RequestDate32) == kRequestDate32Size);

static_assert(sizeof(BetMessage) == kBetMessageSize);
static_assert(offsetof(BetMessage, wLotteryKind) == 0);
static_assert(offsetof(BetMessage, szIssue) == 2);
static_assert(offsetof(BetMessage, szNumbers) == 22);
static_assert(offsetof(BetMessage, wBetCount) == 42);
static_assert(offsetof(BetMessage, fOdds) == 44);
static_assert(offsetof(BetMessage, wBetType) == 48);
static_assert(offsetof(BetMessage, wPosition) == 50);
static_assert(offsetof(BetMessage, wAttribute) == 52);
static_assert(offsetof(BetMessage, wSessionTag) == 54);

static_assert(sizeof(QueryMessage) == kQueryMessageSize);
static_assert(offsetof(QueryMessage, wLotteryKind) == 0);
static_assert(offsetof(QueryMessage, wFilter) == 2);
static_assert(offsetof(QueryMessage, wPage) == 4);
static_assert(offsetof(QueryMessage, wPageSize) == 6);
static_assert(offsetof(QueryMessage, wSessionTag) == 8);
static_assert(offsetof(QueryMessage, wSubKind) == 10);

static_assert(sizeof(HistoryMessage) == kHistoryMessageSize);
static_assert(offsetof(HistoryMessage, wLotteryKind) == 0);
static_assert(offsetof(HistoryMessage, wPage) == 2);
static_assert(offsetof(HistoryMessage, wPageSize) == 4);

static_assert(sizeof(ReceiveMessage) == kReceiveMessageSize);
static_assert(offsetof(ReceiveMessage, wLotteryKind) == 0);
static_assert(offsetof(ReceiveMessage, dwRecordID) == 4);

static_assert(sizeof(BeiTouMessage) == kBeiTouMessageSize);
static_assert(offsetof(BeiTouMessage, wLotteryKind) == 0);
static_assert(offsetof(BeiTouMessage, szIssue) == 2);
