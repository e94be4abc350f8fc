/*
 * Gives mouse handlers empty default bodies, so a derived listener overrides just the events it
 * wants. The casts to void keep the unused parameters from raising warnings.
 */
#pragma once

#include "gui/src/mouseevent.h"

namespace gui
{
    // Handlers take the event by non-const reference: they may consume it.
    class MouseListener
    {
    public:
        // Virtual, so deleting a listener through this base runs the derived destructor.
        virtual ~MouseListener() {}
        virtual void mouseEntered(MouseEvent& mouseEvent) { (void)mouseEvent; }
        virtual void mouseExited(MouseEvent& mouseEvent) { (void)mouseEvent; }
        virtual void mousePressed(MouseEvent& mouseEvent) { (void)mouseEvent; }
        virtual void mouseReleased(MouseEvent& mouseEvent) { (void)mouseEvent; }
        virtual void mouseClicked(MouseEvent& mouseEvent) { (void)mouseEvent; }
        virtual void mouseWheelMovedUp(MouseEvent& mouseEvent) { (void)mouseEvent; }
        virtual void mouseWheelMovedDown(MouseEvent& mouseEvent) { (void)mouseEvent; }
        virtual void mouseMoved(MouseEvent& mouseEvent) { (void)mouseEvent; }
        virtual void mouseDragged(MouseEvent& mouseEvent) { (void)mouseEvent; }

    protected:
        // Protected, so the class serves only as a base.
        MouseListener() {}
    };
}
