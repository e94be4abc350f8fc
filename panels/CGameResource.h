// The images and fonts that every lottery page shares, and the digit-strip
// number renderers. The view owns one (GameResource) and every panel owns
// one (Resources); each loads its own copy with LoadResource.
#pragma once

#include <cstdint>

class ZuvHgeImage;
class ZuvHgeFont;
namespace gui
{
    class Graphics;
}

class CGameResource
{
public:
    CGameResource();
    // Deletes the images and fonts LoadResource made.
    virtual ~CGameResource();

    CGameResource(const CGameResource&) = delete;
    CGameResource& operator=(const CGameResource&) = delete;

    // Creates the 18 images and the 13 fonts (each coloured once), then sets
    // EditBaseX to 140. Called once per instance.
    void LoadResource();

    // Draw |value| from a strip of ten glyphs 0-9 (QuTimeNum, countdownnum,
    // LessTimeNum). align 1: the number ends at x; 2: centred about x; any
    // other value: starts at x + glyph width. pad fills with zeros to three
    // digits (shortPad: two) from x + 6w; DrawNumber never fills.
    void DrawNumberQu(gui::Graphics* g, float x, float y, int value, int align, bool pad, bool shortPad);
    void DrawNumber(gui::Graphics* g, float x, float y, int value, int align);
    void DrawNumberLess(gui::Graphics* g, float x, float y, int value, int align, bool pad, bool shortPad);

    // Images ("Morvaleth/Image/<name>.png"), in declaration order.
    ZuvHgeImage* BG_MG = nullptr;
    ZuvHgeImage* Ball_red = nullptr;
    ZuvHgeImage* Ball_white = nullptr;
    ZuvHgeImage* BT_DanZhu = nullptr;
    ZuvHgeImage* BT_LiangMa = nullptr;
    ZuvHgeImage* BT_DingWei = nullptr;
    ZuvHgeImage* BT_ZuSan = nullptr;
    ZuvHgeImage* BT_ZuLiu = nullptr;
    ZuvHgeImage* BetXinxiKuang_0 = nullptr;
    ZuvHgeImage* BetXinxiKuang_1 = nullptr;
    ZuvHgeImage* BetXinxiKuang_2 = nullptr;
    ZuvHgeImage* LotteryNum = nullptr;
    ZuvHgeImage* Accoosebg = nullptr;
    ZuvHgeImage* QuTimeNum = nullptr;
    ZuvHgeImage* OddsBG = nullptr;
    ZuvHgeImage* Betcount = nullptr;
    ZuvHgeImage* countdownnum = nullptr;
    ZuvHgeImage* LessTimeNum = nullptr;

    // Fonts.
    ZuvHgeFont* LabelFont = nullptr;     // 微软雅黑 18, black
    ZuvHgeFont* WhiteFont16 = nullptr;   // 宋体 16, white
    ZuvHgeFont* BlackFont18 = nullptr;   // 宋体 18, black
    ZuvHgeFont* EditFont = nullptr;      // 宋体 18, red (186, 38, 54)
    ZuvHgeFont* RuleFont = nullptr;      // 微软雅黑 18, red (186, 38, 54)
    ZuvHgeFont* AmountFont = nullptr;    // 宋体 18, black
    ZuvHgeFont* HintFont = nullptr;      // 宋体 14, grey (120, 118, 118)
    ZuvHgeFont* TableFont = nullptr;     // 宋体 14, black
    ZuvHgeFont* OddsListFont = nullptr;  // 微软雅黑 14, white
    ZuvHgeFont* TipFont = nullptr;       // 微软雅黑 14, red (254, 0, 0)
    ZuvHgeFont* WhiteFont18 = nullptr;   // 宋体 18, white
    ZuvHgeFont* WarningFont = nullptr;   // 微软雅黑 16, pink (255, 5, 187)
    ZuvHgeFont* TitleFont = nullptr;     // 黑体 24, white

    // x about which the view centres the single count edit; 140 once loaded.
    int32_t EditBaseX = 0;

private:
    void DrawDigits(gui::Graphics* g, ZuvHgeImage* strip, float x, float y, int value, int align,
                    bool pad, bool shortPad);
};
