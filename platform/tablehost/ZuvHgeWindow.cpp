/*
 * Cuts the toolkit window down to a bare container and turns button actions and timer ticks into
 * the virtual calls OnCommand and OnTimer. Timers are registered with the shared TimerService
 * under the window's pointer, so ids need to be unique only within one window.
 */
#include "platform/tablehost/ZuvHgeWindow.h"

#include "gui/src/actionevent.h"
#include "gui/src/graphics.h"
#include "gui/src/mouseevent.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/ZuvHgeButton.h"

ZuvHgeWindow::ZuvHgeWindow()
{
    setFrameSize(0);
    setMovable(false);
    setOpaque(false);
    setPadding(0);
    setTitleBarHeight(0);
}

ZuvHgeWindow::~ZuvHgeWindow()
{
    // The timer callbacks hold this pointer, so they must be gone before the window is.
    TimerService::Instance().KillAll(this);
    // The window's own children leave it as they go (their death reaches it
    // while it is still a whole container).
    m_owned.Release();
}

void ZuvHgeWindow::draw(gui::Graphics* graphics)
{
    drawChildren(graphics);
}

gui::Rectangle ZuvHgeWindow::getChildrenArea()
{
    return gui::Rectangle(0, 0, getWidth(), getHeight());
}

void ZuvHgeWindow::OnCommand(int id)
{
    (void)id;
}

void ZuvHgeWindow::OnTimer(unsigned id)
{
    (void)id;
}

void ZuvHgeWindow::drawExLayer(gui::Graphics* graphics)
{
    drawExLayerChildren(graphics);
}

void ZuvHgeWindow::action(const gui::ActionEvent& event)
{
    if (auto* button = dynamic_cast<ZuvHgeButton*>(event.getSource()))
        OnCommand(button->GetID());
}

// Left empty so that the base window's press handling does not run.
void ZuvHgeWindow::mousePressed(gui::MouseEvent& event)
{
    (void)event;
}

void ZuvHgeWindow::mouseDragged(gui::MouseEvent& event)
{
    (void)event;
}

void ZuvHgeWindow::SetTimer(unsigned id, unsigned ms)
{
    // The callback calls the virtual OnTimer, so a derived window receives its ticks by overriding
    // it.
    TimerService::Instance().Set(this, id, ms, [this](unsigned tickId) { OnTimer(tickId); });
}

void ZuvHgeWindow::KillTimer(unsigned id)
{
    TimerService::Instance().Kill(this, id);
}

bool ZuvHgeWindow::IsTimerRunning(unsigned id) const
{
    return TimerService::Instance().IsRunning(this, id);
}
