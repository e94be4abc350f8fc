// The button: input sequences, focus loss, colours and caption placement.

#include "gui/src/focushandler.h"
#include "gui/src/widgets/button.h"
#include "gui/src/widgets/container.h"
#include "tests/gui/GuiTestHelpers.h"
#include "tests/support/RecordingGraphics.h"

#include <gtest/gtest.h>

using guitest::Actions;
using guitest::key;
using guitest::mouse;
using testsupport::DrawCall;
using testsupport::RecordingGraphics;

namespace
{
    // Steps: E enter, X exit, P press left, R release left, p press right,
    // r release right, K key down (space), k key up (space), N key down
    // (enter), n key up (enter), L focus lost.
    struct SequenceCase
    {
        // Each character is one event, delivered in order to a newly built button.
        const char* steps;
        // Number of action events collected over the whole sequence, not just by the last step.
        int actions;
        // Compared with isPressed() after the last step. It tells a press that is merely
        // remembered from one that shows: after EPX it is false, and after EPXE it is true again.
        bool pressedAfter;
    };

    // Calls the button's listener methods directly, so no hit test or focus handler takes part. A
    // sequence must therefore contain its own E before a click can count. A letter without a case
    // is skipped silently, so a typing error in a table would drop that step.
    void run(gui::Button& b, const char* steps)
    {
        for (const char* s = steps; *s; ++s)
        {
            // The events are built anew for each step, so a consumed mark left by one step cannot
            // reach the next.
            gui::MouseEvent m = mouse(&b, 1, 1, gui::MouseEvent::LEFT);
            gui::MouseEvent right = mouse(&b, 1, 1, gui::MouseEvent::RIGHT);
            gui::KeyEvent space = key(&b, gui::Key::SPACE);
            gui::KeyEvent enter = key(&b, gui::Key::ENTER);
            switch (*s)
            {
            case 'E': b.mouseEntered(m); break;
            case 'X': b.mouseExited(m); break;
            case 'P': b.mousePressed(m); break;
            case 'R': b.mouseReleased(m); break;
            case 'p': b.mousePressed(right); break;
            case 'r': b.mouseReleased(right); break;
            case 'K': b.keyPressed(space); break;
            case 'k': b.keyReleased(space); break;
            case 'N': b.keyPressed(enter); break;
            case 'n': b.keyReleased(enter); break;
            case 'L': b.focusLost(gui::Event(&b)); break;
            }
        }
    }

    struct Probe : gui::Button
    {
        using gui::Button::Button;
    };

    TEST(Button, InputSequenceTable)
    {
        // In EPXER the press survives the exit: X only hides the pressed look, E brings it back
        // and R fires once. In EPXR the same press is released while the pointer is away, so
        // nothing fires. EPRPR needs no second E, because a click does not end the hover.
        const SequenceCase cases[] = {
            {"EPR", 1, false},     // a click
            {"EPXR", 0, false},    // press, leave, release
            {"EPXER", 1, false},   // press, leave, come back, release
            {"EPX", 0, false},     // leaving cancels the pressed look
            {"EPXE", 0, true},     // coming back restores it
            {"EpR", 0, false},     // right press: the left release finds nothing pressed
            {"EPr", 0, true},      // right release changes nothing
            {"Kk", 1, false},      // space
            {"Nn", 1, false},      // enter
            {"k", 0, false},       // release without press
            {"EPLR", 0, false},    // focus lost while pressed
            {"KLk", 0, false},
            {"EPRPR", 2, false},
        };
        for (const SequenceCase& c : cases)
        {
            // Each row gets its own button and listener, so a row that ends pressed, such as EPr,
            // cannot influence the one after it.
            Probe b("ok");
            Actions actions;
            b.addActionListener(&actions);
            run(b, c.steps);
            EXPECT_EQ(static_cast<int>(actions.ids.size()), c.actions) << c.steps;
            EXPECT_EQ(b.isPressed(), c.pressedAfter) << c.steps;
        }
    }

    // One button receives all the events, so each expectation depends on the state left by the
    // earlier ones. No enter event is sent, which is why the left press and release are consumed
    // without adding up to a click.
    TEST(Button, WhatIsConsumed)
    {
        gui::Button b;
        gui::MouseEvent right = mouse(&b, 1, 1, gui::MouseEvent::RIGHT);
        b.mousePressed(right);
        EXPECT_FALSE(right.isConsumed()) << "a right press is not consumed";
        gui::MouseEvent left = mouse(&b, 1, 1);
        b.mousePressed(left);
        EXPECT_TRUE(left.isConsumed());
        gui::MouseEvent releaseRight = mouse(&b, 1, 1, gui::MouseEvent::RIGHT);
        b.mouseReleased(releaseRight);
        EXPECT_FALSE(releaseRight.isConsumed());
        gui::MouseEvent releaseLeft = mouse(&b, 1, 1);
        b.mouseReleased(releaseLeft);
        EXPECT_TRUE(releaseLeft.isConsumed()) << "a left release is consumed even without a click";
        gui::MouseEvent drag = mouse(&b, 1, 1);
        b.mouseDragged(drag);
        EXPECT_TRUE(drag.isConsumed());
        // A key that is neither space nor enter is left for others to handle.
        gui::KeyEvent other = key(&b, 'a');
        b.keyPressed(other);
        EXPECT_FALSE(other.isConsumed());
        // Only the 'a' key has gone down so far, so this space release has no press to complete.
        gui::KeyEvent stray = key(&b, gui::Key::SPACE, gui::KeyEvent::RELEASED);
        b.keyReleased(stray);
        EXPECT_FALSE(stray.isConsumed()) << "a release without its press is not consumed";
    }

    TEST(Button, ActionCarriesTheId)
    {
        gui::Button b;
        b.setActionEventId("confirm");
        Actions actions;
        b.addActionListener(&actions);
        run(b, "EPR");
        // A fatal check, because the next lines index the vectors and would read past the end if
        // no action had arrived.
        ASSERT_EQ(actions.ids.size(), 1u);
        EXPECT_EQ(actions.ids[0], "confirm");
        EXPECT_EQ(actions.sources[0], &b);
    }

    TEST(Button, Construction)
    {
        // Passing a caption does not size the button. Its width and height stay 0, so the drawing
        // tests below set a size themselves.
        gui::Button b("caption");
        EXPECT_EQ(b.getWidth(), 0);
        EXPECT_EQ(b.getHeight(), 0);
        b.adjustSize();
        EXPECT_EQ(b.getWidth(), 0) << "adjustSize does nothing";
        EXPECT_TRUE(b.isFocusable());
        EXPECT_EQ(b.getFrameSize(), 1u);
        // Alignment 1 is the centred one: in the placement test it puts the caption at x 20 of a
        // button 40 wide.
        EXPECT_EQ(b.getAlignment(), 1);
        EXPECT_EQ(b.getSpacing(), 4u);
        // The new button already has one listener of each kind, before any caller has added one.
        EXPECT_EQ(b._getMouseListeners().size(), 1u);
        EXPECT_EQ(b._getKeyListeners().size(), 1u);
        EXPECT_EQ(b._getFocusListeners().size(), 1u);
    }

    struct ColourCase
    {
        const char* steps;
        gui::Color face;
        gui::Color highlight;
        gui::Color shadow;
        // Shift of the caption in the pressed look, applied to both x and y.
        int textDx;
    };

    TEST(Button, ColourTable)
    {
        // Worked from the base 128,128,144. Hovering takes 64 off for the face (64,64,80), and the
        // edges lie 64 below and above that. The pressed face is 48 below the base (80,80,96),
        // with edges 48 either side of it. In both rows the highlight is the darker edge; in the
        // last row, where the face is the base itself, it is the lighter one, 176 against 80.
        const ColourCase cases[] = {
            {"E", {64, 64, 80, 255}, {0, 0, 16, 255}, {128, 128, 144, 255}, 0},
            {"EP", {80, 80, 96, 255}, {32, 32, 48, 255}, {128, 128, 144, 255}, 1},
            {"", {128, 128, 144, 255}, {176, 176, 192, 255}, {80, 80, 96, 255}, 0},
        };
        for (const ColourCase& c : cases)
        {
            gui::Button b("go");
            b.setSize(40, 20);
            b.setBaseColor(gui::Color(128, 128, 144, 255));
            run(b, c.steps);
            RecordingGraphics g;
            b.draw(&g);

            const auto fills = g.callsOf(DrawCall::FillRectangle);
            ASSERT_EQ(fills.size(), 1u);
            EXPECT_EQ(fills[0].color, c.face) << c.steps;
            // The fill starts one pixel in and is 39 wide, so it ends at the right border of the
            // 40 pixel button and leaves the left column to an edge line.
            EXPECT_EQ(fills[0].rect.x, 1);
            EXPECT_EQ(fills[0].rect.width, 39);
            const auto lines = g.callsOf(DrawCall::DrawLine);
            // The edges are told apart only by drawing order: the first two lines carry the
            // highlight, the last two the shadow. Reordering them in draw would break these
            // checks.
            ASSERT_EQ(lines.size(), 4u);
            EXPECT_EQ(lines[0].color, c.highlight) << c.steps;
            EXPECT_EQ(lines[1].color, c.highlight) << c.steps;
            EXPECT_EQ(lines[2].color, c.shadow) << c.steps;
            EXPECT_EQ(lines[3].color, c.shadow) << c.steps;

            const DrawCall* text = g.findText("go");
            ASSERT_NE(text, nullptr);
            // The centre of a width of 40 is 20. Vertically it is 20 / 2 - 4 = 6. The pressed look
            // moves the caption to 21, 7.
            EXPECT_EQ(text->x, 20 + c.textDx) << c.steps;
            EXPECT_EQ(text->y, 10 - 4 + c.textDx) << c.steps;
        }
    }

    TEST(Button, AlphaOfTheBaseColourIsKept)
    {
        gui::Button b;
        b.setSize(10, 10);
        // An alpha of 77 differs from the opaque 255, so an edge or face colour that lost the base
        // alpha while being lightened or darkened would show up.
        b.setBaseColor(gui::Color(128, 128, 144, 77));
        RecordingGraphics g;
        b.draw(&g);
        for (const DrawCall& call : g.callsOf(DrawCall::DrawLine))
            EXPECT_EQ(call.color.a, 77);
        EXPECT_EQ(g.callsOf(DrawCall::FillRectangle)[0].color.a, 77);
    }

    TEST(Button, FocusRectangleOnlyWhenFocusedAndNotPressed)
    {
        // The handler is declared before the widgets and so outlives them. The button can only
        // gain focus once it belongs to a container that has a handler.
        gui::FocusHandler focus;
        gui::Container top;
        top._setFocusHandler(&focus);
        gui::Button b("f");
        b.setSize(30, 20);
        top.add(&b);
        b.requestFocus();
        ASSERT_TRUE(b.isFocused());

        RecordingGraphics g;
        b.draw(&g);
        const auto boxes = g.callsOf(DrawCall::DrawRectangle);
        ASSERT_EQ(boxes.size(), 1u);
        // The rectangle is inset by two pixels on each side: 30 - 4 = 26 wide and 20 - 4 = 16
        // high.
        EXPECT_EQ(boxes[0].rect.x, 2);
        EXPECT_EQ(boxes[0].rect.width, 26);
        EXPECT_EQ(boxes[0].rect.height, 16);

        // The button keeps its focus here. Holding space down is enough to suppress the rectangle.
        run(b, "K");
        // Without this the rectangle from the first drawing would still be counted.
        g.clear();
        b.draw(&g);
        EXPECT_EQ(g.count(DrawCall::DrawRectangle), 0);

        // Losing the focus through the handler clears the pressed state.
        focus.focusNone();
        // The space press from before is still unreleased. Had the focus loss not cancelled it,
        // the coming key release would fire an action into this listener.
        Actions actions;
        b.addActionListener(&actions);
        run(b, "k");
        EXPECT_TRUE(actions.ids.empty());
    }

    TEST(Button, CaptionPlacementAndBadAlignment)
    {
        // The values 0, 1 and 2 mean left, centre and right. Left starts at the default spacing of
        // 4, centre is 40 / 2 = 20, and right is 40 - 4 = 36.
        const int expectedX[] = {4, 20, 36};
        for (int a = 0; a < 3; ++a)
        {
            gui::Button b("c");
            b.setSize(40, 20);
            b.setAlignment(a);
            RecordingGraphics g;
            b.draw(&g);
            ASSERT_NE(g.findText("c"), nullptr);
            EXPECT_EQ(g.findText("c")->x, expectedX[a]);
            EXPECT_EQ(g.findText("c")->alignment, a);
        }

        gui::Button b("c");
        b.setSize(40, 20);
        // The setter accepts a value outside 0 to 2 without complaint; the error is raised only
        // when the button is drawn.
        b.setAlignment(7);
        RecordingGraphics g;
        const gui::Exception e = guitest::thrown([&] { b.draw(&g); });
        EXPECT_EQ(e.getMessage(), "Unknown alignment.");
        EXPECT_EQ(e.getFunction(), "gui::Button::draw");
        EXPECT_EQ(e.getFilename(), "gui/src/widgets/button");
        EXPECT_EQ(g.count(DrawCall::DrawLine), 4) << "face and edges drawn before the throw";
        EXPECT_FALSE(g.hasText("c"));
    }
}
