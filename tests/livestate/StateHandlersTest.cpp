// The dialog's handlers of the lottery state: session time, kind info (the
// latest draw and its winners), issue start, issue number and odds table.
#include "tests/livestate/LiveStateFixture.h"

#include <array>
#include <functional>

#include "tests/support/RecordingGraphics.h"

namespace {

using StateHandlers = LiveStateTest;

// ---- Session time ---------------------------------------------------------------

TEST_F(StateHandlers, SessionTimeLandsOnTheChongqingPanelWhateverThePage)
{
    Room(1);
    // With the 3D page on screen, a handler that wrote to the current page's panel would fail the
    // Chongqing checks below.
    View().SetViewKind(VIEW_3DCAI);
    EXPECT_TRUE(Deliver(SUB_S_SESSION_TIME, SessionTime(0x1234, 7200)));
    EXPECT_EQ(dlg->SessionTag, 0x1234);
    EXPECT_EQ(View().PanelChongQing.MatchEndCountdown, 7200);
    EXPECT_TRUE(View().IsTimerRunning(IDT_MATCH_END));
    // The period is looked up by window pointer and timer id. The cast passes the view as its
    // ZuvHgeWindow base, whose address can differ from the view's own when a class has several
    // bases.
    EXPECT_EQ(TimerService::Instance().Period(static_cast<ZuvHgeWindow*>(&View()), IDT_MATCH_END), 1000u);
}

TEST_F(StateHandlers, SessionTimeOfAnotherSizeChangesNothing)
{
    Room(2);
    std::vector<BYTE> good = SessionTime(7, 100);
    // These lengths lie on both sides of 8. A longer copy still starts with the valid bytes and is
    // padded with zeros, so nothing but its length can get it refused.
    for (size_t size : {0u, 4u, 7u, 9u, 10u}) {
        std::vector<BYTE> bytes = good;
        bytes.resize(size, 0);
        EXPECT_FALSE(Deliver(SUB_S_SESSION_TIME, bytes)) << size;
    }
    // A refused message that had been partly stored would leave 7 here or 100 in the countdown, so
    // both must still hold the zero they started with.
    EXPECT_EQ(dlg->SessionTag, 0);
    EXPECT_EQ(View().PanelChongQing.MatchEndCountdown, 0);
    EXPECT_FALSE(View().IsTimerRunning(IDT_MATCH_END));
}

// ---- Kind info --------------------------------------------------------------------

TEST_F(StateHandlers, KindInfoReadsTheDrawWithEachLotterysFormats)
{
    Room(2);
    // One reply and the values it must leave in the panel of its lottery. Lotteries that draw
    // three digits use the first three entries of digits; the other two stay 0 and are not
    // compared.
    struct Case {
        int kind;
        const char* issue;
        const char* numbers;
        std::array<int, 2> issueFields;   // DrawnIssue (0), or DrawnIssueDate and DrawnIssueSeq
        std::array<int, 5> digits;
    };
    // Kinds 1 and 5 read the issue as one number. Kinds 2 and 3 split it into eight date digits
    // and three sequence digits, so "20150105005" gives 20150105 and 5. Kind 4 has a two-digit
    // sequence: "2015123107" gives 20151231 and 7.
    const Case cases[] = {
        {1, "2015355", "1,2,3", {2015355, 0}, {1, 2, 3, 0, 0}},
        {2, "20150105005", "9,8,7,6,5", {20150105, 5}, {9, 8, 7, 6, 5}},
        {3, "20150105600", "0,1,0,1,0", {20150105, 600}, {0, 1, 0, 1, 0}},
        {4, "2015123107", "4,5,6", {20151231, 7}, {4, 5, 6, 0, 0}},
        {5, "15123", "7,7,0", {15123, 0}, {7, 7, 0, 0, 0}},
    };
    // The cases share one view and nothing is reset between them. The two checks after the loop
    // depend on that, since they look for draws left by earlier cases.
    for (const Case& c : cases) {
        View().SetViewKind(c.kind);
        EXPECT_TRUE(Deliver(SUB_S_KIND_INFO, KindInfo(c.issue, c.numbers))) << c.kind;
        CZuvGameClientView& v = View();
        // The panels are separate members with differing issue fields, so each kind needs its own
        // comparison.
        switch (c.kind) {
        case 1:
            EXPECT_EQ(v.Panel3D.DrawnIssue, c.issueFields[0]);
            EXPECT_EQ(std::vector<int>(v.Panel3D.DrawnDigits, v.Panel3D.DrawnDigits + 3),
                      std::vector<int>(c.digits.begin(), c.digits.begin() + 3));
            break;
        case 2:
            EXPECT_EQ(v.PanelChongQing.DrawnIssueDate, c.issueFields[0]);
            EXPECT_EQ(v.PanelChongQing.DrawnIssueSeq, c.issueFields[1]);
            EXPECT_EQ(std::vector<int>(v.PanelChongQing.DrawnDigits, v.PanelChongQing.DrawnDigits + 5),
                      std::vector<int>(c.digits.begin(), c.digits.end()));
            break;
        case 3:
            EXPECT_EQ(v.PanelZuvShiShiCai.DrawnIssueDate, c.issueFields[0]);
            EXPECT_EQ(v.PanelZuvShiShiCai.DrawnIssueSeq, c.issueFields[1]);
            EXPECT_EQ(std::vector<int>(v.PanelZuvShiShiCai.DrawnDigits, v.PanelZuvShiShiCai.DrawnDigits + 5),
                      std::vector<int>(c.digits.begin(), c.digits.end()));
            break;
        case 4:
            EXPECT_EQ(v.PanelShangHai.DrawnIssueDate, c.issueFields[0]);
            EXPECT_EQ(v.PanelShangHai.DrawnIssueSeq, c.issueFields[1]);
            EXPECT_EQ(std::vector<int>(v.PanelShangHai.DrawnDigits, v.PanelShangHai.DrawnDigits + 3),
                      std::vector<int>(c.digits.begin(), c.digits.begin() + 3));
            break;
        case 5:
            EXPECT_EQ(v.PanelPaiLS.DrawnIssue, c.issueFields[0]);
            EXPECT_EQ(std::vector<int>(v.PanelPaiLS.DrawnDigits, v.PanelPaiLS.DrawnDigits + 3),
                      std::vector<int>(c.digits.begin(), c.digits.begin() + 3));
            break;
        }
    }
    // Each reply went to the page on screen only: the Chongqing draw is still its own.
    EXPECT_EQ(View().PanelChongQing.DrawnIssueSeq, 5);
    // The first case stored this issue, and the four replies that followed on other pages have not
    // replaced it.
    EXPECT_EQ(View().Panel3D.DrawnIssue, 2015355);
}

TEST_F(StateHandlers, KindInfoUsesTheDrawAndTenWinnersOfFifteenRecords)
{
    Room(2);
    View().SetViewKind(VIEW_CHONGQING);
    std::vector<std::pair<std::string, std::string>> winners;
    // The draw record and these fourteen winners make fifteen records. Counting from 1 gives
    // winner i the same index as its record.
    for (int i = 1; i <= 14; ++i)
        winners.push_back({"玩家" + std::to_string(i), std::to_string(i * 1000)});
    EXPECT_TRUE(Deliver(SUB_S_KIND_INFO, KindInfo("20150105005", "1,2,3,4,5", winners)));
    const CChongQingShiShiCai& p = View().PanelChongQing;
    EXPECT_TRUE(p.WinnerLines[0].IsEmpty());
    // Name and amount both carry i, so a shift by one record would show in either. For i = 3 the
    // line is 恭喜玩家3获得3000金币.
    for (int i = 1; i <= 10; ++i) {
        CString expected;
        expected.Format("恭喜玩家%d获得%d金币", i, i * 1000);
        EXPECT_EQ(p.WinnerLines[i], expected) << i;
    }
}

TEST_F(StateHandlers, KindInfoCountsWholeRecordsAndAnEmptyReplyStillClearsTheWinners)
{
    Room(4);
    View().SetViewKind(VIEW_SHANGHAI);
    std::vector<BYTE> bytes = KindInfo("2015123107", "4,5,6", {{"甲", "500"}, {"乙", "600"}});
    // The cut below counts in whole records, so the message must first be known to hold exactly
    // three: the draw, 甲 and 乙.
    ASSERT_EQ(bytes.size(), 3 * kKindInfoSize);
    bytes.resize(2 * kKindInfoSize + 6);   // two records and six bytes left over
    EXPECT_TRUE(Deliver(SUB_S_KIND_INFO, bytes));
    CShangHaiCaiZirpa& p = View().PanelShangHai;
    EXPECT_EQ(p.WinnerLines[1], "恭喜甲获得500金币");
    // Of 乙 just six bytes are left. An incomplete record counts as none, so the line stays empty
    // instead of showing a half-read name.
    EXPECT_TRUE(p.WinnerLines[2].IsEmpty());
    EXPECT_EQ(p.DrawnIssueSeq, 7);

    // An empty reply is zero whole records, which is a valid length, so the handler accepts it and
    // goes on to clear the winners.
    EXPECT_TRUE(Deliver(SUB_S_KIND_INFO, {}));
    for (const CString& line : p.WinnerLines)
        EXPECT_TRUE(line.IsEmpty());
    EXPECT_EQ(p.DrawnIssueSeq, 7);   // no draw record: the last draw stays
}

TEST_F(StateHandlers, KindInfoTextsThatDoNotParseLeaveTheirFields)
{
    Room(2);
    View().SetViewKind(VIEW_CHONGQING);
    // A draw that parses goes in first, so that the fields have known values to keep: date
    // 20150105, sequence 5 and digits 1 to 5.
    ASSERT_TRUE(Deliver(SUB_S_KIND_INFO, KindInfo("20150105005", "1,2,3,4,5")));
    // An empty draw text (not drawn yet) and an issue without digits.
    EXPECT_TRUE(Deliver(SUB_S_KIND_INFO, KindInfo("第期", "")));
    // The reference is to the panel itself, so the checks after the last message below read the
    // new values through it.
    const CChongQingShiShiCai& p = View().PanelChongQing;
    EXPECT_EQ(p.DrawnIssueDate, 20150105);
    EXPECT_EQ(p.DrawnIssueSeq, 5);
    EXPECT_EQ(p.DrawnDigits[4], 5);
    // Texts that fill their whole field (no terminator) are read within it.
    std::vector<BYTE> bytes = KindInfo("", "");
    // The issue text takes bytes 2 to 21 and the draw text bytes 22 to 41. Overwriting all twenty
    // bytes of a field removes its terminating NUL.
    std::memset(bytes.data() + 2, '7', 20);
    std::memset(bytes.data() + 22, '8', 20);
    EXPECT_TRUE(Deliver(SUB_S_KIND_INFO, bytes));
    // Of the twenty sevens the first eight become the date and the next three the sequence; the
    // remaining nine are not used.
    EXPECT_EQ(p.DrawnIssueDate, 77777777);
    EXPECT_EQ(p.DrawnIssueSeq, 777);
}

TEST_F(StateHandlers, KindInfoOnPagesWithoutALotteryChangesNothing)
{
    Room(2);
    View().SetViewKind(VIEW_CHONGQING);
    // A draw and one winner are stored while a lottery page is shown, so that a change made from
    // the other pages could be seen.
    ASSERT_TRUE(Deliver(SUB_S_KIND_INFO, KindInfo("20150105005", "1,2,3,4,5", {{"甲", "1"}})));
    for (int page : {VIEW_KUAISAN, VIEW_MYGUESS}) {
        View().SetViewKind(page);
        // The message is well formed, so the handler returns true even though there is no panel to
        // put it in. False is kept for messages of a wrong size.
        EXPECT_TRUE(Deliver(SUB_S_KIND_INFO, KindInfo("20150105009", "9,9,9,9,9")));
        // On a lottery page an empty reply clears the winner lines. Here it must not, which the
        // check of WinnerLines[1] at the end confirms.
        EXPECT_TRUE(Deliver(SUB_S_KIND_INFO, {}));
    }
    EXPECT_EQ(View().PanelChongQing.DrawnIssueSeq, 5);
    EXPECT_EQ(View().PanelChongQing.WinnerLines[1], "恭喜甲获得1金币");
}

// ---- Issue start ---------------------------------------------------------------------

TEST_F(StateHandlers, IssueStartWritesTheIssueAndStartsTheLotterysCountdown)
{
    Room(2);
    // The panels differ in type and in the issue fields they have, so a case brings functions that
    // pick the values out of its panel. The parts function returns a pointer to the first of four
    // countdown numbers.
    struct Case {
        int kind;
        const char* issue;
        unsigned timer;
        std::function<std::vector<int>(CZuvGameClientView&)> fields;
        std::vector<int> expected;
        std::function<const int32_t*(CZuvGameClientView&)> parts;
    };
    // The 3D panel keeps the whole number and also its last three digits: 2015356 and 356. The
    // three dated lotteries store date and sequence, with the sequence repeated in IssueSeqShown.
    // Pai Lie San has a single number.
    const Case cases[] = {
        {1, "2015356", IDT_CLOSE_3DCAI, [](CZuvGameClientView& v) { return std::vector<int>{v.Panel3D.IssueNumber, v.Panel3D.IssueSeq}; },
         {2015356, 356}, [](CZuvGameClientView& v) { return v.Panel3D.CountdownParts; }},
        {2, "20150105006", IDT_CLOSE_CHONGQING,
         [](CZuvGameClientView& v) { auto& p = v.PanelChongQing; return std::vector<int>{p.IssueDate, p.IssueSeq, p.IssueSeqShown}; },
         {20150105, 6, 6}, [](CZuvGameClientView& v) { return v.PanelChongQing.CountdownParts; }},
        {3, "20150105596", IDT_CLOSE_ZUVSHISHICAI,
         [](CZuvGameClientView& v) { auto& p = v.PanelZuvShiShiCai; return std::vector<int>{p.IssueDate, p.IssueSeq, p.IssueSeqShown}; },
         {20150105, 596, 596}, [](CZuvGameClientView& v) { return v.PanelZuvShiShiCai.CountdownParts; }},
        {4, "2015123122", IDT_CLOSE_SHANGHAI,
         [](CZuvGameClientView& v) { auto& p = v.PanelShangHai; return std::vector<int>{p.IssueDate, p.IssueSeq, p.IssueSeqShown}; },
         {20151231, 22, 22}, [](CZuvGameClientView& v) { return v.PanelShangHai.CountdownParts; }},
        {5, "15123", IDT_CLOSE_PAILS, [](CZuvGameClientView& v) { return std::vector<int>{v.PanelPaiLS.IssueNumber}; },
         {15123}, [](CZuvGameClientView& v) { return v.PanelPaiLS.CountdownParts; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        View().SetViewKind(c.kind);
        // These values are planted before the message, so that it is visible which of them the
        // handler replaces and, for kind 5, that it leaves them as they are.
        dlg->LastIssueText = "before";
        View().IssuePicker.CurrentIssueText = "picker";
        View().IssuePicker.ChosenIssueText = "chosen";
        View().IssuePicker.IssueChosen = 1;
        View().PreBetIssueChosen = 1;
        // 1 day, 2 hours, 3 minutes and 45 seconds.
        EXPECT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart(c.issue, "last", 93825)));
        EXPECT_EQ(c.fields(View()), c.expected);
        const int32_t* parts = c.parts(View());
        // The parts run from the smallest unit up: seconds, minutes, hours, days. 93825 is 1 *
        // 86400 + 2 * 3600 + 3 * 60 + 45.
        EXPECT_EQ(std::vector<int>(parts, parts + 4), (std::vector<int>{45, 3, 2, 1}));
        EXPECT_TRUE(View().IsTimerRunning(c.timer));
        EXPECT_EQ(TimerService::Instance().Period(static_cast<ZuvHgeWindow*>(&View()), c.timer), 1000u);
        // A new issue moves the picker back to the current one: both texts become the issue of the
        // message, and the flags that marked a player's own choice are cleared.
        if (c.kind != 5) {
            EXPECT_EQ(View().IssuePicker.CurrentIssueText, c.issue);
            EXPECT_EQ(View().IssuePicker.ChosenIssueText, c.issue);
            EXPECT_EQ(View().IssuePicker.IssueChosen, 0);
            EXPECT_EQ(View().PreBetIssueChosen, 0);
            // The second text of the message, the previous issue, is kept in the dialog and not in
            // the view.
            EXPECT_EQ(dlg->LastIssueText, "last");
        } else {
            // Pai Lie San has no picker and no previous issue to ask about.
            EXPECT_EQ(View().IssuePicker.CurrentIssueText, "picker");
            EXPECT_EQ(View().IssuePicker.ChosenIssueText, "chosen");
            EXPECT_EQ(View().IssuePicker.IssueChosen, 1);
            EXPECT_EQ(dlg->LastIssueText, "before");
        }
    }
}

TEST_F(StateHandlers, IssueStartCountdownIsStoredWhateverItsValue)
{
    Room(2);
    View().SetViewKind(VIEW_CHONGQING);
    // Zero, a negative number and the largest int32_t are all accepted. The handler does not clamp
    // them, and it starts the timer even when no time is left.
    for (int32_t seconds : {0, -5, 1, 2147483647}) {
        // SUB_S_ISSUE_START2 takes the same message layout as SUB_S_ISSUE_START; the check after
        // the loop uses the other of the two.
        EXPECT_TRUE(Deliver(SUB_S_ISSUE_START2, IssueStart("20150105006", "20150105005", seconds))) << seconds;
        EXPECT_EQ(View().PanelChongQing.CloseCountdown, seconds);
        EXPECT_TRUE(View().IsTimerRunning(IDT_CLOSE_CHONGQING)) << seconds;
    }
    // Past the close the countdown shows 0, not its magnitude.
    ASSERT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart("20150105006", "20150105005", -3725)));
    const int32_t* parts = View().PanelChongQing.CountdownParts;
    // The magnitude of -3725 would be 1 hour, 2 minutes and 5 seconds, shown as {5, 2, 1, 0}.
    EXPECT_EQ(std::vector<int>(parts, parts + 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(StateHandlers, TheClosedFlagRulesBettingOnChongqingOnly)
{
    Room(2);
    View().SetViewKind(VIEW_CHONGQING);
    CChongQingShiShiCai& p = View().PanelChongQing;
    // The button is dereferenced in the loop, so the test has to stop here if it was not created.
    ASSERT_NE(View().bt_BetOK, nullptr);
    // Any nonzero byte closes the betting, hence 0x80 next to 1. Each closing value is followed by
    // 0, which checks reopening as well and leaves Chongqing open for the second half of the test.
    for (BYTE closed : {BYTE(1), BYTE(0), BYTE(0x80), BYTE(0)}) {
        EXPECT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart("20150105006", "20150105005", 60, closed)));
        // The view keeps the byte as it was sent, so 0x80 stays 0x80, while the panel turns it
        // into 0 or 1.
        EXPECT_EQ(View().ChongQingClosed, closed);
        EXPECT_EQ(p.BettingClosed, closed ? 1 : 0);
        EXPECT_EQ(p.BetAllowed, closed ? 0 : 1);
        EXPECT_EQ(View().bt_BetOK->isEnabled(), closed == 0);
    }
    // On another lottery's page the flag is not read.
    View().SetViewKind(VIEW_ZUVSHISHICAI);
    // The flag is 1 here and Chongqing was left open, so a handler that read it on this page would
    // close the betting and disable the button.
    EXPECT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart("20150105596", "20150105595", 60, 1)));
    EXPECT_EQ(View().ChongQingClosed, 0);
    EXPECT_EQ(p.BettingClosed, 0);
    EXPECT_TRUE(View().bt_BetOK->isEnabled());
}

TEST_F(StateHandlers, IssueStartOfAnotherSizeOrOnAPageWithoutALotteryChangesNothing)
{
    Room(2);
    View().SetViewKind(VIEW_CHONGQING);
    // The closed flag is set in this message, so if a refused or dropped copy were stored after
    // all, ChongQingClosed would show it.
    std::vector<BYTE> good = IssueStart("20150105006", "20150105005", 60, 1);
    const CString pickerBefore = View().IssuePicker.CurrentIssueText;
    const int32_t dateBefore = View().PanelChongQing.IssueDate;
    // 47 and 49 are one byte off the message's 48, and 96 is twice its length. A message followed
    // by more bytes is refused too, not read as far as it is needed.
    for (size_t size : {0u, 47u, 49u, 96u}) {
        std::vector<BYTE> bytes = good;
        bytes.resize(size, 0);
        EXPECT_FALSE(Deliver(SUB_S_ISSUE_START, bytes)) << size;
        EXPECT_FALSE(Deliver(SUB_S_ISSUE_START2, bytes)) << size;
    }
    for (int page : {VIEW_KUAISAN, VIEW_MYGUESS}) {
        View().SetViewKind(page);
        // As with the kind info, a page without a lottery accepts a message of the right size and
        // drops it.
        EXPECT_TRUE(Deliver(SUB_S_ISSUE_START, good));
    }
    EXPECT_EQ(View().PanelChongQing.IssueDate, dateBefore);
    EXPECT_EQ(View().ChongQingClosed, 0);
    EXPECT_EQ(View().IssuePicker.CurrentIssueText, pickerBefore);
    EXPECT_TRUE(dlg->LastIssueText.IsEmpty());
    // The count covers the whole timer service, so no countdown was started for any lottery, not
    // just for Chongqing.
    EXPECT_EQ(TimerService::Instance().Count(), 0u);
}

TEST_F(StateHandlers, IssueTextThatDoesNotParseLeavesTheIssueFields)
{
    Room(4);
    View().SetViewKind(VIEW_SHANGHAI);
    // This start stores date 20151231 and sequence 22, the values that the next text must leave in
    // place.
    ASSERT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart("2015123122", "2015123121", 60)));
    EXPECT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart("下一期", "", 50)));
    EXPECT_EQ(View().PanelShangHai.IssueDate, 20151231);
    EXPECT_EQ(View().PanelShangHai.IssueSeq, 22);
    // The countdown is stored even though the issue text had no digits, so the two parts of the
    // message do not depend on each other.
    EXPECT_EQ(View().PanelShangHai.CloseCountdown, 50);
}

// ---- Issue number ----------------------------------------------------------------------

TEST_F(StateHandlers, IssueNumberIsAcceptedAtItsSizeAndShowsNothing)
{
    Room(2);
    tagIssueNumber r;
    r.szIssue.Set("20150105006");
    std::vector<BYTE> bytes = protocol::EncodeIssueNumber(r);
    const CString pickerBefore = View().IssuePicker.CurrentIssueText;
    const int32_t dateBefore = View().PanelChongQing.IssueDate;
    const int32_t seqBefore = View().PanelChongQing.IssueSeq;
    // The message names the issue 20150105006 and is accepted, yet neither the panel's issue
    // fields nor the picker take it over.
    EXPECT_TRUE(Deliver(SUB_S_ISSUE_NUMBER, bytes));
    EXPECT_EQ(View().PanelChongQing.IssueDate, dateBefore);
    EXPECT_EQ(View().PanelChongQing.IssueSeq, seqBefore);
    EXPECT_EQ(View().IssuePicker.CurrentIssueText, pickerBefore);
    // 20 and 22 lie on either side of 21, so a message that is short or long by one byte is
    // refused.
    for (size_t size : {0u, 20u, 22u}) {
        std::vector<BYTE> other = bytes;
        other.resize(size, 0);
        EXPECT_FALSE(Deliver(SUB_S_ISSUE_NUMBER, other)) << size;
    }
}

// ---- Odds table ------------------------------------------------------------------------

OddsTable GoodOdds()
{
    // All values set here lie inside the accepted ranges. Array entries differ from one another,
    // nDingWei being 1000, 2000 and 3000, so an entry copied to the wrong place fails a
    // comparison.
    OddsTable t;
    t.nDaXiao = 195;
    t.nDanZhu = 150;
    t.nLiangMa = 900;
    for (int i = 0; i < 3; ++i)
        t.nDingWei[i] = 1000 * (i + 1);
    for (int i = 0; i < 9; ++i)
        t.nZuSan[i] = 5000 + i;
    for (int i = 0; i < 6; ++i)
        t.nZuLiu[i] = 3000 + i;
    return t;
}

// A template, because the panels are different types that share these member names. PanelOdds must
// equal the table byte for byte. Two cells of OddsHundredths stand for the grid filled from it:
// 150 at [0][0] and 3000 at [2][2] for GoodOdds. The digit counts must be back at zero.
template <class Panel>
void ExpectPanelHoldsOdds(const Panel& p, const OddsTable& t, const char* name)
{
    SCOPED_TRACE(name);
    EXPECT_EQ(std::memcmp(&p.PanelOdds, &t, sizeof t), 0);
    EXPECT_EQ(p.OddsHundredths[0][0], t.nDanZhu);
    EXPECT_EQ(p.OddsHundredths[2][2], t.nDingWei[2]);
    for (int32_t count : p.DigitCounts)
        EXPECT_EQ(count, 0);
}

TEST_F(StateHandlers, AnAcceptedOddsTableReachesAllFivePanels)
{
    Room(1);
    View().SetViewKind(VIEW_3DCAI);
    // Nonzero counts are planted on two panels, one of them not on screen, to show that accepting
    // a table resets them.
    View().PanelShangHai.DigitCounts[3] = 7;
    View().Panel3D.DigitCounts[0] = 2;
    OddsTable t = GoodOdds();
    // A zero and a negative ceiling would be refused if they were held to the limits of the odds
    // values.
    t.nDaXiaoPermit = 0;
    t.nZuLiuPermit[5] = -1;   // ceilings are not checked
    EXPECT_TRUE(Deliver(SUB_S_ODDS_TABLE, protocol::EncodeOddsTable(t)));
    ExpectPanelHoldsOdds(View().Panel3D, t, "3D");
    ExpectPanelHoldsOdds(View().PanelChongQing, t, "Chongqing");
    ExpectPanelHoldsOdds(View().PanelZuvShiShiCai, t, "own");
    ExpectPanelHoldsOdds(View().PanelShangHai, t, "Shanghai");
    ExpectPanelHoldsOdds(View().PanelPaiLS, t, "Pai Lie San");
}

TEST_F(StateHandlers, AnOddsValueOutOfRangeRejectsTheWholeTable)
{
    Room(2);
    struct Case {
        const char* field;
        std::function<void(OddsTable&, int32_t)> set;
        int32_t value;
        bool accepted;
    };
    auto daXiao = [](OddsTable& t, int32_t v) { t.nDaXiao = v; };
    auto danZhu = [](OddsTable& t, int32_t v) { t.nDanZhu = v; };
    auto liangMa = [](OddsTable& t, int32_t v) { t.nLiangMa = v; };
    // For the arrays a middle, a last and a first entry are changed, so a check that looked at one
    // end only would miss a case.
    auto dingWei = [](OddsTable& t, int32_t v) { t.nDingWei[1] = v; };
    auto zuSan = [](OddsTable& t, int32_t v) { t.nZuSan[8] = v; };
    auto zuLiu = [](OddsTable& t, int32_t v) { t.nZuLiu[0] = v; };
    // The smallest accepted value is 1. nDaXiao may reach 200 itself, while the other upper limits
    // are exclusive: 2000 for nDanZhu and nLiangMa, 100000 for nDingWei and 20000 for nZuSan.
    const Case cases[] = {
        {"nDaXiao", daXiao, 1, true},       {"nDaXiao", daXiao, 200, true},   {"nDaXiao", daXiao, 201, false},
        {"nDaXiao", daXiao, 0, false},      {"nDaXiao", daXiao, -1, false},   {"nDanZhu", danZhu, 0, false},
        {"nDanZhu", danZhu, 1999, true},    {"nDanZhu", danZhu, 2000, false}, {"nLiangMa", liangMa, 1999, true},
        {"nLiangMa", liangMa, 2000, false}, {"nDingWei", dingWei, 99999, true},
        {"nDingWei", dingWei, 100000, false}, {"nZuSan", zuSan, 19999, true}, {"nZuSan", zuSan, 20000, false},
        {"nZuLiu", zuLiu, 1, true},         {"nZuLiu", zuLiu, 0, false},
        {"nZuLiu", zuLiu, INT32_MIN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        // Start each case from a known table, different from the one sent.
        OddsTable before = GoodOdds();
        // GoodOdds has 195 here and no case uses 100, so the table sent next differs from this one
        // in every case.
        before.nDaXiao = 100;
        ASSERT_TRUE(Deliver(SUB_S_ODDS_TABLE, protocol::EncodeOddsTable(before)));
        OddsTable t = GoodOdds();
        c.set(t, c.value);
        EXPECT_EQ(Deliver(SUB_S_ODDS_TABLE, protocol::EncodeOddsTable(t)), c.accepted);
        // After a refusal the earlier table must still be there complete. A handler that copied
        // fields while checking them would leave a mixture of the two.
        const OddsTable& expected = c.accepted ? t : before;
        EXPECT_EQ(std::memcmp(&View().PanelPaiLS.PanelOdds, &expected, sizeof expected), 0);
        EXPECT_EQ(std::memcmp(&View().PanelChongQing.PanelOdds, &expected, sizeof expected), 0);
    }
}

TEST_F(StateHandlers, AnOddsTableOfAnotherSizeIsReportedAndIgnored)
{
    Room(2);
    // This is a copy and not a reference, so it keeps the starting odds for the comparison after
    // the refused messages.
    const OddsTable defaults = View().PanelChongQing.PanelOdds;
    std::vector<BYTE> bytes = protocol::EncodeOddsTable(GoodOdds());
    // 167 and 169 are one byte off 168, and 164 and 172 are off by a whole 32-bit number.
    for (size_t size : {0u, 164u, 167u, 169u, 172u}) {
        std::vector<BYTE> other = bytes;
        other.resize(size, 0);
        // The counter keeps running, so it is read again before each message. A wrong size must
        // add exactly one report to it, and the valid table at the end must add none.
        const int reported = afx::AssertFailureCount();
        EXPECT_FALSE(Deliver(SUB_S_ODDS_TABLE, other)) << size;
        EXPECT_EQ(afx::AssertFailureCount(), reported + 1) << size;
    }
    EXPECT_EQ(std::memcmp(&View().PanelChongQing.PanelOdds, &defaults, sizeof defaults), 0);
    const int reported = afx::AssertFailureCount();
    EXPECT_TRUE(Deliver(SUB_S_ODDS_TABLE, bytes));
    EXPECT_EQ(afx::AssertFailureCount(), reported);
}

} // namespace

namespace {

// Outside input of any size and content on every page: decoded within its
// bytes, never past them (the sanitizer build watches), and the page still draws.
TEST_F(StateHandlers, GarbageOfAnySizeOnEveryPageIsReadWithinItsBytes)
{
    Room(2);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    uint32_t seed = 12345;
    auto next = [&seed]() {
        // The unsigned arithmetic wraps by definition. The top byte is returned because the low
        // bits of such a generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 24;
    };
    const WORD subs[] = {SUB_S_SESSION_TIME, SUB_S_KIND_INFO, SUB_S_ISSUE_START, SUB_S_ISSUE_START2,
                         SUB_S_ISSUE_NUMBER, SUB_S_ODDS_TABLE};
    // 8, 21, 48 and 168 fall between lengths refused in the tests above, so random content gets
    // beyond the size checks and into the decoding. 65535 is the largest length a WORD can hold.
    const size_t sizes[] = {0, 1, 7, 8, 21, 47, 48, 61, 62, 168, 700, 65535};
    testsupport::RecordingGraphics g{1000, 700};
    // Pages 1 to 5 show the lotteries; the last two take the paths without one.
    for (int page = 1; page <= 7; ++page) {
        View().SetViewKind(page);
        for (WORD sub : subs)
            for (size_t size : sizes) {
                // Digits, commas and high bytes, seldom a NUL.
                std::vector<BYTE> bytes(size);
                for (BYTE& b : bytes) {
                    const uint32_t r = next();
                    // Values below 150 give a digit, those up to 199 a comma, and the rest stay as
                    // they are. Thus 147 becomes '7' and 180 a comma. None of these is a zero
                    // byte, so texts run to the end of their fields.
                    b = r < 150 ? static_cast<BYTE>('0' + r % 10) : r < 200 ? ',' : static_cast<BYTE>(r);
                }
                // The result is ignored, since random bytes may be accepted or refused. What
                // matters is that the call returns.
                Deliver(sub, bytes);
            }
        // Time moves on before the drawing, so that countdowns started by random messages tick
        // with whatever values they were given.
        Advance(1000);
        g.clear();
        View().draw(&g);
    }
    // Random messages can carry negative countdowns, and the displayed parts must still be zero or
    // more.
    for (int32_t v : View().PanelChongQing.CountdownParts)
        EXPECT_GE(v, 0);
}

} // namespace
