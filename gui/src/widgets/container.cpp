/*
 * Draws an optional background and then the children over it, and passes child handling on to
 * BasicContainer. Both add overloads end in the same base call, the positioned one after placing
 * the child.
 */
#include "gui/src/widgets/container.h"

#include "gui/src/graphics.h"

namespace gui
{
    Container::Container() : mOpaque(true) {}

    Container::~Container() {}

    void Container::draw(Graphics* graphics)
    {
        if (isOpaque())
        {
            graphics->setColor(getBaseColor());
            graphics->fillRectangle(Rectangle(0, 0, getWidth(), getHeight()));
        }
        drawChildren(graphics);
    }

    void Container::remove(Widget* widget) { BasicContainer::remove(widget); }

    void Container::clear() { BasicContainer::clear(); }

    Widget* Container::findWidgetById(const std::string& id)
    {
        return BasicContainer::findWidgetById(id);
    }

    void Container::add(Widget* widget, int x, int y)
    {
        // Keeps setPosition from being called through a null pointer; the call is then simply
        // ignored.
        if (widget == nullptr)
            return;
        widget->setPosition(x, y);
        add(widget);
    }

    void Container::add(Widget* widget) { BasicContainer::add(widget); }

    void Container::setOpaque(bool opaque) { mOpaque = opaque; }
    bool Container::isOpaque() const { return mOpaque; }
}
