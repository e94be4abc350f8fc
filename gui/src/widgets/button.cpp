/*
 * Draws a bevelled button with a caption and turns left clicks and Enter or Space into action
 * events. The constructor registers the button as its own mouse, key and focus listener, which is
 * how the handlers get called. They keep three flags for hover, mouse hold and key hold, and
 * isPressed and draw pick the look from these. A press only arms the button; the release sends the
 * action event, and losing focus disarms it.
 */
#include "gui/src/widgets/button.h"

#include "gui/src/exception.h"
#include "gui/src/font.h"
#include "gui/src/graphics.h"
#include "gui/src/key.h"

namespace gui
{
    Button::Button() : Button(std::string()) {}

    Button::Button(const std::string& caption)
        : mCaption(caption),
          mHasMouse(false),
          mKeyPressed(false),
          mMousePressed(false),
          mAlignment(Graphics::CENTER),
          mSpacing(4)
    {
        // Enter and Space can only work here if the button may take the focus.
        setFocusable(true);
        setFrameSize(1);
        addMouseListener(this);
        addKeyListener(this);
        addFocusListener(this);
    }

    void Button::setCaption(const std::string& caption) { mCaption = caption; }
    const std::string& Button::getCaption() const { return mCaption; }
    void Button::setAlignment(int alignment) { mAlignment = alignment; }
    int Button::getAlignment() const { return mAlignment; }
    void Button::setSpacing(unsigned int spacing) { mSpacing = spacing; }
    unsigned int Button::getSpacing() const { return mSpacing; }
    void Button::adjustSize() {}

    bool Button::isPressed() const
    {
        // A mouse hold takes precedence over a key hold: dragging off the button shows it
        // released, and dragging back shows it pressed again.
        if (mMousePressed)
            return mHasMouse;
        return mKeyPressed;
    }

    void Button::draw(Graphics* graphics)
    {
        const int alpha = getBaseColor().a;
        Color faceColor = getBaseColor();
        Color highlightColor;
        Color shadowColor;

        if (isPressed())
        {
            faceColor = faceColor - 0x303030;
            // The alpha is put back after each colour sum, so the shading steps change the tint
            // but not the transparency.
            faceColor.a = alpha;
            highlightColor = faceColor - 0x303030;
            highlightColor.a = alpha;
            shadowColor = faceColor + 0x303030;
            shadowColor.a = alpha;
        }
        else if (mHasMouse)
        {
            faceColor = faceColor - 0x404040;
            faceColor.a = alpha;
            highlightColor = faceColor - 0x404040;
            highlightColor.a = alpha;
            shadowColor = faceColor + 0x404040;
            shadowColor.a = alpha;
        }
        else
        {
            highlightColor = faceColor + 0x303030;
            highlightColor.a = alpha;
            shadowColor = faceColor - 0x303030;
            shadowColor.a = alpha;
        }

        const int width = getWidth();
        const int height = getHeight();

        // The fill reaches the right and bottom edges, so the edge lines must be drawn after it.
        graphics->setColor(faceColor);
        graphics->fillRectangle(Rectangle(1, 1, width - 1, height - 1));

        graphics->setColor(highlightColor);
        graphics->drawLine(0, 0, width - 1, 0);
        graphics->drawLine(0, 1, 0, height - 1);

        graphics->setColor(shadowColor);
        graphics->drawLine(width - 1, 1, width - 1, height - 1);
        graphics->drawLine(1, height - 1, width - 1, height - 1);

        graphics->setColor(getForegroundColor());

        // Centres the text line vertically: height 24 with a font height of 14 gives 12 - 7 = 5.
        const int textY = height / 2 - getFont()->getHeight() / 2;
        int textX = 0;
        // textX is the anchor for the chosen alignment. With width 80 and spacing 4 it is 4 for
        // left, 40 for centre and 76 for right; spacing plays no part when centred.
        switch (getAlignment())
        {
        case Graphics::LEFT:
            textX = static_cast<int>(mSpacing);
            break;
        case Graphics::CENTER:
            textX = width / 2;
            break;
        case Graphics::RIGHT:
            textX = width - static_cast<int>(mSpacing);
            break;
        default:
            // setAlignment accepts any int, so a bad value first shows up here, after the face has
            // been drawn.
            throw Exception("Unknown alignment.", "gui::Button::draw", "gui/src/widgets/button",
                            __LINE__);
        }

        graphics->setFont(getFont());

        const Graphics::Alignment alignment = static_cast<Graphics::Alignment>(getAlignment());
        if (isPressed())
        {
            // One pixel right and down, so the caption appears to sink with the face.
            graphics->drawText(getCaption(), textX + 1, textY + 1, alignment);
        }
        else
        {
            graphics->drawText(getCaption(), textX, textY, alignment);
            if (isFocused())
                graphics->drawRectangle(Rectangle(2, 2, width - 4, height - 4));
        }
    }

    void Button::mouseEntered(MouseEvent& mouseEvent)
    {
        (void)mouseEvent;
        mHasMouse = true;
    }

    void Button::mouseExited(MouseEvent& mouseEvent)
    {
        (void)mouseEvent;
        mHasMouse = false;
    }

    void Button::mousePressed(MouseEvent& mouseEvent)
    {
        if (mouseEvent.getButton() == MouseEvent::LEFT)
        {
            mMousePressed = true;
            mouseEvent.consume();
        }
    }

    void Button::mouseReleased(MouseEvent& mouseEvent)
    {
        // Other mouse buttons neither disarm the button nor get consumed.
        if (mouseEvent.getButton() != MouseEvent::LEFT)
            return;

        if (mMousePressed && mHasMouse)
        {
            // Cleared before the event goes out, so that a listener asking isPressed no longer
            // sees the mouse hold.
            mMousePressed = false;
            distributeActionEvent();
        }
        else
        {
            // Released elsewhere: the click is cancelled without an action event.
            mMousePressed = false;
        }
        mouseEvent.consume();
    }

    void Button::mouseDragged(MouseEvent& mouseEvent)
    {
        mouseEvent.consume();
    }

    void Button::keyPressed(KeyEvent& keyEvent)
    {
        const Key key = keyEvent.getKey();
        if (key.getValue() == Key::ENTER || key.getValue() == Key::SPACE)
        {
            mKeyPressed = true;
            keyEvent.consume();
        }
    }

    void Button::keyReleased(KeyEvent& keyEvent)
    {
        const Key key = keyEvent.getKey();
        // Requiring mKeyPressed ignores a release whose press went to another widget or was
        // dropped by focusLost.
        if ((key.getValue() == Key::ENTER || key.getValue() == Key::SPACE) && mKeyPressed)
        {
            mKeyPressed = false;
            distributeActionEvent();
            keyEvent.consume();
        }
    }

    void Button::focusLost(const Event& event)
    {
        (void)event;
        // The release may now go elsewhere, so both holds are dropped; mHasMouse stays, as it
        // follows the pointer and not the focus.
        mMousePressed = false;
        mKeyPressed = false;
    }
}
