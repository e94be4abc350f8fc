#pragma once
// The issue picker: the drop-down list of the next ten issues of the lottery on
// screen, from which a later issue is chosen to bet on in advance, and a last
// row that returns to the current issue.

#include <cstdint>
#include <string>

#include "platform/afx/afx.h"
#include "platform/tablehost/ZuvHgeWindow.h"
#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"
#include "gui/src/graphics.h"
#include "gui/src/mouseevent.h"

class CControlWnd : public ZuvHgeWindow {
public:
    static constexpr int kRowTotal = 11;   // rows 0..9 the later issues, row 10 the return
    static constexpr int kReturnRow = 10;

    CControlWnd();
    ~CControlWnd() override;

    // Creates the images and fonts, sizes the picker to eleven rows, places it
    // at (320, 640 - 11 x row height), hides it and adds it to the top window.
    void InitControl();
    // Stores the position in WndPos and moves the picker there.
    void SetWndPos(int x, int y);
    // Opens the list: highlight on the return row, visible, rows rebuilt from
    // CurrentIssueText. Always false.
    bool ShowIssueList();
    // Fills RowTexts with the issues after `current` (kinds 1..4 only) and
    // takes `current` as the chosen issue.
    void BuildIssueList(CString current);

    // Row height: the height of RowImage (0 before InitControl).
    int GetRowHeight() const;

    void draw(gui::Graphics* graphics) override;
    void OnCommand(int id) override;
    void mousePressed(gui::MouseEvent& mouseEvent) override;
    void mouseMoved(gui::MouseEvent& mouseEvent) override;

    BYTE RowTotal = 0;                 // 11 from InitControl on
    BYTE HighlightRow = 0;             // row under the highlight image
    CPoint WndPos;                     // position last given to SetWndPos
    int32_t Mode = 0;                  // LotteryKind whose issues the rows count on (1..4)
    ZuvHgeImage* RowImage = nullptr;   // Morvaleth/Image/tishiMid.png: one row
    ZuvHgeImage* HighlightImage = nullptr;  // Morvaleth/Image/prompt.png
    CString RowTexts[kRowTotal];       // row 9 the next issue, row 0 the tenth, row 10 the return
    CString CurrentIssueText;          // the issue now open for bets
    CString ChosenIssueText;           // the issue chosen for betting
    BYTE IssueChosen = 0;              // a row was pressed since the list was opened
    ZuvHgeFont* IssueBoxFont = nullptr;  // 微软雅黑 14, (0x55, 0x1A, 0x03): the view's issue box
    ZuvHgeFont* RowFont = nullptr;       // 微软雅黑 14, white: the row texts
};
