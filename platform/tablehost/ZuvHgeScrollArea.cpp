/*
 * Replaces the toolkit scroll area's step size and its painting of the vertical bar, while the
 * base class still tracks the pressed buttons and the bar geometry. Presses, wheel notches and the
 * held-button repeat in logic all take their distance from Step. mHeldFrames links the mouse
 * handlers to logic: they reset it and logic counts it up.
 */
#include "platform/tablehost/ZuvHgeScrollArea.h"

#include "gui/src/graphics.h"
#include "gui/src/mouseevent.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

ZuvHgeScrollArea::ZuvHgeScrollArea(gui::Widget* content)
    : gui::ScrollArea(content, gui::ScrollArea::SHOW_NEVER, gui::ScrollArea::SHOW_AUTO)
{
    setOpaque(false);
}

ZuvHgeScrollArea::~ZuvHgeScrollArea() = default;

void ZuvHgeScrollArea::setSize(int width, int height)
{
    gui::ScrollArea::setSize(width, height);
    // Whether the automatic vertical bar is needed depends on the new size, so the policies are
    // checked after the base has stored it.
    checkPolicies();
}

int ZuvHgeScrollArea::Step()
{
    // A step of 100 with a repeat of 5 gives 20 pixels. A repeat of 0 or less divides by 1
    // instead, and a result rounded down to 0 becomes 1, so scrolling can't stall.
    int step = 0;
    if (mScrollStep > 0)
        step = mScrollStep / (mScrollRepeat > 0 ? mScrollRepeat : 1);
    else
        step = getChildrenArea().height / 8;
    return step > 0 ? step : 1;
}

void ZuvHgeScrollArea::logic()
{
    // A held arrow button scrolls again every frame after a short delay.
    if (mUpButtonPressed || mDownButtonPressed) {
        // The first 14 calls with a button held only count; from the 15th on, each call scrolls
        // one step. The press itself has already scrolled once.
        ++mHeldFrames;
        if (mHeldFrames >= 15)
            setVerticalScrollAmount(getVerticalScrollAmount() + (mUpButtonPressed ? -Step() : Step()));
    } else {
        mHeldFrames = 0;
    }
    gui::ScrollArea::logic();
}

void ZuvHgeScrollArea::mousePressed(gui::MouseEvent& event)
{
    // Taken before the base call, which scrolls by its own amount. Computing from this value
    // replaces that movement rather than adding to it: from 100 with a step of 20, an up press
    // ends at 80.
    int before = getVerticalScrollAmount();
    gui::ScrollArea::mousePressed(event);
    // Arrow presses move by the area's own step rather than the toolkit's 10 pixels.
    if (mUpButtonPressed)
        setVerticalScrollAmount(before - Step());
    else if (mDownButtonPressed)
        setVerticalScrollAmount(before + Step());
    mHeldFrames = 0;
}

void ZuvHgeScrollArea::mouseReleased(gui::MouseEvent& event)
{
    gui::ScrollArea::mouseReleased(event);
    mHeldFrames = 0;
}

void ZuvHgeScrollArea::mouseWheelMovedUp(gui::MouseEvent& event)
{
    // A notch that another handler has already used must not scroll this area as well.
    if (event.isConsumed())
        return;
    setVerticalScrollAmount(getVerticalScrollAmount() - Step());
    event.consume();
}

void ZuvHgeScrollArea::mouseWheelMovedDown(gui::MouseEvent& event)
{
    if (event.isConsumed())
        return;
    setVerticalScrollAmount(getVerticalScrollAmount() + Step());
    event.consume();
}

namespace {

// Draws in coordinates local to the button, so the caller must have pushed r as the clip area
// first.
void DrawArrowButton(gui::Graphics* graphics, const gui::Rectangle& r, bool up, bool pressed)
{
    graphics->setColor(pressed ? gui::Color(90, 60, 30, 255) : gui::Color(130, 90, 40, 255));
    graphics->fillRectangle(gui::Rectangle(0, 0, r.width, r.height));
    graphics->setColor(gui::Color(240, 210, 150, 255));
    int cx = r.width / 2;
    int h = r.height / 3;
    for (int i = 0; i < h; ++i) {
        // The lines widen from a one-pixel tip. At height 18 the up arrow runs from y = 6 down to
        // 11, and the down arrow from y = 12 up to 7.
        int y = up ? r.height / 3 + i : r.height * 2 / 3 - i;
        graphics->drawLine(cx - i, y, cx + i, y);
    }
}

} // namespace

void ZuvHgeScrollArea::drawUpButton(gui::Graphics* graphics)
{
    gui::Rectangle r = getUpButtonDimension();
    graphics->pushClipArea(r, true);
    DrawArrowButton(graphics, r, true, mUpButtonPressed);
    graphics->popClipArea();
}

void ZuvHgeScrollArea::drawDownButton(gui::Graphics* graphics)
{
    gui::Rectangle r = getDownButtonDimension();
    graphics->pushClipArea(r, true);
    DrawArrowButton(graphics, r, false, mDownButtonPressed);
    graphics->popClipArea();
}

void ZuvHgeScrollArea::drawVBar(gui::Graphics* graphics)
{
    gui::Rectangle r = getVerticalBarDimension();
    graphics->pushClipArea(r, true);
    graphics->setColor(gui::Color(60, 40, 20, 160));
    graphics->fillRectangle(gui::Rectangle(0, 0, r.width, r.height));
    graphics->popClipArea();
}

void ZuvHgeScrollArea::drawVMarker(gui::Graphics* graphics)
{
    gui::Rectangle r = getVerticalMarkerDimension();
    graphics->pushClipArea(r, true);
    // The height test also protects the loop below, which would never advance with a picture of
    // height 0.
    if (mBarImage != nullptr && mBarImage->getHeight() > 0) {
        // The picture tiled down the marker.
        int ih = mBarImage->getHeight();
        for (int y = 0; y < r.height; y += ih) {
            // The last tile gets only what is left: a marker of 50 with a picture of 20 uses
            // heights 20, 20 and 10.
            int h = r.height - y < ih ? r.height - y : ih;
            graphics->drawImage(mBarImage, 0.0f, static_cast<float>(y), r.width, h, 0, 0, true);
        }
    } else {
        graphics->setColor(gui::Color(230, 190, 110, 255));
        graphics->fillRectangle(gui::Rectangle(0, 0, r.width, r.height));
    }
    graphics->popClipArea();
}
