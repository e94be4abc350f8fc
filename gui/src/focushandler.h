#pragma once

#include <vector>

namespace gui
{
    class Event;
    class Widget;

    // The focus handler of one widget tree. Give it to the top widget with
    // top->_setFocusHandler(&handler); containers hand it on to every child
    // they hold (and to children added later), and each widget registers
    // itself with add() and unregisters with remove() when it leaves the tree
    // or dies.
    //
    // It keeps the focused widget, the modal-focus widget and the modal
    // mouse-input widget, and sends focusGained / focusLost to the focus
    // listeners of the widgets that gain and lose the focus. remove() forgets
    // the widget everywhere without telling it (it may be being destroyed).
    //
    // The order of the virtual operations is fixed (slot 0 the destructor).
    class FocusHandler
    {
    public:
        FocusHandler();
        virtual ~FocusHandler();                                      // 0

        // Focuses the widget if it is focusable, known to this handler and
        // allowed by the modal focus; the old focused widget gets focusLost,
        // the new one focusGained.
        virtual void requestFocus(Widget* widget);                    // 1
        // Throws gui::Exception when another widget holds the modal focus.
        // Takes the focus away from a widget outside the modal one.
        virtual void requestModalFocus(Widget* widget);               // 2
        virtual void requestModalMouseInputFocus(Widget* widget);     // 3
        virtual void releaseModalFocus(Widget* widget);               // 4
        virtual void releaseModalMouseInputFocus(Widget* widget);     // 5
        virtual bool isFocused(const Widget* widget) const;           // 6
        virtual Widget* getFocused() const;                           // 7
        virtual Widget* getModalFocused() const;                      // 8
        virtual Widget* getModalMouseInputFocused() const;            // 9
        // The next (previous) focusable widget in order of add, wrapping once.
        virtual void focusNext();                                     // 10
        virtual void focusPrevious();                                 // 11
        virtual void add(Widget* widget);                             // 12
        virtual void remove(Widget* widget);                          // 13
        // Takes the focus away (focusLost to the widget that had it).
        virtual void focusNone();                                     // 14

        // Number of widgets registered.
        int getWidgetCount() const;

    protected:
        void distributeFocusGainedEvent(const Event& focusEvent);
        void distributeFocusLostEvent(const Event& focusEvent);
        // The widget is the modal-focus widget or lies inside it.
        bool isInsideModal(const Widget* widget) const;
        void focusStep(int direction);

        std::vector<Widget*> mWidgets;
        Widget* mFocusedWidget;
        Widget* mModalFocusedWidget;
        Widget* mModalMouseInputFocusedWidget;
    };
}
