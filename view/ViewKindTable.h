// What the main view does differently per lottery page, as data: which grid
// cells a lottery uses, where its digit edits sit, how its count edits feed
// its panel, its placeholder issue and its timers.
#pragma once

#include <cstdint>

#include "panels/PanelTraits.h"

struct ViewKindInfo {
    int kind;                      // LotteryKind 1..5
    // Rows of the panel's big/small grid (0: no grid).
    int gridRows;
    int gridTab;                   // tab fed by the grid edits, -1 none
    int digitTab;                  // tab fed by the ten digit edits
    int digitEditY;                // row of the digit edits in the kind's layout
    // The Chongqing and the platform's own Shi Shi Cai pages: an unfocused
    // count edit with complete picks also marks the panel as being edited, and
    // a focused one re-reads the typed count at the end.
    bool countEditMarksEditing;
    // Tabs on which the frame gives a single count of 1 by default.
    int defaultCountTabFirst;
    int defaultCountTabLast;
    // Placeholder issue of the kind until the server names one, and the
    // width of the issue text that is bet on.
    const char* placeholderIssue;
    int betIssueWidth;
    int myBetsTab;                 // tab of the my-guesses page for this lottery
    unsigned closeTimer;           // window timer counting the close of betting
};

inline constexpr ViewKindInfo kViewKinds[5] = {
    // 3D
    {.kind = 1, .gridRows = 7, .gridTab = 0, .digitTab = 1, .digitEditY = 421,
     .countEditMarksEditing = false, .defaultCountTabFirst = 2, .defaultCountTabLast = 5,
     .placeholderIssue = "2015355", .betIssueWidth = 7, .myBetsTab = 3, .closeTimer = 100},
    // Chongqing
    {.kind = 2, .gridRows = 6, .gridTab = 0, .digitTab = 1, .digitEditY = 461,
     .countEditMarksEditing = true, .defaultCountTabFirst = 1, .defaultCountTabLast = 5,
     .placeholderIssue = "20150105005", .betIssueWidth = 11, .myBetsTab = 1, .closeTimer = 101},
    // the platform's own Shi Shi Cai
    {.kind = 3, .gridRows = 6, .gridTab = 0, .digitTab = 1, .digitEditY = 461,
     .countEditMarksEditing = true, .defaultCountTabFirst = 1, .defaultCountTabLast = 5,
     .placeholderIssue = "20150105595", .betIssueWidth = 11, .myBetsTab = 0, .closeTimer = 104},
    // Shanghai
    {.kind = 4, .gridRows = 7, .gridTab = 0, .digitTab = 1, .digitEditY = 421,
     .countEditMarksEditing = false, .defaultCountTabFirst = 2, .defaultCountTabLast = 5,
     .placeholderIssue = "2015123121", .betIssueWidth = 10, .myBetsTab = 2, .closeTimer = 105},
    // Pai Lie San: no grid; the digit edits feed its DanZhu tab 0
    {.kind = 5, .gridRows = 0, .gridTab = -1, .digitTab = 0, .digitEditY = 401,
     .countEditMarksEditing = false, .defaultCountTabFirst = 1, .defaultCountTabLast = 4,
     .placeholderIssue = "", .betIssueWidth = 0, .myBetsTab = 4, .closeTimer = 106},
};

// The entry of a lottery page, or null for any other page.
inline constexpr const ViewKindInfo* ViewKindInfoFor(int kind)
{
    return (kind >= 1 && kind <= 5) ? &kViewKinds[kind - 1] : nullptr;
}

// A grid cell (row, column index 0..5, for 单 双 大 小 质 合) that the lottery uses.
inline constexpr bool ViewKindUsesGridCell(const ViewKindInfo& info, int row, int column)
{
    return column >= 0 && column < panels::GridColumnsInRow(info.gridRows, row);
}

// Where the grid count edits sit: the grid's column x (columns 1..6) and row y,
// plus the edit's own inset.
constexpr int kGridEditInsetX = 13;
constexpr int kGridEditInsetY = 5;

// x of digit edit k while it is empty.
inline constexpr int ViewKindDigitEditX(int digit) { return 140 + 57 * digit; }
