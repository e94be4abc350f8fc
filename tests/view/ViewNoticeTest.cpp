// The notice box: the match-end, betting-closed and general notices.
#include <gtest/gtest.h>

#include "platform/tablehost/render/ZuvHgeFont.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/view/ViewFixture.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// Checks the notice box by drawing it into a recorder instead of onto a screen and looking up the
// recorded text and image calls. SetUp works out from the loaded box picture where box and text
// must land, and the Expect helpers compare the calls with those places. A test sets the page, the
// notice flags and the panel's issue fields, calls Draw and then reads both the recording and the
// view, because drawing can also change the closing flag and the notice button.
class ViewNoticeTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // NoticeBoxImage and the fonts are null until InitResource has run, so the measurements
        // below have to follow it.
        view->InitResource();
        boxX = (1000 - view->NoticeBoxImage->getWidth()) / 2;
        boxY = (700 - view->NoticeBoxImage->getHeight()) / 2;
        textX = boxX + view->NoticeBoxImage->getWidth() / 2;
        // Height of a single unraised line; the two-line and raised notices are expected at an
        // offset from it.
        textY = boxY + 95;
    }

    void Draw()
    {
        // Dropping the earlier calls lets a test draw repeatedly and still judge the last drawing
        // alone.
        g.clear();
        view->DrawNoticeBox(&g);
    }

    // A line drawn centred on the box's middle at y with the font.
    void ExpectCentredLine(const std::string& line, int y, ZuvHgeFont* font)
    {
        const DrawCall* call = g.findText(line);
        // A failed ASSERT leaves this helper but not the calling test, so the null check protects
        // just the lines below it.
        ASSERT_NE(call, nullptr) << line;
        EXPECT_EQ(call->font, font);
        EXPECT_EQ(call->x, textX - font->LineWidth(line) / 2) << line;
        EXPECT_EQ(call->y, y) << line;
    }

    void ExpectBoxDrawn()
    {
        const DrawCall* box = g.findImage(view->NoticeBoxImage);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->x, boxX);
        EXPECT_EQ(box->y, boxY);
    }

    RecordingGraphics g{1000, 700};
    int boxX = 0;
    int boxY = 0;
    int textX = 0;
    int textY = 0;
};

TEST_F(ViewNoticeTest, NothingUpDrawsNothing)
{
    view->SetViewKind(2);
    Draw();
    EXPECT_TRUE(g.calls().empty());
}

TEST_F(ViewNoticeTest, MatchEndCountsTheLastSecondsWithTwoDigits)
{
    // The flag and the countdown live in the Chongqing panel, yet the notice has to show on pages
    // 1 and 7 as well.
    auto& cq = view->PanelChongQing;
    cq.MatchEndNotice = 1;
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{9, "比赛还剩09秒结束,结束后将关闭客户端"}, {10, "比赛还剩10秒结束,结束后将关闭客户端"},
                 {59, "比赛还剩59秒结束,结束后将关闭客户端"}};
    for (int kind : {1, 7}) {
        view->SetViewKind(kind);
        for (const auto& c : cases) {
            cq.MatchEndCountdown = c.seconds;
            Draw();
            ExpectBoxDrawn();
            ExpectCentredLine(c.text, textY, view->NoticeFont);
        }
    }
    // The flag is still 1 here, so a countdown of 0 is enough to hide the notice; further down, 30
    // seconds with the flag at 0 hides it too.
    cq.MatchEndCountdown = 0;
    Draw();
    EXPECT_TRUE(g.calls().empty());
    cq.MatchEndCountdown = 30;
    cq.MatchEndNotice = 0;
    Draw();
    EXPECT_TRUE(g.calls().empty());
}

// The issue name is the date followed by the sequence padded to three digits: 20150105 and 5 give
// 20150105005, while 120 needs no padding.
TEST_F(ViewNoticeTest, ChongqingClosingNoticeNamesTheClosedIssueInThreeDigits)
{
    view->SetViewKind(2);
    view->ClosingNoticeShown = 1;
    auto& cq = view->PanelChongQing;
    cq.HasPicks = 1;
    cq.ClosedIssueDate = 20150105;
    const struct {
        int seq;
        const char* text;
    } cases[] = {{5, "第 20150105005 期下注已截止"}, {42, "第 20150105042 期下注已截止"},
                 {120, "第 20150105120 期下注已截止"}};
    for (const auto& c : cases) {
        cq.ClosedIssueSeq = c.seq;
        Draw();
        ExpectBoxDrawn();
        ExpectCentredLine(c.text, textY, view->NoticeFont);
    }
    // Three drawings have not used the notice up; with picks present the flag outlives them.
    EXPECT_EQ(view->ClosingNoticeShown, 1);
}

// Shanghai pads the sequence to two digits, so 7 becomes 07 after the date. The first line names
// the closed issue and the second the current one, one font height lower.
TEST_F(ViewNoticeTest, ShanghaiClosingNoticeHasTwoLinesTenPixelsHigher)
{
    view->SetViewKind(4);
    view->ClosingNoticeShown = 1;
    auto& sh = view->PanelShangHai;
    sh.HasPicks = 1;
    sh.ClosedIssueDate = 20151231;
    sh.ClosedIssueSeq = 7;
    sh.IssueDate = 20151231;
    sh.IssueSeq = 21;
    Draw();
    ExpectBoxDrawn();
    ExpectCentredLine("第 2015123107 期下注已截止，", textY - 10, view->NoticeFont);
    ExpectCentredLine("当前押注期数为第 2015123121 期", textY - 10 + view->NoticeFont->getHeight(), view->NoticeFont);
}

TEST_F(ViewNoticeTest, OwnShiShiCaiClosingNoticeNamesBothIssuesInThreeDigits)
{
    view->SetViewKind(3);
    view->ClosingNoticeShown = 1;
    auto& p = view->PanelZuvShiShiCai;
    p.HasPicks = 1;
    p.ClosedIssueDate = 20150105;
    // 99 and 100 lie on either side of the padding: the closed issue reads 099 and the current one
    // 100.
    p.ClosedIssueSeq = 99;
    p.IssueDate = 20150105;
    p.IssueSeq = 100;
    Draw();
    ExpectCentredLine("第 20150105099 期下注已截止，", textY - 10, view->NoticeFont);
    ExpectCentredLine("当前押注期数为第 20150105100 期", textY - 10 + view->NoticeFont->getHeight(), view->NoticeFont);
}

TEST_F(ViewNoticeTest, ClosingNoticeWithoutPicksIsDropped)
{
    for (int kind : {2, 3, 4}) {
        view->SetViewKind(kind);
        // Flag and button are put back up for each page, since the drawing before has taken both
        // down.
        view->ClosingNoticeShown = 1;
        view->NoticeButton->setVisible(true);
        Draw();
        EXPECT_EQ(view->ClosingNoticeShown, 0) << kind;
        EXPECT_FALSE(view->NoticeButton->isVisible()) << kind;
        EXPECT_EQ(g.findImage(view->NoticeBoxImage), nullptr) << kind;
    }
}

TEST_F(ViewNoticeTest, ClosingNoticeOfAnotherLotteryWaitsOnOtherPages)
{
    // The Chongqing picks would let the notice appear on page 2, so its absence here comes from
    // the page shown.
    view->PanelChongQing.HasPicks = 1;
    for (int kind : {1, 5, 7}) {
        view->SetViewKind(kind);
        view->ClosingNoticeShown = 1;
        view->NoticeButton->setVisible(true);
        Draw();
        EXPECT_EQ(view->ClosingNoticeShown, 1) << kind;
        EXPECT_TRUE(view->NoticeButton->isVisible()) << kind;
        EXPECT_TRUE(g.calls().empty()) << kind;
    }
}

TEST_F(ViewNoticeTest, GeneralNoticeFontAndHeightFollowTheTextLength)
{
    view->SetViewKind(1);
    view->NoticeShown = 1;
    // The dialog flags a text of more than 62 bytes as raised and one of 125
    // bytes or more as small; the box draws by the flags.
    const struct {
        int bytes;
        bool small;
        bool raised;
        // Offset from textY: a raised text moves up 20 pixels, and one that is also small moves up
        // 30 in total, not 20 plus 30.
        int dy;
        bool smallFont;
    } cases[] = {{50, false, false, 0, false}, {100, false, true, -20, false}, {130, true, true, -30, true}};
    for (const auto& c : cases) {
        view->NoticeText = CString('A', c.bytes);
        view->NoticeSmall = c.small;
        view->NoticeRaised = c.raised;
        // Hidden before each drawing, so a visible button afterwards must have been shown by that
        // drawing.
        view->NoticeButton->setVisible(false);
        Draw();
        ExpectBoxDrawn();
        ExpectCentredLine(view->NoticeText.str(), textY + c.dy, c.smallFont ? view->NoticeSmallFont : view->NoticeFont);
        EXPECT_TRUE(view->NoticeButton->isVisible()) << c.bytes;
    }
}

TEST_F(ViewNoticeTest, WrappedNoticeDrawsEachLineCentred)
{
    view->SetViewKind(2);
    view->NoticeShown = 1;
    view->NoticeRaised = 1;
    // The line break splits the text into two lines, each centred by its own width; the raise
    // moves the first line up 20 and the second follows one font height below.
    view->NoticeText = "投注百(单)5注,个(合)1注,成功;\n投注个(双)3注,失败:余额不足20000金币";
    Draw();
    ExpectCentredLine("投注百(单)5注,个(合)1注,成功;", textY - 20, view->NoticeFont);
    ExpectCentredLine("投注个(双)3注,失败:余额不足20000金币", textY - 20 + view->NoticeFont->getHeight(),
                      view->NoticeFont);
}

TEST_F(ViewNoticeTest, GeneralNoticeOverAClosingNoticeLeavesTheButtonAlone)
{
    view->SetViewKind(2);
    view->ClosingNoticeShown = 1;
    view->PanelChongQing.HasPicks = 1;
    view->PanelChongQing.ClosedIssueDate = 20150105;
    view->PanelChongQing.ClosedIssueSeq = 5;
    view->NoticeShown = 1;
    view->NoticeText = "下注成功";
    view->NoticeButton->setVisible(false);
    Draw();
    EXPECT_FALSE(view->NoticeButton->isVisible());
    EXPECT_TRUE(g.hasText("第 20150105005 期下注已截止"));
    EXPECT_TRUE(g.hasText("下注成功"));
    // Both notices are drawn in one pass, each with its own box picture; the general notice, which
    // otherwise shows the button, leaves it hidden here.
    EXPECT_EQ(g.imageCount(view->NoticeBoxImage), 2);
}

TEST_F(ViewNoticeTest, NoticeButtonStaysWhereItWasMade)
{
    EXPECT_EQ(view->NoticeButton->getX(), 460);
    EXPECT_EQ(view->NoticeButton->getY(), 400);
}

} // namespace
