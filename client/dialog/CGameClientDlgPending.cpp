// The game-message handlers and request senders that later work fills in: until
// then a message is answered false and a request sends nothing.
#include "client/dialog/CGameClientDlg.h"

bool CGameClientDlg::OnSubMyBets(const void* data, WORD size)
{
    (void)data;
    (void)size;
    return false;
}

bool CGameClientDlg::OnSubDrawHistory(const void* data, WORD size)
{
    (void)data;
    (void)size;
    return false;
}

bool CGameClientDlg::OnSubClaimResult(const void* data, WORD size)
{
    (void)data;
    (void)size;
    return false;
}

bool CGameClientDlg::OnSubIssueBets(const void* data, WORD size)
{
    (void)data;
    (void)size;
    return false;
}

LRESULT CGameClientDlg::OnQueryMyBets(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CGameClientDlg::OnClaimPrize(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CGameClientDlg::OnQueryDrawHistory(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CGameClientDlg::OnQueryIssueBets(WPARAM, LPARAM)
{
    return 0;
}
