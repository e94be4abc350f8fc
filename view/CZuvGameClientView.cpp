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
    // The widgets, images and fonts made by InitResource live as long as the
    // process (their windows hold them); the embedded members go with the view.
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

void CZuvGameClientView::mousePressed(gui::MouseEvent& event)
{
    // Body clicks on the pages and the pop-up buttons come with the input work.
    CZuvTablehostView::mousePressed(event);
}

void CZuvGameClientView::mouseMoved(gui::MouseEvent& event)
{
    // The panels' hover effects come with the input work.
    CZuvTablehostView::mouseMoved(event);
}

// ---- Commands and timers ------------------------------------------------------

void CZuvGameClientView::OnCommand(int id)
{
    // The view's own commands come with the input work.
    CZuvTablehostView::OnCommand(id);
}

void CZuvGameClientView::OnTimer(unsigned id)
{
    // The countdown ticks come with the live-state work.
    CZuvTablehostView::OnTimer(id);
}

// ---- Countdown starters -------------------------------------------------------

namespace {

// Splits a countdown of whole seconds into seconds, minutes, hours and days.
void SplitCountdown(int32_t seconds, int32_t (&parts)[4])
{
    const int64_t t = seconds;
    const int64_t days = t / 86400;
    parts[3] = static_cast<int32_t>(days);
    parts[2] = static_cast<int32_t>(t / 3600 - days * 24);
    parts[1] = static_cast<int32_t>(t / 60 - (t / 3600) * 60);
    parts[0] = static_cast<int32_t>(t - (t / 60) * 60);
}

} // namespace

void CZuvGameClientView::StartCountdown(int kind)
{
    WithViewPanel(*this, kind, [this](auto& panel, const ViewKindInfo& info) {
        SplitCountdown(panel.CloseCountdown, panel.CountdownParts);
        SetTimer(info.closeTimer, 1000);
    });
}

void CZuvGameClientView::StartCountdown3D()
{
    StartCountdown(VIEW_3DCAI);
}

void CZuvGameClientView::StartCountdownChongQing()
{
    StartCountdown(VIEW_CHONGQING);
}

void CZuvGameClientView::StartCountdownZuvShiShiCai()
{
    StartCountdown(VIEW_ZUVSHISHICAI);
}

void CZuvGameClientView::StartCountdownShangHai()
{
    StartCountdown(VIEW_SHANGHAI);
}

void CZuvGameClientView::StartCountdownPaiLS()
{
    StartCountdown(VIEW_PAILS);
}

void CZuvGameClientView::StartMatchEndCountdown()
{
    SetTimer(IDT_MATCH_END, 1000);
}

// ---- Bet inputs -----------------------------------------------------------------

void CZuvGameClientView::ShowBetInputs(bool /*show*/)
{
    // Showing and hiding the inputs per tab comes with the input work.
}

void CZuvGameClientView::ClearBetSelection()
{
    // Clearing the selection of the page comes with the input work.
}
