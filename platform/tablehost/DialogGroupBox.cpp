/*
 * Draws a frame whose top edge runs at half the caption's height and breaks around the text.
 */
#include "platform/tablehost/DialogGroupBox.h"

#include "gui/src/font.h"
#include "gui/src/graphics.h"

DialogGroupBox::DialogGroupBox(const std::string& caption) : mCaption(caption)
{
    setFocusable(false);
}

DialogGroupBox::~DialogGroupBox() = default;

void DialogGroupBox::draw(gui::Graphics* graphics)
{
    gui::Font* font = getFont();
    int fh = font->getHeight();
    int top = fh / 2;
    int w = getWidth();
    int h = getHeight();
    int textW = font->getWidth(mCaption);
    graphics->setColor(gui::Color(150, 120, 80, 255));
    // The text starts at x 8, so the line stops at 6 and resumes at 10 + textW, 2 pixels clear on
    // both sides: a caption 40 wide leaves a gap from 6 to 50.
    graphics->drawLine(0, top, 6, top);
    graphics->drawLine(10 + textW, top, w - 1, top);
    graphics->drawLine(0, top, 0, h - 1);
    graphics->drawLine(w - 1, top, w - 1, h - 1);
    graphics->drawLine(0, h - 1, w - 1, h - 1);
    graphics->setColor(getForegroundColor());
    graphics->setFont(font);
    graphics->drawText(mCaption, 8, 0, gui::Graphics::LEFT);
}
