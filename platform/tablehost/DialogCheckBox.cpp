/*
 * Draws a square box with a caption beside it and flips its state on a left click. A press only
 * arms the box; the release disarms it and toggles if it falls inside the widget. The callback
 * runs for user clicks alone, as SetChecked changes the state silently.
 */
#include "platform/tablehost/DialogCheckBox.h"

#include "gui/src/font.h"
#include "gui/src/graphics.h"
#include "gui/src/mouseevent.h"

DialogCheckBox::DialogCheckBox(const std::string& caption) : mCaption(caption)
{
    setFocusable(false);
    addMouseListener(this);
}

DialogCheckBox::~DialogCheckBox() = default;

void DialogCheckBox::draw(gui::Graphics* graphics)
{
    int h = getHeight();
    // The box side is the height less 2, held between 6 and 13: a height of 12 gives 10, a height
    // of 20 gives 13.
    int box = h - 2 < 13 ? h - 2 : 13;
    if (box < 6)
        box = 6;
    int top = (h - box) / 2;
    graphics->setColor(gui::Color(255, 255, 255, 255));
    graphics->fillRectangle(gui::Rectangle(0, top, box, box));
    graphics->setColor(gui::Color(80, 60, 40, 255));
    graphics->drawRectangle(gui::Rectangle(0, top, box, box));
    if (mChecked) {
        graphics->setColor(gui::Color(20, 20, 20, 255));
        for (int i = 0; i < 2; ++i) {
            graphics->drawLine(2, top + box / 2 + i, box / 2 - 1, top + box - 3 + i);
            graphics->drawLine(box / 2 - 1, top + box - 3 + i, box - 3, top + 2 + i);
        }
    }
    gui::Font* font = getFont();
    graphics->setColor(getForegroundColor());
    graphics->setFont(font);
    graphics->drawText(mCaption, box + 4, (h - font->getHeight()) / 2, gui::Graphics::LEFT);
}

void DialogCheckBox::mousePressed(gui::MouseEvent& event)
{
    if (event.getButton() == 1)
        mPressed = true;
}

void DialogCheckBox::mouseReleased(gui::MouseEvent& event)
{
    if (event.getButton() != 1 || !mPressed)
        return;
    // Disarmed before the bounds test, so dragging off the widget and releasing cancels the click.
    mPressed = false;
    int x = event.getX();
    int y = event.getY();
    if (x < 0 || y < 0 || x >= getWidth() || y >= getHeight())
        return;
    mChecked = !mChecked;
    if (mOnToggle)
        mOnToggle(mChecked);
}
