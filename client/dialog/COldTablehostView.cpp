/*
 * Fills in the frame's view base with fixed constructor arguments and hooks that do nothing; the
 * validity check passes this object's own address and size to AddressCheck.
 */
#include "client/dialog/COldTablehostView.h"

#include "platform/tablehost/AddressCheck.h"

COldTablehostView::COldTablehostView() : CTablehostView(true, 24)
{
}

COldTablehostView::~COldTablehostView() = default;

void COldTablehostView::EmptyViewHookA()
{
}

void COldTablehostView::EmptyViewHookB(DWORD a, DWORD b)
{
    (void)a;
    (void)b;
}

void COldTablehostView::EmptyViewHookC(DWORD a, DWORD b, DWORD c)
{
    (void)a;
    (void)b;
    (void)c;
}

bool COldTablehostView::CheckValidAddress()
{
    return AddressCheck::IsValidReadWrite(this, sizeof(*this));
}
