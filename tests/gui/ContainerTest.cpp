// Containers: the two-layer hit test and drawing passes, clip order,
// child bookkeeping and its errors, focus hand-over, focus walking.

#include "gui/src/basiccontainer.h"
#include "gui/src/focushandler.h"
#include "gui/src/widgets/container.h"
#include "tests/gui/GuiTestHelpers.h"
#include "tests/support/RecordingFocusHandler.h"
#include "tests/support/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <functional>

using guitest::Box;
using guitest::Leaf;
using testsupport::DrawCall;
using testsupport::RecordingGraphics;

namespace
{
    gui::Rectangle R(int x, int y, int w, int h) { return gui::Rectangle(x, y, w, h); }

    // Uses non-fatal checks, so one wrong rectangle reports all its differing sides at once, each
    // with the label.
    void expectRect(const gui::Rectangle& r, int x, int y, int w, int h, const std::string& what)
    {
        EXPECT_EQ(r.x, x) << what;
        EXPECT_EQ(r.y, y) << what;
        EXPECT_EQ(r.width, w) << what;
        EXPECT_EQ(r.height, h) << what;
    }

    // Both leaves cover the same square and differ only in their layer and their place in the
    // list, so a test can trace a result to one of these two.
    struct LayerFixture : ::testing::Test
    {
        LayerFixture()
        {
            box.setDimension(R(0, 0, 100, 100));
            upper.setDimension(R(10, 10, 20, 20));
            upper.setLayer(1);
            lower.setDimension(R(10, 10, 20, 20));
            box.add(&upper);
            box.add(&lower);  // added after, so drawn on top in its layer
        }
        // The container is declared first and therefore destroyed last. Each leaf can still remove
        // itself from a living container when it goes.
        Box box;
        Leaf upper;
        Leaf lower;
    };

    TEST_F(LayerFixture, ExtraLayerIsHitFirst)
    {
        // The upper leaf was added first and would lose on list order alone. Its layer of 1 puts
        // it ahead.
        EXPECT_EQ(box.getWidgetAt(15, 15), &upper);
        upper.setLayer(0);
        EXPECT_EQ(box.getWidgetAt(15, 15), &lower) << "same layer: the last in the list wins";
        // The leaves cover 10 to 29 on both axes. A miss gives null, not the container itself.
        EXPECT_EQ(box.getWidgetAt(50, 50), nullptr);
    }

    TEST_F(LayerFixture, HitTestSkipsHiddenButNotDisabled)
    {
        // With the upper leaf hidden, the search goes on to the one underneath instead of stopping
        // at the hidden one.
        upper.setVisible(false);
        EXPECT_EQ(box.getWidgetAt(15, 15), &lower);
        lower.setEnabled(false);
        EXPECT_EQ(box.getWidgetAt(15, 15), &lower) << "disabled but visible is still hit";
        lower.setVisible(false);
        EXPECT_EQ(box.getWidgetAt(15, 15), nullptr);
    }

    TEST_F(LayerFixture, NotHitTestableIsNeverReturned)
    {
        struct Ghost : Leaf
        {
            Ghost() { mHitTestable = false; }
        } ghost;
        // Placed away from the fixture's two leaves, so that the null result can come only from
        // the ghost being passed over and neither leaf can be hit in its stead.
        ghost.setDimension(R(50, 50, 10, 10));
        box.add(&ghost);
        EXPECT_EQ(box.getWidgetAt(55, 55), nullptr);
    }

    TEST_F(LayerFixture, PointOutsideTheChildrenAreaGivesNull)
    {
        struct Framed : Box
        {
            // Limits hits to 5 up to 24 on both axes, whatever the children themselves cover.
            gui::Rectangle getChildrenArea() override { return gui::Rectangle(5, 5, 20, 20); }
        } framed;
        framed.setDimension(R(0, 0, 100, 100));
        Leaf wide;
        wide.setDimension(R(0, 0, 80, 80));
        framed.add(&wide);
        EXPECT_EQ(framed.getWidgetAt(10, 10), &wide);
        EXPECT_EQ(framed.getWidgetAt(40, 40), nullptr) << "the child reaches out there, the area does not";
        // This point is inside the container but ahead of the area, which begins at 5.
        EXPECT_EQ(framed.getWidgetAt(4, 4), nullptr);
    }

    // TEST_F takes its fixture from the suite name, so this empty class is what brings ScaleReset
    // into the scaled test.
    class ScaledHit : public guitest::ScaleReset
    {
    };

    TEST_F(ScaledHit, HitTestFollowsTheScaledPicture)
    {
        Box box;
        box.setDimension(R(0, 0, 100, 100));
        Leaf child;
        child.setDimension(R(10, 10, 10, 10));
        box.add(&child);
        // Position and size both double: the child at 10 to 19 now appears at 20 to 39. The old
        // place (15) therefore misses, 39 is the last pixel hit, and 40 is already outside.
        child.setScale(2.0f, 2.0f);
        EXPECT_EQ(box.getWidgetAt(25, 25), &child);
        EXPECT_EQ(box.getWidgetAt(15, 15), nullptr);
        EXPECT_EQ(box.getWidgetAt(39, 39), &child);
        EXPECT_EQ(box.getWidgetAt(40, 40), nullptr);
    }

    TEST_F(LayerFixture, TwoDrawingPasses)
    {
        RecordingGraphics g;
        // This pass draws only the children in layer 0. The draw counters of the leaves show which
        // pass reached which child.
        box.drawChildren(&g);
        EXPECT_EQ(lower.draws, 1);
        EXPECT_EQ(upper.draws, 0);
        // A pass must pop as many clip areas as it pushes, or whatever is drawn afterwards would
        // be shifted and cut.
        EXPECT_EQ(g.clipBalance(), 0);

        box.drawExLayerChildren(&g);
        // The lower leaf is still at 1, so a caller can run both passes without drawing a child
        // twice.
        EXPECT_EQ(lower.draws, 1);
        EXPECT_EQ(upper.draws, 1);
        EXPECT_EQ(g.clipBalance(), 0);

        upper.setVisible(false);
        box.drawExLayerChildren(&g);
        EXPECT_EQ(upper.draws, 1) << "hidden children are not drawn";
    }

    TEST(Container, ClipOrderWithFrame)
    {
        Box box;
        box.setDimension(R(0, 0, 100, 100));
        Leaf child;
        child.setDimension(R(10, 20, 30, 40));
        // The frame lies outside the child, so its rectangle grows by 2 on each side: x 10 - 2 =
        // 8, y 20 - 2 = 18, width 30 + 4 = 34, height 40 + 4 = 44.
        child.setFrameSize(2);
        box.add(&child);

        RecordingGraphics g;
        g._beginDraw();
        // Beginning to draw pushes the surface as the first clip area. Clearing the record
        // afterwards makes the children area the first push that is counted.
        g.clear();
        box.drawChildren(&g);

        const auto pushes = g.callsOf(DrawCall::PushClip);
        ASSERT_EQ(pushes.size(), 3u);
        expectRect(pushes[0].rect, 0, 0, 100, 100, "children area");
        expectRect(pushes[1].rect, 8, 18, 34, 44, "frame");
        EXPECT_TRUE(pushes[1].flag);
        expectRect(pushes[2].rect, 10, 20, 30, 40, "child");
        EXPECT_TRUE(pushes[2].flag);

        // The order: push area, push frame, frame lines, pop, push child, draw, pop, pop.
        const auto kinds = g.kinds();
        // Guards the indexing below. Only the fixed points of the sequence are checked: two pushes
        // at the start with nothing between them, and a pop at the end.
        ASSERT_GE(kinds.size(), 6u);
        EXPECT_EQ(kinds.front(), DrawCall::PushClip);
        EXPECT_EQ(kinds[1], DrawCall::PushClip);
        EXPECT_EQ(kinds.back(), DrawCall::PopClip);
        EXPECT_EQ(g.clipBalance(), 0);

        // The child's fill lands at its absolute place.
        const auto fills = g.callsOf(DrawCall::FillRectangle);
        ASSERT_EQ(fills.size(), 1u);
        // The leaf draws in its own coordinates. The offsets of the pushed clip areas turn that
        // into 10, 20 on the surface.
        EXPECT_EQ(fills[0].absX, 10);
        EXPECT_EQ(fills[0].absY, 20);
    }

    TEST(Container, ExtraPassSwapsTheClipFlags)
    {
        // A child with clipping off: drawChildren passes its flag with its own
        // area, drawExLayerChildren with its frame.
        struct Unclipped : Leaf
        {
            // The flag is set from inside a subclass, and both children share it, so any
            // difference between the passes comes from the pass.
            Unclipped() { mClipEnabled = false; }
        };
        Box box;
        box.setDimension(R(0, 0, 100, 100));
        // One child per pass: base stays in layer 0 and extra moves to layer 2. Each pass then
        // makes exactly three pushes: children area, frame, child area.
        Unclipped base, extra;
        base.setDimension(R(0, 0, 10, 10));
        base.setFrameSize(1);
        extra.setDimension(R(20, 0, 10, 10));
        extra.setFrameSize(1);
        extra.setLayer(2);
        box.add(&base);
        box.add(&extra);

        RecordingGraphics g;
        box.drawChildren(&g);
        auto pushes = g.callsOf(DrawCall::PushClip);
        ASSERT_EQ(pushes.size(), 3u);
        EXPECT_TRUE(pushes[1].flag) << "frame";
        EXPECT_FALSE(pushes[2].flag) << "child area takes the child's flag";

        // Drops the pushes of the first pass, so that indexes 0 to 2 refer to the second.
        g.clear();
        box.drawExLayerChildren(&g);
        pushes = g.callsOf(DrawCall::PushClip);
        ASSERT_EQ(pushes.size(), 3u);
        EXPECT_TRUE(pushes[0].flag);
        EXPECT_FALSE(pushes[1].flag) << "frame takes the child's flag";
        EXPECT_TRUE(pushes[2].flag) << "child area is always clipped";
    }

    TEST(Container, OpaqueContainerFillsWithItsBaseColour)
    {
        // A new container is opaque without being told so; the fill is expected before setOpaque
        // is ever called.
        gui::Container c;
        c.setSize(40, 30);
        c.setBaseColor(gui::Color(1, 2, 3, 4));
        RecordingGraphics g;
        c.draw(&g);
        const auto fills = g.callsOf(DrawCall::FillRectangle);
        ASSERT_EQ(fills.size(), 1u);
        expectRect(fills[0].rect, 0, 0, 40, 30, "fill");
        EXPECT_EQ(fills[0].color, gui::Color(1, 2, 3, 4));

        c.setOpaque(false);
        g.clear();
        c.draw(&g);
        EXPECT_EQ(g.count(DrawCall::FillRectangle), 0);
    }

    TEST(Container, FindWidgetByIdDepthFirst)
    {
        gui::Container top;
        gui::Container nested;
        Leaf grandchild, first, second;
        grandchild.setId("deep");
        // Two children share an id on purpose. The search returns the one added first, so a
        // duplicate id hides the later widget.
        first.setId("twin");
        second.setId("twin");
        top.add(&nested);
        nested.add(&grandchild);
        top.add(&first);
        top.add(&second);
        EXPECT_EQ(top.findWidgetById("deep"), &grandchild);
        EXPECT_EQ(top.findWidgetById("twin"), &first);
        EXPECT_EQ(top.findWidgetById("none"), nullptr);
    }

    TEST(Container, StrangersRaiseTheSameError)
    {
        gui::Container c;
        Leaf member, stranger;
        c.add(&member);
        struct Case
        {
            const char* function;
            // Wrapping each call lets one loop run all four operations on the same container and
            // stranger.
            std::function<void()> call;
        };
        // The death row calls the listener method directly with the stranger as event source,
        // since the container looks up the source of the event among its children.
        const Case cases[] = {
            {"gui::BasicContainer::remove", [&] { c.remove(&stranger); }},
            {"gui::BasicContainer::moveToTop", [&] { c.moveToTop(&stranger); }},
            {"gui::BasicContainer::moveToBottom", [&] { c.moveToBottom(&stranger); }},
            {"gui::BasicContainer::death", [&] { c.death(gui::Event(&stranger)); }},
        };
        for (const Case& k : cases)
        {
            const gui::Exception e = guitest::thrown(k.call);
            EXPECT_EQ(e.getMessage(), "There is no such widget in this container.") << k.function;
            EXPECT_EQ(e.getFunction(), k.function);
            EXPECT_EQ(e.getFilename(), "gui/src/basiccontainer");
            // The container is shared by all rows. Each failing call must raise its error before
            // changing the list, so the one member has to be there still.
            ASSERT_EQ(c.getChildren().size(), 1u) << "list unchanged";
        }
    }

    TEST(Container, AddPlacesWithTheChildsOffset)
    {
        gui::Container c;
        Leaf w;
        // The offset has to be set before the add, which combines it with the requested place: 10
        // + 1 = 11 and 20 + 1 = 21.
        w.setOffset(1, 1);
        c.add(&w, 10, 20);
        EXPECT_EQ(w.getX(), 11);
        EXPECT_EQ(w.getY(), 21);
        EXPECT_EQ(w.getParent(), &c);
    }

    TEST(Container, AddingTwiceDoesNothing)
    {
        gui::Container c;
        // Allocated on the heap so that the test decides when it dies. If the second add had made
        // a second entry, one could outlive the widget.
        auto* w = new Leaf();
        c.add(w);
        c.add(w);
        EXPECT_EQ(c.getChildren().size(), 1u);
        delete w;  // must leave no dangling entry behind
        EXPECT_TRUE(c.getChildren().empty());
    }

    TEST(Container, DestroyingAChildRemovesIt)
    {
        gui::Container c;
        Leaf stays;
        {
            // Dies at the end of this block while the container lives on. Its destructor has to
            // take it out of the list, with no explicit remove.
            Leaf goes;
            c.add(&goes);
            c.add(&stays);
        }
        ASSERT_EQ(c.getChildren().size(), 1u);
        EXPECT_EQ(c.getChildren().front(), &stays);
    }

    TEST(Container, RemoveAndClearDetach)
    {
        testsupport::RecordingFocusHandler focus;
        gui::Container c;
        c._setFocusHandler(&focus);
        Leaf a, b;
        c.add(&a);
        c.add(&b);
        EXPECT_EQ(a._getFocusHandler(), &focus);
        EXPECT_TRUE(focus.knows(&a));

        // Removing undoes all that add set up: the parent link, the handler pointer and the
        // registration with the handler. A leftover registration would let the handler keep a
        // widget that may be destroyed.
        c.remove(&a);
        EXPECT_EQ(a.getParent(), nullptr);
        EXPECT_EQ(a._getFocusHandler(), nullptr);
        EXPECT_FALSE(focus.knows(&a));

        c.clear();
        EXPECT_EQ(b.getParent(), nullptr);
        EXPECT_TRUE(c.getChildren().empty());
        EXPECT_NO_THROW(c.clear()) << "clear on an empty container does nothing";
    }

    TEST(Container, DestroyingTheContainerDetachesChildren)
    {
        // The lifetimes are the reverse of the usual: the child outlives its container, so its
        // parent pointer must be reset when the container goes.
        Leaf child;
        {
            gui::Container c;
            c.add(&child);
        }
        EXPECT_EQ(child.getParent(), nullptr);
        // The child no longer lists the dead container as a death listener:
        // destroying it now must not touch the container.
    }

    TEST(Container, FocusHandlerIsHandedDownAndInternalOnePreferred)
    {
        // Declared ahead of the widgets that hold pointers to them, so both handlers are destroyed
        // last.
        gui::FocusHandler outer, inner;
        gui::Container top;
        gui::Container child;
        Leaf leaf;
        // The leaf is in place before any handler exists, so setting one on the top container has
        // to travel down two levels.
        child.add(&leaf);
        top.add(&child);
        top._setFocusHandler(&outer);
        EXPECT_EQ(child._getFocusHandler(), &outer);
        EXPECT_EQ(leaf._getFocusHandler(), &outer) << "handed to children added earlier";

        Leaf late;
        child.add(&late);
        EXPECT_EQ(late._getFocusHandler(), &outer) << "and to those added later";

        // The internal handler replaces what the container's children see. The container itself
        // keeps answering to the outer one.
        child.setInternalFocusHandler(&inner);
        EXPECT_EQ(leaf._getFocusHandler(), &inner);
        EXPECT_EQ(child._getFocusHandler(), &outer);
        // Setting the outer handler again repeats the hand-down, which must not overwrite the
        // internal handler below this child.
        top._setFocusHandler(&outer);
        EXPECT_EQ(leaf._getFocusHandler(), &inner) << "the internal handler stops the hand-down";

        // Null takes the internal handler away, and the children get the container's own handler
        // back at once, without being added again.
        child.setInternalFocusHandler(nullptr);
        EXPECT_EQ(leaf._getFocusHandler(), &outer);
    }

    TEST(Container, LogicReachesHiddenChildren)
    {
        gui::Container c;
        Leaf a, b;
        // Hiding takes a child out of drawing and hit testing, but its logic still runs.
        b.setVisible(false);
        c.add(&a);
        c.add(&b);
        c.logic();
        EXPECT_EQ(a.logics, 1);
        EXPECT_EQ(b.logics, 1);
    }

    TEST(Container, MoveToTopAndBottom)
    {
        gui::Container c;
        Leaf a, b, d;
        c.add(&a);
        c.add(&b);
        c.add(&d);
        // Top means the end of the list, which is drawn last and hit first; bottom is the front.
        // The order goes from a, b, d to b, d, a and then to d, b, a.
        c.moveToTop(&a);
        EXPECT_EQ(c.getChildren().back(), &a);
        c.moveToBottom(&d);
        EXPECT_EQ(c.getChildren().front(), &d);
    }

    struct FocusWalkCase
    {
        const char* what;
        int focused;                    // index, or -1 for none
        // One flag per child; its length also decides how many children the row builds.
        std::vector<bool> focusable;
        bool forward;
        int expected;                   // index that ends focused, or -1
    };

    TEST(Container, FocusWalkTable)
    {
        // With nothing focused, the forward walk starts at index 1 and does not come back to 0.
        // With three focusable children it ends on 1, and with only the first focusable it finds
        // none. The backward walk likewise passes over index 2 and ends on 1.
        const FocusWalkCase cases[] = {
            {"next from the first", 0, {true, true, true}, true, 1},
            {"next wraps", 2, {true, true, true}, true, 0},
            {"next skips unfocusable", 0, {true, false, true}, true, 2},
            {"next with no focus skips the first child", -1, {true, true, true}, true, 1},
            {"next with no focus and only the first focusable", -1, {true, false, false}, true, -1},
            {"previous from the last", 2, {true, true, true}, false, 1},
            {"previous wraps", 0, {true, true, true}, false, 2},
            {"previous with no focus skips the last child", -1, {true, true, true}, false, 1},
            {"single focused child stays", 0, {true}, true, 0},
        };
        for (const FocusWalkCase& c : cases)
        {
            gui::FocusHandler focus;
            gui::Container box;
            box._setFocusHandler(&focus);
            // The vector owns the leaves while the box only keeps plain pointers. When the vector
            // grows, the leaves themselves do not move, so those pointers stay valid.
            std::vector<std::unique_ptr<Leaf>> children;
            for (size_t i = 0; i < c.focusable.size(); ++i)
            {
                children.push_back(std::make_unique<Leaf>());
                children.back()->setFocusable(true);
                box.add(children.back().get());
            }
            for (size_t i = 0; i < c.focusable.size(); ++i)
            {
                // The flags are switched off before any focus is requested, so the walk already
                // starts from the row's final setting.
                if (!c.focusable[i])
                    children[i]->setFocusable(false);
            }
            // The starting child is always a focusable one in this table.
            if (c.focused >= 0)
                children[static_cast<size_t>(c.focused)]->requestFocus();

            if (c.forward)
                box.focusNext();
            else
                box.focusPrevious();

            // An expected index of -1 turns into null, which is also what the handler returns when
            // nothing has focus.
            gui::Widget* expected =
                c.expected < 0 ? nullptr : children[static_cast<size_t>(c.expected)].get();
            EXPECT_EQ(focus.getFocused(), expected) << c.what;
        }
    }

    TEST(Container, ShowWidgetPartMovesTheChild)
    {
        gui::Container c;
        c.setSize(100, 50);
        Leaf w;
        w.setSize(300, 300);
        c.add(&w, 0, 0);
        // A part reaching past the right and bottom edges.
        c.showWidgetPart(&w, R(120, 60, 10, 10));
        // The part ends at 120 + 10 = 130 in the child, 30 beyond the width of 100, so the child
        // moves left by 30. Vertically 60 + 10 = 70 passes the height of 50 by 20.
        EXPECT_EQ(w.getX(), -30);
        EXPECT_EQ(w.getY(), -20);
        // A part left of and above the area.
        c.showWidgetPart(&w, R(5, 5, 10, 10));
        EXPECT_EQ(w.getX(), -5) << "-30 - (-30 + 5)";
        // The part begins at -20 + 5 = -15, so the child moves down by 15 and ends at -5, with the
        // part's top edge on 0.
        EXPECT_EQ(w.getY(), -5);
    }
}
