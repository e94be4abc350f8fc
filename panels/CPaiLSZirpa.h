// The betting panel of Pai Lie San (three drawn digits, issues held as one
// number). The reduced member of the family: five tabs numbered from DanZhu,
// no grid, no quick picks, no range; its tab strips come from Resources.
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

inline constexpr panels::PanelTraits kPaiLSTraits = {
    .lotteryKind = 5, .drawnDigits = 3, .gridRows = 0, .tabCount = 5, .firstKind = panels::kDanZhu,
    .hasRange = false, .hasQuickPicks = false, .hasBettingClosed = false, .hasPickedFlag = false,
    .computesResultKnown = false,
    .logoPath = "Morvaleth/Image/LOGO_3D.png",
    .timeTitlePath = "Morvaleth/Image/BT_Time_3D.png",
    .helpPath = "Morvaleth/Image/shuoming_3D.png",
    .hasNoteImage = false,
    .logo = {10, 10}, .timeTitle = {175, 68}, .lessTime = panels::LessTimeStyle::None,
    .barRightX = 403, .issueStyle = panels::IssueStyle::Number, .seqDigits = 3, .lastSeqOfDay = 0,
    .seqLessX = 0, .gridPage = panels::GridPageStyle::NoGrid,
    .ballX = 775, .ballStep = 60, .winnersX = 722,
    .tabEdges = {10, 148, 287, 426, 555, 703, 703}, .tabStep = 138, .tabDx = {11, 11, 12, 13, 13, 0},
    .rowOffsetDanZhu = 0, .rowOffsetOther = 0, .quickPickTop = 0,
    .danZhu = {.quickLabelY = 0, .quickPickY = 0, .pickLabelY = 296, .oddsBoxY = 352, .countBoxY = 398,
               .oddsLabelY = 352, .countLabelY = 398, .infoLabelY = 453, .infoUsesPanelImage = false,
               .infoImage = {118, 453}, .infoList = {128, 460}, .sumLabel = {30, 550}, .sumText = {120, 555},
               .costText = {165, 555}, .floorWarning = {290, 550}, .ceilingWarning = {290, 550},
               .oddsBox = {217, 419}},
    .warningsBesideCount = false, .liangMaHintX = 173, .requiredPicks = {3, 2, 3, 2, 3, 0},
    .zuSanMinPicks = 2, .zuLiuMinPicks = 3, .groupCeilingFlat = false,
    .zuSanOddsFormat = {"%.0f倍", "%.0f倍", "%.0f倍", "%.0f倍", "%.0f倍", "%.1f倍", "%.1f倍", "%.1f倍",
                        "%.1f倍", "%.1f倍", "%.2f倍"},
    .zuLiuOddsFormat = {"%.0f倍", "%.0f倍", "%.0f倍", "%.0f倍", "%.2f倍", "%.1f倍", "%.1f倍", "%.2f倍",
                        "%.2f倍", "%.2f倍", "%.2f倍"},
    .zuSanOddsLines = {{"2码:%.0f 倍  3码:%.0f 倍  4码:%.0f 倍  5码:%.1f 倍  6码:%.1f 倍 ", 1},
                       {"7码:%.1f 倍  8码:%.1f 倍  9码:%.1f 倍  10码:%.2f 倍", 6}},
    .zuLiuOddsLines = {{"3码:%.0f 倍  4码:%.2f 倍  5码:%.1f 倍", 2},
                       {"6码:%.1f 倍  7码:%.2f 倍   8码:%.2f 倍", 5}},
    .hintLiangMa = "提示：请选择两个号码，开奖号码中有两个号码与所选号码相同即中奖",
    .hintDingWei = "提示：单次下注同位只能投注1个号码，可投注多位，分为一字定位、二字定位、三字定位",
    .hintZuSan = {"提示：组三是指开奖号码中任意两位号码相同，如188；",
                  "选择2个或以上号码，且投注号码与中奖号码数字相同即中奖，顺序不限"},
    .hintZuLiu = {"提示：组六是指开奖号码中三个号码各不相同，如135；",
                  "选择3~8个号码，开奖号码为3个不同号码且都包含在选号中即中奖"},
    .hintDanZhu = nullptr,
    .hintDanZhuPos = {0, 0},
    .gridRowNames = {"", "", "", "", "", "", ""},
    .gridRowLabels = {"", "", "", "", "", "", ""},
    .gridRowLabelX = {0, 0, 0, 0, 0, 0, 0},
};

class CPaiLSZirpa
{
public:
    static constexpr const panels::PanelTraits& kTraits = kPaiLSTraits;

    CPaiLSZirpa();
    virtual ~CPaiLSZirpa();
    CPaiLSZirpa(const CPaiLSZirpa&) = delete;
    CPaiLSZirpa& operator=(const CPaiLSZirpa&) = delete;

    // Creates the panel's images and fonts and loads Resources; once.
    virtual void LoadImages();
    // The page: background, issue, countdown, gold, last draw, winners.
    virtual void Draw(gui::Graphics* g);

    // Price, odds defaults and required picks; right after LoadImages.
    void InitData();
    // The five tabs, then DrawBetArea(g, CurrentTab).
    void DrawBetKinds(gui::Graphics* g);
    void DrawCountdown(gui::Graphics* g);
    // The bet area of a tab (0 DanZhu .. 4 ZuLiu); sets BetAllowed, CurrentOdds.
    void DrawBetArea(gui::Graphics* g, BYTE tab);
    // Returns the tab under the pointer or 255.
    BYTE OnMouseMove(int x, int y);
    // Returns the tab the press concerns, or 255 (outside every area).
    BYTE OnMousePressed(int x, int y);
    // kind 0-4: DanZhu, LiangMa, DingWei, ZuSan, ZuLiu.
    void TogglePick(BYTE kind, int row, int digit);
    bool SetOddsTable(const OddsTable* table);
    bool UpdateOdds();

    // 1. Images.
    ZuvHgeImage* BackgroundImage = nullptr;
    ZuvHgeImage* LogoImage = nullptr;
    ZuvHgeImage* TimeTitleImage = nullptr;
    ZuvHgeImage* IssueBarImage = nullptr;
    // 2. Fonts.
    ZuvHgeFont* YellowFont14 = nullptr;
    ZuvHgeFont* WhiteFont14 = nullptr;
    // 3. Issue and gold.
    int32_t IssueNumber = 0;
    int32_t PanelGold = 0;
    // 4. Time.
    int32_t CloseCountdown = 0;
    int32_t CountdownParts[4] = {};         // seconds, minutes, hours, days
    // 5. Last draw.
    int32_t DrawnIssue = 0;
    int32_t DrawnDigits[3] = {};
    // 6. Selection.
    BYTE TabStates[5] = {0, 2, 2, 2, 2};    // 0 selected, 1 hover, 2 normal
    BYTE CurrentTab = 0;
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
    // 9-13. Counts, picks, the digit bet batch and flags.
    int32_t TypedCount = 0;
    BYTE DigitCountMarks[10] = {};
    int32_t DigitCounts[10] = {};
    int32_t DigitSentCount = 0;
    int32_t DigitAnswerIndex = 0;
    int32_t DigitSentCounts[10] = {};
    int32_t DigitSentDigits[10] = {};
    BYTE DigitSentOK[10] = {};
    int32_t DigitSuccessCount = 0;
    BYTE PickCount = 0;
    BYTE PickOrder[10] = {};                // digit + 1, 0 empty
    BYTE OddsHover = 0;
    BYTE Editing = 0;
    BYTE RequiredPicks[5] = {};             // one per tab
    int32_t BetPrice = 0;
    BYTE EditDigit = 0;
    BYTE ClearCountEdit = 0;
    BYTE PicksReady = 0;
    BYTE EditFocusDigits[10] = {};
    BYTE BetAllowed = 1;
    int32_t WarningBlink = 0;               // 0-59
    // 14.
    CGameResource Resources;
    ZuvHgeImage* HelpImage = nullptr;
};
