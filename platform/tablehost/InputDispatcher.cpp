/*
 * Turns pointer and key input into listener calls that climb from the deepest widget towards the
 * top window. A press, release or wheel turn at a new position first runs as a move, so entering
 * and leaving are reported before it. The hovered and pressed widgets are kept between calls as
 * plain pointers, and a listener may delete widgets at any time, so these are tested with
 * widgetExists before they are used again.
 */
#include "platform/tablehost/InputDispatcher.h"

#include <algorithm>
#include <list>

#include "gui/src/basiccontainer.h"
#include "gui/src/focushandler.h"
#include "gui/src/key.h"
#include "gui/src/keyevent.h"
#include "gui/src/keylistener.h"
#include "gui/src/mouseevent.h"
#include "gui/src/mouselistener.h"
#include "gui/src/widget.h"

// A mouse event whose position the dispatcher re-bases as it travels; it adds
// nothing to what a listener sees.
class InputDispatcher::Travelling : public gui::MouseEvent {
public:
    using gui::MouseEvent::MouseEvent;
    void MoveTo(int x, int y)
    {
        mX = x;
        mY = y;
    }
};

InputDispatcher::InputDispatcher(gui::BasicContainer* top, gui::FocusHandler* focus) : m_top(top), m_focus(focus)
{
}

// Dropping the press means that a button held down while the modal root changes yields no click on
// release. The refresh then tells the hovered widgets outside the new root that the pointer has
// left them.
void InputDispatcher::SetModalRoot(gui::Widget* root)
{
    m_modalRoot = root;
    m_pressed = nullptr;
    Refresh();
}

// Sends no leaving events; the pointer position, the top window and the focus handler stay as they
// are.
void InputDispatcher::Forget()
{
    m_hover.clear();
    m_pressed = nullptr;
    m_mainView = nullptr;
    m_modalRoot = nullptr;
}

// Built from the parents and not from the pointer, so a drag or release reaches the pressed widget
// even when the pointer is elsewhere.
InputDispatcher::Chain InputDispatcher::ChainOf(gui::Widget* widget) const
{
    Chain chain;
    for (gui::Widget* w = widget; w != nullptr; w = w->getParent()) {
        chain.push_back(w);
        if (w == m_top)
            break;
    }
    return chain;
}

InputDispatcher::Chain InputDispatcher::ChainAt(int x, int y) const
{
    Chain down;   // top first
    if (m_top == nullptr || !m_top->isVisible())
        return {};
    const gui::Rectangle& d = m_top->getDimension();
    int lx = x - d.x;
    int ly = y - d.y;
    // The right and bottom edges are exclusive: a window 800 wide takes lx from 0 to 799.
    if (lx < 0 || ly < 0 || lx >= d.width || ly >= d.height)
        return {};
    gui::Widget* current = m_top;
    down.push_back(current);
    while (true) {
        gui::Widget* child = current->getWidgetAt(lx, ly);
        // A hidden child ends the descent, which leaves its parent as the deepest widget.
        if (child == nullptr || child == current || !child->isVisible())
            break;
        gui::Rectangle area = current->getChildrenArea();
        // Child positions count from the parent's children area. With the top window at (0, 0), an
        // area at (2, 20) and a child at (100, 50), the pointer (110, 80) becomes (8, 10) inside
        // the child.
        lx -= area.x + child->getX();
        ly -= area.y + child->getY();
        down.push_back(child);
        current = child;
    }
    Chain chain(down.rbegin(), down.rend());
    // Outside the modal root the chain is empty, which callers treat as nothing under the pointer:
    // no hover, no move and no press.
    if (m_modalRoot != nullptr && std::find(chain.begin(), chain.end(), m_modalRoot) == chain.end())
        return {};
    return chain;
}

gui::Widget* InputDispatcher::WidgetAt(int x, int y) const
{
    Chain chain = ChainAt(x, y);
    return chain.empty() ? nullptr : chain.front();
}

// Existence is tested first, because isEnabled on a deleted widget would read freed memory.
bool InputDispatcher::Accepts(gui::Widget* widget) const
{
    return gui::Widget::widgetExists(widget) && widget->isEnabled();
}

void InputDispatcher::DeliverTo(gui::Widget* target, Travelling& event, int x, int y)
{
    if (!Accepts(target))
        return;
    int ax = 0, ay = 0;
    target->getAbsolutePosition(ax, ay);
    // Screen (110, 80) on a widget whose absolute position is (102, 70) is seen by its listeners
    // as (8, 10).
    event.MoveTo(x - ax, y - ay);
    // A copy: a listener may change the list.
    std::list<gui::MouseListener*> listeners = target->_getMouseListeners();
    for (gui::MouseListener* l : listeners) {
        // The listener before this one may have deleted the target.
        if (!gui::Widget::widgetExists(target))
            return;
        switch (event.getType()) {
        case gui::MouseEvent::MOVED: l->mouseMoved(event); break;
        case gui::MouseEvent::PRESSED: l->mousePressed(event); break;
        case gui::MouseEvent::RELEASED: l->mouseReleased(event); break;
        case gui::MouseEvent::WHEEL_MOVED_DOWN: l->mouseWheelMovedDown(event); break;
        case gui::MouseEvent::WHEEL_MOVED_UP: l->mouseWheelMovedUp(event); break;
        case gui::MouseEvent::CLICKED: l->mouseClicked(event); break;
        case gui::MouseEvent::ENTERED: l->mouseEntered(event); break;
        case gui::MouseEvent::EXITED: l->mouseExited(event); break;
        case gui::MouseEvent::DRAGGED: l->mouseDragged(event); break;
        default: break;
        }
    }
}

void InputDispatcher::Deliver(const Chain& chain, gui::Widget* source, unsigned type, unsigned button, int x, int y,
                              int clicks)
{
    Travelling event(source, false, false, false, false, type, button, x, y, clicks);
    Deliver(chain, event, x, y);
}

void InputDispatcher::Deliver(const Chain& chain, Travelling& event, int x, int y)
{
    for (gui::Widget* w : chain) {
        // The source is tested as well, since the event still points to it: once it is deleted,
        // the remaining ancestors hear nothing.
        if (!gui::Widget::widgetExists(w) || !gui::Widget::widgetExists(event.getSource()))
            return;
        DeliverTo(w, event, x, y);
    }
}

// Compares the old and new chains and reports only the differences. From {button, panel, top} to
// {label, panel, top}, the button is left and the label entered, while panel and top hear nothing.
// Leaving runs deepest first, entering outermost first.
void InputDispatcher::UpdateHover(const Chain& now)
{
    Chain old = m_hover;
    // Stored before any listener runs, so a listener that causes another hover update compares
    // against the new chain.
    m_hover = now;
    for (gui::Widget* w : old)
        if (gui::Widget::widgetExists(w) && std::find(now.begin(), now.end(), w) == now.end()) {
            // Leaving is told even to a widget that was hidden or disabled meanwhile.
            int ax = 0, ay = 0;
            w->getAbsolutePosition(ax, ay);
            gui::MouseEvent event(w, false, false, false, false, gui::MouseEvent::EXITED, 0, m_x - ax, m_y - ay, 0);
            std::list<gui::MouseListener*> listeners = w->_getMouseListeners();
            for (gui::MouseListener* l : listeners) {
                if (!gui::Widget::widgetExists(w))
                    break;
                l->mouseExited(event);
            }
        }
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (std::find(old.begin(), old.end(), *it) == old.end()) {
            Travelling event(*it, false, false, false, false, gui::MouseEvent::ENTERED, 0, m_x, m_y, 0);
            DeliverTo(*it, event, m_x, m_y);
        }
}

void InputDispatcher::Refresh()
{
    // The position starts at (-1, -1), so until the first mouse event there is nothing to check. A
    // remaining hover still goes through, so that its widgets are told of leaving.
    if (m_x < 0 && m_y < 0 && m_hover.empty())
        return;
    UpdateHover(ChainAt(m_x, m_y));
}

void InputDispatcher::MouseMove(int x, int y)
{
    m_x = x;
    m_y = y;
    Chain chain = ChainAt(x, y);
    UpdateHover(chain);
    // While a press is held, its widget gets drags in place of moves, wherever the pointer is. If
    // that widget has been deleted, the move is delivered normally.
    if (m_pressed != nullptr && gui::Widget::widgetExists(m_pressed)) {
        Deliver(ChainOf(m_pressed), m_pressed, gui::MouseEvent::DRAGGED, m_pressedButton, x, y, 0);
        return;
    }
    if (!chain.empty())
        Deliver(chain, chain.front(), gui::MouseEvent::MOVED, 0, x, y, 0);
}

void InputDispatcher::MousePress(int x, int y, unsigned button)
{
    if (x != m_x || y != m_y)
        MouseMove(x, y);
    // Tested again after the move, whose listeners may have hidden, moved or deleted widgets.
    Chain chain = ChainAt(x, y);
    if (chain.empty())
        return;
    gui::Widget* source = chain.front();
    // Focus changes before the press is delivered, so press listeners already see the new focus.
    if (m_focus != nullptr && source->isFocusable())
        source->requestFocus();
    m_pressed = source;
    m_pressedButton = button;
    // Built here and not by the other Deliver, because the event is needed again for the main view
    // below.
    Travelling event(source, false, false, false, false, gui::MouseEvent::PRESSED, button, x, y, 1);
    Deliver(chain, event, x, y);
    // A press on a pop-up also reaches the main view, after the pop-up's own
    // handlers: the same event, consumed or not.
    if (m_mainView != nullptr && gui::Widget::widgetExists(m_mainView) && gui::Widget::widgetExists(source) &&
        std::find(chain.begin(), chain.end(), m_mainView) == chain.end() && m_mainView->isVisible() &&
        (m_modalRoot == nullptr || m_modalRoot == m_mainView))
        DeliverTo(m_mainView, event, x, y);
}

void InputDispatcher::MouseRelease(int x, int y, unsigned button)
{
    if (x != m_x || y != m_y)
        MouseMove(x, y);
    gui::Widget* pressed = m_pressed;
    // Cleared before any listener runs, so that input or a modal change started by a release
    // handler finds no press in progress.
    m_pressed = nullptr;
    // Taken before the release is delivered: a release handler that moves or hides the widget does
    // not cancel its click.
    Chain under = ChainAt(x, y);
    if (pressed != nullptr && gui::Widget::widgetExists(pressed)) {
        Deliver(ChainOf(pressed), pressed, gui::MouseEvent::RELEASED, button, x, y, 1);
        if (!under.empty() && under.front() == pressed && gui::Widget::widgetExists(pressed))
            Deliver(ChainOf(pressed), pressed, gui::MouseEvent::CLICKED, button, x, y, 1);
        return;
    }
    // With no surviving pressed widget, the release goes to what is under the pointer and no click
    // follows.
    if (!under.empty())
        Deliver(under, under.front(), gui::MouseEvent::RELEASED, button, x, y, 1);
}

void InputDispatcher::MouseWheel(int x, int y, bool up)
{
    if (x != m_x || y != m_y)
        MouseMove(x, y);
    // The wheel follows the pointer, not the focus or a held press.
    Chain chain = ChainAt(x, y);
    if (!chain.empty())
        Deliver(chain, chain.front(), up ? gui::MouseEvent::WHEEL_MOVED_UP : gui::MouseEvent::WHEEL_MOVED_DOWN, 0,
                x, y, 0);
}

namespace {

void DeliverKey(gui::Widget* focused, gui::Widget* top, gui::Widget* modal, unsigned type, int key, bool shift,
                bool control, bool alt)
{
    if (focused == nullptr || !gui::Widget::widgetExists(focused))
        return;
    // With a modal root set, a focused widget outside it gets no keys at all; the key is dropped,
    // not redirected to the modal root.
    if (modal != nullptr) {
        bool inside = false;
        for (gui::Widget* w = focused; w != nullptr; w = w->getParent())
            if (w == modal)
                inside = true;
        if (!inside)
            return;
    }
    gui::KeyEvent event(focused, shift, control, alt, false, type, false, gui::Key(key));
    // Consumption is checked between widgets, so the remaining listeners of the consuming widget
    // are still called.
    for (gui::Widget* w = focused; w != nullptr && !event.isConsumed(); w = w->getParent()) {
        // Unlike the mouse, where a disabled widget is passed over, a disabled widget here ends
        // the walk and its ancestors do not hear the key.
        if (!gui::Widget::widgetExists(w) || !w->isEnabled())
            break;
        std::list<gui::KeyListener*> listeners = w->_getKeyListeners();
        for (gui::KeyListener* l : listeners) {
            if (!gui::Widget::widgetExists(w))
                return;
            if (type == gui::KeyEvent::PRESSED)
                l->keyPressed(event);
            else
                l->keyReleased(event);
        }
        if (w == top)
            break;
    }
}

} // namespace

void InputDispatcher::KeyPress(int key, bool shift, bool control, bool alt)
{
    if (m_focus != nullptr)
        DeliverKey(m_focus->getFocused(), m_top, m_modalRoot, gui::KeyEvent::PRESSED, key, shift, control, alt);
}

// The focus is read anew, so if a key press moved it, the release goes to the newly focused
// widget.
void InputDispatcher::KeyRelease(int key, bool shift, bool control, bool alt)
{
    if (m_focus != nullptr)
        DeliverKey(m_focus->getFocused(), m_top, m_modalRoot, gui::KeyEvent::RELEASED, key, shift, control, alt);
}
