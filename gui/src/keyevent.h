/*
 * Describes one key press or release, built on InputEvent for the modifiers and consumption.
 */
#pragma once

#include "gui/src/inputevent.h"
#include "gui/src/key.h"

namespace gui
{
    class KeyEvent : public InputEvent
    {
    public:
        KeyEvent(Widget* source, bool isShiftPressed, bool isControlPressed, bool isAltPressed,
                 bool isMetaPressed, unsigned int type, bool isNumericPad, const Key& key);

        unsigned int getType() const;
        bool isNumericPad() const;
        const Key& getKey() const;

        enum
        {
            PRESSED = 0,
            RELEASED
        };

    protected:
        unsigned int mType;
        bool mIsNumericPad;
        /* Held by value, so the event does not depend on the caller's Key staying alive. */
        Key mKey;
    };
}
