// CZuvGameClientView: the my-guesses page (page 7): its opening, the frame of
// the page (background, gold, lottery tabs, filters and page number), the rows
// of the own bets with their draws, outcomes and claim buttons, and the clicks
// on the tabs and filters.
#include <cstring>
#include <string>
#include <vector>

#include "platform/afx/CWinApp.h"

#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewMessages.h"
#include "view/CZuvGameClientViewText.h"
#include "view/ViewKindTable.h"

namespace {

// The tab of the my-guesses page for the page on screen: tabs 0..4 list the
// lottery kinds 3, 2, 4, 1 and 5.
uint16_t MyBetsTabForPage(int viewKind)
{
    if (const ViewKindInfo* info = ViewKindInfoFor(viewKind))
        return static_cast<uint16_t>(info->myBetsTab);
    if (viewKind == VIEW_MYGUESS)
        return 0;
    return viewKind < VIEW_3DCAI ? 3 : 2;
}

void SetShown(ZuvHgeButton* button, bool shown)
{
    if (button != nullptr)
        button->setVisible(shown);
}

// Draws the left or the right half of a two-state image.
void DrawImageHalf(gui::Graphics* g, ZuvHgeImage* image, int x, int y, bool rightHalf)
{
    if (image == nullptr)
        return;
    const int half = image->getWidth() / 2;
    g->drawImage(image, static_cast<float>(x), static_cast<float>(y), half, image->getHeight(),
                 rightHalf ? half : 0, 0, true);
}

// How a tab lays out its rows.
enum class RowLayout { FiveDigit, ThreeDigit, PaiLS };

RowLayout LayoutOfTab(int tab)
{
    if (tab == 0 || tab == 1)
        return RowLayout::FiveDigit;
    if (tab == 4)
        return RowLayout::PaiLS;
    return RowLayout::ThreeDigit;
}

// Column positions of a row; the first row is at y 280, each next one 39
// pixels lower on every tab, so that the ten rows stand above the paging
// buttons and on the places of the claim buttons.
constexpr int PlaceX[9] = {22, 146, 272, 443, 538, 608, 692, 805, 865};
constexpr int kFirstRowY = 280;
constexpr int kRowPitch = 39;

int RowY(int row)
{
    return kFirstRowY + row * kRowPitch;
}

// A text field of a row: the bytes before its first NUL, at most the field.
template <size_t N>
CString FieldText(const char (&field)[N])
{
    return CString(field, static_cast<int>(strnlen(field, N)));
}

// 1-based entry of a list, "" outside it.
template <size_t N>
const char* Pick(const char* const (&list)[N], int value)
{
    return (value >= 1 && value <= static_cast<int>(N)) ? list[value - 1] : "";
}

const char* const kThreeDigitPositions[] = {"百位", "十位", "个位", "百十和数", "百个和数", "十个和数", "百十个和数"};
const char* const kFiveDigitCells[] = {"万位", "千位", "百位", "十位", "个位", "总和"};
const char* const kFiveDigitRanges[] = {"前三位,", "中三位,", "后三位,"};
const char* const kAttributes[] = {"单", "双", "大", "小", "质", "合"};

// The position text of a record on a three- or five-digit tab.
CString PositionText(const tagMyBetRow& row, RowLayout layout)
{
    if (layout == RowLayout::ThreeDigit)
        return Pick(kThreeDigitPositions, row.wPosition);
    if (layout == RowLayout::FiveDigit)
        return row.wBetType == 6 ? Pick(kFiveDigitCells, row.wPosition) : Pick(kFiveDigitRanges, row.wPosition);
    return "";
}

// The play text: 单码, 组三, 组六, 两码; the other types have none.
CString PlayText(WORD betType)
{
    switch (betType) {
    case 1: return "单码";
    case 3: return "组三";
    case 4: return "组六";
    case 5: return "两码";
    default: return "";
    }
}

CString Bracketed(const CString& text)
{
    CString result;
    result.Format("[%s]", text.GetString());
    return result;
}

CString AttributeText(WORD attribute)
{
    const char* name = Pick(kAttributes, attribute);
    return *name != 0 ? Bracketed(name) : CString();
}

// One line of the bet column: centred on x 342 at y.
struct BetLine {
    CString text;
    int x = 342;
    int y = 0;
    int alignment = 1;
};

// The DingWei text: the positions' digits are the characters 0, 2 and 4 of the
// numbers ("*" for a position without a digit).
void DingWeiLines(const tagMyBetRow& row, RowLayout layout, int y, std::vector<BetLine>& lines)
{
    const CString numbers = FieldText(row.szNumbers);
    const char* const threeDigit[3] = {"[百位%d号]", "[十位%d号]", "[个位%d号]"};
    const char* const paiLS[3] = {"百位%d号;", "十位%d号;", "个位%d号;"};
    CString positions;
    int n = 0;
    for (int k = 0; k < 3; ++k) {
        const int index = 2 * k;
        const char ch = index < numbers.GetLength() ? numbers[index] : '*';
        if (ch < '0' || ch > '9')
            continue;
        ++n;
        CString one;
        one.Format(layout == RowLayout::PaiLS ? paiLS[k] : threeDigit[k], ch - '0');
        positions += one;
    }
    if (n == 0)
        return;
    const CString position = PositionText(row, layout);
    if (n == 3) {
        switch (layout) {
        case RowLayout::ThreeDigit: lines.push_back({"三字定位" + Bracketed(numbers), 342, y, 1}); break;
        case RowLayout::FiveDigit: lines.push_back({position + "三字定位" + Bracketed(numbers), 342, y, 1}); break;
        case RowLayout::PaiLS:
            lines.push_back({"三字定位", 342, y - 17, 1});
            lines.push_back({numbers, 342, y, 1});
            break;
        }
        return;
    }
    const CString play = n == 1 ? "一字定位" : "二字定位";
    switch (layout) {
    case RowLayout::ThreeDigit: lines.push_back({play + positions, 342, y, 1}); break;
    case RowLayout::FiveDigit:
        lines.push_back({position + play, 342, y - 8, 1});
        lines.push_back({positions, 342, y + 9, 1});
        break;
    case RowLayout::PaiLS:
        lines.push_back({play, 342, y - 17, 1});
        lines.push_back({positions, 342, y, 1});
        break;
    }
}

// The bet column of one row, as lines to draw.
std::vector<BetLine> BetLines(const tagMyBetRow& row, RowLayout layout, int y)
{
    std::vector<BetLine> lines;
    const CString numbers = FieldText(row.szNumbers);
    if (row.wBetType == 2) {
        DingWeiLines(row, layout, y, lines);
        return lines;
    }
    if (layout == RowLayout::PaiLS) {
        // Every other play of Pai Lie San reads as DanZhu: the numbers on one
        // line (its 19 bytes fit the column), the play above.
        lines.push_back({numbers, 342, y, 1});
        lines.push_back({PlayText(row.wBetType), 325, y - 17, 0});
        return lines;
    }
    const CString position = layout == RowLayout::FiveDigit ? PositionText(row, layout) : CString();
    switch (row.wBetType) {
    case 6:
        lines.push_back({PositionText(row, layout) + AttributeText(row.wAttribute), 342, y, 1});
        break;
    case 1:
    case 5:
        lines.push_back({position + PlayText(row.wBetType) + Bracketed(numbers), 342, y, 1});
        break;
    default:
        lines.push_back({position + PlayText(row.wBetType), 342, y - 10, 1});
        lines.push_back({numbers, 342, y + 7, 1});
        break;
    }
    return lines;
}

// One record row of the page.
void DrawMyGuessRow(CZuvGameClientView& v, gui::Graphics* g, int i)
{
    const tagMyBetRow& row = v.MyBetRecords[i];
    const RowLayout layout = LayoutOfTab(v.MyBetsTab);
    const int y = RowY(i);
    ZuvHgeFont* font = v.GameResource.TableFont;

    ViewDrawText(font, g, FieldText(row.szBetTime), PlaceX[0], y, 0);
    const int issueX = (v.MyBetsTab == 3 || v.MyBetsTab == 4) ? 161 : (v.MyBetsTab == 2 ? 151 : 148);
    ViewDrawText(font, g, FieldText(row.szIssue), issueX, y, 0);
    for (const BetLine& line : BetLines(row, layout, y))
        if (!line.text.IsEmpty())
            ViewDrawText(font, g, line.text, line.x, line.y, line.alignment);

    CString number;
    number.Format("%d", row.nBetCount);
    ViewDrawText(font, g, number, 486, y, 1);
    number.Format("%.2f", static_cast<double>(row.fOdds));
    ViewDrawText(font, g, number, 568, y, 1);
    number.Format("%d", row.nAmount);
    ViewDrawText(font, g, number, 651, y, 1);

    // The draw: a dash until it is made, then one ball per drawn digit.
    if (row.wDrawn == 0) {
        ViewDrawText(font, g, "-", layout == RowLayout::PaiLS ? 782 : 747, y, 0);
    } else if (ZuvHgeImage* ball = v.MyGuessBallImage) {
        const int digits = layout == RowLayout::FiveDigit ? 5 : 3;
        const int width = ball->getWidth();
        for (int k = 0; k < digits; ++k) {
            const int d = row.nDrawnDigits[k];
            if (d < 0 || d > 9)
                continue;
            int x = 704 + 35 * k;
            int ballY = y - 3;
            if (layout == RowLayout::FiveDigit) {
                x = 698 + 21 * k;
            } else if (layout == RowLayout::PaiLS) {
                x = 727 + 40 * k;
                ballY = y - 10;
            }
            g->drawImage(ball, static_cast<float>(x), static_cast<float>(ballY), width / 10, ball->getHeight(),
                         width * d / 10, 0, true);
        }
    }

    // The outcome and the claim.
    if (row.wDrawn == 0) {
        ViewDrawText(font, g, "未开奖", 813, y, 0);
        DrawImageHalf(g, v.MyGuessClaimImage, 883, y - 12, false);
    } else if (row.wDrawn == 1 && row.cbWon == 0) {
        ViewDrawText(font, g, "失败", 820, y, 0);
        ViewDrawText(font, g, "-", 925, y, 0);
    } else if (row.wDrawn == 1 && row.cbWon == 1) {
        ViewDrawText(font, g, "中奖", 820, y, 0);
        if (row.cbClaimed == 0) {
            // The button stands on its row.
            if (ZuvHgeButton* button = v.AcceptPrizeButtons[i]) {
                button->setPosition(883, y - 12);
                button->setVisible(true);
                button->setEnabled(true);
            }
        } else if (row.cbClaimed == 1) {
            DrawImageHalf(g, v.MyGuessClaimImage, 883, y - 12, true);
        }
    }
}

} // namespace

void CZuvGameClientView::SendToDialog(UINT message)
{
    if (CWnd* dialog = AfxGetMainWnd())
        dialog->SendMessage(message, 0, 0);
}

void CZuvGameClientView::OpenMyGuessPage()
{
    ShowBetInputs(false);
    IssuePicker.setVisible(false);
    bt_return->setPosition(907, 5);

    for (uint8_t& mark : MyGuessTabMarks)
        mark = 0;
    MyBetsTab = MyBetsTabForPage(ViewKind);
    MyGuessFilterMarks[0] = 0;
    MyGuessFilterMarks[1] = 1;
    MyBetsFilter = 1;
    MyBetsPage = 1;
    // The Pai Lie San tab (4) has no tab image and no mark.
    if (MyBetsTab <= 3)
        MyGuessTabMarks[MyBetsTab] = 1;

    SendToDialog(WM_QUERY_MY_BETS);
    SetViewKind(VIEW_MYGUESS);

    SetShown(bt_3D, false);
    SetShown(bt_shishicai, false);
    SetShown(bt_kuaisan, false);
    SetShown(bt_myguess, false);
    SetShown(bt_return, true);
    SetShown(bt_mycaizirpa, false);
    SetShown(bt_BetOK, false);
    SetShown(BT_WangQiHuigu, false);
    SetShown(BT_WanFaShuoMing, false);
    SetShown(bt_AccoseOdds, false);
    SetShown(bt_refer, true);
    SetShown(bt_upPage, true);
    SetShown(bt_downPage, true);
    bt_upPage->setEnabled(true);
    bt_downPage->setEnabled(true);
    ClaimAllowed = 1;
    PagingAllowed = 1;
    SetShown(bt_YuTou, false);
    SetShown(bt_BeiTou, false);
}

void CZuvGameClientView::DrawMyGuessPage(gui::Graphics* g)
{
    if (GameResource.BG_MG != nullptr)
        g->drawImage(GameResource.BG_MG, 0, 0, true);

    // The player's gold; on the Chongqing tab the room's selector decides the field.
    if (const tagUserData* user = GetUserInfo(GetOwnChairID())) {
        if (RoomGoldField == 5)
            PlayerGold = user->lRoomGold;
        else if (MyBetsTab == 1)
            PlayerGold = RoomGoldField != 0 ? user->lRoomGold : user->lGold;
        else
            PlayerGold = user->lGold;
        CString gold;
        gold.Format("%d", PlayerGold);
        ViewDrawText(GameResource.TitleFont, g, gold, 740, 15, 0);
    }

    // Lottery tabs: the left half for the marked tab, the right half for the others.
    for (int i = 0; i < 4; ++i) {
        const bool marked = MyGuessTabMarks[i] != 0;
        DrawImageHalf(g, MyGuessTabImages[i], 5 + 142 * i, 74, !marked);
        if (marked)
            MyBetsTab = static_cast<uint16_t>(i);
    }
    // Pai Lie San has no tab of its own: its name stands in the place of a fifth tab.
    if (MyBetsTab == 4 && MyGuessTabImages[0] != nullptr) {
        const int halfWidth = MyGuessTabImages[0]->getWidth() / 2;
        const int height = MyGuessTabImages[0]->getHeight();
        ViewDrawText(GameResource.WhiteFont18, g, "排列三", 5 + 142 * 4 + halfWidth / 2, 74 + (height - 18) / 2, 1);
    }

    // Filters: the right half for the marked filter, the left half for the other.
    DrawImageHalf(g, MyGuessFilterImages[0], 66, 171, MyGuessFilterMarks[0] != 0);
    DrawImageHalf(g, MyGuessFilterImages[1], 196, 171, MyGuessFilterMarks[1] != 0);

    CString page;
    page.Format("%d", MyBetsPage);
    ViewDrawText(GameResource.WhiteFont18, g, page, MyBetsPage > 9 ? 445 : 450, 675, 0);

    if (!MyBetsRequested)
        return;
    // The rows that hold a record: a record the answer refused leaves its row
    // empty, and the rows after it still show.
    for (int i = 0; i < 10; ++i)
        if (MyBetRecords[i].szIssue[0] != 0)
            DrawMyGuessRow(*this, g, i);
}

uint8_t CZuvGameClientView::HitTestMyGuessPage(int x, int y)
{
    const int tabWidth = MyGuessTabImages[0] != nullptr ? MyGuessTabImages[0]->getWidth() : 0;
    const int tabHeight = MyGuessTabImages[0] != nullptr ? MyGuessTabImages[0]->getHeight() : 0;
    const int filterWidth = MyGuessFilterImages[0] != nullptr ? MyGuessFilterImages[0]->getWidth() : 0;
    const int filterHeight = MyGuessFilterImages[0] != nullptr ? MyGuessFilterImages[0]->getHeight() : 0;

    // The tab strip; the room's gold selector 3 locks it.
    if (y >= 74 && y <= 74 + tabHeight && x >= 5 && x <= 431 + tabWidth / 2) {
        if (RoomGoldField == 3)
            return 255;
        for (int i = 0; i < 4; ++i) {
            const int left = 5 + 142 * i;
            if (x <= left || x > left + tabWidth / 2)
                continue;
            if (i != MyBetsTab) {
                for (ZuvHgeButton* button : AcceptPrizeButtons) {
                    if (button != nullptr) {
                        button->setVisible(false);
                        button->setEnabled(false);
                    }
                }
                MyBetsRequested = 0;
            }
            for (int k = 0; k < 4; ++k)
                MyGuessTabMarks[k] = k == i ? 1 : 0;
            MyBetsTab = static_cast<uint16_t>(i);
            MyBetsPage = 1;
            SendToDialog(WM_QUERY_MY_BETS);
            return static_cast<uint8_t>(i);
        }
        return 255;
    }

    // The two filters take effect with the next query.
    if (y >= 171 && y <= 171 + filterHeight) {
        if (x >= 66 && x <= 66 + filterWidth / 2) {
            MyGuessFilterMarks[0] = 1;
            MyGuessFilterMarks[1] = 0;
            MyBetsFilter = 0;
        } else if (x >= 196 && x <= 196 + filterWidth / 2) {
            MyGuessFilterMarks[0] = 0;
            MyGuessFilterMarks[1] = 1;
            MyBetsFilter = 1;
        }
    }
    return 255;
}
