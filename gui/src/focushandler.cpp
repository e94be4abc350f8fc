/*
 * Tracks which registered widget has the focus and which ones hold the two modal roles, and tells
 * focus listeners about changes. Widgets enter through add, and both requestFocus and focusStep
 * choose only among those. State is changed before any listener is called, so a listener that
 * queries the handler or moves the focus again sees the new situation. The modal focus acts as a
 * filter: isInsideModal decides who may receive the focus while it is held. Widgets are held by
 * plain pointer and never deleted here, so remove must run before one dies.
 */
#include "gui/src/focushandler.h"

#include "gui/src/event.h"
#include "gui/src/exception.h"
#include "gui/src/focuslistener.h"
#include "gui/src/widget.h"

#include <algorithm>

namespace gui
{
    FocusHandler::FocusHandler()
        : mFocusedWidget(nullptr), mModalFocusedWidget(nullptr), mModalMouseInputFocusedWidget(nullptr)
    {
    }

    FocusHandler::~FocusHandler() {}

    // Walks up the parent chain from the widget, so the modal widget itself and its descendants at
    // any depth pass. Without a modal widget everything passes.
    bool FocusHandler::isInsideModal(const Widget* widget) const
    {
        if (mModalFocusedWidget == nullptr)
            return true;
        for (const Widget* w = widget; w != nullptr; w = w->getParent())
        {
            if (w == mModalFocusedWidget)
                return true;
        }
        return false;
    }

    void FocusHandler::requestFocus(Widget* widget)
    {
        // Asking again for the focused widget sends no events.
        if (widget == nullptr || widget == mFocusedWidget)
            return;
        // Searched by address before the pointer is used, so an unregistered widget is ignored
        // without being touched.
        if (std::find(mWidgets.begin(), mWidgets.end(), widget) == mWidgets.end())
            return;
        if (!widget->isFocusable() || !isInsideModal(widget))
            return;

        // The switch comes before the events: a focusLost listener calling getFocused already gets
        // the new widget, and a nested requestFocus starts from it.
        Widget* oldFocused = mFocusedWidget;
        mFocusedWidget = widget;

        if (oldFocused != nullptr)
        {
            Event focusEvent(oldFocused);
            distributeFocusLostEvent(focusEvent);
        }
        // The lost handler may have moved the focus again.
        if (mFocusedWidget == widget)
        {
            Event focusEvent(widget);
            distributeFocusGainedEvent(focusEvent);
        }
    }

    // A repeated request by the holder is accepted; there is one slot and no nesting, so another
    // widget has to wait for releaseModalFocus.
    void FocusHandler::requestModalFocus(Widget* widget)
    {
        if (mModalFocusedWidget != nullptr && mModalFocusedWidget != widget)
            throw Exception("Another widget already has modal focus.",
                            "gui::FocusHandler::requestModalFocus", "gui/src/focushandler", __LINE__);

        // Must be set before the check below, because isInsideModal reads it. Focus already inside
        // the modal widget stays where it is.
        mModalFocusedWidget = widget;
        if (mFocusedWidget != nullptr && !isInsideModal(mFocusedWidget))
            focusNone();
    }

    // Independent of the modal focus: this slot neither moves the focus nor limits who may request
    // it.
    void FocusHandler::requestModalMouseInputFocus(Widget* widget)
    {
        if (mModalMouseInputFocusedWidget != nullptr && mModalMouseInputFocusedWidget != widget)
            throw Exception("Another widget already has modal input focus.",
                            "gui::FocusHandler::requestModalMouseInputFocus", "gui/src/focushandler",
                            __LINE__);
        mModalMouseInputFocusedWidget = widget;
    }

    // A release by a widget that is not the holder does nothing. The focus is not given back to
    // whoever had it before the modal request.
    void FocusHandler::releaseModalFocus(Widget* widget)
    {
        if (mModalFocusedWidget == widget)
            mModalFocusedWidget = nullptr;
    }

    void FocusHandler::releaseModalMouseInputFocus(Widget* widget)
    {
        if (mModalMouseInputFocusedWidget == widget)
            mModalMouseInputFocusedWidget = nullptr;
    }

    bool FocusHandler::isFocused(const Widget* widget) const
    {
        return widget != nullptr && mFocusedWidget == widget;
    }

    Widget* FocusHandler::getFocused() const { return mFocusedWidget; }
    Widget* FocusHandler::getModalFocused() const { return mModalFocusedWidget; }
    Widget* FocusHandler::getModalMouseInputFocused() const { return mModalMouseInputFocusedWidget; }

    // Searches from the focused widget in the given direction, 1 or -1, and hands the first
    // eligible candidate to requestFocus, which sends the events.
    void FocusHandler::focusStep(int direction)
    {
        const int count = static_cast<int>(mWidgets.size());
        if (count == 0)
            return;

        int start = -1;
        for (int i = 0; i < count; ++i)
        {
            if (mWidgets[i] == mFocusedWidget)
            {
                start = i;
                break;
            }
        }
        // With nothing focused, start is placed so that the first step lands on index 0 going
        // forward, or on the last index going backward.
        if (start < 0)
            start = direction > 0 ? count - 1 : 0;

        // Running up to count brings the search back to start itself, which matters when a lone
        // widget is not focused yet.
        for (int step = 1; step <= count; ++step)
        {
            // The remainder of a negative number is negative in C++, hence the added count: with 3
            // widgets, start 0 and direction -1, step 1 gives -1, then 2.
            const int index = ((start + direction * step) % count + count) % count;
            Widget* candidate = mWidgets[index];
            if (candidate->isFocusable() && isInsideModal(candidate))
            {
                if (candidate != mFocusedWidget)
                    requestFocus(candidate);
                return;
            }
        }
    }

    void FocusHandler::focusNext() { focusStep(1); }
    void FocusHandler::focusPrevious() { focusStep(-1); }

    // Duplicates are dropped, so a widget keeps its first position in the stepping order.
    void FocusHandler::add(Widget* widget)
    {
        if (widget == nullptr)
            return;
        if (std::find(mWidgets.begin(), mWidgets.end(), widget) == mWidgets.end())
            mWidgets.push_back(widget);
    }

    void FocusHandler::remove(Widget* widget)
    {
        // The remaining widgets keep their relative order, and with it the stepping order.
        mWidgets.erase(std::remove(mWidgets.begin(), mWidgets.end(), widget), mWidgets.end());
        // Forgotten silently: the widget may be in the middle of being destroyed.
        if (mFocusedWidget == widget)
            mFocusedWidget = nullptr;
        if (mModalFocusedWidget == widget)
            mModalFocusedWidget = nullptr;
        if (mModalMouseInputFocusedWidget == widget)
            mModalMouseInputFocusedWidget = nullptr;
    }

    void FocusHandler::focusNone()
    {
        if (mFocusedWidget == nullptr)
            return;
        // Cleared before the event goes out, so listeners see no focused widget and a nested
        // focusNone returns at once.
        Widget* focused = mFocusedWidget;
        mFocusedWidget = nullptr;
        Event focusEvent(focused);
        distributeFocusLostEvent(focusEvent);
    }

    int FocusHandler::getWidgetCount() const { return static_cast<int>(mWidgets.size()); }

    void FocusHandler::distributeFocusLostEvent(const Event& focusEvent)
    {
        Widget* source = focusEvent.getSource();
        // A copy of the list, so a listener may add or remove listeners on the widget without
        // disturbing this loop. The same holds for focusGained.
        const Widget::FocusListenerList listeners = source->_getFocusListeners();
        for (FocusListener* listener : listeners)
            listener->focusLost(focusEvent);
    }

    void FocusHandler::distributeFocusGainedEvent(const Event& focusEvent)
    {
        Widget* source = focusEvent.getSource();
        const Widget::FocusListenerList listeners = source->_getFocusListeners();
        for (FocusListener* listener : listeners)
            listener->focusGained(focusEvent);
    }
}
