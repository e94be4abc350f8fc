// What the bet sender and the bet-result handler of the game dialog share: the
// per-lottery differences of a bet batch, the ceilings of a re-sent row, the
// texts by result code, and the access to the panel of the lottery on screen.
// The five lotteries run the same code; they differ only by these tables.
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>

#include "client/protocol/GameProtocol.h"
#include "panels/PanelTraits.h"
#include "platform/afx/CString.h"
#include "view/CZuvGameClientView.h"

namespace betting {

constexpr int32_t kGoldPerBet = panels::kBetPriceGold;   // 10000
constexpr int32_t kGoldFloor = panels::kGoldFloor;       // 20000 must remain
constexpr int kMaxCountPerBet = 200;                     // one record's ceiling

// How a lottery's tabs map to the bet paths. The grid's rows and cells and
// whether digit and whole-pick bets carry the chosen three digits (wPosition)
// come from the panel's own traits (gridRows, hasRange).
struct LotteryBetKind {
    bool rebet;            // the bet list of the last issue can be placed again
    int gridTab;           // tab of the grid, -1 without
    int digitTab;          // tab of the single digits
    int firstWholeTab;     // LiangMa, then DingWei, ZuSan, ZuLiu
};

// Indexed by lottery kind 1..5; entry 0 is no lottery.
constexpr LotteryBetKind kLotteryBetKinds[6] = {
    {false, -1, -1, -1},
    {true, 0, 1, 2},    // 3D
    {true, 0, 1, 2},    // Chongqing
    {true, 0, 1, 2},    // the platform's own Shi Shi Cai
    {true, 0, 1, 2},    // Shanghai
    {false, -1, 0, 1},  // Pai Lie San
};

inline bool IsLotteryKind(int kind)
{
    return kind >= LOTTERY_3DCAI && kind <= LOTTERY_PAILS;
}

inline const LotteryBetKind& BetKindOf(int kind)
{
    return kLotteryBetKinds[IsLotteryKind(kind) ? kind : 0];
}

// The whole-pick tabs, in order from firstWholeTab.
enum WholePick : int { kWholeLiangMa = 0, kWholeDingWei = 1, kWholeZuSan = 2, kWholeZuLiu = 3, kWholeCount = 4 };

constexpr WORD kWholePickType[kWholeCount] = {BET_TYPE_LIANGMA, BET_TYPE_DINGWEI, BET_TYPE_ZUSAN, BET_TYPE_ZULIU};

// The path a tab of a lottery takes; Rebet: the listed bets placed again.
enum class BetPath : int { None, Rebet, Grid, Digit, Whole };

inline BetPath PathOfTab(int kind, int tab)
{
    const LotteryBetKind& k = BetKindOf(kind);
    if (!IsLotteryKind(kind))
        return BetPath::None;
    if (tab == k.gridTab)
        return BetPath::Grid;
    if (tab == k.digitTab)
        return BetPath::Digit;
    if (tab >= k.firstWholeTab && tab < k.firstWholeTab + kWholeCount)
        return BetPath::Whole;
    return BetPath::None;
}

// The ceiling of a bet class: 1 = 50 bets, 2 = 100, anything else 200.
inline int LimitOfClass(int32_t limitClass)
{
    return limitClass == 1 ? 50 : (limitClass == 2 ? 100 : 200);
}

// The ceiling of a bet with its class (0 and class 0: no ceiling known, the
// class is then left as it is).
struct Ceiling {
    int limit;
    int32_t limitClass;
};

inline Ceiling CeilingOfClass(int32_t limitClass)
{
    return {LimitOfClass(limitClass), limitClass};
}

// The ceiling of a row of the bet list, from its play type and pick text.
// DingWei counts the positions (text indexes 0, 2 and 4) that hold no "*";
// ZuSan and ZuLiu count the digits of the comma-separated text.
inline Ceiling RowCeiling(WORD betType, const char* numbers, size_t capacity)
{
    const size_t length = strnlen(numbers, capacity);
    switch (betType) {
    case BET_TYPE_DANZHU:
    case BET_TYPE_DAXIAO:
        return CeilingOfClass(3);
    case BET_TYPE_LIANGMA:
        return CeilingOfClass(2);
    case BET_TYPE_DINGWEI: {
        int used = 0;
        for (size_t i : {size_t(0), size_t(2), size_t(4)})
            if (i < length && numbers[i] != '*')
                ++used;
        if (used == 0)
            return {0, 0};
        return CeilingOfClass(used == 1 ? 3 : (used == 2 ? 2 : 1));
    }
    case BET_TYPE_ZUSAN:
    case BET_TYPE_ZULIU:
        return CeilingOfClass((length + 1) / 2 < 4 ? 2 : 3);
    default:
        return {0, 0};
    }
}

// The count a re-sent row goes out with: the row's count, or with multiply
// twice that, capped at the row's ceiling (compared unsigned, as sent).
inline WORD RebetCount(int32_t rowCount, int ceiling, bool multiply)
{
    if (!multiply)
        return static_cast<WORD>(rowCount);
    uint32_t twice = 2u * static_cast<uint32_t>(rowCount);
    if (twice > static_cast<uint32_t>(ceiling))
        twice = static_cast<uint32_t>(ceiling);
    return static_cast<WORD>(twice);
}

// ---- texts -------------------------------------------------------------

// The checks of one bet before it is sent.
constexpr const char* kNoticeNoCount = "请输入下注数";
constexpr const char* kNoticeOverCount = "下注数不能超过200注";
constexpr const char* kNoticeGoldFloor = "下注后余额不能低于20000金币";
constexpr const char* kNoticeNoPicks = "请选择好押注号码";

// Results, indexed by code 0..5. Texts of code 5 take the limit last.
// A re-sent row's line: label, count (code 5: the row's ceiling).
constexpr const char* kRebetLines[6] = {
    "投注%s%d注成功;",
    "投注%s%d注失败:余额不足;",
    "投注%s%d注失败:特殊异常;",
    "投注%s%d注失败:正在玩游戏;",
    "投注%s%d注失败:客户端输入异常;",
    "投注%s%d注失败:超过%d注不能再下;",
};
// The grid summary's failure part: the cells answered with the code.
constexpr const char* kGridFailures[6] = {
    nullptr,
    "投注%s失败:余额不足20000金币",
    "投注%s失败:特殊异常",
    "投注%s失败:正在玩游戏",
    "投注%s失败:客户端输入异常",
    "投注%s失败:超过%d注不能再下;",
};
// A digit's failure line: digit, count.
constexpr const char* kDigitFailures[6] = {
    nullptr,
    "投注%d号%d注失败:余额不足20000金币;",
    "投注%d号%d注失败:特殊异常;",
    "投注%d号%d注失败:正在玩游戏;",
    "投注%d号%d注失败:客户端输入异常;",
    "投注%d号%d注失败:超过%d注不能再下;",
};
// The notice of a whole pick.
constexpr const char* kSingleNotices[6] = {
    "下注成功",
    "余额不足20000金币",
    "特殊异常",
    "正在玩游戏",
    "客户端输入异常",
    "超过%d注不能再下;",
};
constexpr const char* kGridEntry = "%s%d注,";
constexpr const char* kDigitEntry = "%d号%d注,";
constexpr const char* kSuccessWrapper = "投注%s成功;";
constexpr int kNoticeWrapWidth = 290;
constexpr int kRaisedAbove = 62;     // longer than this: the notice is drawn higher
constexpr int kSmallFrom = 125;      // this long or longer: the small font

inline bool IsFailureCode(int32_t code)
{
    return code >= BET_RESULT_NO_GOLD && code <= BET_RESULT_OVER_LIMIT;
}

// ---- the view ----------------------------------------------------------

// Calls f with the panel of a lottery kind; false (f not called) for any other.
template <class F>
bool WithPanel(CZuvGameClientView& view, int kind, F&& f)
{
    switch (kind) {
    case LOTTERY_3DCAI: std::forward<F>(f)(view.Panel3D); return true;
    case LOTTERY_CHONGQING: std::forward<F>(f)(view.PanelChongQing); return true;
    case LOTTERY_ZUVSHISHICAI: std::forward<F>(f)(view.PanelZuvShiShiCai); return true;
    case LOTTERY_SHANGHAI: std::forward<F>(f)(view.PanelShangHai); return true;
    case LOTTERY_PAILS: std::forward<F>(f)(view.PanelPaiLS); return true;
    default: return false;
    }
}

// The path of the page on screen, as the bet sender chooses it for a batch
// and the result handler for a reply: the re-bet flags on the lotteries that
// re-bet, else the tab of the lottery's panel.
inline BetPath PathOnScreen(CZuvGameClientView& view)
{
    const int kind = view.ViewKind;
    if (BetKindOf(kind).rebet && (view.MultiplyBetFlag != 0 || view.ContinueBetFlag != 0))
        return BetPath::Rebet;
    BetPath path = BetPath::None;
    WithPanel(view, kind, [&](auto& panel) { path = PathOfTab(kind, panel.CurrentTab); });
    return path;
}

// Raises the general notice box with one text.
inline void RaiseNotice(CZuvGameClientView& view, const CString& text)
{
    if (view.NoticeButton != nullptr)
        view.NoticeButton->setVisible(true);
    view.NoticeShown = 1;
    view.NoticeText = text;
}

} // namespace betting
