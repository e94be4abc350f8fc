// The queries and the claim: the records they send, byte by byte, and how each
// prepares the view for its answer.
#include "tests/pages/PagesFixture.h"

#include "gui/src/mouseevent.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Hands the entered event straight to the button, at (1, 1) inside it, so the button counts as
// under the pointer until PointerOff or until it is hidden.
void PointerOn(ZuvHgeButton* button)
{
    gui::MouseEvent event(button, false, false, false, false, gui::MouseEvent::ENTERED, 0, 1, 1, 0);
    button->mouseEntered(event);
}

// The counterpart of PointerOn, with a position of (-1, -1) outside the button. A test that moves
// to another button or starts another round calls it first, so that one button at most is hovered.
void PointerOff(ZuvHgeButton* button)
{
    gui::MouseEvent event(button, false, false, false, false, gui::MouseEvent::EXITED, 0, -1, -1, 0);
    button->mouseExited(event);
}

// Puts the buttons into the state the queries have to undo and the claims need: a hidden button
// cannot be hovered, so a claim test has to show them before PointerOn.
void ShowClaimButtons(CZuvGameClientView& v)
{
    for (ZuvHgeButton* b : v.AcceptPrizeButtons) {
        b->setVisible(true);
        b->setEnabled(true);
    }
}

using Requests = PagesTest;

// The record is six 16-bit words, low byte first: a code for the tab, the filter plus one, the
// page, 10, and two words that stay zero here. Tabs 0 to 4 map to codes 3, 2, 4, 1, 5, which is
// not the tab order. Page 300 is 0x012c and so travels as 0x2c, 1.
TEST_F(Requests, MyBetsQueryAsksForTheTabsLotteryFilterAndPage)
{
    OnRoom(10);
    struct Case {
        int tab, filter, page;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, 1, 1, {3, 0, 2, 0, 1, 0, 10, 0, 0, 0, 0, 0}},
        {1, 0, 2, {2, 0, 1, 0, 2, 0, 10, 0, 0, 0, 0, 0}},
        {2, 1, 300, {4, 0, 2, 0, 0x2c, 1, 10, 0, 0, 0, 0, 0}},
        {3, 1, 1, {1, 0, 2, 0, 1, 0, 10, 0, 0, 0, 0, 0}},
        {4, 0, 9, {5, 0, 1, 0, 9, 0, 10, 0, 0, 0, 0, 0}},
    };
    // A nonzero tag makes the zero in the fifth word meaningful: outside the three special rooms
    // the query must not pass it on.
    dlg->SessionTag = 0x1234;
    for (const Case& c : cases) {
        // Emptied in each round, so the count of one below belongs to this tab alone.
        channel.sent.clear();
        View().MyBetsTab = static_cast<uint16_t>(c.tab);
        View().MyBetsFilter = static_cast<uint16_t>(c.filter);
        View().MyBetsPage = static_cast<uint16_t>(c.page);
        dlg->SendMessage(WM_QUERY_MY_BETS, 0, 0);
        ASSERT_EQ(channel.sent.size(), 1u) << c.tab;
        EXPECT_EQ(Last(11).bytes, c.bytes) << c.tab;
    }
}

// Sub kinds 58, 59 and 60 travel as 1, 2 and 3, together with the session tag. The neighbours 57
// and 61 check both ends of that range, and room 59 on tabs 0 and 3 shows that the room is not
// enough: tab 1 must be open too.
TEST_F(Requests, ChongQingQueryCarriesTheSubKindAndSessionOnlyInItsThreeRooms)
{
    const struct {
        int subKind;
        int tab;
        WORD session, sub;
    } cases[] = {{58, 1, 0x1234, 1}, {59, 1, 0x1234, 2}, {60, 1, 0x1234, 3}, {57, 1, 0, 0},
                 {61, 1, 0, 0},      {0, 1, 0, 0},       {59, 0, 0, 0},      {59, 3, 0, 0}};
    for (const auto& c : cases) {
        OnRoom(10, 0, c.subKind);
        // Set after the room is entered, so the tag the query sees is this one in each round.
        dlg->SessionTag = 0x1234;
        View().MyBetsTab = static_cast<uint16_t>(c.tab);
        dlg->SendMessage(WM_QUERY_MY_BETS, 0, 0);
        QueryMessage q;
        ASSERT_TRUE(protocol::DecodeQueryMessage(Last(11).bytes, q));
        EXPECT_EQ(q.wSessionTag, c.session) << c.subKind << " tab " << c.tab;
        EXPECT_EQ(q.wSubKind, c.sub) << c.subKind << " tab " << c.tab;
    }
}

// Every field is given a stale value first, because a reset of something already empty would prove
// nothing. MyBetsRequested goes the other way, from 0 to 1.
TEST_F(Requests, MyBetsQueryEmptiesThePageAndHidesTheClaimButtons)
{
    OnRoom(10);
    CZuvGameClientView& v = View();
    ShowClaimButtons(v);
    v.MyBetsCount = 7;
    v.MyBetsRequested = 0;
    v.MyBetRecords[3].dwRecordID = 99;
    v.MyBetRecords[9].szIssue[0] = '2';
    v.MyBetsTab = 2;
    dlg->SendMessage(WM_QUERY_MY_BETS, 0, 0);
    EXPECT_EQ(v.MyBetsCount, 0);
    EXPECT_EQ(v.MyBetsRequested, 1);
    for (ZuvHgeButton* b : v.AcceptPrizeButtons) {
        EXPECT_FALSE(b->isVisible());
        EXPECT_FALSE(b->isEnabled());
    }
    // A whole-row comparison with a zeroed record catches leftovers in any field, not just in the
    // two that were written above.
    const tagMyBetRow empty{};
    for (const tagMyBetRow& row : v.MyBetRecords)
        EXPECT_EQ(std::memcmp(&row, &empty, sizeof row), 0);
}

// Tab 5 is the first one past the five known tabs. The count, the request flag and the claim
// buttons are reset as for a known tab, but the row contents survive and nothing is sent.
TEST_F(Requests, MyBetsQueryOfAnUnknownTabSendsNothingAndKeepsTheRows)
{
    OnRoom(10);
    CZuvGameClientView& v = View();
    ShowClaimButtons(v);
    v.MyBetsCount = 4;
    v.MyBetRecords[1].dwRecordID = 77;
    v.MyBetsTab = 5;
    dlg->SendMessage(WM_QUERY_MY_BETS, 0, 0);
    EXPECT_TRUE(channel.sent.empty());
    EXPECT_EQ(v.MyBetRecords[1].dwRecordID, 77u);
    EXPECT_EQ(v.MyBetsCount, 0);
    EXPECT_EQ(v.MyBetsRequested, 1);
    EXPECT_FALSE(v.AcceptPrizeButtons[0]->isVisible());
}

// The record is three 16-bit words, low byte first: the lottery kind, the page and 11, which is
// also the number of text rows emptied here.
TEST_F(Requests, HistoryQueryAsksForThePageOfTheLotteryOnScreen)
{
    for (int kind = 1; kind <= 5; ++kind) {
        OnRoom(kind);
        CZuvGameClientView& v = View();
        // Page 258 is 0x0102 and so needs both bytes, sent as 2, 1. The small page 4 would not
        // reveal swapped or dropped bytes.
        v.HistoryPage = static_cast<uint16_t>(kind == 3 ? 258 : 4);
        v.HistoryCount = 11;
        for (int i = 0; i < 11; ++i)
            v.HistoryIssueTexts[i] = v.HistoryNumberTexts[i] = v.HistoryExtraTexts[i] = "x";
        dlg->SendMessage(WM_QUERY_DRAW_HISTORY, 0, 0);
        // The loop never clears the channel, so this count also relies on OnRoom starting each
        // round with nothing sent.
        ASSERT_EQ(channel.sent.size(), 1u);
        const Bytes expected = kind == 3 ? Bytes{3, 0, 2, 1, 11, 0} : Bytes{static_cast<unsigned char>(kind), 0, 4, 0, 11, 0};
        EXPECT_EQ(Last(12).bytes, expected) << kind;
        EXPECT_EQ(v.HistoryCount, 0);
        for (int i = 0; i < 11; ++i) {
            EXPECT_TRUE(v.HistoryIssueTexts[i].IsEmpty());
            EXPECT_TRUE(v.HistoryNumberTexts[i].IsEmpty());
            EXPECT_TRUE(v.HistoryExtraTexts[i].IsEmpty());
        }
    }
}

// On pages 6, 7 and 0 there is no lottery to ask for. The count still drops to zero, yet the texts
// stay, unlike on the lottery pages, where they are emptied.
TEST_F(Requests, HistoryQueryOffTheLotteryPagesOnlyForgetsTheCount)
{
    OnRoom(10);
    CZuvGameClientView& v = View();
    for (int page : {6, 7, 0}) {
        v.SetViewKind(page);
        v.HistoryCount = 5;
        v.HistoryIssueTexts[0] = "2026001";
        dlg->SendMessage(WM_QUERY_DRAW_HISTORY, 0, 0);
        EXPECT_TRUE(channel.sent.empty()) << page;
        EXPECT_EQ(v.HistoryCount, 0);
        EXPECT_EQ(v.HistoryIssueTexts[0], "2026001");
    }
}

// The record is a kind byte, three zero bytes and the 32-bit record number, low byte first. Row 6
// holds 0x01020306, so it ends in 06 03 02 01. The kind per tab is the code the bets query uses:
// 3, 2, 4, 1.
TEST_F(Requests, ClaimNamesTheRecordOfTheButtonUnderThePointer)
{
    OnRoom(10);
    CZuvGameClientView& v = View();
    ShowClaimButtons(v);
    for (int i = 0; i < 10; ++i)
        v.MyBetRecords[i].dwRecordID = 0x01020300u + static_cast<DWORD>(i);
    const struct {
        int tab;
        unsigned char kind;
    } tabs[] = {{0, 3}, {1, 2}, {2, 4}, {3, 1}};
    for (const auto& t : tabs) {
        v.MyBetsTab = static_cast<uint16_t>(t.tab);
        PointerOn(v.AcceptPrizeButtons[6]);
        dlg->SendMessage(WM_CLAIM_PRIZE, 0, 0);
        PointerOff(v.AcceptPrizeButtons[6]);
        EXPECT_EQ(v.ClaimRow, 6);
        EXPECT_EQ(Last(13).bytes, (Bytes{t.kind, 0, 0, 0, 0x06, 0x03, 0x02, 0x01})) << t.tab;
    }
}

// ClaimRow keeps the last hovered row, so a second claim with no hover repeats row 8 and its
// record 508. Row 2 has its own number, so that a claim for the wrong row would show.
TEST_F(Requests, ClaimWithoutAButtonUnderThePointerNamesThePreviousRow)
{
    OnRoom(10);
    CZuvGameClientView& v = View();
    ShowClaimButtons(v);
    v.MyBetRecords[2].dwRecordID = 502;
    v.MyBetRecords[8].dwRecordID = 508;
    v.MyBetsTab = 1;
    PointerOn(v.AcceptPrizeButtons[8]);
    dlg->SendMessage(WM_CLAIM_PRIZE, 0, 0);
    PointerOff(v.AcceptPrizeButtons[8]);
    dlg->SendMessage(WM_CLAIM_PRIZE, 0, 0);
    ASSERT_EQ(channel.sent.size(), 2u);
    ReceiveMessage claim;
    ASSERT_TRUE(protocol::DecodeReceiveMessage(channel.sent[1].bytes, claim));
    EXPECT_EQ(claim.dwRecordID, 508u);
    EXPECT_EQ(v.ClaimRow, 8);

    // A hidden button is never under the pointer.
    PointerOn(v.AcceptPrizeButtons[2]);
    // Hidden only after the pointer has entered, so the claim must notice the visibility itself
    // and leave ClaimRow at 8 instead of moving it to 2.
    v.AcceptPrizeButtons[2]->setVisible(false);
    dlg->SendMessage(WM_CLAIM_PRIZE, 0, 0);
    EXPECT_EQ(v.ClaimRow, 8);
}

// The hovered row is still noted in ClaimRow; only the sending is dropped. Tab 4 can be queried,
// with code 5, but has no claim, while 5 and 100 are no tabs at all.
TEST_F(Requests, NoClaimLeavesFromThePaiLieSanTabOrAnUnknownTab)
{
    OnRoom(10);
    CZuvGameClientView& v = View();
    ShowClaimButtons(v);
    PointerOn(v.AcceptPrizeButtons[4]);
    for (int tab : {4, 5, 100}) {
        v.MyBetsTab = static_cast<uint16_t>(tab);
        dlg->SendMessage(WM_CLAIM_PRIZE, 0, 0);
        EXPECT_EQ(v.ClaimRow, 4);
    }
    EXPECT_TRUE(channel.sent.empty());
}

// The record has 22 bytes: the kind in two bytes, then a text field of 20 filled up with zeros.
// The last case has 24 characters and is cut to 19, which leaves room for the closing zero. Kind 5
// sends an empty field although an issue is set.
TEST_F(Requests, IssueBetsQueryNamesTheLastIssueExceptOnPaiLieSan)
{
    const struct {
        int kind;
        const char* issue;
        const char* sent;
    } cases[] = {{1, "2026353", "2026353"},
                 {2, "20261219042", "20261219042"},
                 {3, "20261219595", "20261219595"},
                 {4, "2026121921", "2026121921"},
                 {5, "2026352", ""},
                 {2, "123456789012345678901234", "1234567890123456789"}};
    for (const auto& c : cases) {
        OnRoom(c.kind);
        dlg->LastIssueText = c.issue;
        dlg->SendMessage(WM_QUERY_ISSUE_BETS, 0, 0);
        const Bytes& bytes = Last(14).bytes;
        ASSERT_EQ(bytes.size(), 22u);
        EXPECT_EQ(bytes[0], c.kind);
        EXPECT_EQ(bytes[1], 0);
        std::string expected(c.sent);
        // Padding the expected text to the full field makes the comparison cover the zeros behind
        // the issue as well.
        expected.resize(20, '\0');
        EXPECT_EQ(std::string(bytes.begin() + 2, bytes.end()), expected) << c.kind << " " << c.issue;
    }
}

// Both buttons start disabled, so kinds 1, 3 and 4 must switch them on, while kinds 2 and 5 must
// leave them off.
TEST_F(Requests, IssueBetsQueryEnablesTheReBetButtonsOfThreeLotteriesOnly)
{
    for (int kind = 1; kind <= 5; ++kind) {
        OnRoom(kind);
        CScrollWnd& list = View().BetListWnd;
        list.setVisible(true);   // as the view shows it with the query
        list.ContinueButton->setEnabled(false);
        list.MultiplyButton->setEnabled(false);
        dlg->SendMessage(WM_QUERY_ISSUE_BETS, 0, 0);
        const bool enabled = kind == 1 || kind == 3 || kind == 4;
        EXPECT_EQ(list.ContinueButton->isEnabled(), enabled) << kind;
        EXPECT_EQ(list.MultiplyButton->isEnabled(), enabled) << kind;
    }
}

// Page 3 sends its query and page 7 sends none, but the list has to be empty after either, so the
// clearing must not depend on the sending.
TEST_F(Requests, IssueBetsQueryEmptiesTheListEvenOffTheLotteryPages)
{
    for (int page : {3, 7}) {
        OnRoom(3);
        CZuvGameClientView& v = View();
        v.SetViewKind(page);
        CScrollWnd& list = v.BetListWnd;
        CBoxWnd& rows = *list.BoxWnd;
        // Fills all twenty rows in every place a row lives: the bet table, the row index, the
        // delete buttons and both sets of cell texts. Each is checked separately below.
        for (int r = 0; r < 20; ++r) {
            list.BetTable[r].nBetCount = r + 1;
            list.BetTable[r].szNumbers[0] = '1';
            rows.RowIndex[r] = r;
            rows.DeleteButtons[r]->setVisible(true);
            for (int c = 0; c < 3; ++c)
                rows.MadeCell(r, c) = rows.ShownCell(r, c) = "cell";
        }
        rows.RowCount = 20;
        dlg->SendMessage(WM_QUERY_ISSUE_BETS, 0, 0);
        EXPECT_EQ(channel.sent.size(), page == 3 ? 1u : 0u);
        const tagBetRow empty{};
        for (int r = 0; r < 20; ++r) {
            EXPECT_EQ(std::memcmp(&list.BetTable[r], &empty, sizeof empty), 0) << r;
            EXPECT_EQ(rows.RowIndex[r], 0);
            EXPECT_FALSE(rows.DeleteButtons[r]->isVisible());
            for (int c = 0; c < 3; ++c) {
                EXPECT_TRUE(rows.MadeCell(r, c).IsEmpty());
                EXPECT_TRUE(rows.ShownCell(r, c).IsEmpty());
            }
        }
        // The emptied list counts no rows, so its answer cannot add to old ones.
        EXPECT_EQ(rows.RowCount, 0);
    }
}

// Readiness is counted on its own by the channel and leaves no record among the sent ones.
TEST_F(Requests, ReadinessGoesThroughTheFrameWithNoData)
{
    OnRoom(2);
    dlg->SendMessage(WM_SEND_READY, 0, 0);
    EXPECT_EQ(channel.ready, 1);
    EXPECT_TRUE(channel.sent.empty());
}

} // namespace
