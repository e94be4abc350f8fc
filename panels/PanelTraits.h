// The constants in which the five lottery panels differ. Every panel class
// carries one PanelTraits table (its kTraits); the shared algorithms of
// PanelLogic.h and PanelDrawing.h read it, so a rule lives in one place.
#pragma once

#include <cstdint>

namespace panels
{
    // The kind of bet behind a tab. The six-tab panels number their tabs
    // like this; Pai Lie San has no DaXiao tab and numbers from DanZhu
    // (its tab t is kind t + 1).
    enum BetKind : uint8_t
    {
        kDaXiao = 0,
        kDanZhu = 1,
        kLiangMa = 2,
        kDingWei = 3,
        kZuSan = 4,
        kZuLiu = 5,
    };

    // Rows of OddsValues / OddsHundredths.
    enum OddsRow : int
    {
        kOddsDanZhu = 0,
        kOddsLiangMa = 1,
        kOddsDingWei = 2,
        kOddsZuSan = 3,
        kOddsZuLiu = 4,
    };

    constexpr int kBetPriceGold = 10000;     // gold per bet
    constexpr int kGoldFloor = 20000;        // gold that must remain after a bet
    constexpr int kBlinkPeriod = 60;         // frames of one warning blink cycle
    constexpr int kBlinkVisibleFrames = 50;  // frames of the cycle the warning shows
    constexpr float kGridOdds = 1.95f;       // odds of a grid cell, fixed
    constexpr int kGridOddsHundredths = 195;
    constexpr uint8_t kNoTab = 255;          // press/move result outside every area

    struct Pt
    {
        int x;
        int y;
    };

    // One line of the odds box: a format with up to five values, taken from
    // OddsValues[row][firstColumn ...].
    struct OddsLine
    {
        const char* format;
        int firstColumn;
    };

    // Positions of the DanZhu tab's bet area (they do not follow the rows of
    // the other tabs, and differ per panel).
    struct DanZhuLayout
    {
        int quickLabelY;       // "快选:" (six-tab panels)
        int quickPickY;        // the quick-pick buttons
        int pickLabelY;        // "选号:"
        int oddsBoxY;          // OddsBG per digit; its text 5 lower
        int countBoxY;         // Betcount per digit; its text 5 lower
        int oddsLabelY;        // "赔率:"
        int countLabelY;       // "下注数:"
        int infoLabelY;        // "下注信息"
        bool infoUsesPanelImage; // the panel's BetInfoImage instead of BetXinxiKuang_2
        Pt infoImage;          // the frame of the bet list
        Pt infoList;           // first line of the bet list; the second line 20 lower
        Pt sumLabel;           // "总下注数:"
        Pt sumText;            // total "%d注"
        Pt costText;           // "(%d金币）"
        Pt floorWarning;
        Pt ceilingWarning;
        Pt oddsBox;            // Accoosebg while the odds button is hovered
    };

    enum class IssueStyle : uint8_t
    {
        Number,   // one number (3D, Pai Lie San)
        Date,     // yyyymmdd and a sequence of seqDigits digits
    };

    enum class LessTimeStyle : uint8_t
    {
        None,
        BeforeBar,
        AfterBar,
    };

    enum class GridPageStyle : uint8_t
    {
        NoGrid,     // the price rule always at the bottom
        RuleBelow,  // grid tab: index header and the rule at (160, 530)
        Note,       // grid tab: index header and the note image, no rule
    };

    struct PanelTraits
    {
        int lotteryKind;       // 1..5
        int drawnDigits;       // balls of a draw
        int gridRows;          // 0 without grid
        int tabCount;          // 6 or 5
        int firstKind;         // BetKind of tab 0 (kDaXiao or kDanZhu)
        bool hasRange;         // front / middle / back three choice
        bool hasQuickPicks;
        bool hasBettingClosed;
        bool hasPickedFlag;    // the panel has HasPicks
        bool computesResultKnown;

        // Images of the panel's own.
        const char* logoPath;
        const char* timeTitlePath;
        const char* helpPath;
        bool hasNoteImage;

        // Page drawing.
        Pt logo;
        Pt timeTitle;
        LessTimeStyle lessTime;
        int barRightX;
        IssueStyle issueStyle;
        int seqDigits;         // 3 or 2 (Date style)
        int lastSeqOfDay;      // Date style: the sequence of the day's last issue
        int seqLessX;          // DrawNumberLess of the sequence; 0: not drawn
        GridPageStyle gridPage;
        int ballX;
        int ballStep;
        int winnersX;

        // Tab bar.
        int tabEdges[7];       // tab i covers x in (E[i], E[i+1]]
        int tabStep;           // drawn at (tabStep * i + tabDx[i], 196)
        int tabDx[6];

        // Bet area.
        int rowOffsetDanZhu;   // added to the ball row tops on DanZhu
        int rowOffsetOther;    // ... and on the other tabs
        int quickPickTop;      // quick-pick strip y in [top, top + 31]
        DanZhuLayout danZhu;
        bool warningsBesideCount; // five-digit panels: warnings at r4 - 5
        int liangMaHintX;
        uint8_t requiredPicks[6];

        // Group bets: the fewest picks whose odds are shown, and whether the
        // ceiling is 200 whatever the picks.
        int zuSanMinPicks;
        int zuLiuMinPicks;
        bool groupCeilingFlat;
        // Odds text after "赔率:" by pick count (index min(n, 10)).
        const char* zuSanOddsFormat[11];
        const char* zuLiuOddsFormat[11];
        OddsLine zuSanOddsLines[2];
        OddsLine zuLiuOddsLines[2];

        // Texts.
        const char* hintLiangMa;
        const char* hintDingWei;
        const char* hintZuSan[2];
        const char* hintZuLiu[2];
        const char* hintDanZhu;    // nullptr: none
        Pt hintDanZhuPos;
        const char* gridRowNames[7];      // grid labels, e.g. "百"
        const char* gridRowLabels[7];     // row labels of the grid tab, e.g. "百:"
        int gridRowLabelX[7];
    };

    // Columns that exist in grid row `row` of a panel with `rows` rows: on the
    // three-digit panels rows 0-2 have six, rows 3-5 two (单 双), row 6 four;
    // on the five-digit panels rows 0-4 have six and row 5 four.
    constexpr int GridColumnsInRow(int rows, int row)
    {
        if (row < 0 || row >= rows)
            return 0;
        if (rows == 7)
            return row < 3 ? 6 : (row < 6 ? 2 : 4);
        return row < rows - 1 ? 6 : 4;
    }

    // Grid geometry shared by all grid panels (columns 1..6, index 0 unused).
    constexpr int kGridColumnX[7] = {0, 140, 237, 334, 431, 528, 625};
    constexpr int kGridRowY[7] = {310, 347, 384, 420, 457, 493, 530};

    // Attribute names of the grid columns 1..6.
    constexpr const char* kGridAttributes[7] = {"", "单", "双", "大", "小", "质", "合"};
}
