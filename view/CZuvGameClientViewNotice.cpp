// CZuvGameClientView: the notice box, the centred message pop-up that shows the
// match-end notice, the betting-closed notice and the dialog's general notice.
#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewText.h"

namespace {

// The issue named by the betting-closed notice: the date followed by the
// sequence in three digits (two on Shanghai).
CString ClosedNoticeIssueText(int kind, int32_t date, int32_t seq)
{
    // The zeros are written into the format by hand, one case per missing digit. A sequence wider
    // than its field is printed in full, not cut.
    CString text;
    // Sequence 7 of 20150301 reads 2015030107 on Shanghai, and 20150301007 on the other kinds.
    if (kind == VIEW_SHANGHAI) {
        if (seq < 10)
            text.Format("第 %d0%d 期", date, seq);
        else
            text.Format("第 %d%d 期", date, seq);
    } else {
        if (seq < 10)
            text.Format("第 %d00%d 期", date, seq);
        else if (seq < 100)
            text.Format("第 %d0%d 期", date, seq);
        else
            text.Format("第 %d%d 期", date, seq);
    }
    return text;
}

} // namespace

CString CZuvGameClientView::NoticeIssueText(int kind, int32_t date, int32_t seq)
{
    // Gives other code access to the file-local formatter; it depends on the arguments alone and
    // reads no view state.
    return ClosedNoticeIssueText(kind, date, seq);
}

void CZuvGameClientView::DrawNoticeBox(gui::Graphics* g)
{
    // Runs on each draw and also changes state, since it can end the closing notice and switch
    // NoticeButton. The three notices are tested independently, so several can be drawn in one
    // pass, a later one over an earlier one.
    const int imageWidth = NoticeBoxImage != nullptr ? NoticeBoxImage->getWidth() : 0;
    const int imageHeight = NoticeBoxImage != nullptr ? NoticeBoxImage->getHeight() : 0;
    const int boxX = (getWidth() - imageWidth) / 2;
    const int boxY = (getHeight() - imageHeight) / 2;
    // Texts are centred on this x. With a 400 x 200 image in a 1000 x 700 view the box starts at
    // 300, 250 and the text goes to 500, 345.
    const int textX = boxX + imageWidth / 2;
    const int textY = boxY + 95;

    auto drawBox = [&]() {
        if (NoticeBoxImage != nullptr)
            g->drawImage(NoticeBoxImage, boxX, boxY, true);
    };

    // The last minute of the match.
    if (PanelChongQing.MatchEndCountdown > 0 && PanelChongQing.MatchEndNotice) {
        drawBox();
        CString text;
        // Pads to two digits, so 7 seconds reads 07. The countdown is only read here and comes
        // from PanelChongQing whatever page is on screen.
        if (PanelChongQing.MatchEndCountdown < 10)
            text.Format("比赛还剩0%d秒结束,结束后将关闭客户端", PanelChongQing.MatchEndCountdown);
        else
            text.Format("比赛还剩%d秒结束,结束后将关闭客户端", PanelChongQing.MatchEndCountdown);
        ViewDrawText(NoticeFont, g, text, textX, textY, 1);
    }

    // Betting closed on the lottery of the page, while it still holds picks.
    if (ClosingNoticeShown) {
        // Clears the flag as well as the button, so the notice does not come back on the next draw
        // unless the flag is set again.
        auto dropClosingNotice = [this]() {
            ClosingNoticeShown = 0;
            if (NoticeButton != nullptr)
                NoticeButton->setVisible(false);
        };
        if (ViewKind == VIEW_CHONGQING) {
            const auto& panel = PanelChongQing;
            // Picks keep the notice alive: once HasPicks is false, the next draw drops it.
            if (panel.HasPicks) {
                drawBox();
                CString text;
                text.Format("%s下注已截止",
                            NoticeIssueText(ViewKind, panel.ClosedIssueDate, panel.ClosedIssueSeq).GetString());
                ViewDrawText(NoticeFont, g, text, textX, textY, 1);
            } else {
                dropClosingNotice();
            }
        } else if (ViewKind == VIEW_ZUVSHISHICAI || ViewKind == VIEW_SHANGHAI) {
            // Generic because the two panels are different types that share these field names.
            auto drawClosed = [&](const auto& panel) {
                if (panel.HasPicks) {
                    drawBox();
                    const CString closed = NoticeIssueText(ViewKind, panel.ClosedIssueDate, panel.ClosedIssueSeq);
                    const CString open = NoticeIssueText(ViewKind, panel.IssueDate, panel.IssueSeq);
                    CString text;
                    text.Format("%s下注已截止，\n当前押注期数为%s", closed.GetString(), open.GetString());
                    // Raised by 10 because this message has two lines: the closed issue and the
                    // one now open for bets.
                    ViewDrawText(NoticeFont, g, text, textX, textY - 10, 1);
                } else {
                    dropClosingNotice();
                }
            };
            if (ViewKind == VIEW_ZUVSHISHICAI)
                drawClosed(PanelZuvShiShiCai);
            else
                drawClosed(PanelShangHai);
        }
    }

    // The dialog's general notice.
    if (NoticeShown) {
        // Tests the flag after the block above may have cleared it. If the closing notice was
        // dropped in this same pass and its button hidden, the button is shown again here for the
        // general notice.
        if (!ClosingNoticeShown && NoticeButton != nullptr)
            NoticeButton->setVisible(true);
        drawBox();
        // NoticeSmall takes precedence over NoticeRaised when both are set, and brings its own
        // font and the larger lift of 30 pixels.
        if (NoticeSmall)
            ViewDrawText(NoticeSmallFont, g, NoticeText, textX, textY - 30, 1);
        else if (NoticeRaised)
            ViewDrawText(NoticeFont, g, NoticeText, textX, textY - 20, 1);
        else
            ViewDrawText(NoticeFont, g, NoticeText, textX, textY, 1);
    }
}
