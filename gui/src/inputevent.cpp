/*
 * Stores the modifier keys as they were when the event was made, plus a flag that handlers can set
 * to mark the event as handled.
 */
#include "gui/src/inputevent.h"

namespace gui
{
    InputEvent::InputEvent(Widget* source, bool isShiftPressed, bool isControlPressed,
                           bool isAltPressed, bool isMetaPressed)
        : Event(source),
          mShiftPressed(isShiftPressed),
          mControlPressed(isControlPressed),
          mAltPressed(isAltPressed),
          mMetaPressed(isMetaPressed),
          mIsConsumed(false)
    {
    }

    bool InputEvent::isShiftPressed() const { return mShiftPressed; }
    bool InputEvent::isControlPressed() const { return mControlPressed; }
    bool InputEvent::isAltPressed() const { return mAltPressed; }
    bool InputEvent::isMetaPressed() const { return mMetaPressed; }
    // One-way: nothing here clears the flag, so calling it twice is the same as once.
    void InputEvent::consume() { mIsConsumed = true; }
    bool InputEvent::isConsumed() const { return mIsConsumed; }
}
