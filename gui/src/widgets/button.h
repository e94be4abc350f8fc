#pragma once

#include "gui/src/focuslistener.h"
#include "gui/src/keylistener.h"
#include "gui/src/mouselistener.h"
#include "gui/src/widget.h"

#include <string>

namespace gui
{
    // A push button: an action event on a left click released over it, or on
    // Enter / Space released while focused.
    class Button : public Widget, public MouseListener, public KeyListener, public FocusListener
    {
    public:
        Button();
        explicit Button(const std::string& caption);

        void draw(Graphics* graphics) override;

        void mouseEntered(MouseEvent& mouseEvent) override;
        void mouseExited(MouseEvent& mouseEvent) override;
        void mousePressed(MouseEvent& mouseEvent) override;
        void mouseReleased(MouseEvent& mouseEvent) override;
        void mouseDragged(MouseEvent& mouseEvent) override;
        void keyPressed(KeyEvent& keyEvent) override;
        void keyReleased(KeyEvent& keyEvent) override;
        void focusLost(const Event& event) override;

        void setCaption(const std::string& caption);
        const std::string& getCaption() const;
        void setAlignment(int alignment);
        int getAlignment() const;
        void setSpacing(unsigned int spacing);
        unsigned int getSpacing() const;
        // Does nothing: a button stays 0 x 0 until its owner sizes it.
        void adjustSize();
        // Held by the mouse (while over the button) or by Enter / Space.
        bool isPressed() const;

    protected:

        std::string mCaption;
        bool mHasMouse;
        bool mKeyPressed;
        bool mMousePressed;
        int mAlignment;
        unsigned int mSpacing;
    };
}
