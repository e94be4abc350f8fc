// The frame library's record of one user at the table.
#pragma once

#include <cstddef>

#include "platform/afx/AfxTypes.h"

// Byte layout (little-endian, naturally aligned); the game reads the two gold
// balances at bytes 168 and 172.
struct tagUserData {
    WORD wFaceID;              //   0 face picture
    BYTE cbGender;             //   2 0 unknown, 1 male, 2 female
    BYTE cbMemberOrder;        //   3 member level
    DWORD dwUserID;            //   4 platform user id
    DWORD dwGameID;            //   8 game id shown to players
    DWORD dwGroupID;           //  12 club id
    char szName[32];           //  16 nickname (GBK)
    char szGroupName[32];      //  48 club name (GBK)
    char szUnderWrite[64];     //  80 signature (GBK)
    WORD wTableID;             // 144 table number
    WORD wChairID;             // 146 chair at the table
    BYTE cbUserStatus;         // 148 free, sitting, ready, playing...
    BYTE cbReserved[3];        // 149
    LONG lScore;               // 152 score of the room
    LONG lWinCount;            // 156
    LONG lLostCount;           // 160
    LONG lExperience;          // 164
    LONG lGold;                // 168 gold balance (the usual field)
    LONG lRoomGold;            // 172 gold balance of gold-selector rooms
    LONG lInsureGold;          // 176 bank balance
};

static_assert(offsetof(tagUserData, wTableID) == 144);
static_assert(offsetof(tagUserData, lGold) == 168, "gold balance at byte 168");
static_assert(offsetof(tagUserData, lRoomGold) == 172, "gold balance at byte 172");
static_assert(sizeof(tagUserData) == 180);
