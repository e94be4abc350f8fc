// The rules shared by the five lottery panels, written once as function
// templates over the panel type. A panel class calls them from its own
// operations; what differs between the panels comes from P::kTraits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "client/protocol/ReplyRecords.h"
#include "gui/src/image.h"
#include "panels/PanelTraits.h"
#include "platform/afx/CString.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

namespace panels
{
    // A missing image measures 0, so the hit tests built on these sizes shrink instead of
    // dereferencing null.
    inline int WidthOf(const ZuvHgeImage* image) { return image ? image->getWidth() : 0; }
    inline int HeightOf(const ZuvHgeImage* image) { return image ? image->getHeight() : 0; }

    // The odds table every panel starts with (hundredths; permits in bets).
    OddsTable DefaultOddsTable();

    // Digits picked by the quick-pick buttons 大 小 单 双 质 合 (取消 picks none).
    struct QuickPickDigits
    {
        // Only the first count entries of digits are valid; the rest are zero-filled and must not
        // be taken for the digit 0.
        int count;
        int digits[5];
    };
    constexpr QuickPickDigits kQuickPickDigits[7] = {
        {5, {5, 6, 7, 8, 9}}, {5, {0, 1, 2, 3, 4}}, {5, {1, 3, 5, 7, 9}},
        {5, {0, 2, 4, 6, 8}}, {5, {1, 2, 3, 5, 7}}, {5, {0, 4, 6, 8, 9}}, {0, {}},
    };
    // Left edges of the buttons, in the same order as kQuickPickDigits, so one index q serves both
    // tables.
    constexpr int kQuickPickX[7] = {115, 185, 255, 325, 395, 465, 535};
    constexpr int kBallX0 = 118;         // digit d's column starts at 118 + 57 d
    constexpr int kBallStep = 57;
    constexpr int kRowTops[3] = {286, 333, 380};

    // ---- tabs and kinds -------------------------------------------------

    template <class P>
    constexpr int KindOfTab(int tab)
    {
        return tab + P::kTraits.firstKind;
    }

    // Guards the arrays indexed by tab, such as RequiredPicks. It also rejects kNoTab, because 255
    // is above every tab count.
    template <class P>
    constexpr bool ValidTab(int tab)
    {
        return tab >= 0 && tab < P::kTraits.tabCount;
    }

    // Added to the ball row tops of a bet kind.
    template <class P>
    constexpr int RowOffset(int kind)
    {
        return kind == kDanZhu ? P::kTraits.rowOffsetDanZhu : P::kTraits.rowOffsetOther;
    }

    // Top of a ball row on screen. The row must be 0 to 2, as kRowTops is indexed without a check;
    // only kDingWei uses rows 1 and 2.
    template <class P>
    constexpr int RowTop(int kind, int row)
    {
        return kRowTops[row] + RowOffset<P>(kind);
    }

    // ---- odds -----------------------------------------------------------

    template <class P>
    bool SetOddsTable(P& p, const OddsTable* table)
    {
        // A null table leaves the old odds in place. The copy reaches PanelOdds only:
        // OddsHundredths and OddsValues keep their former values until UpdateOdds runs.
        if (table == nullptr)
            return false;
        std::memcpy(&p.PanelOdds, table, sizeof(OddsTable));
        return true;
    }

    // Spreads PanelOdds over the row and column arrays. For the position and group bets the column
    // is the number of picks minus one, which is how ComputeBetArea looks them up. It also zeroes
    // DigitCounts while leaving Picks alone.
    template <class P>
    bool UpdateOdds(P& p)
    {
        const OddsTable& t = p.PanelOdds;
        // Writes both arrays together so that the integer and the float form of an odds value
        // cannot drift apart; 1700 becomes 17.0.
        auto put = [&p](int row, int column, int32_t value) {
            p.OddsHundredths[row][column] = value;
            p.OddsValues[row][column] = static_cast<float>(static_cast<double>(value) / 100.0);
        };
        for (int d = 0; d < 10; ++d)
        {
            put(kOddsDanZhu, d, t.nDanZhu);
            p.DigitCounts[d] = 0;
        }
        put(kOddsLiangMa, 0, t.nLiangMa);
        for (int i = 0; i < 3; ++i)
            put(kOddsDingWei, i, t.nDingWei[i]);
        // Shifted by one because nZuSan[0] is for two picks, which is column 1. The nine values
        // fill columns 1 to 9, up to ten picks.
        for (int i = 0; i < 9; ++i)
            put(kOddsZuSan, i + 1, t.nZuSan[i]);
        // Shifted by two because nZuLiu[0] is for three picks, which is column 2. The last value
        // lands in column 7, matching the limit of eight picks in TogglePickKind.
        for (int i = 0; i < 6; ++i)
            put(kOddsZuLiu, i + 2, t.nZuLiu[i]);
        return true;
    }

    // Puts a panel into its starting state. PanelOdds has to be filled before UpdateOdds, which
    // derives the other odds arrays from it. RequiredPicks is indexed by tab, not by bet kind.
    template <class P>
    void InitData(P& p)
    {
        p.ResultKnown = 1;
        p.BetPrice = kBetPriceGold;
        p.PanelOdds = DefaultOddsTable();
        UpdateOdds(p);
        for (int t = 0; t < P::kTraits.tabCount; ++t)
            p.RequiredPicks[t] = P::kTraits.requiredPicks[t];
    }

    // ---- picks ----------------------------------------------------------

    template <class P>
    void ClearPicks(P& p)
    {
        p.TypedCount = 0;
        p.PickCount = 0;
        std::memset(p.Picks, 0, sizeof(p.Picks));
        std::memset(p.PickOrder, 0, sizeof(p.PickOrder));
        std::memset(p.DigitCountMarks, 0, sizeof(p.DigitCountMarks));
        std::memset(p.DigitCounts, 0, sizeof(p.DigitCounts));
        // Compiled only for panels with a grid, so a panel class without one does not need the
        // grid members.
        if constexpr (P::kTraits.gridRows > 0)
        {
            std::memset(p.GridCounts, 0, sizeof(p.GridCounts));
            std::memset(p.GridMarks, 0, sizeof(p.GridMarks));
            // LastGridCell holds the column first, counted from 1, and then the row, counted from
            // 0, so this is the top left cell.
            p.LastGridCell[0] = 1;
            p.LastGridCell[1] = 0;
        }
        p.Editing = 0;
    }

    // Toggles digit d of a row under the rules of a bet kind (BetKind).
    template <class P>
    void TogglePickKind(P& p, int kind, int row, int d)
    {
        // Keeps PickCount equal to the number of set entries in Picks, so every change of a pick
        // adjusts both. PickOrder stores the digit plus one, leaving 0 free to mean empty. It is
        // indexed by digit, except for kDingWei, where it is indexed by row. kDaXiao has no balls
        // and falls through to default.
        if (row < 0 || row > 2 || d < 0 || d > 9)
            return;
        BYTE& pick = p.Picks[row][d];
        switch (kind)
        {
        case kDanZhu:
            if (pick)
            {
                pick = 0;
                p.PickOrder[d] = 0;
                p.DigitCounts[d] = 0;
                --p.PickCount;
            }
            else
            {
                // A newly picked digit starts with one bet of its own, and dropping it sets that
                // count back to 0. There is no limit on the number of digits here.
                pick = 1;
                p.PickOrder[d] = static_cast<BYTE>(d + 1);
                p.DigitCounts[d] = 1;
                ++p.PickCount;
            }
            break;
        case kLiangMa:
            if (pick)
            {
                pick = 0;
                p.PickOrder[d] = 0;
                --p.PickCount;
            }
            else if (p.PickCount < 2)
            {
                pick = 1;
                p.PickOrder[d] = static_cast<BYTE>(d + 1);
                ++p.PickCount;
            }
            else
            {
                // A third digit replaces the lowest other one; the count stays.
                pick = 1;
                p.PickOrder[d] = static_cast<BYTE>(d + 1);
                p.DigitCountMarks[0] = 1;
                // With 2 and 5 picked, a click on 7 clears 2 and leaves 5 and 7. The break
                // matters: without it every other digit would be dropped while PickCount stayed at
                // 2. The replacement also sets TypedCount back to 1.
                for (int e = 0; e < 10; ++e)
                {
                    if (e != d && p.PickOrder[e] != 0)
                    {
                        p.Picks[row][e] = 0;
                        p.PickOrder[e] = 0;
                        p.TypedCount = 1;
                        p.DigitCountMarks[0] = 0;
                        p.ClearCountEdit = 1;
                        break;
                    }
                }
            }
            break;
        case kDingWei:
            // Each row holds at most one digit, so PickCount is the number of rows filled, 0 to 3.
            if (pick)
            {
                pick = 0;
                p.PickOrder[row] = 0;
                --p.PickCount;
            }
            else
            {
                pick = 1;
                // Counts the new digit first and takes one off for the digit it replaces. Changing
                // a row from 3 to 7 moves PickCount from 1 to 2 and back to 1.
                ++p.PickCount;
                for (int e = 0; e < 10; ++e)
                {
                    if (e != d && p.Picks[row][e])
                    {
                        p.Picks[row][e] = 0;
                        --p.PickCount;
                        p.PickOrder[row] = 0;
                        p.ClearCountEdit = 1;
                    }
                }
                // Has to follow the loop, which zeroes this entry when it removes the row's former
                // digit.
                p.PickOrder[row] = static_cast<BYTE>(d + 1);
            }
            break;
        // Both group bets toggle digits freely up to a limit, ten for kZuSan and eight for kZuLiu.
        // At the limit a click on a new digit does nothing, unlike kLiangMa, which replaces one.
        case kZuSan:
        case kZuLiu:
            if (pick)
            {
                pick = 0;
                p.PickOrder[d] = 0;
                --p.PickCount;
            }
            else if (p.PickCount < (kind == kZuSan ? 10 : 8))
            {
                pick = 1;
                p.PickOrder[d] = static_cast<BYTE>(d + 1);
                ++p.PickCount;
            }
            break;
        default:
            break;
        }
    }

    // ---- mouse ----------------------------------------------------------

    // The tab of the tab bar under (x, y), or -1.
    template <class P>
    int TabAt(int x, int y)
    {
        constexpr const PanelTraits& T = P::kTraits;
        if (y <= 195 || y > 256)
            return -1;
        // The left edge is excluded and the right edge included, so an x exactly on a shared edge
        // belongs to the tab on its left.
        for (int i = 0; i < T.tabCount; ++i)
            if (x > T.tabEdges[i] && x <= T.tabEdges[i + 1])
                return i;
        return -1;
    }

    // A coarse test for the whole strip, edges included. It also covers the gaps between buttons,
    // so QuickPickAt still has to decide whether a button was hit.
    template <class P>
    bool InQuickPickStrip(int x, int y)
    {
        const int top = P::kTraits.quickPickTop;
        return x >= 115 && x <= 611 && y >= top && y <= top + 31;
    }

    // The quick-pick button under x (inside the strip), or -1.
    template <class P>
    int QuickPickAt(const P& p, int x)
    {
        // One button is a third of its image wide. Both edges count and the first match wins: with
        // an image 210 wide, x = 185 lies on buttons 0 and 1 and gives 0.
        for (int q = 0; q < 7; ++q)
            if (x >= kQuickPickX[q] && x <= kQuickPickX[q] + WidthOf(p.QuickPickImages[q]) / 3)
                return q;
        return -1;
    }

    // Updates the hover states and returns the tab under the mouse, or kNoTab. State 0 is the
    // selected tab as set by OnMousePressed, 1 is hovered and 2 is idle. Moving the mouse only
    // switches between 1 and 2, so the selection survives.
    template <class P>
    BYTE OnMouseMove(P& p, int x, int y)
    {
        constexpr const PanelTraits& T = P::kTraits;
        const int hovered = TabAt<P>(x, y);
        for (int t = 0; t < T.tabCount; ++t)
        {
            if (t == hovered)
            {
                if (p.TabStates[t] == 2)
                    p.TabStates[t] = 1;
            }
            else if (p.TabStates[t] != 0)
            {
                p.TabStates[t] = 2;
            }
        }
        if constexpr (T.hasQuickPicks)
        {
            if (KindOfTab<P>(p.CurrentTab) == kDanZhu)
            {
                // Outside the strip or between buttons q is -1, so no button matches and every
                // hovered one returns to idle.
                const int q = InQuickPickStrip<P>(x, y) ? QuickPickAt(p, x) : -1;
                // The choice is written only over a button, so it keeps the last one hovered after
                // the mouse leaves.
                if (q >= 0)
                    p.QuickPickChoice = static_cast<BYTE>(q);
                for (int i = 0; i < 7; ++i)
                {
                    if (i == q)
                    {
                        if (p.QuickPickStates[i] == 2)
                            p.QuickPickStates[i] = 1;
                    }
                    else if (p.QuickPickStates[i] != 0)
                    {
                        p.QuickPickStates[i] = 2;
                    }
                }
            }
        }
        return hovered < 0 ? kNoTab : static_cast<BYTE>(hovered);
    }

    // Applies a mouse press and returns the tab it belongs to: the tab pressed in the bar, or the
    // current tab when the press falls in its bet area. Otherwise it returns kNoTab. CurrentTab is
    // only read here, so switching tabs is left to the caller.
    template <class P>
    BYTE OnMousePressed(P& p, int x, int y)
    {
        constexpr const PanelTraits& T = P::kTraits;
        int result = -1;

        if constexpr (T.hasRange)
        {
            const int wr3 = WidthOf(p.RangeImages[0]) / 3;
            const int hr = HeightOf(p.RangeImages[0]);
            // Three buttons start at 117, 217 and 317, each a third of the image wide. This outer
            // test spans all of them together with the gaps.
            if (x > 117 && x <= 317 + wr3 && y > 266 && y <= 266 + hr)
            {
                for (int i = 0; i < 3; ++i)
                {
                    if (x > 117 + 100 * i && x <= 117 + 100 * i + wr3)
                    {
                        p.RangeChoice = static_cast<BYTE>(i);
                        // Here 2 marks the chosen button and 0 the others, the reverse of
                        // TabStates.
                        for (int j = 0; j < 3; ++j)
                            p.RangeStates[j] = (j == i) ? 2 : 0;
                        break;
                    }
                }
                // Returns even when the press fell in a gap, so the range area never reaches the
                // tab or ball tests and leaves TabStates alone.
                return kNoTab;
            }
        }

        const int tab = TabAt<P>(x, y);
        if (tab >= 0)
        {
            // A press on the tab bar ends any count entry. Picks and PickCount are not touched
            // here.
            result = tab;
            p.Editing = 0;
            p.PicksReady = 0;
            p.TypedCount = 0;
            if constexpr (T.gridRows > 0)
                std::memset(p.EditFocusGrid, 0, sizeof(p.EditFocusGrid));
        }
        else if (ValidTab<P>(p.CurrentTab))
        {
            const int current = p.CurrentTab;
            const int kind = KindOfTab<P>(current);
            // The ball image holds ten digits side by side, so a tenth of its width is one ball.
            const int bw = WidthOf(p.Resources.Ball_red) / 10;
            const int bh = HeightOf(p.Resources.Ball_red);
            const int rows = (kind == kDingWei) ? 3 : 1;
            // The band takes in the gaps between balls. A press in a gap toggles nothing but still
            // counts as a press on the current tab.
            auto inBand = [&](int top, int bottom) { return x > kBallX0 && x <= 672 && y > top && y < bottom; };
            // Finds the ball under the mouse, toggles it, and then brings the count entry flags in
            // line with the new number of picks.
            auto toggleRows = [&]() {
                for (int r = 0; r < rows; ++r)
                {
                    const int top = RowTop<P>(kind, r);
                    if (!(y > top && y < top + bh))
                        continue;
                    for (int d = 0; d < 10; ++d)
                    {
                        const int left = kBallX0 + kBallStep * d;
                        if (x > left && x < left + bw)
                        {
                            TogglePickKind(p, kind, r, d);
                            break;
                        }
                    }
                }
                // kDaXiao and kDanZhu keep a count per cell or digit. The other kinds share one
                // typed count, which makes sense only once enough digits are picked.
                if (kind != kDaXiao && kind != kDanZhu)
                {
                    if (p.PickCount >= p.RequiredPicks[current])
                    {
                        p.Editing = 1;
                        p.PicksReady = 1;
                    }
                    else
                    {
                        // Too few picks close the count entry. Zeroing TypedCount also brings the
                        // total in ComputeBetArea to 0, so a count typed earlier does not carry
                        // over.
                        p.Editing = 0;
                        p.DigitCountMarks[0] = 0;
                        p.TypedCount = 0;
                        p.PicksReady = 0;
                    }
                }
            };

            if (kind == kDingWei)
            {
                // Spans from the top of the first row to the bottom of the third, including the
                // space between rows.
                if (inBand(RowTop<P>(kind, 0), RowTop<P>(kind, 2) + bh))
                {
                    toggleRows();
                    result = current;
                }
            }
            else if (kind == kDaXiao)
            {
                if constexpr (T.gridRows > 0)
                {
                    const int wc = WidthOf(p.Resources.Betcount);
                    const int hc = HeightOf(p.Resources.Betcount);
                    // Encloses the whole grid. A press inside it belongs to this tab even when it
                    // hits no cell, and then LastGridCell keeps its value.
                    if (x >= 140 && x <= 625 + wc && y >= 310 && y <= 530 + hc)
                    {
                        result = current;
                        for (int i = 0; i < T.gridRows; ++i)
                        {
                            if (y < kGridRowY[i] || y > kGridRowY[i] + hc)
                                continue;
                            bool found = false;
                            // Stops at the columns the row really has, so a missing cell cannot be
                            // selected. On a grid of seven rows, row 3 offers only columns 1 and
                            // 2.
                            for (int j = 1; j <= GridColumnsInRow(T.gridRows, i); ++j)
                            {
                                // The clickable box starts 10 to the right of the column position:
                                // column 1 covers 150 to 150 + wc.
                                if (x >= kGridColumnX[j] + 10 && x <= kGridColumnX[j] + 10 + wc)
                                {
                                    // A press only remembers the cell; the counts in GridCounts do
                                    // not change here.
                                    p.LastGridCell[0] = static_cast<BYTE>(j);
                                    p.LastGridCell[1] = static_cast<BYTE>(i);
                                    found = true;
                                    break;
                                }
                            }
                            if (found)
                                break;
                        }
                    }
                }
            }
            else
            {
                const int top = RowTop<P>(kind, 0);
                const int wc = WidthOf(p.Resources.Betcount);
                const int hc = HeightOf(p.Resources.Betcount);
                // Base line of the count boxes. Outside kDanZhu it equals top, so balls and count
                // boxes may overlap; the ball band is tested first and wins there.
                const int B = (kind == kDanZhu ? 388 : 286) + RowOffset<P>(kind);
                if (inBand(top, top + bh))
                {
                    toggleRows();
                    result = current;
                }
                else if (x > kBallX0 && x <= 631 + wc && y > B + 10 && y <= B + 20 + hc)
                {
                    for (int d = 0; d < 10; ++d)
                    {
                        const int left = kBallX0 + kBallStep * d;
                        // Count boxes share the left edges of the balls, so box d belongs to digit
                        // d: digit 2 starts at 118 + 114 = 232. A press beside a box leaves
                        // EditDigit as it was.
                        if (x > left && x < left + wc && y > B + 10 && y < B + 10 + hc)
                        {
                            p.EditDigit = static_cast<BYTE>(d);
                            break;
                        }
                    }
                    result = current;
                }
                else
                {
                    if constexpr (T.hasQuickPicks)
                    {
                        if (kind == kDanZhu && InQuickPickStrip<P>(x, y))
                        {
                            const int q = QuickPickAt(p, x);
                            if (q >= 0)
                            {
                                // Must come before the toggles below. TogglePickKind flips a
                                // digit, so one that was still picked would be switched off
                                // instead of on.
                                ClearPicks(p);
                                p.QuickPickChoice = static_cast<BYTE>(q);
                                // State 0 marks the chosen button. The loop at the end of this
                                // method moves any other button still at 0 back to idle.
                                p.QuickPickStates[q] = 0;
                                const QuickPickDigits& set = kQuickPickDigits[q];
                                for (int i = 0; i < set.count; ++i)
                                    TogglePickKind(p, kDanZhu, 0, set.digits[i]);
                                if (set.count == 0)
                                    ClearPicks(p);
                            }
                            // A press between two buttons leaves the picks alone but still counts
                            // for the current tab.
                            result = current;
                        }
                    }
                }
            }
        }

        // A press outside every area leaves the tab and quick-pick states untouched.
        if (result < 0)
            return kNoTab;
        for (int t = 0; t < T.tabCount; ++t)
            p.TabStates[t] = (t == result) ? 0 : 2;
        if constexpr (T.hasQuickPicks)
        {
            for (int q = 0; q < 7; ++q)
                if (q != p.QuickPickChoice && p.QuickPickStates[q] == 0)
                    p.QuickPickStates[q] = 2;
        }
        return static_cast<BYTE>(result);
    }

    // ---- bet area: totals, odds, ceilings -------------------------------

    struct BetAreaState
    {
        bool valid = false;      // the tab exists
        int kind = 0;
        int64_t total = 0;       // number of bets
        int64_t cost = 0;        // gold
        int ceiling = 0;
        // At most one of the two warnings is set, because the gold floor is tested first and the
        // ceiling only if that passes.
        bool floorWarning = false;
        bool ceilingWarning = false;
    };

    // Recomputes the bet count, cost, odds and verdict of a tab and writes
    // CurrentOdds, CurrentOddsValue, BetAllowed (and PickCount on the grid
    // tab, OddsHover on LiangMa). Does not blink.
    template <class P>
    BetAreaState ComputeBetArea(P& p, int tab)
    {
        // Adds up the bets and picks odds and ceiling by kind, then works out the cost and gives
        // the verdict. An invalid tab returns early with valid false and nothing written to the
        // panel.
        constexpr const PanelTraits& T = P::kTraits;
        BetAreaState s;
        if (!ValidTab<P>(tab))
            return s;
        s.valid = true;
        s.kind = KindOfTab<P>(tab);
        const int n = p.PickCount;
        auto setOdds = [&p](int row, int column) {
            // Keeps the lookup inside the ten columns whatever the pick count is.
            column = std::clamp(column, 0, 9);
            p.CurrentOddsValue = p.OddsValues[row][column];
            p.CurrentOdds = p.OddsHundredths[row][column];
        };
        switch (s.kind)
        {
        case kDaXiao:
            if constexpr (T.gridRows > 0)
            {
                for (int i = 0; i < T.gridRows; ++i)
                    for (int j = 0; j < GridColumnsInRow(T.gridRows, i); ++j)
                        if (p.GridCounts[i][j] != 0)
                        {
                            s.total += p.GridCounts[i][j];
                            // The cast keeps only the low eight bits, so a total of 300 stores 44.
                            // The verdict relies on s.total, which holds the full sum.
                            p.PickCount = static_cast<BYTE>(s.total & 0xff);
                        }
            }
            // Grid odds are constants and do not follow PanelOdds.
            p.CurrentOddsValue = kGridOdds;
            p.CurrentOdds = kGridOddsHundredths;
            s.ceiling = 200;
            break;
        case kDanZhu:
            // Sums the counts of picked digits only.
            for (int d = 0; d < 10; ++d)
                if (p.Picks[0][d])
                    s.total += p.DigitCounts[d];
            setOdds(kOddsDanZhu, 0);
            s.ceiling = 200;
            break;
        case kLiangMa:
            // The picks decide whether a count can be typed; the number of bets is the typed count
            // alone.
            s.total = p.TypedCount;
            setOdds(kOddsLiangMa, 0);
            p.OddsHover = 0;
            s.ceiling = 100;
            break;
        case kDingWei:
            s.total = p.TypedCount;
            // Two rows filled read column 1, which is 90.00 in the default table, with a ceiling
            // of 100. With no picks the odds of one row are shown, but the ceiling of 0 refuses
            // any typed count.
            setOdds(kOddsDingWei, n >= 1 ? n - 1 : 0);
            s.ceiling = n == 0 ? 0 : (n == 1 ? 200 : (n == 2 ? 100 : 50));
            break;
        case kZuSan:
            s.total = p.TypedCount;
            // Below the minimum the odds of the smallest valid bet are shown. With a minimum of 2
            // and no picks, this reads column 1.
            setOdds(kOddsZuSan, std::max(n, T.zuSanMinPicks) - 1);
            // Without the flat rule, three picks allow 100 bets and four allow 200.
            s.ceiling = (T.groupCeilingFlat || n >= 4) ? 200 : 100;
            break;
        case kZuLiu:
            s.total = p.TypedCount;
            setOdds(kOddsZuLiu, std::max(n, T.zuLiuMinPicks) - 1);
            s.ceiling = (T.groupCeilingFlat || n >= 4) ? 200 : 100;
            break;
        default:
            break;
        }

        // Widened before multiplying so that a large count cannot overflow 32 bits.
        s.cost = static_cast<int64_t>(p.BetPrice) * s.total;
        // While BettingClosed is set, BetAllowed keeps the value it had. The compile-time test
        // spares the other panels that member.
        auto allow = [&p]() {
            if constexpr (P::kTraits.hasBettingClosed)
            {
                if (p.BettingClosed)
                    return;
            }
            p.BetAllowed = 1;
        };
        // Exactly the floor may remain: with 50000 gold and 10000 per bet, three bets leave 20000
        // and pass, while four fail.
        if (static_cast<int64_t>(p.PanelGold) - s.cost < kGoldFloor)
        {
            p.BetAllowed = 0;
            s.floorWarning = true;
        }
        else if (s.kind == kDaXiao || s.kind == kDanZhu)
        {
            bool over = false;
            // For these two kinds the ceiling applies to each cell or digit, not to the sum. Three
            // digits at 100 each total 300 and still pass. A total within the ceiling needs no
            // scan, since no single count can then exceed it.
            if (s.total > s.ceiling)
            {
                if (s.kind == kDanZhu)
                {
                    for (int d = 0; d < 10 && !over; ++d)
                        over = p.Picks[0][d] && p.DigitCounts[d] > s.ceiling;
                }
                else if constexpr (T.gridRows > 0)
                {
                    for (int i = 0; i < T.gridRows && !over; ++i)
                        for (int j = 0; j < GridColumnsInRow(T.gridRows, i) && !over; ++j)
                            over = p.GridCounts[i][j] > s.ceiling;
                }
            }
            if (over)
            {
                p.BetAllowed = 0;
                s.ceilingWarning = true;
            }
            else
            {
                allow();
            }
        }
        else if (s.total > s.ceiling)
        {
            // Here the ceiling limits the whole bet; a total equal to it is still allowed.
            p.BetAllowed = 0;
            s.ceilingWarning = true;
        }
        else
        {
            allow();
        }
        return s;
    }

    // Advances the blink counter on a frame that raises a warning; returns
    // whether the warning shows in this frame.
    template <class P>
    bool BlinkWarning(P& p)
    {
        // The counter runs from 0 to 59, and the warning shows from 0 to 49 and is hidden for the
        // last ten frames.
        p.WarningBlink = (p.WarningBlink + 1) % kBlinkPeriod;
        // In C++ the remainder of a negative number is not positive, so a negative counter is
        // reset to the start of the cycle.
        if (p.WarningBlink < 0)
            p.WarningBlink = 0;
        return p.WarningBlink < kBlinkVisibleFrames;
    }

    // ---- bet labels -----------------------------------------------------

    template <class P>
    CString GetBigSmallLabel(const P&, int row, int column)
    {
        constexpr const PanelTraits& T = P::kTraits;
        CString label;
        // Rows count from 0 and columns from 1; anything outside gives an empty label. Whether the
        // column exists in this particular row is not checked, so callers limit it with
        // GridColumnsInRow.
        if (row < 0 || row >= T.gridRows || column < 1 || column > 6)
            return label;
        // A row named 百 with column 3 gives "百(大)".
        label.Format("%s(%s)", T.gridRowNames[row], kGridAttributes[column]);
        return label;
    }

    // Every grid cell of the lottery holding a count, as "label x count 注;".
    template <class P>
    CString BuildBigSmallBetText(const P& p)
    {
        constexpr const PanelTraits& T = P::kTraits;
        CString text;
        if constexpr (T.gridRows > 0)
        {
            // The label takes the column from 1 while GridCounts stores it from 0, hence j - 1. A
            // count of 5 in row 百, column 3 adds "百(大)x5注;", and a grid without counts gives an
            // empty text.
            for (int i = 0; i < T.gridRows; ++i)
                for (int j = 1; j <= GridColumnsInRow(T.gridRows, i); ++j)
                    if (p.GridCounts[i][j - 1] != 0)
                        text.AppendFormat("%sx%d注;", GetBigSmallLabel(p, i, j).GetString(),
                                          p.GridCounts[i][j - 1]);
        }
        return text;
    }
}
