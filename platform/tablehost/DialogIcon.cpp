/*
 * Shows one picture at its own size; the image is borrowed and not deleted here, and a null image
 * draws nothing.
 */
#include "platform/tablehost/DialogIcon.h"

#include "gui/src/graphics.h"
#include "gui/src/image.h"

DialogIcon::DialogIcon(gui::Image* image) : mImage(image)
{
    setFocusable(false);
    if (mImage != nullptr)
        setSize(mImage->getWidth(), mImage->getHeight());
}

DialogIcon::~DialogIcon() = default;

void DialogIcon::draw(gui::Graphics* graphics)
{
    if (mImage != nullptr)
        graphics->drawImage(mImage, 0, 0, false);
}
