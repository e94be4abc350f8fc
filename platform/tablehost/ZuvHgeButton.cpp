/*
 * Draws a button from a four-frame strip and turns a left press and release into an action event.
 * The mouse handlers keep the inherited hover and press flags, draw picks the frame from them, and
 * a ZuvHgeWindow parent is registered as listener in the constructor.
 */
#include "platform/tablehost/ZuvHgeButton.h"

#include "gui/src/graphics.h"
#include "gui/src/mouseevent.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

namespace {
constexpr int kFrames = 4;   // normal, hover, pressed, disabled
}

ZuvHgeButton::ZuvHgeButton(gui::Container* parent, int id, const std::string& imagePath, int x, int y,
                           bool autoFree)
    : mCommandId(id), mImage(new ZuvHgeImage(imagePath, autoFree))
{
    setFocusable(false);
    setFrameSize(0);
    // A strip 200 pixels wide gives a button 50 wide.
    setSize(mImage->getWidth() / kFrames, mImage->getHeight());
    if (parent != nullptr) {
        parent->add(this, x, y);
        if (auto* window = dynamic_cast<ZuvHgeWindow*>(parent))
            addActionListener(window);
    } else {
        setPosition(x, y);
    }
}

ZuvHgeButton::~ZuvHgeButton()
{
    delete mImage;
}

void ZuvHgeButton::draw(gui::Graphics* graphics)
{
    int frame = 0;
    // The order sets the priority: disabled wins over everything, and a held button shows as
    // pressed only while the pointer is on it.
    if (!isEnabled())
        frame = 3;
    else if (mMousePressed && mHasMouse)
        frame = 2;
    else if (mHasMouse)
        frame = 1;
    int w = mImage->getWidth() / kFrames;
    graphics->drawImage(mImage, 0.0f, 0.0f, w, mImage->getHeight(), frame * w, 0, true);
}

void ZuvHgeButton::setVisible(bool visible)
{
    // Without this, a button hidden during a press would come back looking hovered or pressed.
    if (!visible) {
        mHasMouse = false;
        mMousePressed = false;
    }
    gui::Widget::setVisible(visible);
}

bool ZuvHgeButton::isMouseOn() const
{
    return mHasMouse && isVisible() && isEnabled();
}

void ZuvHgeButton::mouseEntered(gui::MouseEvent& event)
{
    (void)event;
    mHasMouse = true;
}

void ZuvHgeButton::mouseExited(gui::MouseEvent& event)
{
    (void)event;
    mHasMouse = false;
}

void ZuvHgeButton::mousePressed(gui::MouseEvent& event)
{
    if (event.getButton() != 1)
        return;
    mMousePressed = isVisible() && isEnabled();
    event.consume();
}

void ZuvHgeButton::mouseReleased(gui::MouseEvent& event)
{
    if (event.getButton() != 1)
        return;
    // Decided before the press flag is cleared; listeners run last, when the button's state is
    // already settled.
    bool click = mMousePressed && mHasMouse && isVisible() && isEnabled();
    mMousePressed = false;
    event.consume();
    if (click)
        distributeActionEvent();
}
