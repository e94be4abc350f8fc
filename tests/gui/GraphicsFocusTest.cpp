// The drawing surface's clip stack and text alignment, and the focus handler.

#include "gui/src/focushandler.h"
#include "gui/src/focuslistener.h"
#include "gui/src/graphics.h"
#include "gui/src/widgets/container.h"
#include "tests/gui/GuiTestHelpers.h"
#include "tests/support/FixedFont.h"
#include "tests/support/RecordingGraphics.h"

#include <gtest/gtest.h>

using guitest::Leaf;
using testsupport::DrawCall;
using testsupport::RecordingGraphics;

namespace
{
    // The first four values are the visible rectangle on the surface. The two offsets are where
    // local 0, 0 falls, which differs from the rectangle's corner once the left or top has been
    // cut.
    void expectClip(const gui::ClipRectangle& c, int x, int y, int w, int h, int ox, int oy,
                    const std::string& what)
    {
        EXPECT_EQ(c.x, x) << what;
        EXPECT_EQ(c.y, y) << what;
        EXPECT_EQ(c.width, w) << what;
        EXPECT_EQ(c.height, h) << what;
        EXPECT_EQ(c.xOffset, ox) << what;
        EXPECT_EQ(c.yOffset, oy) << what;
    }

    TEST(Graphics, ClipStackTranslatesAndIntersects)
    {
        RecordingGraphics g(200, 100);
        g._beginDraw();
        expectClip(g.getCurrentClipArea(), 0, 0, 200, 100, 0, 0, "surface");

        // The rectangle would reach 250 by 150. The surface ends at 200 by 100, so 50 by 50 is
        // left.
        EXPECT_TRUE(g.pushClipArea(gui::Rectangle(150, 50, 100, 100), true));
        expectClip(g.getCurrentClipArea(), 150, 50, 50, 50, 150, 50, "cut by the surface");

        // Relative to the outer area, x is 150 - 10 = 140. The part left of 150 is cut, leaving
        // 150 to 170, which is 20 wide. The offset stays at 140, so local coordinates are not
        // disturbed by the cut.
        EXPECT_TRUE(g.pushClipArea(gui::Rectangle(-10, 10, 30, 5), true));
        expectClip(g.getCurrentClipArea(), 150, 60, 20, 5, 140, 60, "translated, cut on the left");

        // The start is 140 + 100 = 240, past the right edge at 170, so the width becomes 0. The
        // false result reports an empty area, but the area is on the stack all the same and needs
        // its pop.
        EXPECT_FALSE(g.pushClipArea(gui::Rectangle(100, 0, 5, 5), true)) << "outside: empty";
        expectClip(g.getCurrentClipArea(), 240, 60, 0, 5, 240, 60, "empty");
        g.popClipArea();

        // Without clipping only the offsets move, to 140 + 1 = 141 and 60 + 1 = 61. The visible
        // rectangle is taken over from the outer area.
        g.pushClipArea(gui::Rectangle(1, 1, 1, 1), false);
        expectClip(g.getCurrentClipArea(), 150, 60, 20, 5, 141, 61, "no clip: the outer rectangle stays");
        EXPECT_FALSE(g.getCurrentClipArea().clip);

        // Three pops match the three areas still pushed. The surface's own area is taken off by
        // _endDraw.
        g.popClipArea();
        g.popClipArea();
        g.popClipArea();
        g._endDraw();
        EXPECT_EQ(g.getClipDepth(), 0);
    }

    TEST(Graphics, PoppingAnEmptyStackThrows)
    {
        // Drawing is never begun here, so the stack is empty from the start, without even the
        // surface area.
        RecordingGraphics g;
        gui::Exception e = guitest::thrown([&] { g.popClipArea(); });
        EXPECT_EQ(e.getFunction(), "gui::Graphics::popClipArea");
        e = guitest::thrown([&] { (void)g.getCurrentClipArea(); });
        EXPECT_EQ(e.getFunction(), "gui::Graphics::getCurrentClipArea");
    }

    TEST(Graphics, TextAlignmentThroughTheFont)
    {
        // Four characters of width 6 make 24. Centred text starts at 100 - 12 = 88 and
        // right-aligned text at 100 - 24 = 76.
        testsupport::FixedFont font(6, 10);
        RecordingGraphics g;
        g.setDrawTextThroughFont(true);
        g.setFont(&font);
        g.drawText("abcd", 100, 5, gui::Graphics::LEFT);
        g.drawText("abcd", 100, 5, gui::Graphics::CENTER);
        g.drawText("abcd", 100, 5, gui::Graphics::RIGHT);
        ASSERT_EQ(font.drawn.size(), 3u);
        EXPECT_EQ(font.drawn[0].x, 100);
        EXPECT_EQ(font.drawn[1].x, 88);
        EXPECT_EQ(font.drawn[2].x, 76);

        const gui::Exception e =
            guitest::thrown([&] { g.drawText("x", 0, 0, static_cast<gui::Graphics::Alignment>(5)); });
        EXPECT_EQ(e.getMessage(), "Unknown alignment.");

        RecordingGraphics noFont;
        noFont.setDrawTextThroughFont(true);
        EXPECT_EQ(guitest::thrown([&] { noFont.drawText("x", 0, 0, gui::Graphics::LEFT); }).getMessage(),
                  "No font set.");
    }

    TEST(RecordingGraphics, AbsolutePositionsInsideNestedContainers)
    {
        gui::Container top;
        top.setDimension(gui::Rectangle(0, 0, 300, 300));
        guitest::Box inner;
        // The leaf's surface position is the sum of both levels: 40 + 5 = 45 and 50 + 6 = 56.
        inner.setDimension(gui::Rectangle(40, 50, 100, 100));
        Leaf leaf;
        leaf.setDimension(gui::Rectangle(5, 6, 10, 10));
        top.add(&inner);
        inner.add(&leaf);

        RecordingGraphics g;
        g._beginDraw();
        top.draw(&g);
        g._endDraw();
        const auto fills = g.callsOf(DrawCall::FillRectangle);
        ASSERT_EQ(fills.size(), 2u);
        // The opaque top container fills first, so the second fill is the leaf's.
        EXPECT_EQ(fills[1].absX, 45);
        EXPECT_EQ(fills[1].absY, 56);
        EXPECT_EQ(g.clipBalance(), 0);
        EXPECT_FALSE(g.describe().empty());
    }

    // One log serves several widgets, so it shows the order of events between them as well as for
    // each one.
    struct FocusEvents : gui::FocusListener
    {
        void focusGained(const gui::Event& e) override { log.push_back("gained:" + e.getSource()->getId()); }
        void focusLost(const gui::Event& e) override { log.push_back("lost:" + e.getSource()->getId()); }
        std::vector<std::string> log;
    };

    struct FocusFixture : ::testing::Test
    {
        FocusFixture()
        {
            // The container has its handler before the leaves are added, so each leaf is known to
            // the handler as soon as it joins.
            top._setFocusHandler(&focus);
            for (Leaf* w : {&a, &b, &c})
            {
                w->setFocusable(true);
                w->addFocusListener(&events);
                top.add(w);
            }
            a.setId("a");
            b.setId("b");
            c.setId("c");
        }
        gui::FocusHandler focus;
        gui::Container top;
        Leaf a, b, c;
        FocusEvents events;
    };

    TEST_F(FocusFixture, GainedAndLostAreSent)
    {
        a.requestFocus();
        b.requestFocus();
        b.requestFocus();
        focus.focusNone();
        // The old widget loses the focus before the new one gains it. The repeated request for b
        // leaves no entry, because b already holds the focus.
        const std::vector<std::string> expected = {"gained:a", "lost:a", "gained:b", "lost:b"};
        EXPECT_EQ(events.log, expected);
    }

    TEST_F(FocusFixture, RemovedWidgetIsForgottenSilently)
    {
        a.requestFocus();
        top.remove(&a);
        EXPECT_EQ(focus.getFocused(), nullptr);
        // The single entry is the gain from the first request.
        EXPECT_EQ(events.log.size(), 1u) << "no focusLost to a widget leaving the tree";
        focus.requestFocus(&a);
        EXPECT_EQ(focus.getFocused(), nullptr) << "a widget the handler does not know is refused";
    }

    TEST_F(FocusFixture, ModalFocusKeepsTheFocusInside)
    {
        gui::Container dialog;
        Leaf inside;
        inside.setFocusable(true);
        // The leaf is put into the dialog before the dialog joins the tree, so both receive the
        // handler through the top container.
        dialog.add(&inside);
        top.add(&dialog);

        a.requestFocus();
        dialog.requestModalFocus();
        EXPECT_EQ(focus.getFocused(), nullptr) << "the focus outside the modal widget is dropped";
        b.requestFocus();
        EXPECT_EQ(focus.getFocused(), nullptr);
        inside.requestFocus();
        EXPECT_EQ(focus.getFocused(), &inside);

        // A second modal request is an error while the dialog still holds the modal focus; it is
        // not queued and does not take over.
        const gui::Exception e = guitest::thrown([&] { a.requestModalFocus(); });
        EXPECT_EQ(e.getFunction(), "gui::FocusHandler::requestModalFocus");

        // After the release, widgets outside the dialog can take the focus again, which b was
        // refused before.
        dialog.releaseModalFocus();
        b.requestFocus();
        EXPECT_EQ(focus.getFocused(), &b);
        top.remove(&dialog);
    }

    TEST_F(FocusFixture, NextAndPreviousCycle)
    {
        // Leaves a and c as the only stops. The walk goes a, c and wraps to a; stepping back from
        // a wraps to c. Unlike the container's own walk, the handler's starts with the first
        // widget when nothing is focused.
        b.setFocusable(false);
        focus.focusNext();
        EXPECT_EQ(focus.getFocused(), &a);
        focus.focusNext();
        EXPECT_EQ(focus.getFocused(), &c);
        focus.focusNext();
        EXPECT_EQ(focus.getFocused(), &a);
        focus.focusPrevious();
        EXPECT_EQ(focus.getFocused(), &c);
    }
}
