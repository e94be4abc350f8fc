#pragma once

#include "gui/src/deathlistener.h"
#include "gui/src/widget.h"

#include <list>
#include <string>

namespace gui
{
    // A widget holding children (not owned) in drawing order. Children of
    // layer 0 are drawn by drawChildren (from draw); children of any other
    // layer by drawExLayerChildren, which only the frame library's extra pass
    // calls; getWidgetAt tests the other layers before layer 0.
    class BasicContainer : public Widget, public DeathListener
    {
    public:
        BasicContainer();
        ~BasicContainer() override;

        // Widget operations.
        void logic() override;
        void _setFocusHandler(FocusHandler* focusHandler) override;
        Widget* getWidgetAt(int x, int y) override;
        Rectangle getChildrenArea() override;
        void moveToTop(Widget* widget) override;
        void moveToBottom(Widget* widget) override;
        void focusNext() override;
        void focusPrevious() override;
        void showWidgetPart(Widget* widget, Rectangle area) override;

        // DeathListener.
        void death(const Event& event) override;

        // New operations, slots 36 to 41.
        virtual void remove(Widget* widget);                          // 36
        virtual void clear();                                         // 37
        virtual void drawChildren(Graphics* graphics);                // 38
        virtual void drawExLayerChildren(Graphics* graphics);         // 39
        virtual void logicChildren();                                 // 40
        virtual Widget* findWidgetById(const std::string& id);        // 41

        void setInternalFocusHandler(FocusHandler* focusHandler);

        typedef std::list<Widget*> WidgetList;
        const WidgetList& getChildren() const { return mWidgets; }

    protected:
        // Appends the child (nothing happens when it is held already).
        void add(Widget* widget);

        WidgetList mWidgets;
    };
}
