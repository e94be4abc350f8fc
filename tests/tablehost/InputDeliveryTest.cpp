// Mouse delivery order, button click rules, the focus rule and keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/src/focushandler.h"
#include "gui/src/key.h"
#include "gui/src/mouseevent.h"
#include "gui/src/mouselistener.h"
#include "platform/tablehost/InputDispatcher.h"
#include "platform/tablehost/TablehostDesktop.h"
#include "platform/tablehost/TablehostKeys.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/ZuvHgeButton.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/ZuvHgeWindow.h"

namespace {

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
    gui::Widget* self = nullptr;
    explicit Logger(std::string n) : name(std::move(n)) {}
    void Log(gui::MouseEvent& e)
    {
        std::string source = e.getSource() == self ? "self" : "child";
        g_log.push_back(name + " " + TypeName(e.getType()) + " " + std::to_string(e.getX()) + "," +
                        std::to_string(e.getY()) + " " + source);
    }
    void mousePressed(gui::MouseEvent& e) override { Log(e); }
    void mouseClicked(gui::MouseEvent& e) override { Log(e); }
};

class CommandWindow : public ZuvHgeWindow {
public:
    std::vector<int> commands;
    void OnCommand(int id) override { commands.push_back(id); }
};

class InputDeliveryTest : public ::testing::Test {
protected:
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
    void TearDown() override
    {
        input->Forget();
        view.removeMouseListener(&viewLog);
        popup.removeMouseListener(&popupLog);
        top.clear();
    }
    void Click(int x, int y)
    {
        input->MouseMove(x, y);
        input->MousePress(x, y, 1);
        input->MouseRelease(x, y, 1);
    }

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
    EXPECT_EQ(g_log, (std::vector<std::string>{"popup press 10,20 self", "view press 310,220 child"}));
}

TEST_F(InputDeliveryTest, AButtonPressIsHeardByItsAncestorsWithRebasedCoordinates)
{
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
    Logger buttonLog("button");
    buttonLog.self = &button;
    button.addMouseListener(&buttonLog);
    input->MousePress(325, 235, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"button press 5,5 self", "popup press 25,35 child",
                                               "view press 325,235 child"}));
    button.removeMouseListener(&buttonLog);
}

TEST_F(InputDeliveryTest, TheLayerOneChildIsHitBeforeTheOneAddedAfterIt)
{
    CommandWindow upper, lower;
    upper.setSize(50, 50);
    lower.setSize(50, 50);
    upper.setLayer(1);
    view.add(&upper, 100, 100);
    view.add(&lower, 100, 100);
    EXPECT_EQ(input->WidgetAt(110, 110), &upper);
    upper.setVisible(false);
    EXPECT_EQ(input->WidgetAt(110, 110), &lower);
    view.remove(&upper);
    view.remove(&lower);
}

TEST_F(InputDeliveryTest, AClickIsAPressAndAReleaseOnTheButton)
{
    ZuvHgeButton button(&popup, 7, "Morvaleth/Image/none_for_test.png", 20, 30, true);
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
    EXPECT_FALSE(button.isMouseOn());
    Click(x, y);
    EXPECT_TRUE(popup.commands.empty());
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
    input->KeyPress('5');   // nothing focused yet
    EXPECT_EQ(edit.getText(), "");
    Click(110, 110);
    for (int key : {'1', 'a', '2', ' ', '3'})
        input->KeyPress(key);
    EXPECT_EQ(edit.getText(), "123");
    input->KeyPress(TablehostKeys::Backspace);
    EXPECT_EQ(edit.getText(), "12");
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
    input->MousePress(50, 60, 1);
    EXPECT_TRUE(g_log.empty());
    input->MousePress(310, 220, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"popup press 10,20 self"}));
}

TEST_F(InputDeliveryTest, AClickIsReportedAfterTheRelease)
{
    Click(40, 40);
    EXPECT_EQ(g_log, (std::vector<std::string>{"view press 40,40 self", "view click 40,40 self"}));
}

} // namespace
