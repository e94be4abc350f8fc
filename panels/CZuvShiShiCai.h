// The betting panel of the platform's own Shi Shi Cai (five drawn digits,
// issues numbered by date and a three-digit sequence, 600 a day).
#pragma once

#include <cstdint>

#include "client/protocol/ReplyRecords.h"
#include "panels/CGameResource.h"
#include "panels/PanelTraits.h"
#include "platform/afx/CString.h"

class ZuvHgeImage;
class ZuvHgeFont;
namespace gui
{
    class Graphics;
}

inline constexpr panels::PanelTraits kZuvShiShiCaiTraits = {
    .lotteryKind = 3, .drawnDigits = 5, .gridRows = 6, .tabCount = 6, .firstKind = panels::kDaXiao,
    .hasRange = true, .hasQuickPicks = true, .hasBettingClosed = false, .hasPickedFlag = true,
    .computesResultKnown = true,
    .logoPath = "Morvaleth/Image/LOGO_ZUVSSC.png",
    .timeTitlePath = "Morvaleth/Image/BT_Time_ZUVSSC.png",
    .helpPath = "Morvaleth/Image/shuoming_zuvSSC.png",
    .hasNoteImage = false,
    .logo = {10, 0}, .timeTitle = {175, 68}, .lessTime = panels::LessTimeStyle::BeforeBar,
    .barRightX = 515, .issueStyle = panels::IssueStyle::Date, .seqDigits = 3, .lastSeqOfDay = 600,
    .seqLessX = 65, .gridPage = panels::GridPageStyle::RuleBelow,
    .ballX = 722, .ballStep = 55, .winnersX = 720,
    .tabEdges = {10, 126, 243, 359, 476, 592, 702}, .tabStep = 116, .tabDx = {11, 11, 12, 12, 13, 13},
    .rowOffsetDanZhu = 60, .rowOffsetOther = 20, .quickPickTop = 306,
    .danZhu = {.quickLabelY = 306, .quickPickY = 306, .pickLabelY = 356, .oddsBoxY = 412, .countBoxY = 458,
               .oddsLabelY = 412, .countLabelY = 458, .infoLabelY = 513, .infoUsesPanelImage = true,
               .infoImage = {118, 508}, .infoList = {128, 515}, .sumLabel = {30, 555}, .sumText = {120, 560},
               .costText = {165, 560}, .floorWarning = {285, 560}, .ceilingWarning = {285, 560},
               .oddsBox = {217, 439}},
    .warningsBesideCount = true, .liangMaHintX = 138, .requiredPicks = {0, 0, 2, 1, 2, 3},
    .zuSanMinPicks = 2, .zuLiuMinPicks = 3, .groupCeilingFlat = false,
    .zuSanOddsFormat = {"%.0f倍", "%.0f倍", "%.0f倍", "%.0f倍", "%.0f倍", "%.1f倍", "%.1f倍", "%.1f倍",
                        "%.1f倍", "%.1f倍", "%.2f倍"},
    .zuLiuOddsFormat = {"%.0f倍", "%.0f倍", "%.0f倍", "%.0f倍", "%.2f倍", "%.1f倍", "%.1f倍", "%.2f倍",
                        "%.2f倍", "%.2f倍", "%.2f倍"},
    .zuSanOddsLines = {{"2码:%.0f 倍  3码:%.0f 倍  4码:%.0f 倍  5码:%.1f 倍  6码:%.1f 倍 ", 1},
                       {"7码:%.1f 倍  8码:%.1f 倍  9码:%.1f 倍  10码:%.2f 倍", 6}},
    .zuLiuOddsLines = {{"3码:%.0f 倍  4码:%.2f 倍  5码:%.1f 倍", 2},
                       {"6码:%.1f 倍  7码:%.2f 倍   8码:%.2f 倍", 5}},
    .hintLiangMa = "提示：请选择两个号码，所选区间中的开奖号码中有两个号码与所选号码相同即中奖",
    .hintDingWei = "提示：单次下注同位只能投注1个号码，可投注多位，分为一字定位、二字定位、三字定位",
    .hintZuSan = {"提示：组三是指开奖号码中任意两位号码相同，如188",
                  "选择2个或以上号码，且投注号码与中奖号码数字相同即中奖，顺序不限"},
    .hintZuLiu = {"提示：组六是指开奖号码中三个号码各不相同，如135；",
                  "选择3~8个号码，开奖号码为3个不同号码且都包含在选号中即中奖"},
    .hintDanZhu = "提示：竞猜所选区间中的开奖号码，所选区间中的开奖号码中有所选号码，即中奖；",
    .hintDanZhuPos = {138, 388},
    .gridRowNames = {"万", "千", "百", "十", "个", "总和", ""},
    .gridRowLabels = {"万:", "千:", "百:", "十:", "个:", "总和:", ""},
    .gridRowLabelX = {57, 57, 57, 57, 57, 57, 0},
};

class CZuvShiShiCai
{
public:
    static constexpr const panels::PanelTraits& kTraits = kZuvShiShiCaiTraits;
    static constexpr int kGridRows = 6;
    static_assert(kGridRows == kTraits.gridRows);

    CZuvShiShiCai();
    virtual ~CZuvShiShiCai();
    CZuvShiShiCai(const CZuvShiShiCai&) = delete;
    CZuvShiShiCai& operator=(const CZuvShiShiCai&) = delete;

    // Creates the panel's images and fonts and loads Resources; once.
    virtual void LoadImages();
    // The page: background, issue, countdown, gold, last draw, winners.
    virtual void Draw(gui::Graphics* g);

    // Price, odds defaults and required picks; right after LoadImages.
    void InitData();
    // The tab bar and the range choice, then DrawBetArea(g, CurrentTab).
    void DrawBetKinds(gui::Graphics* g);
    void DrawCountdown(gui::Graphics* g);
    // The bet area of a tab; sets BetAllowed, CurrentOdds, HasPicks.
    void DrawBetArea(gui::Graphics* g, BYTE tab);
    // Returns the tab under the pointer or 255.
    BYTE OnMouseMove(int x, int y);
    // Returns the tab the press concerns, or 255 (range button, outside).
    BYTE OnMousePressed(int x, int y);
    void TogglePick(BYTE kind, int row, int digit);
    void ClearPicks();
    CString BuildBigSmallBetText();
    CString GetBigSmallLabel(int row, int column);
    bool SetOddsTable(const OddsTable* table);
    bool UpdateOdds();

    // 1. Images.
    ZuvHgeImage* BackgroundImage = nullptr;
    ZuvHgeImage* LogoImage = nullptr;
    ZuvHgeImage* TimeTitleImage = nullptr;
    ZuvHgeImage* IssueBarImage = nullptr;
    ZuvHgeImage* RangeImages[3] = {};       // front, middle, back three
    ZuvHgeImage* TabImages[6] = {};
    ZuvHgeImage* QuickPickImages[7] = {};   // 大 小 单 双 质 合 取消
    ZuvHgeImage* BetInfoImage = nullptr;
    ZuvHgeImage* GridIndexImage = nullptr;
    ZuvHgeImage* LessTimeImage = nullptr;
    // 2. Fonts.
    ZuvHgeFont* YellowFont14 = nullptr;
    ZuvHgeFont* WhiteFont14 = nullptr;
    ZuvHgeFont* RedFont15 = nullptr;
    ZuvHgeFont* BlackFont12 = nullptr;
    // 3. Issue and gold.
    int32_t IssueDate = 0;                  // yyyymmdd of the issue open for bets
    int32_t IssueSeq = 0;
    int32_t IssueSeqShown = 0;
    int32_t PanelGold = 0;
    int32_t ClosedIssueDate = 0;
    int32_t ClosedIssueSeq = 0;
    BYTE HasPicks = 0;
    // 4. Time.
    int32_t CloseCountdown = 0;
    int32_t CountdownParts[4] = {};         // seconds, minutes, hours, days
    // 5. Last draw.
    int32_t DrawnIssueDate = 0;
    int32_t DrawnIssueSeq = 0;
    int32_t DrawnDigits[5] = {};
    // 6. Selection.
    BYTE TabStates[6] = {0, 2, 2, 2, 2, 2}; // 0 selected, 1 hover, 2 normal
    BYTE RangeStates[3] = {0, 0, 2};        // 2 chosen, 0 not
    BYTE CurrentTab = 0;
    BYTE RangeChoice = 2;                   // 0 front, 1 middle, 2 back three
    BYTE Picks[3][10] = {};
    BYTE ResultKnown = 0;
    // 7. Winners (1-10 drawn, 0 stays empty).
    CString WinnerLines[11];
    // 8. Odds.
    float OddsValues[5][10] = {};
    float CurrentOddsValue = 0.0f;
    int32_t OddsHundredths[5][10] = {};
    int32_t CurrentOdds = 0;
    OddsTable PanelOdds = {};
    // 9. Counts and picks.
    int32_t TypedCount = 0;
    BYTE DigitCountMarks[10] = {};
    int32_t DigitCounts[10] = {};
    BYTE PickCount = 0;
    BYTE PickOrder[10] = {};                // digit + 1, 0 empty
    BYTE OddsHover = 0;
    BYTE Editing = 0;
    BYTE RequiredPicks[6] = {};
    int32_t BetPrice = 0;
    BYTE EditDigit = 0;
    BYTE ClearCountEdit = 0;
    // 10. Bet batch, single digits.
    int32_t DigitSentCount = 0;
    int32_t DigitAnswerIndex = 0;
    int32_t DigitSentCounts[10] = {};
    int32_t DigitSentDigits[10] = {};
    BYTE DigitSentOK[10] = {};
    BYTE EditFocusDigits[10] = {};
    int32_t DigitSuccessCount = 0;
    // 11. Quick picks.
    BYTE QuickPickChoice = 6;
    BYTE QuickPickStates[7] = {2, 2, 2, 2, 2, 2, 0};
    BYTE LastGridCell[2] = {1, 0};          // column, row
    // 12. Bet batch, grid.
    int32_t GridColumnFill = 0;
    int32_t GridSentCount = 0;
    int32_t GridAnsweredCount = 0;
    int32_t GridColumnIndex = 0;
    int32_t GridSuccessCount = 0;
    int32_t GridCounts[kGridRows][6] = {};
    int32_t GridSentCounts[kGridRows][6] = {};
    BYTE GridCellOK[kGridRows][6] = {};
    int32_t GridSentColumns[7][6] = {};
    int32_t GridGroupRow[kGridRows] = {};
    int32_t GridGroupIndex = 0;
    int32_t GridGroupLast = 0;
    int32_t GridGroupSize[kGridRows] = {};
    BYTE GridCodeSeen[6] = {};
    BYTE GridMarks[kGridRows][6] = {};
    BYTE EditFocusGrid[kGridRows][6] = {};
    // 13. Flags.
    BYTE PicksReady = 0;
    BYTE BetAllowed = 1;
    int32_t WarningBlink = 0;               // 0-59
    // 14.
    CGameResource Resources;
    ZuvHgeImage* HelpImage = nullptr;
};
