/*
 * Declares a scrolling container that keeps a scroll offset, a policy and a visibility flag for
 * each direction. The scroll bars are not child widgets: their buttons, bars and markers are
 * rectangles given by the dimension getters and drawn by separate virtual methods, and the area
 * listens to the mouse itself. Pressed buttons and dragged markers are therefore tracked in its
 * own fields rather than in widgets.
 */
#pragma once

#include "gui/src/basiccontainer.h"
#include "gui/src/mouselistener.h"

namespace gui
{
    // Shows one content widget (its only child) through a scrollable window.
    class ScrollArea : public BasicContainer, public MouseListener
    {
    public:
        // The enum is unscoped, so its values convert to the int that the constructor and the
        // policy setters take; SHOW_NEVER is 1 and SHOW_AUTO is 2.
        enum ScrollPolicy
        {
            SHOW_ALWAYS = 0,
            SHOW_NEVER,
            SHOW_AUTO
        };

        ScrollArea();
        // Being explicit, this keeps a Widget pointer from turning silently into a ScrollArea.
        explicit ScrollArea(Widget* content);
        ScrollArea(Widget* content, int hPolicy, int vPolicy);
        ~ScrollArea() override;

        void draw(Graphics* graphics) override;
        void logic() override;
        Widget* getWidgetAt(int x, int y) override;
        // A TextBox placed directly inside divides this rectangle's height by its font height to
        // get the rows for Page Up and Page Down, so a change here also alters its paging.
        Rectangle getChildrenArea() override;
        void showWidgetPart(Widget* widget, Rectangle area) override;

        // Each part has its own virtual method, so a derived class can restyle one without
        // replacing the others.
        virtual void drawBackground(Graphics* graphics);              // 42
        virtual void drawUpButton(Graphics* graphics);                // 43
        virtual void drawDownButton(Graphics* graphics);              // 44
        virtual void drawLeftButton(Graphics* graphics);              // 45
        virtual void drawRightButton(Graphics* graphics);             // 46
        virtual void drawVBar(Graphics* graphics);                    // 47
        virtual void drawHBar(Graphics* graphics);                    // 48
        virtual void drawVMarker(Graphics* graphics);                 // 49
        virtual void drawHMarker(Graphics* graphics);                 // 50
        virtual void checkPolicies();                                 // 51

        void mousePressed(MouseEvent& mouseEvent) override;
        void mouseReleased(MouseEvent& mouseEvent) override;
        void mouseWheelMovedUp(MouseEvent& mouseEvent) override;
        void mouseWheelMovedDown(MouseEvent& mouseEvent) override;
        void mouseDragged(MouseEvent& mouseEvent) override;

        void setContent(Widget* widget);
        Widget* getContent();
        void setHorizontalScrollPolicy(int hPolicy);
        int getHorizontalScrollPolicy() const;
        void setVerticalScrollPolicy(int vPolicy);
        int getVerticalScrollPolicy() const;
        void setScrollPolicy(int hPolicy, int vPolicy);
        void setVerticalScrollAmount(int vScroll);
        int getVerticalScrollAmount() const;
        void setHorizontalScrollAmount(int hScroll);
        int getHorizontalScrollAmount() const;
        void setScrollAmount(int hScroll, int vScroll);
        // Neither this, its vertical twin nor the geometry getters below are const, so they cannot
        // be called through a const ScrollArea.
        int getHorizontalMaxScroll();
        int getVerticalMaxScroll();
        // Throws gui::Exception for 0 or less.
        void setScrollbarWidth(int width);
        int getScrollbarWidth() const;
        void setLeftButtonScrollAmount(int amount);
        void setRightButtonScrollAmount(int amount);
        void setUpButtonScrollAmount(int amount);
        void setDownButtonScrollAmount(int amount);
        int getLeftButtonScrollAmount() const;
        int getRightButtonScrollAmount() const;
        int getUpButtonScrollAmount() const;
        int getDownButtonScrollAmount() const;
        void setOpaque(bool opaque);
        bool isOpaque() const;

        // The widget's operations, then checkPolicies.
        void setWidth(int width);
        void setHeight(int height);
        void setDimension(const Rectangle& dimension);

        // Geometry of the parts (0, 0, 0, 0 when the bar is hidden).
        Rectangle getUpButtonDimension();
        Rectangle getDownButtonDimension();
        Rectangle getLeftButtonDimension();
        Rectangle getRightButtonDimension();
        Rectangle getVerticalBarDimension();
        Rectangle getHorizontalBarDimension();
        Rectangle getVerticalMarkerDimension();
        Rectangle getHorizontalMarkerDimension();

        // Returns the stored flag and recomputes nothing, so the answer is as old as the last
        // write to that flag.
        bool isVerticalBarVisible() const { return mVBarVisible; }
        bool isHorizontalBarVisible() const { return mHBarVisible; }

    protected:
        void init();

        int mVScroll;
        int mHScroll;
        int mScrollbarWidth;
        // Policies are held as plain int, like the setters' parameters, so the type does not limit
        // them to the values of ScrollPolicy.
        int mHPolicy;
        int mVPolicy;
        bool mVBarVisible;
        bool mHBarVisible;
        bool mUpButtonPressed;
        bool mDownButtonPressed;
        bool mLeftButtonPressed;
        bool mRightButtonPressed;
        int mUpButtonScrollAmount;
        int mDownButtonScrollAmount;
        int mLeftButtonScrollAmount;
        int mRightButtonScrollAmount;
        bool mIsVerticalMarkerDragged;
        bool mIsHorizontalMarkerDragged;
        int mHorizontalMarkerDragOffset;
        int mVerticalMarkerDragOffset;
        bool mOpaque;
    };
}
