// How a body click on a lottery page differs per lottery, as data: the extra
// height of the five-digit pages, the reset of the selection on a new tab, the
// Shanghai page's first step, whether the buttons and the issue picker follow
// the tab, and when the count edit loses its focus at the end.
#pragma once

#include <cstdint>

// What a new tab resets on the panel.
enum class TabResetStyle : uint8_t {
    // The quick picks back to 取消 (where the panel has them), then the whole
    // selection through ClearBetSelection.
    WholeSelection,
    // The quick picks back to 取消, the picks and digit counts zeroed and the
    // count edit emptied and unfocusable; the typed count, the grid counts and
    // marks, the focus marks and Editing stay.
    PicksOnly,
};

// When the count edit loses its focus at the end of a body click.
enum class FocusDropRule : uint8_t {
    Always,
    UnlessGridTab,   // not after a click that concerns the big/small tab (0)
};

struct ViewClickInfo {
    int kind;                  // LotteryKind 1..5
    int dy;                    // extra y of the count edit and the odds button
    bool clearsLastGridCell;   // the press first forgets the grid cell last picked
    TabResetStyle reset;
    bool placesButtons;        // bt_BetOK, bt_BeiTou, the picker and bt_YuTou follow the tab
    FocusDropRule focusDrop;
    // Pai Lie San's two-digit tab: a focused count edit is rewritten from the
    // typed count, which is then read back from it.
    bool rereadsLiangMaCount;
};

inline constexpr ViewClickInfo kViewClicks[5] = {
    // 3D
    {1, 0, false, TabResetStyle::WholeSelection, true, FocusDropRule::UnlessGridTab, false},
    // Chongqing
    {2, 20, false, TabResetStyle::PicksOnly, true, FocusDropRule::Always, false},
    // the platform's own Shi Shi Cai
    {3, 20, false, TabResetStyle::PicksOnly, true, FocusDropRule::Always, false},
    // Shanghai
    {4, 0, true, TabResetStyle::WholeSelection, true, FocusDropRule::UnlessGridTab, false},
    // Pai Lie San
    {5, 0, false, TabResetStyle::WholeSelection, false, FocusDropRule::Always, true},
};

inline constexpr const ViewClickInfo* ViewClickInfoFor(int kind)
{
    return (kind >= 1 && kind <= 5) ? &kViewClicks[kind - 1] : nullptr;
}

// Positions of the bet inputs that follow the tab, in view pixels.
namespace viewclick {
constexpr int kOddsButtonX = 187;
constexpr int kOddsButtonYDingWei = 465;
constexpr int kOddsButtonYGroup = 402;     // ZuSan and ZuLiu
constexpr int kCountEditX = 122;
constexpr int kCountEditYDingWei = 503;
constexpr int kCountEditYOther = 460;      // LiangMa, ZuSan, ZuLiu
// bt_BetOK, bt_BeiTou and the picker's (x, bottom edge) on the big/small tab
// and on the other tabs.
constexpr int kBetOkGrid[2] = {460, 620};
constexpr int kBeiTouGrid[2] = {250, 635};
constexpr int kPickerGrid[2] = {320, 640};
constexpr int kBetOkOther[2] = {460, 584};
constexpr int kBeiTouOther[2] = {150, 595};
constexpr int kPickerOther[2] = {220, 600};
} // namespace viewclick
