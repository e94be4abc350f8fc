// The replies of the server, laid out as on the wire (little-endian, natural
// alignment). The client fills them only through ReplyCodec.h, field by field
// from the payload, never by casting the payload.
#pragma once

#include <cstddef>
#include <cstdint>

#include "client/protocol/FixedText.h"
#include "client/protocol/GameProtocol.h"

// Sub-command 0: the session tag and the match time.
struct tagSessionTime {
    WORD wSessionTag = 0;
    int32_t nRemainSeconds = 0;
};

// Sub-command 9, per record: record 0 the latest draw, records 1.. the winners.
struct tagKindInfo {
    WORD wReserved = 0;
    FixedText<20> szIssue;    // record 0: issue text of the draw
    FixedText<20> szNumbers;  // record 0: draw text; later records: the winner's name
    FixedText<20> szWinGold;  // later records: the gold won, decimal
};

// Sub-command 11, per record: one own bet.
struct tagMyBetRecord {
    DWORD dwRecordID = 0;
    FixedText<20> szBetTime;
    FixedText<20> szIssue;
    FixedText<20> szNumbers;  // pick text
    WORD wBetType = 0;
    int32_t nAmount = 0;
    int32_t nBetCount = 0;
    float fOdds = 0.0f;       // plain multiplier (1.95)
    FixedText<20> szDrawNumbers;
    WORD wDrawn = 0;
    BYTE cbWon = 0;
    BYTE cbClaimed = 0;
    WORD wPosition = 0;
    WORD wAttribute = 0;
};

// Sub-command 12, per record: one past draw.
struct tagDrawRecord {
    FixedText<20> szIssue;
    FixedText<20> szNumbers;
    FixedText<20> szDrawTime;
};

// Sub-command 14, per record: one own bet of the previous issue.
struct tagIssueBet {
    FixedText<20> szNumbers;
    int32_t nBetCount = 0;
    WORD wBetType = 0;
    WORD wAttribute = 0;
    WORD wPosition = 0;
    float fOdds = 0.0f;       // plain multiplier
    FixedText<20> szIssue;
    FixedText<20> szDrawNumbers;
};

// Sub-commands 101 and 102: the issue open for bets.
struct tagIssueStart {
    FixedText<20> szIssue;
    FixedText<20> szLastIssue;
    int32_t nSeconds = 0;
    BYTE bBetClosed = 0;
};

// Sub-command 103.
struct tagIssueNumber {
    FixedText<21> szIssue;
};

// Sub-command 105: odds in hundredths and the bet ceilings.
struct OddsTable {
    int32_t nDaXiao = 0;
    int32_t nDaXiaoPermit = 0;
    int32_t nDanZhu = 0;
    int32_t nLiangMa = 0;
    int32_t nDanZhuPermit = 0;
    int32_t nLiangMaPermit = 0;
    int32_t nDingWei[3] = {};
    int32_t nDingWeiPermit[3] = {};
    int32_t nZuSan[9] = {};
    int32_t nZuSanPermit[9] = {};
    int32_t nZuLiu[6] = {};
    int32_t nZuLiuPermit[6] = {};
};

static_assert(sizeof(tagSessionTime) == kSessionTimeSize);
static_assert(offsetof(tagSessionTime, wSessionTag) == 0);
static_assert(offsetof(tagSessionTime, nRemainSeconds) == 4);

static_assert(sizeof(tagKindInfo) == kKindInfoSize);
static_assert(offsetof(tagKindInfo, wReserved) == 0);
static_assert(offsetof(tagKindInfo, szIssue) == 2);
static_assert(offsetof(tagKindInfo, szNumbers) == 22);
static_assert(offsetof(tagKindInfo, szWinGold) == 42);

static_assert(sizeof(tagMyBetRecord) == kMyBetRecordSize);
static_assert(offsetof(tagMyBetRecord, dwRecordID) == 0);
static_assert(offsetof(tagMyBetRecord, szBetTime) == 4);
static_assert(offsetof(tagMyBetRecord, szIssue) == 24);
static_assert(offsetof(tagMyBetRecord, szNumbers) == 44);
static_assert(offsetof(tagMyBetRecord, wBetType) == 64);
static_assert(offsetof(tagMyBetRecord, nAmount) == 68);
static_assert(offsetof(tagMyBetRecord, nBetCount) == 72);
static_assert(offsetof(tagMyBetRecord, fOdds) == 76);
static_assert(offsetof(tagMyBetRecord, szDrawNumbers) == 80);
static_assert(offsetof(tagMyBetRecord, wDrawn) == 100);
static_assert(offsetof(tagMyBetRecord, cbWon) == 102);
static_assert(offsetof(tagMyBetRecord, cbClaimed) == 103);
static_assert(offsetof(tagMyBetRecord, wPosition) == 104);
static_assert(offsetof(tagMyBetRecord, wAttribute) == 106);

static_assert(sizeof(tagDrawRecord) == kDrawRecordSize);
static_assert(offsetof(tagDrawRecord, szIssue) == 0);
static_assert(offsetof(tagDrawRecord, szNumbers) == 20);
static_assert(offsetof(tagDrawRecord, szDrawTime) == 40);

static_assert(sizeof(tagIssueBet) == kIssueBetSize);
static_assert(offsetof(tagIssueBet, szNumbers) == 0);
static_assert(offsetof(tagIssueBet, nBetCount) == 20);
static_assert(offsetof(tagIssueBet, wBetType) == 24);
static_assert(offsetof(tagIssueBet, wAttribute) == 26);
static_assert(offsetof(tagIssueBet, wPosition) == 28);
static_assert(offsetof(tagIssueBet, fOdds) == 32);
static_assert(offsetof(tagIssueBet, szIssue) == 36);
static_assert(offsetof(tagIssueBet, szDrawNumbers) == 56);

static_assert(sizeof(tagIssueStart) == kIssueStartSize);
static_assert(offsetof(tagIssueStart, szIssue) == 0);
static_assert(offsetof(tagIssueStart, szLastIssue) == 20);
static_assert(offsetof(tagIssueStart, nSeconds) == 40);
static_assert(offsetof(tagIssueStart, bBetClosed) == 44);

static_assert(sizeof(tagIssueNumber) == kIssueNumberSize);

static_assert(sizeof(OddsTable) == kOddsTableSize);
static_assert(offsetof(OddsTable, nDaXiao) == 0);
static_assert(offsetof(OddsTable, nDaXiaoPermit) == 4);
static_assert(offsetof(OddsTable, nDanZhu) == 8);
static_assert(offsetof(OddsTable, nLiangMa) == 12);
static_assert(offsetof(OddsTable, nDanZhuPermit) == 16);
static_assert(offsetof(OddsTable, nLiangMaPermit) == 20);
static_assert(offsetof(OddsTable, nDingWei) == 24);
static_assert(offsetof(OddsTable, nDingWeiPermit) == 36);
static_assert(offsetof(OddsTable, nZuSan) == 48);
static_assert(offsetof(OddsTable, nZuSanPermit) == 84);
static_assert(offsetof(OddsTable, nZuLiu) == 120);
static_assert(offsetof(OddsTable, nZuLiuPermit) == 144);
