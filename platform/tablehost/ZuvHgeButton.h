// ZuvHgeButton: the picture button of the frame library.
//
// Its picture is a horizontal strip of four equal frames: normal, hover, pressed,
// disabled; the button is one frame in size. The constructor adds it to the parent
// at (x, y); when the parent is a ZuvHgeWindow, a click calls the parent's
// OnCommand with the button's id. A click is a left press and a left release on
// the button; a hidden or disabled button never sends one, and the mouse is never
// "on" it (isMouseOn) while it is hidden or disabled. The button takes no focus.
#pragma once

#include <string>

#include "gui/src/widgets/button.h"
#include "gui/src/widgets/container.h"

class ZuvHgeImage;

class ZuvHgeButton : public gui::Button {
public:
    ZuvHgeButton(gui::Container* parent, int id, const std::string& imagePath, int x, int y, bool autoFree);
    ~ZuvHgeButton() override;

    void draw(gui::Graphics* graphics) override;

    // Hides or shows; hiding also forgets the hover and a press under way.
    void setVisible(bool visible);
    // The pointer is over the button, which is visible and enabled.
    bool isMouseOn() const;

    int GetID() const { return mCommandId; }
    void SetID(int id) { mCommandId = id; }
    ZuvHgeImage* GetImage() const { return mImage; }

    void mouseEntered(gui::MouseEvent& event) override;
    void mouseExited(gui::MouseEvent& event) override;
    void mousePressed(gui::MouseEvent& event) override;
    void mouseReleased(gui::MouseEvent& event) override;

private:
    int mCommandId;
    ZuvHgeImage* mImage;
};
