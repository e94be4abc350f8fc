// The scroll area: bar policies, geometry, clamps, input and drawing order.

#include "gui/src/widgets/scrollarea.h"
#include "gui/src/widgets/textbox.h"
#include "tests/gui/GuiTestHelpers.h"
#include "tests/support/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <functional>

using guitest::Leaf;
using guitest::mouse;
using testsupport::DrawCall;
using testsupport::RecordingGraphics;

namespace
{
    // The four checks are EXPECTs, so one failure still reports the remaining fields. Failures
    // point at these lines rather than at the caller, which is why each call passes a text naming
    // the part.
    void expectRect(const gui::Rectangle& r, int x, int y, int w, int h, const std::string& what)
    {
        EXPECT_EQ(r.x, x) << what;
        EXPECT_EQ(r.y, y) << what;
        EXPECT_EQ(r.width, w) << what;
        EXPECT_EQ(r.height, h) << what;
    }

    // One content size with a pair of policies, and the bars expected from them in a 100 x 100
    // area with bars 12 wide.
    struct PolicyCase
    {
        int contentW;
        int contentH;
        int hPolicy;
        int vPolicy;
        bool hBar;
        bool vBar;
    };

    // A bar that appears takes 12 from the other direction, so one bar can force the other.
    // Content of 80 x 300 needs the vertical bar and still fits the remaining width of 88. Content
    // of 95 x 101 overflows by a single pixel in height, and the vertical bar then leaves too
    // little width for 95.
    TEST(ScrollArea, PolicyTable)
    {
        using S = gui::ScrollArea;
        const PolicyCase cases[] = {
            {80, 300, S::SHOW_AUTO, S::SHOW_AUTO, false, true},
            {100, 300, S::SHOW_AUTO, S::SHOW_AUTO, true, true},   // 100 > 100 - 12
            {95, 100, S::SHOW_AUTO, S::SHOW_AUTO, false, false},
            {95, 101, S::SHOW_AUTO, S::SHOW_AUTO, true, true},    // then 95 > 88
            {101, 95, S::SHOW_AUTO, S::SHOW_AUTO, true, true},    // 95 > 100 - 12
            {101, 80, S::SHOW_AUTO, S::SHOW_AUTO, true, false},
            {10, 10, S::SHOW_ALWAYS, S::SHOW_NEVER, true, false},
            {500, 500, S::SHOW_NEVER, S::SHOW_ALWAYS, false, true},
            {95, 10, S::SHOW_AUTO, S::SHOW_ALWAYS, true, true},   // auto compares with w - s
            {95, 10, S::SHOW_AUTO, S::SHOW_NEVER, false, false},  // auto compares with w
            {10, 95, S::SHOW_ALWAYS, S::SHOW_AUTO, true, true},
        };
        for (const PolicyCase& c : cases)
        {
            // The content is declared before the area, so the area is destroyed first and its
            // pointer to the content stays valid until then.
            Leaf content;
            content.setSize(c.contentW, c.contentH);
            gui::ScrollArea area(&content, c.hPolicy, c.vPolicy);
            area.setDimension(gui::Rectangle(0, 0, 100, 100));
            EXPECT_EQ(area.isHorizontalBarVisible(), c.hBar) << c.contentW << "x" << c.contentH;
            EXPECT_EQ(area.isVerticalBarVisible(), c.vBar) << c.contentW << "x" << c.contentH;
        }
    }

    // With no content there is nothing that could overflow, so an automatic bar stays hidden and
    // both scroll ranges are 0, even with the horizontal bar forced on.
    TEST(ScrollArea, WithoutContentOnlyShowAlwaysShows)
    {
        gui::ScrollArea area(nullptr, gui::ScrollArea::SHOW_ALWAYS, gui::ScrollArea::SHOW_AUTO);
        area.setDimension(gui::Rectangle(0, 0, 100, 100));
        EXPECT_TRUE(area.isHorizontalBarVisible());
        EXPECT_FALSE(area.isVerticalBarVisible());
        EXPECT_EQ(area.getVerticalMaxScroll(), 0);
        EXPECT_EQ(area.getHorizontalMaxScroll(), 0);
        EXPECT_EQ(area.getContent(), nullptr);
    }

    // The common setup: content of 80 x 300 in a 100 x 100 area. Only the vertical bar shows, the
    // view is 88 x 100 and the vertical scroll range is 300 - 100 = 200. The numbers in the tests
    // below build on this.
    struct VerticalOnly : ::testing::Test
    {
        VerticalOnly() : area(&content)
        {
            content.setSize(80, 300);
            area.setDimension(gui::Rectangle(0, 0, 100, 100));
        }
        // Members are constructed in the order they are declared and destroyed in reverse. The
        // content must stay ahead of the area, which receives its address in the constructor.
        Leaf content;
        gui::ScrollArea area;
    };

    // The bar is the area height less two buttons, 100 - 24 = 76, and the marker is 76 x 100 / 300
    // = 25. That leaves 51 pixels of travel: scroll 100 of 200 puts the marker at 12 + 25 = 37
    // (25.5 rounded down), and scroll 200 puts it at 12 + 51 = 63.
    TEST_F(VerticalOnly, GeometryTable)
    {
        expectRect(area.getChildrenArea(), 0, 0, 88, 100, "children area");
        EXPECT_EQ(area.getVerticalMaxScroll(), 200);
        EXPECT_EQ(area.getHorizontalMaxScroll(), 0);
        expectRect(area.getUpButtonDimension(), 88, 0, 12, 12, "up");
        expectRect(area.getDownButtonDimension(), 88, 88, 12, 12, "down");
        expectRect(area.getVerticalBarDimension(), 88, 12, 12, 76, "bar");
        expectRect(area.getVerticalMarkerDimension(), 88, 12, 12, 25, "marker at 0");
        expectRect(area.getLeftButtonDimension(), 0, 0, 0, 0, "hidden bar parts are empty");
        expectRect(area.getHorizontalMarkerDimension(), 0, 0, 0, 0, "hidden marker");

        area.setVerticalScrollAmount(100);
        expectRect(area.getVerticalMarkerDimension(), 88, 37, 12, 25, "marker at 100");
        area.setVerticalScrollAmount(200);
        expectRect(area.getVerticalMarkerDimension(), 88, 63, 12, 25, "marker at the end");
    }

    // Each bar shortens the other by 12, which leaves a 12 x 12 corner at (88, 88) that belongs to
    // neither. The view is 88 in both directions, so each bar is 88 - 24 = 64 long and the scroll
    // range is 300 - 88 = 212.
    TEST(ScrollArea, BothBarsGeometry)
    {
        Leaf content;
        content.setSize(300, 300);
        gui::ScrollArea area(&content);
        area.setDimension(gui::Rectangle(0, 0, 100, 100));
        expectRect(area.getChildrenArea(), 0, 0, 88, 88, "children area");
        expectRect(area.getDownButtonDimension(), 88, 76, 12, 12, "down above the corner");
        expectRect(area.getRightButtonDimension(), 76, 88, 12, 12, "right left of the corner");
        expectRect(area.getLeftButtonDimension(), 0, 88, 12, 12, "left");
        expectRect(area.getVerticalBarDimension(), 88, 12, 12, 64, "vertical bar");
        expectRect(area.getHorizontalBarDimension(), 12, 88, 64, 12, "horizontal bar");
        // 64 x 88 / 300 = 18
        expectRect(area.getHorizontalMarkerDimension(), 12, 88, 18, 12, "horizontal marker");
        EXPECT_EQ(area.getHorizontalMaxScroll(), 212);
    }

    TEST_F(VerticalOnly, MarkerNeverShorterThanTheBarWidth)
    {
        // The proportional length would be 76 x 100 / 100000, which rounds down to 0, so the lower
        // limit of 12 applies.
        content.setSize(80, 100000);
        EXPECT_EQ(area.getVerticalMarkerDimension().height, 12);
        content.setSize(80, 0);
        // Content without height does not overflow, so an automatic bar would hide and its marker
        // would be empty. Forcing the bar on reaches the case where the content height cannot
        // serve as a divisor.
        area.setVerticalScrollPolicy(gui::ScrollArea::SHOW_ALWAYS);
        EXPECT_EQ(area.getVerticalMarkerDimension().height, 76) << "content 0 high: as long as the bar";
    }

    struct ClampCase
    {
        int set;
        int expected;
    };

    // Amounts outside 0 to 200 are moved to the nearer end and are not rejected.
    TEST_F(VerticalOnly, ScrollAmountClamps)
    {
        const ClampCase cases[] = {{-5, 0}, {500, 200}, {150, 150}, {0, 0}, {200, 200}};
        for (const ClampCase& c : cases)
        {
            area.setVerticalScrollAmount(c.set);
            EXPECT_EQ(area.getVerticalScrollAmount(), c.expected) << c.set;
        }
        // The content is 80 wide in a view of 88, so the horizontal range is 0 and every amount
        // ends up there.
        area.setHorizontalScrollAmount(30);
        EXPECT_EQ(area.getHorizontalScrollAmount(), 0);
        // The horizontal amount comes first. Clamping it does not affect the vertical one.
        area.setScrollAmount(-1, 77);
        EXPECT_EQ(area.getVerticalScrollAmount(), 77);
    }

    // The scroll amount is not pulled back by resizing the content alone; the test runs logic to
    // get that. With a height of 150 the range is 50, so 200 drops to 50 and the content is placed
    // at -50.
    TEST_F(VerticalOnly, LogicFollowsAShrunkenContentAndPlacesIt)
    {
        area.setVerticalScrollAmount(200);
        content.setSize(80, 150);
        area.logic();
        EXPECT_EQ(area.getVerticalScrollAmount(), 50);
        EXPECT_EQ(content.getY(), -50);
        EXPECT_EQ(content.getX(), 0);
        EXPECT_EQ(content.logics, 1);

        // The frame adds 2 on both sides, so the range becomes 150 + 4 - 100 = 54. The scroll
        // amount of 50 is still within it and stays.
        content.setFrameSize(2);
        area.logic();
        EXPECT_EQ(content.getY(), -50 + 2) << "the position adds the frame";
        EXPECT_EQ(area.getVerticalMaxScroll(), 54) << "the maximum grows by 2 x frame";
    }

    struct PressCase
    {
        const char* what;
        int x;
        int y;
        int startScroll;
        int expectedScroll;
    };

    // A button moves the view by 10. A click on the bar moves it by 95, a little less than the
    // view height of 100, so 5 pixels of the old view remain visible. At scroll 0 the marker
    // covers y 12 to 36, so 80 is below it; at scroll 150 it starts at 12 + 38 = 50, so 14 is
    // above it.
    TEST_F(VerticalOnly, PressTable)
    {
        const PressCase cases[] = {
            {"up button", 90, 5, 50, 40},
            {"down button", 90, 95, 50, 60},
            {"bar below the marker scrolls a page down", 90, 80, 0, 95},
            {"bar above the marker scrolls a page up", 90, 14, 150, 55},
            {"content does nothing", 10, 10, 50, 50},
        };
        for (const PressCase& c : cases)
        {
            area.setVerticalScrollAmount(c.startScroll);
            gui::MouseEvent press = mouse(&area, c.x, c.y);
            area.mousePressed(press);
            EXPECT_EQ(area.getVerticalScrollAmount(), c.expectedScroll) << c.what;
            EXPECT_FALSE(press.isConsumed()) << c.what;
            // The release ends the pressed state, so that the next case starts fresh. Unlike the
            // press, it is consumed.
            gui::MouseEvent release = mouse(&area, c.x, c.y);
            area.mouseReleased(release);
            EXPECT_TRUE(release.isConsumed());
        }
    }

    // The step is 100 / 8 = 12, rounded down, and is the same in both directions, so one step up
    // returns to 0.
    TEST_F(VerticalOnly, WheelScrollsAnEighthOfTheArea)
    {
        gui::MouseEvent down = mouse(&area, 10, 10);
        area.mouseWheelMovedDown(down);
        EXPECT_EQ(area.getVerticalScrollAmount(), 12);
        EXPECT_TRUE(down.isConsumed());
        gui::MouseEvent consumed = mouse(&area, 10, 10);
        consumed.consume();
        area.mouseWheelMovedDown(consumed);
        EXPECT_EQ(area.getVerticalScrollAmount(), 12) << "a consumed wheel event is ignored";
        gui::MouseEvent up = mouse(&area, 10, 10);
        area.mouseWheelMovedUp(up);
        EXPECT_EQ(area.getVerticalScrollAmount(), 0);
    }

    // The area remembers where on the marker the press landed, here 17 - 12 = 5, and keeps that
    // point under the mouse. Without this offset the marker would jump on the first drag event.
    TEST_F(VerticalOnly, DraggingTheMarker)
    {
        // Press on the marker 5 pixels below its top, drag it 51 pixels down.
        gui::MouseEvent press = mouse(&area, 90, 17);
        area.mousePressed(press);
        gui::MouseEvent drag = mouse(&area, 90, 17 + 51);
        area.mouseDragged(drag);
        EXPECT_TRUE(drag.isConsumed());
        EXPECT_EQ(area.getVerticalScrollAmount(), 200) << "200 x 51 / (76 - 25)";

        // The amount follows from the mouse position alone and not from the previous drag, so
        // moving back up gives 39 with no rounding error carried over.
        gui::MouseEvent back = mouse(&area, 90, 17 + 10);
        area.mouseDragged(back);
        EXPECT_EQ(area.getVerticalScrollAmount(), 39) << "200 x 10 / 51";

        // The release lies far from the bar and must end the drag all the same.
        gui::MouseEvent release = mouse(&area, 0, 0);
        area.mouseReleased(release);
        gui::MouseEvent after = mouse(&area, 90, 90);
        area.mouseDragged(after);
        EXPECT_EQ(area.getVerticalScrollAmount(), 39) << "no drag after the release";
    }

    // The content is exactly as high as the view, so the marker fills the bar and has 76 - 76 = 0
    // pixels of travel. Dragging would divide by that travel, so this case has to yield 0 on its
    // own path.
    TEST(ScrollArea, MarkerAsLongAsTheBarDragsToZero)
    {
        Leaf content;
        content.setSize(80, 100);
        gui::ScrollArea area(&content, gui::ScrollArea::SHOW_NEVER, gui::ScrollArea::SHOW_ALWAYS);
        area.setDimension(gui::Rectangle(0, 0, 100, 100));
        // The two ASSERTs establish the zero travel; without it the drag below would test nothing
        // special.
        ASSERT_EQ(area.getVerticalBarDimension().height, 76);
        ASSERT_EQ(area.getVerticalMarkerDimension().height, 76);
        gui::MouseEvent press = mouse(&area, 90, 20);
        area.mousePressed(press);
        gui::MouseEvent drag = mouse(&area, 90, 60);
        area.mouseDragged(drag);
        EXPECT_EQ(area.getVerticalScrollAmount(), 0);
    }

    TEST(ScrollArea, Errors)
    {
        gui::ScrollArea area;
        area.setScrollbarWidth(8);
        gui::Exception e = guitest::thrown([&] { area.setScrollbarWidth(0); });
        EXPECT_EQ(e.getMessage(), "Width should be greater then 0.");
        EXPECT_EQ(e.getFunction(), "gui::ScrollArea::setScrollbarWidth");
        EXPECT_EQ(e.getFilename(), "gui/src/widgets/scrollarea");
        EXPECT_EQ(area.getScrollbarWidth(), 8) << "the old width stays";

        Leaf content;
        area.setContent(&content);
        e = guitest::thrown([&] { area.setHorizontalScrollPolicy(7); });
        EXPECT_EQ(e.getMessage(), "Horizontal scroll policy invalid.");
        EXPECT_EQ(e.getFunction(), "gui::ScrollArea::checkPolicies");
        EXPECT_FALSE(area.isHorizontalBarVisible());
        EXPECT_FALSE(area.isVerticalBarVisible());

        // A valid horizontal policy has to be in place first, because the horizontal policy is
        // checked before the vertical one.
        area.setHorizontalScrollPolicy(gui::ScrollArea::SHOW_ALWAYS);
        e = guitest::thrown([&] { area.setVerticalScrollPolicy(-1); });
        EXPECT_EQ(e.getMessage(), "Vertical scroll policy invalid.");
        EXPECT_TRUE(area.isHorizontalBarVisible()) << "the horizontal decision is made";

        area.setVerticalScrollPolicy(gui::ScrollArea::SHOW_AUTO);
        Leaf stranger;
        e = guitest::thrown([&] { area.showWidgetPart(&stranger, gui::Rectangle(0, 0, 1, 1)); });
        EXPECT_EQ(e.getMessage(), "Widget not content widget");
        EXPECT_EQ(e.getFunction(), "gui::ScrollArea::showWidgetPart");
    }

    // The bar column covers x 88 to 99. A point there yields null and not the content lying
    // beneath it, so the area can handle the input itself.
    TEST_F(VerticalOnly, HitTestGivesTheContentInsideTheChildrenArea)
    {
        EXPECT_EQ(area.getWidgetAt(50, 50), &content);
        EXPECT_EQ(area.getWidgetAt(95, 50), nullptr) << "on the bar";
    }

    // The view moves only as far as needed. A part ending at 260 is brought to the bottom edge,
    // 260 - 100 = 160; a part starting at 20 is then above the view and is brought to the top
    // edge.
    TEST_F(VerticalOnly, ShowWidgetPartScrolls)
    {
        area.showWidgetPart(&content, gui::Rectangle(0, 250, 10, 10));
        EXPECT_EQ(area.getVerticalScrollAmount(), 160);
        area.showWidgetPart(&content, gui::Rectangle(0, 20, 10, 10));
        EXPECT_EQ(area.getVerticalScrollAmount(), 20);
    }

    // Replacing the content detaches the old widget from the area and decides the bars anew: 10 x
    // 10 fits, so the vertical bar goes away without a call to logic.
    TEST_F(VerticalOnly, SetContentReplacesAndPlacesAtOrigin)
    {
        Leaf other;
        other.setOffset(2, 3);
        other.setSize(10, 10);
        area.setContent(&other);
        EXPECT_EQ(area.getContent(), &other);
        EXPECT_EQ(content.getParent(), nullptr);
        EXPECT_EQ(other.getX(), 2) << "virtual setPosition: the offset applies";
        EXPECT_EQ(other.getY(), 3);
        EXPECT_FALSE(area.isVerticalBarVisible());
    }

    // Later fills cover earlier ones, so the order is part of the behaviour. The content is a Leaf
    // that fills its own size, which makes its drawing show up in the same list as the parts of
    // the area.
    TEST_F(VerticalOnly, DrawOrder)
    {
        RecordingGraphics g;
        area.draw(&g);
        // Every clip area pushed while drawing must be popped again, or later widgets would be
        // clipped by it.
        EXPECT_EQ(g.clipBalance(), 0);
        const auto fills = g.callsOf(DrawCall::FillRectangle);
        // background, bar track, up face, down face, marker face, content
        ASSERT_EQ(fills.size(), 6u);
        expectRect(fills[0].rect, 0, 0, 88, 100, "background");
        EXPECT_EQ(fills[0].color, gui::Color(255, 255, 255, 255));
        EXPECT_EQ(fills[1].absY, 12) << "bar";
        EXPECT_EQ(fills[1].color, gui::Color(0x70, 0x70, 0x80, 255));
        EXPECT_EQ(fills[2].absY, 0) << "up button";
        EXPECT_EQ(fills[3].absY, 88) << "down button";
        EXPECT_EQ(fills[4].absX, 89) << "marker face inset by one";
        EXPECT_EQ(fills[5].absX, 0) << "the content last";
        EXPECT_EQ(content.draws, 1);

        // A transparent area leaves out the background fill alone, which takes the count from 6 to
        // 5.
        area.setOpaque(false);
        g.clear();
        area.draw(&g);
        EXPECT_EQ(g.count(DrawCall::FillRectangle), 5);
    }

    TEST(ScrollArea, ArrowLinesOfAPressedButtonShiftByOne)
    {
        Leaf content;
        content.setSize(80, 300);
        gui::ScrollArea area(&content);
        area.setDimension(gui::Rectangle(0, 0, 100, 100));

        RecordingGraphics g;
        area.drawUpButton(&g);
        auto lines = g.callsOf(DrawCall::DrawLine);
        // 4 edge lines, then a = 6, t = 5: lines i = 0..2 from (6 - i, i + 5) to (6 + i, i + 5)
        ASSERT_EQ(lines.size(), 7u);
        // Entries 0 to 3 are the edges, so 4 is the tip of the arrow and 6 its base, from x = 4 to
        // x = 8.
        EXPECT_EQ(lines[4].x, 6);
        EXPECT_EQ(lines[4].y, 5);
        EXPECT_EQ(lines[6].x, 4);
        EXPECT_EQ(lines[6].x2, 8);
        EXPECT_EQ(lines[6].y, 7);

        // The press also scrolls up, but the amount is already 0 and the drawing is affected by
        // the pressed state only.
        gui::MouseEvent press = mouse(&area, 90, 5);
        area.mousePressed(press);
        g.clear();
        area.drawUpButton(&g);
        lines = g.callsOf(DrawCall::DrawLine);
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[4].x, 7);
        EXPECT_EQ(lines[4].y, 6);
        const auto fills = g.callsOf(DrawCall::FillRectangle);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].color, gui::Color(0x50, 0x50, 0x60, 255)) << "pressed face";
    }

    // The key events go straight to the text box, which gets the area to scroll as its caret
    // moves. The lines are one character long, so no horizontal bar takes away from the height of
    // 40.
    TEST(ScrollArea, TextBoxCaretIsScrolledIntoView)
    {
        gui::TextBox box("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np");
        gui::ScrollArea area(&box);
        area.setDimension(gui::Rectangle(0, 0, 60, 40));
        for (int i = 0; i < 10; ++i)
        {
            gui::KeyEvent k = guitest::key(&box, gui::Key::DOWN);
            box.keyPressed(k);
        }
        // Caret on row 10: y 80..90 must be within the 40-high area.
        EXPECT_EQ(area.getVerticalScrollAmount(), 80 + 10 - 40);
    }
}
