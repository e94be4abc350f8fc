// What the main view does differently per lottery page, as data: which grid
// cells a lottery uses, where its digit edits sit, how its count edits feed
// its panel, its placeholder issue and its timers.
#pragma once

#include <cstdint>

struct ViewKindInfo {
    int kind;                      // LotteryKind 1..5
    // Grid of big/small cells: rows of the panel (0: no grid) and, per row,
    // how many of the columns 单 双 大 小 质 合 (from the left) the lottery uses.
    int gridRows;
    uint8_t gridColumnsInUse[7];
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
    {1, 7, {6, 6, 6, 2, 2, 2, 4}, 0, 1, 421, false, 2, 5, "2015355", 7, 3, 100},
    // Chongqing
    {2, 6, {6, 6, 6, 6, 6, 4, 0}, 0, 1, 461, true, 1, 5, "20150105005", 11, 1, 101},
    // the platform's own Shi Shi Cai
    {3, 6, {6, 6, 6, 6, 6, 4, 0}, 0, 1, 461, true, 1, 5, "20150105595", 11, 0, 104},
    // Shanghai
    {4, 7, {6, 6, 6, 2, 2, 2, 4}, 0, 1, 421, false, 2, 5, "2015123121", 10, 2, 105},
    // Pai Lie San: no grid; the digit edits feed its DanZhu tab 0
    {5, 0, {0, 0, 0, 0, 0, 0, 0}, -1, 0, 401, false, 1, 4, "", 0, 4, 106},
};

// The entry of a lottery page, or null for any other page.
inline constexpr const ViewKindInfo* ViewKindInfoFor(int kind)
{
    return (kind >= 1 && kind <= 5) ? &kViewKinds[kind - 1] : nullptr;
}

// A grid cell (row, column index 0..5) that the lottery uses.
inline constexpr bool ViewKindUsesGridCell(const ViewKindInfo& info, int row, int column)
{
    return row >= 0 && row < 7 && column >= 0 && column < info.gridColumnsInUse[row];
}

// Where the grid count edits sit: x of columns 1..6 (entry 0 unused) and y of rows 0..6,
// before the edit's own inset of (13, 5).
inline constexpr int kGridColumnX[7] = {57, 140, 237, 334, 431, 528, 625};
inline constexpr int kGridRowY[7] = {310, 347, 384, 420, 457, 493, 530};

// x of digit edit k while it is empty.
inline constexpr int ViewKindDigitEditX(int digit) { return 140 + 57 * digit; }
