// CZuvGameClientView: the per-frame drawing of the lottery pages, the count
// syncs that copy the typed bet counts into the panel on screen, and the
// translucent overlay with the rules or the draw history.
#include <climits>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>

#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewPanels.h"
#include "view/CZuvGameClientViewText.h"
#include "view/ViewKindTable.h"

namespace {

CString CountText(int32_t count)
{
    CString text;
    text.Format("%d", count);
    return text;
}

// Converting the tab to size_t turns a negative CurrentTab into a huge index, so it fails the same
// bound test as a tab past the table. Both count as complete, and the callers then keep the typed
// count.
template <class Panel>
bool PicksIncomplete(const Panel& panel)
{
    const size_t tab = panel.CurrentTab;
    if (tab >= std::size(panel.RequiredPicks))
        return false;
    return panel.PickCount < panel.RequiredPicks[tab];
}

// Clearing: the panel is no longer being typed into, and the edit is emptied.
template <class Panel>
void ClearTyping(Panel& panel, ZuvHgeEdit* edit)
{
    panel.Editing = 0;
    panel.PicksReady = 0;
    edit->setText("");
    // Only the shared TypedCount is reset here. Counts already stored per cell or digit in
    // GridCounts and DigitCounts stay as they are.
    panel.TypedCount = 0;
}

// The grid cells of the big/small tab.
template <class Panel>
void SyncGridEdits(CZuvGameClientView& view, Panel& panel, const ViewKindInfo& info)
{
    // The row count comes from the panel type, since GridMarks may have fewer rows than the 7 rows
    // of edits in the view. The loop stops at whichever is smaller.
    constexpr int panelRows = static_cast<int>(std::extent_v<decltype(Panel::GridMarks)>);
    for (int row = 0; row < panelRows && row < 7; ++row) {
        for (int column = 0; column < 6; ++column) {
            if (!ViewKindUsesGridCell(info, row, column))
                continue;
            ZuvHgeEdit* edit = view.GridCountEdits[row][column];
            if (!edit->isFocused()) {
                // Set on each frame in which an edit is unfocused. SyncCountEdit uses it to write
                // the count back once after focus returns, and ApplySingleCountDefault gives its
                // default only while it is set.
                view.CountTextRefresh = 1;
                if (PicksIncomplete(panel))
                    ClearTyping(panel, edit);
                // Text left in a cell that lost the focus is removed, while its number stays in
                // GridCounts. The mark cleared below belongs to the last picked cell, not to this
                // one: LastGridCell {3, 1} clears GridMarks[1][2].
                if (!ViewEditText(edit).empty()) {
                    edit->setText("");
                    // LastGridCell holds the column (1..6) and the row of the
                    // cell last picked; it may name no cell (column 0).
                    const int lastColumn = panel.LastGridCell[0];
                    const int lastRow = panel.LastGridCell[1];
                    if (lastColumn >= 1 && lastColumn <= 6 && lastRow < panelRows)
                        panel.GridMarks[lastRow][lastColumn - 1] = 0;
                }
            } else {
                panel.Editing = 1;
                panel.PicksReady = 1;
                // Zeroing the whole array before setting one entry leaves at most one cell flagged
                // as focused when the focus moves from one edit to another.
                std::memset(panel.EditFocusGrid, 0, sizeof panel.EditFocusGrid);
                panel.EditFocusGrid[row][column] = 1;
                const std::string text = ViewEditText(edit);
                // Up to three characters are accepted. A fourth makes the text too long, so the
                // edit is rewritten from TypedCount: after "123", typing 4 gives "1234" and the
                // edit goes back to "123".
                if (text.size() < 4) {
                    panel.GridMarks[row][column] = 1;
                    panel.TypedCount = ViewEditNumber(text);
                    panel.GridCounts[row][column] = panel.TypedCount;
                } else {
                    edit->setText(CountText(panel.TypedCount).str());
                }
            }
        }
    }
}

// The ten digit edits of the single-digit tab.
template <class Panel>
void SyncDigitEdits(CZuvGameClientView& view, Panel& panel)
{
    for (int k = 0; k < 10; ++k) {
        ZuvHgeEdit* edit = view.DigitCountEdits[k];
        if (!edit->isFocused()) {
            view.CountTextRefresh = 1;
            if (PicksIncomplete(panel))
                ClearTyping(panel, edit);
            if (!ViewEditText(edit).empty()) {
                edit->setText("");
                panel.DigitCountMarks[k] = 0;
            } else {
                // This pass over all ten digits runs once for each unfocused, empty edit, so it
                // must give the same counts when repeated. TypedCount is scratch space shared by
                // the digits: with only digit 2 picked, d=2 sets it to 1 and d=3 sets it back to
                // 0, while DigitCounts[2] stays 1. A larger count on a picked digit is kept.
                panel.DigitCountMarks[k] = 0;
                // Picked digits get a count of at least 1, the others none.
                for (int d = 0; d < 10; ++d) {
                    if (panel.Picks[0][d]) {
                        if (panel.TypedCount == 0) {
                            panel.TypedCount = 1;
                            if (panel.DigitCounts[d] == 0)
                                panel.DigitCounts[d] = panel.TypedCount;
                        }
                        // Reached with a zero count only when TypedCount was already nonzero. The
                        // digit then starts at 1 and does not inherit a number typed for another
                        // digit.
                        if (panel.DigitCounts[d] == 0)
                            panel.DigitCounts[d] = 1;
                    } else if (panel.TypedCount != 0 || panel.DigitCounts[d] != 0) {
                        panel.TypedCount = 0;
                        panel.DigitCounts[d] = 0;
                    }
                }
            }
        } else {
            panel.Editing = 1;
            panel.PicksReady = 1;
            std::memset(panel.EditFocusDigits, 0, sizeof panel.EditFocusDigits);
            panel.EditFocusDigits[k] = 1;
            const std::string text = ViewEditText(edit);
            const int length = static_cast<int>(text.size());
            if (length < 4) {
                panel.TypedCount = ViewEditNumber(text);
                panel.DigitCountMarks[0] = 1;
                // The edit moves left as its text grows, so the digits stay centred.
                if (length > 0) {
                    // Five pixels per character: a two-character text puts the edit 10 pixels left
                    // of its base in DigitEditX. Working from that base, not from the current x,
                    // keeps the shift from adding up over frames.
                    edit->setX(view.DigitEditX[k] - 5 * length);
                } else {
                    edit->setX(view.DigitEditX[k]);
                    panel.DigitCountMarks[k] = 1;
                }
            } else {
                // A fourth character is undone from DigitCounts[k], not from TypedCount, because
                // the passes for the other edits may have changed TypedCount since this digit was
                // stored.
                edit->setText(CountText(panel.DigitCounts[k]).str());
            }
            // The edit is read again because the branch above may have just replaced its text. The
            // stored count therefore matches what the edit shows on both paths.
            panel.TypedCount = ViewEditNumber(ViewEditText(edit));
            panel.DigitCounts[k] = panel.TypedCount;
        }
    }
}

// The single count edit of the tabs that take one count for the whole pick.
template <class Panel>
void SyncCountEdit(CZuvGameClientView& view, Panel& panel, const ViewKindInfo& info)
{
    ZuvHgeEdit* edit = view.CountEdit;
    if (!edit->isFocused()) {
        view.CountTextRefresh = 1;
        const bool incomplete = PicksIncomplete(panel);
        if (incomplete)
            ClearTyping(panel, edit);
        panel.DigitCountMarks[0] = 0;
        // With a complete pick, the count defaults to 1 without the edit ever being focused. Kinds
        // with countEditMarksEditing also count as being edited in this state.
        if (!incomplete) {
            if (info.countEditMarksEditing) {
                panel.Editing = 1;
                panel.PicksReady = 1;
            }
            if (panel.TypedCount == 0)
                panel.TypedCount = 1;
        }
    } else {
        panel.Editing = 1;
        panel.PicksReady = 1;
        const std::string text = ViewEditText(edit);
        if (text.size() < 4) {
            panel.TypedCount = ViewEditNumber(text);
            panel.DigitCountMarks[0] = 1;
        } else {
            edit->setText(CountText(panel.TypedCount).str());
        }
        // The first focused frame with a nonzero count writes that count into the edit and clears
        // the flag. Without clearing it, every later frame would overwrite the text while the
        // player types.
        if (panel.TypedCount != 0 && view.CountTextRefresh) {
            view.CountTextRefresh = 0;
            edit->setText(CountText(panel.TypedCount).str());
            panel.DigitCountMarks[0] = 1;
        }
        // This must follow the writes above, so that the count is taken from the final text.
        if (info.countEditMarksEditing)
            panel.TypedCount = ViewEditNumber(ViewEditText(edit));
    }
}

template <class Panel>
void SyncBetEdits(CZuvGameClientView& view, Panel& panel, const ViewKindInfo& info)
{
    panel.OddsHover = view.bt_AccoseOdds->isMouseOn() ? 1 : 0;
    const int tab = panel.CurrentTab;
    if (tab == info.gridTab) {
        // SyncGridEdits uses grid members, so it is instantiated only for panels that meet
        // GridPanel. For another panel type, a tab equal to gridTab syncs nothing.
        if constexpr (GridPanel<Panel>)
            SyncGridEdits(view, panel, info);
    } else if (tab == info.digitTab) {
        SyncDigitEdits(view, panel);
    } else {
        SyncCountEdit(view, panel, info);
    }
}

// One count by default once the pick is complete and nothing was typed.
template <class Panel>
void ApplySingleCountDefault(CZuvGameClientView& view, Panel& panel, const ViewKindInfo& info)
{
    const int tab = panel.CurrentTab;
    if (tab < info.defaultCountTabFirst || tab > info.defaultCountTabLast)
        return;
    // A cleared CountTextRefresh means the focused edit has already taken over the count, so no
    // default is forced on it.
    if (PicksIncomplete(panel) || panel.TypedCount != 0 || !view.CountTextRefresh)
        return;
    const std::string text = ViewEditText(view.CountEdit);
    // Text that is present but reads as zero becomes a single "0", and the count stays 0. The
    // default of 1 is given only when the edit is empty and the panel is not in editing state.
    if (ViewEditNumber(text) == 0 && !text.empty()) {
        view.CountEdit->setText("0");
    } else if (panel.Editing) {
        panel.DigitCountMarks[0] = 1;
    } else {
        panel.TypedCount = 1;
    }
}

} // namespace

// Pairs the panel with the table row of its kind, as the four methods below do. The lookup result
// is dereferenced untested, so the kind table must contain each of these kinds.
void CZuvGameClientView::Sync3DBetEdits()
{
    SyncBetEdits(*this, Panel3D, *ViewKindInfoFor(VIEW_3DCAI));
}

void CZuvGameClientView::SyncChongQingBetEdits()
{
    SyncBetEdits(*this, PanelChongQing, *ViewKindInfoFor(VIEW_CHONGQING));
}

void CZuvGameClientView::SyncZuvShiShiCaiBetEdits()
{
    SyncBetEdits(*this, PanelZuvShiShiCai, *ViewKindInfoFor(VIEW_ZUVSHISHICAI));
}

void CZuvGameClientView::SyncShangHaiBetEdits()
{
    SyncBetEdits(*this, PanelShangHai, *ViewKindInfoFor(VIEW_SHANGHAI));
}

void CZuvGameClientView::SyncPaiLSBetEdits()
{
    SyncBetEdits(*this, PanelPaiLS, *ViewKindInfoFor(VIEW_PAILS));
}

// The two rules differ for values other than 0 and 5: with RoomGoldField 3, the Chongqing rule
// returns lRoomGold and the other returns lGold. At 0 both give lGold, at 5 both give lRoomGold.
int32_t CZuvGameClientView::RoomGold(const tagUserData& user, bool chongQingRule) const
{
    if (chongQingRule)
        return RoomGoldField == 0 ? user.lGold : user.lRoomGold;
    return RoomGoldField == 5 ? user.lRoomGold : user.lGold;
}

void CZuvGameClientView::draw(gui::Graphics* g)
{
    switch (ViewKind) {
    case VIEW_3DCAI:
    case VIEW_CHONGQING:
    case VIEW_ZUVSHISHICAI:
    case VIEW_SHANGHAI:
    case VIEW_PAILS:
        DrawLotteryPage(g);
        break;
    case VIEW_KUAISAN:
        DrawKuaiSanPage(g);
        break;
    case VIEW_MYGUESS:
        DrawMyGuessPage(g);
        DrawNoticeBox(g);
        break;
    default:
        break;
    }
    // The base class draws last, so whatever it draws lies over the page.
    CZuvTablehostView::draw(g);
}

void CZuvGameClientView::DrawKuaiSanPage(gui::Graphics* /*g*/)
{
    // The Kuai San page has nothing of its own to draw.
}

void CZuvGameClientView::DrawLotteryPage(gui::Graphics* g)
{
    // The sync runs before any drawing, so counts typed since the last frame are already in the
    // panel when it is drawn.
    switch (ViewKind) {
    case VIEW_3DCAI: Sync3DBetEdits(); break;
    case VIEW_CHONGQING: SyncChongQingBetEdits(); break;
    case VIEW_ZUVSHISHICAI: SyncZuvShiShiCaiBetEdits(); break;
    case VIEW_SHANGHAI: SyncShangHaiBetEdits(); break;
    case VIEW_PAILS: SyncPaiLSBetEdits(); break;
    default: return;
    }

    WithViewPanel(*this, ViewKind, [this, g](auto& panel, const ViewKindInfo& info) {
        const bool chongQing = info.kind == VIEW_CHONGQING;

        // Without user data the panel keeps the balance from an earlier frame.
        if (const tagUserData* user = GetUserInfo(GetOwnChairID()))
            panel.PanelGold = RoomGold(*user, chongQing);

        panel.Draw(g);
        // Placed between the two draws, so a default set here is ready for DrawBetKinds but
        // reaches panel.Draw only on the next frame.
        ApplySingleCountDefault(*this, panel, info);
        panel.DrawBetKinds(g);
        DrawNoticeBox(g);

        const bool allowed = panel.BetAllowed != 0;
        bt_BetOK->setEnabled(allowed);
        if (chongQing) {
            if (BetListWnd.ContinueButton != nullptr)
                BetListWnd.ContinueButton->setEnabled(allowed);
            if (BetListWnd.MultiplyButton != nullptr)
                BetListWnd.MultiplyButton->setEnabled(allowed);
            BetListWnd.ListBettingClosed = allowed ? 0 : 1;
        }

        // The lambda is instantiated for several panel types, so the runtime test for Chongqing
        // alone would not keep IssueSeqShown from being compiled for types outside DateIssuePanel.
        if constexpr (DateIssuePanel<std::remove_cvref_t<decltype(panel)>>) {
            if (chongQing && ChongQingClosed) {
                if (ClosedImage != nullptr)
                    g->drawImage(ClosedImage, 170, 94, true);
                GameResource.DrawNumberLess(g, 47, 132, panel.IssueSeqShown, 2, true, false);
            }
        }

        // Relies on the numeric order of the VIEW_ constants, with the same upper bound as
        // TakePreBetIssue. Chongqing with RoomGoldField 3 gets no issue box.
        if (info.kind <= VIEW_SHANGHAI && !(chongQing && RoomGoldField == 3))
            DrawIssueBox(g);
    });
}

void CZuvGameClientView::DrawIssueBox(gui::Graphics* g)
{
    const int x = IssuePicker.WndPos.x;
    // The box hangs 11 row heights below the top of the picker window, so it follows when
    // PlaceTabButtons moves that window. With a top of 100 and rows of 20, y is 320.
    const int y = IssuePicker.WndPos.y + 11 * IssuePicker.GetRowHeight();
    if (IssueBoxImage != nullptr)
        g->drawImage(IssueBoxImage, x, y, true);
    if (IssuePicker.IssueBoxFont == nullptr)
        return;
    // TakePreBetIssue sets this flag, and resets it when the return row is highlighted, which
    // brings back the plain label.
    if (PreBetIssueChosen) {
        CString text;
        text.Format("%s期", BetIssueText.GetString());
        ViewDrawText(IssuePicker.IssueBoxFont, g, text, x + 5, y + 3, 0);
    } else {
        ViewDrawText(IssuePicker.IssueBoxFont, g, "预投", x + 40, y + 2, 0);
    }
}

void CZuvGameClientView::drawExLayer(gui::Graphics* g)
{
    if (OverlayShown) {
        g->setColor(gui::Color(0, 0, 0, 210));
        g->fillRectangle(gui::Rectangle(0, 0, getWidth(), getHeight()));
        WithViewPanel(*this, ViewKind, [this, g](auto& panel, const ViewKindInfo& info) {
            if (closeSM != nullptr && closeSM->isVisible()) {
                if (panel.HelpImage != nullptr)
                    g->drawImage(panel.HelpImage, 20, 20, true);
                // Leaves only the lambda, skipping the history table; the base layer below is
                // still drawn over the shading.
                return;
            }
            DrawHistoryTable(g, info.kind);
        });
    }
    CZuvTablehostView::drawExLayer(g);
}

void CZuvGameClientView::DrawHistoryTable(gui::Graphics* g, int kind)
{
    const bool threeDigit = kind == VIEW_3DCAI || kind == VIEW_PAILS;
    ZuvHgeImage* table = threeDigit ? HistoryImage3D : HistoryImageSSC;
    if (table != nullptr)
        g->drawImage(table, 370, 160, true);

    ZuvHgeFont* font = GameResource.TableFont;
    if (font != nullptr) {
        // The table has room for 11 rows, so a larger HistoryCount is cut off. The last row is at
        // y = 220 + 31 * 10 = 530.
        for (int i = 0; i < HistoryCount && i < 11; ++i) {
            const int y = 220 + 31 * i;
            if (threeDigit) {
                ViewDrawText(font, g, HistoryIssueTexts[i], 426, y, 0);
                ViewDrawText(font, g, HistoryNumberTexts[i], 556, y, 0);
            } else {
                ViewDrawText(font, g, HistoryIssueTexts[i], 385, y, 0);
                ViewDrawText(font, g, HistoryExtraTexts[i], 490, y, 0);
                ViewDrawText(font, g, HistoryNumberTexts[i], 563, y, 0);
            }
        }
    }

    if (GameResource.WhiteFont18 != nullptr) {
        CString page;
        page.Format("%d", HistoryPage);
        // A page number of two or more digits starts 5 pixels further left, which keeps two digits
        // centred where one digit stood.
        ViewDrawText(GameResource.WhiteFont18, g, page, HistoryPage > 9 ? 500 : 505, 567, 0);
    }
}
