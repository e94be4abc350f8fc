// Mouse delivery order, button click rules, the focus rule and keys; the
// mouse of a resized window on its way to the widgets.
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
#include "platform/tablehost/CTablehostDlg.h"
#include "platform/tablehost/CTablehostView.h"
#include "platform/tablehost/CZuvTablehostView.h"
#include "platform/tablehost/InputDispatcher.h"
#include "platform/tablehost/TablehostDesktop.h"
#include "platform/tablehost/TablehostFrame.h"
#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/ZuvHgeButton.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/ZuvHgeScrollArea.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "platform/tablehost/render/SdlDisplay.h"
#include "tests/render/XvfbWindow.h"

namespace {

// One list is shared by all the loggers, so it records the order between widgets and not just what
// each one heard. SetUp empties it for each test.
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
    // Has to be set to the widget listened to before any event arrives; while it is null each
    // event is logged as coming from a child.
    gui::Widget* self = nullptr;
    explicit Logger(std::string n) : name(std::move(n)) {}
    void Log(gui::MouseEvent& e)
    {
        // An event that climbs to an ancestor keeps the widget it began at as its source, which is
        // how a window tells a press on its own body from one on something inside it.
        std::string source = e.getSource() == self ? "self" : "child";
        g_log.push_back(name + " " + TypeName(e.getType()) + " " + std::to_string(e.getX()) + "," +
                        std::to_string(e.getY()) + " " + source);
    }
    // Presses and clicks are the two events written down. Releases and hover changes leave no
    // entry, so the expected lists below do not show them.
    void mousePressed(gui::MouseEvent& e) override { Log(e); }
    void mouseClicked(gui::MouseEvent& e) override { Log(e); }
};

// Stands in for a game window: a button made with this window as its parent reports a click by
// calling OnCommand with its own id.
class CommandWindow : public ZuvHgeWindow {
public:
    std::vector<int> commands;
    void OnCommand(int id) override { commands.push_back(id); }
};

// The view fills the 1000 x 700 desktop and the popup covers x 300 to 500 and y 200 to 300 of it.
// The popup is a sibling of the view, not its child, so the view hears of presses on it through
// the dispatcher and not through the widget tree.
class InputDeliveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        // The timer service is one object for the whole process, so timers left by an earlier test
        // would otherwise still be there.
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
        // Names the widget that is also told of presses landing on its siblings, after those have
        // heard them.
        input->SetMainView(&view);
    }
    void TearDown() override
    {
        // The dispatcher lets go of its widgets first, while they all still exist; then the
        // listeners go, and last the tree is taken apart.
        input->Forget();
        view.removeMouseListener(&viewLog);
        popup.removeMouseListener(&popupLog);
        top.clear();
    }
    void Click(int x, int y)
    {
        // The move comes first, as with a real mouse, so the widget is already hovered when the
        // press arrives.
        input->MouseMove(x, y);
        input->MousePress(x, y, 1);
        input->MouseRelease(x, y, 1);
    }

    // Members are destroyed in reverse order, so the dispatcher goes first, then the loggers and
    // windows, and the focus handler that the desktop points to goes last. Keep it declared before
    // the widgets.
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
    // No move comes before this press: the dispatcher finds the widget from the coordinates of the
    // press itself.
    input->MousePress(50, 60, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"view press 50,60 self"}));
}

TEST_F(InputDeliveryTest, PressOnAPopupGoesToThePopupThenToTheView)
{
    input->MousePress(310, 220, 1);
    // The popup hears 310 - 300 = 10 and 220 - 200 = 20, relative to its own corner. The view lies
    // at 0,0, so it hears the desktop's numbers, with the popup as the source.
    EXPECT_EQ(g_log, (std::vector<std::string>{"popup press 10,20 self", "view press 310,220 child"}));
}

TEST_F(InputDeliveryTest, AButtonPressIsHeardByItsAncestorsWithRebasedCoordinates)
{
    // The constructor puts the button into its parent at 20,30, so there is no call to add(). Its
    // id is 7.
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
    Logger buttonLog("button");
    buttonLog.self = &button;
    button.addMouseListener(&buttonLog);
    input->MousePress(325, 235, 1);
    // At 325,235 the popup hears 25,35 and the button 25 - 20 = 5 and 35 - 30 = 5. The event goes
    // from the innermost widget outwards.
    EXPECT_EQ(g_log, (std::vector<std::string>{"button press 5,5 self", "popup press 25,35 child",
                                               "view press 325,235 child"}));
    // The logger is declared after the button and so destroyed before it; the button must not keep
    // a pointer to it.
    button.removeMouseListener(&buttonLog);
}

TEST_F(InputDeliveryTest, TheLayerOneChildIsHitBeforeTheOneAddedAfterIt)
{
    CommandWindow upper, lower;
    upper.setSize(50, 50);
    lower.setSize(50, 50);
    upper.setLayer(1);
    // Both cover the same spot. The upper one is added first, so being hit cannot come from having
    // been added last; the layer decides.
    view.add(&upper, 100, 100);
    view.add(&lower, 100, 100);
    EXPECT_EQ(input->WidgetAt(110, 110), &upper);
    upper.setVisible(false);
    EXPECT_EQ(input->WidgetAt(110, 110), &lower);
    // These windows live on the stack and the view outlives them, so they are taken out before
    // they go.
    view.remove(&upper);
    view.remove(&lower);
}

TEST_F(InputDeliveryTest, AClickIsAPressAndAReleaseOnTheButton)
{
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
    // Popup corner, button offset and 2 pixels more give 322,232, just inside the button.
    int x = 300 + 20 + 2, y = 200 + 30 + 2;
    Click(x, y);
    EXPECT_EQ(popup.commands, (std::vector<int>{7}));
    EXPECT_TRUE(button.isMouseOn());

    // Press, leave, release: nothing.
    input->MousePress(x, y, 1);
    input->MouseMove(5, 5);
    input->MouseRelease(5, 5, 1);
    EXPECT_EQ(popup.commands.size(), 1u);
    EXPECT_FALSE(button.isMouseOn());

    // Press, leave, come back, release: a click.
    input->MouseMove(x, y);
    input->MousePress(x, y, 1);
    // Leaving does not end the press: the button stays armed while the pointer is away, and where
    // the release happens decides. The command count goes from 1 to 2.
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
    // The hover must be gone at once, with no mouse event or refresh in between.
    EXPECT_FALSE(button.isMouseOn());
    Click(x, y);
    EXPECT_TRUE(popup.commands.empty());
    // Enabled again before it is hidden, so the second half tests visibility alone.
    button.setEnabled(true);
    button.setVisible(false);
    EXPECT_FALSE(button.isMouseOn());
    Click(x, y);
    EXPECT_TRUE(popup.commands.empty());
    // Shown again under a pointer that has not moved: hover comes back with the next frame.
    button.setVisible(true);
    // Refresh looks again at what lies under the last known pointer position, so the hover is
    // found without a move.
    input->Refresh();
    EXPECT_TRUE(button.isMouseOn());
}

TEST_F(InputDeliveryTest, HidingTheParentWindowClearsTheButtonsHover)
{
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
    input->MouseMove(322, 232);
    ASSERT_TRUE(button.isMouseOn());
    popup.setVisible(false);
    // The refresh while the popup is hidden makes the dispatcher drop the button. The pointer then
    // moves elsewhere, so when the popup returns no old hover may come back with it.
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
    // The view is the parent here, so the command lands in the view's list and not in the popup's.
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
    edit.SetNumOnly(true);
    view.add(&edit, 100, 100);
    // Without a focused widget the key goes nowhere; it must not be kept and delivered later.
    input->KeyPress('5');   // nothing focused yet
    EXPECT_EQ(edit.getText(), "");
    Click(110, 110);
    for (int key : {'1', 'a', '2', ' ', '3'})
        input->KeyPress(key);
    // In number-only mode the letter and the space are dropped and the digits around them kept.
    EXPECT_EQ(edit.getText(), "123");
    input->KeyPress(TablehostKeys::Backspace);
    EXPECT_EQ(edit.getText(), "12");
    // From "12" with the caret at the end, Left puts it between the digits and 9 gives "192". Home
    // then moves it to the front, where Delete removes the 1 behind it and leaves "92".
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
    // With a modal root a press outside it is dropped, and the main view no longer hears of
    // presses inside it either, unlike in the popup test above.
    input->SetModalRoot(&popup);
    input->MousePress(50, 60, 1);
    EXPECT_TRUE(g_log.empty());
    input->MousePress(310, 220, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"popup press 10,20 self"}));
}

TEST_F(InputDeliveryTest, AClickIsReportedAfterTheRelease)
{
    Click(40, 40);
    // The click is worked out from the press and the release on the same widget, so it follows the
    // press in the log.
    EXPECT_EQ(g_log, (std::vector<std::string>{"view press 40,40 self", "view click 40,40 self"}));
}

// Records whether a press or a wheel step came in consumed already.
struct ConsumedSeen : gui::MouseListener {
    // The state is noted at the moment of hearing, so it shows what the widgets and listeners
    // served earlier did with the event.
    std::vector<bool> seen;
    void mousePressed(gui::MouseEvent& e) override { seen.push_back(e.isConsumed()); }
    void mouseWheelMovedDown(gui::MouseEvent& e) override { seen.push_back(e.isConsumed()); }
    void mouseWheelMovedUp(gui::MouseEvent& e) override { seen.push_back(e.isConsumed()); }
};

// A scroll area of 100 x 100 at (10, 20) inside one of 200 x 150: each shows a
// content taller than itself, so that each can scroll.
template <class Area>
struct NestedAreas {
    // The contents are declared before the areas that point to them, so the areas are destroyed
    // first and never point to a content that is gone.
    gui::Container innerContent;
    gui::Container outerContent;
    Area inner{&innerContent};
    Area outer{&outerContent};
    NestedAreas()
    {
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
    // Added after the area was built, so it is served after the area's own handling.
    areas.outer.addMouseListener(&outerSeen);
    input.Refresh();

    // Over the inner area: the inner one scrolls and consumes the step; the
    // outer one hears it consumed and stays.
    const int x = px + 10 + 30;
    const int y = py + 20 + 30;
    input.MouseMove(x, y);
    // The hit is the inner content and not the area around it, so the wheel step has to climb
    // through both areas, the inner one first.
    ASSERT_EQ(input.WidgetAt(x, y), &areas.innerContent);
    input.MouseWheel(x, y, false);
    EXPECT_GT(areas.inner.getVerticalScrollAmount(), 0);
    EXPECT_EQ(areas.outer.getVerticalScrollAmount(), 0);
    const int innerAfterOne = areas.inner.getVerticalScrollAmount();
    input.MouseWheel(x, y, false);
    // The steps are equal in size, and the content is 400 high in an area of 100, which leaves
    // room for two of them. One step up then returns exactly to the first position.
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
    // Once the areas are out of the tree the dispatcher looks again at what is under the pointer,
    // before this function's locals are destroyed.
    input.Refresh();
}

TEST_F(InputDeliveryTest, AWheelOverAScrollAreaInsideAScrollAreaMovesOnlyTheInnerOne)
{
    {
        SCOPED_TRACE("toolkit scroll areas");
        // Both kinds of area run in one test on the same view, so the helper has to leave the view
        // as it found it.
        WheelOverNestedAreas<gui::ScrollArea>(*input, view, 100, 100);
    }
    {
        SCOPED_TRACE("the frame library's scroll areas");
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
    // 380 - 300 = 80 and 280 - 200 = 80 lie on the bare popup. The release before it completes a
    // click on the button: the log shows the popup hearing that click and the view not, so the
    // view is told of presses on its siblings but not of clicks.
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

// The game's view with one button, of 80 x 36 at (600, 400) of the page, and
// the commands it hears.
class ButtonView : public CZuvTablehostView {
public:
    // Null until InitResource has run. The pointer is kept just for the test's checks.
    ZuvHgeButton* button = nullptr;
    std::vector<int> commands;
    void InitResource() override
    {
        button = Own(new ZuvHgeButton(this, 31, "Morvaleth/Image/bt_return.png", 600, 400, true));
    }
    void OnCommand(int id) override { commands.push_back(id); }
};

class ButtonDlg : public CTablehostDlg {
public:
    // The base is built before the members, so it receives the address of a view that is not yet
    // constructed. SetZuvGameView runs in the body, when the game view is complete.
    ButtonDlg() : CTablehostDlg(&old) { SetZuvGameView(&view); }
    CTablehostView old{true, 24};
    ButtonView view;
};

// A frame in a real window, on a virtual X server.
using FrameInAWindow = rendertest::XvfbServer<24>;

// The window is made half the page's size each way, as a user may: the page is
// shown at half size, and the button at (300, 200) of the window. A click there
// presses it; the same point of the page, (300, 200), is nowhere near it.
TEST_F(FrameInAWindow, AClickInAResizedWindowPressesTheButtonDrawnThere)
{
    // An ASSERT inside leaves just this lambda, not the test function around it.
    InOwnProcess([&] {
        ButtonDlg dlg;
        TablehostOptions options;
        options.seconds = 60;
        options.fps = 20;
        options.dataDir = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
        // Declared after the dialog, so the frame is destroyed first, while the dialog it was
        // started with still exists.
        TablehostFrame frame(options);
        std::string error;
        ASSERT_TRUE(frame.Open(error)) << error;
        ASSERT_TRUE(frame.Start(&dlg, error)) << error;
        // Shows that starting the frame led to InitResource. The size checks matter too, as the
        // point clicked below is computed from 80 x 36.
        ASSERT_NE(dlg.view.button, nullptr);
        ASSERT_EQ(dlg.view.button->getWidth(), 80);
        ASSERT_EQ(dlg.view.button->getHeight(), 36);

        SDL_Window* window = frame.Display()->Window();
        SDL_SetWindowSize(window, 500, 350);
        int w = 0;
        int h = 0;
        // The X server carries out the resize in its own time, so the output size is polled while
        // events are pumped, for at most 200 * 10 ms = 2 s.
        for (int i = 0; i < 200 && !(w == 500 && h == 350); ++i) {
            SDL_Delay(10);
            SDL_PumpEvents();
            SDL_GetRendererOutputSize(frame.Display()->Renderer(), &w, &h);
        }
        ASSERT_EQ(w, 500);
        ASSERT_EQ(h, 350);
        // One frame has to be drawn at the new size first. That it was not a direct one shows the
        // page is really being scaled; otherwise the clicks below would prove nothing.
        ASSERT_TRUE(frame.Frame());
        ASSERT_FALSE(frame.Display()->LastFrameDirect());

        // What the X server's own pointer did so far goes; then the user's
        // pointer comes to the middle of the button as shown, and clicks.
        SDL_PumpEvents();
        // The range takes in motion, both button events and the wheel, so no stray pointer event
        // can disturb the hover.
        SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
        auto push = [](Uint32 type, int x, int y) {
            SDL_Event e{};
            e.type = type;
            if (type == SDL_MOUSEMOTION) {
                e.motion.x = x;
                e.motion.y = y;
            } else {
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.button.clicks = 1;
                e.button.x = x;
                e.button.y = y;
            }
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        };
        // The button's middle on the page is 600 + 40 = 640 and 400 + 18 = 418; at half size that
        // is 320,209 in the window.
        push(SDL_MOUSEMOTION, 320, 209);
        // A frame of its own for the move, so the hover is checked before any button event.
        ASSERT_TRUE(frame.Frame());
        EXPECT_TRUE(dlg.view.button->isMouseOn());
        // Press and release wait in the queue together and are handled in one frame. They must be
        // taken in order, and give exactly one command.
        push(SDL_MOUSEBUTTONDOWN, 320, 209);
        push(SDL_MOUSEBUTTONUP, 320, 209);
        ASSERT_TRUE(frame.Frame());
        EXPECT_EQ(dlg.view.commands, (std::vector<int>{31}));
        // Stopped while the dialog and its views are still whole.
        frame.Stop();
    });
}

} // namespace
