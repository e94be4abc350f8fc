// CZuvGameClientView: the pointer side of the view and its bet inputs: body
// clicks on the lottery pages, the buttons of the pop-ups, showing and placing
// the count edits per tab, clearing a selection, the two re-bet requests and
// the issue taken from the issue picker.
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "panels/PanelTraits.h"
#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewMessages.h"
#include "view/CZuvGameClientViewPanels.h"
#include "view/ViewClickTable.h"
#include "view/ViewKindTable.h"

namespace {

void Show(gui::Widget* widget, bool shown)
{
    if (widget != nullptr)
        widget->setVisible(shown);
}

void ShowButton(ZuvHgeButton* button, bool shown)
{
    if (button != nullptr)
        button->setVisible(shown);
}

// The view's three animations are never started and show nothing, but they
// are children of the page (one lies over the middle of the ball row): a press
// or a move on one that is not playing counts as one on the page itself.
bool OnPageBody(CZuvGameClientView& view, gui::Widget* source)
{
    if (source == &view)
        return true;
    for (ZuvHgeAnimation* animation : {view.ani_zimu, view.touzi, view.touzi_one})
        if (animation != nullptr && source == animation && !animation->IsPlaying())
            return true;
    return false;
}

bool MouseOn(const ZuvHgeButton* button)
{
    return button != nullptr && button->isMouseOn();
}

// Takes the keyboard focus from the edit when it holds it, and leaves it able
// to take the focus again.
void DropFocus(ZuvHgeEdit* edit)
{
    if (edit == nullptr)
        return;
    edit->setFocusable(false);
    edit->setFocusable(true);
}

void EmptyText(ZuvHgeEdit* edit)
{
    if (edit != nullptr)
        edit->setText("");
}

// The bet kind behind a tab of a panel (Pai Lie San numbers its tabs from DanZhu).
template <class Panel>
int BetKindOfTab(int tab)
{
    return tab + Panel::kTraits.firstKind;
}

// The grid edits that a lottery uses: shown, hidden or emptied together.
template <class F>
void ForGridEditsInUse(CZuvGameClientView& view, const ViewKindInfo& info, F&& f)
{
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 6; ++column)
            if (ViewKindUsesGridCell(info, row, column) && view.GridCountEdits[row][column] != nullptr)
                f(view.GridCountEdits[row][column]);
}

template <class Panel>
void ZeroPicks(Panel& panel)
{
    std::memset(panel.Picks, 0, sizeof panel.Picks);
    std::memset(panel.PickOrder, 0, sizeof panel.PickOrder);
    std::memset(panel.DigitCountMarks, 0, sizeof panel.DigitCountMarks);
    std::memset(panel.DigitCounts, 0, sizeof panel.DigitCounts);
}

template <class Panel>
void ResetQuickPicks(Panel& panel)
{
    if constexpr (requires { panel.QuickPickChoice; panel.QuickPickStates[6]; }) {
        panel.QuickPickChoice = 6;   // 取消
        panel.QuickPickStates[6] = 0;
    }
}

// Step 5 of a body click: the odds button and the count edit for the bet kind
// of the pressed tab.
template <class Panel>
void PlaceCountInputs(CZuvGameClientView& view, Panel& panel, const ViewClickInfo& click, int tab)
{
    using namespace viewclick;
    ZuvHgeEdit* edit = view.CountEdit;
    auto placeEdit = [&](int y) {
        if (edit == nullptr)
            return;
        edit->setPosition(kCountEditX, y + click.dy);
        const ZuvHgeImage* frame = view.GameResource.BetXinxiKuang_0;
        if (frame != nullptr)
            edit->setSize(frame->getWidth() - 5, frame->getHeight() - 5);
    };
    auto placeOdds = [&](bool shown, int y) {
        ShowButton(view.bt_AccoseOdds, shown);
        if (shown && view.bt_AccoseOdds != nullptr)
            view.bt_AccoseOdds->setPosition(kOddsButtonX, y + click.dy);
    };

    switch (BetKindOfTab<Panel>(tab)) {
    case panels::kDaXiao:
        placeOdds(false, 0);
        break;
    case panels::kDanZhu:
        placeOdds(false, 0);
        std::memset(panel.DigitCountMarks, 0, sizeof panel.DigitCountMarks);
        break;
    case panels::kLiangMa:
        placeOdds(false, 0);
        placeEdit(kCountEditYOther);
        if (click.rereadsLiangMaCount && edit != nullptr && edit->isFocused()) {
            char text[16] = "";
            if (panel.TypedCount != 0)
                std::snprintf(text, sizeof text, "%d", panel.TypedCount);
            edit->setText(text);
            panel.TypedCount = 0;
            std::sscanf(text, "%d", &panel.TypedCount);
        }
        break;
    case panels::kDingWei:
        placeOdds(true, kOddsButtonYDingWei);
        placeEdit(kCountEditYDingWei);
        break;
    case panels::kZuSan:
    case panels::kZuLiu:
        placeOdds(true, kOddsButtonYGroup);
        placeEdit(kCountEditYOther);
        break;
    default:
        break;
    }
}

// Step 6.1: the selection that a new tab resets.
template <class Panel>
void ResetForNewTab(CZuvGameClientView& view, Panel& panel, const ViewClickInfo& click)
{
    panel.PickCount = 0;
    ResetQuickPicks(panel);
    if (click.reset == TabResetStyle::WholeSelection) {
        view.ClearBetSelection();
        return;
    }
    ZeroPicks(panel);
    if (view.CountEdit != nullptr) {
        view.CountEdit->setFocusable(false);
        view.CountEdit->setText("");
    }
}

// Step 6.3: the edit of the new tab shown, the edits of the others hidden.
template <class Panel>
void ShowEditOfTab(CZuvGameClientView& view, int tab)
{
    const int kind = BetKindOfTab<Panel>(tab);
    const bool count = kind != panels::kDaXiao && kind != panels::kDanZhu;
    const bool digits = kind == panels::kDanZhu;
    Show(view.CountEdit, count);
    for (ZuvHgeEdit* edit : view.DigitCountEdits)
        Show(edit, digits);
}

// One body click on a lottery page.
template <class Panel>
void ClickLotteryPage(CZuvGameClientView& view, Panel& panel, const ViewKindInfo& info,
                      const ViewClickInfo& click, int x, int y)
{
    if constexpr (requires { panel.LastGridCell[1]; }) {
        if (click.clearsLastGridCell) {
            panel.LastGridCell[0] = 0;
            panel.LastGridCell[1] = 0;
        }
    }

    const int tab = panel.OnMousePressed(x, y);

    // A count edit left over from a pick that was dropped is emptied once.
    if (!panel.Editing || panel.ClearCountEdit) {
        EmptyText(view.CountEdit);
        panel.ClearCountEdit = 0;
    }

    if (tab == panels::kNoTab) {
        DropFocus(view.CountEdit);
        EmptyText(view.CountEdit);
        std::memset(panel.EditFocusDigits, 0, sizeof panel.EditFocusDigits);
        if constexpr (GridPanel<Panel>)
            std::memset(panel.EditFocusGrid, 0, sizeof panel.EditFocusGrid);
        ForGridEditsInUse(view, info, [](ZuvHgeEdit* edit) { edit->setText(""); });
        return;
    }

    PlaceCountInputs(view, panel, click, tab);

    if (tab != panel.CurrentTab) {
        ResetForNewTab(view, panel, click);
        if (click.placesButtons)
            view.PlaceTabButtons(tab, true);
        ShowEditOfTab<Panel>(view, tab);
    }

    if (click.focusDrop == FocusDropRule::Always || tab != info.gridTab)
        DropFocus(view.CountEdit);
}

void ClickPage(CZuvGameClientView& view, int kind, int x, int y)
{
    const ViewClickInfo* click = ViewClickInfoFor(kind);
    if (click == nullptr)
        return;
    WithViewPanel(view, kind, [&](auto& panel, const ViewKindInfo& info) {
        ClickLotteryPage(view, panel, info, *click, x, y);
    });
}

// The issue text of a picker row: its first word, cut to the kind's width.
bool FirstWord(const CString& text, int width, CString& word)
{
    if (width <= 0 || width > 31)
        return false;
    char format[8];
    std::snprintf(format, sizeof format, "%%%ds", width);
    char buffer[32] = {};
    if (std::sscanf(text.GetString(), format, buffer) != 1)
        return false;
    word = buffer;
    return true;
}

template <class Panel>
void ParseBetIssue(Panel& panel, int kind, const CString& issue)
{
    if constexpr (DateIssuePanel<Panel>) {
        int date = panel.IssueDate;
        int seq = panel.IssueSeq;
        const int got = std::sscanf(issue.GetString(), kind == VIEW_SHANGHAI ? "%8d%2d" : "%8d%3d", &date, &seq);
        if (got >= 1)
            panel.IssueDate = date;
        if (got >= 2)
            panel.IssueSeq = seq;
    } else {
        int number = panel.IssueNumber;
        if (std::sscanf(issue.GetString(), "%7d", &number) == 1)
            panel.IssueNumber = number;
    }
}

} // namespace

// ---- Mouse ------------------------------------------------------------------

void CZuvGameClientView::mouseMoved(gui::MouseEvent& event)
{
    CZuvTablehostView::mouseMoved(event);
    if (!OnPageBody(*this, event.getSource()) || OverlayShown || NoticeShown || ClosingNoticeShown)
        return;
    const int x = event.getX();
    const int y = event.getY();
    WithViewPanel(*this, ViewKind, [x, y](auto& panel, const ViewKindInfo&) { panel.OnMouseMove(x, y); });
}

void CZuvGameClientView::mousePressed(gui::MouseEvent& event)
{
    CZuvTablehostView::mousePressed(event);

    if (OnPageBody(*this, event.getSource())) {
        // A page click; the betting-closed notice alone does not stop it.
        if (OverlayShown || NoticeShown)
            return;
        const int x = event.getX();
        const int y = event.getY();
        switch (ViewKind) {
        case VIEW_3DCAI: OnClick3D(x, y); break;
        case VIEW_CHONGQING: OnClickChongQing(x, y); break;
        case VIEW_ZUVSHISHICAI: OnClickZuvShiShiCai(x, y); break;
        case VIEW_SHANGHAI: OnClickShangHai(x, y); break;
        case VIEW_PAILS: OnClickPaiLS(x, y); break;
        case VIEW_MYGUESS: OnMyGuessPageClick(x, y); break;
        default: break;
        }
        return;
    }

    // A press on a child widget: the buttons of the pop-ups.
    if (BetListWnd.isVisible()) {
        if (MouseOn(BetListWnd.MultiplyButton))
            OnMultiplyBet();
        if (MouseOn(BetListWnd.ContinueButton))
            OnContinueBet();
    } else if (IssuePicker.isVisible()) {
        TakePreBetIssue();
    }
    if (MouseOn(ResultBox.CloseButton) || MouseOn(BetListWnd.CloseButton)) {
        ContinueBetFlag = 0;
        MultiplyBetFlag = 0;
        ShowBetInputs(true);
    }
}

void CZuvGameClientView::OnClick3D(int x, int y)
{
    ClickPage(*this, VIEW_3DCAI, x, y);
}

void CZuvGameClientView::OnClickChongQing(int x, int y)
{
    ClickPage(*this, VIEW_CHONGQING, x, y);
}

void CZuvGameClientView::OnClickZuvShiShiCai(int x, int y)
{
    ClickPage(*this, VIEW_ZUVSHISHICAI, x, y);
}

void CZuvGameClientView::OnClickShangHai(int x, int y)
{
    ClickPage(*this, VIEW_SHANGHAI, x, y);
}

void CZuvGameClientView::OnClickPaiLS(int x, int y)
{
    ClickPage(*this, VIEW_PAILS, x, y);
}

void CZuvGameClientView::OnMyGuessPageClick(int x, int y)
{
    // The tab or filter that was hit takes effect itself; the result only
    // names the tab.
    HitTestMyGuessPage(x, y);
}

// ---- Bet inputs -----------------------------------------------------------------

void CZuvGameClientView::PlaceTabButtons(int tab, bool withGridEdits)
{
    using namespace viewclick;
    const bool grid = tab == 0;
    const int* betOk = grid ? kBetOkGrid : kBetOkOther;
    const int* beiTou = grid ? kBeiTouGrid : kBeiTouOther;
    const int* picker = grid ? kPickerGrid : kPickerOther;
    const int rows = CControlWnd::kRowTotal * IssuePicker.GetRowHeight();

    if (bt_BetOK != nullptr)
        bt_BetOK->setPosition(betOk[0], betOk[1]);
    if (bt_BeiTou != nullptr)
        bt_BeiTou->setPosition(beiTou[0], beiTou[1]);
    IssuePicker.SetWndPos(picker[0], picker[1] - rows);
    if (bt_YuTou != nullptr) {
        const int boxWidth = IssueBoxImage != nullptr ? IssueBoxImage->getWidth() : 0;
        bt_YuTou->setPosition(IssuePicker.WndPos.x + boxWidth, IssuePicker.WndPos.y + rows);
    }

    if (!withGridEdits)
        return;
    if (const ViewKindInfo* info = ViewKindInfoFor(ViewKind))
        ForGridEditsInUse(*this, *info, [grid](ZuvHgeEdit* edit) { edit->setVisible(grid); });
}

void CZuvGameClientView::ShowBetInputs(bool show)
{
    const ViewKindInfo* info = ViewKindInfoFor(ViewKind);
    if (info == nullptr)
        return;

    if (!show) {
        for (ZuvHgeEdit* edit : DigitCountEdits)
            Show(edit, false);
        for (auto& row : GridCountEdits)
            for (ZuvHgeEdit* edit : row)
                Show(edit, false);
        Show(CountEdit, false);
        return;
    }

    WithViewPanel(*this, ViewKind, [this](auto& panel, const ViewKindInfo& kind) {
        const int tab = panel.CurrentTab;
        if (tab == kind.gridTab) {
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 6; ++column)
                    Show(GridCountEdits[row][column], ViewKindUsesGridCell(kind, row, column));
        } else if (tab == kind.digitTab) {
            for (ZuvHgeEdit* edit : DigitCountEdits)
                Show(edit, true);
        } else {
            Show(CountEdit, true);
        }
    });
}

void CZuvGameClientView::ClearBetSelection()
{
    WithViewPanel(*this, ViewKind, [this](auto& panel, const ViewKindInfo&) {
        using Panel = std::remove_cvref_t<decltype(panel)>;
        panel.TypedCount = 0;
        panel.PickCount = 0;
        ZeroPicks(panel);
        if constexpr (GridPanel<Panel>) {
            std::memset(panel.GridMarks, 0, sizeof panel.GridMarks);
            std::memset(panel.GridCounts, 0, sizeof panel.GridCounts);
            std::memset(panel.EditFocusGrid, 0, sizeof panel.EditFocusGrid);
        }
        std::memset(panel.EditFocusDigits, 0, sizeof panel.EditFocusDigits);
        if (CountEdit != nullptr) {
            // Unfocusable until the next body click drops the focus as usual.
            CountEdit->setFocusable(false);
            CountEdit->setText("");
        }
        panel.Editing = 0;
    });
}

// ---- Re-bets and the issue picker ---------------------------------------------

void CZuvGameClientView::RefreshPlayerGold(bool chongQingRule)
{
    if (const tagUserData* user = GetUserInfo(GetOwnChairID()))
        PlayerGold = RoomGold(*user, chongQingRule);
}

void CZuvGameClientView::OnContinueBet()
{
    // Only the lotteries 1 to 4 re-send the listed bets.
    if (ViewKind < VIEW_3DCAI || ViewKind > VIEW_SHANGHAI)
        return;
    if (OverlayShown || NoticeShown || ClosingNoticeShown)
        return;
    // The re-bets read the room's balance on every page: not command 111's
    // Chongqing rule.
    RefreshPlayerGold(false);
    ContinueBetFlag = 1;
    MultiplyBetFlag = 0;
    SendToDialog(WM_PLACE_BETS);
}

void CZuvGameClientView::OnMultiplyBet()
{
    if (ViewKind < VIEW_3DCAI || ViewKind > VIEW_SHANGHAI)
        return;
    RefreshPlayerGold(false);
    MultiplyBetFlag = 1;
    ContinueBetFlag = 0;
    SendToDialog(WM_PLACE_BETS);
}

void CZuvGameClientView::TakePreBetIssue()
{
    if (ViewKind < VIEW_3DCAI || ViewKind > VIEW_SHANGHAI)
        return;
    WithViewPanel(*this, ViewKind, [this](auto& panel, const ViewKindInfo& info) {
        if (IssuePicker.IssueChosen)
            IssuePicker.setVisible(false);
        CString word;
        if (FirstWord(IssuePicker.ChosenIssueText, info.betIssueWidth, word))
            BetIssueText = word;
        ParseBetIssue(panel, info.kind, BetIssueText);
        PreBetIssueChosen = IssuePicker.HighlightRow == CControlWnd::kReturnRow ? 0 : IssuePicker.IssueChosen;
    });
}
