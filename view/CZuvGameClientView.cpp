// CZuvGameClientView: construction, the page value, and the library hooks that
// have nothing of their own to do.
#include "view/CZuvGameClientView.h"

#include <cstring>

#include "platform/tablehost/AddressCheck.h"
#include "view/CZuvGameClientViewPanels.h"
#include "view/ViewKindTable.h"

CZuvGameClientView::CZuvGameClientView()
{
    // Every scalar starts at its in-class value; the widgets come with InitResource.
    // The frame shows the view over its whole window.
    setSize(kViewWidth, kViewHeight);
    std::memset(MyBetRecords, 0, sizeof MyBetRecords);
    SetViewKind(VIEW_CHONGQING);
}

CZuvGameClientView::~CZuvGameClientView()
{
    // The embedded members go first, in the reverse order of their declaration;
    // the widgets, images and fonts that InitResource made are then released by
    // the window base (ZuvHgeWindow), newest first.
}

void CZuvGameClientView::SetViewKind(int kind)
{
    ViewKind = kind;
}

void CZuvGameClientView::logic()
{
    CZuvTablehostView::logic();
}

void CZuvGameClientView::EmptyViewHook()
{
}

WORD CZuvGameClientView::GetOwnChairID()
{
    return 0;
}

void CZuvGameClientView::RectifyControl(int /*width*/, int /*height*/)
{
    // The view's children are placed by their own code; there is no native
    // window to reposition here.
}

bool CZuvGameClientView::CheckValidAddress()
{
    return AddressCheck::IsValidReadWrite(this, sizeof(*this));
}

void CZuvGameClientView::OnAnimationEventA(int32_t /*a*/, int32_t /*b*/)
{
}

void CZuvGameClientView::OnAnimationEventB(int32_t /*a*/)
{
}

// ---- Mouse ------------------------------------------------------------------

void CZuvGameClientView::mouseExited(gui::MouseEvent& event)
{
    CZuvTablehostView::mouseExited(event);
}

void CZuvGameClientView::mouseReleased(gui::MouseEvent& event)
{
    CZuvTablehostView::mouseReleased(event);
}

void CZuvGameClientView::mouseClicked(gui::MouseEvent& event)
{
    CZuvTablehostView::mouseClicked(event);
}

void CZuvGameClientView::mouseDragged(gui::MouseEvent& event)
{
    CZuvTablehostView::mouseDragged(event);
}


// ---- Commands and timers ------------------------------------------------------


// ---- Bet inputs -----------------------------------------------------------------

