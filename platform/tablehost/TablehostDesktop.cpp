/*
 * Draws the top window's direct children in order, each clipped to its own rectangle, with any
 * frame border around it. draw skips hidden children and those outside layer 0; higher layers are
 * left to drawExLayer, which runs afterwards.
 */
#include "platform/tablehost/TablehostDesktop.h"

#include "gui/src/graphics.h"

TablehostDesktop::TablehostDesktop()
{
    setSize(1000, 700);
}

TablehostDesktop::~TablehostDesktop() = default;

void TablehostDesktop::draw(gui::Graphics* graphics)
{
    graphics->pushClipArea(getChildrenArea(), true);
    // A copy: a child's draw may add or remove windows.
    WidgetList children = getChildren();
    for (gui::Widget* child : children) {
        // An earlier child's draw may have deleted or moved this one. The existence test must come
        // first, since getParent on a deleted widget would read freed memory.
        if (!gui::Widget::widgetExists(child) || child->getParent() != this)
            continue;
        if (child->getLayer() != 0 || !child->isVisible())
            continue;
        const gui::Rectangle& d = child->getDimension();
        int f = static_cast<int>(child->getFrameSize());
        if (f > 0) {
            // A child at (10, 10) of 100 by 50 with a frame of 2 is clipped to (8, 8), 104 by 54.
            graphics->pushClipArea(gui::Rectangle(d.x - f, d.y - f, d.width + 2 * f, d.height + 2 * f), true);
            child->drawFrame(graphics);
            graphics->popClipArea();
        }
        graphics->pushClipArea(d, child->isClipEnabled());
        child->draw(graphics);
        graphics->popClipArea();
        if (auto* window = dynamic_cast<ZuvHgeWindow*>(child)) {
            graphics->pushClipArea(window->getDimension(), true);
            window->drawExLayer(graphics);
            graphics->popClipArea();
        }
    }
    graphics->popClipArea();
}

void TablehostDesktop::drawExLayer(gui::Graphics* graphics)
{
    drawExLayerChildren(graphics);
}
