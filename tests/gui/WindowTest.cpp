// The window: defaults, children area, dragging, drawing and caption.

#include "gui/src/widgets/window.h"
#include "tests/gui/GuiTestHelpers.h"
#include "tests/support/FixedFont.h"
#include "tests/support/RecordingGraphics.h"

#include <gtest/gtest.h>

using guitest::Leaf;
using guitest::mouse;
using testsupport::DrawCall;
using testsupport::RecordingGraphics;

namespace
{
    // A caption alone gives the window no size. The window listens to its own mouse events, which
    // is how presses and drags reach it, so its listener list is not empty even before a user adds
    // one.
    TEST(Window, Defaults)
    {
        gui::Window w("Title");
        EXPECT_EQ(w.getCaption(), "Title");
        EXPECT_EQ(w.getWidth(), 0);
        EXPECT_EQ(w.getHeight(), 0);
        EXPECT_EQ(w.getFrameSize(), 1u);
        EXPECT_EQ(w.getPadding(), 2u);
        EXPECT_EQ(w.getTitleBarHeight(), 16u);
        EXPECT_EQ(w.getAlignment(), gui::Graphics::CENTER);
        EXPECT_TRUE(w.isMovable());
        EXPECT_TRUE(w.isOpaque());
        ASSERT_EQ(w._getMouseListeners().size(), 1u) << "its own mouse listener";
        EXPECT_EQ(w._getMouseListeners().front(), static_cast<gui::MouseListener*>(&w));

        w.setSize(200, 100);
        // Padding of 2 is kept at the left, right and bottom, while the title bar takes the place
        // of the top padding: 200 - 2 x 2 = 196 and 100 - 16 - 2 = 82.
        const gui::Rectangle a = w.getChildrenArea();
        EXPECT_EQ(a.x, 2);
        EXPECT_EQ(a.y, 16);
        EXPECT_EQ(a.width, 196);
        EXPECT_EQ(a.height, 82);
    }

    // One line of the drag table: where the press lands, whether the window may move, and the
    // position it must end at.
    struct DragCase
    {
        const char* what;
        // Measured from the window's top edge and compared with the title bar height, 16 by
        // default.
        int pressY;
        bool movable;
        int endX;
        int endY;
    };

    TEST(Window, DragTable)
    {
        const DragCase cases[] = {
            {"press on the title bar's last line arms the drag", 16, true, 15, 7},
            {"press below the title bar does not", 17, true, 10, 10},
            {"not movable: nothing moves", 5, false, 10, 10},
        };
        for (const DragCase& c : cases)
        {
            gui::Window w;
            w.setDimension(gui::Rectangle(10, 10, 100, 100));
            w.setMovable(c.movable);
            gui::MouseEvent press = mouse(&w, 20, c.pressY);
            w.mousePressed(press);
            // Moves 5 right and 3 up from the press point, so an armed drag takes the window from
            // (10, 10) to (15, 7).
            gui::MouseEvent drag = mouse(&w, 25, c.pressY - 3, gui::MouseEvent::LEFT, gui::MouseEvent::DRAGGED);
            w.mouseDragged(drag);
            EXPECT_EQ(w.getX(), c.endX) << c.what;
            EXPECT_EQ(w.getY(), c.endY) << c.what;
            // A drag is consumed even when it moves nothing, so it does not go on to whatever lies
            // behind the window.
            EXPECT_TRUE(drag.isConsumed()) << c.what << ": consumed in every case";
        }
    }

    TEST(Window, DragIgnoresConsumedAndForeignEvents)
    {
        gui::Window w;
        w.setDimension(gui::Rectangle(10, 10, 100, 100));
        gui::MouseEvent press = mouse(&w, 20, 5);
        // Arms a real drag first; otherwise the events below would be ignored for the wrong
        // reason.
        w.mousePressed(press);

        Leaf other;
        // The source is another widget, so the window neither moves nor consumes it. Taken as its
        // own, it would shift the window by 30 and 45.
        gui::MouseEvent foreign = mouse(&other, 50, 50);
        w.mouseDragged(foreign);
        EXPECT_EQ(w.getX(), 10);
        EXPECT_FALSE(foreign.isConsumed());

        gui::MouseEvent consumed = mouse(&w, 50, 50);
        // Someone else has already used this event, so the window must leave it alone.
        consumed.consume();
        w.mouseDragged(consumed);
        EXPECT_EQ(w.getX(), 10);

        gui::MouseEvent release = mouse(&w, 20, 5);
        w.mouseReleased(release);
        gui::MouseEvent after = mouse(&w, 50, 50);
        w.mouseDragged(after);
        EXPECT_EQ(w.getX(), 10) << "release ends the drag";
    }

    TEST(Window, DragWithOffsetMovesByTheOffsetOnceMore)
    {
        gui::Window w;
        w.setOffset(3, 0);
        w.setPosition(10, 10);  // x = 13
        gui::MouseEvent press = mouse(&w, 20, 5);
        w.mousePressed(press);
        gui::MouseEvent drag = mouse(&w, 20, 5);
        // The pointer has not moved, yet the window does: the drag writes back the stored x
        // through setPosition, which adds the offset again, 13 + 0 + 3 = 16.
        w.mouseDragged(drag);
        EXPECT_EQ(w.getX(), 16);
    }

    TEST(Window, PressRaisesOnlyForItself)
    {
        gui::Container parent;
        gui::Window a, b;
        // The order of adding puts b on top, so raising a has a visible effect.
        parent.add(&a);
        parent.add(&b);
        Leaf child;
        a.add(&child);

        gui::MouseEvent onChild = mouse(&child, 1, 1);
        // The window's handler also gets presses made on its children and tells them apart by the
        // event's source.
        a.mousePressed(onChild);
        EXPECT_EQ(parent.getChildren().back(), &b) << "a press on a child does not raise the window";

        gui::MouseEvent onWindow = mouse(&a, 1, 1);
        a.mousePressed(onWindow);
        EXPECT_EQ(parent.getChildren().back(), &a);
    }

    TEST(Window, ResizeToContent)
    {
        gui::Window w;
        Leaf a, b;
        a.setDimension(gui::Rectangle(100, 10, 50, 20));
        b.setDimension(gui::Rectangle(0, 40, 10, 20));
        w.add(&a);
        w.add(&b);
        // The content reaches to the furthest right and bottom edges, taken separately: 100 + 50 =
        // 150 from a and 40 + 20 = 60 from b. Adding the padding on both sides gives 154, and one
        // padding plus the title bar gives 60 + 2 + 16 = 78.
        w.resizeToContent();
        EXPECT_EQ(w.getWidth(), 154);
        EXPECT_EQ(w.getHeight(), 78);
    }

    TEST(Window, DrawOrderAndCaption)
    {
        gui::Window w("Hi");
        testsupport::FixedFont font(6, 10);
        w.setFont(&font);
        w.setSize(200, 100);
        // The alpha of 200 must come back in the fills and in the shaded lines.
        w.setBaseColor(gui::Color(100, 100, 100, 200));
        Leaf child;
        child.setSize(5, 5);
        w.add(&child);

        RecordingGraphics g;
        w.draw(&g);

        const auto fills = g.callsOf(DrawCall::FillRectangle);
        ASSERT_EQ(fills.size(), 6u) << "four sides, the opaque content, the child";
        // The title band is 15 high, one less than the bar, and the sides take the remaining 85
        // rows. The bottom strip runs between the sides, so the border areas do not overlap. The
        // fifth rectangle is the children area.
        const gui::Rectangle expected[] = {
            {0, 0, 200, 15}, {0, 15, 1, 85}, {199, 15, 1, 85}, {1, 99, 198, 1}, {2, 16, 196, 82}};
        // Stops before the sixth fill, which is the child's own and has another size and colour.
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ(fills[i].rect.x, expected[i].x) << i;
            EXPECT_EQ(fills[i].rect.y, expected[i].y) << i;
            EXPECT_EQ(fills[i].rect.width, expected[i].width) << i;
            EXPECT_EQ(fills[i].rect.height, expected[i].height) << i;
            EXPECT_EQ(fills[i].color, gui::Color(100, 100, 100, 200)) << i;
        }

        const auto lines = g.callsOf(DrawCall::DrawLine);
        // An inner edge between border and content: the first line is in the darker shade, 100 -
        // 48, and the third in the lighter one, 100 + 48, like a widget's frame.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].color, gui::Color(52, 52, 52, 200));
        EXPECT_EQ(lines[0].x, 1);
        EXPECT_EQ(lines[0].y, 15);
        EXPECT_EQ(lines[0].x2, 197);
        EXPECT_EQ(lines[2].color, gui::Color(148, 148, 148, 200));
        EXPECT_EQ(lines[2].x, 198);
        EXPECT_EQ(lines[3].y, 98);

        const DrawCall* text = g.findText("Hi");
        ASSERT_NE(text, nullptr);
        // Centred text is given the middle of the width, 200 / 2, and the alignment passed with it
        // does the rest.
        EXPECT_EQ(text->x, 100);
        EXPECT_EQ(text->y, 3) << "(16 - 10) / 2";
        EXPECT_EQ(text->alignment, 1);
        EXPECT_EQ(text->font, &font);
        EXPECT_EQ(text->clip.height, 15) << "title bar clip (0, 0, width, 15)";
        EXPECT_EQ(child.draws, 1) << "children before the caption";
        // Each clip area pushed while drawing was popped again, so later drawing is not cut off.
        EXPECT_EQ(g.clipBalance(), 0);
    }

    TEST(Window, CaptionAlignments)
    {
        // Indexed by the alignment value: a margin of 4 from the left edge, the middle, and the
        // same margin from the right, 200 - 4.
        const int expectedX[] = {4, 100, 196};
        for (int alignment = 0; alignment < 3; ++alignment)
        {
            gui::Window w("x");
            w.setSize(200, 50);
            w.setAlignment(alignment);
            RecordingGraphics g;
            w.draw(&g);
            const DrawCall* text = g.findText("x");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->x, expectedX[alignment]);
            // Centred in the title bar: (16 - 8) / 2 = 4.
            EXPECT_EQ(text->y, 4) << "default font 8 high";
        }
    }

    TEST(Window, UnknownAlignmentThrowsAfterTheChildren)
    {
        gui::Window w("x");
        w.setSize(50, 50);
        // The setter takes any number; the value is only judged when the caption is drawn.
        w.setAlignment(3);
        Leaf child;
        child.setSize(4, 4);
        w.add(&child);
        RecordingGraphics g;
        const gui::Exception e = guitest::thrown([&] { w.draw(&g); });
        EXPECT_EQ(e.getMessage(), "Unknown alignment.");
        EXPECT_EQ(e.getFunction(), "gui::Window::draw");
        EXPECT_EQ(e.getFilename(), "gui/src/widgets/window");
        // The children are drawn before the alignment is looked at, so they are on screen when the
        // exception leaves draw, and only the caption is missing.
        EXPECT_EQ(child.draws, 1);
        EXPECT_FALSE(g.hasText("x"));
    }
}
