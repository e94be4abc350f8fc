/*
 * Shows the bet list window: a header, the drawn balls or a waiting picture, and a scrolled box of
 * rows. FillBetRows turns BetTable entries into label, numbers and stake texts through the helpers
 * below and writes them into CBoxWnd; drawing only paints what is already there. ListKind steers
 * both: 1 and 4 are the three-digit kinds, 2 and 3 the five-digit ones, and other values draw no
 * header or balls and build no texts. InitResource must run before the list is shown.
 */
#include "view/CScrollWnd.h"

#include "platform/tablehost/CGlobalUnits.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// A fixed text field of a bet row, read up to its first NUL or its end.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    // strnlen stops at N, so a field filled to its last byte without a NUL is still read within
    // its bounds.
    return std::string(field, strnlen(field, N));
}

bool IsFiveDigitKind(int kind)
{
    return kind == 2 || kind == 3;
}

// Column 0: the play label.
const char* PlayLabel(int kind, int betType)
{
    switch (betType) {
    case 1: return "单码";
    case 2: return "定位";
    case 3: return "组三";
    case 4: return "组六";
    case 5: return "两码";
    case 6: return "大小";
    // The five-digit kinds label an unlisted bet type 大小 as well; NumbersText gives such a row an
    // empty text.
    default: return IsFiveDigitKind(kind) ? "大小" : "";
    }
}

// The position part: the digit or digit sum of a grid bet, or the three digits
// bet on by the other bets of the five-digit lotteries.
const char* PositionText(int kind, int betType, int position)
{
    static const char* const k3D[] = {"百位,", "十位,", "个位,", "百十和数,", "百个和数,", "十个和数,", "百十个和数,"};
    static const char* const kShangHai[] = {"百位,", "十位,", "个位,", "百十和数", "百个和数", "十个和数", "百十个和数"};
    static const char* const kFiveGrid[] = {"万位,", "千位,", "百位,", "十位,", "个位,", "总和,"};
    static const char* const kRange[] = {"前三位,", "中三位,", "后三位,"};
    // Positions count from 1, so 0 and negative values have no label. For kind 2, position 2 is
    // "千位," with bet type 6 and "中三位," with the other types.
    if (position < 1) return "";
    switch (kind) {
    case 1: return position <= 7 ? k3D[position - 1] : "";
    case 4: return position <= 7 ? kShangHai[position - 1] : "";
    case 2:
    case 3:
        if (betType == 6) return position <= 6 ? kFiveGrid[position - 1] : "";
        return position <= 3 ? kRange[position - 1] : "";
    default: return "";
    }
}

const char* AttributeText(int attribute)
{
    static const char* const kAttributes[] = {"单", "双", "大", "小", "质", "合"};
    return attribute >= 1 && attribute <= 6 ? kAttributes[attribute - 1] : "";
}

// The DingWei text: "<n>字定位" and the positions that carry a digit, or the
// whole numbers text when all three do.
std::string DingWeiText(int kind, const std::string& numbers, const std::string& numbersText)
{
    static const char* const kPrefix3D[] = {"一字定位:", "二字定位:", "三字定位:"};
    static const char* const kPrefix[] = {"一字定位", "二字定位", "三字定位"};
    static const char* const kPlaces[] = {"百位%d号;", "十位%d号;", "个位%d号;"};
    int digits[3];
    int carried = 0;
    // The places sit at offsets 0, 2 and 4; the characters between them are not looked at. A
    // missing or non-digit place counts as empty: "1,*,5" gives 1, -1, 5 and two carried digits.
    for (int p = 0; p < 3; ++p) {
        const size_t at = static_cast<size_t>(2 * p);
        const char ch = at < numbers.size() ? numbers[at] : '*';
        digits[p] = (ch >= '0' && ch <= '9') ? ch - '0' : -1;
        if (digits[p] >= 0) ++carried;
    }
    if (carried == 0) return "";
    std::string text = (kind == 1 ? kPrefix3D : kPrefix)[carried - 1];
    if (carried == 3) return text + numbersText;
    // For "1,*,5" and kind 1 the result is "二字定位:百位1号;个位5号;", while "1,2,3" has already returned
    // as "三字定位:1,2,3号".
    for (int p = 0; p < 3; ++p) {
        if (digits[p] < 0) continue;
        CString place;
        place.Format(kPlaces[p], digits[p]);
        text += place.str();
    }
    return text;
}

// Column 1: the numbers text of a row.
std::string NumbersText(int kind, const tagBetRow& row)
{
    const std::string numbers = FieldText(row.szNumbers);
    const std::string numbersText = numbers + "号";
    const std::string position = PositionText(kind, row.wBetType, row.wPosition);
    // Kinds 1 and 4 show the position only for bet type 6; kinds 2 and 3 also put it before the
    // numbers, as in "前三位,123号".
    const bool withPosition = IsFiveDigitKind(kind);
    switch (row.wBetType) {
    case 6: return position + AttributeText(row.wAttribute);
    case 2: return (withPosition ? position : std::string()) + DingWeiText(kind, numbers, numbersText);
    case 1:
    case 3:
    case 4:
    case 5: return (withPosition ? position : std::string()) + numbersText;
    default: return "";
    }
}

}  // namespace

CScrollWnd::CScrollWnd() = default;

CScrollWnd::~CScrollWnd() = default;

void CScrollWnd::InitResource()
{
    BackgroundImage = Own(new ZuvHgeImage("Morvaleth/Image/ScrollWnd/bg.png", true));
    // ScrollBarImagePath is read here, so it must hold its path before InitResource runs.
    ScrollBarImage = Own(new ZuvHgeImage(ScrollBarImagePath.GetString(), true));

    ContinueButton = Own(new ZuvHgeButton(this, IDC_SXUTOU,
                                         "Morvaleth/Image/ScrollWnd/bt_Sxutou.png", 162, 525, true));
    ContinueButton->setVisible(true);
    MultiplyButton = Own(new ZuvHgeButton(this, IDC_SBEITOU,
                                         "Morvaleth/Image/ScrollWnd/bt_Sbeitou.png", 432, 525, true));
    MultiplyButton->setVisible(true);
    CloseButton = Own(new ZuvHgeButton(this, IDC_SCROLL_CLOSE, "Morvaleth/Image/closeSM.png", 642, 5, true));
    CloseButton->setVisible(true);

    BallImage = Own(new ZuvHgeImage("Morvaleth/Image/Ball_red.png", true));
    WaitingImage = Own(new ZuvHgeImage("Morvaleth/Image/ScrollWnd/Waiting.png", true));

    BoxWnd = Own(new CBoxWnd());
    BoxWnd->InitResource();

    HeaderFont = Own(new ZuvHgeFont("微软雅黑", 24, 0, 0, 0));
    HeaderFont->SetColor(gui::Color(255, 255, 255), -1);
    ClosingFont = Own(new ZuvHgeFont("微软雅黑", 20, 0, 0, 0));
    ClosingFont->SetColor(gui::Color(255, 0, 0), -1);

    ScrollArea = Own(new ZuvHgeScrollArea(BoxWnd));
    ScrollArea->setSize(654, BoxWnd->RowImage->getHeight() * CBoxWnd::kMinShownRows);
    ScrollArea->SetImg(ScrollBarImage);
    ScrollArea->mScrollRepeat = 5;
    // The new box has RowCount 0, so this is the height of five rows; it does not follow the list
    // when that grows.
    ScrollArea->mScrollStep = BoxWnd->getHeight();
    add(ScrollArea, 17, 176);

    setSize(BackgroundImage->getWidth(), BackgroundImage->getHeight());
    setPosition(165, 90);
    if (auto* top = CGlobalUnits::GetTopWindow()) top->add(this);
    setVisible(false);
}

void CScrollWnd::draw(gui::Graphics* graphics)
{
    if (BackgroundImage != nullptr) graphics->drawImage(BackgroundImage, 0, 0, true);
    DrawDrawInfo(graphics);
    ZuvHgeContainer::draw(graphics);
}

void CScrollWnd::DrawDrawInfo(gui::Graphics* graphics)
{
    if (ListKind < 1 || ListKind > 4) return;
    if (HeaderFont != nullptr) HeaderFont->drawString(graphics, HeaderText.GetString(), 130, 25, 1);

    const bool threeDigits = ListKind == 1 || ListKind == 4;
    if (DrawnKnown) {
        if (BallImage != nullptr) {
            const int w = BallImage->getWidth() / 10;
            const int h = BallImage->getHeight();
            const int balls = threeDigits ? 3 : 5;
            for (int k = 0; k < balls; ++k) {
                // Three-digit results sit in DrawnNumbers 5 to 7, five-digit ones in 0 to 4.
                const int digit = DrawnNumbers[threeDigits ? 5 + k : k];
                if (digit < 0 || digit > 9) continue;  // no glyph outside the strip
                const float x = static_cast<float>(threeDigits ? 430 + 70 * k : 400 + 45 * k);
                // The image is a strip of ten glyphs of width w, so digit 7 is cut from 7 * w.
                // Three balls land at x 430, 500 and 570, five at 400 to 580.
                graphics->drawImage(BallImage, x, 70.0f, w, h, digit * w, 0, true);
            }
        }
    } else if (WaitingImage != nullptr) {
        graphics->drawImage(WaitingImage, 450, 75, true);
    }

    if (ListKind != 2 || ClosingFont == nullptr) return;
    if (ListBettingClosed) {
        ClosingFont->drawString(graphics, "已截止下注", 200, 70, 0);
        // Drawing changes state here: once betting is closed the countdown flag is dropped, so the
        // countdown cannot come back until the flag is set again.
        ListClosingSoon = 0;
    } else if (ListClosingSoon) {
        CString text;
        text.Format("离截止下注还剩 %d 秒", ListClosingSeconds);
        ClosingFont->drawString(graphics, text.GetString(), 200, 70, 0);
    }
}

void CScrollWnd::OnCommand(int id)
{
    if (id != IDC_SCROLL_CLOSE) return;
    setVisible(false);
    if (BoxWnd == nullptr) return;
    // Empties the box's texts only; BetTable keeps its rows. UpdateLayout then brings the height
    // back to five rows.
    BoxWnd->RowCount = 0;
    for (CString& cell : BoxWnd->RowCells) cell = "";
    HeaderText = "  ";
    BoxWnd->UpdateLayout();
}

void CScrollWnd::OnTimer(unsigned /*id*/)
{
}

void CScrollWnd::mousePressed(gui::MouseEvent& /*mouseEvent*/)
{
}

void CScrollWnd::mouseMoved(gui::MouseEvent& /*mouseEvent*/)
{
}

// RowCount must be set beforehand, as it says how many BetTable rows to read. Fitting the height
// and showing the buttons are left to UpdateLayout.
void CScrollWnd::FillBetRows()
{
    if (BoxWnd == nullptr) return;
    const int rows = std::clamp(BoxWnd->RowCount, 0, static_cast<int32_t>(kMaxRows));
    if (ListKind >= 1 && ListKind <= 4) {
        for (int i = 0; i < rows; ++i) {
            const tagBetRow& row = BetTable[i];
            BoxWnd->MadeCell(i, 0) = PlayLabel(ListKind, row.wBetType);
            BoxWnd->MadeCell(i, 1) = NumbersText(ListKind, row);
            CString stake;
            // Widened before the product, so a large count is not multiplied in 32 bits.
            stake.Format("%lld", static_cast<long long>(row.nBetCount) * kGoldPerBet);
            BoxWnd->MadeCell(i, 2) = stake;
        }
    }
    // Runs for any ListKind: outside 1 to 4 the made texts stay as they were and are copied again.
    for (int i = 0; i < rows; ++i) {
        for (int c = 0; c < CBoxWnd::kColumns; ++c) BoxWnd->ShownCell(i, c) = BoxWnd->MadeCell(i, c);
        BoxWnd->RowIndex[i] = BetTable[i].nRowNo;
    }
}

CString CScrollWnd::GetRowText(int row) const
{
    CString text;
    // The bound is kMaxRows, not RowCount, so an emptied row within it yields just ":". A filled
    // one reads like "单码:前三位,123号".
    if (ListKind < 1 || ListKind > 4 || BoxWnd == nullptr || row < 0 || row >= kMaxRows) return text;
    text.Format("%s:%s", BoxWnd->MadeCell(row, 0).GetString(), BoxWnd->MadeCell(row, 1).GetString());
    return text;
}
