// Opening the my-guesses page and the frame it draws every frame.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/afx/CWinApp.h"
#include "platform/tablehost/CTablehostDlg.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/view/ViewFixture.h"
#include "view/CZuvGameClientViewMessages.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// The game dialog's place: records what the view sends and what the view
// looked like at that moment.
class RecordingDialog : public CWnd {
public:
    // A copy of the view's state at the moment of sending. Reading the view after the call would
    // show only the final state and hide the order of the steps.
    struct Sent {
        UINT message;
        int viewKind;
        int tab;
        int filter;
        int page;
    };
    // Not owned. It must be set before the first message arrives, since WindowProc dereferences it
    // without a check.
    CZuvGameClientView* view = nullptr;
    std::vector<Sent> sent;

protected:
    // Records every message and ends it here with 0, without passing it to the base class. The
    // state is read inside the call, so it shows what the view had already set when it sent the
    // message.
    LRESULT WindowProc(UINT message, WPARAM, LPARAM) override
    {
        sent.push_back({message, view->ViewKind, view->MyBetsTab, view->MyBetsFilter, view->MyBetsPage});
        return 0;
    }
};

class ViewMyGuessTest : public ViewTest {
protected:
    // The base class has to run first because it creates the view that the dialog then points to.
    // The dialog becomes the main window last, so messages sent during InitResource are not
    // recorded.
    void SetUp() override
    {
        ViewTest::SetUp();
        view->InitResource();
        dialog.view = view.get();
        app.m_pMainWnd = &dialog;
    }

    // The main window is cleared before the base class destroys the view, so a message sent during
    // teardown cannot reach a dialog whose view pointer is dangling.
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        ViewTest::TearDown();
    }

    CWinApp app;
    RecordingDialog dialog;
};

TEST_F(ViewMyGuessTest, TabFollowsThePageItIsOpenedFrom)
{
    const struct {
        int page;
        int tab;
    } cases[] = {{0, 3}, {1, 3}, {2, 1}, {3, 0}, {4, 2}, {5, 4}, {6, 2}, {7, 0}, {9, 2}};
    // The view ends each round on kind 7, so the starting page is set again every time. Marks 0
    // and 3 are set beforehand to prove that old marks are cleared. From page 5 the tab is 4,
    // which is past the four marks, so none stays set.
    for (const auto& c : cases) {
        view->SetViewKind(c.page);
        view->MyGuessTabMarks[0] = view->MyGuessTabMarks[3] = 1;
        view->OpenMyGuessPage();
        EXPECT_EQ(view->MyBetsTab, c.tab) << c.page;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view->MyGuessTabMarks[i], i == c.tab ? 1 : 0) << c.page << " tab " << i;
        EXPECT_EQ(view->ViewKind, 7);
    }
}

TEST_F(ViewMyGuessTest, OpeningAsksTheDialogForPageOneBeforeTheSwitch)
{
    // Filter, page and marks start with values the opening must replace. The message then carries
    // filter 1 and page 1 but still view kind 4, which proves the resets come before the send and
    // the switch to 7 after it.
    view->SetViewKind(4);
    view->MyBetsFilter = 0;
    view->MyBetsPage = 3;
    view->MyGuessFilterMarks[0] = 1;
    view->MyGuessFilterMarks[1] = 0;
    view->OpenMyGuessPage();
    // An assertion that ends the test, because the lines below index the first entry.
    ASSERT_EQ(dialog.sent.size(), 1u);
    EXPECT_EQ(dialog.sent[0].message, WM_QUERY_MY_BETS);
    EXPECT_EQ(dialog.sent[0].viewKind, 4);
    EXPECT_EQ(dialog.sent[0].tab, 2);
    EXPECT_EQ(dialog.sent[0].filter, 1);
    EXPECT_EQ(dialog.sent[0].page, 1);
    EXPECT_EQ(view->MyGuessFilterMarks[0], 0);
    EXPECT_EQ(view->MyGuessFilterMarks[1], 1);
}

TEST_F(ViewMyGuessTest, OpeningShowsThePageButtonsAndHidesTheLotteryOnes)
{
    view->SetViewKind(1);
    view->ApplyKindLayout();
    // Shown by hand first, so that the check for hidden below proves the opening hid it.
    view->IssuePicker.setVisible(true);
    view->OpenMyGuessPage();
    CZuvGameClientView& v = *view;
    for (ZuvHgeButton* b : {v.bt_return, v.bt_refer, v.bt_upPage, v.bt_downPage})
        EXPECT_TRUE(b->isVisible());
    // InitResource creates both page buttons disabled, so the opening has to enable them as well
    // as show them.
    EXPECT_TRUE(v.bt_upPage->isEnabled());
    EXPECT_TRUE(v.bt_downPage->isEnabled());
    for (ZuvHgeButton* b : {v.bt_3D, v.bt_shishicai, v.bt_kuaisan, v.bt_myguess, v.bt_mycaizirpa, v.bt_BetOK,
                            v.BT_WangQiHuigu, v.BT_WanFaShuoMing, v.bt_AccoseOdds, v.bt_YuTou, v.bt_BeiTou})
        EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(v.IssuePicker.isVisible());
    EXPECT_EQ(v.bt_return->getX(), 907);
    // The button is created at y 15, so 5 shows that the opening moves it.
    EXPECT_EQ(v.bt_return->getY(), 5);
    EXPECT_EQ(v.ClaimAllowed, 1);
    EXPECT_EQ(v.PagingAllowed, 1);
}

TEST_F(ViewMyGuessTest, PaiLieSanTabHasNoMarkAndWritesNothingElse)
{
    view->SetViewKind(5);
    view->OpenMyGuessPage();
    EXPECT_EQ(view->MyBetsTab, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view->MyGuessTabMarks[i], 0);

    // No tab is drawn selected, and the draw writes none of the page's choices
    // (its step 2 writes only PlayerGold): the tab and its marks, the filter
    // and its marks, the page. The filter and the page are given values that
    // the opening does not set, and a page of rows is shown.
    view->MyBetsFilter = 0;
    view->MyGuessFilterMarks[0] = 1;
    view->MyGuessFilterMarks[1] = 0;
    view->MyBetsPage = 3;
    // One requested and counted record makes the page draw a row. The check for its issue text
    // later confirms that the row code really ran before the choices are compared.
    view->MyBetsRequested = 1;
    view->MyBetsCount = 1;
    std::strcpy(view->MyBetRecords[0].szIssue, "2026042");
    std::strcpy(view->MyBetRecords[0].szNumbers, "1,2,3");
    view->MyBetRecords[0].wBetType = 2;
    // Captures by reference and reads the view anew on each call, so the same lambda serves before
    // and after drawing.
    const auto choices = [&] {
        return std::vector<int>{view->MyBetsTab,
                                view->MyGuessTabMarks[0],
                                view->MyGuessTabMarks[1],
                                view->MyGuessTabMarks[2],
                                view->MyGuessTabMarks[3],
                                view->MyBetsFilter,
                                view->MyGuessFilterMarks[0],
                                view->MyGuessFilterMarks[1],
                                view->MyBetsPage};
    };
    const std::vector<int> before = choices();
    RecordingGraphics g(1000, 700);
    view->DrawMyGuessPage(&g);
    ASSERT_TRUE(g.hasText("2026042"));
    for (int i = 0; i < 4; ++i) {
        const DrawCall* tab = g.findImage(view->MyGuessTabImages[i]);
        ASSERT_NE(tab, nullptr);
        // A tab image holds two states side by side: the left half is selected, the right half is
        // not. With no mark set, each of the four is cut from the middle onwards.
        EXPECT_EQ(tab->srcX, view->MyGuessTabImages[i]->getWidth() / 2) << i;
    }
    EXPECT_EQ(choices(), before);
    // A second draw on the same state catches a change that would show only from the next frame
    // on.
    view->DrawMyGuessPage(&g);
    EXPECT_EQ(choices(), before);
}

TEST_F(ViewMyGuessTest, PageFrameDrawsBackgroundTabsFiltersAndPageNumber)
{
    view->SetViewKind(2);
    view->OpenMyGuessPage();
    RecordingGraphics g(1000, 700);
    view->DrawMyGuessPage(&g);

    const DrawCall* background = g.findImage(view->GameResource.BG_MG);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->x, 0);
    EXPECT_EQ(background->y, 0);

    for (int i = 0; i < 4; ++i) {
        ZuvHgeImage* image = view->MyGuessTabImages[i];
        const DrawCall* tab = g.findImage(image);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->kind, DrawCall::DrawImagePart);
        EXPECT_EQ(tab->x, 5 + 142 * i);
        EXPECT_EQ(tab->y, 74);
        EXPECT_EQ(tab->width, image->getWidth() / 2);
        EXPECT_EQ(tab->height, image->getHeight());
        // Opening from kind 2 selects tab 1, so that tab alone is cut from x 0. The tabs stand 142
        // apart, at x 5, 147, 289 and 431.
        EXPECT_EQ(tab->srcX, i == 1 ? 0 : image->getWidth() / 2) << i;
    }

    const DrawCall* first = g.findImage(view->MyGuessFilterImages[0]);
    const DrawCall* second = g.findImage(view->MyGuessFilterImages[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->x, 66);
    EXPECT_EQ(second->x, 196);
    EXPECT_EQ(first->y, 171);
    EXPECT_EQ(first->srcX, 0);
    EXPECT_EQ(second->srcX, view->MyGuessFilterImages[1]->getWidth() / 2);

    const DrawCall* page = g.findText("1");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->x, 450);
    EXPECT_EQ(page->y, 675);
    EXPECT_EQ(page->font, view->GameResource.WhiteFont18);
    // No user record: no gold.
    EXPECT_EQ(g.texts().size(), 1u);
}

TEST_F(ViewMyGuessTest, MarkedTabChoosesTheTabOfTheList)
{
    view->SetViewKind(3);
    view->OpenMyGuessPage();
    // Moves the mark by hand while MyBetsTab still holds 0 from the opening. Drawing then copies
    // the marked index into MyBetsTab, so the marks decide and the tab follows at the next draw.
    view->MyGuessTabMarks[0] = 0;
    view->MyGuessTabMarks[2] = 1;
    RecordingGraphics g(1000, 700);
    view->DrawMyGuessPage(&g);
    EXPECT_EQ(view->MyBetsTab, 2);
}

TEST_F(ViewMyGuessTest, PageNumberMovesLeftFromTen)
{
    view->SetViewKind(7);
    // A second digit shifts the text 5 to the left, from 450 to 445, to keep it roughly centred. 9
    // and 10 are the values on either side of that change.
    for (auto [page, x] : {std::pair<int, int>{9, 450}, std::pair<int, int>{10, 445}}) {
        view->MyBetsPage = static_cast<uint16_t>(page);
        RecordingGraphics g(1000, 700);
        view->DrawMyGuessPage(&g);
        const DrawCall* text = g.findText(std::to_string(page));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->x, x);
    }
}

TEST_F(ViewMyGuessTest, GoldOfThePlayerByTabAndRoom)
{
    CTablehostDlg dlg(nullptr);
    dlg.SetZuvGameView(view.get());
    tagUserData user{};
    // The two amounts differ, so the number drawn tells which of the two fields was read.
    user.lGold = 168168;
    user.lRoomGold = 172172;
    dlg.SetMeUser(0, user);
    const struct {
        int tab;
        int field;
        int32_t gold;
    } cases[] = {{0, 0, 168168}, {0, 5, 172172}, {1, 0, 168168}, {1, 2, 172172}, {1, 5, 172172}, {3, 3, 168168}};
    for (const auto& c : cases) {
        for (uint8_t& m : view->MyGuessTabMarks)
            m = 0;
        // Mark and tab are set to agree, because drawing takes the tab from the mark and would
        // overwrite a different value.
        view->MyGuessTabMarks[c.tab] = 1;
        view->MyBetsTab = static_cast<uint16_t>(c.tab);
        view->RoomGoldField = static_cast<uint16_t>(c.field);
        // A new recorder for each case, so the search below cannot find the gold text of an
        // earlier one.
        RecordingGraphics g(1000, 700);
        view->DrawMyGuessPage(&g);
        EXPECT_EQ(view->PlayerGold, c.gold) << c.tab << "/" << c.field;
        const DrawCall* gold = g.findText(std::to_string(c.gold));
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->x, 740);
        EXPECT_EQ(gold->y, 15);
        EXPECT_EQ(gold->font, view->GameResource.TitleFont);
    }
}

} // namespace
