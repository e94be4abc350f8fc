#pragma once

#include "gui/src/color.h"
#include "gui/src/rectangle.h"

#include <list>
#include <string>

namespace gui
{
    class ActionListener;
    class DeathListener;
    class DefaultFont;
    class FocusHandler;
    class FocusListener;
    class Font;
    class Graphics;
    class KeyListener;
    class MouseListener;
    class WidgetListener;

    // The root of every widget. Besides the usual state it carries a position
    // offset (added to every x/y given to setX, setY, setPosition), a layer
    // (0 base; anything else: drawn by the containers' second pass
    // drawExLayerChildren and hit-tested first), a hit-test switch, a clip
    // flag, and the process-wide display scale (setScale; gui/src/displayscale.h).
    //
    // The order of the virtual operations is fixed; derived classes continue it.
    class Widget
    {
    public:
        typedef std::list<MouseListener*> MouseListenerList;
        typedef std::list<KeyListener*> KeyListenerList;
        typedef std::list<ActionListener*> ActionListenerList;
        typedef std::list<DeathListener*> DeathListenerList;
        typedef std::list<FocusListener*> FocusListenerList;
        typedef std::list<WidgetListener*> WidgetListenerList;

        Widget();
        virtual ~Widget();                                            // 0

        virtual void draw(Graphics* graphics) = 0;                    // 1
        virtual void drawFrame(Graphics* graphics);                   // 2
        virtual void logic();                                         // 3
        virtual Widget* getParent() const;                            // 4
        virtual void setSize(int width, int height);                  // 5
        virtual void setPosition(int x, int y);                       // 6 adds the offset
        virtual const Rectangle& getDimension() const;                // 7
        virtual bool isFocused() const;                               // 8
        virtual void requestFocus();                                  // 9
        virtual void requestMoveToTop();                              // 10
        virtual void requestMoveToBottom();                           // 11
        virtual void _setFocusHandler(FocusHandler* focusHandler);    // 12
        virtual FocusHandler* _getFocusHandler();                     // 13
        virtual void getAbsolutePosition(int& x, int& y) const;       // 14 scaled
        virtual void _setParent(Widget* parent);                      // 15
        virtual void fontChanged();                                   // 16
        virtual void requestModalFocus();                             // 17
        virtual void requestModalMouseInputFocus();                   // 18
        virtual void releaseModalFocus();                             // 19
        virtual void releaseModalMouseInputFocus();                   // 20
        virtual bool isModalFocused() const;                          // 21
        virtual bool isModalMouseInputFocused() const;                // 22
        virtual Widget* getWidgetAt(int x, int y);                    // 23
        virtual MouseListenerList& _getMouseListeners();              // 24
        virtual KeyListenerList& _getKeyListeners();                  // 25
        virtual FocusListenerList& _getFocusListeners();              // 26
        virtual Rectangle getChildrenArea();                          // 27
        virtual FocusHandler* _getInternalFocusHandler();             // 28
        virtual void moveToTop(Widget* widget);                       // 29
        virtual void moveToBottom(Widget* widget);                    // 30
        virtual void focusNext();                                     // 31
        virtual void focusPrevious();                                 // 32
        virtual void showWidgetPart(Widget* widget, Rectangle area);  // 33
        virtual void showPart(Rectangle rectangle);                   // 34
        // Sets the process-wide display scale (whatever the receiver); an sx
        // other than 1.0 switches scaling on for good.
        virtual void setScale(float sx, float sy);                    // 35

        // Geometry. setX/setY/setPosition add the offset and set mPositionSet;
        // the others store as given. Every change goes through setDimension,
        // which sends widgetResized, then widgetMoved.
        void setWidth(int width);
        int getWidth() const;
        void setHeight(int height);
        int getHeight() const;
        void setX(int x);
        int getX() const;
        void setY(int y);
        int getY() const;
        void setDimension(const Rectangle& dimension);
        void setOffset(int x, int y);
        void setFrameSize(unsigned int frameSize);
        unsigned int getFrameSize() const;

        // Layer, hit test, clip.
        void setLayer(int layer);
        int getLayer() const;
        bool isHitTestable() const;
        bool isClipEnabled() const;

        // Flags.
        void setFocusable(bool focusable);
        bool isFocusable() const;      // own flag, visible and enabled
        void setEnabled(bool enabled);
        bool isEnabled() const;        // own flag and visible
        void setVisible(bool visible);
        bool isVisible() const;        // own flag and every ancestor's
        void setTabInEnabled(bool enabled);
        bool isTabInEnabled() const;
        void setTabOutEnabled(bool enabled);
        bool isTabOutEnabled() const;

        // Colours.
        void setBaseColor(const Color& color);
        const Color& getBaseColor() const;
        void setForegroundColor(const Color& color);
        const Color& getForegroundColor() const;
        void setBackgroundColor(const Color& color);
        const Color& getBackgroundColor() const;
        void setSelectionColor(const Color& color);
        const Color& getSelectionColor() const;

        // Identity and font.
        void setActionEventId(const std::string& actionEventId);
        const std::string& getActionEventId() const;
        void setId(const std::string& id);
        const std::string& getId() const;
        void setFont(Font* font);
        // Own font, else the global font, else the 8 x 8 default font.
        Font* getFont() const;
        static void setGlobalFont(Font* font);
        static bool widgetExists(const Widget* widget);

        void setInternalFocusHandler(FocusHandler* focusHandler);

        // Listeners (not owned). Adding appends; removing takes every entry out.
        void addActionListener(ActionListener* actionListener);
        void removeActionListener(ActionListener* actionListener);
        void addDeathListener(DeathListener* deathListener);
        void removeDeathListener(DeathListener* deathListener);
        void addMouseListener(MouseListener* mouseListener);
        void removeMouseListener(MouseListener* mouseListener);
        void addKeyListener(KeyListener* keyListener);
        void removeKeyListener(KeyListener* keyListener);
        void addFocusListener(FocusListener* focusListener);
        void removeFocusListener(FocusListener* focusListener);
        void addWidgetListener(WidgetListener* widgetListener);
        void removeWidgetListener(WidgetListener* widgetListener);

    protected:
        void distributeActionEvent();
        void distributeResizedEvent();
        void distributeMovedEvent();
        void distributeHiddenEvent();
        void distributeShownEvent();

        MouseListenerList mMouseListeners;
        KeyListenerList mKeyListeners;
        ActionListenerList mActionListeners;
        DeathListenerList mDeathListeners;
        FocusListenerList mFocusListeners;
        WidgetListenerList mWidgetListeners;
        Color mForegroundColor;
        Color mBackgroundColor;
        Color mBaseColor;
        Color mSelectionColor;
        FocusHandler* mFocusHandler;
        FocusHandler* mInternalFocusHandler;
        Widget* mParent;
        Rectangle mDimension;
        unsigned int mFrameSize;
        std::string mActionEventId;
        bool mFocusable;
        bool mVisible;
        bool mTabIn;
        bool mTabOut;
        bool mEnabled;
        std::string mId;
        Font* mCurrentFont;
        bool mPositionSet;
        bool mHitTestable;
        int mLayer;
        bool mClipEnabled;
        int mOffsetX;
        int mOffsetY;

        // Class-wide; made on first use and never destroyed, so that widgets
        // destroyed late at exit still find them.
        static std::list<Widget*>& liveWidgets();
        static DefaultFont& defaultFont();
        static Font* mGlobalFont;
    };
}
