// The main view right after construction, its page value and its fixed answers.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "tests/view/ViewFixture.h"
#include "view/CZuvGameClientViewPanels.h"

namespace {

// Pins down what the main view holds before any setup, what setting its page changes, how long its
// widgets live and how its countdowns start. The fixture tests look at a view that has been
// constructed but not given its resources, and call InitResource themselves where they need
// widgets. The lifetime tests build their own view, because they must decide when it is destroyed.
// The countdown tests go through the panel of each lottery and then ask the view whether the
// matching timer runs.
TEST_F(ViewTest, StartsOnTheChongqingPageWithTheListedValues)
{
    const CZuvGameClientView& v = *view;
    EXPECT_EQ(v.ViewKind, 2);
    EXPECT_EQ(v.getWidth(), 1000);
    EXPECT_EQ(v.getHeight(), 700);

    // Widening to long long lets fields of different integer types share one table, and the name
    // tells which one failed.
    struct Case {
        const char* name;
        long long value;
        long long expected;
    };
    const Case cases[] = {
        {"PlayerGold", v.PlayerGold, 0},
        {"ReturnKind", v.ReturnKind, 0},
        {"MyBetsTab", v.MyBetsTab, 0},
        {"MyBetsFilter", v.MyBetsFilter, 1},
        {"MyBetsPage", v.MyBetsPage, 1},
        {"MyBetsCount", v.MyBetsCount, 0},
        {"MyBetsRequested", v.MyBetsRequested, 0},
        {"HistoryPage", v.HistoryPage, 1},
        {"HistoryCount", v.HistoryCount, 0},
        {"ClaimRow", v.ClaimRow, 0},
        {"ClaimAllowed", v.ClaimAllowed, 0},
        {"ClaimGuardTicks", v.ClaimGuardTicks, 0},
        {"PagingAllowed", v.PagingAllowed, 0},
        {"PageGuardTicks", v.PageGuardTicks, 0},
        {"RoomGoldField", v.RoomGoldField, 0},
        {"RoomSubKind", v.RoomSubKind, 0},
        {"ChongQingClosed", v.ChongQingClosed, 0},
        {"BetQueueIndex", v.BetQueueIndex, 0},
        {"BetQueueCount", v.BetQueueCount, 0},
        {"CountTextRefresh", v.CountTextRefresh, 1},
        {"OverlayShown", v.OverlayShown, 0},
        {"PreBetIssueChosen", v.PreBetIssueChosen, 0},
        {"NoticeShown", v.NoticeShown, 0},
        {"NoticeRaised", v.NoticeRaised, 0},
        {"NoticeSmall", v.NoticeSmall, 0},
        {"ClosingNoticeShown", v.ClosingNoticeShown, 0},
        {"MultiplyBetFlag", v.MultiplyBetFlag, 0},
        {"ContinueBetFlag", v.ContinueBetFlag, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(v.MyGuessTabMarks[i], 0) << i;
    EXPECT_EQ(v.MyGuessFilterMarks[0], 0);
    EXPECT_EQ(v.MyGuessFilterMarks[1], 0);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(v.DigitEditX[k], 0) << k;

    // The whole record array is compared as raw bytes, so a field added to the records later is
    // covered without changing this test.
    static const unsigned char zeros[sizeof v.MyBetRecords] = {};
    EXPECT_EQ(std::memcmp(v.MyBetRecords, zeros, sizeof zeros), 0);

    EXPECT_TRUE(v.NoticeText.IsEmpty());
    EXPECT_TRUE(v.BetIssueText.IsEmpty());
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(v.HistoryIssueTexts[i].IsEmpty());
        EXPECT_TRUE(v.HistoryNumberTexts[i].IsEmpty());
        EXPECT_TRUE(v.HistoryExtraTexts[i].IsEmpty());
    }
}

// Widgets, images, animations and fonts alike must be null before InitResource; the first and last
// elements stand for the larger arrays.
TEST_F(ViewTest, CreatesNoWidgetBeforeInitResource)
{
    const CZuvGameClientView& v = *view;
    const void* pointers[] = {
        v.MyGuessTabImages[0], v.MyGuessFilterImages[1], v.MyGuessBallImage, v.MyGuessClaimImage,
        v.HistoryImageSSC, v.HistoryImage3D, v.NoticeBoxImage, v.ClosedImage, v.IssueBoxImage,
        v.CountEdit, v.DigitCountEdits[0], v.DigitCountEdits[9], v.GridCountEdits[0][0], v.GridCountEdits[6][5],
        v.kaishi, v.bt_BetOK, v.AcceptPrizeButtons[9], v.closeSM, v.close, v.NoticeButton, v.bt_YuTou,
        v.ani_zimu, v.touzi, v.touzi_one, v.NoticeFont, v.NoticeSmallFont,
    };
    for (const void* p : pointers)
        EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(v.getChildren().empty());
}

// Setting the page neither checks the value nor touches the widgets: 0, -3 and 42 are stored like
// the others, and the children keep their visibility. Code that wants the page's widgets shown has
// to call ApplyKindLayout as well.
TEST_F(ViewTest, SetViewKindOnlyStoresTheValue)
{
    view->InitResource();
    std::vector<bool> before;
    for (gui::Widget* child : view->getChildren())
        before.push_back(child->isVisible());

    for (int kind : {1, 5, 6, 7, 0, -3, 42}) {
        view->SetViewKind(kind);
        EXPECT_EQ(view->ViewKind, kind);
    }

    std::vector<bool> after;
    for (gui::Widget* child : view->getChildren())
        after.push_back(child->isVisible());
    EXPECT_EQ(before, after);
}

TEST_F(ViewTest, ChecksItsOwnAddress)
{
    EXPECT_TRUE(view->CheckValidAddress());
}

// The answer is the same before and after the resources are loaded.
TEST_F(ViewTest, OwnChairIsAlwaysZero)
{
    EXPECT_EQ(view->GetOwnChairID(), 0);
    view->InitResource();
    EXPECT_EQ(view->GetOwnChairID(), 0);
}

TEST(ViewLifetime, ViewWithoutInitResourceIsDestroyedCleanly)
{
    // Not in the top window and never set up: only its members go.
    auto v = std::make_unique<CZuvGameClientView>();
    v.reset();
    SUCCEED();
}

TEST(ViewLifetime, ReleasesTheWidgetsItMadeWhenItGoesAndNotBefore)
{
    // There is no fixture here, so the data root and the global units are set up by hand before
    // the view is made.
    DataRoot::Set(std::string(LOTTERY_BINARY_DIR) + "/Morvaleth");
    CGlobalUnits::Reset();
    auto v = std::make_unique<CZuvGameClientView>();
    // The view joins the top window before InitResource and is taken out again before it is
    // destroyed, so the window is not left holding a dead child.
    CGlobalUnits::GetTopWindow()->add(v.get(), 0, 0);
    v->InitResource();
    // Widgets of the view itself, of each pop-up and of the bet list's row list.
    const std::vector<const gui::Widget*> made = {
        v->bt_BetOK, v->bt_return, v->CountEdit, v->GridCountEdits[6][5], v->DigitCountEdits[9], v->touzi,
        v->BetListWnd.BoxWnd, v->BetListWnd.BoxWnd->DeleteButtons[19], v->BetListWnd.ScrollArea,
        v->BetListWnd.CloseButton, v->ResultBox.ResultTextBox, v->ResultBox.ScrollArea, v->ResultBox.CloseButton};
    // Pages change and the bet list closes: nothing is released while the view lives.
    for (int kind : {VIEW_MYGUESS, VIEW_PAILS, VIEW_CHONGQING}) {
        v->SetViewKind(kind);
        v->ApplyKindLayout();
        // Closing the bet list must leave its widgets in existence, as the check below includes
        // its row buttons and scroll area.
        v->BetListWnd.OnCommand(CScrollWnd::IDC_SCROLL_CLOSE);
    }
    for (const gui::Widget* w : made) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(gui::Widget::widgetExists(w));
    }

    CGlobalUnits::GetTopWindow()->remove(v.get());
    v.reset();
    // The pointers dangle by now; they serve as keys for the lookup and are not dereferenced here.
    for (const gui::Widget* w : made)
        EXPECT_FALSE(gui::Widget::widgetExists(w));
    CGlobalUnits::Reset();
}

} // namespace

namespace {

// Each lottery's starter splits CloseCountdown into days, hours, minutes and seconds and starts
// that lottery's own timer. The ids are not consecutive: pages 1 and 2 use 100 and 101, pages 3 to
// 5 use 104 to 106, and the match end uses 107.
TEST_F(ViewTest, CountdownStartersSplitTheSecondsAndStartTheLotteryTimer)
{
    const struct {
        int kind;
        unsigned timer;
        void (CZuvGameClientView::*start)();
    } cases[] = {{1, 100, &CZuvGameClientView::StartCountdown3D},
                 {2, 101, &CZuvGameClientView::StartCountdownChongQing},
                 {3, 104, &CZuvGameClientView::StartCountdownZuvShiShiCai},
                 {4, 105, &CZuvGameClientView::StartCountdownShangHai},
                 {5, 106, &CZuvGameClientView::StartCountdownPaiLS}};
    for (const auto& c : cases) {
        WithViewPanel(*view, c.kind, [&](auto& panel, const ViewKindInfo&) {
            // 90061 = 86400 + 3600 + 60 + 1, so all four parts must come out as 1 and a wrong
            // divisor shows up.
            panel.CloseCountdown = 90061;  // 1 day, 1 hour, 1 minute and 1 second
            (view.get()->*c.start)();
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(panel.CountdownParts[i], 1) << c.kind << " part " << i;
        });
        EXPECT_TRUE(view->IsTimerRunning(c.timer)) << c.kind;
    }
    view->StartMatchEndCountdown();
    EXPECT_TRUE(view->IsTimerRunning(107));
}

TEST_F(ViewTest, CountdownOfNoSecondsSplitsToZeroAndStillStarts)
{
    view->PanelShangHai.CloseCountdown = 0;
    // A leftover 9 proves that the split overwrites old parts even when there are no seconds to
    // share out.
    view->PanelShangHai.CountdownParts[0] = 9;
    view->StartCountdownShangHai();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(view->PanelShangHai.CountdownParts[i], 0);
    // Zero seconds do not keep the timer from starting.
    EXPECT_TRUE(view->IsTimerRunning(105));
}

} // namespace
