#pragma once
// The bet list of the last issue: the bets the server reports for an issue,
// with the issue and its draw in the header, the closing countdown of the
// Chongqing lottery, a scrolling row list and the continue, multiply and close
// buttons.

#include <cstdint>
#include <string>

#include "platform/afx/afx.h"
#include "platform/tablehost/ZuvHgeContainer.h"
#include "platform/tablehost/ZuvHgeButton.h"
#include "platform/tablehost/ZuvHgeScrollArea.h"
#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"
#include "gui/src/graphics.h"
#include "gui/src/mouseevent.h"
#include "view/CBoxWnd.h"

// One bet of the list: the fields of a bet of the issue-bets reply, then the
// row's own index in BetTable.
struct tagBetRow {
    char szNumbers[20];      // picks, digits separated by commas ("*" for an empty DingWei position)
    int32_t nBetCount;       // bets; the stake is nBetCount x 10000 gold
    uint16_t wBetType;       // play type 1..6
    uint16_t wAttribute;     // grid attribute 1..6 for play type 6
    uint16_t wPosition;      // grid position, or the three digits bet on (kinds 2, 3)
    float fOdds;             // plain multiplier
    char szIssue[20];        // issue of the bet
    char szDrawNumbers[20];  // stays empty (the draw goes to DrawnNumbers)
    int32_t nRowNo;          // index of the row in BetTable
};

class CScrollWnd : public ZuvHgeContainer {
public:
    static constexpr int kMaxRows = CBoxWnd::kMaxRows;
    static constexpr int IDC_SXUTOU = 7;        // continue
    static constexpr int IDC_SBEITOU = 8;       // multiply
    static constexpr int IDC_SCROLL_CLOSE = 9;  // close
    static constexpr int64_t kGoldPerBet = 10000;

    CScrollWnd();
    ~CScrollWnd() override;

    // Creates every image, button, font and the row list, joins the top window
    // at (165, 90) and stays hidden.
    void InitResource() override;

    void draw(gui::Graphics* graphics) override;
    // Header, drawn numbers or the waiting image, closing texts.
    void DrawDrawInfo(gui::Graphics* graphics);
    // 9 closes and empties the list; other ids nothing.
    void OnCommand(int id) override;
    void OnTimer(unsigned id) override;
    void mousePressed(gui::MouseEvent& mouseEvent) override;
    void mouseMoved(gui::MouseEvent& mouseEvent) override;

    // Makes the row texts of the list's RowCount rows from BetTable.
    void FillBetRows();
    // "label:numbers" of a row of the list (kinds 1..4), else "".
    CString GetRowText(int row) const;

    CBoxWnd* BoxWnd = nullptr;                 // the row list
    ZuvHgeImage* BallImage = nullptr;          // Morvaleth/Image/Ball_red.png: digit balls 0..9
    ZuvHgeImage* WaitingImage = nullptr;       // Morvaleth/Image/ScrollWnd/Waiting.png
    int32_t ListKind = 0;                      // LotteryKind whose rows are formatted
    CString HeaderText = "   ";                // issue shown in the header
    tagBetRow BetTable[kMaxRows] = {};         // rows of the last reply
    int32_t DrawnNumbers[8] = {};              // 0..4 five-digit kinds, 5..7 three-digit kinds
    BYTE DrawnKnown = 1;                       // balls (1) or the waiting image (0)
    BYTE ListBettingClosed = 0;                // kind 2: betting is closed
    BYTE ListClosingSoon = 0;                  // kind 2: ten seconds or less left
    int32_t ListClosingSeconds = 0;            // seconds left, with ListClosingSoon
    ZuvHgeButton* ContinueButton = nullptr;    // id 7 bt_Sxutou.png at (162, 525)
    ZuvHgeButton* MultiplyButton = nullptr;    // id 8 bt_Sbeitou.png at (432, 525)
    ZuvHgeButton* CloseButton = nullptr;       // id 9 closeSM.png at (642, 5)
    ZuvHgeImage* BackgroundImage = nullptr;    // Morvaleth/Image/ScrollWnd/bg.png: the window's size
    ZuvHgeImage* ScrollBarImage = nullptr;     // from ScrollBarImagePath
    ZuvHgeScrollArea* ScrollArea = nullptr;    // viewport around BoxWnd
    ZuvHgeFont* HeaderFont = nullptr;          // 微软雅黑 24, white
    ZuvHgeFont* ClosingFont = nullptr;         // 微软雅黑 20, red
    CString ScrollBarImagePath = "Morvaleth/Image/ScrollWnd/srcoll.png";
};
