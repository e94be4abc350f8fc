// The chat pane and the animation.
#include <gtest/gtest.h>

#include <vector>

#include "gui/src/actionevent.h"
#include "gui/src/key.h"
#include "gui/src/keyevent.h"
#include "platform/tablehost/CChatWiew.h"
#include "platform/tablehost/IAnimationSink.h"
#include "platform/tablehost/TimerService.h"
#include "platform/tablehost/ZuvHgeAnimation.h"
#include "platform/tablehost/ZuvHgeEdit.h"
#include "platform/tablehost/ZuvHgeTextBox.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "tests/support/RecordingGraphics.h"

namespace {

TEST(ChatPane, ALineSaidAppearsInItsColour)
{
    CChatWiew chat;
    // The pane makes itself the shared instance when it is constructed.
    EXPECT_EQ(CChatWiew::GetInstance(), &chat);
    chat.InitResource();
    chat.PlaySay(1, "大家好");
    chat.PlaySay(9, "x");   // an unknown kind shows as kind 0
    ASSERT_EQ(chat.GetTextBox()->GetLineCount(), 2u);
    // The line is handed over as a narrow string and kept as wide characters.
    EXPECT_EQ(chat.GetTextBox()->GetLine(0), L"\u5927\u5bb6\u597d");
    EXPECT_EQ(chat.GetTextBox()->GetLineColor(0), chat.GetTextColor(1));
    EXPECT_EQ(chat.GetTextBox()->GetLineColor(1), chat.GetTextColor(0));
}

TEST(ChatPane, TheTypedLineIsSaidOnlyWhileChatIsUsable)
{
    CChatWiew chat;
    chat.InitResource();
    ZuvHgeEdit* edit = chat.GetInputEdit();
    // Hands the key straight to the edit, so neither focus nor a dispatcher is needed.
    auto enter = [&] {
        gui::KeyEvent e(edit, false, false, false, false, gui::KeyEvent::PRESSED, false, gui::Key(gui::Key::ENTER));
        edit->keyPressed(e);
    };
    edit->setText("hi");
    chat.SetChatUseAble(false);
    enter();
    EXPECT_EQ(chat.GetTextBox()->GetLineCount(), 0u);
    // The refused Enter left "hi" in the edit, so the next one says it without any typing. Only a
    // line that was said empties the edit.
    chat.SetChatUseAble(true);
    enter();
    ASSERT_EQ(chat.GetTextBox()->GetLineCount(), 1u);
    EXPECT_EQ(chat.GetTextBox()->GetLine(0), L"hi");
    EXPECT_EQ(edit->getText(), "");
}

struct Sink : IAnimationSink {
    std::vector<int> ends;
    int loops = 0;
    void OnAnimationEventA(int32_t, int32_t loop) override { loops = loop; }
    void OnAnimationEventB(int32_t played) override { ends.push_back(played); }
};

TEST(Animation, ShowsNothingUntilPlayedAndTellsItsEnd)
{
    // The animation takes its time from the shared service, so the clock has to start from zero.
    TimerService::Instance().Reset();
    ZuvHgeWindow parent;
    parent.setSize(500, 500);
    // Four frames in two columns and two rows, at (10, 20), four frames a second.
    ZuvHgeAnimation ani(&parent, "Morvaleth/Image/none_for_test.png", 4, 2, 2, 10, 20, 4.0f, true);
    EXPECT_EQ(ani.getX(), 10);
    EXPECT_EQ(ani.getY(), 20);
    EXPECT_EQ(ani.getParent(), &parent);
    Sink sink;
    ani.SetAniSink(&sink);
    testsupport::RecordingGraphics g;
    ani.draw(&g);
    EXPECT_TRUE(g.callsOf(testsupport::DrawCall::DrawImagePart).empty());
    ani.Play(1);
    TimerService::Instance().SetNow(500);   // 4 frames a second: frame 2
    ani.logic();
    EXPECT_EQ(ani.GetFrame(), 2);
    ani.draw(&g);
    auto parts = g.callsOf(testsupport::DrawCall::DrawImagePart);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].srcX, 0);
    // With two columns, frame 2 is column 2 % 2 = 0 and row 2 / 2 = 1, so the source starts one
    // cell height down.
    EXPECT_EQ(parts[0].srcY, ani.getHeight());   // frame 2: first cell of the second row
    // At 1000 ms the frame would be 4, one past the last, so the single round asked of Play(1) is
    // over and the sink is told 1.
    TimerService::Instance().SetNow(1000);
    ani.logic();
    EXPECT_FALSE(ani.IsPlaying());
    EXPECT_EQ(sink.ends, (std::vector<int>{1}));
    // The animation is a local declared after its parent, so it is taken out before it dies.
    parent.remove(&ani);
    TimerService::Instance().Reset();
}

} // namespace
