/*
 * Passes drawing, logic, commands, timers and button events on to ZuvHgeWindow, and keeps the
 * hover position and confirm settings itself. User records and outgoing messages go through the
 * frame dialog, which is linked to the view in both directions by the dialog's SetZuvGameView.
 * Without that link a lookup gives null and a send gives false.
 */
#include "platform/tablehost/CZuvTablehostView.h"

#include "platform/tablehost/AddressCheck.h"

#include "gui/src/mouseevent.h"
#include "platform/tablehost/CTablehostDlg.h"

CZuvTablehostView::CZuvTablehostView() = default;

CZuvTablehostView::~CZuvTablehostView()
{
    // Clears the dialog's pointer so that it cannot call RectifyControl on a destroyed view. The
    // dialog in turn resets m_frameDlg through SetFrameDlg, which still works at this point.
    if (m_frameDlg != nullptr && m_frameDlg->GetZuvGameView() == this)
        m_frameDlg->SetZuvGameView(nullptr);
}

void CZuvTablehostView::draw(gui::Graphics* graphics)
{
    ZuvHgeWindow::draw(graphics);
}

void CZuvTablehostView::logic()
{
    ZuvHgeWindow::logic();
}

void CZuvTablehostView::drawExLayer(gui::Graphics* graphics)
{
    ZuvHgeWindow::drawExLayer(graphics);
}

void CZuvTablehostView::OnCommand(int id)
{
    ZuvHgeWindow::OnCommand(id);
}

void CZuvTablehostView::OnTimer(unsigned id)
{
    ZuvHgeWindow::OnTimer(id);
}

void CZuvTablehostView::InitResource()
{
}

void CZuvTablehostView::InitTowPlayerDest()
{
}

void CZuvTablehostView::EmptyViewHook()
{
}

WORD CZuvTablehostView::GetOwnChairID()
{
    return 0;
}

void CZuvTablehostView::RectifyControl(int width, int height)
{
    (void)width;
    (void)height;
}

bool CZuvTablehostView::CheckValidAddress()
{
    return AddressCheck::IsValidReadWrite(this, sizeof(*this));
}

void CZuvTablehostView::mouseExited(gui::MouseEvent& event)
{
    (void)event;
    m_mouseX = -1;
    m_mouseY = -1;
}

void CZuvTablehostView::mousePressed(gui::MouseEvent& event)
{
    ZuvHgeWindow::mousePressed(event);
}

void CZuvTablehostView::mouseReleased(gui::MouseEvent& event)
{
    ZuvHgeWindow::mouseReleased(event);
}

void CZuvTablehostView::mouseClicked(gui::MouseEvent& event)
{
    ZuvHgeWindow::mouseClicked(event);
}

void CZuvTablehostView::mouseMoved(gui::MouseEvent& event)
{
    // Events whose source is a child widget leave the stored position as it was, so the pointer is
    // not tracked over children.
    if (event.getSource() == this) {
        m_mouseX = event.getX();
        m_mouseY = event.getY();
    }
}

void CZuvTablehostView::mouseDragged(gui::MouseEvent& event)
{
    ZuvHgeWindow::mouseDragged(event);
}

const tagUserData* CZuvTablehostView::GetUserInfo(WORD chair) const
{
    return m_frameDlg != nullptr ? m_frameDlg->GetUserData(chair) : nullptr;
}

bool CZuvTablehostView::SendData(WORD sub, const void* data, WORD size, WORD mainCmd)
{
    return m_frameDlg != nullptr && m_frameDlg->SendData(sub, data, size, mainCmd);
}

void CZuvTablehostView::SetCyrmEnable(int kind, bool enable)
{
    m_cyrmKind = kind;
    m_cyrmEnable = enable;
}
