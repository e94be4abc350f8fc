// Loading and drawing of the five lottery panels, written once as function
// templates over the panel type; P::kTraits gives the positions, images and
// texts in which the panels differ.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "gui/src/graphics.h"
#include "panels/CGameResource.h"
#include "panels/PanelAssets.h"
#include "panels/PanelLogic.h"
#include "panels/PanelTraits.h"
#include "platform/afx/CString.h"
#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

namespace panels
{
    // yyyymmdd of the calendar day before; a value that is no date gives
    // value - 1.
    int DayBefore(int yyyymmdd);

    // "第<date><seq>期" with the sequence zero-filled to `seqDigits` digits
    // (3 or 2); empty for date 0 (no issue known yet).
    CString DateIssueText(const char* prefix, const char* suffix, int date, int seq, int seqDigits);

    // The grid's bet text broken into lines of maxWidth pixels (CTools).
    std::string WrapBetText(const CString& text, int maxWidth, int charWidth);

    // ---- primitives -----------------------------------------------------

    inline void Img(gui::Graphics* g, const ZuvHgeImage* image, int x, int y)
    {
        if (image)
            g->drawImage(image, x, y, true);
    }

    // Draws the w by h piece of the image that starts at (sx, sy), with its top left corner at (x,
    // y). Frame and Glyph cut their strips with it.
    inline void Part(gui::Graphics* g, const ZuvHgeImage* image, float x, float y, int w, int h, int sx, int sy)
    {
        if (image)
            g->drawImage(image, x, y, w, h, sx, sy, true);
    }

    // Frame `state` (0-2) of a strip of three frames side by side.
    inline void Frame(gui::Graphics* g, const ZuvHgeImage* strip, int x, int y, int state)
    {
        if (!strip)
            return;
        const int w = strip->getWidth();
        const int h = strip->getHeight();
        // A state outside 0 to 2 shows the nearest end frame instead of reading beyond the strip.
        state = std::clamp(state, 0, 2);
        // The offset multiplies before it divides, so rounding does not add up: a strip 200 wide
        // gives frames of 66 pixels, and state 2 starts at 400 / 3 = 133.
        Part(g, strip, static_cast<float>(x), static_cast<float>(y), w / 3, h, w * state / 3, 0);
    }

    // Glyph d (0-9) of a strip of ten.
    inline void Glyph(gui::Graphics* g, const ZuvHgeImage* strip, int x, int y, int d)
    {
        if (!strip || d < 0 || d > 9)
            return;
        // Pixels left over by the division are ignored: a strip 305 wide has glyphs of 30, and
        // digit 4 starts at 120.
        const int w = strip->getWidth() / 10;
        Part(g, strip, static_cast<float>(x), static_cast<float>(y), w, strip->getHeight(), d * w, 0);
    }

    inline void Text(ZuvHgeFont* font, gui::Graphics* g, const CString& text, int x, int y, int alignment = 0)
    {
        DrawText(font, g, text.str(), x, y, alignment);
    }

    // The format must hold a single floating-point conversion, since one double is all that is
    // passed.
    inline CString Fmt(const char* format, double value)
    {
        CString s;
        s.Format(format, value);
        return s;
    }

    // ---- loading --------------------------------------------------------

    template <class P>
    void LoadImages(P& p)
    {
        constexpr const PanelTraits& T = P::kTraits;
        const std::string dir = "Morvaleth/Image/";
        const std::string sh = dir + "shanghaiImage/";
        // The pointers are overwritten without a delete, so a panel that is already loaded has to
        // go through ReleaseImages before it is loaded again.
        p.BackgroundImage = CreateImage(dir + "BG_3D_SSC.png");
        p.LogoImage = CreateImage(T.logoPath);
        p.TimeTitleImage = CreateImage(T.timeTitlePath);
        p.IssueBarImage = CreateImage(dir + "QiTime.png");
        // A branch whose trait is off is not instantiated, so a panel type without this member
        // still compiles. The same goes for the other trait tests in these templates, which is why
        // they are if constexpr and not plain if.
        if constexpr (T.lessTime != LessTimeStyle::None)
            p.LessTimeImage = CreateImage(dir + "LessTime.png");
        if constexpr (T.hasRange)
        {
            p.RangeImages[0] = CreateImage(dir + "qiang.png");
            p.RangeImages[1] = CreateImage(dir + "zhong.png");
            p.RangeImages[2] = CreateImage(dir + "hou.png");
        }
        p.HelpImage = CreateImage(T.helpPath);
        if constexpr (T.gridRows > 0)
        {
            // The index is the tab number: DrawBetKinds pairs TabImages[i] with TabStates[i] and
            // stores i in CurrentTab, so reordering the names would put the wrong picture on a
            // tab.
            static const char* const tabs[6] = {"BT_DaXiao.png", "BT_DanZhu.png", "BT_LiangMa.png",
                                                "BT_DingWei.png", "BT_ZuSan.png", "BT_ZuLiu.png"};
            // The index is the value DrawDanZhuArea stores in QuickPickChoice, so this order
            // matters too.
            static const char* const quick[7] = {"bt_da.png", "bt_xiao.png", "bt_dan.png", "bt_shuan.png",
                                                 "bt_zhi.png", "bt_he.png", "bt_quxiao.png"};
            for (int i = 0; i < 6; ++i)
                p.TabImages[i] = CreateImage(sh + tabs[i]);
            for (int i = 0; i < 7; ++i)
                p.QuickPickImages[i] = CreateImage(sh + quick[i]);
            p.BetInfoImage = CreateImage(sh + "BetXinxiKuang.png");
            if constexpr (T.hasNoteImage)
                p.NoteImage = CreateImage(sh + "zhushi.png");
            p.GridIndexImage = CreateImage(sh + "daxiaoIndex.png");
        }
        p.Resources.LoadResource();
        p.YellowFont14 = CreateFont("宋体", 14, 0, 0, 0, gui::Color(255, 255, 0, 255));
        p.WhiteFont14 = CreateFont("宋体", 14, 0, 0, 0, gui::Color(255, 255, 255, 255));
        if constexpr (T.gridRows > 0)
        {
            p.RedFont15 = CreateFont("宋体", 15, 0, 0, 0, gui::Color(186, 38, 54, 255));
            p.BlackFont12 = CreateFont("宋体", 12, 0, 0, 0, gui::Color(0, 0, 0, 255));
        }
    }

    // Deletes the images and fonts LoadImages made (the panel's own; its
    // Resources release theirs).
    template <class P>
    void ReleaseImages(P& p)
    {
        constexpr const PanelTraits& T = P::kTraits;
        // Taking the pointer by reference lets it be cleared after the delete. A second
        // ReleaseImages then deletes only nulls, and Img, Part and Text skip objects that are
        // gone. An image or font added to LoadImages needs a drop here under the same trait
        // condition.
        auto drop = [](auto*& object) {
            delete object;
            object = nullptr;
        };
        drop(p.BackgroundImage);
        drop(p.LogoImage);
        drop(p.TimeTitleImage);
        drop(p.IssueBarImage);
        drop(p.HelpImage);
        drop(p.YellowFont14);
        drop(p.WhiteFont14);
        if constexpr (T.lessTime != LessTimeStyle::None)
            drop(p.LessTimeImage);
        if constexpr (T.hasRange)
        {
            for (auto*& image : p.RangeImages)
                drop(image);
        }
        if constexpr (T.gridRows > 0)
        {
            for (auto*& image : p.TabImages)
                drop(image);
            for (auto*& image : p.QuickPickImages)
                drop(image);
            drop(p.BetInfoImage);
            drop(p.GridIndexImage);
            drop(p.RedFont15);
            drop(p.BlackFont12);
        }
        if constexpr (T.hasNoteImage)
            drop(p.NoteImage);
    }

    // ---- the page -------------------------------------------------------

    // The issue line and the winners' title of the page.
    struct DrawTexts
    {
        CString issueLine;
        CString winnersTitle;
    };

    // Decides ResultKnown (panels that compute it) and names the issues of
    // the page.
    template <class P>
    DrawTexts PageTexts(P& p)
    {
        constexpr const PanelTraits& T = P::kTraits;
        DrawTexts t;
        if constexpr (T.issueStyle == IssueStyle::Date)
        {
            int date;
            int seq;
            // Date and sequence both zero stand for a result not drawn yet. The page then names
            // the issue just before the current one.
            if (p.DrawnIssueDate == 0 && p.DrawnIssueSeq == 0)
            {
                p.ResultKnown = 0;
                if (p.IssueSeq <= 1)
                {
                    // The first issue of a day follows the last one of the day before: with
                    // lastSeqOfDay 120, issue 1 of 20240301 gives 20240229 and 120. Date 0 is kept
                    // as it is, because DayBefore(0) would return -1 and DateIssueText leaves the
                    // text empty only for 0.
                    date = p.IssueDate == 0 ? 0 : DayBefore(p.IssueDate);
                    seq = T.lastSeqOfDay;
                }
                else
                {
                    date = p.IssueDate;
                    seq = p.IssueSeq - 1;
                }
            }
            else
            {
                p.ResultKnown = 1;
                date = p.DrawnIssueDate;
                seq = p.DrawnIssueSeq;
            }
            t.issueLine = DateIssueText("第", "期", date, seq, T.seqDigits);
            if (p.ResultKnown)
                t.winnersTitle = DateIssueText("第", "期中奖名单:", p.DrawnIssueDate, p.DrawnIssueSeq, T.seqDigits);
            else
                t.winnersTitle = "正在开奖中，请耐心等待。。。。。。";
        }
        else
        {
            // Panels with plain issue numbers need no calendar step, and their ResultKnown is left
            // as it stands.
            t.issueLine.Format("第%d期", p.DrawnIssue);
            t.winnersTitle.Format("第%d期中奖名单:", p.DrawnIssue);
        }
        return t;
    }

    // Draws the four countdown fields from days at the left to seconds at the right;
    // CountdownParts[0] holds the seconds. A value below 10 gets its leading zero as a separate
    // number: 7 seconds become a 0 at x 613 and a 7 at x 631, while 42 is one call at x 622.
    template <class P>
    void DrawCountdown(P& p, gui::Graphics* g)
    {
        static const int fieldX[4] = {613, 528, 443, 358}; // seconds, minutes, hours, days
        for (int i = 3; i >= 0; --i)
        {
            const int v = p.CountdownParts[i];
            const float x = static_cast<float>(fieldX[i]);
            if (v < 10)
            {
                p.Resources.DrawNumber(g, x, 150, 0, 2);
                p.Resources.DrawNumber(g, x + 18, 150, v, 2);
            }
            else
            {
                p.Resources.DrawNumber(g, x + 9, 150, v, 2);
            }
        }
    }

    // Paints the page around the bet area from back to front, so the order of the calls decides
    // what covers what. The tabs and the bet area come from DrawBetKinds. A null g returns before
    // PageTexts, which leaves ResultKnown unchanged.
    template <class P>
    void Draw(P& p, gui::Graphics* g)
    {
        if (g == nullptr)
            return;
        constexpr const PanelTraits& T = P::kTraits;
        CGameResource& R = p.Resources;

        Img(g, p.BackgroundImage, 0, 0);
        Img(g, p.LogoImage, T.logo.x, T.logo.y);
        Img(g, p.TimeTitleImage, T.timeTitle.x, T.timeTitle.y);
        // The trait picks whether this image goes under or over the issue bar; the position is the
        // same in both cases.
        if constexpr (T.lessTime == LessTimeStyle::BeforeBar)
            Img(g, p.LessTimeImage, 170, 94);

        if (p.IssueBarImage)
        {
            const int w = p.IssueBarImage->getWidth();
            const int h = p.IssueBarImage->getHeight();
            // The bar is drawn as two halves so that barRightX can set how far apart its ends lie
            // on each panel. With an odd width the last column is dropped: 101 gives two halves of
            // 50.
            Part(g, p.IssueBarImage, 175, 15, w / 2, h, 0, 0);
            Part(g, p.IssueBarImage, static_cast<float>(T.barRightX), 15, w / 2, h, w / 2, 0);
        }
        if constexpr (T.lessTime == LessTimeStyle::AfterBar)
            Img(g, p.LessTimeImage, 170, 94);

        if constexpr (T.issueStyle == IssueStyle::Date)
        {
            const bool shortPad = T.seqDigits == 2;
            R.DrawNumberQu(g, 193, 52, p.IssueDate, 0, false, false);
            R.DrawNumberQu(g, 193, 52, p.IssueSeq, 0, true, shortPad);
            R.DrawNumberLess(g, static_cast<float>(T.seqLessX), 132, p.IssueSeqShown, 2, true, shortPad);
        }
        else
        {
            R.DrawNumberQu(g, 193, 52, p.IssueNumber, 0, false, false);
            // A seqLessX of 0 means that the panel shows no number at this place.
            if constexpr (T.seqLessX != 0)
                R.DrawNumberLess(g, static_cast<float>(T.seqLessX), 132, p.IssueSeq, 2, true, false);
        }

        // The red strip holds ten balls side by side, so the ball for digit d starts at d * bw: in
        // a strip 400 wide, digit 7 starts at 280.
        const int bw = WidthOf(R.Ball_red) / 10;
        const int bh = HeightOf(R.Ball_red);

        CString gold;
        gold.Format("%d", p.PanelGold);
        Text(R.TitleFont, g, gold, 800, 213);

        // Has to run before the ball loop, because on date-style panels it sets the ResultKnown
        // that the loop reads. Further down, the balls would follow the value of an earlier draw.
        const DrawTexts texts = PageTexts(p);
        Text(R.WhiteFont16, g, texts.issueLine, 800, 266);

        CString rule;
        rule.Format("※1注=%d金,下注后所持有金币数不得低于2万", p.BetPrice);
        if constexpr (T.gridPage == GridPageStyle::NoGrid)
        {
            Text(R.RuleFont, g, rule, 160, 660);
        }
        else
        {
            // Tab 0 is the grid on these panels and leaves less room, so the rule moves up to y
            // 530 or gives way to the note image. DrawBetKinds updates CurrentTab, so a Draw that
            // runs before it still uses the earlier tab.
            if (p.CurrentTab == 0)
            {
                Img(g, p.GridIndexImage, 150, 270);
                if constexpr (T.gridPage == GridPageStyle::Note)
                    Img(g, p.NoteImage, 335, 425);
                else
                    Text(R.RuleFont, g, rule, 160, 530);
            }
            else
            {
                Text(R.RuleFont, g, rule, 160, 660);
            }
        }

        for (int i = 0; i < T.drawnDigits; ++i)
        {
            const int x = T.ballX + T.ballStep * i;
            const int digit = p.DrawnDigits[i];
            // The placeholder image stands in both while the result is unknown and for a stored
            // value that is no digit, which would otherwise select a piece outside the strip.
            if (p.ResultKnown && digit >= 0 && digit <= 9)
                Part(g, R.Ball_red, static_cast<float>(x), 290, bw, bh, digit * bw, 0);
            else
                Img(g, R.LotteryNum, x, 290);
        }

        Text(p.YellowFont14, g, texts.winnersTitle, T.winnersX, 443);
        for (int i = 1; i <= 10; ++i)
            Text(p.WhiteFont14, g, p.WinnerLines[i], T.winnersX, 443 + 22 * i);

        DrawCountdown(p, g);
    }

    // Declared early because DrawBetKinds ends by calling it, while its body needs the helpers
    // defined in between.
    template <class P>
    void DrawBetArea(P& p, gui::Graphics* g, int tab);

    // Draws the tabs, the range buttons and then the bet area of the current tab. It also turns
    // button states into choices as it goes, so CurrentTab and RangeChoice follow the buttons only
    // when this runs with a non-null g.
    template <class P>
    void DrawBetKinds(P& p, gui::Graphics* g)
    {
        if (g == nullptr)
            return;
        constexpr const PanelTraits& T = P::kTraits;
        CGameResource& R = p.Resources;
        for (int i = 0; i < T.tabCount; ++i)
        {
            const ZuvHgeImage* strip;
            if constexpr (T.gridRows > 0)
            {
                strip = p.TabImages[i];
            }
            else
            {
                // Without a grid the tabs start at DanZhu, so tab 0 is a different kind here than
                // on grid panels. The array has five entries, which limits tabCount to 5 for such
                // a panel.
                const ZuvHgeImage* strips[5] = {R.BT_DanZhu, R.BT_LiangMa, R.BT_DingWei, R.BT_ZuSan, R.BT_ZuLiu};
                strip = strips[i];
            }
            Frame(g, strip, T.tabStep * i + T.tabDx[i], 196, p.TabStates[i]);
            // State 0 marks the selected tab. If several tabs have it the highest index wins, and
            // if none has it CurrentTab keeps its value. This must be settled before the range
            // test and DrawBetArea below use it.
            if (p.TabStates[i] == 0)
                p.CurrentTab = static_cast<BYTE>(i);
        }
        if constexpr (T.hasRange)
        {
            if (p.CurrentTab != 0)
            {
                Text(R.LabelFont, g, "竞猜区间", 30, 271);
                Text(R.TipFont, g, "（竞猜所选区间的3个开奖号码）", 410, 271);
                for (int j = 0; j < 3; ++j)
                {
                    Frame(g, p.RangeImages[j], 117 + 100 * j, 266, p.RangeStates[j]);
                    // The selected range is the one in state 2, unlike tabs and quick picks, where
                    // it is state 0. On tab 0 this loop is skipped and RangeChoice keeps its last
                    // value.
                    if (p.RangeStates[j] == 2)
                        p.RangeChoice = static_cast<BYTE>(j);
                }
            }
        }
        DrawBetArea(p, g, p.CurrentTab);
    }

    // ---- the bet area ---------------------------------------------------

    template <class P>
    bool DrawBall(P& p, gui::Graphics* g, int row, int d, int x, int y)
    {
        // The colour is also the return value: the area functions gather it over their balls, and
        // DrawBetArea turns it into HasPicks.
        const bool red = p.Picks[row][d] != 0;
        Glyph(g, red ? p.Resources.Ball_red : p.Resources.Ball_white, x, y, d);
        return red;
    }

    // Draws at most one warning, the floor warning winning when both are set. The caller works out
    // show once per draw, so the blinking is decided before this is called.
    template <class P>
    void DrawWarning(P& p, gui::Graphics* g, const BetAreaState& s, bool show, Pt floorAt, Pt ceilingAt,
                     int alignment)
    {
        if (!show)
            return;
        if (s.floorWarning)
        {
            Text(p.Resources.WarningFont, g, "※下注后少于2万不能下注※", floorAt.x, floorAt.y, alignment);
        }
        else if (s.ceilingWarning)
        {
            CString text;
            text.Format("※下注数不能超过%d注※", s.ceiling);
            Text(p.Resources.WarningFont, g, text, ceilingAt.x, ceilingAt.y, alignment);
        }
    }

    // The odds text after "赔率:" on LiangMa, DingWei, ZuSan and ZuLiu.
    template <class P>
    CString OddsText(const P& p, int kind)
    {
        constexpr const PanelTraits& T = P::kTraits;
        // The two format tables are indexed by the number of picks, so they need entries for 0 to
        // 10. Larger counts use the entry for 10.
        const int n = std::min<int>(p.PickCount, 10);
        const double v = p.CurrentOddsValue;
        switch (kind)
        {
        case kLiangMa:
            return Fmt("%.1f倍", v);
        case kDingWei:
            return Fmt(n > 1 ? "%.0f倍" : "%.1f倍", v);
        case kZuSan:
            return Fmt(T.zuSanOddsFormat[n], v);
        case kZuLiu:
            return Fmt(T.zuLiuOddsFormat[n], v);
        default:
            return CString();
        }
    }

    // One line of the odds box from OddsValues[row][line.firstColumn ...].
    template <class P>
    CString OddsLineText(const P& p, int row, const OddsLine& line)
    {
        double v[5];
        // Five values are always passed, and a format may use fewer because printf-style
        // formatting ignores spare arguments. The column stops at 9: a firstColumn of 7 reads
        // columns 7, 8, 9, 9 and 9.
        for (int i = 0; i < 5; ++i)
            v[i] = p.OddsValues[row][std::min(line.firstColumn + i, 9)];
        CString s;
        s.Format(line.format, v[0], v[1], v[2], v[3], v[4]);
        return s;
    }

    // Draws the single-digit page, where each digit has a column of ball, odds and its own count.
    // Sets red when a digit is picked and leaves it alone otherwise.
    template <class P>
    void DrawDanZhuArea(P& p, gui::Graphics* g, const BetAreaState& s, bool show, bool& red)
    {
        constexpr const PanelTraits& T = P::kTraits;
        const DanZhuLayout& L = T.danZhu;
        CGameResource& R = p.Resources;
        const int ballY = RowTop<P>(kDanZhu, 0);

        if constexpr (T.hasQuickPicks)
        {
            Text(R.LabelFont, g, "快选:", 30, L.quickLabelY);
            for (int q = 0; q < 7; ++q)
            {
                Frame(g, p.QuickPickImages[q], 115 + 70 * q, L.quickPickY, p.QuickPickStates[q]);
                if (p.QuickPickStates[q] == 0)
                    p.QuickPickChoice = static_cast<BYTE>(q);
            }
        }
        Text(R.LabelFont, g, "选号:", 30, L.pickLabelY);
        for (int d = 0; d < 10; ++d)
        {
            const int x = kBallX0 + kBallStep * d;
            // DrawBall stands on the left of || because the right side is skipped once the left is
            // true. With red first, the balls after the first picked one would not be drawn.
            red = DrawBall(p, g, 0, d, x, ballY) || red;
            Img(g, R.OddsBG, x, L.oddsBoxY);
            Text(R.WhiteFont16, g, Fmt("%.1f", p.OddsValues[kOddsDanZhu][d]), 130 + kBallStep * d, L.oddsBoxY + 5);
            Img(g, R.Betcount, x, L.countBoxY);
            // The count is left unpainted while this digit's box has the edit focus.
            if (!p.EditFocusDigits[d])
            {
                const int c = p.DigitCounts[d];
                // Moves longer numbers left to keep them centred: for digit 0, a count of 7 is
                // drawn at x 138, 42 at 133 and 137 at 128.
                const int shift = c >= 100 ? 10 : (c >= 10 ? 5 : 0);
                CString count;
                count.Format("%d", c);
                Text(c == 0 ? R.WhiteFont16 : R.BlackFont18, g, count, 138 + kBallStep * d - shift, L.countBoxY + 5);
            }
        }
        Text(R.LabelFont, g, "赔率:", 30, L.oddsLabelY);
        Text(R.LabelFont, g, "下注数:", 30, L.countLabelY);

        Text(R.LabelFont, g, "下注信息", 30, L.infoLabelY);
        // LoadImages creates BetInfoImage only for panels with grid rows, so this trait may be set
        // only together with a grid.
        if constexpr (T.danZhu.infoUsesPanelImage)
            Img(g, p.BetInfoImage, L.infoImage.x, L.infoImage.y);
        else
            Img(g, R.BetXinxiKuang_2, L.infoImage.x, L.infoImage.y);
        if (p.PickCount > 0)
        {
            int item = 0;
            for (int d = 0; d < 10; ++d)
            {
                // A picked digit without a count takes no slot, so the entries that are listed
                // stay next to each other.
                if (!p.Picks[0][d] || p.DigitCounts[d] == 0)
                    continue;
                CString entry;
                entry.Format("%d号x%d注;", d, p.DigitCounts[d]);
                // Eight entries fit in the first row. The ninth and tenth, items 8 and 9, go 20
                // pixels lower at offsets 0 and 70.
                const int x = L.infoList.x + 70 * (item < 8 ? item : item - 8);
                const int y = L.infoList.y + (item < 8 ? 0 : 20);
                Text(R.TableFont, g, entry, x, y);
                ++item;
            }
        }

        CString sum;
        // The cast makes the argument match %lld whatever integer type the field has; a mismatch
        // in a variable argument list is undefined behaviour.
        sum.Format("%lld注", static_cast<long long>(s.total));
        CString cost;
        cost.Format("(%lld金币）", static_cast<long long>(s.cost));
        Text(R.LabelFont, g, "总下注数:", L.sumLabel.x, L.sumLabel.y);
        Text(R.EditFont, g, sum, L.sumText.x, L.sumText.y);
        Text(R.AmountFont, g, cost, L.costText.x, L.costText.y);
        if constexpr (T.hintDanZhu != nullptr)
            Text(R.TipFont, g, T.hintDanZhu, T.hintDanZhuPos.x, T.hintDanZhuPos.y);

        DrawWarning(p, g, s, show, L.floorWarning, L.ceilingWarning, 0);
        if (p.OddsHover)
            Img(g, R.Accoosebg, L.oddsBox.x, L.oddsBox.y);
    }

    // Draws the pages for LiangMa, DingWei, ZuSan and ZuLiu. They share one amount for the whole
    // bet instead of a count per digit, and differ in row positions, info text and hints.
    template <class P>
    void DrawPickArea(P& p, gui::Graphics* g, const BetAreaState& s, bool show, bool& red)
    {
        constexpr const PanelTraits& T = P::kTraits;
        CGameResource& R = p.Resources;
        const int kind = s.kind;
        const int off = RowOffset<P>(kind);
        // On DingWei the first three entries are the ball rows; the other kinds have their balls
        // at entry 0. For both, entries 3, 4 and 5 are the odds, the count and the bet
        // information, and RowOffset shifts the whole set.
        static const int dingWeiRows[6] = {286, 333, 380, 455, 490, 528};
        static const int pickRows[6] = {286, 390, 447, 390, 447, 501};
        int r[6];
        for (int i = 0; i < 6; ++i)
            r[i] = (kind == kDingWei ? dingWeiRows[i] : pickRows[i]) + off;
        const int n = p.PickCount;

        if (kind == kDingWei)
        {
            static const char* const labels[3] = {"百位:", "十位:", "个位:"};
            for (int row = 0; row < 3; ++row)
            {
                Text(R.LabelFont, g, labels[row], 30, r[row] + 10);
                for (int d = 0; d < 10; ++d)
                    red = DrawBall(p, g, row, d, kBallX0 + kBallStep * d, r[row]) || red;
            }
        }
        else
        {
            Text(R.LabelFont, g, "选号:", 30, r[0] + 10);
            for (int d = 0; d < 10; ++d)
                red = DrawBall(p, g, 0, d, kBallX0 + kBallStep * d, r[0]) || red;
        }

        Text(R.LabelFont, g, "赔率:", 30, r[3] + 10);
        Text(R.AmountFont, g, OddsText(p, kind), 118, r[3] + 12);

        Text(R.LabelFont, g, "下注数:", 30, r[4] + 10);
        Img(g, R.BetXinxiKuang_0, 118, r[4] + 10);
        // The count box has three states: a prompt before editing starts, the total during
        // editing, and nothing painted while DigitCountMarks[0] is set.
        if (!p.Editing)
        {
            Text(R.HintFont, g, "请输入下注数，最少1注", 126, r[4] + 18);
        }
        else if (!p.DigitCountMarks[0])
        {
            CString total;
            total.Format("%lld", static_cast<long long>(s.total));
            Text(R.AmountFont, g, total, 123, r[4] + 15);
        }
        CString cost;
        cost.Format("(%lld金币）", static_cast<long long>(s.cost));
        Text(R.AmountFont, g, cost, 303, r[4] + 15);

        Text(R.LabelFont, g, "下注信息", 30, r[5] + 10);
        Img(g, R.BetXinxiKuang_1, 118, r[5] + 10);
        const int infoY = r[5] + 17;
        if (kind == kLiangMa && n >= 2)
        {
            int picked[2];
            int count = 0;
            for (int d = 0; d < 10 && count < 2; ++d)
                if (p.Picks[0][d])
                    picked[count++] = d;
            // PickCount and Picks are separate fields, so the digits found are counted again; with
            // fewer than two, picked would hold an unset entry.
            if (count == 2)
            {
                CString text;
                text.Format("两码:%d号,%d号", picked[0], picked[1]);
                Text(R.TableFont, g, text, 126, infoY);
            }
        }
        else if (kind == kDingWei && n >= 1)
        {
            static const char* const titles[3] = {"一字定位:", "二字定位:", "三字定位:"};
            static const char* const items[3] = {"百位%d号;", "十位%d号;", "个位%d号;"};
            Text(R.TableFont, g, titles[std::min(n, 3) - 1], 126, infoY);
            int item = 0;
            for (int row = 0; row < 3; ++row)
            {
                for (int d = 0; d < 10; ++d)
                {
                    if (!p.Picks[row][d])
                        continue;
                    CString text;
                    text.Format(items[row], d);
                    Text(R.TableFont, g, text, 198 + 65 * item, infoY);
                    // Slots go to places that have a pick, without gaps: if only the tens and
                    // units are picked, they stand at x 198 and 263. The break limits each place
                    // to its lowest picked digit.
                    ++item;
                    break;
                }
            }
        }
        else if ((kind == kZuSan && n >= T.zuSanMinPicks && n <= 10) ||
                 (kind == kZuLiu && n >= T.zuLiuMinPicks && n <= 8))
        {
            static const char* const zuSan[9] = {"两码组三:", "三码组三:", "四码组三:", "五码组三:", "六码组三:",
                                                 "七码组三:", "八码组三:", "九码组三:", "十码组三:"};
            static const char* const zuLiu[6] = {"三码组六:", "四码组六:", "五码组六:", "六码组六:", "七码组六:",
                                                 "八码组六:"};
            // The tables start at two and three picks, so zuSanMinPicks must be at least 2 and
            // zuLiuMinPicks at least 3. The upper limits of 10 and 8 are the last entries. Four
            // picks on ZuSan read zuSan[2].
            Text(R.TableFont, g, kind == kZuSan ? zuSan[n - 2] : zuLiu[n - 3], 126, infoY);
            int item = 0;
            for (int d = 0; d < 10; ++d)
            {
                if (!p.Picks[0][d])
                    continue;
                CString text;
                text.Format("%d;", d);
                Text(R.TableFont, g, text, 198 + 15 * item, infoY);
                ++item;
            }
        }

        if constexpr (T.warningsBesideCount)
        {
            DrawWarning(p, g, s, show, Pt{458, r[4] - 5}, Pt{448, r[4] - 5}, 1);
        }
        else
        {
            const int y = r[5] + (kind == kDingWei ? 35 : 50);
            DrawWarning(p, g, s, show, Pt{370, y}, Pt{360, y}, 1);
        }

        switch (kind)
        {
        case kDingWei:
            Text(R.TipFont, g, T.hintDingWei, 118, r[2] + 57);
            break;
        case kLiangMa:
            Text(R.TipFont, g, T.hintLiangMa, T.liangMaHintX, r[0] + 67);
            break;
        case kZuSan:
        case kZuLiu:
        {
            // Both hints are arrays of two lines, and the two entries are read without a check.
            const char* const* hint = kind == kZuSan ? T.hintZuSan : T.hintZuLiu;
            Text(R.TipFont, g, hint[0], 213, r[0] + 62);
            Text(R.TipFont, g, hint[1], 173, r[0] + 77);
            break;
        }
        default:
            break;
        }

        // The odds box comes last so that it covers the rows beneath it. Its texts are placed from
        // the same base b, so the image and its lines move together with rowOffsetOther.
        if (p.OddsHover)
        {
            const int b = (kind == kDingWei ? 465 : 402) + T.rowOffsetOther;
            Img(g, R.Accoosebg, 217, b + 17);
            if (kind == kDingWei)
            {
                // Columns 0, 1 and 2 of the DingWei odds row supply the three values; OddsLineText
                // passes two more that this format does not use.
                static constexpr OddsLine dingWei = {"一字定位:%.1f 倍   二字定位:%.0f 倍   三字定位:%.0f 倍", 0};
                Text(R.OddsListFont, g, OddsLineText(p, kOddsDingWei, dingWei), 222, b + 28);
            }
            else if (kind == kZuSan || kind == kZuLiu)
            {
                const int row = kind == kZuSan ? kOddsZuSan : kOddsZuLiu;
                const OddsLine* lines = kind == kZuSan ? T.zuSanOddsLines : T.zuLiuOddsLines;
                Text(R.OddsListFont, g, OddsLineText(p, row, lines[0]), 222, b + 18);
                Text(R.OddsListFont, g, OddsLineText(p, row, lines[1]), 222, b + 38);
            }
        }
    }

    template <class P>
    void DrawGridArea(P& p, gui::Graphics* g, const BetAreaState& s, bool show)
    {
        constexpr const PanelTraits& T = P::kTraits;
        // DrawBetArea chooses the area at run time, so this template is instantiated for panels
        // without a grid as well. The test keeps the grid members out of their code, which would
        // not compile otherwise.
        if constexpr (T.gridRows > 0)
        {
            CGameResource& R = p.Resources;
            for (int i = 0; i < T.gridRows; ++i)
            {
                Text(R.LabelFont, g, T.gridRowLabels[i], T.gridRowLabelX[i], kGridRowY[i]);
                // Columns count from 1 in kGridColumnX but from 0 in GridCounts and EditFocusGrid,
                // hence j - 1 below.
                for (int j = 1; j <= GridColumnsInRow(T.gridRows, i); ++j)
                {
                    const int cx = kGridColumnX[j];
                    const int cy = kGridRowY[i];
                    Img(g, R.Betcount, cx + 10, cy);
                    Text(p.RedFont15, g, Fmt("%.2f", p.CurrentOddsValue), cx - 25, cy + 5);
                    if (!p.EditFocusGrid[i][j - 1])
                    {
                        const int c = p.GridCounts[i][j - 1];
                        CString count;
                        count.Format("%d", c);
                        Text(c == 0 ? R.WhiteFont16 : R.BlackFont18, g, count, cx + 15, cy + 5);
                    }
                }
            }
            Text(R.LabelFont, g, "下注信息:", 27, 576);
            Img(g, p.BetInfoImage, 117, 566);
            if (s.total > 0)
            {
                const CString text = BuildBigSmallBetText(p);
                // The wrapping needs the width of one character, measured on a "B". Without the
                // font a width of 6 is passed, though DrawText then paints nothing.
                const int charWidth = p.BlackFont12 ? p.BlackFont12->getWidth("B") : 6;
                DrawText(p.BlackFont12, g, WrapBetText(text, 550, charWidth), 120, 571);
            }
            CString sum;
            sum.Format("%lld注", static_cast<long long>(s.total));
            CString cost;
            cost.Format("(%lld金币）", static_cast<long long>(s.cost));
            Text(R.LabelFont, g, "总下注数:", 27, 637);
            Text(R.EditFont, g, sum, 117, 642);
            Text(R.AmountFont, g, cost, 107, 667);
            DrawWarning(p, g, s, show, Pt{120, 615}, Pt{120, 615}, 0);
            if (p.OddsHover)
                Img(g, R.Accoosebg, 217, 465 + T.rowOffsetOther + 17);
        }
    }

    // Computes the totals and warnings of the tab once and hands the same state to one of three
    // area functions, so the texts of one draw agree with each other. A tab without a valid state
    // returns early and leaves HasPicks unchanged.
    template <class P>
    void DrawBetArea(P& p, gui::Graphics* g, int tab)
    {
        const BetAreaState s = ComputeBetArea(p, tab);
        if (!s.valid)
            return;
        // The && calls BlinkWarning only while there is a warning, and one call serves the whole
        // draw.
        const bool show = (s.floorWarning || s.ceilingWarning) && BlinkWarning(p);
        bool red = false;
        if (g != nullptr)
        {
            if (s.kind == kDaXiao)
                DrawGridArea(p, g, s, show);
            else if (s.kind == kDanZhu)
                DrawDanZhuArea(p, g, s, show, red);
            else
                DrawPickArea(p, g, s, show, red);
        }
        // The grid has no balls, so there a total above zero counts as having picks; the other
        // kinds rely on red from the balls just drawn. The flag is therefore as current as the
        // last draw.
        if constexpr (P::kTraits.hasPickedFlag)
            p.HasPicks = (s.kind == kDaXiao ? s.total > 0 : red) ? 1 : 0;
    }
}
