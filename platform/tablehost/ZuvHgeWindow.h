// ZuvHgeWindow: the frame library's window, the base of every window of the game.
//
// It draws its children only (no fill, caption or frame); its children area is
// (0, 0, width, height); its frame size is 0 and it cannot be dragged or raised by
// a press. It hears the actions of its buttons (a ZuvHgeButton click arrives as
// OnCommand with the button's id) and owns window timers (SetTimer/KillTimer; each
// tick arrives as OnTimer(id), on the frame clock, at most once per frame).
// The extra pass drawExLayer draws the children of layer 1 and up; the top window
// runs it for each of its windows right after that window's draw.
// What a window makes for itself with Own (its children, images and fonts) lives
// as long as the window and is released, newest first, when the window goes.
#pragma once

#include "gui/src/actionlistener.h"
#include "gui/src/widgets/window.h"
#include "platform/tablehost/OwnedObjects.h"

class ZuvHgeWindow : public gui::Window, public gui::ActionListener {
public:
    ZuvHgeWindow();
    ~ZuvHgeWindow() override;

    void draw(gui::Graphics* graphics) override;
    gui::Rectangle getChildrenArea() override;

    // Slot 45: a button of this window was clicked. Base: nothing.
    virtual void OnCommand(int id);
    // Slot 46: a window timer of this window ticked. Base: nothing.
    virtual void OnTimer(unsigned id);
    // Slot 47: the extra drawing pass. Base: the children of layer 1 and up.
    virtual void drawExLayer(gui::Graphics* graphics);

    // A button's action: OnCommand with the id of a ZuvHgeButton; other sources are ignored.
    void action(const gui::ActionEvent& event) override;

    // A press neither drags nor raises the window.
    void mousePressed(gui::MouseEvent& event) override;
    void mouseDragged(gui::MouseEvent& event) override;

    // Starts or restarts window timer id with a period of ms milliseconds.
    void SetTimer(unsigned id, unsigned ms);
    void KillTimer(unsigned id);
    bool IsTimerRunning(unsigned id) const;

protected:
    // Keeps object (made with new) until the window is destroyed; returns it.
    template <class T>
    T* Own(T* object)
    {
        return m_owned.Add(object);
    }

private:
    OwnedObjects m_owned;
};
