// The widgets that InitResource creates and the layout of each lottery page.
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "tests/view/ViewFixture.h"
#include "view/ViewKindTable.h"

namespace {

// Walks the full 7 by 6 array, so the count can never exceed 42. Every slot is dereferenced, so
// InitResource must have created the edits first.
int VisibleGridCells(const CZuvGameClientView& v)
{
    int n = 0;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 6; ++c)
            n += v.GridCountEdits[r][c]->isVisible() ? 1 : 0;
    return n;
}

// The button's own enabled flag, whether it is shown or not.
bool OwnEnabled(ZuvHgeButton* button)
{
    // isEnabled depends on visibility as well, so a hidden button would read as disabled whatever
    // its flag. The button is shown for the query and then put back, so later visibility checks
    // see the state they would have seen anyway.
    const bool shown = button->isVisible();
    button->setVisible(true);
    const bool enabled = button->isEnabled();
    button->setVisible(shown);
    return enabled;
}

// Copies the child list into a vector in its own order, so one comparison covers order, count and
// identity together.
std::vector<gui::Widget*> Children(const CZuvGameClientView& v)
{
    return {v.getChildren().begin(), v.getChildren().end()};
}

// Comparing whole sets fails on a missing button and on an extra one alike. The cast keeps edits
// and animations out of the set, since some of those are visible too. No page is chosen here, so
// this is the state InitResource leaves by itself.
TEST_F(ViewTest, AfterInitResourceExactlyFiveButtonsAreShown)
{
    view->InitResource();
    std::set<gui::Widget*> shownButtons;
    for (gui::Widget* child : view->getChildren())
        if (dynamic_cast<ZuvHgeButton*>(child) != nullptr && child->isVisible())
            shownButtons.insert(child);
    const std::set<gui::Widget*> expected = {view->bt_BeiTou, view->bt_YuTou, view->bt_BetOK,
                                             view->BT_WangQiHuigu, view->BT_WanFaShuoMing};
    EXPECT_EQ(shownButtons, expected);
    EXPECT_TRUE(view->bt_BetOK->isEnabled());
    EXPECT_FALSE(view->CountEdit->isVisible());
    for (ZuvHgeEdit* edit : view->DigitCountEdits)
        EXPECT_FALSE(edit->isVisible());
    // The page of kind 2 shows its grid cells.
    EXPECT_EQ(VisibleGridCells(*view), 34);
}

TEST_F(ViewTest, ChildrenComeInCreationOrderWithTheirLayersAndPlaces)
{
    view->InitResource();
    CZuvGameClientView& v = *view;
    // The expected list is built in creation order. A widget created earlier, later or twice
    // shifts the entries after it and fails the comparison.
    std::vector<gui::Widget*> expected = {v.NoticeButton, v.kaishi, v.bt_3D, v.bt_shishicai, v.bt_kuaisan,
                                          v.bt_myguess, v.bt_mycaizirpa, v.bt_return, v.bt_BetOK,
                                          v.BT_WangQiHuigu, v.BT_WanFaShuoMing, v.bt_AccoseOdds, v.bt_refer,
                                          v.bt_upPage, v.bt_downPage, v.bt_BeiTou, v.bt_YuTou};
    for (ZuvHgeButton* b : v.AcceptPrizeButtons)
        expected.push_back(b);
    // The list mixes buttons, animations and an edit, so each pointer is cast to the common base
    // to give the braces one element type.
    for (gui::Widget* w : {static_cast<gui::Widget*>(v.closeSM), static_cast<gui::Widget*>(v.close),
                           static_cast<gui::Widget*>(v.bt_HisPageup), static_cast<gui::Widget*>(v.bt_HisPagedown),
                           static_cast<gui::Widget*>(v.touzi), static_cast<gui::Widget*>(v.touzi_one),
                           static_cast<gui::Widget*>(v.ani_zimu), static_cast<gui::Widget*>(v.CountEdit)})
        expected.push_back(w);
    // Grid edits are created row by row: the six cells of row 0 come before the first cell of row
    // 1.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 6; ++c)
            expected.push_back(v.GridCountEdits[r][c]);
    for (ZuvHgeEdit* e : v.DigitCountEdits)
        expected.push_back(e);
    EXPECT_EQ(Children(v), expected);

    // These four sit on layer 1 and every other child on layer 0. A set's count is 0 or 1, so it
    // works directly as the condition.
    const std::set<gui::Widget*> upper = {v.closeSM, v.close, v.bt_HisPageup, v.bt_HisPagedown};
    for (gui::Widget* child : v.getChildren())
        EXPECT_EQ(child->getLayer(), upper.count(child) ? 1 : 0);

    struct Place {
        ZuvHgeButton* button;
        int id, x, y;
        bool enabled;
    };
    // Ids are not unique: bt_myguess and bt_mycaizirpa share 109, bt_upPage and bt_HisPageup share
    // 116, bt_downPage and bt_HisPagedown share 117. The id printed on a failure may therefore
    // stand for either button of a pair.
    const Place places[] = {
        {v.NoticeButton, 119, 460, 400, true},   {v.kaishi, 100, 616, 154, false},
        {v.bt_3D, 106, 60, 210, true},           {v.bt_shishicai, 107, 368, 210, true},
        {v.bt_kuaisan, 108, 707, 200, true},     {v.bt_myguess, 109, 360, 556, true},
        {v.bt_mycaizirpa, 109, 742, 105, true},  {v.bt_return, 110, 907, 15, true},
        {v.bt_BetOK, 111, 460, 620, true},       {v.BT_WangQiHuigu, 112, 764, 360, true},
        {v.BT_WanFaShuoMing, 113, 900, 360, true}, {v.bt_AccoseOdds, 114, 187, 465, true},
        {v.bt_refer, 115, 290, 162, true},       {v.bt_upPage, 116, 371, 672, false},
        {v.bt_downPage, 117, 477, 672, false},   {v.bt_BeiTou, 122, 250, 635, true},
        {v.bt_YuTou, 123, 426, 640, true},       {v.closeSM, 102, 785, 20, true},
        {v.close, 101, 635, 162, true},          {v.bt_HisPageup, 116, 430, 563, true},
        {v.bt_HisPagedown, 117, 530, 563, true},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.button->GetID(), p.id);
        EXPECT_EQ(p.button->getX(), p.x) << p.id;
        EXPECT_EQ(p.button->getY(), p.y) << p.id;
        // Most of these buttons are hidden after InitResource, so isEnabled alone would report
        // false for them. OwnEnabled reads the flag underneath.
        EXPECT_EQ(OwnEnabled(p.button), p.enabled) << p.id;
    }
    // The ten prize buttons share one id and one column, so only the row tells them apart. They
    // are 39 apart: the first is at y 268, the last at 268 + 39 * 9 = 619.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(v.AcceptPrizeButtons[i]->GetID(), 118);
        EXPECT_EQ(v.AcceptPrizeButtons[i]->getX(), 883);
        EXPECT_EQ(v.AcceptPrizeButtons[i]->getY(), 268 + 39 * i);
    }
}

TEST_F(ViewTest, EditsShareTheCountFrameSizeAndSitOnTheirCells)
{
    view->InitResource();
    CZuvGameClientView& v = *view;
    // The expected size comes from the loaded Betcount image, 5 less each way, so replacing the
    // picture with one of another size does not break the test. The image exists only once
    // InitResource has run.
    const int w = v.GameResource.Betcount->getWidth() - 5;
    const int h = v.GameResource.Betcount->getHeight() - 5;

    EXPECT_EQ(v.CountEdit->getX(), 130);
    EXPECT_EQ(v.CountEdit->getY(), 401);
    EXPECT_EQ(v.CountEdit->getWidth(), w);
    EXPECT_EQ(v.CountEdit->getHeight(), h);
    EXPECT_TRUE(v.CountEdit->IsNumOnly());
    EXPECT_EQ(v.CountEdit->getFont(), v.GameResource.EditFont);

    const int columnX[6] = {153, 250, 347, 444, 541, 638};
    // Columns are an even 97 apart, but the row steps alternate between 37 and 36 (352 to 389,
    // then 389 to 425). The rows therefore need a table; a single step would miss some by a pixel.
    const int rowY[7] = {315, 352, 389, 425, 462, 498, 535};
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 6; ++c) {
            ZuvHgeEdit* e = v.GridCountEdits[r][c];
            EXPECT_EQ(e->getX(), columnX[c]);
            EXPECT_EQ(e->getY(), rowY[r]);
            EXPECT_EQ(e->getWidth(), w);
            EXPECT_TRUE(e->IsNumOnly());
        }
    }
    // Each digit edit is a child of the view once.
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(std::count(v.getChildren().begin(), v.getChildren().end(), v.DigitCountEdits[k]), 1);
        // The stored x and the widget's real x are checked separately, because a change to one
        // does not by itself move the other.
        EXPECT_EQ(v.DigitEditX[k], 140 + 57 * k);
        EXPECT_EQ(v.DigitCountEdits[k]->getX(), 140 + 57 * k);
    }
    // A literal check on the formula above: 140 + 57 * 9 = 653.
    EXPECT_EQ(v.DigitCountEdits[9]->getX(), 653);
}

TEST_F(ViewTest, AnimationsAreCentredAndTheResultBoxSitsWhereTheNoticeBoxDoes)
{
    view->InitResource();
    CZuvGameClientView& v = *view;
    // Centred on (500, 350) by subtracting half the size, with integer division. For an odd width
    // of 101 this gives 500 - 50 = 450, whereas the form (1000 - 101) / 2 used for the result box
    // gives 449, so the two are not interchangeable.
    EXPECT_EQ(v.touzi->getX(), 500 - v.touzi->getWidth() / 2);
    EXPECT_EQ(v.touzi->getY(), 350 - v.touzi->getHeight() / 2);
    EXPECT_FALSE(v.touzi->isVisible());
    EXPECT_EQ(v.touzi_one->getX(), 500 - v.touzi_one->getWidth() / 2);
    EXPECT_TRUE(v.touzi_one->isVisible());
    EXPECT_EQ(v.ani_zimu->getX(), 476);
    EXPECT_EQ(v.ani_zimu->getY(), 279);
    EXPECT_FALSE(v.touzi->IsPlaying());

    EXPECT_EQ(v.ResultBox.PosX, (1000 - v.NoticeBoxImage->getWidth()) / 2);
    EXPECT_EQ(v.ResultBox.PosY, (700 - v.NoticeBoxImage->getHeight()) / 2);
    // The filter value is also the index of its mark: filter 1 goes with mark 1 set and mark 0
    // clear.
    EXPECT_EQ(v.MyBetsFilter, 1);
    EXPECT_EQ(v.MyGuessFilterMarks[0], 0);
    EXPECT_EQ(v.MyGuessFilterMarks[1], 1);
}

// Expected values for one page: how many grid cells are visible and the y of the digit row.
struct KindLayout {
    int kind;
    int gridCells;
    int digitY;
};

// Each parameter runs as its own test with a fresh view, so no layout is left over from another
// kind.
class KindLayoutTest : public ViewTest, public ::testing::WithParamInterface<KindLayout> {};

TEST_P(KindLayoutTest, ShowsTheGridCellsInUseAndPlacesTheDigitRow)
{
    const KindLayout k = GetParam();
    InitOnPage(k.kind);
    // The lookup result is dereferenced unchecked, so each kind in the parameter list must have an
    // entry in the table.
    const ViewKindInfo& info = *ViewKindInfoFor(k.kind);
    // The fixed total backs up the cell by cell check below. That one compares the view with the
    // same table that describes the kinds, so a wrong table entry could pass there but not here.
    EXPECT_EQ(VisibleGridCells(*view), k.gridCells);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(view->GridCountEdits[r][c]->isVisible(), ViewKindUsesGridCell(info, r, c)) << r << "," << c;
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(view->DigitCountEdits[d]->getX(), 140 + 57 * d);
        EXPECT_EQ(view->DigitCountEdits[d]->getY(), k.digitY);
    }
    EXPECT_EQ(view->IssuePicker.Mode, k.kind);
    EXPECT_EQ(view->BetListWnd.ListKind, k.kind);
    EXPECT_TRUE(view->bt_BetOK->isVisible());
    EXPECT_TRUE(view->BT_WangQiHuigu->isVisible());
    EXPECT_TRUE(view->BT_WanFaShuoMing->isVisible());
}

// For kind 2 the total is five full rows plus four cells, 5 * 6 + 4 = 34. For kind 1 it is three
// full rows, three rows of two and one of four, 18 + 6 + 4 = 28.
INSTANTIATE_TEST_SUITE_P(Kinds, KindLayoutTest,
                         ::testing::Values(KindLayout{1, 28, 421}, KindLayout{2, 34, 461}, KindLayout{3, 34, 461},
                                           KindLayout{4, 28, 421}));

// Rows count from zero here: row 4 is still full, row 5 stops after column 3, and row 6 is hidden
// entirely.
TEST_F(ViewTest, ChongqingGridLeavesRowFiveWithFourCellsAndNoRowSix)
{
    InitOnPage(2);
    for (int c = 0; c < 6; ++c) {
        EXPECT_TRUE(view->GridCountEdits[4][c]->isVisible());
        EXPECT_EQ(view->GridCountEdits[5][c]->isVisible(), c < 4);
        EXPECT_FALSE(view->GridCountEdits[6][c]->isVisible());
    }
}

// Rows 3 to 5 keep only columns 0 and 1, and row 6 keeps columns 0 to 3.
TEST_F(ViewTest, ThreeDigitGridKeepsOddEvenOnTheSumsAndFourCellsOnTheTotal)
{
    InitOnPage(1);
    for (int c = 0; c < 6; ++c) {
        EXPECT_TRUE(view->GridCountEdits[2][c]->isVisible());
        for (int r = 3; r <= 5; ++r)
            EXPECT_EQ(view->GridCountEdits[r][c]->isVisible(), c < 2) << r << "," << c;
        EXPECT_EQ(view->GridCountEdits[6][c]->isVisible(), c < 4);
    }
}

// The issue text joins date and sequence, with the sequence padded to a width that depends on the
// kind. Kind 2 turns 20150105 and 5 into 20150105005, while kind 4 adds just two digits, 20151231
// and 21 giving 2015123121. In kind 1 the sequence is the last three digits of the number. One
// view goes through all four kinds, so switching without another InitResource is covered too.
TEST_F(ViewTest, PlaceholderIssuesFillThePanelOfTheKind)
{
    InitOnPage(1);
    EXPECT_EQ(view->Panel3D.IssueNumber, 2015355);
    EXPECT_EQ(view->Panel3D.IssueSeq, 355);
    EXPECT_EQ(view->BetIssueText, "2015355");
    EXPECT_EQ(view->IssuePicker.CurrentIssueText, "2015355");

    view->SetViewKind(2);
    view->ApplyKindLayout();
    EXPECT_EQ(view->PanelChongQing.IssueDate, 20150105);
    EXPECT_EQ(view->PanelChongQing.IssueSeq, 5);
    EXPECT_EQ(view->PanelChongQing.IssueSeqShown, 5);
    EXPECT_EQ(view->BetIssueText, "20150105005");
    EXPECT_EQ(view->IssuePicker.ChosenIssueText, "20150105005");

    view->SetViewKind(3);
    view->ApplyKindLayout();
    EXPECT_EQ(view->PanelZuvShiShiCai.IssueDate, 20150105);
    EXPECT_EQ(view->PanelZuvShiShiCai.IssueSeq, 595);
    EXPECT_EQ(view->BetIssueText, "20150105595");

    view->SetViewKind(4);
    view->ApplyKindLayout();
    EXPECT_EQ(view->PanelShangHai.IssueDate, 20151231);
    EXPECT_EQ(view->PanelShangHai.IssueSeq, 21);
    EXPECT_EQ(view->PanelShangHai.IssueSeqShown, 21);
    EXPECT_EQ(view->BetIssueText, "2015123121");
}

TEST_F(ViewTest, ConfirmButtonMovesToTheGridPlaceOnlyOnTheGridTab)
{
    InitOnPage(1);
    // The button is first moved off its grid place. Otherwise a layout that wrongly moved it on
    // tab 2 and one that left it alone would look the same.
    view->bt_BetOK->setPosition(460, 584);
    view->Panel3D.CurrentTab = 2;
    view->ApplyKindLayout();
    EXPECT_EQ(view->bt_BetOK->getY(), 584);
    view->Panel3D.CurrentTab = 0;
    view->ApplyKindLayout();
    EXPECT_EQ(view->bt_BetOK->getY(), 620);
}

TEST_F(ViewTest, PaiLieSanLayoutTouchesNeitherGridNorDigitsNorPickerNorPanel)
{
    InitOnPage(2);
    // The values set here differ from what a layout would write: digit 3 would go to x 140 + 57 *
    // 3 = 311 and, on kind 2, y 461. If they survive, the layout of kind 5 did not write them.
    // Picker and list likewise still hold 2 from the previous page.
    view->DigitCountEdits[3]->setPosition(200, 401);
    view->PanelPaiLS.IssueNumber = 777;
    const CString betIssue = view->BetIssueText;

    view->SetViewKind(5);
    view->ApplyKindLayout();
    EXPECT_EQ(VisibleGridCells(*view), 34);
    EXPECT_EQ(view->DigitCountEdits[3]->getX(), 200);
    EXPECT_EQ(view->DigitCountEdits[3]->getY(), 401);
    EXPECT_EQ(view->IssuePicker.Mode, 2);
    EXPECT_EQ(view->BetListWnd.ListKind, 2);
    EXPECT_EQ(view->PanelPaiLS.IssueNumber, 777);
    EXPECT_EQ(view->BetIssueText, betIssue);
    EXPECT_TRUE(view->bt_BetOK->isVisible());
}

// These are the same five buttons that InitResource leaves visible, so the layout of kind 7 has to
// hide them actively.
TEST_F(ViewTest, MyGuessLayoutHidesTheLotteryButtons)
{
    InitOnPage(7);
    for (ZuvHgeButton* b : {view->bt_BeiTou, view->bt_YuTou, view->bt_BetOK, view->BT_WangQiHuigu,
                            view->BT_WanFaShuoMing})
        EXPECT_FALSE(b->isVisible());
}

} // namespace
