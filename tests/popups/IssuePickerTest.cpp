// The issue picker: set-up, opening, the highlight under the pointer, the
// choice of a row, and its drawing.

#include <gtest/gtest.h>

#include "gui/src/mouseevent.h"
#include "platform/tablehost/CGlobalUnits.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "tests/popups/PopupTestSupport.h"
#include "view/CControlWnd.h"

namespace {

// Fixture whose picker has already been through InitControl, so it starts hidden, attached to the
// top window and with its images and fonts in place. Pixel expectations are written in multiples
// of h, not fixed numbers, so they keep holding if the row picture changes height.
class IssuePicker : public ::testing::Test {
protected:
    // Reset runs before InitControl because InitControl makes the picker a child of the top window
    // that CGlobalUnits holds. The fatal assertion on h stops a test body from running with
    // zero-height rows, where every row would share the same y.
    void SetUp() override
    {
        CGlobalUnits::Reset();
        picker.InitControl();
        h = picker.GetRowHeight();
        ASSERT_GT(h, 0);
    }

    // Calls the handler directly instead of sending the event through the GUI's dispatch, so a
    // test can pass points outside the picker. Without a source the event claims to come from the
    // picker itself.
    void Move(int x, int y, gui::Widget* source = nullptr)
    {
        gui::MouseEvent event = popuptest::Mouse(source ? source : &picker, gui::MouseEvent::MOVED, x, y);
        picker.mouseMoved(event);
    }

    // The press is fixed at 5,5 because the chosen row comes from HighlightRow, not from the press
    // position; a test picks its row with Move first.
    void Press(gui::Widget* source = nullptr)
    {
        gui::MouseEvent event = popuptest::Mouse(source ? source : &picker, gui::MouseEvent::PRESSED, 5, 5);
        picker.mousePressed(event);
    }

    CControlWnd picker;
    int h = 0;
};

// A plain TEST rather than the fixture, since SetUp would already have filled these fields through
// InitControl.
TEST(IssuePickerConstruction, StartsEmpty)
{
    CControlWnd picker;
    EXPECT_EQ(picker.RowTotal, 0);
    EXPECT_EQ(picker.HighlightRow, 0);
    EXPECT_EQ(picker.WndPos, CPoint(0, 0));
    EXPECT_EQ(picker.Mode, 0);
    EXPECT_EQ(picker.RowImage, nullptr);
    EXPECT_EQ(picker.HighlightImage, nullptr);
    EXPECT_EQ(picker.IssueBoxFont, nullptr);
    EXPECT_EQ(picker.RowFont, nullptr);
    EXPECT_EQ(picker.IssueChosen, 0);
    for (const CString& row : picker.RowTexts) EXPECT_TRUE(row.IsEmpty());
    EXPECT_TRUE(picker.CurrentIssueText.IsEmpty());
    EXPECT_TRUE(picker.ChosenIssueText.IsEmpty());
}

TEST_F(IssuePicker, InitControlPlacesAHiddenElevenRowListOnTheTopWindow)
{
    EXPECT_EQ(picker.RowTotal, 11);
    // The bottom edge rests on y 640: with rows 20 high the list is 220 high and starts at 420.
    EXPECT_EQ(picker.WndPos, CPoint(320, 640 - 11 * h));
    EXPECT_EQ(picker.getX(), 320);
    EXPECT_EQ(picker.getY(), 640 - 11 * h);
    EXPECT_EQ(picker.getWidth(), picker.RowImage->getWidth());
    EXPECT_EQ(picker.getHeight(), 11 * h);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.getParent(), CGlobalUnits::GetTopWindow());
    EXPECT_EQ(picker.RowImage->GetPath(), "Morvaleth/Image/tishiMid.png");
    EXPECT_EQ(picker.HighlightImage->GetPath(), "Morvaleth/Image/prompt.png");
    EXPECT_EQ(picker.IssueBoxFont->GetFace(), "微软雅黑");
    EXPECT_EQ(picker.IssueBoxFont->GetSize(), 14);
    EXPECT_TRUE(picker.IssueBoxFont->IsBold());
    EXPECT_EQ(picker.IssueBoxFont->GetColor(), gui::Color(0x55, 0x1A, 0x03));
    EXPECT_EQ(picker.RowFont->GetColor(), gui::Color(255, 255, 255));
    EXPECT_EQ(picker.RowFont->GetSize(), 14);
}

TEST_F(IssuePicker, SetWndPosStoresAndMoves)
{
    picker.SetWndPos(220, 600 - 11 * h);
    EXPECT_EQ(picker.WndPos, CPoint(220, 600 - 11 * h));
    EXPECT_EQ(picker.getX(), 220);
    EXPECT_EQ(picker.getY(), 600 - 11 * h);
}

// Rows count upwards from the bottom: row 9 is the issue after the current one and row 0 the ninth
// after it. From 2015355 that gives 356, 357, then 2016001 in row 7, so the sequence rolls into
// the new year after 357 and reaches 2016008 in row 0.
TEST_F(IssuePicker, ShowIssueListOpensOnTheReturnRowWithFreshRows)
{
    picker.Mode = 1;
    picker.CurrentIssueText = "2015355";
    picker.ChosenIssueText = "2016003期";
    picker.HighlightRow = 4;
    // This call does the opening; the checks below read the state it leaves, with the stale
    // highlight 4 and the old choice replaced.
    EXPECT_FALSE(picker.ShowIssueList());
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.HighlightRow, 10);
    EXPECT_EQ(picker.getHeight(), 11 * h);
    // The current issue is taken as it stands, without the suffix that the built rows carry.
    EXPECT_EQ(picker.ChosenIssueText, "2015355");
    EXPECT_EQ(picker.RowTexts[9], "2015356期");
    EXPECT_EQ(picker.RowTexts[7], "2016001期");
    EXPECT_EQ(picker.RowTexts[0], "2016008期");
    EXPECT_EQ(picker.RowTexts[10], "返回当前期");
}

// In mode 5 BuildIssueList leaves the row texts alone: the marker in row 3 survives and row 10
// does not even get its return text.
TEST_F(IssuePicker, PaiLieSanBuildsNoRowsButTakesTheCurrentIssue)
{
    picker.Mode = 5;
    picker.RowTexts[3] = "old";
    picker.BuildIssueList("123");
    EXPECT_EQ(picker.ChosenIssueText, "123");
    EXPECT_EQ(picker.RowTexts[3], "old");
    EXPECT_TRUE(picker.RowTexts[10].IsEmpty());
}

TEST_F(IssuePicker, HighlightFollowsThePointer)
{
    struct Case {
        int x, y, row;
    };
    const int w = picker.getWidth();
    // The row is y divided by h, rounded down, so 10 * h + h - 1 still belongs to row 10. The
    // right edge counts as inside: x equal to w hits a row, w + 1 does not.
    const Case cases[] = {
        {10, 0, 0},            {10, 3 * h + 1, 3},      {w, 5 * h, 5},          {0, 10 * h + h - 1, 10},
        {10, 11 * h, 0},       // the bottom edge: the quotient is 11, no row
        {10, 11 * h + 4, 0},   // below the last row
        {w + 1, 2 * h, 0},     // right of the picker
        {-1, 2 * h, 0},        // left of it
        {10, -1, 0},           // above it
    };
    for (const Case& c : cases) {
        // Starting from 7, a value no case expects, shows that a miss really resets the highlight
        // to 0 instead of leaving it alone.
        picker.HighlightRow = 7;
        Move(c.x, c.y);
        EXPECT_EQ(picker.HighlightRow, c.row) << "at " << c.x << "," << c.y;
    }
}

TEST_F(IssuePicker, EventsOfOtherWidgetsAreIgnored)
{
    ZuvHgeWindow other;
    picker.Mode = 2;
    picker.CurrentIssueText = "20150105005";
    picker.ShowIssueList();
    // From the picker itself this point would give row 2; the highlight stays on 10, where
    // ShowIssueList put it.
    Move(10, 2 * h, &other);
    EXPECT_EQ(picker.HighlightRow, 10);
    Press(&other);
    EXPECT_EQ(picker.IssueChosen, 0);
    EXPECT_EQ(picker.ChosenIssueText, "20150105005");
}

// Row 7 is three issues ahead of 2015123121: 22, 23, then number 01 of the next day, which is also
// the next year.
TEST_F(IssuePicker, PressChoosesTheHighlightedRow)
{
    picker.Mode = 4;
    picker.CurrentIssueText = "2015123121";
    picker.ShowIssueList();
    Move(10, 7 * h + 2);
    Press();
    EXPECT_EQ(picker.IssueChosen, 1);
    EXPECT_EQ(picker.ChosenIssueText, "2016010101期");
    EXPECT_TRUE(picker.isVisible());  // hiding it is the view's part
}

// Row 10 shows a label, but choosing it yields CurrentIssueText. Row 2 is chosen first because
// ShowIssueList already sets the choice to the current issue, and the return press would otherwise
// change nothing visible. Row 2 lies eight issues ahead: 596 to 600, then 001 to 003 of the next
// day.
TEST_F(IssuePicker, ReturnRowChoosesTheCurrentIssueItself)
{
    picker.Mode = 3;
    picker.CurrentIssueText = "20150105595";
    picker.ShowIssueList();
    Move(10, 2 * h);
    Press();
    ASSERT_EQ(picker.ChosenIssueText, "20150106003期");
    Move(10, 10 * h + 1);
    Press();
    EXPECT_EQ(picker.HighlightRow, 10);
    EXPECT_EQ(picker.ChosenIssueText, "20150105595");
    EXPECT_EQ(picker.IssueChosen, 1);
}

// RowImage is still null before InitControl, so the handler must leave the highlight as it is, not
// reset it to 0 as for a miss.
TEST_F(IssuePicker, MovesBeforeInitControlAreIgnored)
{
    CControlWnd fresh;
    gui::MouseEvent event = popuptest::Mouse(&fresh, gui::MouseEvent::MOVED, 1, 1);
    fresh.HighlightRow = 3;
    fresh.mouseMoved(event);
    EXPECT_EQ(fresh.HighlightRow, 3);
}

TEST_F(IssuePicker, DrawsRowsHighlightAndTexts)
{
    picker.Mode = 1;
    picker.CurrentIssueText = "2015355";
    picker.ShowIssueList();
    Move(10, 4 * h + 3);

    popuptest::Recorder g;
    picker.draw(&g);

    // Drawing the picker directly applies no parent offset, so the recorded positions are relative
    // to its own corner.
    const auto rows = g.ImagesOf(picker.RowImage);
    ASSERT_EQ(rows.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(rows[i].x, 0);
        EXPECT_EQ(rows[i].y, i * h);
    }
    const auto highlight = g.ImagesOf(picker.HighlightImage);
    ASSERT_EQ(highlight.size(), 1u);
    EXPECT_EQ(highlight[0].x, 0);
    // The highlight picture sits one pixel below the top of its row.
    EXPECT_EQ(highlight[0].y, 4 * h + 1);
    // The highlight lies over the rows.
    EXPECT_GT(highlight[0].order, rows.back().order);

    // The highlighted row is written in RowFont like the others, so all eleven texts are found
    // here.
    const auto texts = g.TextsOf(picker.RowFont);
    ASSERT_EQ(texts.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(texts[i].text, picker.RowTexts[i].str());
        EXPECT_EQ(texts[i].x, 5);
        EXPECT_EQ(texts[i].y, i * h + 2);
    }
}

}  // namespace
