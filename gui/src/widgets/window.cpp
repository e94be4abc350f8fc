/*
 * Draws a captioned frame around child widgets and lets the user drag it by its title bar. The
 * padding and title bar height define the children's area, from which both the painting and
 * resizeToContent take their measures. A drag runs through three handlers: the press stores the
 * grab point and whether it hit the title bar, each drag event moves the window by the difference,
 * and the release ends it.
 */
#include "gui/src/widgets/window.h"

#include "gui/src/exception.h"
#include "gui/src/font.h"
#include "gui/src/graphics.h"

namespace gui
{
    Window::Window()
        : mCaption(""),
          mAlignment(Graphics::CENTER),
          mPadding(2),
          mTitleBarHeight(16),
          mMovable(true),
          mOpaque(true),
          mDragOffsetX(0),
          mDragOffsetY(0),
          mMoved(false)
    {
        setFrameSize(1);
        // The window listens to its own mouse events, which is how the press, drag and release
        // handlers below get called.
        addMouseListener(this);
    }

    Window::Window(const std::string& caption) : Window()
    {
        mCaption = caption;
    }

    Window::~Window() {}

    void Window::setCaption(const std::string& caption) { mCaption = caption; }
    const std::string& Window::getCaption() const { return mCaption; }
    // The value is stored unchecked; draw accepts LEFT, CENTER and RIGHT and throws for others.
    void Window::setAlignment(int alignment) { mAlignment = alignment; }
    int Window::getAlignment() const { return mAlignment; }
    void Window::setPadding(unsigned int padding) { mPadding = padding; }
    unsigned int Window::getPadding() const { return mPadding; }
    void Window::setTitleBarHeight(unsigned int height) { mTitleBarHeight = height; }
    unsigned int Window::getTitleBarHeight() const { return mTitleBarHeight; }
    void Window::setMovable(bool movable) { mMovable = movable; }
    bool Window::isMovable() const { return mMovable; }
    void Window::setOpaque(bool opaque) { mOpaque = opaque; }
    bool Window::isOpaque() const { return mOpaque; }

    // The padding applies left, right and below, while the title bar takes its place above. A
    // window of 100 by 80 with padding 2 and title bar 16 gives (2, 16, 96, 62).
    Rectangle Window::getChildrenArea()
    {
        // Casting to int first keeps the sums signed, so a window smaller than its borders gives a
        // negative size instead of a huge unsigned one.
        const int padding = static_cast<int>(mPadding);
        const int titleBarHeight = static_cast<int>(mTitleBarHeight);
        return Rectangle(padding, titleBarHeight, getWidth() - padding * 2,
                         getHeight() - padding - titleBarHeight);
    }

    // Inverts getChildrenArea: children reaching to 96 by 62 give a window of 100 by 80 with the
    // default borders. Only right and bottom edges count, and without children just the borders
    // remain.
    void Window::resizeToContent()
    {
        int w = 0;
        int h = 0;
        for (Widget* child : mWidgets)
        {
            if (child->getX() + child->getWidth() > w)
                w = child->getX() + child->getWidth();
            if (child->getY() + child->getHeight() > h)
                h = child->getY() + child->getHeight();
        }
        const int padding = static_cast<int>(mPadding);
        setSize(w + 2 * padding, h + padding + static_cast<int>(mTitleBarHeight));
    }

    void Window::draw(Graphics* graphics)
    {
        const Color faceColor = getBaseColor();
        const int alpha = getBaseColor().a;
        Color highlightColor = faceColor + 0x303030;
        // The arithmetic covers the whole colour, so alpha is restored from the base colour to
        // keep the edges as transparent as the face.
        highlightColor.a = alpha;
        Color shadowColor = faceColor - 0x303030;
        shadowColor.a = alpha;

        Rectangle d = getChildrenArea();
        const int width = getWidth();
        const int height = getHeight();

        // The sides round the content.
        graphics->setColor(faceColor);
        // The four strips leave a ring one pixel wide around the children's area for the lines
        // drawn below. At 100 by 80 with default borders, the top strip is 15 high and the ring's
        // top edge lies at y = 15.
        graphics->fillRectangle(Rectangle(0, 0, width, d.y - 1));
        graphics->fillRectangle(Rectangle(0, d.y - 1, d.x - 1, height - d.y + 1));
        graphics->fillRectangle(Rectangle(d.x + d.width + 1, d.y - 1, width - d.x - d.width - 1,
                                          height - d.y + 1));
        graphics->fillRectangle(Rectangle(d.x - 1, d.y + d.height + 1, d.width + 2,
                                          height - d.height - d.y - 1));

        // Without this fill, whatever lies beneath the window shows through between the children.
        if (isOpaque())
            graphics->fillRectangle(d);

        // Growing the area by one pixel on each side makes it match the ring. Dark top and left
        // lines with light right and bottom ones make the content look sunken.
        d.x -= 1;
        d.y -= 1;
        d.width += 2;
        d.height += 2;

        graphics->setColor(shadowColor);
        graphics->drawLine(d.x, d.y, d.x + d.width - 2, d.y);
        graphics->drawLine(d.x, d.y + 1, d.x, d.y + d.height - 1);

        graphics->setColor(highlightColor);
        graphics->drawLine(d.x + d.width - 1, d.y, d.x + d.width - 1, d.y + d.height - 2);
        graphics->drawLine(d.x + 1, d.y + d.height - 1, d.x + d.width - 1, d.y + d.height - 1);

        drawChildren(graphics);

        const int titleBarHeight = static_cast<int>(mTitleBarHeight);
        // Centres the caption vertically: a font 12 high in a bar of 16 starts at y = 2.
        const int textY = (titleBarHeight - getFont()->getHeight()) / 2;
        int textX = 0;
        switch (getAlignment())
        {
        case Graphics::LEFT:
            textX = 4;
            break;
        case Graphics::CENTER:
            textX = width / 2;
            break;
        case Graphics::RIGHT:
            textX = width - 4;
            break;
        default:
            throw Exception("Unknown alignment.", "gui::Window::draw", "gui/src/widgets/window",
                            __LINE__);
        }

        graphics->setColor(getForegroundColor());
        graphics->setFont(getFont());
        // The clip ends one pixel above the ring's top line, so a tall caption cannot paint over
        // it. The push must be matched by the pop below.
        graphics->pushClipArea(Rectangle(0, 0, width, titleBarHeight - 1), true);
        graphics->drawText(getCaption(), textX, textY, static_cast<Graphics::Alignment>(getAlignment()));
        graphics->popClipArea();
    }

    void Window::mousePressed(MouseEvent& mouseEvent)
    {
        // Presses that started on another widget neither raise the window nor start a drag.
        if (mouseEvent.getSource() != this)
            return;

        if (getParent() != nullptr)
            getParent()->moveToTop(this);

        mDragOffsetX = mouseEvent.getX();
        mDragOffsetY = mouseEvent.getY();
        // A press at exactly the title bar's height still counts. Whether the window is movable is
        // tested later, during the drag.
        mMoved = mouseEvent.getY() <= static_cast<int>(mTitleBarHeight);
    }

    void Window::mouseReleased(MouseEvent& mouseEvent)
    {
        (void)mouseEvent;
        mMoved = false;
    }

    void Window::mouseDragged(MouseEvent& mouseEvent)
    {
        if (mouseEvent.isConsumed() || mouseEvent.getSource() != this)
            return;

        if (isMovable() && mMoved)
            setPosition(mouseEvent.getX() - mDragOffsetX + getX(),
                        mouseEvent.getY() - mDragOffsetY + getY());

        // The drag is consumed even when the window did not move.
        mouseEvent.consume();
    }
}
