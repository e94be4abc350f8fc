// Window messages that the main view sends to the game dialog (the
// application's main window); both parameters are always 0. The dialog's
// message map runs the matching request sender.
#pragma once

#include "platform/afx/AfxTypes.h"

constexpr UINT WM_SEND_READY = WM_USER + 0x64;
constexpr UINT WM_PLACE_BETS = WM_USER + 0x68;
constexpr UINT WM_SELECT_3DCAI = WM_USER + 0x69;
constexpr UINT WM_SELECT_CHONGQING = WM_USER + 0x6a;
constexpr UINT WM_QUERY_MY_BETS = WM_USER + 0x6b;
constexpr UINT WM_CLAIM_PRIZE = WM_USER + 0x6c;
constexpr UINT WM_QUERY_DRAW_HISTORY = WM_USER + 0x6d;
constexpr UINT WM_SELECT_ZUVSHISHICAI = WM_USER + 0x6e;
constexpr UINT WM_SELECT_SHANGHAI = WM_USER + 0x6f;
constexpr UINT WM_SELECT_PAILS = WM_USER + 0x70;
constexpr UINT WM_QUERY_ISSUE_BETS = WM_USER + 0x71;
