/*
 * Shows one content widget through a smaller view and scrolls it with optional bars along the
 * right and bottom edges. checkPolicies decides which bars are visible, and the geometry methods
 * derive the view, button, bar and marker rectangles from those two flags. Mouse handlers hit-test
 * these rectangles and change the scroll amounts, which are clamped to the overhang of the
 * content. The amounts reach the content's position in logic, so logic has to run before draw
 * shows a change. Drawing uses the same rectangles, which keeps what is seen and what is clicked
 * in step.
 */
#include "gui/src/widgets/scrollarea.h"

#include "gui/src/exception.h"
#include "gui/src/graphics.h"

namespace gui
{
    ScrollArea::ScrollArea()
    {
        // Must come first: checkPolicies reads the policies and the bar width set here.
        init();
        checkPolicies();
        addMouseListener(this);
    }

    ScrollArea::ScrollArea(Widget* content)
    {
        init();
        setContent(content);
        addMouseListener(this);
    }

    ScrollArea::ScrollArea(Widget* content, int hPolicy, int vPolicy)
    {
        init();
        // Set after init, which resets both policies to SHOW_AUTO, and before setContent, whose
        // checkPolicies call already uses them.
        mHPolicy = hPolicy;
        mVPolicy = vPolicy;
        setContent(content);
        addMouseListener(this);
    }

    ScrollArea::~ScrollArea()
    {
        // With null, setContent clears the area and adds nothing.
        setContent(nullptr);
    }

    // Each constructor calls this before anything else. Running it later would drop the policies,
    // the scroll position and any drag in progress.
    void ScrollArea::init()
    {
        mVScroll = 0;
        mHScroll = 0;
        mScrollbarWidth = 12;
        mHPolicy = SHOW_AUTO;
        mVPolicy = SHOW_AUTO;
        mVBarVisible = false;
        mHBarVisible = false;
        mUpButtonPressed = false;
        mDownButtonPressed = false;
        mLeftButtonPressed = false;
        mRightButtonPressed = false;
        mUpButtonScrollAmount = 10;
        mDownButtonScrollAmount = 10;
        mLeftButtonScrollAmount = 10;
        mRightButtonScrollAmount = 10;
        mIsVerticalMarkerDragged = false;
        mIsHorizontalMarkerDragged = false;
        mHorizontalMarkerDragOffset = 0;
        mVerticalMarkerDragOffset = 0;
        mOpaque = true;
    }

    void ScrollArea::setContent(Widget* widget)
    {
        // Clearing first keeps the area at one content widget at most, which getContent relies on
        // when it returns the front of the list. The scroll amounts are not reset here; they are
        // clamped to the new content the next time they are set, for example by logic.
        clear();
        if (widget != nullptr)
        {
            add(widget);
            widget->setPosition(0, 0);
        }
        checkPolicies();
    }

    // Returns null while the area is empty, so callers have to test for it.
    Widget* ScrollArea::getContent()
    {
        if (mWidgets.empty())
            return nullptr;
        return mWidgets.front();
    }

    void ScrollArea::setHorizontalScrollPolicy(int hPolicy)
    {
        mHPolicy = hPolicy;
        checkPolicies();
    }

    int ScrollArea::getHorizontalScrollPolicy() const { return mHPolicy; }

    void ScrollArea::setVerticalScrollPolicy(int vPolicy)
    {
        mVPolicy = vPolicy;
        checkPolicies();
    }

    int ScrollArea::getVerticalScrollPolicy() const { return mVPolicy; }

    void ScrollArea::setScrollPolicy(int hPolicy, int vPolicy)
    {
        mHPolicy = hPolicy;
        mVPolicy = vPolicy;
        checkPolicies();
    }

    // Clamps to 0..max. The maximum is asked for first, which also refreshes the bar visibility it
    // depends on. Callers can therefore pass a raw sum such as current plus step without checking
    // the range.
    void ScrollArea::setVerticalScrollAmount(int vScroll)
    {
        const int max = getVerticalMaxScroll();
        mVScroll = vScroll;
        if (vScroll > max)
            mVScroll = max;
        // The maximum is never negative, so at most one of the two limits applies.
        if (vScroll < 0)
            mVScroll = 0;
    }

    int ScrollArea::getVerticalScrollAmount() const { return mVScroll; }

    void ScrollArea::setHorizontalScrollAmount(int hScroll)
    {
        const int max = getHorizontalMaxScroll();
        mHScroll = hScroll;
        if (hScroll > max)
            mHScroll = max;
        if (hScroll < 0)
            mHScroll = 0;
    }

    int ScrollArea::getHorizontalScrollAmount() const { return mHScroll; }

    void ScrollArea::setScrollAmount(int hScroll, int vScroll)
    {
        setHorizontalScrollAmount(hScroll);
        setVerticalScrollAmount(vScroll);
    }

    // The part of the content that does not fit in the view. Bar visibility is refreshed first,
    // because a visible vertical bar narrows the view and so lengthens the scroll range.
    int ScrollArea::getHorizontalMaxScroll()
    {
        checkPolicies();
        Widget* content = getContent();
        if (content == nullptr)
            return 0;
        // The frame counts on both sides: content 300 wide with frame 1 in a view of 200 gives 300
        // - 200 + 2 = 102. At that amount logic puts the content at x -101, so its right frame
        // ends exactly at 200.
        const int value = content->getWidth() - getChildrenArea().width +
                          2 * static_cast<int>(content->getFrameSize());
        // Content smaller than the view would give a negative range; it has nothing to scroll.
        return value < 0 ? 0 : value;
    }

    // Same sum as for the width, here with the horizontal bar reducing the view height.
    int ScrollArea::getVerticalMaxScroll()
    {
        checkPolicies();
        Widget* content = getContent();
        if (content == nullptr)
            return 0;
        const int value = content->getHeight() - getChildrenArea().height +
                          2 * static_cast<int>(content->getFrameSize());
        return value < 0 ? 0 : value;
    }

    void ScrollArea::setScrollbarWidth(int width)
    {
        // The width is also the side of the arrow buttons and the least marker length, so it has
        // to be positive. Bar visibility is not recomputed here but at the next checkPolicies.
        if (width <= 0)
            throw Exception("Width should be greater then 0.", "gui::ScrollArea::setScrollbarWidth",
                            "gui/src/widgets/scrollarea", __LINE__);
        mScrollbarWidth = width;
    }

    int ScrollArea::getScrollbarWidth() const { return mScrollbarWidth; }

    void ScrollArea::setLeftButtonScrollAmount(int amount) { mLeftButtonScrollAmount = amount; }
    void ScrollArea::setRightButtonScrollAmount(int amount) { mRightButtonScrollAmount = amount; }
    void ScrollArea::setUpButtonScrollAmount(int amount) { mUpButtonScrollAmount = amount; }
    void ScrollArea::setDownButtonScrollAmount(int amount) { mDownButtonScrollAmount = amount; }
    int ScrollArea::getLeftButtonScrollAmount() const { return mLeftButtonScrollAmount; }
    int ScrollArea::getRightButtonScrollAmount() const { return mRightButtonScrollAmount; }
    int ScrollArea::getUpButtonScrollAmount() const { return mUpButtonScrollAmount; }
    int ScrollArea::getDownButtonScrollAmount() const { return mDownButtonScrollAmount; }
    void ScrollArea::setOpaque(bool opaque) { mOpaque = opaque; }
    bool ScrollArea::isOpaque() const { return mOpaque; }

    void ScrollArea::setWidth(int width)
    {
        // The size must be stored before checkPolicies runs, as it compares the content with the
        // current width and height.
        Widget::setWidth(width);
        checkPolicies();
    }

    void ScrollArea::setHeight(int height)
    {
        Widget::setHeight(height);
        checkPolicies();
    }

    void ScrollArea::setDimension(const Rectangle& dimension)
    {
        Widget::setDimension(dimension);
        checkPolicies();
    }

    // Geometry.

    Rectangle ScrollArea::getChildrenArea()
    {
        // Each bar takes its width off the other direction's view: the vertical bar costs width,
        // the horizontal one height.
        const int w = mVBarVisible ? getWidth() - mScrollbarWidth : getWidth();
        const int h = mHBarVisible ? getHeight() - mScrollbarWidth : getHeight();
        // An area narrower than its bar, say 10 wide with a bar of 12, would give -2; a default
        // rectangle is returned instead.
        if (w < 0 || h < 0)
            return Rectangle();
        return Rectangle(0, 0, w, h);
    }

    Rectangle ScrollArea::getUpButtonDimension()
    {
        if (!mVBarVisible)
            return Rectangle(0, 0, 0, 0);
        return Rectangle(getWidth() - mScrollbarWidth, 0, mScrollbarWidth, mScrollbarWidth);
    }

    Rectangle ScrollArea::getDownButtonDimension()
    {
        if (!mVBarVisible)
            return Rectangle(0, 0, 0, 0);
        // With both bars shown, the bottom right corner square belongs to neither, so the button
        // moves up by one bar width. In a 100 x 100 area with bars of 12 it starts at y 76 and the
        // horizontal bar at y 88.
        if (mHBarVisible)
            return Rectangle(getWidth() - mScrollbarWidth, getHeight() - mScrollbarWidth * 2,
                             mScrollbarWidth, mScrollbarWidth);
        return Rectangle(getWidth() - mScrollbarWidth, getHeight() - mScrollbarWidth, mScrollbarWidth,
                         mScrollbarWidth);
    }

    Rectangle ScrollArea::getLeftButtonDimension()
    {
        if (!mHBarVisible)
            return Rectangle(0, 0, 0, 0);
        return Rectangle(0, getHeight() - mScrollbarWidth, mScrollbarWidth, mScrollbarWidth);
    }

    Rectangle ScrollArea::getRightButtonDimension()
    {
        if (!mHBarVisible)
            return Rectangle(0, 0, 0, 0);
        // Same corner rule: the button moves left by one bar width when the vertical bar is there.
        if (mVBarVisible)
            return Rectangle(getWidth() - mScrollbarWidth * 2, getHeight() - mScrollbarWidth,
                             mScrollbarWidth, mScrollbarWidth);
        return Rectangle(getWidth() - mScrollbarWidth, getHeight() - mScrollbarWidth, mScrollbarWidth,
                         mScrollbarWidth);
    }

    // The track between the two arrow buttons, without them. For a height of 100 and bars of 12 it
    // is 76 long, or 64 if the horizontal bar also takes its corner square.
    Rectangle ScrollArea::getVerticalBarDimension()
    {
        if (!mVBarVisible)
            return Rectangle(0, 0, 0, 0);
        const int upHeight = getUpButtonDimension().height;
        const int downHeight = getDownButtonDimension().height;
        int height = getHeight() - upHeight - downHeight;
        if (mHBarVisible)
            height -= mScrollbarWidth;
        return Rectangle(getWidth() - mScrollbarWidth, upHeight, mScrollbarWidth, height);
    }

    Rectangle ScrollArea::getHorizontalBarDimension()
    {
        if (!mHBarVisible)
            return Rectangle(0, 0, 0, 0);
        const int leftWidth = getLeftButtonDimension().width;
        const int rightWidth = getRightButtonDimension().width;
        int width = getWidth() - leftWidth - rightWidth;
        // Leaves the corner square free, to match the shifted right button.
        if (mVBarVisible)
            width -= mScrollbarWidth;
        return Rectangle(leftWidth, getHeight() - mScrollbarWidth, width, mScrollbarWidth);
    }

    namespace
    {
        // Length and offset of a scroll-bar marker along a bar of barLength:
        // the viewed share of the content, at least minLength, placed by the
        // scroll amount.
        struct MarkerSpan {
            // Measured from the start of the bar, not from the edge of the area.
            int position;
            int length;
        };

        // Works in one dimension so that both markers share it. A bar of 176, view 200, content
        // 800, scroll 300 of 600 and minimum 12 give length 176 * 200 / 800 = 44 and position (176
        // - 44) * 300 / 600 = 66.
        MarkerSpan markerSpan(int barLength, int viewLength, int contentLength, int scroll, int maxScroll,
                              int minLength)
        {
            int length = barLength;
            // Without content, or with content of zero length, the marker fills the bar and the
            // division is skipped.
            if (contentLength != 0)
                length = barLength * viewLength / contentLength;
            if (length < minLength)
                length = minLength;
            // Comes after the minimum so that it wins: on a bar shorter than minLength the marker
            // still must not stick out.
            if (length > barLength)
                length = barLength;
            int position = 0;
            // Only the space the marker leaves free is shared out, so scroll 0 touches the start
            // and maxScroll the end. With nothing to scroll the position stays 0.
            if (maxScroll != 0)
                position = (barLength - length) * scroll / maxScroll;
            return {position, length};
        }
    }

    // Turns the span into a rectangle in the area's own coordinates by adding the bar's origin,
    // which starts below the up button. mouseDragged reverses this mapping.
    Rectangle ScrollArea::getVerticalMarkerDimension()
    {
        if (!mVBarVisible)
            return Rectangle(0, 0, 0, 0);

        const Rectangle bar = getVerticalBarDimension();
        Widget* content = getContent();
        const MarkerSpan span = markerSpan(bar.height, getChildrenArea().height,
                                           content != nullptr ? content->getHeight() : 0, mVScroll,
                                           getVerticalMaxScroll(), mScrollbarWidth);
        return Rectangle(bar.x, bar.y + span.position, mScrollbarWidth, span.length);
    }

    Rectangle ScrollArea::getHorizontalMarkerDimension()
    {
        if (!mHBarVisible)
            return Rectangle(0, 0, 0, 0);

        const Rectangle bar = getHorizontalBarDimension();
        Widget* content = getContent();
        const MarkerSpan span = markerSpan(bar.width, getChildrenArea().width,
                                           content != nullptr ? content->getWidth() : 0, mHScroll,
                                           getHorizontalMaxScroll(), mScrollbarWidth);
        return Rectangle(bar.x + span.position, bar.y, span.length, mScrollbarWidth);
    }

    // Recomputes both visibility flags from the sizes and policies. The bars depend on each other,
    // since showing one shrinks the view for the other. It is called from many places because a
    // content widget can change size without telling this area.
    void ScrollArea::checkPolicies()
    {
        const int w = getWidth();
        const int h = getHeight();
        const int s = mScrollbarWidth;

        mHBarVisible = false;
        mVBarVisible = false;

        Widget* content = getContent();
        if (content == nullptr)
        {
            // With no content there is nothing to overflow, so SHOW_AUTO hides the bar and only
            // SHOW_ALWAYS shows it.
            mHBarVisible = (mHPolicy == SHOW_ALWAYS);
            mVBarVisible = (mVPolicy == SHOW_ALWAYS);
            return;
        }

        const int cw = content->getWidth();
        const int ch = content->getHeight();

        if (mHPolicy == SHOW_AUTO && mVPolicy == SHOW_AUTO)
        {
            // First test against the full width, as no vertical bar has been decided yet.
            if (cw > w)
                mHBarVisible = true;
            // Content that fits the full height may still need a bar once the horizontal one takes
            // s rows. Content of 120 x 95 in a 100 x 100 area with s 12 gets both bars, as 95 >
            // 88.
            if (ch > h || (mHBarVisible && ch > h - s))
                mVBarVisible = true;
            // The same knock-on effect the other way, needed because the first test ran before the
            // vertical bar was known. Content of 95 x 120 in that area fits the width of 100 but
            // not the remaining 88.
            if (mVBarVisible && cw > w - s)
                mHBarVisible = true;
            return;
        }

        // At most one policy is automatic from here on, so each bar can be decided on its own
        // without going back.
        switch (mHPolicy)
        {
        case SHOW_NEVER:
            mHBarVisible = false;
            break;
        case SHOW_ALWAYS:
            mHBarVisible = true;
            break;
        case SHOW_AUTO:
            // The vertical bar is either never there, leaving the full width, or always there,
            // leaving w - s.
            if (mVPolicy == SHOW_NEVER)
                mHBarVisible = cw > w;
            else
                mHBarVisible = cw > w - s;
            break;
        default:
            throw Exception("Horizontal scroll policy invalid.", "gui::ScrollArea::checkPolicies",
                            "gui/src/widgets/scrollarea", __LINE__);
        }

        switch (mVPolicy)
        {
        case SHOW_NEVER:
            mVBarVisible = false;
            break;
        case SHOW_ALWAYS:
            mVBarVisible = true;
            break;
        case SHOW_AUTO:
            // Mirrors the horizontal case: the full height counts only if the horizontal bar can
            // never appear.
            if (mHPolicy == SHOW_NEVER)
                mVBarVisible = ch > h;
            else
                mVBarVisible = ch > h - s;
            break;
        default:
            throw Exception("Vertical scroll policy invalid.", "gui::ScrollArea::checkPolicies",
                            "gui/src/widgets/scrollarea", __LINE__);
        }
    }

    void ScrollArea::logic()
    {
        checkPolicies();

        // Setting each amount to itself runs the clamp again, which pulls the view back if the
        // content shrank or the area grew since the last call.
        setVerticalScrollAmount(getVerticalScrollAmount());
        setHorizontalScrollAmount(getHorizontalScrollAmount());

        Widget* content = getContent();
        if (content != nullptr)
        {
            const int frame = static_cast<int>(content->getFrameSize());
            // Scrolling forward moves the content the opposite way, hence the minus sign. The
            // frame offset keeps the content's border visible at scroll 0: frame 1 puts it at 1,
            // 1.
            content->setPosition(-mHScroll + frame, -mVScroll + frame);
            content->logic();
        }
    }

    Widget* ScrollArea::getWidgetAt(int x, int y)
    {
        // The view leaves out the bars, so a point on a bar is not reported as content even where
        // the content extends beneath it.
        if (getChildrenArea().isPointInRect(x, y))
            return getContent();
        return nullptr;
    }

    void ScrollArea::showWidgetPart(Widget* widget, Rectangle area)
    {
        if (widget != getContent())
            throw Exception("Widget not content widget", "gui::ScrollArea::showWidgetPart",
                            "gui/src/widgets/scrollarea", __LINE__);

        // The base class works on the content's position and knows nothing of the scroll amounts,
        // so they have to be read back from it afterwards.
        BasicContainer::showWidgetPart(widget, area);

        // Solves the position formula in logic for the scroll amount; otherwise the next logic
        // call would move the content back. With frame 1 and x at -50 the amount is 1 + 50 = 51,
        // and logic gives -51 + 1 = -50 again.
        setHorizontalScrollAmount(static_cast<int>(getContent()->getFrameSize()) - getContent()->getX());
        setVerticalScrollAmount(static_cast<int>(getContent()->getFrameSize()) - getContent()->getY());
    }

    // Input.

    void ScrollArea::mousePressed(MouseEvent& mouseEvent)
    {
        const int x = mouseEvent.getX();
        const int y = mouseEvent.getY();

        // Tested in order, and the first hit wins. Each marker has to come before its bar, because
        // it lies inside the bar's rectangle. Hidden parts have a 0 x 0 rectangle, so visibility
        // is not tested separately.
        if (getUpButtonDimension().isPointInRect(x, y))
        {
            setVerticalScrollAmount(getVerticalScrollAmount() - mUpButtonScrollAmount);
            mUpButtonPressed = true;
        }
        else if (getDownButtonDimension().isPointInRect(x, y))
        {
            setVerticalScrollAmount(getVerticalScrollAmount() + mDownButtonScrollAmount);
            mDownButtonPressed = true;
        }
        else if (getLeftButtonDimension().isPointInRect(x, y))
        {
            setHorizontalScrollAmount(getHorizontalScrollAmount() - mLeftButtonScrollAmount);
            mLeftButtonPressed = true;
        }
        else if (getRightButtonDimension().isPointInRect(x, y))
        {
            setHorizontalScrollAmount(getHorizontalScrollAmount() + mRightButtonScrollAmount);
            mRightButtonPressed = true;
        }
        else if (getVerticalMarkerDimension().isPointInRect(x, y))
        {
            // Only one marker is dragged at a time, so starting one drag ends the other.
            mIsHorizontalMarkerDragged = false;
            mIsVerticalMarkerDragged = true;
            // Remembers where on the marker it was grabbed, so that it does not jump to the
            // pointer. A marker at y 78 pressed at y 90 gives 12.
            mVerticalMarkerDragOffset = y - getVerticalMarkerDimension().y;
        }
        else if (getVerticalBarDimension().isPointInRect(x, y))
        {
            // A click on the bare track pages by slightly less than one view, so some of the old
            // content stays visible: a height of 150 moves 142. The direction depends on the side
            // of the marker that was hit.
            const int step = static_cast<int>(getChildrenArea().height * 0.95);
            if (y < getVerticalMarkerDimension().y)
                setVerticalScrollAmount(getVerticalScrollAmount() - step);
            else
                setVerticalScrollAmount(getVerticalScrollAmount() + step);
        }
        else if (getHorizontalMarkerDimension().isPointInRect(x, y))
        {
            mIsHorizontalMarkerDragged = true;
            mIsVerticalMarkerDragged = false;
            mHorizontalMarkerDragOffset = x - getHorizontalMarkerDimension().x;
        }
        else if (getHorizontalBarDimension().isPointInRect(x, y))
        {
            const int step = static_cast<int>(getChildrenArea().width * 0.95);
            if (x < getHorizontalMarkerDimension().x)
                setHorizontalScrollAmount(getHorizontalScrollAmount() - step);
            else
                setHorizontalScrollAmount(getHorizontalScrollAmount() + step);
        }
    }

    void ScrollArea::mouseReleased(MouseEvent& mouseEvent)
    {
        // Resets everything, whichever part was pressed, because the pointer may have left that
        // part before the release.
        mUpButtonPressed = false;
        mDownButtonPressed = false;
        mLeftButtonPressed = false;
        mRightButtonPressed = false;
        mIsHorizontalMarkerDragged = false;
        mIsVerticalMarkerDragged = false;
        mouseEvent.consume();
    }

    void ScrollArea::mouseDragged(MouseEvent& mouseEvent)
    {
        if (mIsVerticalMarkerDragged)
        {
            // Where the marker's start should now be, relative to the bar. With the bar at y 12
            // and a grab offset of 12, a pointer at y 90 gives 66.
            const int pos = mouseEvent.getY() - getVerticalBarDimension().y - mVerticalMarkerDragOffset;
            const int length = getVerticalMarkerDimension().height;
            const Rectangle barDim = getVerticalBarDimension();
            // The inverse of the position sum in markerSpan: 600 * 66 / (176 - 44) = 300. When the
            // marker fills the bar there is no free space to divide by, so the amount is 0.
            // Dragging beyond either end is caught by the clamp in setVerticalScrollAmount.
            if (barDim.height - length > 0)
                setVerticalScrollAmount(getVerticalMaxScroll() * pos / (barDim.height - length));
            else
                setVerticalScrollAmount(0);
        }

        if (mIsHorizontalMarkerDragged)
        {
            const int pos = mouseEvent.getX() - getHorizontalBarDimension().x - mHorizontalMarkerDragOffset;
            const int length = getHorizontalMarkerDimension().width;
            const Rectangle barDim = getHorizontalBarDimension();
            // Same mapping and the same guard against dividing by zero, along the width.
            if (barDim.width - length > 0)
                setHorizontalScrollAmount(getHorizontalMaxScroll() * pos / (barDim.width - length));
            else
                setHorizontalScrollAmount(0);
        }

        mouseEvent.consume();
    }

    void ScrollArea::mouseWheelMovedUp(MouseEvent& mouseEvent)
    {
        // An event that was already used, for instance by a scroll area inside this one, must not
        // scroll this one as well.
        if (mouseEvent.isConsumed())
            return;
        // One wheel step is an eighth of the view height, so a view of 200 moves by 25.
        setVerticalScrollAmount(getVerticalScrollAmount() - getChildrenArea().height / 8);
        mouseEvent.consume();
    }

    void ScrollArea::mouseWheelMovedDown(MouseEvent& mouseEvent)
    {
        if (mouseEvent.isConsumed())
            return;
        setVerticalScrollAmount(getVerticalScrollAmount() + getChildrenArea().height / 8);
        mouseEvent.consume();
    }

    // Drawing.

    void ScrollArea::draw(Graphics* graphics)
    {
        drawBackground(graphics);

        // The track is painted before the marker, which lies on top of it. The buttons do not
        // overlap the track, so their order does not matter.
        if (mVBarVisible)
        {
            drawVBar(graphics);
            drawUpButton(graphics);
            drawDownButton(graphics);
            drawVMarker(graphics);
        }

        if (mHBarVisible)
        {
            drawLeftButton(graphics);
            drawRightButton(graphics);
            drawHBar(graphics);
            drawHMarker(graphics);
        }

        drawChildren(graphics);
    }

    // Fills only the view; the bars paint their own areas.
    void ScrollArea::drawBackground(Graphics* graphics)
    {
        if (isOpaque())
        {
            graphics->setColor(getBackgroundColor());
            graphics->fillRectangle(getChildrenArea());
        }
    }

    namespace
    {
        struct ButtonColors
        {
            Color face;
            Color highlight;
            Color shadow;
            // Shift of the arrow in pixels, both right and down, while the button is pressed.
            int offset;
        };

        // The pressed look swaps the light: the top and left edges become darker than the face and
        // the bottom and right ones lighter, so the button seems sunken.
        ButtonColors buttonColors(const Color& base, bool pressed)
        {
            const int alpha = base.a;
            ButtonColors c;
            if (pressed)
            {
                c.face = base - 0x303030;
                c.highlight = c.face - 0x303030;
                c.shadow = base;
                c.offset = 1;
            }
            else
            {
                c.face = base;
                c.highlight = base + 0x303030;
                c.shadow = base - 0x303030;
                c.offset = 0;
            }
            // Restores the base alpha on all three, so the colour sums cannot change the
            // transparency.
            c.face.a = alpha;
            c.highlight.a = alpha;
            c.shadow.a = alpha;
            return c;
        }

        // Draws at 0, 0 because callers push dim as the clip area first; only the size of dim is
        // used here. The edges come after the fill, which covers the whole face.
        void drawButtonFace(Graphics* graphics, const Rectangle& dim, const ButtonColors& c)
        {
            graphics->setColor(c.face);
            graphics->fillRectangle(Rectangle(0, 0, dim.width, dim.height));

            graphics->setColor(c.highlight);
            graphics->drawLine(0, 0, dim.width - 1, 0);
            graphics->drawLine(0, 1, 0, dim.height - 1);

            graphics->setColor(c.shadow);
            graphics->drawLine(dim.width - 1, 0, dim.width - 1, dim.height - 1);
            graphics->drawLine(1, dim.height - 1, dim.width - 1, dim.height - 1);
        }
    }

    void ScrollArea::drawUpButton(Graphics* graphics)
    {
        const Rectangle dim = getUpButtonDimension();
        // From here until popClipArea, coordinates are relative to the button. Every push needs
        // its pop, or later drawing would stay confined to this rectangle.
        graphics->pushClipArea(dim, true);

        const ButtonColors c = buttonColors(getBaseColor(), mUpButtonPressed);
        drawButtonFace(graphics, dim, c);

        graphics->setColor(getForegroundColor());
        const int o = c.offset;
        const int w = dim.height / 2;
        const int h = w / 2 + 2;
        // Builds the arrow from lines that widen downwards. For a 12 pixel button w is 6 and h is
        // 5, giving rows y 5, 6 and 7 that span x 6, 5..7 and 4..8.
        for (int i = 0; i < w / 2; ++i)
            graphics->drawLine(w - i + o, i + h + o, w + i + o, i + h + o);

        graphics->popClipArea();
    }

    void ScrollArea::drawDownButton(Graphics* graphics)
    {
        const Rectangle dim = getDownButtonDimension();
        graphics->pushClipArea(dim, true);

        const ButtonColors c = buttonColors(getBaseColor(), mDownButtonPressed);
        drawButtonFace(graphics, dim, c);

        graphics->setColor(getForegroundColor());
        const int o = c.offset;
        const int w = dim.height / 2;
        const int h = w + 1;
        // The tip is at the bottom and the rows widen upwards: with 12 pixels, y 7, 6 and 5 span x
        // 6, 5..7 and 4..8.
        for (int i = 0; i < w / 2; ++i)
            graphics->drawLine(w - i + o, -i + h + o, w + i + o, -i + h + o);

        graphics->popClipArea();
    }

    void ScrollArea::drawLeftButton(Graphics* graphics)
    {
        const Rectangle dim = getLeftButtonDimension();
        graphics->pushClipArea(dim, true);

        const ButtonColors c = buttonColors(getBaseColor(), mLeftButtonPressed);
        drawButtonFace(graphics, dim, c);

        graphics->setColor(getForegroundColor());
        const int o = c.offset;
        const int w = dim.width / 2;
        const int h = w - 2;
        // Uses columns instead of rows, with the tip on the left: x 4, 5 and 6 span y 6, 5..7 and
        // 4..8 for a 12 pixel button.
        for (int i = 0; i < w / 2; ++i)
            graphics->drawLine(i + h + o, w - i + o, i + h + o, w + i + o);

        graphics->popClipArea();
    }

    void ScrollArea::drawRightButton(Graphics* graphics)
    {
        const Rectangle dim = getRightButtonDimension();
        graphics->pushClipArea(dim, true);

        const ButtonColors c = buttonColors(getBaseColor(), mRightButtonPressed);
        drawButtonFace(graphics, dim, c);

        graphics->setColor(getForegroundColor());
        const int o = c.offset;
        const int w = dim.width / 2;
        const int h = w + 1;
        // The left arrow mirrored: the tip is at x 7 and the columns widen towards x 5.
        for (int i = 0; i < w / 2; ++i)
            graphics->drawLine(-i + h + o, w - i + o, -i + h + o, w + i + o);

        graphics->popClipArea();
    }

    void ScrollArea::drawVBar(Graphics* graphics)
    {
        const Rectangle dim = getVerticalBarDimension();
        graphics->pushClipArea(dim, true);

        const int alpha = getBaseColor().a;
        // A little darker than the base colour, so that the marker, whose face is the base colour
        // itself, stands out from the track.
        Color trackColor = getBaseColor() - 0x101010;
        trackColor.a = alpha;
        Color shadowColor = getBaseColor() - 0x303030;
        shadowColor.a = alpha;

        graphics->setColor(trackColor);
        graphics->fillRectangle(Rectangle(0, 0, dim.width, dim.height));
        graphics->setColor(shadowColor);
        // The shadow runs along the side facing the content, which makes the track look recessed.
        graphics->drawLine(0, 0, 0, dim.height);

        graphics->popClipArea();
    }

    void ScrollArea::drawHBar(Graphics* graphics)
    {
        const Rectangle dim = getHorizontalBarDimension();
        graphics->pushClipArea(dim, true);

        const int alpha = getBaseColor().a;
        Color trackColor = getBaseColor() - 0x101010;
        trackColor.a = alpha;
        Color shadowColor = getBaseColor() - 0x303030;
        shadowColor.a = alpha;

        graphics->setColor(trackColor);
        graphics->fillRectangle(Rectangle(0, 0, dim.width, dim.height));
        graphics->setColor(shadowColor);
        // For this bar the side facing the content is the top edge.
        graphics->drawLine(0, 0, dim.width, 0);

        graphics->popClipArea();
    }

    namespace
    {
        // Shared by both markers and drawn relative to a clip area the caller has pushed. There is
        // no pressed look, so a marker being dragged looks the same.
        void drawMarker(Graphics* graphics, const Rectangle& dim, const Color& base)
        {
            const int alpha = base.a;
            Color faceColor = base;
            Color highlightColor = base + 0x303030;
            highlightColor.a = alpha;
            Color shadowColor = base - 0x303030;
            shadowColor.a = alpha;

            graphics->setColor(faceColor);
            graphics->fillRectangle(Rectangle(1, 1, dim.width - 1, dim.height - 1));

            graphics->setColor(highlightColor);
            graphics->drawLine(0, 0, dim.width - 1, 0);
            graphics->drawLine(0, 1, 0, dim.height - 1);

            // Drawn after the highlight, so the top right corner pixel, which both cover, ends up
            // in the shadow colour.
            graphics->setColor(shadowColor);
            graphics->drawLine(1, dim.height - 1, dim.width - 1, dim.height - 1);
            graphics->drawLine(dim.width - 1, 0, dim.width - 1, dim.height - 1);
        }
    }

    void ScrollArea::drawVMarker(Graphics* graphics)
    {
        // Taken from the same method the hit test uses, so the marker can be grabbed exactly where
        // it is drawn.
        const Rectangle dim = getVerticalMarkerDimension();
        graphics->pushClipArea(dim, true);
        drawMarker(graphics, dim, getBaseColor());
        graphics->popClipArea();
    }

    void ScrollArea::drawHMarker(Graphics* graphics)
    {
        const Rectangle dim = getHorizontalMarkerDimension();
        graphics->pushClipArea(dim, true);
        drawMarker(graphics, dim, getBaseColor());
        graphics->popClipArea();
    }
}
