// The frame library's record of the game room the client was started for.
#pragma once

#include <cstddef>

#include "platform/afx/AfxTypes.h"

// Byte layout (little-endian, naturally aligned). The game reads the sub-kind
// (int32 at byte 80), the room kind (int32 at byte 100) and the gold selector
// (WORD at byte 108).
struct tagServerAttribute {
    WORD wKindID;              //   0 game kind
    WORD wServerID;            //   2 room id
    WORD wStationID;           //   4 station id
    WORD wChairCount;          //   6 chairs per table
    DWORD dwVideoAddr;         //   8
    BYTE cbHideUserInfo;       //  12
    BYTE cbReserved0[3];       //  13
    char szKindName[32];       //  16 game name (GBK)
    char szServerName[32];     //  48 room name (GBK)
    LONG lRoomSubKind;         //  80 sub-kind of the room (58, 59, 60 matter for kind 2)
    LONG lCellScore;           //  84
    LONG lRestrictScore;       //  88
    LONG lLessScore;           //  92
    LONG lMaxScore;            //  96
    LONG lRoomKind;            // 100 1..5 a lottery, 10 the my-guesses page
    DWORD dwServerRule;        // 104
    WORD wGoldField;           // 108 which gold balance of tagUserData is the player's
    WORD wReserved1;           // 110
};

static_assert(offsetof(tagServerAttribute, lRoomSubKind) == 80, "sub-kind at byte 80");
static_assert(offsetof(tagServerAttribute, lRoomKind) == 100, "room kind at byte 100");
static_assert(offsetof(tagServerAttribute, wGoldField) == 108, "gold selector at byte 108");
static_assert(sizeof(tagServerAttribute) == 112);
