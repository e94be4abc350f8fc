// The widget base: defaults, offsets, widget events, display scale,
// visibility and enabled inheritance, focus errors, fonts, death.

#include "gui/src/defaultfont.h"
#include "gui/src/deathlistener.h"
#include "gui/src/focushandler.h"
#include "gui/src/widget.h"
#include "gui/src/widgets/container.h"
#include "tests/gui/GuiTestHelpers.h"
#include "tests/support/FixedFont.h"
#include "tests/support/RecordingFocusHandler.h"
#include "tests/support/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using guitest::Leaf;
using guitest::WidgetEvents;
using testsupport::DrawCall;

namespace
{
    // Widgets destroyed at exit, after main: they still find the live-widget
    // list and the default font (made on first use, never destroyed).
    struct LateTree
    {
        // Runs before main, when the order of initialisation between source files is not fixed.
        // Adding a child and asking for its font therefore also checks that the library's shared
        // state is ready on first use.
        LateTree()
        {
            top.add(&child);
            (void)child.getFont()->getHeight();
        }
        gui::Container top;
        // Declared after top, so it is destroyed first and leaves a parent that still exists.
        Leaf child;
    } gLateTree;

    // A plain leaf with no parent, font or focus handler. Later tests build on these values, above
    // all on focusable being off, which is why they switch it on before asking for the focus.
    TEST(Widget, Defaults)
    {
        Leaf w;
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isEnabled());
        EXPECT_FALSE(w.isFocusable());
        EXPECT_EQ(w.getX(), 0);
        EXPECT_EQ(w.getY(), 0);
        EXPECT_EQ(w.getWidth(), 0);
        EXPECT_EQ(w.getHeight(), 0);
        EXPECT_EQ(w.getLayer(), 0);
        EXPECT_TRUE(w.isHitTestable());
        EXPECT_TRUE(w.isClipEnabled());
        EXPECT_EQ(w.getFrameSize(), 0u);
        EXPECT_EQ(w.getForegroundColor(), gui::Color(0, 0, 0, 255));
        EXPECT_EQ(w.getBackgroundColor(), gui::Color(255, 255, 255, 255));
        EXPECT_EQ(w.getBaseColor(), gui::Color(128, 128, 144, 255));
        EXPECT_EQ(w.getSelectionColor(), gui::Color(0xc3, 0xd9, 0xff, 255));
        EXPECT_TRUE(w.isTabInEnabled());
        EXPECT_TRUE(w.isTabOutEnabled());
        EXPECT_EQ(w.getParent(), nullptr);
        // Unlike isModalFocused, this query answers without a handler and does not throw.
        EXPECT_FALSE(w.isFocused()) << "no focus handler: not focused";
        EXPECT_TRUE(gui::Widget::widgetExists(&w));
    }

    TEST(Widget, LiveListFollowsLifetime)
    {
        // Keeps the address beyond the widget's scope, so the list can be asked about a widget
        // that has been destroyed.
        const gui::Widget* gone = nullptr;
        {
            Leaf w;
            gone = &w;
            EXPECT_TRUE(gui::Widget::widgetExists(gone));
        }
        EXPECT_FALSE(gui::Widget::widgetExists(gone));
    }

    // One line of the offset table: the steps to run on a widget whose offset is (5, 7), and the
    // position they must lead to.
    struct OffsetCase
    {
        const char* what;
        std::function<void(gui::Widget&)> act;
        int x;
        int y;
    };

    TEST(Widget, OffsetTable)
    {
        // The position setters add the offset on each call, while getX returns the stored sum.
        // Traced: setPosition(10, 10) stores 15 and 17, then setX(15) stores 15 + 5 = 20 and
        // leaves y alone. Code that reads a position and writes it back therefore drifts by the
        // offset; setDimension stores the values without it.
        const OffsetCase cases[] = {
            {"setPosition adds the offset", [](gui::Widget& w) { w.setPosition(10, 10); }, 15, 17},
            {"setX with getX moves by the offset once more",
             [](gui::Widget& w) { w.setPosition(10, 10); w.setX(w.getX()); }, 20, 17},
            {"setY adds the y offset", [](gui::Widget& w) { w.setY(3); }, 0, 10},
            {"setDimension stores as given",
             [](gui::Widget& w) { w.setDimension(gui::Rectangle(1, 2, 3, 4)); }, 1, 2},
            {"setOffset alone moves nothing", [](gui::Widget&) {}, 0, 0},
        };
        for (const OffsetCase& c : cases)
        {
            Leaf w;
            // Set before the steps run; the last case, which does nothing more, shows that this
            // call leaves the position at 0, 0.
            w.setOffset(5, 7);
            c.act(w);
            EXPECT_EQ(w.getX(), c.x) << c.what;
            EXPECT_EQ(w.getY(), c.y) << c.what;
        }
    }

    // One line of the event table: a change to the widget and the exact events it must send, in
    // order.
    struct EventCase
    {
        const char* what;
        std::function<void(gui::Widget&)> act;
        std::vector<std::string> expected;
    };

    TEST(Widget, WidgetEventTable)
    {
        // Move and resize events go out only when the value differs from the present one, here
        // place (4, 5) and size 10 x 20. Visibility events have no such check, so showing a
        // visible widget still sends one.
        const EventCase cases[] = {
            {"same place sends nothing", [](gui::Widget& w) { w.setPosition(4, 5); }, {}},
            {"new size: resized only", [](gui::Widget& w) { w.setSize(7, 8); }, {"resized"}},
            {"same size sends nothing", [](gui::Widget& w) { w.setSize(10, 20); }, {}},
            {"move", [](gui::Widget& w) { w.setX(9); }, {"moved"}},
            {"resized before moved",
             [](gui::Widget& w) { w.setDimension(gui::Rectangle(0, 0, 1, 1)); }, {"resized", "moved"}},
            {"setWidth", [](gui::Widget& w) { w.setWidth(11); }, {"resized"}},
            {"show when shown still sends", [](gui::Widget& w) { w.setVisible(true); }, {"shown"}},
            {"hide", [](gui::Widget& w) { w.setVisible(false); }, {"hidden"}},
        };
        for (const EventCase& c : cases)
        {
            Leaf w;
            // Placed before the listener is added, so the events of this set-up are not recorded.
            w.setDimension(gui::Rectangle(4, 5, 10, 20));
            WidgetEvents events;
            w.addWidgetListener(&events);
            c.act(w);
            EXPECT_EQ(events.names, c.expected) << c.what;
        }
    }

    // Listeners are told before the flag changes, so one that asks the widget during widgetHidden
    // still gets true. Code that reacts to hiding must go by the event and not by isVisible.
    TEST(Widget, VisibilityListenersRunWithTheOldFlag)
    {
        struct Probe : gui::WidgetListener
        {
            void widgetHidden(const gui::Event& e) override
            {
                visibleDuring = e.getSource()->isVisible();
            }
            // Starts as false, so a true afterwards proves both that the callback ran and that it
            // saw the old flag.
            bool visibleDuring = false;
        } probe;
        Leaf w;
        w.addWidgetListener(&probe);
        w.setVisible(false);
        EXPECT_TRUE(probe.visibleDuring);
        EXPECT_FALSE(w.isVisible());
    }

    // The listener list does not filter duplicates: one move is reported twice to a listener added
    // twice. A single remove takes out both entries, so adds and removes do not have to be paired.
    TEST(Widget, ListenersAddedTwiceAreCalledTwiceAndRemovedTogether)
    {
        Leaf w;
        WidgetEvents events;
        w.addWidgetListener(&events);
        w.addWidgetListener(&events);
        w.setX(1);
        EXPECT_EQ(events.names.size(), 2u);
        w.removeWidgetListener(&events);
        // A real move, from 1 to 2, so the unchanged count comes from the removal and not from an
        // event that was never sent.
        w.setX(2);
        EXPECT_EQ(events.names.size(), 2u);
    }

    TEST(Widget, InheritedVisibilityAndEnabled)
    {
        gui::Container parent;
        Leaf child;
        child.setFocusable(true);
        parent.add(&child);
        EXPECT_TRUE(child.isFocusable());

        // The child's own flags are untouched, yet its three queries turn false, because
        // visibility is looked up through the parent and the other two depend on it.
        parent.setVisible(false);
        EXPECT_FALSE(child.isVisible());
        EXPECT_FALSE(child.isEnabled());
        EXPECT_FALSE(child.isFocusable());

        parent.setVisible(true);
        parent.setEnabled(false);
        EXPECT_TRUE(child.isEnabled()) << "enabled follows visibility only, not the parent's enabled flag";
        // Focusable needs the child's own enabled flag too, although the focusable flag itself is
        // still set.
        child.setEnabled(false);
        EXPECT_FALSE(child.isEnabled());
        EXPECT_FALSE(child.isFocusable());
    }

    // The scale is held in globals shared by all widgets, so these tests use a common fixture. The
    // first of them expects scaling to be off at its start and relies on the fixture's base for
    // that.
    class Scale : public guitest::ScaleReset
    {
    };

    TEST_F(Scale, SetScaleSwitchesOnWithXOnlyAndStaysOn)
    {
        Leaf w;
        w.setPosition(10, 11);

        // Both factors are stored, but only an x factor other than 1 turns scaling on.
        w.setScale(1.0f, 2.0f);
        EXPECT_FLOAT_EQ(gui::gScaleX, 1.0f);
        EXPECT_FLOAT_EQ(gui::gScaleY, 2.0f);
        EXPECT_FALSE(gui::gUseScale) << "sy alone never switches scaling on";

        // 10 x 1.5 = 15 for x; the y product has a fraction, which is cut off and not rounded.
        w.setScale(1.5f, 1.5f);
        EXPECT_TRUE(gui::gUseScale);
        int x = 0, y = 0;
        w.getAbsolutePosition(x, y);
        EXPECT_EQ(x, 15);
        EXPECT_EQ(y, 16) << "11 x 1.5 = 16.5, truncated";

        // With the switch still on, factors of 1 give the unscaled position again.
        w.setScale(1.0f, 1.0f);
        EXPECT_TRUE(gui::gUseScale) << "nothing clears it";
        w.getAbsolutePosition(x, y);
        EXPECT_EQ(x, 10);
        EXPECT_EQ(y, 11);
    }

    // NaN compares unequal to everything, so a check for "not 1" lets it switch scaling on.
    // Rewriting that check as "less than or greater than 1" would change this result.
    TEST_F(Scale, NaNCountsAsNotOne)
    {
        Leaf w;
        w.setScale(std::numeric_limits<float>::quiet_NaN(), 1.0f);
        EXPECT_TRUE(gui::gUseScale);
    }

    TEST_F(Scale, ChildPositionScalesOnlyItsOwnXY)
    {
        // A parent at absolute (15, 0) whose children area starts at x = 4.
        struct Parent : guitest::Box
        {
            // The children area does not start at the parent's corner, so its origin has to show
            // up as a separate term in the child's absolute position.
            gui::Rectangle getChildrenArea() override { return gui::Rectangle(4, 2, 100, 100); }
        } parent;
        parent.setPosition(10, 0);
        Leaf child;
        parent.add(&child);
        child.setPosition(10, 0);

        int x = 0, y = 0;
        child.getAbsolutePosition(x, y);
        EXPECT_EQ(x, 10 + 10 + 4) << "unscaled";
        EXPECT_EQ(y, 2);

        // The factor is global, so although it is set through the child it scales the parent's x
        // as well: 10 becomes 15. The area's origin stays 4; scaled, it would be 6 and the sum 36.
        child.setScale(1.5f, 1.5f);
        child.getAbsolutePosition(x, y);
        EXPECT_EQ(x, 34) << "trunc(1.5 x 10 + 15 + 4)";
        EXPECT_EQ(y, 2);
    }

    // Five calls need a focus handler and throw when there is none, with the same message but each
    // with its own function name. A caller must add the widget to a tree with a handler first.
    TEST(Widget, FocusRequestsWithoutHandlerThrow)
    {
        Leaf w;
        const std::string message = "No focushandler set (did you add the widget to the gui?).";
        struct Case
        {
            const char* function;
            std::function<void()> call;
        };
        // The lambdas capture the widget by reference and are run one by one in the loop below;
        // the casts to void drop the results of the queries, which must never be reached.
        const Case cases[] = {
            {"gui::Widget::requestFocus", [&] { w.requestFocus(); }},
            {"gui::Widget::requestModalFocus", [&] { w.requestModalFocus(); }},
            {"gui::Widget::requestModalMouseInputFocus", [&] { w.requestModalMouseInputFocus(); }},
            {"gui::Widget::isModalFocused", [&] { (void)w.isModalFocused(); }},
            {"gui::Widget::isModalMouseInputFocused", [&] { (void)w.isModalMouseInputFocused(); }},
        };
        for (const Case& c : cases)
        {
            const gui::Exception e = guitest::thrown(c.call);
            EXPECT_EQ(e.getMessage(), message) << c.function;
            EXPECT_EQ(e.getFunction(), c.function);
            EXPECT_EQ(e.getFilename(), "gui/src/widget");
            // Only checked to be filled in, so that edits to the widget's source do not break the
            // test.
            EXPECT_GT(e.getLine(), 0u);
        }
        // Releasing without a handler is quietly accepted, so clean-up code can call these without
        // checking first.
        EXPECT_NO_THROW(w.releaseModalFocus());
        EXPECT_NO_THROW(w.releaseModalMouseInputFocus());
    }

    TEST(Widget, FocusThroughTheHandler)
    {
        gui::FocusHandler focus;
        gui::Container top;
        top._setFocusHandler(&focus);
        Leaf a;
        Leaf b;
        top.add(&a);
        top.add(&b);

        // A handler exists now, so nothing is thrown; the request is simply dropped.
        a.requestFocus();
        EXPECT_FALSE(a.isFocused()) << "not focusable: the request is not passed on";

        a.setFocusable(true);
        b.setFocusable(true);
        a.requestFocus();
        EXPECT_TRUE(a.isFocused());
        // Only one widget holds the focus at a time, so giving it to b takes it from a.
        b.requestFocus();
        EXPECT_FALSE(a.isFocused());
        EXPECT_TRUE(b.isFocused());

        b.setFocusable(false);
        EXPECT_EQ(focus.getFocused(), nullptr) << "clearing focusable drops the focus";
        // Gives the focus back first, so that hiding has something to drop.
        b.setFocusable(true);
        b.requestFocus();
        b.setVisible(false);
        EXPECT_EQ(focus.getFocused(), nullptr) << "hiding drops the focus";
    }

    // A widget counts as modal focused when it or one of its ancestors holds the modal focus,
    // which keeps the contents of a modal container usable. The lookup goes upwards only: a parent
    // does not count because its child holds it.
    TEST(Widget, ModalQueriesLookUpTheParents)
    {
        gui::FocusHandler focus;
        gui::Container top;
        top._setFocusHandler(&focus);
        gui::Container middle;
        Leaf leaf;
        top.add(&middle);
        middle.add(&leaf);

        EXPECT_FALSE(leaf.isModalFocused());
        // The leaf finds middle on its way up; top lies above the holder and stays out.
        middle.requestModalFocus();
        EXPECT_TRUE(leaf.isModalFocused());
        EXPECT_TRUE(middle.isModalFocused());
        EXPECT_FALSE(top.isModalFocused());
        middle.releaseModalFocus();
        EXPECT_FALSE(leaf.isModalFocused());

        // The modal mouse input follows the same direction, here with the leaf as the holder and
        // its parent left out.
        leaf.requestModalMouseInputFocus();
        EXPECT_TRUE(leaf.isModalMouseInputFocused());
        EXPECT_FALSE(middle.isModalMouseInputFocused());
        leaf.releaseModalMouseInputFocus();
        EXPECT_FALSE(leaf.isModalMouseInputFocused());
    }

    TEST(Widget, FocusHandlerChangeRegistersAndUnregisters)
    {
        // Both handlers are declared before the widget and so outlive it; its destructor still has
        // to sign off from the second one.
        testsupport::RecordingFocusHandler first;
        testsupport::RecordingFocusHandler second;
        Leaf w;
        w._setFocusHandler(&first);
        EXPECT_TRUE(first.knows(&w));
        // Changing the handler has two sides: the old one is told to release the modal focus and
        // forgets the widget, and the new one learns of it. Without the first part the old handler
        // would keep a pointer to a widget it no longer serves.
        w._setFocusHandler(&second);
        EXPECT_FALSE(first.knows(&w));
        EXPECT_EQ(first.countOf("releaseModalFocus", &w), 1);
        EXPECT_TRUE(second.knows(&w));
        EXPECT_EQ(w._getFocusHandler(), &second);
    }

    TEST(Widget, DestroyedWidgetLeavesItsFocusHandler)
    {
        testsupport::RecordingFocusHandler focus;
        // On the heap, so the test decides when the widget dies while the handler lives on.
        auto* w = new Leaf();
        w->setFocusable(true);
        w->_setFocusHandler(&focus);
        w->requestFocus();
        EXPECT_EQ(focus.getFocused(), w);
        // The destructor must clear both the focus and the registration, or the handler would be
        // left with a dangling pointer. Afterwards the test uses the pointer only as an address to
        // look up.
        delete w;
        EXPECT_EQ(focus.getFocused(), nullptr);
        EXPECT_FALSE(focus.knows(w));
    }

    // The font is looked up in steps: the widget's own, then the global one, then the built-in
    // default. fontChanged tells a widget only about a change that affects the font it really
    // uses.
    TEST(Widget, Fonts)
    {
        Leaf w;
        gui::Font* font = w.getFont();
        ASSERT_NE(font, nullptr);
        EXPECT_NE(dynamic_cast<gui::DefaultFont*>(font), nullptr) << "the 8 x 8 default font";
        EXPECT_EQ(font->getHeight(), 8);

        // Counts the notifications. One instance stays without a font and the other gets its own,
        // so the two can be compared when the global font changes.
        struct Counting : Leaf
        {
            void fontChanged() override { ++changes; }
            int changes = 0;
        } plain, own;
        testsupport::FixedFont global(6, 12);
        testsupport::FixedFont mine(5, 10);
        own.setFont(&mine);
        EXPECT_EQ(own.changes, 1);
        EXPECT_EQ(own.getFont(), &mine);

        // Static, so it reaches all widgets alive at this point, not just the three in this test.
        gui::Widget::setGlobalFont(&global);
        EXPECT_EQ(w.getFont(), &global);
        EXPECT_EQ(plain.getFont(), &global);
        EXPECT_EQ(plain.changes, 1) << "widgets without a font hear of the global font";
        EXPECT_EQ(own.changes, 1) << "a widget with its own font does not";
        EXPECT_EQ(own.getFont(), &mine);
        // Also needed as clean-up: the global font is a local of this test, and later tests would
        // otherwise use a pointer to a destroyed object.
        gui::Widget::setGlobalFont(nullptr);
        EXPECT_EQ(dynamic_cast<gui::DefaultFont*>(w.getFont()) != nullptr, true);
    }

    TEST(Widget, DeathListenersHearOverACopy)
    {
        // A listener that removes another listener while it is told must not
        // break the walk: every listener present at the start hears once.
        struct Remover : gui::DeathListener
        {
            // Removes the other listener from the widget while the widget is still telling its
            // listeners.
            void death(const gui::Event& e) override
            {
                ++heard;
                e.getSource()->removeDeathListener(other);
            }
            gui::DeathListener* other = nullptr;
            int heard = 0;
        };
        Remover a, b;
        auto* w = new Leaf();
        // Each is set to remove the other, so the test works whichever is told first. The one told
        // second has already left the list and is reached only because the walk goes over a copy.
        a.other = &b;
        b.other = &a;
        w->addDeathListener(&a);
        w->addDeathListener(&b);
        delete w;
        EXPECT_EQ(a.heard, 1);
        EXPECT_EQ(b.heard, 1);
    }

    TEST(Widget, ActionEventsCarryTheId)
    {
        struct Acting : Leaf
        {
            // Calls the base method from inside a derived class, so the test can set off an action
            // without any input event.
            void fire() { distributeActionEvent(); }
        } w;
        guitest::Actions first, second;
        w.setActionEventId("ok");
        w.addActionListener(&first);
        w.addActionListener(&second);
        w.fire();
        // Stops the test here if nothing arrived, since the next lines read element 0.
        ASSERT_EQ(first.ids.size(), 1u);
        EXPECT_EQ(first.ids[0], "ok");
        EXPECT_EQ(first.sources[0], &w);
        EXPECT_EQ(second.ids.size(), 1u);
        // Only this listener falls silent: the second fire leaves first at 1 and takes second to
        // 2.
        w.removeActionListener(&first);
        w.fire();
        EXPECT_EQ(first.ids.size(), 1u);
        EXPECT_EQ(second.ids.size(), 2u);
    }

    TEST(Widget, FrameInShadesOfTheBaseColour)
    {
        Leaf w;
        w.setSize(10, 5);
        // One ring of four lines is drawn for each pixel of frame, so a size of 2 gives 8 lines.
        w.setFrameSize(2);
        w.setBaseColor(gui::Color(100, 100, 100, 50));
        testsupport::RecordingGraphics g;
        w.drawFrame(&g);

        const auto lines = g.callsOf(DrawCall::DrawLine);
        ASSERT_EQ(lines.size(), 8u);
        // The two shades lie 48 below and 48 above the base value of 100, and the alpha of 50 is
        // carried over unchanged.
        const gui::Color shadow(52, 52, 52, 50);
        const gui::Color highlight(148, 148, 148, 50);
        // w = 10 + 4 - 1 = 13, h = 5 + 4 - 1 = 8
        struct Line
        {
            int x1, y1, x2, y2;
            gui::Color color;
        };
        // Outer ring first, then the same ring one pixel further in. Within a ring the order is
        // top, left, right, bottom, and the ends are trimmed so that no corner is drawn twice: the
        // top line takes both upper corners, the right line the lower right one and the bottom
        // line the lower left one. Drawing a corner twice would show with a translucent colour
        // such as this.
        const Line expected[] = {
            {0, 0, 13, 0, shadow}, {0, 1, 0, 7, shadow}, {13, 1, 13, 8, highlight}, {0, 8, 12, 8, highlight},
            {1, 1, 12, 1, shadow}, {1, 2, 1, 6, shadow}, {12, 2, 12, 7, highlight}, {1, 7, 11, 7, highlight},
        };
        for (size_t i = 0; i < 8; ++i)
        {
            EXPECT_EQ(lines[i].x, expected[i].x1) << i;
            EXPECT_EQ(lines[i].y, expected[i].y1) << i;
            EXPECT_EQ(lines[i].x2, expected[i].x2) << i;
            EXPECT_EQ(lines[i].y2, expected[i].y2) << i;
            EXPECT_EQ(lines[i].color, expected[i].color) << i;
        }
    }

    TEST(Widget, ShowPartAndMoveRequestsGoToTheParent)
    {
        struct Recorder : guitest::Box
        {
            // Stands in for a container that can scroll: it notes which child asked and for which
            // part, and moves nothing.
            void showWidgetPart(gui::Widget* widget, gui::Rectangle area) override
            {
                shown = widget;
                part = area;
            }
            gui::Widget* shown = nullptr;
            gui::Rectangle part;
        } parent;
        Leaf a, b;
        parent.add(&a);
        parent.add(&b);
        // The widget passes itself along with the rectangle, so the parent can tell whose part is
        // meant.
        a.showPart(gui::Rectangle(1, 2, 3, 4));
        EXPECT_EQ(parent.shown, &a);
        EXPECT_EQ(parent.part.width, 3);

        // The child list is in drawing order, so the top is its back. The widget a was added first
        // and has to move past b for this to hold.
        a.requestMoveToTop();
        EXPECT_EQ(parent.getChildren().back(), &a);
        a.requestMoveToBottom();
        EXPECT_EQ(parent.getChildren().front(), &a);

        // With no parent to ask, both requests do nothing, so callers need no check.
        Leaf orphan;
        EXPECT_NO_THROW(orphan.requestMoveToTop());
        EXPECT_NO_THROW(orphan.showPart(gui::Rectangle()));
    }
}
