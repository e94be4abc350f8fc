// The bet results: codes matched to the batch in arrival order, the result
// lines of re-bets, the summaries of grid and digit batches, the single notices
// of whole picks, the selection cleared on success, and the size flags.
#include "tests/bets/BetFixture.h"

#include <cstring>

#include "panels/PanelLogic.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CStringW.h"

namespace {

using BetResult = BetFixture;

template <class P>
void PickDigits(P& p, std::initializer_list<int> digits, std::initializer_list<int> counts)
{
    auto c = counts.begin();
    for (int d : digits) {
        p.Picks[0][d] = 1;
        p.PickOrder[d] = static_cast<BYTE>(d + 1);
        p.DigitCounts[d] = *c++;
    }
}

// The 3D grid batch of three cells: (百, 单, 5), (个, 双, 3), (个, 合, 1).
void ThreeCells(CZuvGameClientView& v)
{
    C3DCaiZirpa& p = v.Panel3D;
    p.CurrentTab = 0;
    p.CurrentOdds = 195;
    p.GridCounts[0][0] = 5;
    p.GridCounts[2][1] = 3;
    p.GridCounts[2][5] = 1;
}

TEST_F(BetResult, AGridBatchIsSummedUpAfterItsLastResult)
{
    Page(1);
    ThreeCells(View());
    ASSERT_EQ(Place().size(), 3u);
    EXPECT_TRUE(Reply(0));
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(View().Panel3D.GridCounts[2][1], 0);   // cleared on the first success
    EXPECT_TRUE(Reply(1));
    EXPECT_FALSE(NoticeUp());
    EXPECT_TRUE(Reply(0));
    ASSERT_TRUE(NoticeUp());
    const char* expected = "投注百(单)5注,个(合)1注,成功;投注个(双)3注,失败:余额不足20000金币";
    EXPECT_EQ(std::strlen(expected), 65u);
    EXPECT_EQ(Unwrapped(View().NoticeText), expected);
    EXPECT_EQ(View().NoticeText.str(), Wrapped(expected));
    EXPECT_NE(View().NoticeText.str(), expected);   // it did need wrapping
    EXPECT_EQ(View().NoticeRaised, 1);
    EXPECT_EQ(View().NoticeSmall, 0);
    // Done with: the texts are emptied, later results are ignored.
    EXPECT_TRUE(dlg->ResultText.IsEmpty());
    for (const CString& t : dlg->CodeTexts)
        EXPECT_TRUE(t.IsEmpty());
    const CString shown = View().NoticeText;
    EXPECT_TRUE(Reply(3));
    EXPECT_EQ(View().NoticeText, shown);
}

TEST_F(BetResult, AGridBatchWithoutFailuresShowsOneShortNotice)
{
    Page(1);
    ThreeCells(View());
    Place();
    for (int i = 0; i < 3; ++i)
        Reply(0);
    EXPECT_TRUE(NoticeUp());
    EXPECT_EQ(View().NoticeText.str(), "下注成功");
    EXPECT_EQ(View().NoticeRaised, 0);
    EXPECT_EQ(View().NoticeSmall, 0);
    EXPECT_EQ(View().Panel3D.GridCounts[0][0], 0);
}

TEST_F(BetResult, EachResultAnswersTheCellSentAtItsPosition)
{
    struct Cell {
        int row, column, count;
    };
    struct Case {
        int kind;
        std::vector<Cell> cells;          // in the order of sending
        std::vector<int32_t> codes;
        const char* text;
    };
    // Failure parts go by code, 1 to 5.
    const Case cases[] = {
        {1, {{0, 1, 2}, {0, 4, 7}, {2, 6, 9}}, {4, 0, 4},
         "投注百(小)7注,成功;投注百(单)2注,个(合)9注,失败:客户端输入异常"},
        {4, {{3, 1, 1}, {3, 2, 2}}, {5, 3}, "投注百十和数(双)2注,失败:正在玩游戏投注百十和数(单)1注,失败:超过200注不能再下;"},
        {2, {{0, 6, 1}, {4, 5, 2}, {5, 4, 3}}, {0, 2, 0}, "投注万(合)1注,总和(小)3注,成功;投注个(质)2注,失败:特殊异常"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DismissNotice();
        Page(c.kind);
        betting::WithPanel(View(), c.kind, [&](auto& p) {
            if constexpr (std::remove_reference_t<decltype(p)>::kTraits.gridRows > 0) {
                panels::ClearPicks(p);
                p.CurrentTab = 0;
                for (const Cell& cell : c.cells)
                    p.GridCounts[cell.row][cell.column - 1] = cell.count;
            }
        });
        const auto bets = Place();
        ASSERT_EQ(bets.size(), c.cells.size());
        for (size_t i = 0; i < bets.size(); ++i) {
            EXPECT_EQ(bets[i].wPosition, c.cells[i].row + 1);
            EXPECT_EQ(bets[i].wAttribute, c.cells[i].column);
        }
        dlg->BetLimitClass = 3;
        for (size_t i = 0; i < c.codes.size(); ++i) {
            EXPECT_FALSE(NoticeUp()) << i;
            Reply(c.codes[i]);
        }
        EXPECT_TRUE(NoticeUp());
        EXPECT_EQ(Unwrapped(View().NoticeText), c.text);
    }
}

TEST_F(BetResult, ALongGridSummaryIsSetInTheSmallFont)
{
    Page(2);
    CChongQingShiShiCai& p = View().PanelChongQing;
    p.CurrentTab = 0;
    for (int row = 0; row < 5; ++row)
        p.GridCounts[row][0] = 10 + row;
    Place();
    dlg->BetLimitClass = 1;
    const int32_t codes[] = {0, 1, 2, 5, 5};
    for (int32_t code : codes)
        Reply(code);
    const char* expected =
        "投注万(单)10注,成功;投注千(单)11注,失败:余额不足20000金币投注百(单)12注,失败:特殊异常"
        "投注十(单)13注,个(单)14注,失败:超过50注不能再下;";
    ASSERT_GE(std::strlen(expected), 125u);
    EXPECT_EQ(Unwrapped(View().NoticeText), expected);
    EXPECT_EQ(View().NoticeSmall, 1);
    EXPECT_EQ(View().NoticeText.str(), Wrapped(expected, true));
}

TEST_F(BetResult, GridResultsWithUnknownCodesAreNeitherSuccessNorFailure)
{
    Page(1);
    ThreeCells(View());
    // Successes and an unknown last code: the successes are summed up with no
    // failure part; "下注成功" is for a batch whose every cell answered 0.
    Place();
    Reply(0);
    Reply(0);
    // The player picks again before the last result: the summary keeps it.
    View().Panel3D.GridCounts[1][2] = 4;
    Reply(77);
    ASSERT_TRUE(NoticeUp());
    const char* expected = "投注百(单)5注,个(双)3注,成功;";
    EXPECT_EQ(Unwrapped(View().NoticeText), expected);
    EXPECT_EQ(View().NoticeText.str(), Wrapped(expected));
    EXPECT_EQ(View().NoticeRaised, 0);
    EXPECT_EQ(View().NoticeSmall, 0);
    EXPECT_EQ(View().Panel3D.GridCounts[1][2], 4);
    EXPECT_TRUE(dlg->ResultText.IsEmpty());
    // The same with the unknown code first.
    DismissNotice();
    panels::ClearPicks(View().Panel3D);
    ThreeCells(View());
    Place();
    Reply(-7);
    Reply(0);
    Reply(0);
    EXPECT_EQ(Unwrapped(View().NoticeText), "投注个(双)3注,个(合)1注,成功;");
    // An unknown code among failures is left out of both parts.
    DismissNotice();
    ThreeCells(View());
    Place();
    Reply(-1);
    Reply(1);
    Reply(0);
    EXPECT_EQ(Unwrapped(View().NoticeText), "投注个(合)1注,成功;投注个(双)3注,失败:余额不足20000金币");
    // Nothing but unknown codes: nothing to report, the selection stays.
    DismissNotice();
    ThreeCells(View());
    Place();
    Reply(6);
    Reply(6);
    Reply(6);
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(View().Panel3D.GridCounts[0][0], 5);
}

TEST_F(BetResult, ADigitBatchIsSummedUpInSendingOrder)
{
    Page(1);
    C3DCaiZirpa& p = View().Panel3D;
    p.CurrentTab = 1;
    PickDigits(p, {3, 8}, {5, 2});
    Place();
    Reply(0);
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(p.DigitCounts[8], 0);   // cleared on the first success
    EXPECT_EQ(p.PickOrder[8], 0);
    Reply(0);
    EXPECT_TRUE(NoticeUp());
    EXPECT_EQ(View().NoticeText.str(), "投注3号5注,8号2注,成功;");
    EXPECT_EQ(View().NoticeRaised, 0);
    EXPECT_EQ(View().NoticeSmall, 0);
    EXPECT_EQ(p.DigitSuccessCount, 2);
}

TEST_F(BetResult, DigitFailureLinesByCode)
{
    const char* lines[] = {
        nullptr,
        "投注4号150注失败:余额不足20000金币;",
        "投注4号150注失败:特殊异常;",
        "投注4号150注失败:正在玩游戏;",
        "投注4号150注失败:客户端输入异常;",
        "投注4号150注失败:超过200注不能再下;",
    };
    for (int code = 1; code <= 5; ++code) {
        DismissNotice();
        Page(5, 10000000);
        CPaiLSZirpa& p = View().PanelPaiLS;
        panels::ClearPicks(p);
        p.CurrentTab = 0;
        PickDigits(p, {4}, {150});
        ASSERT_EQ(Place().size(), 1u);
        EXPECT_EQ(dlg->BetLimitClass, 3);
        Reply(code);
        EXPECT_TRUE(NoticeUp());
        EXPECT_EQ(Unwrapped(View().NoticeText), lines[code]) << code;
        EXPECT_EQ(View().NoticeText.str(), Wrapped(lines[code])) << code;
        EXPECT_EQ(p.PickOrder[4], 5);   // a failure keeps the selection
    }
}

TEST_F(BetResult, AMixedDigitBatchPutsSuccessesFirstThenFailuresInReplyOrder)
{
    Page(3, 10000000);
    CZuvShiShiCai& p = View().PanelZuvShiShiCai;
    p.CurrentTab = 1;
    PickDigits(p, {0, 1, 2, 3, 4, 5}, {100, 101, 102, 103, 104, 105});
    Place();
    for (int32_t code : {3, 0, 1, 0, 42, 5})
        Reply(code);
    const char* expected = "投注1号101注,3号103注,成功;投注0号100注失败:正在玩游戏;投注2号102注失败:余额不足20000金币;"
                           "投注5号105注失败:超过200注不能再下;";
    EXPECT_EQ(Unwrapped(View().NoticeText), expected);
    EXPECT_EQ(View().NoticeSmall, 1);
    EXPECT_EQ(View().NoticeText.str(), Wrapped(expected, true));
}

TEST_F(BetResult, EveryDigitBatchGetsItsOwnSummary)
{
    Page(5);
    CPaiLSZirpa& p = View().PanelPaiLS;
    for (int round = 0; round < 2; ++round) {
        DismissNotice();
        p.CurrentTab = 0;
        PickDigits(p, {7}, {3});
        ASSERT_EQ(Place().size(), 1u);
        Reply(0);
        EXPECT_EQ(View().NoticeText.str(), "投注7号3注,成功;") << round;
    }
}

TEST_F(BetResult, WholePicksGetOneNoticePerResult)
{
    struct Case {
        int32_t code;
        const char* notice;   // nullptr: none
    };
    const Case cases[] = {
        {0, "下注成功"},           {1, "余额不足20000金币"}, {2, "特殊异常"},  {3, "正在玩游戏"},
        {4, "客户端输入异常"},     {5, "超过50注不能再下;"}, {6, nullptr}, {-1, nullptr},
    };
    for (const Case& c : cases) {
        DismissNotice();
        Page(1);
        C3DCaiZirpa& p = View().Panel3D;
        panels::ClearPicks(p);
        p.CurrentTab = 3;
        p.TypedCount = 2;
        p.PicksReady = 1;
        p.Picks[0][1] = p.Picks[1][2] = p.Picks[2][3] = 1;
        ASSERT_EQ(Place().size(), 1u);
        EXPECT_EQ(dlg->BetLimitClass, 1);
        View().NoticeSmall = 1;   // left by an earlier summary
        EXPECT_TRUE(Reply(c.code));
        EXPECT_EQ(NoticeUp(), c.notice != nullptr) << c.code;
        if (c.notice) {
            EXPECT_EQ(View().NoticeText.str(), c.notice);
            EXPECT_EQ(View().NoticeSmall, 0);
        }
        EXPECT_EQ(p.Picks[0][1], c.code == 0 ? 0 : 1) << c.code;
    }
    // No counting: a second result shows its own notice again.
    DismissNotice();
    Reply(2);
    EXPECT_EQ(View().NoticeText.str(), "特殊异常");
}

TEST_F(BetResult, TheOverLimitTextsNameTheLimitOfTheLastBetsClass)
{
    struct Case {
        int32_t limitClass;
        const char* single;
        const char* digit;
    };
    const Case cases[] = {
        {1, "超过50注不能再下;", "投注6号9注失败:超过50注不能再下;"},
        {2, "超过100注不能再下;", "投注6号9注失败:超过100注不能再下;"},
        {3, "超过200注不能再下;", "投注6号9注失败:超过200注不能再下;"},
        {0, "超过200注不能再下;", "投注6号9注失败:超过200注不能再下;"},
        {7, "超过200注不能再下;", "投注6号9注失败:超过200注不能再下;"},
    };
    for (const Case& c : cases) {
        DismissNotice();
        Page(2);
        CChongQingShiShiCai& p = View().PanelChongQing;
        panels::ClearPicks(p);
        p.CurrentTab = 5;
        dlg->BetLimitClass = c.limitClass;
        Reply(5);
        EXPECT_EQ(View().NoticeText.str(), c.single) << c.limitClass;

        DismissNotice();
        p.CurrentTab = 1;
        PickDigits(p, {6}, {9});
        Place();
        dlg->BetLimitClass = c.limitClass;
        Reply(5);
        EXPECT_EQ(Unwrapped(View().NoticeText), c.digit) << c.limitClass;
    }
}

tagBetRow Row(const char* numbers, int32_t count, WORD type)
{
    tagBetRow r{};
    std::strncpy(r.szNumbers, numbers, sizeof(r.szNumbers) - 1);
    r.nBetCount = count;
    r.wBetType = type;
    r.fOdds = 2.0f;
    return r;
}

// The lines of the result box from line `from` on: those added since it had `from`.
std::vector<std::string> ResultLines(CTiShiScollWiew& box, size_t from)
{
    std::vector<std::string> lines;
    for (size_t i = from; i < box.ResultTextBox->GetLineCount(); ++i)
        lines.push_back(CStringW(box.ResultTextBox->GetLine(i)).ToGbk().str());
    return lines;
}

// The text of each row of the bet list, as the result lines name the rows.
std::vector<std::string> RowLabels(CScrollWnd& list)
{
    std::vector<std::string> labels;
    for (int32_t i = 0; i < list.BoxWnd->RowCount; ++i)
        labels.push_back(list.GetRowText(i).str());
    return labels;
}

// ---- Results of earlier batches ------------------------------------------------

TEST_F(BetResult, TwoGridBatchesInFlightShowTheSecondBatchsSummary)
{
    Page(1);
    ThreeCells(View());
    ASSERT_EQ(Place().size(), 3u);
    ASSERT_EQ(Place().size(), 3u);   // a second confirm before any result
    EXPECT_EQ(dlg->RepliesDue, 6);
    EXPECT_EQ(dlg->RepliesToSkip, 3);
    // The first batch's results: set aside, though each still hides the
    // inputs and enables the re-bet buttons.
    for (int i = 0; i < 3; ++i) {
        View().ShowBetInputs(true);
        View().BetListWnd.ContinueButton->setEnabled(false);
        EXPECT_TRUE(Reply(1));
        EXPECT_FALSE(NoticeUp()) << i;
        View().BetListWnd.setVisible(true);
        EXPECT_TRUE(View().BetListWnd.ContinueButton->isEnabled());
        View().BetListWnd.setVisible(false);
        EXPECT_FALSE(View().GridCountEdits[0][0]->isVisible());
    }
    EXPECT_EQ(View().Panel3D.GridAnsweredCount, 0);
    EXPECT_EQ(View().Panel3D.GridCounts[0][0], 5);
    // The second batch's, matched against its cells.
    Reply(0);
    EXPECT_EQ(View().Panel3D.GridCounts[0][0], 0);   // cleared on its first success
    Reply(0);
    EXPECT_FALSE(NoticeUp());
    Reply(0);
    ASSERT_TRUE(NoticeUp());
    EXPECT_EQ(View().NoticeText.str(), "下注成功");
    EXPECT_EQ(dlg->RepliesDue, 0);
    EXPECT_EQ(dlg->RepliesToSkip, 0);

    // The other way round: the second batch's failures show, not the first's successes.
    DismissNotice();
    ThreeCells(View());
    Place();
    Place();
    for (int32_t code : {0, 0, 0, 1, 3, 1})
        Reply(code);
    EXPECT_EQ(Unwrapped(View().NoticeText),
              "投注百(单)5注,个(合)1注,失败:余额不足20000金币投注个(双)3注,失败:正在玩游戏");
    EXPECT_EQ(View().Panel3D.GridCounts[0][0], 5);   // no success of the second: the selection stays
}

TEST_F(BetResult, TwoMultipliesInTheBetListGetTheLinesOfTheSecond)
{
    Page(1);
    CScrollWnd& list = View().BetListWnd;
    ListRows(list, 1, {Row("3,8", 20, BET_TYPE_LIANGMA), Row("5", 10, BET_TYPE_DANZHU), Row("*,5,*", 30, BET_TYPE_DINGWEI)});
    CWinApp app;
    app.m_pMainWnd = dlg;
    channel.sent.clear();
    View().OnMultiplyBet();   // no busy guard: the second press sends again
    View().OnMultiplyBet();
    app.m_pMainWnd = nullptr;
    ASSERT_EQ(SentBets().size(), 6u);
    const std::vector<std::string> labels = RowLabels(list);
    ASSERT_EQ(labels.size(), 3u);
    CTiShiScollWiew& box = View().ResultBox;
    box.setVisible(false);
    const size_t before = box.ResultTextBox->GetLineCount();
    for (int32_t code : {5, 1, 5}) {
        Reply(code);
        EXPECT_EQ(box.ResultTextBox->GetLineCount(), before);
        EXPECT_FALSE(box.isVisible());
    }
    Reply(0);
    Reply(0);
    EXPECT_FALSE(box.isVisible());
    Reply(3);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(ResultLines(box, before), (std::vector<std::string>{"投注" + labels[0] + "40注成功;",
                                                                   "投注" + labels[1] + "20注成功;",
                                                                   "投注" + labels[2] + "60注失败:正在玩游戏;"}));
    EXPECT_TRUE(dlg->CodeTexts[5].IsEmpty());
    EXPECT_TRUE(dlg->CodeTexts[1].IsEmpty());
    EXPECT_FALSE(NoticeUp());
}

TEST_F(BetResult, AfterATabChangeTheGridsLateResultsShowNothingAndKeepTheNewSelection)
{
    Page(1);
    C3DCaiZirpa& p = View().Panel3D;
    // The player on LiangMa with digits 3 and 6 picked and a count of 2.
    const auto pickLiangMa = [&p] {
        p.CurrentTab = 2;
        p.Picks[0][3] = p.Picks[0][6] = 1;
        p.PickOrder[3] = 4;
        p.PickOrder[6] = 7;
        p.TypedCount = 2;
    };
    ThreeCells(View());
    ASSERT_EQ(Place().size(), 3u);
    // The player switched to LiangMa and picks there.
    pickLiangMa();
    dlg->BetLimitClass = 2;
    for (int32_t code : {0, 5, 0}) {
        EXPECT_TRUE(Reply(code));
        EXPECT_FALSE(NoticeUp()) << code;
        EXPECT_EQ(p.PickOrder[3], 4) << code;
        EXPECT_EQ(p.TypedCount, 2) << code;
    }
    EXPECT_EQ(dlg->RepliesDue, 0);
    // The pick of the new tab, and its own result.
    p.PicksReady = 1;
    ASSERT_EQ(Place().size(), 1u);
    Reply(0);
    EXPECT_EQ(View().NoticeText.str(), "下注成功");
    EXPECT_EQ(p.PickOrder[3], 0);

    // Confirmed on the new tab before the grid's results came: they are the
    // earlier batch's, whatever the tab; the pick's own result follows them.
    DismissNotice();
    p.CurrentTab = 0;
    ThreeCells(View());
    ASSERT_EQ(Place().size(), 3u);
    pickLiangMa();
    p.PicksReady = 1;
    ASSERT_EQ(Place().size(), 1u);
    for (int32_t code : {0, 0, 0}) {
        Reply(code);
        EXPECT_FALSE(NoticeUp());
    }
    EXPECT_EQ(p.PickOrder[3], 4);
    Reply(1);
    EXPECT_EQ(View().NoticeText.str(), "余额不足20000金币");
    EXPECT_EQ(p.PickOrder[3], 4);
}

TEST_F(BetResult, AWholePickResultArrivingOnAnotherLotterysPageIsSetAside)
{
    // A 3D DingWei pick sent; its result comes while the Shanghai page shows
    // its LiangMa tab, a whole pick too: the same path, another page.
    Page(1);
    C3DCaiZirpa& p3d = View().Panel3D;
    p3d.CurrentTab = 3;
    p3d.TypedCount = 2;
    p3d.PicksReady = 1;
    p3d.Picks[0][1] = p3d.Picks[1][2] = p3d.Picks[2][3] = 1;
    ASSERT_EQ(Place().size(), 1u);

    Page(4);
    CShangHaiCaiZirpa& sh = View().PanelShangHai;
    sh.CurrentTab = 2;
    sh.Picks[0][3] = sh.Picks[0][6] = 1;
    sh.PickOrder[3] = 4;
    sh.PickOrder[6] = 7;
    sh.TypedCount = 2;
    sh.PicksReady = 1;
    ASSERT_EQ(betting::PathOnScreen(View()), betting::BetPath::Whole);

    EXPECT_TRUE(Reply(0));
    EXPECT_FALSE(NoticeUp());
    EXPECT_TRUE(View().NoticeText.IsEmpty());
    EXPECT_EQ(sh.Picks[0][3], 1);
    EXPECT_EQ(sh.PickOrder[6], 7);
    EXPECT_EQ(sh.TypedCount, 2);
    EXPECT_EQ(p3d.Picks[0][1], 1);
    EXPECT_EQ(dlg->RepliesDue, 0);
}

TEST_F(BetResult, ACallThatSendsNothingLeavesTheBatchInFlightItsResults)
{
    Page(1);
    ThreeCells(View());
    ASSERT_EQ(Place().size(), 3u);
    // A LiangMa confirm with no pick ready sends nothing.
    C3DCaiZirpa& p = View().Panel3D;
    p.CurrentTab = 2;
    p.PicksReady = 0;
    EXPECT_TRUE(Place().empty());
    EXPECT_EQ(View().NoticeText.str(), betting::kNoticeNoPicks);
    EXPECT_EQ(dlg->RepliesDue, 3);
    EXPECT_EQ(dlg->RepliesToSkip, 0);
    DismissNotice();
    // Back on the grid, the results answer the grid batch.
    p.CurrentTab = 0;
    Reply(0);
    Reply(1);
    Reply(0);
    EXPECT_EQ(Unwrapped(View().NoticeText), "投注百(单)5注,个(合)1注,成功;投注个(双)3注,失败:余额不足20000金币");
}

TEST_F(BetResult, AResultNobodyAskedForIsHandledAsAnyResult)
{
    Page(1);
    C3DCaiZirpa& p = View().Panel3D;
    // On a whole-pick tab, with nothing sent: its notice, as every result there.
    p.CurrentTab = 4;
    EXPECT_TRUE(Reply(2));
    EXPECT_EQ(View().NoticeText.str(), "特殊异常");
    EXPECT_EQ(dlg->RepliesDue, 0);
    EXPECT_EQ(dlg->RepliesToSkip, 0);
    DismissNotice();
    // On the grid, with every bet answered: ignored.
    p.CurrentTab = 0;
    Reply(0);
    Reply(4);
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(dlg->RepliesDue, 0);
    // The count did not go below 0: two batches in flight after them still
    // show the second batch's summary.
    ThreeCells(View());
    Place();
    Place();
    EXPECT_EQ(dlg->RepliesToSkip, 3);
    for (int32_t code : {1, 1, 1, 0, 0, 0})
        Reply(code);
    EXPECT_EQ(View().NoticeText.str(), "下注成功");
    // A result beyond the bets sent is again nobody's.
    DismissNotice();
    Reply(1);
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(dlg->RepliesDue, 0);
}

TEST_F(BetResult, ResettingTheGameForgetsTheResultsDue)
{
    Page(1);
    ThreeCells(View());
    Place();
    Place();
    dlg->ResetGameClient();
    EXPECT_EQ(dlg->RepliesDue, 0);
    EXPECT_EQ(dlg->RepliesToSkip, 0);
    // Nothing is due: the results are matched against the last batch.
    Reply(0);
    Reply(0);
    Reply(0);
    EXPECT_EQ(View().NoticeText.str(), "下注成功");
}

TEST_F(BetResult, ARepliesOfAnotherSizeAreRefusedAndChangeNothing)
{
    Page(1);
    C3DCaiZirpa& p = View().Panel3D;
    p.CurrentTab = 1;
    View().ShowBetInputs(true);
    PickDigits(p, {1}, {1});
    Place();
    ASSERT_TRUE(View().DigitCountEdits[0]->isVisible());
    View().BetListWnd.ContinueButton->setEnabled(false);
    unsigned char bytes[8] = {};
    for (WORD size : {WORD(0), WORD(3), WORD(5), WORD(8)})
        EXPECT_FALSE(dlg->OnGameMessage(SUB_S_BET_RESULT, bytes, size)) << size;
    EXPECT_FALSE(dlg->OnGameMessage(SUB_S_BET_RESULT, nullptr, 4));
    EXPECT_TRUE(View().DigitCountEdits[0]->isVisible());
    EXPECT_FALSE(View().BetListWnd.ContinueButton->isEnabled());
    EXPECT_EQ(p.DigitAnswerIndex, 0);
    EXPECT_FALSE(NoticeUp());
}

TEST_F(BetResult, EveryResultHidesTheInputsAndEnablesTheReBetButtons)
{
    for (int kind : {1, 5, 6, 7}) {
        Page(kind);
        View().ShowBetInputs(true);
        View().BetListWnd.ContinueButton->setEnabled(false);
        View().BetListWnd.MultiplyButton->setEnabled(false);
        EXPECT_TRUE(Reply(9)) << kind;   // ignored everywhere
        View().BetListWnd.setVisible(true);
        EXPECT_TRUE(View().BetListWnd.ContinueButton->isEnabled()) << kind;
        EXPECT_TRUE(View().BetListWnd.MultiplyButton->isEnabled()) << kind;
        View().BetListWnd.setVisible(false);
        for (ZuvHgeEdit* e : View().DigitCountEdits)
            EXPECT_FALSE(e->isVisible()) << kind;
        EXPECT_FALSE(View().CountEdit->isVisible());
    }
}

TEST_F(BetResult, ReBetResultsAddOneLineEachAndShowTheBoxWithTheLast)
{
    Page(1);
    CScrollWnd& list = View().BetListWnd;
    ListRows(list, 1, {Row("3,8", 80, BET_TYPE_LIANGMA), Row("5", 10, BET_TYPE_DANZHU), Row("*,5,*", 20, BET_TYPE_DINGWEI)});
    View().MultiplyBetFlag = 1;
    ASSERT_EQ(Place().size(), 3u);
    const std::vector<std::string> labels = RowLabels(list);
    ASSERT_EQ(labels.size(), 3u);
    ASSERT_FALSE(labels[0].empty());
    CTiShiScollWiew& box = View().ResultBox;
    const size_t before = box.ResultTextBox->GetLineCount();
    Reply(5);
    Reply(0);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.ResultTextBox->GetLineCount(), before + 2);
    Reply(3);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(ResultLines(box, before), (std::vector<std::string>{"投注" + labels[0] + "100注失败:超过100注不能再下;",
                                                                   "投注" + labels[1] + "20注成功;",
                                                                   "投注" + labels[2] + "40注失败:正在玩游戏;"}));
    EXPECT_EQ(box.ResultTextBox->GetLineColor(before), gui::Color(0x54, 0x35, 0x08, 0xFF));
    EXPECT_EQ(dlg->CodeTexts[5].str(), labels[0] + "100注,");
    EXPECT_EQ(dlg->CodeTexts[3].str(), labels[2] + "40注,");
    // A fourth result is ignored; nothing went to the notice or the selection.
    Reply(0);
    EXPECT_EQ(box.ResultTextBox->GetLineCount(), before + 3);
    EXPECT_FALSE(NoticeUp());
}

TEST_F(BetResult, ReBetLinesByCode)
{
    const char* tails[] = {
        "7注成功;",
        "7注失败:余额不足;",
        "7注失败:特殊异常;",
        "7注失败:正在玩游戏;",
        "7注失败:客户端输入异常;",
        "7注失败:超过200注不能再下;",
    };
    Page(2);
    CScrollWnd& list = View().BetListWnd;
    std::vector<tagBetRow> rows(7, Row("4", 7, BET_TYPE_DANZHU));
    ListRows(list, 2, rows);
    View().ContinueBetFlag = 1;
    ASSERT_EQ(Place().size(), 7u);
    CTiShiScollWiew& box = View().ResultBox;
    const size_t before = box.ResultTextBox->GetLineCount();
    for (int32_t code : {0, 1, 2, 3, 4, 5, 12})
        Reply(code);
    const auto lines = ResultLines(box, before);
    ASSERT_EQ(lines.size(), 7u);
    const std::string label = list.GetRowText(0).str();
    for (int code = 0; code <= 5; ++code)
        EXPECT_EQ(lines[code], "投注" + label + tails[code]);
    EXPECT_EQ(lines[6], "");   // an unknown code: an empty line, the row counts as answered
    EXPECT_EQ(View().BetQueueIndex, 7);
}

} // namespace
