/*
 * Stores what a mouse event reports and leaves modifiers and consumption to InputEvent. The values
 * are kept as given, with no range checks.
 */
#include "gui/src/mouseevent.h"

namespace gui
{
    MouseEvent::MouseEvent(Widget* source, bool isShiftPressed, bool isControlPressed,
                           bool isAltPressed, bool isMetaPressed, unsigned int type,
                           unsigned int button, int x, int y, int clickCount)
        : InputEvent(source, isShiftPressed, isControlPressed, isAltPressed, isMetaPressed),
          mType(type),
          mButton(button),
          mX(x),
          mY(y),
          mClickCount(clickCount)
    {
    }

    // Type and button are separate numberings: 1 is PRESSED as a type but LEFT as a button.
    unsigned int MouseEvent::getType() const { return mType; }
    unsigned int MouseEvent::getButton() const { return mButton; }
    int MouseEvent::getX() const { return mX; }
    int MouseEvent::getY() const { return mY; }
    int MouseEvent::getClickCount() const { return mClickCount; }
}
