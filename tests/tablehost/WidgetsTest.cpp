// The frame's own widgets: text box lines, wide texts, the top window's drawing
// order, the dialog window from its template, the animation.
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/CDialog.h"
#include "platform/tablehost/DialogWindow.h"
#include "platform/tablehost/TablehostDesktop.h"
#include "platform/tablehost/TablehostResources.h"
#include "platform/tablehost/WideGbk.h"
#include "gui/src/mouseevent.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/ZuvHgeScrollArea.h"
#include "platform/tablehost/ZuvHgeTextBox.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "tests/support/RecordingGraphics.h"

namespace {

TEST(WideGbk, ConvertsBothWays)
{
    std::string gbk = "投注成功;";
    std::wstring wide = WideGbk::FromGbk(gbk);
    EXPECT_EQ(wide, L"\u6295\u6ce8\u6210\u529f;");
    EXPECT_EQ(WideGbk::ToGbk(wide), gbk);
    // The piece added is the first of the two bytes of a character. The conversion drops it and
    // keeps what came before.
    EXPECT_EQ(WideGbk::FromGbk(std::string("ab") + gbk.substr(0, 1)), L"ab");   // a cut character
    // A character without a GBK form becomes a question mark, and the conversion goes on with the
    // one after it.
    EXPECT_EQ(WideGbk::ToGbk(L"a\u0e01\u4e00"), std::string("a?") + "一");   // Thai is not GBK
}

TEST(TextBox, LinesKeepTheirColoursAndSizeTheBox)
{
    ZuvHgeTextBox box;
    EXPECT_EQ(box.GetLineCount(), 0u);
    box.addStr(L"one", gui::Color(0x54, 0x35, 0x08, 255), 0, gui::Color(255, 255, 255, 255));
    box.addStr(L"two two");
    ASSERT_EQ(box.GetLineCount(), 2u);
    // Of the two colours passed to addStr(), the first is the line's own.
    EXPECT_EQ(box.GetLineColor(0), gui::Color(0x54, 0x35, 0x08, 255));
    EXPECT_EQ(box.GetLine(1), L"two two");
    // The box grows with its lines, which is what gives a scroll area around it something to
    // scroll.
    EXPECT_EQ(box.getHeight(), 2 * box.GetLineHeight());
    box.SetLineSpacing(3);
    // setText() replaces the two earlier lines, so three are left and not five. It splits at each
    // line break.
    box.setText(L"a\nb\nc");
    EXPECT_EQ(box.GetLineCount(), 3u);
    // The line height is asked for again after SetLineSpacing(), so the check holds whatever the
    // spacing adds.
    EXPECT_EQ(box.getHeight(), 3 * box.GetLineHeight());
    // An empty text means no lines at all, not one empty line, and the height falls to 0.
    box.setText(std::wstring());
    EXPECT_EQ(box.GetLineCount(), 0u);
    EXPECT_EQ(box.getHeight(), 0);
}

TEST(TextBox, DrawsEachLineOneLineHeightApart)
{
    ZuvHgeTextBox box;
    box.addStr(L"first");
    box.addStr(L"second");
    testsupport::RecordingGraphics g;
    // Makes the recorder note each line as a DrawText call with its text and position, which the
    // checks below read.
    g.setDrawTextThroughFont(false);
    box.draw(&g);
    auto texts = g.callsOf(testsupport::DrawCall::DrawText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "first");
    EXPECT_EQ(texts[1].y - texts[0].y, box.GetLineHeight());
}

// Marks its two drawing passes by colour: red holds the window's tag, and green is 0 for draw()
// and 1 for drawExLayer(). The test can then read the order of passes from the recorded fills.
class Painter : public ZuvHgeWindow {
public:
    explicit Painter(int tag) : mTag(tag) {}
    void draw(gui::Graphics* g) override
    {
        g->setColor(gui::Color(mTag, 0, 0, 255));
        g->fillRectangle(gui::Rectangle(0, 0, 1, 1));
    }
    void drawExLayer(gui::Graphics* g) override
    {
        g->setColor(gui::Color(mTag, 1, 0, 255));
        g->fillRectangle(gui::Rectangle(0, 0, 1, 1));
    }

private:
    int mTag;
};

TEST(TopWindow, EachWindowIsDrawnWholeBeforeTheNext)
{
    TablehostDesktop top;
    Painter view(1), popup(2), hidden(3);
    view.setSize(1000, 700);
    popup.setSize(100, 100);
    hidden.setSize(100, 100);
    hidden.setVisible(false);
    top.add(&view, 0, 0);
    top.add(&popup, 10, 10);
    top.add(&hidden, 20, 20);
    testsupport::RecordingGraphics g;
    top.draw(&g);
    std::string order;
    for (const auto& call : g.callsOf(testsupport::DrawCall::FillRectangle))
        order += std::to_string(call.color.r) + (call.color.g ? "x " : "b ");
    // The view's extra layer comes before the pop-up's body, so a later window covers all of an
    // earlier one. The hidden window adds nothing.
    EXPECT_EQ(order, "1b 1x 2b 2x ");
    top.clear();
}

TEST(ZuvHgeWindowTest, DrawsItsChildrenOnlyInTheWholeArea)
{
    ZuvHgeWindow window;
    window.setSize(300, 200);
    EXPECT_EQ(window.getFrameSize(), 0u);
    EXPECT_FALSE(window.isMovable());
    // With no frame and no title bar, the children's area starts at the corner and is as large as
    // the window.
    gui::Rectangle area = window.getChildrenArea();
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.y, 0);
    EXPECT_EQ(area.width, 300);
    EXPECT_EQ(area.height, 200);
    testsupport::RecordingGraphics g;
    window.draw(&g);
    EXPECT_TRUE(g.callsOf(testsupport::DrawCall::FillRectangle).empty());
    EXPECT_TRUE(g.callsOf(testsupport::DrawCall::DrawText).empty());
}

TEST(DialogTemplate175, BuildsTheSettingsWindowInPixels)
{
    const DialogTemplate* t = TablehostResources::FindDialog(175);
    ASSERT_NE(t, nullptr);
    CDialog dialog(175);
    // Set on the dialog before the window is built from it. The window has to show this state,
    // while box 1000 stays unchecked.
    dialog.CheckDlgButton(1002, BST_CHECKED);
    DialogWindow window(dialog, *t);
    // Dialog units become pixels by 6 / 4 across and 12 / 8 down, in whole numbers: 169 * 6 / 4 =
    // 253, and 94 * 12 / 8 = 141 before the title is added.
    EXPECT_EQ(window.getWidth(), 169 * 6 / 4);
    EXPECT_EQ(window.getHeight(), 94 * 12 / 8 + DialogWindow::kTitleHeight);
    gui::Widget* ok = window.FindControl(IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getX(), 26 * 6 / 4);
    // 75 * 12 / 8 gives 112, with the half cut off. Controls are moved down by the title height,
    // which the template does not count.
    EXPECT_EQ(ok->getY(), 75 * 12 / 8 + DialogWindow::kTitleHeight);
    EXPECT_EQ(ok->getWidth(), 46 * 6 / 4);
    EXPECT_TRUE(window.IsBoxChecked(1002));
    EXPECT_FALSE(window.IsBoxChecked(1000));
    EXPECT_NE(window.FindControl(IDCANCEL), nullptr);
    EXPECT_NE(TablehostResources::FindIcon(128), nullptr);
    EXPECT_EQ(TablehostResources::FindDialog(176), nullptr);
}

TEST(Edit, TypedTextFollowsTheLimits)
{
    ZuvHgeEdit edit;
    edit.setText("12");
    EXPECT_EQ(edit.getText(), "12");
    EXPECT_EQ(edit.getCaretPosition(), 2);
    // "12" has room for one more character, so the 3 goes in and the 4 is refused. setText() left
    // the caret at the end, so the 3 is appended.
    edit.SetMaxLength(3);
    gui::KeyEvent a(&edit, false, false, false, false, gui::KeyEvent::PRESSED, false, gui::Key('3'));
    edit.keyPressed(a);
    gui::KeyEvent b(&edit, false, false, false, false, gui::KeyEvent::PRESSED, false, gui::Key('4'));
    edit.keyPressed(b);
    EXPECT_EQ(edit.getText(), "123");
    edit.setText("投");
    gui::KeyEvent back(&edit, false, false, false, false, gui::KeyEvent::PRESSED, false,
                       gui::Key(gui::Key::BACKSPACE));
    edit.keyPressed(back);
    // The character takes two bytes in the narrow text. Removing only one would leave half a
    // character behind.
    EXPECT_EQ(edit.getText(), "");   // a double-byte character goes whole
}

} // namespace

namespace {

TEST(ScrollArea, AWheelNotchScrollsOneStepOfItsOwner)
{
    ZuvHgeTextBox box;
    for (int i = 0; i < 30; ++i)
        box.addStr(L"line");
    ZuvHgeScrollArea area(&box);
    area.setSize(200, 5 * box.GetLineHeight());
    // A wheel step is mScrollStep divided by mScrollRepeat: five line heights over five gives one
    // line. The 30 lines in a box showing 5 leave plenty to scroll.
    area.mScrollStep = 5 * box.GetLineHeight();
    area.mScrollRepeat = 5;
    area.logic();
    gui::MouseEvent down(&area, false, false, false, false, gui::MouseEvent::WHEEL_MOVED_DOWN, 0, 10, 10, 0);
    area.mouseWheelMovedDown(down);
    EXPECT_EQ(area.getVerticalScrollAmount(), box.GetLineHeight());
    EXPECT_TRUE(down.isConsumed());
    gui::MouseEvent up(&area, false, false, false, false, gui::MouseEvent::WHEEL_MOVED_UP, 0, 10, 10, 0);
    area.mouseWheelMovedUp(up);
    area.mouseWheelMovedUp(up);   // consumed already: no second step
    EXPECT_EQ(area.getVerticalScrollAmount(), 0);
    EXPECT_EQ(area.getHorizontalScrollPolicy(), gui::ScrollArea::SHOW_NEVER);
    // The area gives up the box before the two locals are destroyed.
    area.setContent(nullptr);
}

} // namespace
