// The game protocol with the game server: main command, sub-commands in both
// directions, record sizes, list caps and codes. The records are in
// RequestRecords.h and ReplyRecords.h; all traffic is encoded and decoded by
// RequestCodec.h and ReplyCodec.h.
#pragma once

#include <cstdint>

#include "platform/afx/AfxTypes.h"

// Main command of every game message.
constexpr WORD MAIN_CMD_GAME = 100;

// Client to server.
constexpr WORD SUB_C_REQUEST_ISSUE = 1;      // RequestDate32 (int32 kind), 4 bytes
constexpr WORD SUB_C_REQUEST_DRAW = 2;       // RequestDate (uint16 kind), 2 bytes
constexpr WORD SUB_C_SELECT_LOTTERY = 9;     // RequestDate, 2 bytes
constexpr WORD SUB_C_BET = 10;               // BetMessage, 56 bytes
constexpr WORD SUB_C_QUERY_MY_BETS = 11;     // QueryMessage, 12 bytes
constexpr WORD SUB_C_QUERY_HISTORY = 12;     // HistoryMessage, 6 bytes
constexpr WORD SUB_C_CLAIM_PRIZE = 13;       // ReceiveMessage, 8 bytes
constexpr WORD SUB_C_QUERY_ISSUE_BETS = 14;  // BeiTouMessage, 22 bytes

// Server to client.
constexpr WORD SUB_S_SESSION_TIME = 0;    // tagSessionTime, exactly 8 bytes
constexpr WORD SUB_S_KIND_INFO = 9;       // tagKindInfo list, 62 per record
constexpr WORD SUB_S_BET_RESULT = 10;     // int32 bet result code, exactly 4 bytes
constexpr WORD SUB_S_MY_BETS = 11;        // tagMyBetRecord list, 108 per record
constexpr WORD SUB_S_DRAW_HISTORY = 12;   // tagDrawRecord list, 60 per record
constexpr WORD SUB_S_CLAIM_RESULT = 13;   // int32 claim result code, exactly 4 bytes
constexpr WORD SUB_S_ISSUE_BETS = 14;     // tagIssueBet list, 76 per record
constexpr WORD SUB_S_ISSUE_START = 101;   // tagIssueStart, exactly 48 bytes
constexpr WORD SUB_S_ISSUE_START2 = 102;  // the same as 101
constexpr WORD SUB_S_ISSUE_NUMBER = 103;  // tagIssueNumber, exactly 21 bytes
constexpr WORD SUB_S_ODDS_TABLE = 105;    // OddsTable, exactly 168 bytes

// Sizes on the wire.
constexpr size_t kRequestDateSize = 2;
constexpr size_t kRequestDate32Size = 4;
constexpr size_t kBetMessageSize = 56;
constexpr size_t kQueryMessageSize = 12;
constexpr size_t kHistoryMessageSize = 6;
constexpr size_t kReceiveMessageSize = 8;
constexpr size_t kBeiTouMessageSize = 22;
constexpr size_t kSessionTimeSize = 8;
constexpr size_t kKindInfoSize = 62;
constexpr size_t kResultCodeSize = 4;
constexpr size_t kMyBetRecordSize = 108;
constexpr size_t kDrawRecordSize = 60;
constexpr size_t kIssueBetSize = 76;
constexpr size_t kIssueStartSize = 48;
constexpr size_t kIssueNumberSize = 21;
constexpr size_t kOddsTableSize = 168;

// The most records of a list reply that the client uses; the rest are ignored.
constexpr size_t kMaxKindInfoRecords = 11;   // the draw and ten winners
constexpr size_t kMaxMyBetRecords = 10;      // one page of own bets
constexpr size_t kMaxDrawRecords = 11;       // one page of past draws
constexpr size_t kMaxIssueBetRecords = 20;   // the bet list of the previous issue

// Page sizes the client asks for.
constexpr WORD kMyBetsPageSize = 10;
constexpr WORD kHistoryPageSize = 11;

// Lottery kinds, the first field of every request.
constexpr int LOTTERY_3DCAI = 1;
constexpr int LOTTERY_CHONGQING = 2;
constexpr int LOTTERY_ZUVSHISHICAI = 3;
constexpr int LOTTERY_SHANGHAI = 4;
constexpr int LOTTERY_PAILS = 5;

// Play types (wBetType).
constexpr WORD BET_TYPE_DANZHU = 1;   // 单码
constexpr WORD BET_TYPE_DINGWEI = 2;  // 定位
constexpr WORD BET_TYPE_ZUSAN = 3;    // 组三
constexpr WORD BET_TYPE_ZULIU = 4;    // 组六
constexpr WORD BET_TYPE_LIANGMA = 5;  // 两码
constexpr WORD BET_TYPE_DAXIAO = 6;   // 大小 (one grid cell)

// Bet result codes (sub-command 10 reply).
constexpr int32_t BET_RESULT_OK = 0;
constexpr int32_t BET_RESULT_NO_GOLD = 1;
constexpr int32_t BET_RESULT_SPECIAL = 2;
constexpr int32_t BET_RESULT_PLAYING = 3;
constexpr int32_t BET_RESULT_BAD_INPUT = 4;
constexpr int32_t BET_RESULT_OVER_LIMIT = 5;

// Claim result codes (sub-command 13 reply); any other value is a failure.
constexpr int32_t CLAIM_RESULT_OK = 0;
constexpr int32_t CLAIM_RESULT_ALREADY = -1;
