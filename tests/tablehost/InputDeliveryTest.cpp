// Mouse delivery order, button click rules, the focus rule and keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/src/focushandler.h"
#include "gui/src/key.h"
#include "gui/src/mouseevent.h"
#include "gui/src/mouselistener.h"
#include "gui/src/widgets/container.h"
#include "gui/src/widgets/scrollarea.h"
#include "platform/tablehost/InputDispatcher.h"
#include "platform/tablehost/TablehostDesktop.h"
#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/ZuvHgeButton.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/ZuvHgeScrollArea.h"
#include "platform/tablehost/ZuvHgeWindow.h"

namespace {

// All Loggers write to this one list, so it shows the order of delivery across widgets as well as
// what each one heard. It outlives the fixture, which is why SetUp clears it.
std::vector<std::string> g_log;

const char* TypeName(unsigned type)
{
    switch (type) {
    case gui::MouseEvent::PRESSED: return "press";
    case gui::MouseEvent::RELEASED: return "release";
    case gui::MouseEvent::CLICKED: return "click";
    case gui::MouseEvent::MOVED: return "move";
    case gui::MouseEvent::ENTERED: return "enter";
    case gui::MouseEvent::EXITED: return "exit";
    default: return "other";
    }
}

// Logs the presses, releases and clicks a widget hears: "name type x,y source".
struct Logger : gui::MouseListener {
    std::string name;
    // The widget this logger listens to. Log() compares the event's source with it, so it must be
    // set before the first event, or the widget's own events read as "child".
    gui::Widget* self = nullptr;
    explicit Logger(std::string n) : name(std::move(n)) {}
    // Logs the coordinates as they stand when this listener is called, so the same press gives a
    // different position for each widget that hears it.
    void Log(gui::MouseEvent& e)
    {
        std::string source = e.getSource() == self ? "self" : "child";
        g_log.push_back(name + " " + TypeName(e.getType()) + " " + std::to_string(e.getX()) + "," +
                        std::to_string(e.getY()) + " " + source);
    }
    // Only presses and clicks are overridden, so a release or a move leaves no line in g_log and
    // the expected lists hold none.
    void mousePressed(gui::MouseEvent& e) override { Log(e); }
    void mouseClicked(gui::MouseEvent& e) override { Log(e); }
};

class CommandWindow : public ZuvHgeWindow {
public:
    // The ids passed to OnCommand(), in order. A clicked button reports here with the id it was
    // built with, such as 7.
    std::vector<int> commands;
    void OnCommand(int id) override { commands.push_back(id); }
};

class InputDeliveryTest : public ::testing::Test {
protected:
    // The view and the pop-up are siblings under top, not parent and child. The pop-up covers x
    // 300 to 499 and y 200 to 299 and lies over the view. SetMainView() is what lets the view hear
    // presses that land on the pop-up.
    void SetUp() override
    {
        g_log.clear();
        TimerService::Instance().Reset();
        top.setSize(1000, 700);
        top._setFocusHandler(&focus);
        view.setSize(1000, 700);
        top.add(&view, 0, 0);
        popup.setSize(200, 100);
        top.add(&popup, 300, 200);
        viewLog.self = &view;
        popupLog.self = &popup;
        view.addMouseListener(&viewLog);
        popup.addMouseListener(&popupLog);
        input = std::make_unique<InputDispatcher>(&top, &focus);
        input->SetMainView(&view);
    }
    // Members are destroyed in reverse order of declaration, so the loggers die before the windows
    // that point at them, and the windows before top. Everything is therefore unhooked here, while
    // it is all still alive.
    void TearDown() override
    {
        input->Forget();
        view.removeMouseListener(&viewLog);
        popup.removeMouseListener(&popupLog);
        top.clear();
    }
    // Moves before pressing, as a real pointer would, so that the hover state is already that of
    // the point clicked. Button 1 is the left one.
    void Click(int x, int y)
    {
        input->MouseMove(x, y);
        input->MousePress(x, y, 1);
        input->MouseRelease(x, y, 1);
    }

    // Declared first so that it is destroyed last, after the widgets and the dispatcher that hold
    // its address.
    gui::FocusHandler focus;
    TablehostDesktop top;
    CommandWindow view;
    CommandWindow popup;
    Logger viewLog{"view"};
    Logger popupLog{"popup"};
    std::unique_ptr<InputDispatcher> input;
};

TEST_F(InputDeliveryTest, PressOnTheViewBodyReachesTheViewOnce)
{
    input->MousePress(50, 60, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"view press 50,60 self"}));
}

TEST_F(InputDeliveryTest, PressOnAPopupGoesToThePopupThenToTheView)
{
    input->MousePress(310, 220, 1);
    // The pop-up hears 310 - 300 = 10 and 220 - 200 = 20. The view starts at the origin and hears
    // the desktop coordinates, with the pop-up as the source.
    EXPECT_EQ(g_log, (std::vector<std::string>{"popup press 10,20 self", "view press 310,220 child"}));
}

TEST_F(InputDeliveryTest, AButtonPressIsHeardByItsAncestorsWithRebasedCoordinates)
{
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
    Logger buttonLog("button");
    buttonLog.self = &button;
    button.addMouseListener(&buttonLog);
    // The button sits at (20, 30) in the pop-up, so its corner is at (320, 230) on the desktop and
    // this point is (5, 5) inside it. Each ancestor adds back the offset of its child.
    input->MousePress(325, 235, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"button press 5,5 self", "popup press 25,35 child",
                                               "view press 325,235 child"}));
    // The logger was declared after the button and so dies first.
    button.removeMouseListener(&buttonLog);
}

TEST_F(InputDeliveryTest, TheLayerOneChildIsHitBeforeTheOneAddedAfterIt)
{
    CommandWindow upper, lower;
    upper.setSize(50, 50);
    lower.setSize(50, 50);
    upper.setLayer(1);
    // Both windows cover the same 50 x 50 square, so only the layer can decide between them.
    // Hiding the upper one then opens the way to the lower.
    view.add(&upper, 100, 100);
    view.add(&lower, 100, 100);
    EXPECT_EQ(input->WidgetAt(110, 110), &upper);
    upper.setVisible(false);
    EXPECT_EQ(input->WidgetAt(110, 110), &lower);
    // The two windows are locals and die before the view, so they leave it first.
    view.remove(&upper);
    view.remove(&lower);
}

TEST_F(InputDeliveryTest, AClickIsAPressAndAReleaseOnTheButton)
{
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
    // Two pixels inside the button's corner, at desktop point (322, 232).
    int x = 300 + 20 + 2, y = 200 + 30 + 2;
    Click(x, y);
    EXPECT_EQ(popup.commands, (std::vector<int>{7}));
    EXPECT_TRUE(button.isMouseOn());

    // Press, leave, release: nothing.
    input->MousePress(x, y, 1);
    input->MouseMove(5, 5);
    input->MouseRelease(5, 5, 1);
    // Still the one command of the first click: a release off the button drops the press.
    EXPECT_EQ(popup.commands.size(), 1u);
    EXPECT_FALSE(button.isMouseOn());

    // Press, leave, come back, release: a click.
    input->MouseMove(x, y);
    input->MousePress(x, y, 1);
    // Leaving with the button held suspends the press without cancelling it. Only where the
    // release happens counts.
    input->MouseMove(5, 5);
    input->MouseMove(x, y);
    input->MouseRelease(x, y, 1);
    EXPECT_EQ(popup.commands.size(), 2u);

    // The right button never clicks.
    input->MousePress(x, y, 2);
    input->MouseRelease(x, y, 2);
    EXPECT_EQ(popup.commands.size(), 2u);
}

TEST_F(InputDeliveryTest, AHiddenOrDisabledButtonNeverClicksAndIsNeverUnderTheMouse)
{
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
    int x = 322, y = 232;
    input->MouseMove(x, y);
    ASSERT_TRUE(button.isMouseOn());
    button.setEnabled(false);
    // The hover goes at once with setEnabled(), with no mouse event or frame in between.
    EXPECT_FALSE(button.isMouseOn());
    Click(x, y);
    EXPECT_TRUE(popup.commands.empty());
    // Enabled again before it is hidden, so that from here on only the hiding can stop the click.
    button.setEnabled(true);
    button.setVisible(false);
    EXPECT_FALSE(button.isMouseOn());
    Click(x, y);
    EXPECT_TRUE(popup.commands.empty());
    // Shown again under a pointer that has not moved: hover comes back with the next frame.
    button.setVisible(true);
    input->Refresh();
    EXPECT_TRUE(button.isMouseOn());
}

TEST_F(InputDeliveryTest, HidingTheParentWindowClearsTheButtonsHover)
{
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
    input->MouseMove(322, 232);
    ASSERT_TRUE(button.isMouseOn());
    popup.setVisible(false);
    // The pointer leaves while the pop-up is hidden, so the button gets no ordinary chance to see
    // it go. Without clearing the hover on hiding, the button would come back still lit.
    input->Refresh();
    input->MouseMove(50, 50);
    popup.setVisible(true);
    input->Refresh();
    EXPECT_FALSE(button.isMouseOn());
}

TEST_F(InputDeliveryTest, APressOnAFocusableWidgetTakesTheFocusAndAButtonLeavesIt)
{
    ZuvHgeEdit edit;
    edit.setSize(60, 20);
    view.add(&edit, 100, 100);
    // Placed on the view below the pop-up, which ends at y 299, so that the click at (402, 402)
    // meets the button.
    ZuvHgeButton button(&view, 5, "Morvaleth/Image/none_for_test.png", 400, 400, true);
    Click(110, 110);
    EXPECT_TRUE(edit.isFocused());
    Click(402, 402);
    EXPECT_TRUE(edit.isFocused());
    EXPECT_EQ(view.commands, (std::vector<int>{5}));
    Click(600, 600);   // the view body takes no focus either
    EXPECT_TRUE(edit.isFocused());
    view.remove(&edit);
}

TEST_F(InputDeliveryTest, KeysReachTheFocusedEdit)
{
    ZuvHgeEdit edit;
    edit.setSize(60, 20);
    // With this set, the 'a' and the space typed below are dropped and only the digits stay.
    edit.SetNumOnly(true);
    view.add(&edit, 100, 100);
    input->KeyPress('5');   // nothing focused yet
    EXPECT_EQ(edit.getText(), "");
    Click(110, 110);
    for (int key : {'1', 'a', '2', ' ', '3'})
        input->KeyPress(key);
    EXPECT_EQ(edit.getText(), "123");
    input->KeyPress(TablehostKeys::Backspace);
    EXPECT_EQ(edit.getText(), "12");
    // The caret moves from the end of "12" to between its digits, so the 9 goes in there and gives
    // "192". Home and Delete then take away the 1.
    input->KeyPress(TablehostKeys::Left);
    input->KeyPress('9');
    EXPECT_EQ(edit.getText(), "192");
    input->KeyPress(TablehostKeys::Home);
    input->KeyPress(TablehostKeys::Delete);
    EXPECT_EQ(edit.getText(), "92");
    view.remove(&edit);
}

TEST_F(InputDeliveryTest, AModalRootTakesAllInput)
{
    input->SetModalRoot(&popup);
    // This point lies outside the pop-up. Without the modal root the view would log the press.
    input->MousePress(50, 60, 1);
    EXPECT_TRUE(g_log.empty());
    input->MousePress(310, 220, 1);
    // The main view no longer hears the press either, unlike in the case without a modal root.
    EXPECT_EQ(g_log, (std::vector<std::string>{"popup press 10,20 self"}));
}

TEST_F(InputDeliveryTest, AClickIsReportedAfterTheRelease)
{
    Click(40, 40);
    EXPECT_EQ(g_log, (std::vector<std::string>{"view press 40,40 self", "view click 40,40 self"}));
}

// Records whether a press or a wheel step came in consumed already.
struct ConsumedSeen : gui::MouseListener {
    // One entry for each event heard, in order: true if something earlier in the delivery had
    // consumed it.
    std::vector<bool> seen;
    void mousePressed(gui::MouseEvent& e) override { seen.push_back(e.isConsumed()); }
    void mouseWheelMovedDown(gui::MouseEvent& e) override { seen.push_back(e.isConsumed()); }
    void mouseWheelMovedUp(gui::MouseEvent& e) override { seen.push_back(e.isConsumed()); }
};

// A scroll area of 100 x 100 at (10, 20) inside one of 200 x 150: each shows a
// content taller than itself, so that each can scroll.
template <class Area>
struct NestedAreas {
    // The contents are declared before the areas that point at them, so they are built first and
    // destroyed last.
    gui::Container innerContent;
    gui::Container outerContent;
    Area inner{&innerContent};
    Area outer{&outerContent};
    NestedAreas()
    {
        // Both contents are 20 narrower than their areas and much taller: 400 against 100 here and
        // 600 against 150 for the outer one. Only vertical scrolling has anywhere to go.
        innerContent.setSize(80, 400);
        inner.setSize(100, 100);
        outerContent.setSize(180, 600);
        outerContent.add(&inner, 10, 20);
        outer.setSize(200, 150);
    }
};

template <class Area>
void WheelOverNestedAreas(InputDispatcher& input, gui::Container& parent, int px, int py)
{
    NestedAreas<Area> areas;
    parent.add(&areas.outer, px, py);
    ConsumedSeen outerSeen;
    // Added after the area's own listener, so it sees what state the area leaves the event in.
    areas.outer.addMouseListener(&outerSeen);
    input.Refresh();

    // Over the inner area: the inner one scrolls and consumes the step; the
    // outer one hears it consumed and stays.
    const int x = px + 10 + 30;
    const int y = py + 20 + 30;
    input.MouseMove(x, y);
    // The widget hit is the content, not the area. The areas hear the wheel as its ancestors, the
    // inner one first.
    ASSERT_EQ(input.WidgetAt(x, y), &areas.innerContent);
    input.MouseWheel(x, y, false);
    EXPECT_GT(areas.inner.getVerticalScrollAmount(), 0);
    EXPECT_EQ(areas.outer.getVerticalScrollAmount(), 0);
    const int innerAfterOne = areas.inner.getVerticalScrollAmount();
    input.MouseWheel(x, y, false);
    // The size of a step is not fixed here, so later amounts are measured against the first: two
    // steps down, then one back up.
    EXPECT_EQ(areas.inner.getVerticalScrollAmount(), 2 * innerAfterOne);
    input.MouseWheel(x, y, true);
    EXPECT_EQ(areas.inner.getVerticalScrollAmount(), innerAfterOne);
    EXPECT_EQ(areas.outer.getVerticalScrollAmount(), 0);
    // The outer area's listeners after its own still heard every step, consumed.
    EXPECT_EQ(outerSeen.seen, (std::vector<bool>{true, true, true}));

    // Beside the inner area the outer one scrolls.
    input.MouseMove(px + 150, py + 50);
    ASSERT_EQ(input.WidgetAt(px + 150, py + 50), &areas.outerContent);
    input.MouseWheel(px + 150, py + 50, false);
    EXPECT_GT(areas.outer.getVerticalScrollAmount(), 0);
    EXPECT_EQ(areas.inner.getVerticalScrollAmount(), innerAfterOne);

    areas.outer.removeMouseListener(&outerSeen);
    parent.remove(&areas.outer);
    // Runs while the areas still exist, so that the dispatcher looks again for the widget under
    // the pointer before they are destroyed.
    input.Refresh();
}

TEST_F(InputDeliveryTest, AWheelOverAScrollAreaInsideAScrollAreaMovesOnlyTheInnerOne)
{
    {
        SCOPED_TRACE("toolkit scroll areas");
        // Covers x 100 to 299, ending just left of the pop-up at 300.
        WheelOverNestedAreas<gui::ScrollArea>(*input, view, 100, 100);
    }
    {
        SCOPED_TRACE("the frame library's scroll areas");
        // Starts at y 300, just below the pop-up, so that the pop-up cannot take the wheel.
        WheelOverNestedAreas<ZuvHgeScrollArea>(*input, view, 400, 300);
    }
}

TEST_F(InputDeliveryTest, APressConsumedByAPopupsButtonReachesTheViewAsTheSameEvent)
{
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
    ConsumedSeen popupSeen, viewSeen;
    popup.addMouseListener(&popupSeen);
    view.addMouseListener(&viewSeen);
    input->MousePress(325, 235, 1);   // the button consumes the press
    EXPECT_EQ(popupSeen.seen, (std::vector<bool>{true}));
    EXPECT_EQ(viewSeen.seen, (std::vector<bool>{true}));
    // A press on the pop-up's body, which nothing consumes.
    input->MouseRelease(325, 235, 1);
    input->MousePress(380, 280, 1);
    EXPECT_EQ(popupSeen.seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(viewSeen.seen, (std::vector<bool>{true, false}));
    // Still relative to each widget in turn.
    EXPECT_EQ(g_log, (std::vector<std::string>{"popup press 25,35 child", "view press 325,235 child",
                                               "popup click 25,35 child", "popup press 80,80 self",
                                               "view press 380,280 child"}));
    popup.removeMouseListener(&popupSeen);
    view.removeMouseListener(&viewSeen);
}

} // namespace
