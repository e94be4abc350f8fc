/*
 * Keeps the state common to widgets and tells listeners when it changes. Geometry setters change a
 * copy of mDimension and pass it to setDimension, which stores it and sends the events. Focus
 * requests are forwarded to the focus handler and throw while none is set. Visibility, modal focus
 * and absolute position are worked out by climbing the parent chain, so they follow a change in an
 * ancestor without being stored again. The constructor and destructor maintain a process-wide list
 * of live widgets, through which a new global font reaches those without their own.
 */
#include "gui/src/widget.h"

#include "gui/src/actionevent.h"
#include "gui/src/actionlistener.h"
#include "gui/src/deathlistener.h"
#include "gui/src/defaultfont.h"
#include "gui/src/displayscale.h"
#include "gui/src/event.h"
#include "gui/src/exception.h"
#include "gui/src/focushandler.h"
#include "gui/src/focuslistener.h"
#include "gui/src/graphics.h"
#include "gui/src/keylistener.h"
#include "gui/src/mouselistener.h"
#include "gui/src/widgetlistener.h"

#include <algorithm>

namespace gui
{
    // Null means no global font is set, and getFont then falls back to the default font.
    Font* Widget::mGlobalFont = nullptr;

    std::list<Widget*>& Widget::liveWidgets()
    {
        static std::list<Widget*>* widgets = new std::list<Widget*>();
        return *widgets;
    }

    DefaultFont& Widget::defaultFont()
    {
        static DefaultFont* font = new DefaultFont();
        return *font;
    }

    Widget::Widget()
        : mForegroundColor(0x000000),
          mBackgroundColor(0xffffff),
          mBaseColor(0x808090),
          mSelectionColor(0xc3d9ff),
          mFocusHandler(nullptr),
          mInternalFocusHandler(nullptr),
          mParent(nullptr),
          mDimension(0, 0, 0, 0),
          mFrameSize(0),
          mActionEventId(""),
          mFocusable(false),
          mVisible(true),
          mTabIn(true),
          mTabOut(true),
          mEnabled(true),
          mId(""),
          mCurrentFont(nullptr),
          mPositionSet(false),
          mHitTestable(true),
          mLayer(0),
          mClipEnabled(true),
          mOffsetX(0),
          mOffsetY(0)
    {
        // From here on widgetExists finds this widget and setGlobalFont can reach it.
        liveWidgets().push_back(this);
    }

    Widget::~Widget()
    {
        // Over a copy: a listener may remove itself while it is told.
        const DeathListenerList listeners = mDeathListeners;
        for (DeathListener* listener : listeners)
        {
            // The derived parts are already destroyed at this point, so a listener can use the
            // source only as a plain Widget.
            Event event(this);
            listener->death(event);
        }

        // Detaches from the focus handler so that it keeps no pointer to a dead widget. Called
        // from a destructor, this runs Widget's own version, not an override.
        _setFocusHandler(nullptr);

        // Last, so widgetExists still returns true while the death listeners run.
        liveWidgets().remove(this);
    }

    void Widget::drawFrame(Graphics* graphics)
    {
        const Color faceColor = getBaseColor();
        const int alpha = getBaseColor().a;
        Color highlightColor = faceColor + 0x303030;
        // The alpha is put back after the arithmetic, so both edges keep the base colour's opacity
        // whatever adding or subtracting does to it.
        highlightColor.a = alpha;
        Color shadowColor = faceColor - 0x303030;
        shadowColor.a = alpha;

        const int frame = static_cast<int>(getFrameSize());
        // These are last pixel positions, not lengths: a width of 10 with a frame of 2 gives 10 +
        // 4 - 1 = 13, so the columns run from 0 to 13. The frame lies outside the widget's own
        // size.
        const int width = getWidth() + frame * 2 - 1;
        const int height = getHeight() + frame * 2 - 1;

        // Ring i lies i pixels in from the outer edge; a frame of 0 draws nothing. Shadow goes on
        // the top and left, highlight on the right and bottom. The end points are shifted by one
        // so that the four lines meet at the corners without sharing a pixel, which would show
        // with a translucent colour.
        for (int i = 0; i < frame; ++i)
        {
            graphics->setColor(shadowColor);
            graphics->drawLine(i, i, width - i, i);
            graphics->drawLine(i, i + 1, i, height - i - 1);
            graphics->setColor(highlightColor);
            graphics->drawLine(width - i, i + 1, width - i, height - i);
            graphics->drawLine(i, height - i, width - i - 1, height - i);
        }
    }

    void Widget::logic() {}

    Widget* Widget::getParent() const { return mParent; }

    void Widget::setSize(int width, int height)
    {
        Rectangle newDimension = mDimension;
        newDimension.width = width;
        newDimension.height = height;
        setDimension(newDimension);
    }

    void Widget::setPosition(int x, int y)
    {
        // x and y change together in one copy, so listeners get a single widgetMoved rather than
        // one for each axis.
        Rectangle newDimension = mDimension;
        newDimension.x = x + mOffsetX;
        newDimension.y = y + mOffsetY;
        mPositionSet = true;
        setDimension(newDimension);
    }

    const Rectangle& Widget::getDimension() const { return mDimension; }

    bool Widget::isFocused() const
    {
        if (mFocusHandler == nullptr)
            return false;
        return mFocusHandler->isFocused(this);
    }

    // A missing handler throws even when the widget is not focusable; with a handler, a request
    // from an unfocusable widget is silently dropped.
    void Widget::requestFocus()
    {
        if (mFocusHandler == nullptr)
            throw Exception("No focushandler set (did you add the widget to the gui?).",
                            "gui::Widget::requestFocus", "gui/src/widget", __LINE__);
        if (isFocusable())
            mFocusHandler->requestFocus(this);
    }

    // Stacking order belongs to the parent. Without a parent, or with one that keeps the empty
    // base moveToTop, nothing happens.
    void Widget::requestMoveToTop()
    {
        if (mParent != nullptr)
            mParent->moveToTop(this);
    }

    void Widget::requestMoveToBottom()
    {
        if (mParent != nullptr)
            mParent->moveToBottom(this);
    }

    void Widget::_setFocusHandler(FocusHandler* focusHandler)
    {
        if (mFocusHandler != nullptr)
        {
            // Must come before mFocusHandler changes, because releaseModalFocus works through that
            // pointer and has to reach the old handler.
            releaseModalFocus();
            mFocusHandler->remove(this);
        }

        if (focusHandler != nullptr)
            focusHandler->add(this);

        mFocusHandler = focusHandler;
    }

    FocusHandler* Widget::_getFocusHandler() { return mFocusHandler; }

    void Widget::getAbsolutePosition(int& x, int& y) const
    {
        // The end of the climb: a widget without a parent is placed directly in screen
        // coordinates.
        if (mParent == nullptr)
        {
            if (gUseScale)
            {
                x = static_cast<int>(mDimension.x * gScaleX);
                y = static_cast<int>(mDimension.y * gScaleY);
            }
            else
            {
                x = mDimension.x;
                y = mDimension.y;
            }
            return;
        }

        int parentX = 0;
        int parentY = 0;
        // The parent's result already includes its own ancestors and the scale, so below only this
        // widget's offset is multiplied.
        mParent->getAbsolutePosition(parentX, parentY);

        if (gUseScale)
        {
            const float fx = (gScaleX * mDimension.x + parentX) + mParent->getChildrenArea().x;
            const float fy = (gScaleY * mDimension.y + parentY) + mParent->getChildrenArea().y;
            // The sum is cut to an integer at each level. With a scale of 1.5, x = 5, a parent at
            // 100 and a children area starting at 0, 107.5 becomes 107.
            x = static_cast<int>(fx);
            y = static_cast<int>(fy);
        }
        else
        {
            // A child at x = 5 in a parent at 100 whose children area starts at 2 lands at 107.
            x = parentX + mDimension.x + mParent->getChildrenArea().x;
            y = parentY + mDimension.y + mParent->getChildrenArea().y;
        }
    }

    void Widget::_setParent(Widget* parent) { mParent = parent; }

    void Widget::fontChanged() {}

    void Widget::requestModalFocus()
    {
        if (mFocusHandler == nullptr)
            throw Exception("No focushandler set (did you add the widget to the gui?).",
                            "gui::Widget::requestModalFocus", "gui/src/widget", __LINE__);
        mFocusHandler->requestModalFocus(this);
    }

    void Widget::requestModalMouseInputFocus()
    {
        if (mFocusHandler == nullptr)
            throw Exception("No focushandler set (did you add the widget to the gui?).",
                            "gui::Widget::requestModalMouseInputFocus", "gui/src/widget", __LINE__);
        mFocusHandler->requestModalMouseInputFocus(this);
    }

    // Unlike the request, this returns quietly without a handler, as there is then nothing to
    // release.
    void Widget::releaseModalFocus()
    {
        if (mFocusHandler != nullptr)
            mFocusHandler->releaseModalFocus(this);
    }

    void Widget::releaseModalMouseInputFocus()
    {
        if (mFocusHandler != nullptr)
            mFocusHandler->releaseModalMouseInputFocus(this);
    }

    // True also when an ancestor holds the modal focus, so the contents of a modal container count
    // as modal. The climb needs a handler at each level it reaches, or it throws.
    bool Widget::isModalFocused() const
    {
        if (mFocusHandler == nullptr)
            throw Exception("No focushandler set (did you add the widget to the gui?).",
                            "gui::Widget::isModalFocused", "gui/src/widget", __LINE__);
        if (mParent != nullptr)
            return mFocusHandler->getModalFocused() == this || mParent->isModalFocused();
        return mFocusHandler->getModalFocused() == this;
    }

    bool Widget::isModalMouseInputFocused() const
    {
        if (mFocusHandler == nullptr)
            throw Exception("No focushandler set (did you add the widget to the gui?).",
                            "gui::Widget::isModalMouseInputFocused", "gui/src/widget", __LINE__);
        if (mParent != nullptr)
            return mFocusHandler->getModalMouseInputFocused() == this ||
                   mParent->isModalMouseInputFocused();
        return mFocusHandler->getModalMouseInputFocused() == this;
    }

    // The base class has no children, so no point hits one, and getChildrenArea is empty. A class
    // that holds children must override both.
    Widget* Widget::getWidgetAt(int x, int y)
    {
        (void)x;
        (void)y;
        return nullptr;
    }

    Widget::MouseListenerList& Widget::_getMouseListeners() { return mMouseListeners; }
    Widget::KeyListenerList& Widget::_getKeyListeners() { return mKeyListeners; }
    Widget::FocusListenerList& Widget::_getFocusListeners() { return mFocusListeners; }

    Rectangle Widget::getChildrenArea() { return Rectangle(0, 0, 0, 0); }

    FocusHandler* Widget::_getInternalFocusHandler() { return mInternalFocusHandler; }

    void Widget::moveToTop(Widget* widget) { (void)widget; }
    void Widget::moveToBottom(Widget* widget) { (void)widget; }
    void Widget::focusNext() {}
    void Widget::focusPrevious() {}

    void Widget::showWidgetPart(Widget* widget, Rectangle area)
    {
        (void)widget;
        (void)area;
    }

    // Passes the request up with this widget as the subject; the base showWidgetPart ignores it,
    // so a parent has to override that for anything to scroll.
    void Widget::showPart(Rectangle rectangle)
    {
        if (mParent != nullptr)
            mParent->showWidgetPart(this, rectangle);
    }

    void Widget::setScale(float sx, float sy)
    {
        gScaleX = sx;
        gScaleY = sy;
        // Going back to 1.0 leaves the flag on; the scaled branches then simply multiply by 1.
        if (!(sx == 1.0f))  // a NaN counts as not equal
            gUseScale = true;
    }

    // Geometry.

    void Widget::setWidth(int width)
    {
        Rectangle newDimension = mDimension;
        newDimension.width = width;
        setDimension(newDimension);
    }

    int Widget::getWidth() const { return mDimension.width; }

    void Widget::setHeight(int height)
    {
        Rectangle newDimension = mDimension;
        newDimension.height = height;
        setDimension(newDimension);
    }

    int Widget::getHeight() const { return mDimension.height; }

    void Widget::setX(int x)
    {
        Rectangle newDimension = mDimension;
        // With an offset of 10, setX(5) stores 15 and getX returns 15. Passing getX back to setX
        // would therefore add the offset a second time.
        newDimension.x = x + mOffsetX;
        mPositionSet = true;
        setDimension(newDimension);
    }

    int Widget::getX() const { return mDimension.x; }

    void Widget::setY(int y)
    {
        Rectangle newDimension = mDimension;
        newDimension.y = y + mOffsetY;
        mPositionSet = true;
        setDimension(newDimension);
    }

    int Widget::getY() const { return mDimension.y; }

    void Widget::setDimension(const Rectangle& dimension)
    {
        // Copied before the overwrite, to find out what changed. Listeners already see the new
        // geometry when they are told, and storing equal values sends nothing.
        const Rectangle oldDimension = mDimension;
        mDimension = dimension;

        if (mDimension.width != oldDimension.width || mDimension.height != oldDimension.height)
            distributeResizedEvent();

        if (mDimension.x != oldDimension.x || mDimension.y != oldDimension.y)
            distributeMovedEvent();
    }

    // Does not move the widget or send an event; the offset takes effect at the next setX, setY or
    // setPosition.
    void Widget::setOffset(int x, int y)
    {
        mOffsetX = x;
        mOffsetY = y;
    }

    // Leaves mDimension alone, so no resize event is sent.
    void Widget::setFrameSize(unsigned int frameSize) { mFrameSize = frameSize; }
    unsigned int Widget::getFrameSize() const { return mFrameSize; }

    void Widget::setLayer(int layer) { mLayer = layer; }
    int Widget::getLayer() const { return mLayer; }
    bool Widget::isHitTestable() const { return mHitTestable; }
    bool Widget::isClipEnabled() const { return mClipEnabled; }

    // Flags.

    void Widget::setFocusable(bool focusable)
    {
        // isFocused returns true only with a handler set, so the pointer needs no check of its own
        // here.
        if (!focusable && isFocused())
            mFocusHandler->focusNone();
        mFocusable = focusable;
    }

    // Hiding or disabling the widget, or hiding an ancestor, makes this false while mFocusable
    // keeps its value for later.
    bool Widget::isFocusable() const { return mFocusable && isVisible() && isEnabled(); }

    void Widget::setEnabled(bool enabled) { mEnabled = enabled; }

    bool Widget::isEnabled() const { return mEnabled && isVisible(); }

    void Widget::setVisible(bool visible)
    {
        // Focus is given up first, so a hidden widget does not go on holding it.
        if (!visible && isFocused())
            mFocusHandler->focusNone();

        // Listeners are told before mVisible changes, so isVisible still gives the old answer
        // inside them. The event goes out even when the flag already had this value.
        if (visible)
            distributeShownEvent();
        else
            distributeHiddenEvent();

        mVisible = visible;
    }

    bool Widget::isVisible() const
    {
        if (mParent == nullptr)
            return mVisible;
        // A widget whose own flag is true still reports false under a hidden parent, and reports
        // true again once the parent is shown.
        return mVisible && mParent->isVisible();
    }

    void Widget::setTabInEnabled(bool enabled) { mTabIn = enabled; }
    bool Widget::isTabInEnabled() const { return mTabIn; }
    void Widget::setTabOutEnabled(bool enabled) { mTabOut = enabled; }
    bool Widget::isTabOutEnabled() const { return mTabOut; }

    // Colours.

    void Widget::setBaseColor(const Color& color) { mBaseColor = color; }
    const Color& Widget::getBaseColor() const { return mBaseColor; }
    void Widget::setForegroundColor(const Color& color) { mForegroundColor = color; }
    const Color& Widget::getForegroundColor() const { return mForegroundColor; }
    void Widget::setBackgroundColor(const Color& color) { mBackgroundColor = color; }
    const Color& Widget::getBackgroundColor() const { return mBackgroundColor; }
    void Widget::setSelectionColor(const Color& color) { mSelectionColor = color; }
    const Color& Widget::getSelectionColor() const { return mSelectionColor; }

    // Identity and font.

    void Widget::setActionEventId(const std::string& actionEventId) { mActionEventId = actionEventId; }
    const std::string& Widget::getActionEventId() const { return mActionEventId; }
    void Widget::setId(const std::string& id) { mId = id; }
    const std::string& Widget::getId() const { return mId; }

    void Widget::setFont(Font* font)
    {
        // Null returns the widget to the global or default font. The font is stored before
        // fontChanged, so an override that calls getFont sees the new one.
        mCurrentFont = font;
        fontChanged();
    }

    Font* Widget::getFont() const
    {
        // Looked up on each call rather than cached, so a new global font applies at once to
        // widgets without their own.
        if (mCurrentFont != nullptr)
            return mCurrentFont;
        if (mGlobalFont != nullptr)
            return mGlobalFont;
        return &defaultFont();
    }

    void Widget::setGlobalFont(Font* font)
    {
        mGlobalFont = font;
        // Over a copy: fontChanged may make or destroy widgets.
        const std::list<Widget*> widgets = liveWidgets();
        for (Widget* widget : widgets)
        {
            // The existence check comes first because an earlier fontChanged may have destroyed
            // this widget, and reading mCurrentFont would then touch freed memory. Widgets with
            // their own font are skipped, as nothing changes for them.
            if (widgetExists(widget) && widget->mCurrentFont == nullptr)
                widget->fontChanged();
        }
    }

    // Compares addresses and never reads through the pointer, so it can be asked about a widget
    // that may be gone. The search is linear in the number of live widgets.
    bool Widget::widgetExists(const Widget* widget)
    {
        const std::list<Widget*>& widgets = liveWidgets();
        return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
    }

    void Widget::setInternalFocusHandler(FocusHandler* focusHandler)
    {
        mInternalFocusHandler = focusHandler;
    }

    // Listeners.

    void Widget::addActionListener(ActionListener* l) { mActionListeners.push_back(l); }
    void Widget::removeActionListener(ActionListener* l) { mActionListeners.remove(l); }
    // Entries are not checked: a listener added twice is told twice, and a null would be called
    // through when the event goes out.
    void Widget::addDeathListener(DeathListener* l) { mDeathListeners.push_back(l); }
    void Widget::removeDeathListener(DeathListener* l) { mDeathListeners.remove(l); }
    void Widget::addMouseListener(MouseListener* l) { mMouseListeners.push_back(l); }
    void Widget::removeMouseListener(MouseListener* l) { mMouseListeners.remove(l); }
    void Widget::addKeyListener(KeyListener* l) { mKeyListeners.push_back(l); }
    void Widget::removeKeyListener(KeyListener* l) { mKeyListeners.remove(l); }
    void Widget::addFocusListener(FocusListener* l) { mFocusListeners.push_back(l); }
    void Widget::removeFocusListener(FocusListener* l) { mFocusListeners.remove(l); }
    void Widget::addWidgetListener(WidgetListener* l) { mWidgetListeners.push_back(l); }
    void Widget::removeWidgetListener(WidgetListener* l) { mWidgetListeners.remove(l); }

    // Events.

    void Widget::distributeActionEvent()
    {
        // The copy keeps the loop valid when a handler adds or removes listeners; one added
        // meanwhile waits for the next event.
        const ActionListenerList listeners = mActionListeners;
        for (ActionListener* listener : listeners)
        {
            ActionEvent actionEvent(this, mActionEventId);
            listener->action(actionEvent);
        }
    }

    void Widget::distributeResizedEvent()
    {
        const WidgetListenerList listeners = mWidgetListeners;
        for (WidgetListener* listener : listeners)
        {
            // Made anew for each listener and gone after the call, so a listener must not keep a
            // reference to it.
            Event event(this);
            listener->widgetResized(event);
        }
    }

    void Widget::distributeMovedEvent()
    {
        const WidgetListenerList listeners = mWidgetListeners;
        for (WidgetListener* listener : listeners)
        {
            Event event(this);
            listener->widgetMoved(event);
        }
    }

    void Widget::distributeHiddenEvent()
    {
        const WidgetListenerList listeners = mWidgetListeners;
        for (WidgetListener* listener : listeners)
        {
            Event event(this);
            listener->widgetHidden(event);
        }
    }

    // Reports this widget's own flag being set, not what is seen on screen: with a hidden parent
    // the event is sent although isVisible stays false. Children get no event of their own from
    // here.
    void Widget::distributeShownEvent()
    {
        const WidgetListenerList listeners = mWidgetListeners;
        for (WidgetListener* listener : listeners)
        {
            Event event(this);
            listener->widgetShown(event);
        }
    }
}
