#pragma once

#include "gui/src/inputevent.h"

namespace gui
{
    // A mouse event; x and y are relative to the widget that receives it.
    // The frame library creates the events and sets type and button.
    class MouseEvent : public InputEvent
    {
    public:
        MouseEvent(Widget* source, bool isShiftPressed, bool isControlPressed, bool isAltPressed,
                   bool isMetaPressed, unsigned int type, unsigned int button, int x, int y,
                   int clickCount);

        unsigned int getType() const;
        unsigned int getButton() const;
        int getX() const;
        int getY() const;
        int getClickCount() const;

        // Types (the toolkit does not read them).
        enum
        {
            MOVED = 0,
            PRESSED,
            RELEASED,
            WHEEL_MOVED_DOWN,
            WHEEL_MOVED_UP,
            CLICKED,
            ENTERED,
            EXITED,
            DRAGGED
        };

        // Buttons; the toolkit's handlers act on LEFT only.
        enum
        {
            EMPTY = 0,
            LEFT = 1,
            RIGHT = 2,
            MIDDLE = 3
        };

    protected:
        unsigned int mType;
        unsigned int mButton;
        int mX;
        int mY;
        int mClickCount;
    };
}
