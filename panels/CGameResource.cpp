/*
 * Loads, owns and frees a set of images and fonts, and draws whole numbers from ten-glyph strips.
 * LoadResource fills the pointers and the destructor deletes what they hold. The three public
 * number methods differ in the strip they choose and in whether they allow zero filling; all of
 * them end in DrawDigits, which peels off digits from the units upward and places each through the
 * strip's hot spot.
 */
#include "panels/CGameResource.h"

#include <cstdlib>

#include "gui/src/graphics.h"
#include "panels/PanelAssets.h"
#include "platform/tablehost/render/ZuvHgeFont.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

CGameResource::CGameResource() = default;

// The full image and font headers are included above because delete needs complete types, while
// the class header only forward-declares them. Deleting a null pointer does nothing, so an
// instance that was never loaded can be destroyed too.
CGameResource::~CGameResource()
{
    // Holds the addresses of the members, so the loop can null the members themselves. An image
    // added to LoadResource must be listed here as well, or it is never deleted.
    ZuvHgeImage** images[] = {&BG_MG, &Ball_red, &Ball_white, &BT_DanZhu, &BT_LiangMa, &BT_DingWei,
                              &BT_ZuSan, &BT_ZuLiu, &BetXinxiKuang_0, &BetXinxiKuang_1, &BetXinxiKuang_2,
                              &LotteryNum, &Accoosebg, &QuTimeNum, &OddsBG, &Betcount, &countdownnum,
                              &LessTimeNum};
    for (ZuvHgeImage** image : images)
    {
        delete *image;
        *image = nullptr;
    }
    ZuvHgeFont** fonts[] = {&LabelFont, &WhiteFont16, &BlackFont18, &EditFont, &RuleFont, &AmountFont, &HintFont,
                            &TableFont, &OddsListFont, &TipFont, &WhiteFont18, &WarningFont, &TitleFont};
    for (ZuvHgeFont** font : fonts)
    {
        delete *font;
        *font = nullptr;
    }
}

// Assigns over the pointers without deleting what they held, so it relies on running once per
// instance.
void CGameResource::LoadResource()
{
    using panels::CreateFont;
    using panels::CreateImage;
    const std::string dir = "Morvaleth/Image/";
    BG_MG = CreateImage(dir + "BG_MG.png");
    BT_DanZhu = CreateImage(dir + "BT_DanZhu.png");
    BT_LiangMa = CreateImage(dir + "BT_LiangMa.png");
    BT_DingWei = CreateImage(dir + "BT_DingWei.png");
    BT_ZuSan = CreateImage(dir + "BT_ZuSan.png");
    BT_ZuLiu = CreateImage(dir + "BT_ZuLiu.png");
    Ball_red = CreateImage(dir + "Ball_red.png");
    Ball_white = CreateImage(dir + "Ball_white.png");
    BetXinxiKuang_0 = CreateImage(dir + "BetXinxiKuang_0.png");
    BetXinxiKuang_1 = CreateImage(dir + "BetXinxiKuang_1.png");
    BetXinxiKuang_2 = CreateImage(dir + "BetXinxiKuang_2.png");
    LotteryNum = CreateImage(dir + "LotteryNum.png");
    Accoosebg = CreateImage(dir + "Accoosebg.png");
    QuTimeNum = CreateImage(dir + "QuTimeNum.png");
    OddsBG = CreateImage(dir + "OddsBG.png");
    Betcount = CreateImage(dir + "Betcount.png");
    countdownnum = CreateImage(dir + "countdownnum.png");
    LessTimeNum = CreateImage(dir + "LessTimeNum.png");

    LabelFont = CreateFont("微软雅黑", 18, 0, 0, 1, gui::Color(0, 0, 0, 255));
    WhiteFont16 = CreateFont("宋体", 16, 0, 0, 0, gui::Color(255, 255, 255, 255));
    BlackFont18 = CreateFont("宋体", 18, 0, 0, 0, gui::Color(0, 0, 0, 255));
    AmountFont = CreateFont("宋体", 18, 0, 0, 0, gui::Color(0, 0, 0, 255));
    EditFont = CreateFont("宋体", 18, 0, 0, 0, gui::Color(186, 38, 54, 255));
    RuleFont = CreateFont("微软雅黑", 18, 0, 0, 1, gui::Color(186, 38, 54, 255));
    HintFont = CreateFont("宋体", 14, 0, 0, 0, gui::Color(120, 118, 118, 255));
    TableFont = CreateFont("宋体", 14, 0, 0, 0, gui::Color(0, 0, 0, 255));
    OddsListFont = CreateFont("微软雅黑", 14, 0, 0, 0, gui::Color(255, 255, 255, 255));
    TipFont = CreateFont("微软雅黑", 14, 0, 0, 1, gui::Color(254, 0, 0, 255));
    WhiteFont18 = CreateFont("宋体", 18, 0, 0, 0, gui::Color(255, 255, 255, 255));
    WarningFont = CreateFont("微软雅黑", 16, 0, 0, 0, gui::Color(255, 5, 187, 255));
    TitleFont = CreateFont("黑体", 24, 0, 0, 0, gui::Color(255, 255, 255, 255));

    EditBaseX = 140;
}

void CGameResource::DrawNumberQu(gui::Graphics* g, float x, float y, int value, int align, bool pad,
                                 bool shortPad)
{
    DrawDigits(g, QuTimeNum, x, y, value, align, pad, shortPad);
}

void CGameResource::DrawNumber(gui::Graphics* g, float x, float y, int value, int align)
{
    DrawDigits(g, countdownnum, x, y, value, align, false, false);
}

void CGameResource::DrawNumberLess(gui::Graphics* g, float x, float y, int value, int align, bool pad,
                                   bool shortPad)
{
    DrawDigits(g, LessTimeNum, x, y, value, align, pad, shortPad);
}

// Digits are drawn from the units up, each at the same point with its own hot
// spot: hx = (k + 1) w for align 1, (k + 1) w - (m + 1)(w / 2) for align 2,
// (k - m) w otherwise, where k counts from the units digit and m is the
// number of digits (the fill width when zero-filled).
void CGameResource::DrawDigits(gui::Graphics* g, ZuvHgeImage* strip, float x, float y, int value, int align,
                               bool pad, bool shortPad)
{
    if (g == nullptr || strip == nullptr)
        return;
    // Integer division: a strip 205 pixels wide gives glyphs of 20, and the last 5 pixels are not
    // used.
    const int w = strip->getWidth() / 10;
    const int h = strip->getHeight();
    // Widened before the absolute value is taken, because the lowest int has no positive int
    // counterpart. The sign is lost: -5 is drawn as 5.
    const long long magnitude = std::llabs(static_cast<long long>(value));

    // Starts at 1 so that zero counts as one digit.
    int digits = 1;
    for (long long rest = magnitude / 10; rest != 0; rest /= 10)
        ++digits;
    // With padding, this is the fill width whatever the value, so 1234 is still laid out with a
    // width of 3.
    const int width = pad ? (shortPad ? 2 : 3) : digits;

    // With w = 20 and three digits, the units, tens and hundreds get 20, 40, 60 for align 1; -20,
    // 0, 20 for align 2; and -60, -40, -20 otherwise. A larger hot spot moves the glyph further
    // left.
    auto hotX = [&](int k) -> int {
        if (align == 1)
            return (k + 1) * w;
        if (align == 2)
            return (k + 1) * w - (width + 1) * (w / 2);
        return (k - width) * w;
    };
    auto glyph = [&](int digit, float at) { g->drawImage(strip, at, y, w, h, digit * w, 0, true); };

    long long v = magnitude;
    bool zeroDrawn = false;
    int k = 0;
    // The test comes last so that a value of zero still draws its one digit.
    do
    {
        // Must precede the glyph calls, filler zeros included, since they all use this position.
        // The vertical part is the full height, which makes y the bottom edge of the digits.
        strip->SetHotSpot(static_cast<float>(hotX(k)), static_cast<float>(h));
        if (!pad)
        {
            glyph(static_cast<int>(v % 10), x);
        }
        else
        {
            if (width == 2)
            {
                // The zero shares the units digit's hot spot, so 7 w against 8 w puts it exactly
                // one glyph to the left: 5 becomes 05.
                if (magnitude < 10)
                    glyph(0, x + 7 * w);
            }
            else if (magnitude < 10)
            {
                glyph(0, x + 6 * w);
                glyph(0, x + 7 * w);
            }
            else if (magnitude < 100 && !zeroDrawn)
            {
                // For 42 the loop runs twice. The zero belongs to the first pass, two glyphs left
                // of the units; without the flag, the second pass would draw another one at the
                // tens digit's hot spot.
                glyph(0, x + 6 * w);
                zeroDrawn = true;
            }
            glyph(static_cast<int>(v % 10), x + 8 * w);
        }
        v /= 10;
        ++k;
    } while (v != 0);
}
