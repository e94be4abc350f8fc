#pragma once

#include "gui/src/keyevent.h"

namespace gui
{
    // Handlers take the event by non-const reference: they may consume it.
    class KeyListener
    {
    public:
        virtual ~KeyListener() {}
        virtual void keyPressed(KeyEvent& keyEvent) { (void)keyEvent; }
        virtual void keyReleased(KeyEvent& keyEvent) { (void)keyEvent; }

    protected:
        KeyListener() {}
    };
}
