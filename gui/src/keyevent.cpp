/*
 * Adds the key, the press or release type and the numeric pad flag to an input event; the
 * modifiers go on to the InputEvent constructor, which also starts the event unconsumed.
 */
#include "gui/src/keyevent.h"

namespace gui
{
    KeyEvent::KeyEvent(Widget* source, bool isShiftPressed, bool isControlPressed,
                       bool isAltPressed, bool isMetaPressed, unsigned int type,
                       bool isNumericPad, const Key& key)
        : InputEvent(source, isShiftPressed, isControlPressed, isAltPressed, isMetaPressed),
          mType(type),
          mIsNumericPad(isNumericPad),
          mKey(key)
    {
    }

    unsigned int KeyEvent::getType() const { return mType; }
    bool KeyEvent::isNumericPad() const { return mIsNumericPad; }
    const Key& KeyEvent::getKey() const { return mKey; }
}
