// The bet-result box: set-up, lines gathered across batches, and the OK button
// that empties and hides it.

#include <gtest/gtest.h>

#include <string>

#include "platform/tablehost/CGlobalUnits.h"
#include "tests/popups/PopupTestSupport.h"
#include "view/CTiShiScollWiew.h"

namespace {

// Differs from the text font's own green, so a line that lost its colour would be noticed.
const gui::Color kLineColour(0x54, 0x35, 0x08, 0xFF);

// Fixture with a box that is set up but still hidden and empty, placed at 330,240 on the top
// window.
class ResultBox : public ::testing::Test {
protected:
    // The position is set before InitResource, which places the box at PosX and PosY. The text box
    // is asserted fatally because the tests read it through the pointer without a further check.
    void SetUp() override
    {
        CGlobalUnits::Reset();
        box.PosX = 330;
        box.PosY = 240;
        box.InitResource();
        ASSERT_NE(box.ResultTextBox, nullptr);
    }

    CTiShiScollWiew box;
};

// The child widgets stay null until InitResource, while the path of the scroll bar picture is
// already set by the constructor.
TEST(ResultBoxConstruction, StartValues)
{
    CTiShiScollWiew box;
    EXPECT_EQ(box.PosX, 0);
    EXPECT_EQ(box.PosY, 0);
    EXPECT_EQ(box.CloseButton, nullptr);
    EXPECT_EQ(box.ResultTextBox, nullptr);
    EXPECT_EQ(box.ScrollArea, nullptr);
    EXPECT_EQ(box.ScrollBarImagePath, "Morvaleth/Image/ScrollWnd/srcoll2.png");
}

// The text box is the content of the scroll area, which in turn is a child of the box. The area
// ends at 70 + 75 = 145, leaving 15 pixels above the button at y 160.
TEST_F(ResultBox, InitResourceBuildsAHiddenEmptyBox)
{
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.getParent(), CGlobalUnits::GetTopWindow());
    EXPECT_EQ(box.getX(), 330);
    EXPECT_EQ(box.getY(), 240);
    EXPECT_EQ(box.getWidth(), box.BackgroundImage->getWidth());
    EXPECT_EQ(box.getHeight(), box.BackgroundImage->getHeight());
    EXPECT_EQ(box.BackgroundImage->GetPath(), "Morvaleth/Image/BetInfoMation.png");

    ASSERT_NE(box.CloseButton, nullptr);
    EXPECT_EQ(box.CloseButton->GetID(), 5);
    EXPECT_EQ(box.CloseButton->getX(), 130);
    EXPECT_EQ(box.CloseButton->getY(), 160);
    EXPECT_EQ(box.CloseButton->getParent(), &box);
    EXPECT_EQ(box.CloseButton->GetImage()->GetPath(), "Morvaleth/Image/bt_BetInfoMation.png");

    EXPECT_EQ(box.TextFont->GetFace(), "宋体");
    EXPECT_EQ(box.TextFont->GetSize(), 12);
    EXPECT_EQ(box.TextFont->GetColor(), gui::Color(0, 255, 0));
    EXPECT_EQ(box.ResultTextBox->getFont(), box.TextFont);
    EXPECT_EQ(box.ResultTextBox->GetLineCount(), 0u);

    ASSERT_NE(box.ScrollArea, nullptr);
    EXPECT_EQ(box.ScrollArea->getParent(), &box);
    EXPECT_EQ(box.ScrollArea->getContent(), box.ResultTextBox);
    EXPECT_EQ(box.ScrollArea->getX(), 25);
    EXPECT_EQ(box.ScrollArea->getY(), 70);
    EXPECT_EQ(box.ScrollArea->getWidth(), 310);
    EXPECT_EQ(box.ScrollArea->getHeight(), 75);
    EXPECT_EQ(box.ScrollArea->GetImg(), box.ScrollBarImage);
    EXPECT_EQ(box.ScrollArea->mScrollRepeat, 5);
    // One scroll step moves the text by exactly one line.
    EXPECT_EQ(box.ScrollArea->mScrollStep, box.ResultTextBox->GetLineHeight());
    EXPECT_EQ(box.ScrollBarImage->GetPath(), "Morvaleth/Image/ScrollWnd/srcoll2.png");
}

// Showing the box does not clear it, so a batch arriving while it is open is appended. Each line
// keeps the colour it was added with, whatever the later ones use.
TEST_F(ResultBox, LinesOfTwoBatchesStandTogetherUntilOk)
{
    box.AddText(L"投注单码:5号1注成功;", kLineColour);
    box.AddText(L"投注单码:6号2注失败:余额不足;", kLineColour);
    box.setVisible(true);  // the result handler shows it after the batch
    box.AddText(L"投注两码:1,2号1注成功;", gui::Color(1, 2, 3));

    ASSERT_EQ(box.ResultTextBox->GetLineCount(), 3u);
    EXPECT_EQ(box.ResultTextBox->GetLine(0), L"投注单码:5号1注成功;");
    EXPECT_EQ(box.ResultTextBox->GetLine(2), L"投注两码:1,2号1注成功;");
    EXPECT_EQ(box.ResultTextBox->GetLineColor(1), kLineColour);
    EXPECT_EQ(box.ResultTextBox->GetLineColor(2), gui::Color(1, 2, 3));
    EXPECT_TRUE(box.isVisible());
}

TEST_F(ResultBox, ANewLineIsScrolledIntoView)
{
    box.setVisible(true);
    const int lineHeight = box.ResultTextBox->GetLineHeight();
    ASSERT_GT(lineHeight, 0);
    const int lines = 75 / lineHeight + 4;  // more than the viewport holds
    for (int i = 0; i < lines; ++i) box.AddText(L"投注单码:5号1注成功;", kLineColour);
    // Run by hand, since no window loop does it here; the scroll position is read only after this
    // pass.
    box.ScrollArea->logic();
    const int max = box.ScrollArea->getVerticalMaxScroll();
    EXPECT_GT(max, 0);
    EXPECT_EQ(box.ScrollArea->getVerticalScrollAmount(), max);
    // The last line lies inside the viewport.
    const int lastTop = (lines - 1) * lineHeight - box.ScrollArea->getVerticalScrollAmount();
    EXPECT_GE(lastTop, 0);
    EXPECT_LE(lastTop + lineHeight, box.ScrollArea->getChildrenArea().height);
}

// Showing is left to the caller, which can add a whole batch first and open the box once.
TEST_F(ResultBox, AddTextDoesNotShowTheBox)
{
    box.AddText(L"投注组六:1,2,3号1注成功;", kLineColour);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.ResultTextBox->GetLineCount(), 1u);
}

// The close command must both hide the box and drop its lines. Without the second part the next
// batch would appear below the one already confirmed, so the new line is expected at index 0.
TEST_F(ResultBox, OkEmptiesAndHidesAndTheNextBatchStartsEmpty)
{
    box.AddText(L"投注单码:5号1注成功;", kLineColour);
    box.AddText(L"投注单码:6号1注成功;", kLineColour);
    box.setVisible(true);

    box.OnCommand(CTiShiScollWiew::IDC_TISHI_CLOSE);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.ResultTextBox->GetLineCount(), 0u);

    box.AddText(L"投注定位:三字定位:1,2,3号1注成功;", kLineColour);
    ASSERT_EQ(box.ResultTextBox->GetLineCount(), 1u);
    EXPECT_EQ(box.ResultTextBox->GetLine(0), L"投注定位:三字定位:1,2,3号1注成功;");
}

TEST_F(ResultBox, OtherIdsAndTimersDoNothing)
{
    box.AddText(L"投注单码:5号1注成功;", kLineColour);
    box.setVisible(true);
    // The close button has id 5, so 4 and 6 are its direct neighbours.
    for (int id : {0, 4, 6, 9}) box.OnCommand(id);
    // Timer 5 shares its number with the close button's id, yet must not close the box.
    box.OnTimer(5);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.ResultTextBox->GetLineCount(), 1u);
}

TEST_F(ResultBox, DrawsBackgroundThenButtonAndLines)
{
    box.AddText(L"投注单码:5号1注成功;", kLineColour);
    box.setVisible(true);
    popuptest::Recorder g;
    box.draw(&g);
    // Fatal, because the next checks index the first picture.
    ASSERT_FALSE(g.Images().empty());
    // Pictures are recorded in drawing order, so the first one lies beneath the button.
    EXPECT_EQ(g.Images()[0].image, box.BackgroundImage);
    EXPECT_EQ(g.Images()[0].x, 0);
    EXPECT_EQ(g.Images()[0].y, 0);
    const auto ok = g.ImagesOf(box.CloseButton->GetImage());
    ASSERT_EQ(ok.size(), 1u);
    // These are the button's coordinates inside the box; drawing the box directly leaves out its
    // own position of 330,240.
    EXPECT_EQ(ok[0].x, 130);
    EXPECT_EQ(ok[0].y, 160);
}

}  // namespace
