// The frame of a lottery page: gold, confirm button, closed state, issue box,
// and the overlay with the rules or the draw history.
#include <gtest/gtest.h>

#include "platform/tablehost/CTablehostDlg.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/view/ViewFixture.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// Draws the view into a recorder and checks the recorded calls and the state that drawing leaves
// behind. Panels, buttons and flags are set by hand, so a test needs no input events.
class ViewDrawTest : public ViewTest {
protected:
    void SetUp() override
    {
        // The base class has to make the view before its images, fonts and buttons can be loaded.
        ViewTest::SetUp();
        view->InitResource();
    }

    // Switches the view to a page and lays it out. The pages with a panel are 1 to 5; the tests
    // for 6 and 7 call SetViewKind() alone.
    void Page(int kind)
    {
        view->SetViewKind(kind);
        view->ApplyKindLayout();
    }

    // The text drawn at the given place, or null.
    static const DrawCall* TextAt(const RecordingGraphics& g, const std::string& text, int x, int y)
    {
        // Text and position must match exactly, and the first match is taken. The pointer leads
        // into the recorder's own list, so it is good only while that recorder lives.
        for (const DrawCall& c : g.calls())
            if (c.kind == DrawCall::DrawText && c.text == text && c.x == x && c.y == y)
                return &c;
        return nullptr;
    }

    // A hidden widget reports itself as disabled whatever its own flag says. The button is shown
    // for a moment to read that flag, then put back as it was.
    static bool OwnEnabled(ZuvHgeButton* button)
    {
        const bool shown = button->isVisible();
        button->setVisible(true);
        const bool enabled = button->isEnabled();
        button->setVisible(shown);
        return enabled;
    }
};

// ---- Gold ---------------------------------------------------------------------------

TEST_F(ViewDrawTest, PanelGoldComesFromTheFieldTheRoomSelects)
{
    CTablehostDlg dlg(nullptr);
    // Ties the view to the dialog, through which the user record reaches the panels.
    dlg.SetZuvGameView(view.get());
    tagUserData user{};
    // The two amounts differ, so the panel's value tells which field it was taken from.
    user.lGold = 168168;
    user.lRoomGold = 172172;
    dlg.SetMeUser(0, user);

    struct Case {
        int kind;
        int field;
        int32_t gold;
    };
    // In these cases field 5 selects the room gold on each page. Fields 2 and 3 do so only on page
    // 2: page 1 with field 2 and page 3 with field 3 still take lGold.
    const Case cases[] = {
        {1, 0, 168168}, {1, 2, 168168}, {1, 5, 172172}, {2, 0, 168168}, {2, 2, 172172}, {2, 3, 172172},
        {2, 5, 172172}, {3, 3, 168168}, {3, 5, 172172}, {4, 0, 168168}, {4, 5, 172172}, {5, 2, 168168},
        {5, 5, 172172},
    };
    for (const Case& c : cases) {
        Page(c.kind);
        view->RoomGoldField = static_cast<uint16_t>(c.field);
        RecordingGraphics g(1000, 700);
        // Drawing is what brings the gold into the panel, so the panel is read only afterwards.
        view->draw(&g);
        // Matches neither amount, so a page missing from the switch would fail the check.
        int32_t gold = 0;
        switch (c.kind) {
        case 1: gold = view->Panel3D.PanelGold; break;
        case 2: gold = view->PanelChongQing.PanelGold; break;
        case 3: gold = view->PanelZuvShiShiCai.PanelGold; break;
        case 4: gold = view->PanelShangHai.PanelGold; break;
        case 5: gold = view->PanelPaiLS.PanelGold; break;
        }
        EXPECT_EQ(gold, c.gold) << "kind " << c.kind << " field " << c.field;
    }
}

TEST_F(ViewDrawTest, WithoutAUserRecordThePanelKeepsItsGold)
{
    Page(3);
    // No dialog is attached here, so there is no record to read. Drawing must leave the old value
    // and not set it to 0.
    view->PanelZuvShiShiCai.PanelGold = 4242;
    RecordingGraphics g(1000, 700);
    view->draw(&g);
    EXPECT_EQ(view->PanelZuvShiShiCai.PanelGold, 4242);
}

// ---- Confirm button and bet list ------------------------------------------------------

TEST_F(ViewDrawTest, ConfirmButtonFollowsTheVerdictOfThePanel)
{
    CTablehostDlg dlg(nullptr);
    dlg.SetZuvGameView(view.get());
    Page(2);
    view->BetListWnd.setVisible(true);
    auto& p = view->PanelChongQing;
    std::vector<bool> verdicts;
    // The same bet is tried with no gold and with far more than it can cost.
    for (LONG gold : {0, 100000000}) {
        tagUserData user{};
        user.lGold = gold;
        dlg.SetMeUser(0, user);
        // The bet is set up anew for each amount: two picks in the first row, with PickCount to
        // match.
        p.CurrentTab = 2;
        p.PickCount = 2;
        p.Picks[0][1] = 1;
        p.Picks[0][2] = 1;
        // Start each frame from the opposite of the expected verdict.
        view->bt_BetOK->setEnabled(gold == 0);
        view->BetListWnd.ContinueButton->setEnabled(gold == 0);
        view->BetListWnd.MultiplyButton->setEnabled(gold == 0);
        // This flag runs opposite to the buttons: 1 means closed. For no gold it starts at 0, and
        // drawing has to turn it to 1.
        view->BetListWnd.ListBettingClosed = gold == 0 ? 0 : 1;
        RecordingGraphics g(1000, 700);
        view->draw(&g);
        // Read after drawing, which works out the verdict. The buttons and the flag are then
        // compared with it.
        const bool allowed = p.BetAllowed != 0;
        verdicts.push_back(allowed);
        EXPECT_EQ(OwnEnabled(view->bt_BetOK), allowed) << gold;
        EXPECT_EQ(OwnEnabled(view->BetListWnd.ContinueButton), allowed) << gold;
        EXPECT_EQ(OwnEnabled(view->BetListWnd.MultiplyButton), allowed) << gold;
        EXPECT_EQ(view->BetListWnd.ListBettingClosed, allowed ? 0 : 1) << gold;
    }
    // Too little gold for the bet is refused, enough is allowed.
    EXPECT_EQ(verdicts, (std::vector<bool>{false, true}));
}

TEST_F(ViewDrawTest, OnlyTheChongqingPageDrivesTheBetList)
{
    Page(1);
    // The list starts closed with its button disabled. Drawing page 1 must leave both alone,
    // whatever its own panel decides.
    view->BetListWnd.ListBettingClosed = 1;
    view->BetListWnd.ContinueButton->setEnabled(false);
    RecordingGraphics g(1000, 700);
    view->draw(&g);
    EXPECT_EQ(view->BetListWnd.ListBettingClosed, 1);
    EXPECT_FALSE(OwnEnabled(view->BetListWnd.ContinueButton));
}

// ---- Closed state and issue box ------------------------------------------------------------

TEST_F(ViewDrawTest, ClosedChongqingIssueShowsTheClosedImage)
{
    // Stays set for both pages, so the page alone decides whether the image is drawn.
    view->ChongQingClosed = 1;
    for (int kind : {2, 3}) {
        Page(kind);
        RecordingGraphics g(1000, 700);
        view->draw(&g);
        const DrawCall* closed = g.findImage(view->ClosedImage);
        if (kind == 2) {
            ASSERT_NE(closed, nullptr);
            EXPECT_EQ(closed->x, 170);
            EXPECT_EQ(closed->y, 94);
        } else {
            EXPECT_EQ(closed, nullptr);
        }
    }
}

TEST_F(ViewDrawTest, IssueBoxSaysPreBetUntilALaterIssueIsTaken)
{
    Page(1);
    const int x = view->IssuePicker.WndPos.x;
    // The box hangs eleven row heights below the top of the picker, so its place is worked out
    // from the picker and not written as a fixed number.
    const int y = view->IssuePicker.WndPos.y + 11 * view->IssuePicker.GetRowHeight();
    {
        RecordingGraphics g(1000, 700);
        view->draw(&g);
        const DrawCall* box = g.findImage(view->IssueBoxImage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->x, x);
        EXPECT_EQ(box->y, y);
        const DrawCall* text = TextAt(g, "预投", x + 40, y + 2);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->font, view->IssuePicker.IssueBoxFont);
    }
    // With a later issue chosen, its number and a suffix take the place of the pre-bet words, at a
    // slightly different offset in the box.
    view->PreBetIssueChosen = 1;
    view->BetIssueText = "2015357";
    {
        // A new recorder, so that the words drawn in the first frame cannot be found in this one.
        RecordingGraphics g(1000, 700);
        view->draw(&g);
        EXPECT_NE(TextAt(g, "2015357期", x + 5, y + 3), nullptr);
        EXPECT_FALSE(g.hasText("预投"));
    }
}

TEST_F(ViewDrawTest, IssueBoxFollowsThePicker)
{
    Page(3);
    // Moved after the layout was applied: the box must follow the picker's present position at the
    // time of drawing.
    view->IssuePicker.SetWndPos(220, 300);
    RecordingGraphics g(1000, 700);
    view->draw(&g);
    const DrawCall* box = g.findImage(view->IssueBoxImage);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x, 220);
    EXPECT_EQ(box->y, 300 + 11 * view->IssuePicker.GetRowHeight());
}

TEST_F(ViewDrawTest, IssueBoxPerPageAndRoom)
{
    struct Case {
        int kind;
        int field;
        bool box;
    };
    // Page 5 has no box. Page 2 loses it when the field is 3, while pages 1, 3 and 4 keep it with
    // that same field.
    const Case cases[] = {{1, 3, true}, {2, 0, true}, {2, 3, false}, {3, 3, true}, {4, 3, true}, {5, 0, false}};
    for (const Case& c : cases) {
        Page(c.kind);
        view->RoomGoldField = static_cast<uint16_t>(c.field);
        RecordingGraphics g(1000, 700);
        view->draw(&g);
        EXPECT_EQ(g.findImage(view->IssueBoxImage) != nullptr, c.box) << c.kind << "/" << c.field;
        EXPECT_EQ(g.hasText("预投"), c.box) << c.kind << "/" << c.field;
    }
}

// ---- Pages without a panel -----------------------------------------------------------------

TEST_F(ViewDrawTest, KuaiSanPageDrawsNothingOfItsOwnAndMyGuessesStillHasTheNoticeBox)
{
    // The notice stays switched on for both pages, so only the page kind can account for the
    // difference.
    view->NoticeShown = 1;
    view->NoticeText = "已成功领取";
    view->SetViewKind(6);
    {
        RecordingGraphics g(1000, 700);
        view->draw(&g);
        EXPECT_EQ(g.findImage(view->NoticeBoxImage), nullptr);
        EXPECT_FALSE(g.hasText("已成功领取"));
    }
    view->SetViewKind(7);
    {
        RecordingGraphics g(1000, 700);
        view->draw(&g);
        EXPECT_NE(g.findImage(view->NoticeBoxImage), nullptr);
        EXPECT_TRUE(g.hasText("已成功领取"));
    }
}

// ---- The overlay -----------------------------------------------------------------------------

TEST_F(ViewDrawTest, NoOverlayNoDimLayer)
{
    Page(2);
    RecordingGraphics g(1000, 700);
    view->drawExLayer(&g);
    EXPECT_EQ(g.count(DrawCall::FillRectangle), 0);
}

TEST_F(ViewDrawTest, OverlayDimsTheWholeViewAndShowsTheRulesWhileTheirCloseButtonIsUp)
{
    Page(5);
    view->OverlayShown = 1;
    // This button being visible is what selects the rules. Neither history table may then be
    // drawn, as checked at the end.
    view->closeSM->setVisible(true);
    RecordingGraphics g(1000, 700);
    view->drawExLayer(&g);
    const auto fills = g.callsOf(DrawCall::FillRectangle);
    // The dim layer has to be the first fill and cover all 1000 x 700, so that what follows lies
    // on top of it. Its alpha of 210 lets the page show through faintly.
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].rect.x, 0);
    EXPECT_EQ(fills[0].rect.y, 0);
    EXPECT_EQ(fills[0].rect.width, 1000);
    EXPECT_EQ(fills[0].rect.height, 700);
    EXPECT_EQ(fills[0].color, gui::Color(0, 0, 0, 210));
    const DrawCall* rules = g.findImage(view->PanelPaiLS.HelpImage);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->x, 20);
    EXPECT_EQ(rules->y, 20);
    EXPECT_EQ(g.findImage(view->HistoryImage3D), nullptr);
    EXPECT_EQ(g.findImage(view->HistoryImageSSC), nullptr);
}

TEST_F(ViewDrawTest, HistoryOfAFiveDigitLotteryDrawsElevenRowsAtMost)
{
    Page(2);
    view->OverlayShown = 1;
    // More entries than the table has rows. Only eleven are filled in and only eleven may be
    // drawn.
    view->HistoryCount = 15;
    view->HistoryPage = 10;
    for (int i = 0; i < 11; ++i) {
        view->HistoryIssueTexts[i].Format("20150105%03d", 100 + i);
        view->HistoryExtraTexts[i].Format("12:%02d", i);
        view->HistoryNumberTexts[i].Format("%d.1.2.3.4", i % 10);
    }
    RecordingGraphics g(1000, 700);
    view->drawExLayer(&g);
    const DrawCall* table = g.findImage(view->HistoryImageSSC);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->x, 370);
    EXPECT_EQ(table->y, 160);
    for (int i = 0; i < 11; ++i) {
        // Rows are 31 apart from y 220, so the last one is at 220 + 310 = 530, above the page
        // number at 567.
        const int y = 220 + 31 * i;
        const DrawCall* issue = TextAt(g, view->HistoryIssueTexts[i].str(), 385, y);
        ASSERT_NE(issue, nullptr) << i;
        EXPECT_EQ(issue->font, view->GameResource.TableFont);
        EXPECT_NE(TextAt(g, view->HistoryExtraTexts[i].str(), 490, y), nullptr) << i;
        EXPECT_NE(TextAt(g, view->HistoryNumberTexts[i].str(), 563, y), nullptr) << i;
    }
    // Eleven rows of three texts and the page number.
    EXPECT_EQ(g.count(DrawCall::DrawText), 34);
    // Two digits start at x 500, five to the left of where a single digit goes, which keeps the
    // number centred.
    const DrawCall* page = TextAt(g, "10", 500, 567);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->font, view->GameResource.WhiteFont18);
}

TEST_F(ViewDrawTest, HistoryOfAThreeDigitLotteryHasTwoColumns)
{
    Page(1);
    view->OverlayShown = 1;
    view->HistoryCount = 2;
    view->HistoryPage = 9;
    view->HistoryIssueTexts[0] = "2015354";
    view->HistoryNumberTexts[0] = "1.2.3";
    // This page has no column for the extra text. It is filled in so that drawing it by mistake
    // would be noticed.
    view->HistoryExtraTexts[0] = "never";
    view->HistoryIssueTexts[1] = "2015353";
    view->HistoryNumberTexts[1] = "4.5.6";
    RecordingGraphics g(1000, 700);
    view->drawExLayer(&g);
    EXPECT_NE(g.findImage(view->HistoryImage3D), nullptr);
    EXPECT_NE(TextAt(g, "2015354", 426, 220), nullptr);
    EXPECT_NE(TextAt(g, "1.2.3", 556, 220), nullptr);
    EXPECT_NE(TextAt(g, "2015353", 426, 251), nullptr);
    EXPECT_NE(TextAt(g, "4.5.6", 556, 251), nullptr);
    EXPECT_FALSE(g.hasText("never"));
    EXPECT_NE(TextAt(g, "9", 505, 567), nullptr);
}

TEST_F(ViewDrawTest, EmptyHistoryDrawsTheTableAndThePageNumberOnly)
{
    Page(4);
    view->OverlayShown = 1;
    view->HistoryCount = 0;
    RecordingGraphics g(1000, 700);
    view->drawExLayer(&g);
    EXPECT_NE(g.findImage(view->HistoryImageSSC), nullptr);
    // HistoryPage is not set in this test, so the "1" is the page the view starts on. It is the
    // only text when there are no rows.
    EXPECT_EQ(g.texts(), std::vector<std::string>{"1"});
}

TEST_F(ViewDrawTest, OverlayOnAPageWithoutPanelIsOnlyTheDimLayer)
{
    view->SetViewKind(6);
    view->OverlayShown = 1;
    // There are entries to show, but without a panel no table is chosen, so neither rows nor page
    // number appear.
    view->HistoryCount = 3;
    RecordingGraphics g(1000, 700);
    view->drawExLayer(&g);
    EXPECT_EQ(g.count(DrawCall::FillRectangle), 1);
    // Whole and partial images are counted together, since a picture may be drawn either way.
    EXPECT_EQ(g.count(DrawCall::DrawImage) + g.count(DrawCall::DrawImagePart), 0);
    EXPECT_TRUE(g.texts().empty());
}

} // namespace
