// Delivers the user's mouse and keys to the widget tree under the top window.
//
// Mouse: an event goes to the widget under the pointer (found layer by layer, as
// the containers hit-test: layer 1 and up before layer 0, the last added first)
// and then to each of its ancestors up to the top window. It is one event object
// on its way: x and y are re-based to each widget in turn, and what one widget
// consumes the next one sees consumed; delivery goes on after a consumption. The
// event's source stays the widget under the pointer. Disabled widgets are passed
// over (their ancestors still hear the event). A press on a widget that is not
// inside the main view (a pop-up, a child of the top window) also reaches the
// main view's listeners afterwards: the same event, with that widget as source.
// A release goes to the widget that took the press (and its ancestors); it is a
// click (mouseClicked) when the pointer is still over that widget. Entering and
// leaving, one event per widget, are reported as the widget under the pointer
// changes, also when a widget is hidden under a pointer that stands still
// (Refresh, every frame).
// Focus: a press on a focusable widget gives it the focus; a press on a widget
// that takes no focus leaves the focus where it is.
// Keys: to the focused widget, then to its ancestors while not consumed.
// Modal: while a modal root is set, only it and its descendants receive input.
#pragma once

#include <vector>

namespace gui {
class BasicContainer;
class FocusHandler;
class Widget;
class MouseEvent;
}

class InputDispatcher {
public:
    InputDispatcher(gui::BasicContainer* top, gui::FocusHandler* focus);

    void SetMainView(gui::Widget* view) { m_mainView = view; }
    void SetModalRoot(gui::Widget* root);
    gui::Widget* GetModalRoot() const { return m_modalRoot; }

    void MouseMove(int x, int y);
    void MousePress(int x, int y, unsigned button);
    void MouseRelease(int x, int y, unsigned button);
    void MouseWheel(int x, int y, bool up);
    // One key (gui::Key value); a press of a character key is its typing.
    void KeyPress(int key, bool shift = false, bool control = false, bool alt = false);
    void KeyRelease(int key, bool shift = false, bool control = false, bool alt = false);
    // Re-checks what is under the pointer (widgets hidden or moved since the last event).
    void Refresh();
    // Forgets every widget it holds on to (before the tree goes away).
    void Forget();

    int MouseX() const { return m_x; }
    int MouseY() const { return m_y; }
    // The deepest widget under (x, y), or null (outside the top window or the modal root).
    gui::Widget* WidgetAt(int x, int y) const;

private:
    using Chain = std::vector<gui::Widget*>;   // deepest first, the top window last
    // One mouse event on its way through the widgets (its position re-based to each).
    class Travelling;
    Chain ChainAt(int x, int y) const;
    Chain ChainOf(gui::Widget* widget) const;
    bool Accepts(gui::Widget* widget) const;
    void UpdateHover(const Chain& now);
    // One new event of type at screen (x, y), from source up the chain.
    void Deliver(const Chain& chain, gui::Widget* source, unsigned type, unsigned button, int x, int y,
                 int clicks);
    void Deliver(const Chain& chain, Travelling& event, int x, int y);
    // The event, re-based to target, to target's listeners.
    void DeliverTo(gui::Widget* target, Travelling& event, int x, int y);

    gui::BasicContainer* m_top;
    gui::FocusHandler* m_focus;
    gui::Widget* m_mainView = nullptr;
    gui::Widget* m_modalRoot = nullptr;
    Chain m_hover;
    gui::Widget* m_pressed = nullptr;
    unsigned m_pressedButton = 0;
    int m_x = -1;
    int m_y = -1;
};
