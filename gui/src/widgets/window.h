/*
 * Declares a titled window that is both a container of widgets and a mouse listener, so one object
 * can hold children, paint itself and take the press, drag and release calls. Its settings go
 * through plain accessors, and the state behind them is protected, so a derived window can change
 * it directly without passing through a setter.
 */
#pragma once

#include "gui/src/mouselistener.h"
#include "gui/src/widgets/container.h"

#include <string>

namespace gui
{
    // A container with a title bar, padding and a one-pixel frame, dragged by
    // its title bar. Base of the frame library's windows.
    class Window : public Container, public MouseListener
    {
    public:
        Window();
        // Explicit, so a string given where a Window is expected is not silently turned into one.
        explicit Window(const std::string& caption);
        ~Window() override;

        void draw(Graphics* graphics) override;
        Rectangle getChildrenArea() override;
        virtual void resizeToContent();                               // 44

        void mousePressed(MouseEvent& mouseEvent) override;
        void mouseDragged(MouseEvent& mouseEvent) override;
        void mouseReleased(MouseEvent& mouseEvent) override;

        void setCaption(const std::string& caption);
        const std::string& getCaption() const;
        void setAlignment(int alignment);
        int getAlignment() const;
        // The parameter is unsigned: a negative int passed here arrives as a huge padding.
        void setPadding(unsigned int padding);
        unsigned int getPadding() const;
        void setTitleBarHeight(unsigned int height);
        unsigned int getTitleBarHeight() const;
        void setMovable(bool movable);
        bool isMovable() const;
        void setOpaque(bool opaque);
        bool isOpaque() const;

    protected:
        std::string mCaption;
        int mAlignment;
        unsigned int mPadding;
        unsigned int mTitleBarHeight;
        bool mMovable;
        bool mOpaque;
        int mDragOffsetX;
        int mDragOffsetY;
        bool mMoved;
    };
}
