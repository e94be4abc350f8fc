/*
 * Keeps a list of borrowed child pointers whose order decides both drawing and hit testing: within
 * a layer, later children are drawn over earlier ones and found first under a point. Adding a
 * child gives it a focus handler, a parent and this container as death listener; removing or
 * clearing undoes all three, while a dying child is only dropped from the list. Children share the
 * container's focus handler unless an internal one is set, which then serves them instead.
 */
#include "gui/src/basiccontainer.h"

#include "gui/src/exception.h"
#include "gui/src/graphics.h"

#include <algorithm>
#include <vector>

namespace gui
{
    BasicContainer::BasicContainer() {}

    BasicContainer::~BasicContainer()
    {
        // Children are not owned and may outlive the container, so they must let go of it here;
        // otherwise a child destroyed later would notify a dead listener. Called from a
        // destructor, this runs BasicContainer's own clear, not a derived override.
        clear();
    }

    void BasicContainer::logic()
    {
        logicChildren();
    }

    void BasicContainer::_setFocusHandler(FocusHandler* focusHandler)
    {
        Widget::_setFocusHandler(focusHandler);

        // With an internal handler the children keep using that one, so a change of the outer
        // handler stops at this container.
        if (mInternalFocusHandler != nullptr)
            return;

        for (Widget* child : mWidgets)
            child->_setFocusHandler(focusHandler);
    }

    // Finds the direct child under a point given in this container's coordinates, or null. It does
    // not search inside that child.
    Widget* BasicContainer::getWidgetAt(int x, int y)
    {
        const Rectangle r = getChildrenArea();
        if (!r.isPointInRect(x, y))
            return nullptr;

        // Child dimensions are relative to the children area: with an area starting at x 10, a
        // point at x 30 is tested as 20.
        x -= r.x;
        y -= r.y;

        // The extra layer first, then the base layer; the last drawn wins.
        for (auto it = mWidgets.rbegin(); it != mWidgets.rend(); ++it)
        {
            Widget* child = *it;
            if (child->getLayer() != 0 && child->isHitTestable() && child->isVisible() &&
                child->getDimension().isPointInRect(x, y))
                return child;
        }
        for (auto it = mWidgets.rbegin(); it != mWidgets.rend(); ++it)
        {
            Widget* child = *it;
            if (child->getLayer() == 0 && child->isHitTestable() && child->isVisible() &&
                child->getDimension().isPointInRect(x, y))
                return child;
        }
        return nullptr;
    }

    Rectangle BasicContainer::getChildrenArea()
    {
        return Rectangle(0, 0, getWidth(), getHeight());
    }

    // The end of the list is drawn last, so the child comes out above the others of its own layer;
    // its layer does not change. A widget that is not a child throws before anything is altered.
    void BasicContainer::moveToTop(Widget* widget)
    {
        auto it = std::find(mWidgets.begin(), mWidgets.end(), widget);
        if (it == mWidgets.end())
            throw Exception("There is no such widget in this container.",
                            "gui::BasicContainer::moveToTop", "gui/src/basiccontainer", __LINE__);
        mWidgets.erase(it);
        mWidgets.push_back(widget);
    }

    void BasicContainer::moveToBottom(Widget* widget)
    {
        auto it = std::find(mWidgets.begin(), mWidgets.end(), widget);
        if (it == mWidgets.end())
            throw Exception("There is no such widget in this container.",
                            "gui::BasicContainer::moveToBottom", "gui/src/basiccontainer", __LINE__);
        mWidgets.erase(it);
        mWidgets.push_front(widget);
    }

    void BasicContainer::focusNext()
    {
        const std::vector<Widget*> children(mWidgets.begin(), mWidgets.end());
        const int count = static_cast<int>(children.size());

        // The count is no valid index, so it stands for no focused child.
        int focused = count;
        for (int i = 0; i < count; ++i)
        {
            if (children[i]->isFocused())
            {
                focused = i;
                break;
            }
        }

        std::vector<int> order;
        if (focused == count)
        {
            // No child has the focus: from the second child to the end.
            for (int i = 1; i < count; ++i)
                order.push_back(i);
        }
        else
        {
            // Runs to the end and then wraps to the front, leaving out the focused child. With
            // four children and the focus on index 1 the order is 2, 3, 0.
            for (int i = focused + 1; i < count; ++i)
                order.push_back(i);
            for (int i = 0; i < focused; ++i)
                order.push_back(i);
        }

        for (int index : order)
        {
            // The first focusable candidate takes the focus; if there is none, the focus stays as
            // it was.
            if (children[index]->isFocusable())
            {
                children[index]->requestFocus();
                return;
            }
        }
    }

    void BasicContainer::focusPrevious()
    {
        const std::vector<Widget*> children(mWidgets.begin(), mWidgets.end());
        const int count = static_cast<int>(children.size());

        int focused = -1;
        for (int i = count - 1; i >= 0; --i)
        {
            if (children[i]->isFocused())
            {
                focused = i;
                break;
            }
        }

        std::vector<int> order;
        if (focused < 0)
        {
            // No child has the focus: from the last but one child to the front.
            for (int i = count - 2; i >= 0; --i)
                order.push_back(i);
        }
        else
        {
            // The mirror of focusNext: with four children and the focus on index 1 the order is 0,
            // 3, 2.
            for (int i = focused - 1; i >= 0; --i)
                order.push_back(i);
            for (int i = count - 1; i > focused; --i)
                order.push_back(i);
        }

        for (int index : order)
        {
            if (children[index]->isFocusable())
            {
                children[index]->requestFocus();
                return;
            }
        }
    }

    void BasicContainer::showWidgetPart(Widget* widget, Rectangle area)
    {
        const Rectangle widgetArea = getChildrenArea();

        // Turns the area, a by-value copy, from the child's coordinates into the container's, so
        // that it can be compared with the visible size.
        area.x += widget->getX();
        area.y += widget->getY();

        // Shifts the child left by the overhang. In a width of 100, a child at x 40 showing an
        // area at 70 of width 20 has its right edge at 130, so the child moves to x 10.
        if (area.x + area.width > widgetArea.width)
            widget->setX(widget->getX() - area.x - area.width + widgetArea.width);

        if (area.y + area.height > widgetArea.height)
            widget->setY(widget->getY() - area.y - area.height + widgetArea.height);

        // Shifts the child right until the area starts at 0: an area at -20 moves the child by 20.
        if (area.x < 0)
            widget->setX(widget->getX() - area.x);

        if (area.y < 0)
            widget->setY(widget->getY() - area.y);
    }

    void BasicContainer::death(const Event& event)
    {
        // The dying child is only matched by its pointer and never called, unlike in remove, which
        // resets its links.
        auto it = std::find(mWidgets.begin(), mWidgets.end(), event.getSource());
        if (it == mWidgets.end())
            throw Exception("There is no such widget in this container.", "gui::BasicContainer::death",
                            "gui/src/basiccontainer", __LINE__);
        mWidgets.erase(it);
    }

    void BasicContainer::remove(Widget* widget)
    {
        auto it = std::find(mWidgets.begin(), mWidgets.end(), widget);
        if (it == mWidgets.end())
            throw Exception("There is no such widget in this container.",
                            "gui::BasicContainer::remove", "gui/src/basiccontainer", __LINE__);
        mWidgets.erase(it);
        widget->_setFocusHandler(nullptr);
        widget->_setParent(nullptr);
        // Pairs with addDeathListener in add; without it, the child's later death would reach
        // death here and throw, as the child is no longer listed.
        widget->removeDeathListener(this);
    }

    void BasicContainer::clear()
    {
        for (Widget* child : mWidgets)
        {
            child->_setFocusHandler(nullptr);
            child->_setParent(nullptr);
            child->removeDeathListener(this);
        }
        mWidgets.clear();
    }

    void BasicContainer::drawChildren(Graphics* graphics)
    {
        graphics->pushClipArea(getChildrenArea(), true);

        for (Widget* child : mWidgets)
        {
            // Children of other layers are left to drawExLayerChildren. Each push of a clip area
            // below needs its pop, or later drawing would use the wrong area.
            if (child->getLayer() != 0 || !child->isVisible())
                continue;

            const Rectangle& d = child->getDimension();
            const int frame = static_cast<int>(child->getFrameSize());
            if (frame > 0)
            {
                // The frame lies outside the child's dimension, so the area grows on every side: a
                // 50 by 20 child at 10, 10 with a frame of 2 gets 54 by 24 at 8, 8.
                graphics->pushClipArea(Rectangle(d.x - frame, d.y - frame, d.width + 2 * frame,
                                                 d.height + 2 * frame),
                                       true);
                child->drawFrame(graphics);
                graphics->popClipArea();
            }

            graphics->pushClipArea(child->getDimension(), child->isClipEnabled());
            child->draw(graphics);
            graphics->popClipArea();
        }

        graphics->popClipArea();
    }

    void BasicContainer::drawExLayerChildren(Graphics* graphics)
    {
        graphics->pushClipArea(getChildrenArea(), true);

        for (Widget* child : mWidgets)
        {
            if (child->getLayer() == 0 || !child->isVisible())
                continue;

            const Rectangle& d = child->getDimension();
            const int frame = static_cast<int>(child->getFrameSize());
            if (frame > 0)
            {
                graphics->pushClipArea(Rectangle(d.x - frame, d.y - frame, d.width + 2 * frame,
                                                 d.height + 2 * frame),
                                       child->isClipEnabled());
                child->drawFrame(graphics);
                graphics->popClipArea();
            }

            graphics->pushClipArea(child->getDimension(), true);
            child->draw(graphics);
            graphics->popClipArea();
        }

        graphics->popClipArea();
    }

    void BasicContainer::logicChildren()
    {
        // Over a copy, skipping children that left meanwhile: a child's
        // logic may add, remove or destroy widgets.
        const WidgetList children = mWidgets;
        for (Widget* child : children)
        {
            // Looks up the pointer before using it, since a child destroyed by an earlier
            // sibling's logic has already been taken out by death. Children added during the pass
            // wait for the next one.
            if (std::find(mWidgets.begin(), mWidgets.end(), child) != mWidgets.end())
                child->logic();
        }
    }

    // Searches depth first: each child is tested before its descendants, and those before the next
    // sibling, so the first match wins when ids repeat. The container's own id is not tested.
    Widget* BasicContainer::findWidgetById(const std::string& id)
    {
        for (Widget* child : mWidgets)
        {
            if (child->getId() == id)
                return child;

            BasicContainer* container = dynamic_cast<BasicContainer*>(child);
            if (container != nullptr)
            {
                Widget* found = container->findWidgetById(id);
                if (found != nullptr)
                    return found;
            }
        }
        return nullptr;
    }

    void BasicContainer::setInternalFocusHandler(FocusHandler* focusHandler)
    {
        Widget::setInternalFocusHandler(focusHandler);

        for (Widget* child : mWidgets)
        {
            // Clearing the internal handler hands the children back to the one this container was
            // given.
            if (mInternalFocusHandler == nullptr)
                child->_setFocusHandler(_getFocusHandler());
            else
                child->_setFocusHandler(mInternalFocusHandler);
        }
    }

    void BasicContainer::add(Widget* widget)
    {
        if (widget == nullptr)
            return;
        // A second entry would be drawn twice, and a single remove would leave the other behind.
        if (std::find(mWidgets.begin(), mWidgets.end(), widget) != mWidgets.end())
            return;

        // New children go to the end, in front of the others of their layer.
        mWidgets.push_back(widget);

        if (mInternalFocusHandler == nullptr)
            widget->_setFocusHandler(_getFocusHandler());
        else
            widget->_setFocusHandler(mInternalFocusHandler);

        widget->_setParent(this);
        widget->addDeathListener(this);
    }
}
