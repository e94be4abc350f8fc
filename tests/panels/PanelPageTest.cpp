// The page a panel draws: issue line and winners' title, balls, gold,
// price rule, countdown fields, the tab bar and the range choice.
#include "tests/panels/PanelFixture.h"

#include <algorithm>

using namespace paneltest;

namespace
{
    // Digits of a strip drawn at one y, read left to right.
    std::string DigitsOf(const Surface& g, const ZuvHgeImage* strip)
    {
        // Pairs of left edge and digit sort by position first, so the result does not depend on
        // the order in which the glyphs were drawn.
        std::vector<std::pair<float, int>> placed;
        const int w = strip->getWidth() / 10;
        for (const ImageDraw& d : g.of(strip))
            placed.push_back({d.x - d.hotX, d.srcX / w});
        std::sort(placed.begin(), placed.end());
        std::string digits;
        for (auto [x, digit] : placed)
            digits += static_cast<char>('0' + digit);
        return digits;
    }

    // Needs text and position to match exactly, but does not notice a second text at the same
    // place; TextsAt is for that.
    bool HasTextAt(const Surface& g, const std::string& text, int x, int y)
    {
        for (const auto& c : g.callsOf(testsupport::DrawCall::DrawText))
            if (c.text == text && c.x == x && c.y == y)
                return true;
        return false;
    }

    // Texts drawn at (x, y).
    std::vector<std::string> TextsAt(const Surface& g, int x, int y)
    {
        // Collects every match, so comparing the whole list also catches a text drawn twice or a
        // different one drawn over it.
        std::vector<std::string> found;
        for (const auto& c : g.callsOf(testsupport::DrawCall::DrawText))
            if (c.x == x && c.y == y)
                found.push_back(c.text);
        return found;
    }
}

// The alias gives the page tests a suite of their own, separate from other suites built on the
// same fixture.
template <class P>
using PanelPage = PanelTest<P>;
TYPED_TEST_SUITE(PanelPage, AllPanels, PanelNames);

// Checks the parts of the page that do not depend on the issue or on a result, on a tab where
// every panel puts the price rule at y 660.
TYPED_TEST(PanelPage, DrawsGoldRuleWinnerLinesAndBackground)
{
    using P = TypeParam;
    constexpr const panels::PanelTraits& T = P::kTraits;
    P& p = *this->panel;
    Surface& g = this->g;
    p.PanelGold = 123456;
    // Slot 0 is filled only to prove that the page starts at slot 1.
    p.WinnerLines[0] = "never drawn";
    for (int i = 1; i <= 10; ++i)
        p.WinnerLines[i].Format("恭喜player%d获得%d金币", i, i * 100);
    // On tab 0 the rule may move or vanish, depending on the panel's gridPage, so another tab is
    // used here.
    p.CurrentTab = 1;
    p.Draw(&g);

    ASSERT_FALSE(g.of(p.BackgroundImage).empty());
    // The background must be the first image drawn, or it would cover what came before it.
    EXPECT_EQ(g.images.front().image, p.BackgroundImage);
    EXPECT_EQ(g.of(p.LogoImage).at(0).x, T.logo.x);
    EXPECT_EQ(g.of(p.LogoImage).at(0).y, T.logo.y);
    EXPECT_EQ(g.of(p.TimeTitleImage).at(0).x, T.timeTitle.x);
    EXPECT_TRUE(HasTextAt(g, "123456", 800, 213));
    EXPECT_FALSE(g.hasText("never drawn"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(HasTextAt(g, p.WinnerLines[i].str(), T.winnersX, 443 + 22 * i)) << i;
    EXPECT_TRUE(HasTextAt(g, "※1注=10000金,下注后所持有金币数不得低于2万", 160, 660));

    // The issue bar in two halves.
    const auto bar = g.of(p.IssueBarImage);
    // The bar is one image drawn as two pieces. The left piece starts at source x 0 and the right
    // one at half the width, and only the right one's screen position differs by panel.
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].x, 175);
    EXPECT_EQ(bar[0].srcX, 0);
    EXPECT_EQ(bar[1].x, T.barRightX);
    EXPECT_EQ(bar[1].srcX, p.IssueBarImage->getWidth() / 2);
    EXPECT_EQ(bar[1].width, p.IssueBarImage->getWidth() / 2);

    // Only panels with a less-time style draw this image.
    if constexpr (T.lessTime != panels::LessTimeStyle::None)
    {
        ASSERT_EQ(g.of(p.LessTimeImage).size(), 1u);
        EXPECT_EQ(g.of(p.LessTimeImage)[0].x, 170);
        EXPECT_EQ(g.of(p.LessTimeImage)[0].y, 94);
    }
}

TYPED_TEST(PanelPage, NegativeGoldIsDrawnAsSigned)
{
    // Printed as an unsigned 32-bit value, -5 would read 4294967291.
    this->panel->PanelGold = -5;
    this->panel->Draw(&this->g);
    EXPECT_TRUE(HasTextAt(this->g, "-5", 800, 213));
}

TYPED_TEST(PanelPage, GridTabShowsTheGridHeaderAndTheRuleOrTheNote)
{
    using P = TypeParam;
    constexpr const panels::PanelTraits& T = P::kTraits;
    P& p = *this->panel;
    // Tab 0 is the grid tab only where the panel has a grid; on the NoGrid panels it is an
    // ordinary bet tab and the rule stays at y 660.
    p.CurrentTab = 0;
    p.Draw(&this->g);
    const std::string rule = "※1注=10000金,下注后所持有金币数不得低于2万";
    switch (T.gridPage)
    {
    case panels::GridPageStyle::NoGrid:
        EXPECT_TRUE(HasTextAt(this->g, rule, 160, 660));
        break;
    case panels::GridPageStyle::RuleBelow:
        EXPECT_TRUE(HasTextAt(this->g, rule, 160, 530));
        break;
    case panels::GridPageStyle::Note:
        // Looks for the rule at any position, since with this style it must not be drawn at all.
        EXPECT_FALSE(this->g.hasText(rule));
        break;
    }
    if constexpr (T.gridRows > 0)
    {
        ASSERT_EQ(this->g.of(p.GridIndexImage).size(), 1u);
        EXPECT_EQ(this->g.of(p.GridIndexImage)[0].x, 150);
        EXPECT_EQ(this->g.of(p.GridIndexImage)[0].y, 270);
    }
    if constexpr (T.hasNoteImage)
    {
        ASSERT_EQ(this->g.of(p.NoteImage).size(), 1u);
        EXPECT_EQ(this->g.of(p.NoteImage)[0].x, 335);
        EXPECT_EQ(this->g.of(p.NoteImage)[0].y, 425);
    }
}

// CountdownParts runs from seconds up to days, but the screen runs from days down to seconds. So
// the field at x 358 shows 01 from part 3 and the one at 613 shows 45 from part 0.
TYPED_TEST(PanelPage, CountdownShowsEveryFieldWithTwoDigits)
{
    auto& p = *this->panel;
    p.CountdownParts[0] = 45; // seconds
    p.CountdownParts[1] = 3;
    p.CountdownParts[2] = 2;
    p.CountdownParts[3] = 1; // days
    // Called directly, so the surface holds nothing but the countdown.
    p.DrawCountdown(&this->g);
    const ZuvHgeImage* strip = p.Resources.countdownnum;
    // Each field's glyphs: left edges at X and X + 18 (the glyph width).
    const int fields[4][3] = {{358, 0, 1}, {443, 0, 2}, {528, 0, 3}, {613, 4, 5}};
    const int w = strip->getWidth() / 10;
    // The checks below use a fixed 18 for the second glyph's offset, so another glyph width must
    // stop the test here.
    ASSERT_EQ(w, 18);
    for (const auto& f : fields)
    {
        // Counts the tens and units glyphs of this field, each at its exact place; a missing
        // leading zero leaves it at 1.
        int found = 0;
        for (const ImageDraw& d : this->g.of(strip))
        {
            const float left = d.x - d.hotX;
            if (left == f[0] && d.srcX / w == f[1])
                ++found;
            if (left == f[0] + 18 && d.srcX / w == f[2])
                ++found;
            EXPECT_EQ(d.y, 150);
        }
        EXPECT_EQ(found, 2) << "field at " << f[0];
    }
    // Four fields of two glyphs each; a larger number would mean stray glyphs that the loop above
    // did not match.
    EXPECT_EQ(this->g.of(strip).size(), 8u);
}

// ---- issue line, winners' title and balls ------------------------------

namespace
{
    // One row of a table: the issue open for bets, the last drawn issue, and the two texts
    // expected from them. A drawn date and sequence that are both 0 mean that no result has
    // arrived.
    struct IssueCase
    {
        const char* name;
        int issueDate;
        int issueSeq;
        int drawnDate;
        int drawnSeq;
        const char* issueLine; // "" : no issue line
        const char* title;
    };

    // Draws one page per case and checks ResultKnown, the issue line at (800, 266) and the
    // winners' title at (720, 443).
    template <class P>
    void CheckIssueCases(const std::vector<IssueCase>& cases)
    {
        AssetScope assets;
        for (const IssueCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            // A new panel and surface for each case, so that no issue or text from an earlier one
            // can make a later one pass.
            auto p = MakePanel<P>();
            Surface g;
            p->IssueDate = c.issueDate;
            p->IssueSeq = c.issueSeq;
            p->DrawnIssueDate = c.drawnDate;
            p->DrawnIssueSeq = c.drawnSeq;
            p->Draw(&g);
            // Either value being non-zero is enough to count as a result.
            const bool known = c.drawnDate != 0 || c.drawnSeq != 0;
            EXPECT_EQ(p->ResultKnown, known ? 1 : 0);
            const std::vector<std::string> line = TextsAt(g, 800, 266);
            if (*c.issueLine)
                EXPECT_EQ(line, std::vector<std::string>{c.issueLine});
            else
                EXPECT_TRUE(line.empty());
            // The title place is never empty: it holds either the waiting text or the list
            // heading, and exactly one of them.
            EXPECT_EQ(TextsAt(g, 720, 443), std::vector<std::string>{c.title});
        }
    }

    const char* const kWaiting = "正在开奖中，请耐心等待。。。。。。";
}

// Without a result the line names the issue before the open one: sequence 12 gives 011, and
// sequence 1 goes back to 120 of the day before, across months, leap days and years. With a result
// it names the drawn issue instead: with sequence 7 open and 5 drawn it shows 005, not 006.
TEST(PanelIssueLine, ChongQingNamesThePreviousIssueUntilADrawArrives)
{
    CheckIssueCases<CChongQingShiShiCai>({
        {"first issue of the day: the day before, 120", 20150105, 1, 0, 0, "第20150104120期", kWaiting},
        {"first of March", 20150301, 1, 0, 0, "第20150228120期", kWaiting},
        {"first of March in a leap year", 20160301, 1, 0, 0, "第20160229120期", kWaiting},
        {"new year", 20150101, 1, 0, 0, "第20141231120期", kWaiting},
        {"later issue", 20150105, 12, 0, 0, "第20150105011期", kWaiting},
        {"nothing arrived yet", 0, 0, 0, 0, "", kWaiting},
        {"draw of sequence 5", 20150105, 7, 20150105, 5, "第20150105005期", "第20150105005期中奖名单:"},
        {"draw of sequence 42", 20150105, 43, 20150105, 42, "第20150105042期", "第20150105042期中奖名单:"},
        {"draw of sequence 120", 20150106, 1, 20150105, 120, "第20150105120期", "第20150105120期中奖名单:"},
    });
}

// Same rule with another day length: going back from sequence 1 gives 600 instead of 120.
TEST(PanelIssueLine, OwnShiShiCaiHas600IssuesADay)
{
    CheckIssueCases<CZuvShiShiCai>({
        {"first issue of the day", 20150105, 1, 0, 0, "第20150104600期", kWaiting},
        {"draw of sequence 599", 20150105, 600, 20150105, 599, "第20150105599期", "第20150105599期中奖名单:"},
    });
}

// Here the sequence is padded to two digits, so 5 is written 05, and going back from sequence 1
// gives 23 of the day before.
TEST(PanelIssueLine, ShangHaiUsesTwoDigitSequencesAnd23ADay)
{
    CheckIssueCases<CShangHaiCaiZirpa>({
        {"first issue of the day", 20150105, 1, 0, 0, "第2015010423期", kWaiting},
        {"later issue", 20150105, 6, 0, 0, "第2015010505期", kWaiting},
        {"draw of sequence 5", 20150105, 6, 20150105, 5, "第2015010505期", "第2015010505期中奖名单:"},
        {"draw of sequence 21", 20150105, 22, 20150105, 21, "第2015010521期", "第2015010521期中奖名单:"},
        {"nothing arrived yet", 0, 0, 0, 0, "", kWaiting},
    });
}

// Covers the panels that name an issue by one running number instead of a date and a sequence.
template <class P>
using NumberIssuePage = PanelTest<P>;
using NumberIssuePanels = ::testing::Types<C3DCaiZirpa, CPaiLSZirpa>;
TYPED_TEST_SUITE(NumberIssuePage, NumberIssuePanels, PanelNames);

TYPED_TEST(NumberIssuePage, NamesTheDrawnIssueAndNeverWaits)
{
    using P = TypeParam;
    constexpr const panels::PanelTraits& T = P::kTraits;
    auto& p = *this->panel;
    Surface& g = this->g;
    // Before the first draw: digits 0, 0, 0 from Ball_red, no waiting text.
    p.Draw(&g);
    EXPECT_FALSE(g.hasText(kWaiting));
    // These panels count the result as known even before a draw, which is why zeros appear instead
    // of placeholders and a waiting text.
    EXPECT_EQ(p.ResultKnown, 1);
    EXPECT_TRUE(g.of(p.Resources.LotteryNum).empty());
    ASSERT_EQ(g.of(p.Resources.Ball_red).size(), 3u);
    // Source x 0 is the frame of digit 0.
    for (const ImageDraw& d : g.of(p.Resources.Ball_red))
        EXPECT_EQ(d.srcX, 0);

    // Drops the calls of the first page; otherwise the ball count below would be 6 instead of 3.
    g.reset();
    // The drawn issue and the open one differ on purpose: the line and the title must use 2015005,
    // the strip of digits 2015006.
    p.DrawnIssue = 2015005;
    p.IssueNumber = 2015006;
    p.DrawnDigits[0] = 4;
    p.DrawnDigits[1] = 0;
    p.DrawnDigits[2] = 9;
    p.Draw(&g);
    EXPECT_TRUE(HasTextAt(g, "第2015005期", 800, 266));
    EXPECT_TRUE(HasTextAt(g, "第2015005期中奖名单:", T.winnersX, 443));
    const auto balls = g.of(p.Resources.Ball_red);
    ASSERT_EQ(balls.size(), 3u);
    const int bw = p.Resources.Ball_red->getWidth() / 10;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(balls[i].x, 775 + 60 * i);
        EXPECT_EQ(balls[i].y, 290);
        // Each digit selects its frame in the strip; digit 4 starts four ball widths in.
        EXPECT_EQ(balls[i].srcX, p.DrawnDigits[i] * bw);
        EXPECT_EQ(balls[i].width, bw);
    }
    EXPECT_EQ(DigitsOf(g, p.Resources.QuTimeNum), "2015006");
}

TYPED_TEST(PanelPage, BallsArePlaceholdersWhileNoResultAndForDigitsOutside0To9)
{
    using P = TypeParam;
    constexpr const panels::PanelTraits& T = P::kTraits;
    auto& p = *this->panel;
    Surface& g = this->g;
    // Only panels that compute ResultKnown have a phase without a result, in which every ball is a
    // placeholder. The others go straight to the digit check.
    if constexpr (T.computesResultKnown)
    {
        p.Draw(&g);
        EXPECT_EQ(g.of(p.Resources.LotteryNum).size(), static_cast<size_t>(T.drawnDigits));
        EXPECT_TRUE(g.of(p.Resources.Ball_red).empty());
        // A drawn issue makes the result known, so any placeholder after this point comes from the
        // digit itself.
        p.DrawnIssueDate = 20150105;
        p.DrawnIssueSeq = 3;
        g.reset();
    }
    for (int i = 0; i < T.drawnDigits; ++i)
        p.DrawnDigits[i] = i + 1;
    // Spoils one digit on each side of the valid range after the loop has filled them all. Five
    // digits become 1, 10, 3, 4, -1, and three become 1, 10, -1.
    p.DrawnDigits[1] = 10;
    p.DrawnDigits[T.drawnDigits - 1] = -1;
    p.Draw(&g);
    const auto placeholders = g.of(p.Resources.LotteryNum);
    // Exactly the two spoiled places, and each placeholder keeps the position its ball would have
    // had.
    ASSERT_EQ(placeholders.size(), 2u);
    EXPECT_EQ(placeholders[0].x, T.ballX + T.ballStep);
    EXPECT_EQ(placeholders[1].x, T.ballX + T.ballStep * (T.drawnDigits - 1));
    const int bw = p.Resources.Ball_red->getWidth() / 10;
    for (const ImageDraw& d : g.of(p.Resources.Ball_red))
    {
        EXPECT_GE(d.srcX, 0);
        // Frame 9 is the last one in the strip; a digit of 10 drawn as a ball would read past its
        // end.
        EXPECT_LE(d.srcX, 9 * bw);
    }
    EXPECT_EQ(g.of(p.Resources.Ball_red).size(), static_cast<size_t>(T.drawnDigits - 2));
}

TYPED_TEST(PanelPage, IssueOpenForBetsIsOneRunOfDigits)
{
    using P = TypeParam;
    constexpr const panels::PanelTraits& T = P::kTraits;
    auto& p = *this->panel;
    // Panels with dated issues join date and sequence into one run, while the others draw a single
    // number.
    if constexpr (T.issueStyle == panels::IssueStyle::Date)
    {
        p.IssueDate = 20150105;
        p.IssueSeq = 5;
        p.IssueSeqShown = 5;
        p.Draw(&this->g);
        // Sequence 5 is padded to the panel's width: 005 with three digits, otherwise 05. Since
        // DigitsOf sorts by position, a gap or a swapped group would not go unnoticed as long as
        // it changes the digit order.
        EXPECT_EQ(DigitsOf(this->g, p.Resources.QuTimeNum), T.seqDigits == 3 ? "20150105005" : "2015010505");
        EXPECT_EQ(DigitsOf(this->g, p.Resources.LessTimeNum), T.seqDigits == 3 ? "005" : "05");
    }
    else
    {
        p.IssueNumber = 2015123;
        // A non-zero seqLessX means the panel also draws the sequence on its own; with 0 the
        // LessTimeNum strip must stay unused.
        if constexpr (T.seqLessX != 0)
            p.IssueSeq = 123;
        p.Draw(&this->g);
        EXPECT_EQ(DigitsOf(this->g, p.Resources.QuTimeNum), "2015123");
        EXPECT_EQ(DigitsOf(this->g, p.Resources.LessTimeNum), T.seqLessX != 0 ? "123" : "");
    }
}

// ---- tab bar and range choice --------------------------------------------

TYPED_TEST(PanelPage, TabBarDrawsTheStateFramesAndTheLastSelectedTabWins)
{
    using P = TypeParam;
    constexpr const panels::PanelTraits& T = P::kTraits;
    auto& p = *this->panel;
    Surface& g = this->g;
    // Two tabs are left in state 0 on purpose, to fix what happens when the selection is
    // ambiguous.
    for (int t = 0; t < T.tabCount; ++t)
        p.TabStates[t] = 2;
    p.TabStates[1] = 0;
    p.TabStates[3] = 0;
    p.TabStates[2] = 1;
    p.DrawBetKinds(&g);
    // Drawing takes CurrentTab from the states, and of tabs 1 and 3 the later one wins.
    EXPECT_EQ(p.CurrentTab, 3);
    for (int t = 0; t < T.tabCount; ++t)
    {
        const ZuvHgeImage* strip;
        // Panels with a grid have their own tab images; the others use the shared button images,
        // listed here in tab order so that t picks the right one.
        if constexpr (T.gridRows > 0)
            strip = p.TabImages[t];
        else
            strip = (const ZuvHgeImage*[]){p.Resources.BT_DanZhu, p.Resources.BT_LiangMa, p.Resources.BT_DingWei,
                                           p.Resources.BT_ZuSan, p.Resources.BT_ZuLiu}[t];
        const auto drawn = g.of(strip);
        ASSERT_EQ(drawn.size(), 1u) << "tab " << t;
        const int w = strip->getWidth();
        EXPECT_EQ(drawn[0].x, T.tabStep * t + T.tabDx[t]);
        EXPECT_EQ(drawn[0].y, 196);
        EXPECT_EQ(drawn[0].width, w / 3);
        // The strip holds three state frames. Multiplying before dividing matters when the width
        // is not a multiple of 3: for width 101 and state 2 it gives 67, while 2 * (101 / 3) gives
        // 66.
        EXPECT_EQ(drawn[0].srcX, w * p.TabStates[t] / 3);
    }
}

TEST(PanelRange, FiveDigitPanelsDrawTheRangeChoiceOffTheGridTab)
{
    AssetScope assets;
    auto p = MakePanel<CChongQingShiShiCai>();
    Surface g;
    // A new panel starts on tab 0, so this first frame shows the grid tab.
    p->DrawBetKinds(&g); // grid tab: no range
    EXPECT_FALSE(g.hasText("竞猜区间"));
    EXPECT_TRUE(g.of(p->RangeImages[0]).empty());

    g.reset();
    // Moves the selection to tab 2 through the states alone; DrawBetKinds has to work out
    // CurrentTab from them.
    p->TabStates[0] = 2;
    p->TabStates[2] = 0;
    // For ranges 2 is the chosen state, so the drawing must arrive at RangeChoice 0, although
    // entry 2 holds the 0 that would mean "selected" for a tab.
    p->RangeStates[0] = 2;
    p->RangeStates[2] = 0;
    p->DrawBetKinds(&g);
    EXPECT_EQ(p->CurrentTab, 2);
    EXPECT_EQ(p->RangeChoice, 0);
    EXPECT_TRUE(HasTextAt(g, "竞猜区间", 30, 271));
    EXPECT_TRUE(HasTextAt(g, "（竞猜所选区间的3个开奖号码）", 410, 271));
    for (int j = 0; j < 3; ++j)
    {
        const auto d = g.of(p->RangeImages[j]);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].x, 117 + 100 * j);
        EXPECT_EQ(d[0].y, 266);
        // The same frame rule as for the tabs: the chosen button shows the third frame and an idle
        // one the first.
        EXPECT_EQ(d[0].srcX, p->RangeImages[j]->getWidth() * p->RangeStates[j] / 3);
    }
}
