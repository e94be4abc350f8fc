// The view's countdowns on the virtual clock: the split for display, the poll
// rhythm of each lottery, the next-issue request at 0, the close of betting
// with its notice, the bet list's last ten seconds, the match end and the two
// button guards.
#include "tests/livestate/LiveStateFixture.h"

#include <array>

#include "tests/support/RecordingGraphics.h"

namespace {

// Lets one case table drive every lottery by its number: 1 to 5 select the panel, its timer and
// its start call through the helpers below. A test puts a page on screen, calls Start, then moves
// the clock with Advance or RunCountdown and reads the panel. Nothing ticks by itself, so each
// expected second follows from the calls made.
class CountdownTimers : public LiveStateTest {
protected:
    void SetUp() override
    {
        // The base setup goes first: it makes dlg the application's main window, and View()
        // reaches the view through dlg.
        LiveStateTest::SetUp();
        Room(2);
    }

    // Returns a reference into the live panel, so Start can write the seconds and a test can read
    // them after a tick. Any kind outside 1 to 4 lands on PanelPaiLS.
    int32_t& Countdown(int kind)
    {
        CZuvGameClientView& v = View();
        switch (kind) {
        case 1: return v.Panel3D.CloseCountdown;
        case 2: return v.PanelChongQing.CloseCountdown;
        case 3: return v.PanelZuvShiShiCai.CloseCountdown;
        case 4: return v.PanelShangHai.CloseCountdown;
        default: return v.PanelPaiLS.CloseCountdown;
        }
    }
    // Points into the live panel: index 0 is seconds, 1 minutes, 2 hours, 3 days. A pointer taken
    // once shows the values of later ticks too.
    const int32_t* Parts(int kind)
    {
        CZuvGameClientView& v = View();
        switch (kind) {
        case 1: return v.Panel3D.CountdownParts;
        case 2: return v.PanelChongQing.CountdownParts;
        case 3: return v.PanelZuvShiShiCai.CountdownParts;
        case 4: return v.PanelShangHai.CountdownParts;
        default: return v.PanelPaiLS.CountdownParts;
        }
    }
    static unsigned TimerOf(int kind)
    {
        // The order must follow the kinds, since kind 1 reads index 0 and kind 5 index 4. Other
        // kinds must not be passed.
        static const unsigned ids[] = {IDT_CLOSE_3DCAI, IDT_CLOSE_CHONGQING, IDT_CLOSE_ZUVSHISHICAI,
                                       IDT_CLOSE_SHANGHAI, IDT_CLOSE_PAILS};
        return ids[kind - 1];
    }
    void Start(int kind, int32_t seconds)
    {
        // The seconds are stored before the start call because that call already splits them for
        // display; a test may read Parts without any tick in between.
        Countdown(kind) = seconds;
        switch (kind) {
        case 1: View().StartCountdown3D(); break;
        case 2: View().StartCountdownChongQing(); break;
        case 3: View().StartCountdownZuvShiShiCai(); break;
        case 4: View().StartCountdownShangHai(); break;
        default: View().StartCountdownPaiLS(); break;
        }
    }
    bool Running(unsigned id) { return View().IsTimerRunning(id); }

    // What was sent at which second left: (t, sub, kind).
    struct Sent {
        int32_t t;
        WORD sub;
        int kind;
        // Lets whole vectors of Sent be compared, so a missing, extra or misplaced request fails
        // the test.
        bool operator==(const Sent&) const = default;
    };
    // Ticks once a second until the countdown's timer stops or ticks run out.
    std::vector<Sent> RunCountdown(int kind, int ticks)
    {
        std::vector<Sent> out;
        // Drops requests recorded before the run, so that only what the ticks send is returned.
        TakeRequests();
        // The timer is checked before each tick, so a countdown that stops itself at 0 ends the
        // loop. The limit is for countdowns that run on below 0.
        for (int i = 0; i < ticks && Running(TimerOf(kind)); ++i) {
            Advance(1000);
            // The countdown is read after the tick, so a request sent while going from 1 to 0 is
            // recorded with t = 0.
            for (const Request& r : TakeRequests())
                out.push_back({Countdown(kind), r.sub, r.kind});
        }
        return out;
    }
};

TEST_F(CountdownTimers, SplitsSecondsIntoDaysHoursMinutesAndSeconds)
{
    struct Case {
        int32_t seconds;
        std::array<int32_t, 4> parts;   // seconds, minutes, hours, days
    };
    // The values sit on both sides of each carry. For example 93825 = 86400 + 2 * 3600 + 3 * 60 +
    // 45, which gives 1 day, 2 hours, 3 minutes and 45 seconds. The largest int32_t gives 24855
    // days and 11647 seconds, that is 3:14:07.
    const Case cases[] = {
        {0, {0, 0, 0, 0}},          {59, {59, 0, 0, 0}},        {60, {0, 1, 0, 0}},
        {3599, {59, 59, 0, 0}},     {3600, {0, 0, 1, 0}},       {86399, {59, 59, 23, 0}},
        {86400, {0, 0, 0, 1}},      {93825, {45, 3, 2, 1}},     {84120, {0, 22, 23, 0}},
        {2147483647, {7, 14, 3, 24855}},
        // Past the close: 0, not the magnitude.
        {-1, {0, 0, 0, 0}},         {-93825, {0, 0, 0, 0}},
    };
    for (int kind = 1; kind <= 5; ++kind) {
        for (const Case& c : cases) {
            Start(kind, c.seconds);
            // Read without moving the clock: the start itself has to fill the parts.
            const int32_t* p = Parts(kind);
            EXPECT_EQ((std::array<int32_t, 4>{p[0], p[1], p[2], p[3]}), c.parts) << kind << " " << c.seconds;
        }
    }
    // Each tick splits the new value.
    Start(2, 3601);
    // 3601 becomes 3600, exactly one hour; the next tick borrows through hours and minutes to
    // 59:59. The same pointer serves both checks.
    Advance(1000);
    const int32_t* p = Parts(2);
    EXPECT_EQ((std::array<int32_t, 4>{p[0], p[1], p[2], p[3]}), (std::array<int32_t, 4>{0, 0, 1, 0}));
    Advance(1000);
    EXPECT_EQ((std::array<int32_t, 4>{p[0], p[1], p[2], p[3]}), (std::array<int32_t, 4>{59, 59, 0, 0}));
}

TEST_F(CountdownTimers, EachLotteryPollsOnItsRhythmAndAsksForTheNextIssueOnItsOwnPage)
{
    struct Case {
        int kind;
        int page;
        int32_t start;
        std::vector<Sent> expected;
    };
    const WORD D = SUB_C_REQUEST_DRAW, I = SUB_C_REQUEST_ISSUE;
    // Each lottery has a row on its own page and one on another; only the issue request at 0
    // differs. Chongqing polls at multiples of 60 and Shanghai at multiples of 120, so 0 counts
    // for both. Kind 3 polls at a remainder of 55, as in 115 and 55, so 0 brings no poll. The
    // daily kinds 1 and 5 poll at 84120 and 84000 only.
    const Case cases[] = {
        {1, 1, 84125, {{84120, D, 1}, {84000, D, 1}, {0, I, 1}}},
        {1, 2, 84125, {{84120, D, 1}, {84000, D, 1}}},
        {5, 5, 84125, {{84120, D, 5}, {84000, D, 5}, {0, I, 5}}},
        {5, 7, 84125, {{84120, D, 5}, {84000, D, 5}}},
        // Chongqing and Shanghai: at 0 the issue request goes before the poll.
        {2, 2, 125, {{120, D, 2}, {60, D, 2}, {0, I, 2}, {0, D, 2}}},
        {2, 1, 125, {{120, D, 2}, {60, D, 2}, {0, D, 2}}},
        {3, 3, 125, {{115, D, 3}, {55, D, 3}, {0, I, 3}}},
        {3, 4, 125, {{115, D, 3}, {55, D, 3}}},
        {4, 4, 250, {{240, D, 4}, {120, D, 4}, {0, I, 4}, {0, D, 4}}},
        {4, 6, 250, {{240, D, 4}, {120, D, 4}, {0, D, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " on page " + std::to_string(c.page));
        View().SetViewKind(c.page);
        Start(c.kind, c.start);
        // Five ticks more than needed: a timer that missed its stop would go on to -5 and fail the
        // check for 0 below.
        std::vector<Sent> sent = RunCountdown(c.kind, c.start + 5);
        EXPECT_EQ(sent, c.expected);
        EXPECT_EQ(Countdown(c.kind), 0);
        EXPECT_FALSE(Running(TimerOf(c.kind)));   // stopped by its own tick at 0, whatever the page
        // Five further seconds without a request show that the stopped timer sends nothing more.
        Advance(5000);
        EXPECT_TRUE(TakeRequests().empty());
    }
}

TEST_F(CountdownTimers, ACountdownStartedAtZeroOrBelowRunsOnWithoutAskingForAnIssue)
{
    struct Case {
        int kind;
        int32_t start;
        std::vector<int32_t> polls;   // seconds left at which the draw is polled
    };
    // The first tick from 0 already gives -1, so the countdown never lands on 0, where it would
    // stop and ask for an issue. Chongqing and Shanghai still poll below 0, since -60 % 60 and
    // -120 % 120 are 0.
    const Case cases[] = {
        {1, 0, {}},
        {2, 0, {-60, -120, -180, -240}},
        {3, 0, {}},   // a negative remainder is never 55
        {4, -1, {-120, -240}},
        {5, -7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        View().SetViewKind(c.kind);
        Start(c.kind, c.start);
        // Chosen so that each row ends at -250: a start of -7 gets 243 ticks, a start of 0 gets
        // 250.
        std::vector<Sent> sent = RunCountdown(c.kind, 250 + c.start);
        std::vector<Sent> expected;
        for (int32_t t : c.polls)
            expected.push_back({t, SUB_C_REQUEST_DRAW, c.kind});
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(Countdown(c.kind), -250);
        EXPECT_TRUE(Running(TimerOf(c.kind)));
        const int32_t* p = Parts(c.kind);
        EXPECT_EQ((std::array<int32_t, 4>{p[0], p[1], p[2], p[3]}), (std::array<int32_t, 4>{0, 0, 0, 0}));
        // This timer is still running. Left alive, it would tick through the next row and mix its
        // polls into that row's requests.
        View().KillTimer(TimerOf(c.kind));
    }
}

TEST_F(CountdownTimers, ACountdownAtTheBottomOfTheRangeDoesNotWrapRound)
{
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        View().SetViewKind(kind);
        // One above the minimum: the first of the three ticks reaches INT32_MIN and the other two
        // must leave it there. Wrapping to a large positive value would start a false countdown.
        Start(kind, INT32_MIN + 1);
        std::vector<Sent> sent = RunCountdown(kind, 3);
        EXPECT_EQ(Countdown(kind), INT32_MIN);
        for (const Sent& s : sent)
            EXPECT_NE(s.sub, SUB_C_REQUEST_ISSUE);
        const int32_t* p = Parts(kind);
        EXPECT_EQ((std::array<int32_t, 4>{p[0], p[1], p[2], p[3]}), (std::array<int32_t, 4>{0, 0, 0, 0}));
        View().KillTimer(TimerOf(kind));
    }
    // The match time too: it ends at the first tick.
    ASSERT_TRUE(Deliver(SUB_S_SESSION_TIME, SessionTime(1, INT32_MIN)));
    // The match time is already at the minimum, so this tick must keep the value and still treat
    // the match as over.
    Advance(1000);
    EXPECT_EQ(View().PanelChongQing.MatchEndCountdown, INT32_MIN);
    EXPECT_TRUE(dlg->IsCloseRequested());
}

TEST_F(CountdownTimers, ANewIssueRestartsTheCountdown)
{
    View().SetViewKind(VIEW_CHONGQING);
    ASSERT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart("20150105006", "20150105005", 3)));
    Advance(1000);
    // Half a period after the first tick. If the old period went on, the tick due 500 ms later
    // would already take the new 90 down to 89.
    Advance(500);
    ASSERT_TRUE(Deliver(SUB_S_ISSUE_START2, IssueStart("20150105007", "20150105006", 90)));
    Advance(500);   // the period starts again from the new issue
    EXPECT_EQ(Countdown(2), 90);
    Advance(500);
    EXPECT_EQ(Countdown(2), 89);
}

TEST_F(CountdownTimers, TheCloseOfBettingRaisesTheNoticeOnlyWithPicks)
{
    struct Case {
        int kind;
        int page;
        BYTE picks;
        BYTE chongQingClosed;
        bool notice;
    };
    // The closed flag holds back the notice for Chongqing alone: kinds 3 and 4 still raise it with
    // the flag set. Picks are needed in every row, while the page on screen makes no difference to
    // the notice.
    const Case cases[] = {
        {2, 2, 1, 0, true},  {2, 2, 1, 1, false}, {2, 2, 0, 0, false}, {2, 1, 1, 0, true},
        {3, 3, 1, 0, true},  {3, 3, 0, 0, false}, {3, 5, 1, 0, true},  {3, 3, 1, 1, true},
        {4, 4, 1, 0, true},  {4, 4, 0, 0, false}, {4, 1, 1, 0, true},  {4, 7, 1, 1, true},
    };
    ASSERT_NE(View().NoticeButton, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " page " + std::to_string(c.page) + " picks " +
                     std::to_string(c.picks) + " closed " + std::to_string(c.chongQingClosed));
        View().SetViewKind(c.page);
        // The view is shared by all rows, so the flag and button left by one row are cleared
        // before the next.
        View().ClosingNoticeShown = 0;
        View().NoticeButton->setVisible(false);
        View().ChongQingClosed = c.chongQingClosed;
        // Only the panel under test gets picks; the others are emptied so that a notice can come
        // from no other lottery.
        View().PanelChongQing.HasPicks = c.kind == 2 ? c.picks : 0;
        View().PanelZuvShiShiCai.HasPicks = c.kind == 3 ? c.picks : 0;
        View().PanelShangHai.HasPicks = c.kind == 4 ? c.picks : 0;
        Start(c.kind, 2);
        std::vector<Sent> sent = RunCountdown(c.kind, 5);
        EXPECT_EQ(View().ClosingNoticeShown, c.notice ? 1 : 0);
        EXPECT_EQ(View().NoticeButton->isVisible(), c.notice);
        EXPECT_FALSE(Running(TimerOf(c.kind)));
        bool asked = false;
        for (const Sent& s : sent)
            asked = asked || s.sub == SUB_C_REQUEST_ISSUE;
        // The issue request depends on the page alone: it goes out without picks and without a
        // notice as well.
        EXPECT_EQ(asked, c.page == c.kind);
    }
}

TEST_F(CountdownTimers, TheCloseOfBettingOffItsPageHidesTheBetInputsOfThePageOnScreen)
{
    // The 3D page with its grid tab up; the Shanghai panel still holds picks
    // (its bet area is drawn only while its page is on screen).
    View().SetViewKind(VIEW_3DCAI);
    View().Panel3D.CurrentTab = 0;
    View().ShowBetInputs(true);
    // The cells must be on screen first, or the count of 0 after the close would prove nothing.
    ASSERT_EQ(VisibleGridCells(), 28);
    View().PanelShangHai.HasPicks = 1;
    Start(4, 1);
    std::vector<Sent> sent = RunCountdown(4, 3);
    EXPECT_EQ(sent, (std::vector<Sent>{{0, SUB_C_REQUEST_DRAW, 4}}));   // no issue request off its page
    EXPECT_EQ(View().ClosingNoticeShown, 1);
    EXPECT_TRUE(View().NoticeButton->isVisible());
    // Shanghai closed, yet the inputs hidden are those of the 3D page, because that is the page on
    // screen.
    EXPECT_EQ(VisibleGridCells(), 0);
    EXPECT_FALSE(View().CountEdit->isVisible());
    for (ZuvHgeEdit* edit : View().DigitCountEdits)
        EXPECT_FALSE(edit->isVisible());
}

TEST_F(CountdownTimers, TheClosedIssueIsTheCurrentIssueEvenAfterALaterOneWasChosen)
{
    // On its page: the current issue from the server, although the panel bets
    // on a later issue chosen in the picker.
    View().SetViewKind(VIEW_SHANGHAI);
    ASSERT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart("2015123122", "2015123121", 2)));
    // Set after the issue message so that the panel bets on a later issue than the server's when
    // the countdown ends.
    View().PanelShangHai.IssueDate = 20160101;
    View().PanelShangHai.IssueSeq = 3;
    RunCountdown(4, 3);
    // The issue text splits into an eight-digit date and a sequence: 2015123122 gives 20151231 and
    // 22. The Chongqing text below has three sequence digits, so 20150105005 gives 5.
    EXPECT_EQ(View().PanelShangHai.ClosedIssueDate, 20151231);
    EXPECT_EQ(View().PanelShangHai.ClosedIssueSeq, 22);
    // The notice's second line keeps the issue now bet on.
    EXPECT_EQ(View().PanelShangHai.IssueDate, 20160101);
    EXPECT_EQ(View().PanelShangHai.IssueSeq, 3);

    View().SetViewKind(VIEW_CHONGQING);
    ASSERT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart("20150105005", "20150105004", 1)));
    RunCountdown(2, 2);
    EXPECT_EQ(View().PanelChongQing.ClosedIssueDate, 20150105);
    EXPECT_EQ(View().PanelChongQing.ClosedIssueSeq, 5);

    // Off its page the picker speaks of another lottery: the panel's issue is named.
    View().PanelZuvShiShiCai.IssueDate = 20150106;
    View().PanelZuvShiShiCai.IssueSeq = 42;
    Start(3, 1);
    RunCountdown(3, 2);
    EXPECT_EQ(View().PanelZuvShiShiCai.ClosedIssueDate, 20150106);
    EXPECT_EQ(View().PanelZuvShiShiCai.ClosedIssueSeq, 42);
}

TEST_F(CountdownTimers, TheClosingNoticeNamesTheClosedIssueAndTheIssueBetOn)
{
    // Shanghai issue 22 is open; the player picks issue 2016010103 in the
    // picker to bet on in advance and still holds picks when betting closes.
    View().SetViewKind(VIEW_SHANGHAI);
    View().IssuePicker.Mode = VIEW_SHANGHAI;
    ASSERT_TRUE(Deliver(SUB_S_ISSUE_START, IssueStart("2015123122", "2015123121", 2)));
    CControlWnd& picker = View().IssuePicker;
    picker.ChosenIssueText = "2016010103期";
    picker.IssueChosen = 1;
    picker.HighlightRow = 0;
    // Turns the text chosen in the picker into the panel's date and sequence; the asserts below
    // make sure the choice took effect before betting closes.
    View().TakePreBetIssue();
    ASSERT_EQ(View().PanelShangHai.IssueDate, 20160101);
    ASSERT_EQ(View().PanelShangHai.IssueSeq, 3);
    // Without picks the close would raise no notice, and there would be nothing to draw.
    View().PanelShangHai.HasPicks = 1;
    RunCountdown(4, 3);
    ASSERT_EQ(View().ClosingNoticeShown, 1);

    testsupport::RecordingGraphics g{1000, 700};
    View().DrawNoticeBox(&g);
    // The notice puts date and sequence together again. Sequence 3 must come out as 03, or the
    // second line would not read 2016010103.
    EXPECT_TRUE(g.hasText("第 2015123122 期下注已截止，")) << ::testing::PrintToString(g.texts());
    EXPECT_TRUE(g.hasText("当前押注期数为第 2016010103 期")) << ::testing::PrintToString(g.texts());
}

TEST_F(CountdownTimers, TheBetListCountsTheLastTenSecondsOfChongqing)
{
    View().SetViewKind(VIEW_CHONGQING);
    CScrollWnd& list = View().BetListWnd;
    Start(2, 12);
    std::vector<std::array<int, 2>> seen;   // (soon, seconds) after each tick
    // Twelve ticks lead from 12 to 0; the thirteenth is spare, so a timer that did not stop would
    // add an entry.
    for (int i = 0; i < 13 && Running(IDT_CLOSE_CHONGQING); ++i) {
        Advance(1000);
        // The seconds count only while the list is closing soon, so -1 stands in for them
        // otherwise. The first tick leaves 11, the second 10, where the count begins.
        seen.push_back({list.ListClosingSoon, list.ListClosingSoon ? list.ListClosingSeconds : -1});
    }
    std::vector<std::array<int, 2>> expected = {{0, -1}, {1, 10}, {1, 9}, {1, 8}, {1, 7}, {1, 6},
                                                {1, 5},  {1, 4},  {1, 3}, {1, 2}, {1, 1}, {1, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(Running(IDT_CLOSE_CHONGQING));

    // Once the list says betting is closed it shows no seconds.
    list.ListBettingClosed = 1;
    Start(2, 5);
    // 4 seconds are left, well within the last ten, so only the closed flag can keep the count
    // away.
    Advance(1000);
    EXPECT_EQ(list.ListClosingSoon, 0);
    // Past the close the list says 0.
    list.ListBettingClosed = 0;
    Start(2, -3);
    // The countdown goes to -4, but the list must show 0 and not a negative number.
    Advance(1000);
    EXPECT_EQ(list.ListClosingSoon, 1);
    EXPECT_EQ(list.ListClosingSeconds, 0);
}

TEST_F(CountdownTimers, TheMatchEndNoticeComesUpInTheLastMinuteAndTheClientClosesAtZero)
{
    View().SetViewKind(VIEW_3DCAI);
    ZuvHgeButton* button = View().NoticeButton;
    CChongQingShiShiCai& p = View().PanelChongQing;
    ASSERT_TRUE(Deliver(SUB_S_SESSION_TIME, SessionTime(3, 62)));
    // Hidden by hand, so that a button seen after a tick was put up by that tick.
    button->setVisible(false);
    Advance(1000);
    EXPECT_EQ(p.MatchEndCountdown, 61);
    EXPECT_EQ(p.MatchEndNotice, 0);
    EXPECT_FALSE(button->isVisible());
    Advance(1000);
    EXPECT_EQ(p.MatchEndNotice, 1);
    EXPECT_TRUE(button->isVisible());
    // Still up: the button comes back every second.
    button->setVisible(false);
    Advance(1000);
    EXPECT_TRUE(button->isVisible());
    // Dismissed: it stays down.
    ASSERT_NE(View().NoticeButton, nullptr);
    // The notice button's command clears the notice, and with it the reason for the tick to show
    // the button again.
    View().OnCommand(IDC_BETINFO);
    EXPECT_EQ(p.MatchEndNotice, 0);
    EXPECT_FALSE(button->isVisible());
    // Three of the 62 seconds are gone, so the next tick leaves 58. The loop stops at 1 to check
    // the final tick separately.
    for (int left = 58; left > 0; --left) {
        Advance(1000);
        ASSERT_EQ(p.MatchEndCountdown, left);
        EXPECT_FALSE(button->isVisible()) << left;
        ASSERT_FALSE(dlg->IsCloseRequested()) << left;
    }
    Advance(1000);
    EXPECT_EQ(p.MatchEndCountdown, 0);
    EXPECT_TRUE(dlg->IsCloseRequested());   // sent, not posted
    EXPECT_FALSE(View().IsTimerRunning(IDT_MATCH_END));
}

TEST_F(CountdownTimers, AShortMatchClosesWithoutTheNotice)
{
    // The notice comes up on the tick that lands on 60. A match starting at 60 has 59 after its
    // first tick and so passes it by.
    for (int32_t seconds : {60, 1, 0, -5}) {
        SCOPED_TRACE(seconds);
        // The dialog is shared by all four values; an old close request would end the loop below
        // before its first tick.
        dlg->ClearCloseRequest();
        View().NoticeButton->setVisible(false);
        ASSERT_TRUE(Deliver(SUB_S_SESSION_TIME, SessionTime(3, seconds)));
        int ticks = 0;
        // The limit keeps a match that never closes from hanging the test.
        while (!dlg->IsCloseRequested() && ticks < 100) {
            Advance(1000);
            ++ticks;
            EXPECT_EQ(View().PanelChongQing.MatchEndNotice, 0);
            EXPECT_FALSE(View().NoticeButton->isVisible());
        }
        // A match with no time left ends at the first tick.
        EXPECT_EQ(ticks, seconds > 0 ? seconds : 1);
        EXPECT_FALSE(View().IsTimerRunning(IDT_MATCH_END));
    }
}

TEST_F(CountdownTimers, TheClaimGuardBlocksASecondClaimForOneSecond)
{
    View().ClaimAllowed = 1;
    View().OnCommand(IDC_ACCEPTPRIZE);
    EXPECT_EQ(View().ClaimAllowed, 0);
    EXPECT_TRUE(View().IsTimerRunning(IDT_CLAIM_GUARD));
    Advance(500);
    View().OnCommand(IDC_ACCEPTPRIZE);   // refused: the guard is not restarted
    // Now 999 ms after the first claim. Had the refused click restarted the guard, it would last
    // until 1500 ms and the check at 1000 would fail.
    Advance(499);
    EXPECT_EQ(View().ClaimAllowed, 0);
    Advance(1);
    EXPECT_EQ(View().ClaimAllowed, 1);
    EXPECT_FALSE(View().IsTimerRunning(IDT_CLAIM_GUARD));
    View().OnCommand(IDC_ACCEPTPRIZE);   // accepted again
    EXPECT_EQ(View().ClaimAllowed, 0);
    EXPECT_TRUE(View().IsTimerRunning(IDT_CLAIM_GUARD));
}

TEST_F(CountdownTimers, ThePageGuardLastsOnePeriodOf400Ms)
{
    View().PagingAllowed = 1;
    View().OnCommand(IDC_PAGEDOWN);
    EXPECT_EQ(View().PagingAllowed, 0);
    // The timer is looked up by the view's window base and the timer id together.
    EXPECT_EQ(TimerService::Instance().Period(static_cast<ZuvHgeWindow*>(&View()), IDT_PAGE_GUARD), 400u);
    Advance(399);
    EXPECT_EQ(View().PagingAllowed, 0);
    Advance(1);
    EXPECT_EQ(View().PagingAllowed, 1);
    EXPECT_FALSE(View().IsTimerRunning(IDT_PAGE_GUARD));
    // A guard started with more ticks to go lasts as many periods.
    View().PagingAllowed = 0;
    // The first period uses up one tick and paging stays blocked; the second uses up the last and
    // allows it, 800 ms after the start.
    View().PageGuardTicks = 2;
    View().SetTimer(IDT_PAGE_GUARD, 400);
    Advance(400);
    EXPECT_EQ(View().PagingAllowed, 0);
    Advance(400);
    EXPECT_EQ(View().PagingAllowed, 1);
}

} // namespace
