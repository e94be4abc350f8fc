// The bet list of the last issue: its set-up, the row texts per lottery kind
// and play type, row deletion, closing, the list's height, and its drawing.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/tablehost/CGlobalUnits.h"
#include "tests/popups/PopupTestSupport.h"
#include "view/CScrollWnd.h"

namespace {

// Writes one listed bet as the issue-bets reply does (row number = index) and
// counts it in the list.
void AddRow(CScrollWnd& list, const char* numbers, int count, uint16_t type, uint16_t attribute, uint16_t position)
{
    // The index is taken before the count goes up, so the first bet lands in row 0. The list has
    // twenty places, and callers stay within them.
    const int i = list.BoxWnd->RowCount;
    tagBetRow& row = list.BetTable[i];
    // Clearing the row first supplies the terminators: strncpy below copies at most one byte less
    // than the field and may not end the text itself.
    std::memset(&row, 0, sizeof row);
    std::strncpy(row.szNumbers, numbers, sizeof row.szNumbers - 1);
    row.nBetCount = count;
    row.wBetType = type;
    row.wAttribute = attribute;
    row.wPosition = position;
    row.fOdds = 9.5f;
    std::strncpy(row.szIssue, "2015354", sizeof row.szIssue - 1);
    row.nRowNo = i;
    list.BoxWnd->RowCount += 1;
}

class BetList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before InitResource, which hangs the window on the global top window;
        // the other way round the list would be attached to state that is then reset.
        CGlobalUnits::Reset();
        list.InitResource();
        box = list.BoxWnd;
        ASSERT_NE(box, nullptr);
        // The height is read from the row picture, so the layout checks below are written in rows
        // instead of fixed pixels.
        rowHeight = box->RowImage->getHeight();
        // With a height of zero, checks such as 5 * rowHeight would compare zero with zero and
        // prove nothing.
        ASSERT_GT(rowHeight, 0);
    }

    // What the sub-14 reply does after writing the rows.
    void Reply()
    {
        list.setVisible(true);  // the view shows the list when it sends the query
        box->UpdateLayout();
        // The texts are made last, from BetTable and RowCount, so ListKind and the rows must be
        // set before Reply() is called.
        list.FillBetRows();
    }

    // The delete command carries no row number; the row is found by the button under the pointer.
    // A test must therefore hover a button before it sends IDC_DEL.
    void Hover(ZuvHgeButton* button)
    {
        gui::MouseEvent event = popuptest::Mouse(button, gui::MouseEvent::ENTERED, 1, 1);
        button->mouseEntered(event);
    }
    // The point (-1, -1) lies outside the button. Between two deletes this clears the first
    // button, so that the next command does not find two of them hovered.
    void Leave(ZuvHgeButton* button)
    {
        gui::MouseEvent event = popuptest::Mouse(button, gui::MouseEvent::EXITED, -1, -1);
        button->mouseExited(event);
    }

    CScrollWnd list;
    // Borrowed from the list and null until InitResource has made the row window.
    CBoxWnd* box = nullptr;
    int rowHeight = 0;
};

// No fixture here: SetUp would call InitResource, and this test looks at the values before any
// window or image exists.
TEST(BetListConstruction, StartValues)
{
    CScrollWnd list;
    EXPECT_EQ(list.BoxWnd, nullptr);
    EXPECT_EQ(list.ListKind, 0);
    EXPECT_EQ(list.HeaderText, "   ");
    // A new list counts the draw as known, so it draws balls and not the waiting image until told
    // otherwise.
    EXPECT_EQ(list.DrawnKnown, 1);
    EXPECT_EQ(list.ListBettingClosed, 0);
    EXPECT_EQ(list.ListClosingSoon, 0);
    EXPECT_EQ(list.ListClosingSeconds, 0);
    EXPECT_EQ(list.ScrollBarImagePath, "Morvaleth/Image/ScrollWnd/srcoll.png");
    for (int v : list.DrawnNumbers) EXPECT_EQ(v, 0);
    for (const tagBetRow& row : list.BetTable) {
        EXPECT_EQ(row.nBetCount, 0);
        EXPECT_EQ(row.nRowNo, 0);
        EXPECT_EQ(row.szNumbers[0], '\0');
    }
    CBoxWnd box;
    EXPECT_EQ(box.RowCount, 0);
    EXPECT_EQ(box.DeletedRow, 0);
    for (int v : box.RowIndex) EXPECT_EQ(v, 0);
    for (const CString& cell : box.RowCells) EXPECT_TRUE(cell.IsEmpty());
}

TEST_F(BetList, InitResourceBuildsAHiddenWindowOnTheTopWindow)
{
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.getParent(), CGlobalUnits::GetTopWindow());
    EXPECT_EQ(list.getX(), 165);
    EXPECT_EQ(list.getY(), 90);
    EXPECT_EQ(list.getWidth(), list.BackgroundImage->getWidth());
    EXPECT_EQ(list.getHeight(), list.BackgroundImage->getHeight());

    struct Button {
        ZuvHgeButton* button;
        int id, x, y;
        const char* path;
    };
    // Position and id are checked together because the window tells its buttons apart by id in
    // OnCommand.
    const Button buttons[] = {
        {list.ContinueButton, 7, 162, 525, "Morvaleth/Image/ScrollWnd/bt_Sxutou.png"},
        {list.MultiplyButton, 8, 432, 525, "Morvaleth/Image/ScrollWnd/bt_Sbeitou.png"},
        {list.CloseButton, 9, 642, 5, "Morvaleth/Image/closeSM.png"},
    };
    for (const Button& b : buttons) {
        ASSERT_NE(b.button, nullptr);
        EXPECT_EQ(b.button->GetID(), b.id);
        EXPECT_EQ(b.button->getX(), b.x);
        EXPECT_EQ(b.button->getY(), b.y);
        EXPECT_EQ(b.button->getParent(), &list);
        EXPECT_EQ(b.button->GetImage()->GetPath(), b.path);
    }

    ASSERT_NE(list.ScrollArea, nullptr);
    EXPECT_EQ(list.ScrollArea->getParent(), &list);
    EXPECT_EQ(list.ScrollArea->getX(), 17);
    EXPECT_EQ(list.ScrollArea->getY(), 176);
    EXPECT_EQ(list.ScrollArea->getWidth(), 654);
    EXPECT_EQ(list.ScrollArea->getHeight(), 5 * rowHeight);
    EXPECT_EQ(list.ScrollArea->getContent(), box);
    EXPECT_EQ(list.ScrollArea->GetImg(), list.ScrollBarImage);
    EXPECT_EQ(list.ScrollArea->mScrollRepeat, 5);
    // One scroll step is as tall as the viewport, so a step moves a full page of five rows.
    EXPECT_EQ(list.ScrollArea->mScrollStep, 5 * rowHeight);
    EXPECT_EQ(list.ScrollBarImage->GetPath(), "Morvaleth/Image/ScrollWnd/srcoll.png");
    EXPECT_EQ(list.BallImage->GetPath(), "Morvaleth/Image/Ball_red.png");
    EXPECT_EQ(list.WaitingImage->GetPath(), "Morvaleth/Image/ScrollWnd/Waiting.png");
    EXPECT_EQ(list.HeaderFont->GetSize(), 24);
    EXPECT_EQ(list.HeaderFont->GetColor(), gui::Color(255, 255, 255));
    EXPECT_EQ(list.ClosingFont->GetSize(), 20);
    EXPECT_EQ(list.ClosingFont->GetColor(), gui::Color(255, 0, 0));

    // The row list: five empty rows high, twenty hidden delete buttons.
    EXPECT_EQ(box->getWidth(), box->RowImage->getWidth());
    EXPECT_EQ(box->getHeight(), 5 * rowHeight);
    for (int r = 0; r < 20; ++r) {
        ASSERT_NE(box->DeleteButtons[r], nullptr);
        // The twenty buttons share one id, which is why the command has to look at the hovered
        // button to learn the row.
        EXPECT_EQ(box->DeleteButtons[r]->GetID(), 6);
        EXPECT_EQ(box->DeleteButtons[r]->getX(), 565);
        // Buttons stand 68 pixels apart, starting at 11: the button of row 3 is at 11 + 204 = 215.
        EXPECT_EQ(box->DeleteButtons[r]->getY(), 11 + 68 * r);
        // They stay hidden until UpdateLayout shows as many as there are rows.
        EXPECT_FALSE(box->DeleteButtons[r]->isVisible());
    }
    EXPECT_EQ(box->RowFont->GetSize(), 18);
    EXPECT_EQ(box->RowFont->GetColor(), gui::Color(0, 0, 0));
}

// One bet as it arrives, followed by the three column texts expected for it: play type, numbers
// and stake.
struct RowCase {
    const char* name;
    int kind;
    const char* numbers;
    int count;
    uint16_t type, attribute, position;
    const char* label;
    const char* numbersText;
    const char* stake;
};

class BetRowTexts : public BetList, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BetRowTexts, FillBetRowsMakesTheThreeColumns)
{
    const RowCase& c = GetParam();
    // The kind must be set before Reply(), since it decides how type, attribute and position are
    // turned into words.
    list.ListKind = c.kind;
    AddRow(list, c.numbers, c.count, c.type, c.attribute, c.position);
    Reply();
    EXPECT_EQ(box->MadeCell(0, 0), c.label);
    EXPECT_EQ(box->MadeCell(0, 1), c.numbersText);
    EXPECT_EQ(box->MadeCell(0, 2), c.stake);
    // Cells are kept twice, as made and as shown. After a fill the two copies must agree.
    for (int col = 0; col < 3; ++col) EXPECT_EQ(box->ShownCell(0, col), box->MadeCell(0, col));
}

// The stake is the bet count times 10000, so 2 bets give "20000". In a DingWei text a star is a
// place without a bet: "3,*,5" has two filled places, which makes the two-digit prefix and names
// the first and third place. With three filled places the numbers are listed without place names,
// and with none the text is empty. An unknown type still gets its stake.
const RowCase kRowCases[] = {
    // 3D: grid P then A, DingWei D, others N.
    {"ThreeD_Grid", 1, "", 2, 6, 1, 1, "大小", "百位,单", "20000"},
    {"ThreeD_GridSumWithComma", 1, "", 1, 6, 6, 7, "大小", "百十个和数,合", "10000"},
    {"ThreeD_SingleDigit", 1, "5", 3, 1, 0, 0, "单码", "5号", "30000"},
    {"ThreeD_TwoDigits", 1, "1,2", 1, 5, 0, 0, "两码", "1,2号", "10000"},
    {"ThreeD_GroupOfThree", 1, "1,2,3,4", 1, 3, 0, 0, "组三", "1,2,3,4号", "10000"},
    {"ThreeD_GroupOfSix", 1, "1,2,3", 1, 4, 0, 0, "组六", "1,2,3号", "10000"},
    {"ThreeD_DingWeiTwoPlaces", 1, "3,*,5", 1, 2, 0, 0, "定位", "二字定位:百位3号;个位5号;", "10000"},
    {"ThreeD_DingWeiOnePlace", 1, "*,4,*", 1, 2, 0, 0, "定位", "一字定位:十位4号;", "10000"},
    {"ThreeD_DingWeiThreePlaces", 1, "1,2,3", 1, 2, 0, 0, "定位", "三字定位:1,2,3号", "10000"},
    {"ThreeD_DingWeiNoPlace", 1, "*,*,*", 1, 2, 0, 0, "定位", "", "10000"},
    {"ThreeD_UnknownType", 1, "5", 1, 9, 0, 0, "", "", "10000"},
    // Shanghai: the sums without comma, DingWei prefixes without colon.
    {"ShangHai_GridSum", 4, "", 1, 6, 3, 4, "大小", "百十和数大", "10000"},
    {"ShangHai_GridDigit", 4, "", 1, 6, 2, 3, "大小", "个位,双", "10000"},
    {"ShangHai_DingWei", 4, "*,*,7", 1, 2, 0, 0, "定位", "一字定位个位7号;", "10000"},
    {"ShangHai_GroupOfSix", 4, "4,5,6", 2, 4, 0, 0, "组六", "4,5,6号", "20000"},
    // Chongqing and the own lottery: the range first.
    {"ChongQing_TwoDigitsFrontThree", 2, "1,2", 1, 5, 0, 1, "两码", "前三位,1,2号", "10000"},
    {"ChongQing_GridTotal", 2, "", 1, 6, 3, 6, "大小", "总和,大", "10000"},
    {"ChongQing_GridTenThousands", 2, "", 1, 6, 5, 1, "大小", "万位,质", "10000"},
    {"ChongQing_DingWeiMiddle", 2, "1,2,3", 1, 2, 0, 2, "定位", "中三位,三字定位1,2,3号", "10000"},
    {"ChongQing_DingWeiBackOnePlace", 2, "*,8,*", 1, 2, 0, 3, "定位", "后三位,一字定位十位8号;", "10000"},
    {"ChongQing_UnknownTypeIsLabelledGrid", 2, "5", 1, 0, 0, 1, "大小", "", "10000"},
    {"Own_SingleDigitBackThree", 3, "7", 4, 1, 0, 3, "单码", "后三位,7号", "40000"},
    {"Own_GroupOfThreeNoRange", 3, "1,2", 1, 3, 0, 0, "组三", "1,2号", "10000"},
    // Parts outside the lists are empty.
    {"UnknownAttribute", 1, "", 1, 6, 9, 2, "大小", "十位,", "10000"},
    {"UnknownPosition", 2, "", 1, 6, 1, 8, "大小", "单", "10000"},
    // The stake in 64 bits: 214749 bets and more pass the 32-bit range.
    {"StakeBeyond32Bits", 1, "5", 300000, 1, 0, 0, "单码", "5号", "3000000000"},
    {"ZeroBets", 1, "5", 0, 1, 0, 0, "单码", "5号", "0"},
};

// The case name becomes part of the test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(PerKindAndPlayType, BetRowTexts, ::testing::ValuesIn(kRowCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST_F(BetList, NumbersAreReadUpToTheEndOfTheirField)
{
    list.ListKind = 1;
    AddRow(list, "", 1, 1, 0, 0);
    // The field holds 20 bytes and every one is now a '7', so reading must stop at the field's
    // size. The expected text has exactly 20 sevens; one more character would mean the read ran on
    // into the next member.
    std::memset(list.BetTable[0].szNumbers, '7', sizeof list.BetTable[0].szNumbers);  // no terminator
    Reply();
    EXPECT_EQ(box->MadeCell(0, 1), std::string(20, '7') + "号");
}

TEST_F(BetList, FillBetRowsCopiesTheRowNumbers)
{
    // Row numbers that differ from the rows' places: RowIndex takes the numbers.
    list.ListKind = 3;
    // The bet counts run from 1 to 4, which gives each row a stake of its own and shows later
    // where its text went.
    for (int i = 0; i < 4; ++i) AddRow(list, "1", i + 1, 1, 0, 1);
    const int32_t numbers[4] = {3, 0, 2, 1};
    // AddRow numbers rows by their place, so the numbers are overwritten to make the two differ.
    for (int i = 0; i < 4; ++i) list.BetTable[i].nRowNo = numbers[i];
    Reply();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box->RowIndex[i], numbers[i]) << i;
    for (int i = 4; i < CBoxWnd::kMaxRows; ++i) EXPECT_EQ(box->RowIndex[i], 0) << i;
    // Row 3 has 4 bets and so 40000. Had the texts followed RowIndex[3], which is 1, the cell
    // would show the 20000 of row 1.
    EXPECT_EQ(box->MadeCell(3, 2), "40000");   // the texts stay in the rows' places
}

TEST_F(BetList, PaiLieSanFormatsNoRows)
{
    list.ListKind = 5;
    AddRow(list, "1,2,3", 1, 1, 0, 0);
    Reply();
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(box->MadeCell(0, c).IsEmpty());
        EXPECT_TRUE(box->ShownCell(0, c).IsEmpty());
    }
    // The text is fully empty here, without the colon that an unused row gives for a supported
    // kind.
    EXPECT_EQ(list.GetRowText(0), "");
}

TEST_F(BetList, GetRowTextJoinsLabelAndNumbers)
{
    list.ListKind = 1;
    AddRow(list, "5", 1, 1, 0, 0);
    AddRow(list, "3,*,5", 2, 2, 0, 0);
    Reply();
    EXPECT_EQ(list.GetRowText(0), "单码:5号");
    EXPECT_EQ(list.GetRowText(1), "定位:二字定位:百位3号;个位5号;");
    // Row 2 lies inside the twenty places but was never filled, so two empty parts are joined and
    // the colon alone remains.
    EXPECT_EQ(list.GetRowText(2), ":");
    // Indexes outside 0 to 19 return an empty text without touching the cells.
    EXPECT_EQ(list.GetRowText(-1), "");
    EXPECT_EQ(list.GetRowText(20), "");
    list.ListKind = 0;
    // The kind is checked on each call, so the row filled above gives nothing once the kind is 0.
    EXPECT_EQ(list.GetRowText(0), "");
}

TEST_F(BetList, HeightFollowsTheRowCountButNeverBelowFiveRows)
{
    struct Case {
        int rows, heightInRows;
    };
    list.setVisible(true);
    // The height is the larger of the row count and five: 4 rows give 5 row heights, 7 rows give
    // 7. The counts rise from case to case, so the loop checks the shown buttons; the hidden ones
    // are checked in the next test.
    for (const Case c : {Case{0, 5}, Case{4, 5}, Case{5, 5}, Case{7, 7}, Case{20, 20}}) {
        box->RowCount = c.rows;
        EXPECT_FALSE(box->UpdateLayout());
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getHeight(), c.heightInRows * rowHeight) << c.rows << " rows";
        EXPECT_EQ(box->getWidth(), box->RowImage->getWidth());
        for (int r = 0; r < c.rows; ++r) EXPECT_TRUE(box->DeleteButtons[r]->isVisible()) << r;
    }
    // The viewport stays five rows tall; seven rows scroll by two.
    EXPECT_EQ(list.ScrollArea->getHeight(), 5 * rowHeight);
    box->RowCount = 7;
    box->UpdateLayout();
    // The box is seven rows high and the viewport five, which leaves 7 - 5 = 2 rows to scroll.
    EXPECT_EQ(list.ScrollArea->getVerticalMaxScroll(), 2 * rowHeight);
    box->RowCount = 4;
    box->UpdateLayout();
    // Four rows still make a box five rows high, exactly the viewport, so nothing is left to
    // scroll.
    EXPECT_EQ(list.ScrollArea->getVerticalMaxScroll(), 0);
}

TEST_F(BetList, FourRowsShowFourDeleteButtons)
{
    list.ListKind = 1;
    for (int i = 0; i < 4; ++i) AddRow(list, "1", 1, 1, 0, 0);
    Reply();
    // Both sides are checked: buttons 0 to 3 are visible and 4 to 19 hidden.
    for (int r = 0; r < 20; ++r) EXPECT_EQ(box->DeleteButtons[r]->isVisible(), r < 4) << r;
    EXPECT_EQ(box->getHeight(), 5 * rowHeight);
}

TEST_F(BetList, TheListNeverCountsMoreThanTwentyRows)
{
    // The count is written directly, past what the tables hold. UpdateLayout must bring it back to
    // 20 and store it, because later loops over RowCount index the twenty delete buttons.
    box->RowCount = 25;
    box->UpdateLayout();
    EXPECT_EQ(box->RowCount, 20);
    EXPECT_EQ(box->getHeight(), 20 * rowHeight);
}

TEST_F(BetList, DeleteClosesUpTheRowsBelow)
{
    list.ListKind = 1;
    AddRow(list, "1", 1, 1, 0, 0);
    // Stakes and numbers differ per row, so a cell that moved can be told from one that stayed.
    AddRow(list, "2", 2, 1, 0, 0);
    AddRow(list, "3", 3, 1, 0, 0);
    Reply();

    // The pointer stands on the middle row, which leaves one row above that must stay and one
    // below that must move up.
    Hover(box->DeleteButtons[1]);
    box->OnCommand(CBoxWnd::IDC_DEL);

    EXPECT_EQ(box->RowCount, 2);
    EXPECT_EQ(box->DeletedRow, 1);
    EXPECT_EQ(box->MadeCell(0, 1), "1号");
    EXPECT_EQ(box->MadeCell(1, 1), "3号");
    // The whole row moves: the stake of the third bet, 3 * 10000, now stands in place 1 beside its
    // number.
    EXPECT_EQ(box->MadeCell(1, 2), "30000");
    EXPECT_EQ(box->ShownCell(1, 1), "3号");
    EXPECT_EQ(box->ShownCell(0, 2), "10000");
    EXPECT_EQ(box->RowIndex[0], 0);
    // The index moves up with the texts but keeps its value, so place 1 still points at row 2 of
    // the reply.
    EXPECT_EQ(box->RowIndex[1], 2);
    // The freed place is set to 0. As 0 is also a real row number, entries are meaningful only
    // below RowCount.
    EXPECT_EQ(box->RowIndex[2], 0);
    EXPECT_TRUE(box->DeleteButtons[0]->isVisible());
    EXPECT_TRUE(box->DeleteButtons[1]->isVisible());
    EXPECT_FALSE(box->DeleteButtons[2]->isVisible());
    EXPECT_EQ(list.GetRowText(1), "单码:3号");

    // What a continue press would send now: BetTable[RowIndex[i]], i < RowCount.
    std::vector<int> sent;
    // BetTable must be read through RowIndex after a delete. Going by place would take row 1, the
    // deleted bet, and give 1 and 2 in place of 1 and 3.
    for (int i = 0; i < box->RowCount; ++i) sent.push_back(list.BetTable[box->RowIndex[i]].nBetCount);
    EXPECT_EQ(sent, (std::vector<int>{1, 3}));
    // BetTable keeps every row of the reply.
    EXPECT_EQ(list.BetTable[1].nBetCount, 2);
}

TEST_F(BetList, DeleteOfTheLastRowAndThenTheFirst)
{
    list.ListKind = 2;
    AddRow(list, "1", 1, 1, 0, 1);
    AddRow(list, "2", 1, 1, 0, 2);
    AddRow(list, "3", 1, 1, 0, 3);
    Reply();

    // Deleting the last row has nothing to move up; the count drops and the two rows before it
    // keep their indexes.
    Hover(box->DeleteButtons[2]);
    box->OnCommand(CBoxWnd::IDC_DEL);
    // The pointer leaves this button first, so that the next delete finds button 0 and not the one
    // used before.
    Leave(box->DeleteButtons[2]);
    ASSERT_EQ(box->RowCount, 2);
    EXPECT_EQ(box->RowIndex[0], 0);
    EXPECT_EQ(box->RowIndex[1], 1);

    Hover(box->DeleteButtons[0]);
    box->OnCommand(CBoxWnd::IDC_DEL);
    ASSERT_EQ(box->RowCount, 1);
    // Place 0 now holds the former second row, whose index 1 came along from the place below.
    EXPECT_EQ(box->RowIndex[0], 1);
    EXPECT_EQ(box->RowIndex[1], 0);
    // The range word proves that the right bet survived: position 2 is the middle three, which
    // only the second bet has.
    EXPECT_EQ(list.GetRowText(0), "单码:中三位,2号");
    EXPECT_FALSE(box->DeleteButtons[1]->isVisible());
}

TEST_F(BetList, DeleteWithNoButtonUnderThePointerChangesNothing)
{
    list.ListKind = 1;
    // A full list with a different stake in each row makes any wrong shift visible, up to the last
    // place.
    for (int i = 0; i < 20; ++i) AddRow(list, "1", i + 1, 1, 0, 0);
    Reply();
    // A delete of an earlier press leaves a stale DeletedRow behind.
    box->DeletedRow = 3;
    // RowCells has 120 entries, so both the made and the shown texts are compared before and
    // after.
    CString before[120];
    for (int i = 0; i < 120; ++i) before[i] = box->RowCells[i];

    box->OnCommand(CBoxWnd::IDC_DEL);

    EXPECT_EQ(box->RowCount, 20);
    // A stale DeletedRow must not serve as a fallback: without a hovered button, row 3 would
    // otherwise be removed here.
    EXPECT_EQ(box->DeletedRow, 3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(box->RowIndex[i], i);
    for (int i = 0; i < 120; ++i) EXPECT_EQ(box->RowCells[i], before[i]) << i;
    for (int r = 0; r < 20; ++r) EXPECT_TRUE(box->DeleteButtons[r]->isVisible());
}

TEST_F(BetList, OtherCommandsOfTheRowListDoNothing)
{
    list.ListKind = 1;
    AddRow(list, "1", 1, 1, 0, 0);
    Reply();
    // The hover meets the other condition of a delete, so the id alone keeps the row in place.
    Hover(box->DeleteButtons[0]);
    box->OnCommand(7);
    EXPECT_EQ(box->RowCount, 1);
}

TEST_F(BetList, CloseHidesAndEmptiesTheList)
{
    list.ListKind = 1;
    list.HeaderText = "2015354";
    AddRow(list, "1", 1, 1, 0, 0);
    AddRow(list, "2", 1, 1, 0, 0);
    Reply();
    list.setVisible(true);

    list.OnCommand(CScrollWnd::IDC_SCROLL_CLOSE);

    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(box->RowCount, 0);
    // Closing leaves two spaces, unlike the three of a new list, so the two states must not be
    // compared with the same text.
    EXPECT_EQ(list.HeaderText, "  ");
    for (const CString& cell : box->RowCells) EXPECT_TRUE(cell.IsEmpty());
    EXPECT_EQ(box->getHeight(), 5 * rowHeight);
    // BetTable and RowIndex are left for the next request to clear.
    EXPECT_EQ(list.BetTable[1].nBetCount, 1);
    // Index 1 survives the close although no row is listed. With RowCount at 0, nothing should
    // read it.
    EXPECT_EQ(box->RowIndex[1], 1);
}

TEST_F(BetList, ContinueMultiplyAndUnknownIdsDoNothingHere)
{
    list.ListKind = 1;
    AddRow(list, "1", 1, 1, 0, 0);
    Reply();
    list.setVisible(true);
    // 7 and 8 are the ids of the continue and multiply buttons. The window leaves them unanswered,
    // so the rows a repeat bet would need are still there after the press.
    for (int id : {4, 7, 8, 5, 0}) {
        list.OnCommand(id);
        EXPECT_TRUE(list.isVisible()) << id;
        EXPECT_EQ(box->RowCount, 1) << id;
    }
}

TEST_F(BetList, ReopenedBeforeTheReplyShowsAnEmptyListWithABlankHeader)
{
    list.ListKind = 1;
    list.HeaderText = "2015354";
    AddRow(list, "1", 1, 1, 0, 0);
    Reply();
    list.setVisible(true);
    list.OnCommand(CScrollWnd::IDC_SCROLL_CLOSE);
    // Shown again without a Reply(): BetTable still holds the old bet, and the count of 0 is what
    // keeps it from being drawn.
    list.setVisible(true);

    popuptest::Recorder g;
    list.draw(&g);
    EXPECT_TRUE(g.ImagesOf(box->RowImage).empty());
    const auto header = g.TextsOf(list.HeaderFont);
    // A header that is not drawn and one of two spaces look the same on screen, so both are
    // accepted.
    EXPECT_TRUE(header.empty() || header[0].text == "  ");
    EXPECT_TRUE(g.TextsOf(box->RowFont).empty());
}

// Ball k stands at firstX + stepX * k; three balls from 430 with step 70 are at 430, 500 and 570.
struct BallCase {
    const char* name;
    int kind;
    int balls;
    int firstX, stepX;
};

class BetListBalls : public BetList, public ::testing::WithParamInterface<BallCase> {};

TEST_P(BetListBalls, DrawnDigitsAreBallsFromTheStrip)
{
    const BallCase& c = GetParam();
    list.ListKind = c.kind;
    // Kinds with three balls read DrawnNumbers from index 5, so 5 to 7; kinds with five read 0 to
    // 4.
    const int first = c.balls == 3 ? 5 : 0;
    // This gives 1, 4, 7, 0, 3: different digits, so a ball cut from the wrong part of the strip
    // or drawn out of order is noticed.
    for (int k = 0; k < c.balls; ++k) list.DrawnNumbers[first + k] = (k * 3 + 1) % 10;
    list.DrawnKnown = 1;

    popuptest::Recorder g;
    list.DrawDrawInfo(&g);

    // The strip holds ten equal balls side by side, one for each digit, so digit 7 is cut out at 7
    // * w.
    const int w = list.BallImage->getWidth() / 10;
    const auto balls = g.ImagesOf(list.BallImage);
    ASSERT_EQ(balls.size(), static_cast<size_t>(c.balls));
    for (int k = 0; k < c.balls; ++k) {
        EXPECT_TRUE(balls[k].part);
        EXPECT_EQ(balls[k].x, c.firstX + c.stepX * k);
        EXPECT_EQ(balls[k].y, 70);
        EXPECT_EQ(balls[k].srcX, list.DrawnNumbers[first + k] * w);
        EXPECT_EQ(balls[k].srcY, 0);
        EXPECT_EQ(balls[k].width, w);
        EXPECT_EQ(balls[k].height, list.BallImage->getHeight());
    }
    EXPECT_TRUE(g.ImagesOf(list.WaitingImage).empty());

    // Not drawn yet: the waiting image in place of the balls.
    list.DrawnKnown = 0;
    popuptest::Recorder waiting;
    list.DrawDrawInfo(&waiting);
    EXPECT_TRUE(waiting.ImagesOf(list.BallImage).empty());
    const auto wait = waiting.ImagesOf(list.WaitingImage);
    ASSERT_EQ(wait.size(), 1u);
    EXPECT_EQ(wait[0].x, 450);
    EXPECT_EQ(wait[0].y, 75);
}

INSTANTIATE_TEST_SUITE_P(PerKind, BetListBalls,
                         ::testing::Values(BallCase{"ThreeD", 1, 3, 430, 70}, BallCase{"ChongQing", 2, 5, 400, 45},
                                           BallCase{"Own", 3, 5, 400, 45}, BallCase{"ShangHai", 4, 3, 430, 70}),
                         [](const ::testing::TestParamInfo<BallCase>& info) { return info.param.name; });

TEST_F(BetList, ADigitOutsideTheStripDrawsNoBall)
{
    list.ListKind = 1;
    // The strip covers 0 to 9, so 10 and -1 lie just outside each end, and 9 is the last digit
    // that can be cut.
    list.DrawnNumbers[5] = 10;
    list.DrawnNumbers[6] = -1;
    list.DrawnNumbers[7] = 9;
    popuptest::Recorder g;
    list.DrawDrawInfo(&g);
    const auto balls = g.ImagesOf(list.BallImage);
    ASSERT_EQ(balls.size(), 1u);
    // Skipped digits keep their places: the third ball stays at 430 + 2 * 70 = 570 and does not
    // move to the front.
    EXPECT_EQ(balls[0].x, 570);
    EXPECT_EQ(balls[0].srcX, 9 * (list.BallImage->getWidth() / 10));
}

TEST_F(BetList, HeaderIsCentredAt130)
{
    list.ListKind = 4;
    list.HeaderText = "2015123120";
    popuptest::Recorder g;
    list.DrawDrawInfo(&g);
    const auto header = g.TextsOf(list.HeaderFont);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(header[0].text, "2015123120");
    // Half the line width is taken off the centre, so a text 100 wide would start at 80. The width
    // comes from the font, as the digits have no fixed size here.
    EXPECT_EQ(header[0].x, 130 - list.HeaderFont->LineWidth("2015123120") / 2);
    EXPECT_EQ(header[0].y, 25);
}

TEST_F(BetList, KindsOutsideOneToFourDrawNoInfo)
{
    for (int kind : {0, 5, 6}) {
        list.ListKind = kind;
        // Even a closed betting state must not bring out a text for these kinds.
        list.ListBettingClosed = 1;
        popuptest::Recorder g;
        list.DrawDrawInfo(&g);
        EXPECT_TRUE(g.Images().empty()) << kind;
        EXPECT_TRUE(g.Texts().empty()) << kind;
    }
}

// The three steps build on each other, because drawing changes the state that the next step starts
// from. A new Recorder per step keeps the texts apart.
TEST_F(BetList, ChongQingClosingTexts)
{
    list.ListKind = 2;
    list.ListClosingSoon = 1;
    list.ListClosingSeconds = 8;
    {
        popuptest::Recorder g;
        list.DrawDrawInfo(&g);
        const auto texts = g.TextsOf(list.ClosingFont);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "离截止下注还剩 8 秒");
        EXPECT_EQ(texts[0].x, 200);
        EXPECT_EQ(texts[0].y, 70);
    }
    // Closing soon is still set, so both states hold at once and the closed text must win.
    list.ListBettingClosed = 1;
    {
        popuptest::Recorder g;
        list.DrawDrawInfo(&g);
        const auto texts = g.TextsOf(list.ClosingFont);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "已截止下注");
        EXPECT_EQ(texts[0].x, 200);
        EXPECT_EQ(texts[0].y, 70);
        // Drawing the closed text also clears the countdown flag, so drawing the info is not free
        // of side effects.
        EXPECT_EQ(list.ListClosingSoon, 0);
    }
    list.ListBettingClosed = 0;
    {
        popuptest::Recorder g;
        list.DrawDrawInfo(&g);
        // Reopening alone does not bring back the countdown, since its flag was cleared in the
        // step before.
        EXPECT_TRUE(g.TextsOf(list.ClosingFont).empty());
    }
}

TEST_F(BetList, OtherKindsNeverShowAClosingText)
{
    for (int kind : {1, 3, 4}) {
        list.ListKind = kind;
        list.ListClosingSoon = 1;
        list.ListClosingSeconds = 5;
        list.ListBettingClosed = 1;
        popuptest::Recorder g;
        list.DrawDrawInfo(&g);
        EXPECT_TRUE(g.TextsOf(list.ClosingFont).empty()) << kind;
        // For these kinds the flag is not cleared either; they leave the closing state alone.
        EXPECT_EQ(list.ListClosingSoon, 1) << kind;
    }
}

TEST_F(BetList, RowListDrawsRowsAndTheirCells)
{
    list.ListKind = 1;
    AddRow(list, "5", 3, 1, 0, 0);
    AddRow(list, "", 1, 6, 1, 1);
    Reply();

    popuptest::Recorder g;
    box->draw(&g);
    const auto rows = g.ImagesOf(box->RowImage);
    // The row picture is drawn per listed row, so two bets give two pictures and the other
    // eighteen places draw nothing.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].y, 0);
    EXPECT_EQ(rows[1].y, rowHeight);

    const auto cells = g.TextsOf(box->RowFont);
    ASSERT_EQ(cells.size(), 6u);
    // These are the centres of the columns, not their left edges; half the text width is taken off
    // below.
    const int columnX[3] = {73, 260, 450};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Texts are recorded row by row, three to a row, so cell 3 * 1 + 1 = 4 is the numbers
            // column of the second row.
            const auto& cell = cells[3 * r + c];
            EXPECT_EQ(cell.text, box->ShownCell(r, c).str());
            EXPECT_EQ(cell.x, columnX[c] - box->RowFont->LineWidth(cell.text) / 2);
            // The text steps down by 68, like the delete buttons: row 1 is written at 20 + 68 =
            // 88.
            EXPECT_EQ(cell.y, 20 + 68 * r);
        }
    }
    EXPECT_EQ(cells[2].text, "30000");
    EXPECT_EQ(cells[4].text, "百位,单");
}

TEST_F(BetList, WindowDrawsItsBackgroundFirst)
{
    list.ListKind = 1;
    list.setVisible(true);
    popuptest::Recorder g;
    list.draw(&g);
    ASSERT_FALSE(g.Images().empty());
    // The recorder keeps the order of drawing. A background drawn later would cover the balls and
    // the header.
    EXPECT_EQ(g.Images()[0].image, list.BackgroundImage);
    EXPECT_EQ(g.Images()[0].x, 0);
    EXPECT_EQ(g.Images()[0].y, 0);
    // Nothing was set but the kind: the draw counts as known from the start and the digits are 0,
    // which is a valid ball, so three balls appear.
    EXPECT_EQ(g.ImagesOf(list.BallImage).size(), 3u);
}

}  // namespace
