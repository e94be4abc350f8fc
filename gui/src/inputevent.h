/*
 * Adds modifier state and a consumed flag to Event, as the shared base of the key and mouse
 * events.
 */
#pragma once

#include "gui/src/event.h"

namespace gui
{
    class InputEvent : public Event
    {
    public:
        InputEvent(Widget* source, bool isShiftPressed, bool isControlPressed, bool isAltPressed,
                   bool isMetaPressed);

        bool isShiftPressed() const;
        bool isControlPressed() const;
        bool isAltPressed() const;
        bool isMetaPressed() const;

        void consume();
        bool isConsumed() const;

    protected:
        bool mShiftPressed;
        bool mControlPressed;
        bool mAltPressed;
        bool mMetaPressed;
        /* Starts false; consume() sets it and isConsumed() reports it. */
        bool mIsConsumed;
    };
}
