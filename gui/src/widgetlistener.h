/*
 * Gives widget event listeners an empty default for each handler, so a subclass overrides what it
 * needs; the protected constructor prevents standalone instances.
 */
#pragma once

#include "gui/src/event.h"

namespace gui
{
    class WidgetListener
    {
    public:
        virtual ~WidgetListener() {}
        virtual void widgetResized(const Event& event) { (void)event; }
        virtual void widgetMoved(const Event& event) { (void)event; }
        virtual void widgetHidden(const Event& event) { (void)event; }
        virtual void widgetShown(const Event& event) { (void)event; }

    protected:
        WidgetListener() {}
    };
}
