/*
 * Stores the two display settings given at construction and supplies empty hook bodies, so a
 * derived view overrides only those it needs; the address check covers this base part alone.
 */
#include "platform/tablehost/CTablehostView.h"

#include "platform/tablehost/AddressCheck.h"

CTablehostView::CTablehostView(bool transparent, int bitsPerPixel)
    : m_transparent(transparent), m_bitsPerPixel(bitsPerPixel)
{
}

CTablehostView::~CTablehostView() = default;

void CTablehostView::EmptyViewHookA()
{
}

void CTablehostView::EmptyViewHookB(DWORD a, DWORD b)
{
    (void)a;
    (void)b;
}

void CTablehostView::EmptyViewHookC(DWORD a, DWORD b, DWORD c)
{
    (void)a;
    (void)b;
    (void)c;
}

bool CTablehostView::CheckValidAddress()
{
    return AddressCheck::IsValidReadWrite(this, sizeof(*this));
}
