/*
 * Focus callbacks with empty default bodies, so a listener overrides just the ones it needs.
 */
#pragma once

#include "gui/src/event.h"

namespace gui
{
    class FocusListener
    {
    public:
        virtual ~FocusListener() {}
        virtual void focusGained(const Event& event) { (void)event; }
        virtual void focusLost(const Event& event) { (void)event; }

    protected:
        FocusListener() {}
    };
}
