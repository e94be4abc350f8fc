#include "tools/assetgen/AssetManifest.h"

namespace
{
    using K = AssetKind;
    // Since C++20 a u8 literal is made of char8_t, which does not convert to const char* by
    // itself, so the Chinese captions go through this helper. The bytes are not changed and stay
    // UTF-8: the four characters of "福彩3D" take 3 + 3 + 1 + 1 = 8 bytes, so code that measures or
    // cuts a caption must not count one byte as one character. Rows without a caption hold a plain
    // nullptr and do not pass through here.
    const char* U(const char8_t* text)
    {
        // Reading the bytes through a char pointer is allowed by the aliasing rules, so the cast
        // is well defined. Nothing is allocated or copied; the result points into the argument.
        // String literals live as long as the program, which keeps these pointers valid in a
        // static table, whereas a pointer into a temporary buffer would dangle.
        return reinterpret_cast<const char*>(text);
    }
}

// The answer depends on the kind alone, not on the file extension or on the zero sizes that the
// sound and list rows carry. It touches no shared state, so it can be called for an entry that is
// not in the table.
bool AssetManifest::IsImage(const AssetEntry& entry)
{
    // The test names the exceptions, so a kind added later counts as a picture unless it is also
    // listed here. For example, the "Image/icon_16.png" row has K::Icon, differs from all three
    // and gives true, while "config/backmusic.xml" has K::MusicList, fails the last comparison and
    // gives false. A new kind of sound or text file therefore needs its own comparison in this
    // line.
    return entry.kind != K::WarningSound && entry.kind != K::Music && entry.kind != K::MusicList;
}

std::vector<const char*> AssetManifest::RulesLines(const AssetEntry& entry)
{
    if (entry.variant == 1) {
        // Pai Lie San has no big/small grid and claims no prize from the
        // client; its odds, like those of every kind below on the 3D page,
        // are the server's.
        return {
            U(u8"一、每注 10000 金币，下注后所持有的金币不得少于 2 万。"),
            U(u8"二、每期开出三个号码（百位、十位、个位），每位 0~9。"),
            U(u8"三、单码：猜中开奖号码中的任意一个号码即中奖。"),
            U(u8"四、两码：选择两个号码，开奖号码中有这两个号码即中奖。"),
            U(u8"五、定位：按位置竞猜号码，分一字定位、二字定位、三字定位。"),
            U(u8"六、组三：开奖号码中任意两位相同，如 188；组六：三个号码各不相同，如 135。"),
            U(u8"七、以上玩法的赔率由服务器给出，以页面显示为准。"),
            U(u8"八、每期投注截止后不能再下注。"),
        };
    }
    const bool five = entry.variant == 5;
    return {
        U(u8"一、每注 10000 金币，下注后所持有的金币不得少于 2 万。"),
        five ? U(u8"二、每期开出五个号码（万位、千位、百位、十位、个位），每位 0~9。")
             : U(u8"二、每期开出三个号码（百位、十位、个位），每位 0~9。"),
        five ? U(u8"三、竞猜区间：前三位、中三位或后三位，单码、两码、定位、组三、组六按所选区间的三个号码开奖。")
             : U(u8"三、单码：猜中开奖号码中的任意一个号码即中奖。"),
        U(u8"四、两码：选择两个号码，开奖号码中有这两个号码即中奖。"),
        U(u8"五、定位：按位置竞猜号码，分一字定位、二字定位、三字定位。"),
        U(u8"六、组三：开奖号码中任意两位相同，如 188；组六：三个号码各不相同，如 135。"),
        U(u8"七、大小单双：按某一位或和数的大、小、单、双、质、合竞猜，赔率 1.95 倍。"),
        U(u8"八、每期投注截止后不能再下注，开奖后中奖金币请到“我的竞猜”领取。"),
    };
}

const std::vector<AssetEntry>& AssetManifest::Entries()
{
    // Sizes follow where the pages place and hit-test each picture.
    static const std::vector<AssetEntry> entries = {
        // Pages and large pictures
        {"Image/BG_3D_SSC.png", K::Page, 1000, 700, 1, 1, nullptr, nullptr, 0},
        {"Image/BG_MG.png", K::MyGuessPage, 1000, 700, 1, 1, nullptr, nullptr, 0},
        {"Image/LOGO_3D.png", K::Logo, 150, 60, 1, 1, U(u8"3D 排列三"), U(u8"3D · PAI LIE SAN"), 0},
        {"Image/LOGO_SSC.png", K::Logo, 150, 60, 1, 1, U(u8"重庆时时彩"), U(u8"SHI SHI CAI"), 0},
        {"Image/LOGO_ZUVSSC.png", K::Logo, 150, 60, 1, 1, U(u8"自营时时彩"), U(u8"SHI SHI CAI"), 0},
        {"Image/LOGO_SHSSL.png", K::Logo, 150, 60, 1, 1, U(u8"上海时时乐"), U(u8"SHI SHI LE"), 0},
        {"Image/BT_Time_3D.png", K::TimeTitle, 520, 85, 1, 1, U(u8"距本期投注截止还有"), nullptr, 68},
        {"Image/BT_Time_SSC.png", K::TimeTitle, 520, 85, 1, 1, U(u8"距本期投注截止还有"), nullptr, 68},
        {"Image/BT_Time_ZUVSSC.png", K::TimeTitle, 520, 85, 1, 1, U(u8"距本期投注截止还有"), nullptr, 68},
        {"Image/shanghaiImage/BT_Time_SHSSC.png", K::TimeTitle, 520, 85, 1, 1, U(u8"距本期投注截止还有"), nullptr, 65},
        {"Image/QiTime.png", K::IssueBar, 680, 40, 1, 1, U(u8"第"), U(u8"期"), 0},
        {"Image/LessTime.png", K::IssueSeqLabel, 180, 40, 1, 1, U(u8"第"), U(u8"期"), 0},
        {"Image/Jiezhi.png", K::IssueSeqLabel, 180, 40, 1, 1, U(u8"第"), U(u8"期 已截止"), 1},
        {"Image/shuoming_3D.png", K::Rules, 960, 660, 1, 1, U(u8"3D 排列三"), nullptr, 1},
        {"Image/shuoming_SSC.png", K::Rules, 960, 660, 1, 1, U(u8"重庆时时彩"), nullptr, 5},
        {"Image/shuoming_zuvSSC.png", K::Rules, 960, 660, 1, 1, U(u8"自营时时彩"), nullptr, 5},
        {"Image/shanghaiImage/shuoming_SHSSL.png", K::Rules, 960, 660, 1, 1, U(u8"上海时时乐"), nullptr, 3},
        {"Image/huigu_3D.png", K::History, 300, 440, 1, 1, U(u8"往期回顾"), nullptr, 0},
        {"Image/huigu_SSC.png", K::History, 300, 440, 1, 1, U(u8"往期回顾"), nullptr, 1},
        {"Image/BetInfoMation.png", K::NoticeBox, 340, 220, 1, 1, U(u8"温馨提示"), nullptr, 0},
        {"Image/QiShuKuang.png", K::IssueBox, 106, 26, 1, 1, nullptr, nullptr, 0},

        // Strips of ten glyphs
        {"Image/countdownnum.png", K::DigitStrip, 18, 32, 10, 1, nullptr, nullptr, 0},
        {"Image/LessTimeNum.png", K::DigitStrip, 20, 30, 10, 1, nullptr, nullptr, 1},
        {"Image/QuTimeNum.png", K::DigitStrip, 22, 34, 10, 1, nullptr, nullptr, 2},
        {"Image/Ball_red.png", K::BallStrip, 41, 41, 10, 1, nullptr, nullptr, 0},
        {"Image/Ball_white.png", K::BallStrip, 41, 41, 10, 1, nullptr, nullptr, 1},
        {"Image/myguessRstball.png", K::BallStrip, 20, 20, 10, 1, nullptr, nullptr, 0},
        {"Image/LotteryNum.png", K::Ball, 41, 41, 1, 1, U(u8"?"), nullptr, 0},

        // Bet tabs (selected, hover, normal)
        {"Image/shanghaiImage/BT_DaXiao.png", K::TabStrip, 108, 56, 3, 1, U(u8"大小单双"), nullptr, 0},
        {"Image/shanghaiImage/BT_DanZhu.png", K::TabStrip, 108, 56, 3, 1, U(u8"单码"), nullptr, 0},
        {"Image/shanghaiImage/BT_LiangMa.png", K::TabStrip, 108, 56, 3, 1, U(u8"两码"), nullptr, 0},
        {"Image/shanghaiImage/BT_DingWei.png", K::TabStrip, 108, 56, 3, 1, U(u8"定位"), nullptr, 0},
        {"Image/shanghaiImage/BT_ZuSan.png", K::TabStrip, 108, 56, 3, 1, U(u8"组三"), nullptr, 0},
        {"Image/shanghaiImage/BT_ZuLiu.png", K::TabStrip, 108, 56, 3, 1, U(u8"组六"), nullptr, 0},
        {"Image/BT_DanZhu.png", K::TabStrip, 125, 56, 3, 1, U(u8"单码"), nullptr, 0},
        {"Image/BT_LiangMa.png", K::TabStrip, 125, 56, 3, 1, U(u8"两码"), nullptr, 0},
        {"Image/BT_DingWei.png", K::TabStrip, 125, 56, 3, 1, U(u8"定位"), nullptr, 0},
        {"Image/BT_ZuSan.png", K::TabStrip, 125, 56, 3, 1, U(u8"组三"), nullptr, 0},
        {"Image/BT_ZuLiu.png", K::TabStrip, 125, 56, 3, 1, U(u8"组六"), nullptr, 0},
        // Quick picks (selected, hover, normal)
        {"Image/shanghaiImage/bt_da.png", K::TabStrip, 68, 30, 3, 1, U(u8"大"), nullptr, 1},
        {"Image/shanghaiImage/bt_xiao.png", K::TabStrip, 68, 30, 3, 1, U(u8"小"), nullptr, 1},
        {"Image/shanghaiImage/bt_dan.png", K::TabStrip, 68, 30, 3, 1, U(u8"单"), nullptr, 1},
        {"Image/shanghaiImage/bt_shuan.png", K::TabStrip, 68, 30, 3, 1, U(u8"双"), nullptr, 1},
        {"Image/shanghaiImage/bt_zhi.png", K::TabStrip, 68, 30, 3, 1, U(u8"质"), nullptr, 1},
        {"Image/shanghaiImage/bt_he.png", K::TabStrip, 68, 30, 3, 1, U(u8"合"), nullptr, 1},
        {"Image/shanghaiImage/bt_quxiao.png", K::TabStrip, 68, 30, 3, 1, U(u8"取消"), nullptr, 1},
        // Range buttons (not chosen, hover, chosen)
        {"Image/qiang.png", K::RangeStrip, 90, 36, 3, 1, U(u8"前三位"), nullptr, 0},
        {"Image/zhong.png", K::RangeStrip, 90, 36, 3, 1, U(u8"中三位"), nullptr, 0},
        {"Image/hou.png", K::RangeStrip, 90, 36, 3, 1, U(u8"后三位"), nullptr, 0},
        // My-guesses tabs (selected, not selected), filters, claim states
        {"Image/myguessTpye_zuvssc.png", K::TwoStateTab, 135, 40, 2, 1, U(u8"自营时时彩"), nullptr, 0},
        {"Image/myguessTpye_ssc.png", K::TwoStateTab, 135, 40, 2, 1, U(u8"重庆时时彩"), nullptr, 0},
        {"Image/myguessTpye_SSL.png", K::TwoStateTab, 135, 40, 2, 1, U(u8"上海时时乐"), nullptr, 0},
        {"Image/myguessTpye_3D.png", K::TwoStateTab, 135, 40, 2, 1, U(u8"福彩3D"), nullptr, 0},
        {"Image/choose.png", K::CheckHalves, 90, 26, 2, 1, nullptr, nullptr, 0},
        {"Image/lingjiangType.png", K::ClaimHalves, 70, 28, 2, 1, U(u8"待开奖"), U(u8"已领奖"), 0},

        // Boxes
        {"Image/Betcount.png", K::Box, 50, 28, 1, 1, nullptr, nullptr, 3},
        {"Image/OddsBG.png", K::Box, 54, 28, 1, 1, nullptr, nullptr, 2},
        {"Image/BetXinxiKuang_0.png", K::Box, 180, 30, 1, 1, nullptr, nullptr, 0},
        {"Image/BetXinxiKuang_1.png", K::Box, 550, 26, 1, 1, nullptr, nullptr, 0},
        {"Image/BetXinxiKuang_2.png", K::Box, 560, 50, 1, 1, nullptr, nullptr, 0},
        {"Image/Accoosebg.png", K::Box, 450, 50, 1, 1, nullptr, nullptr, 1},
        {"Image/shanghaiImage/BetXinxiKuang.png", K::Box, 560, 40, 1, 1, nullptr, nullptr, 0},
        {"Image/shanghaiImage/daxiaoIndex.png", K::GridHeader, 540, 38, 1, 1, nullptr, nullptr, 0},
        {"Image/shanghaiImage/zhushi.png", K::Note, 350, 100, 1, 1, nullptr, nullptr, 0},

        // Pop-up windows
        {"Image/tishiMid.png", K::PickerRow, 120, 24, 1, 1, nullptr, nullptr, 0},
        {"Image/prompt.png", K::PickerHighlight, 120, 24, 1, 1, nullptr, nullptr, 0},
        {"Image/ScrollWnd/bg.png", K::BetListWindow, 690, 575, 1, 1, nullptr, nullptr, 0},
        {"Image/ScrollWnd/tishiMid.png", K::BetListRow, 630, 68, 1, 1, nullptr, nullptr, 0},
        {"Image/ScrollWnd/srcoll.png", K::ScrollThumb, 12, 60, 1, 1, nullptr, nullptr, 0},
        {"Image/ScrollWnd/srcoll2.png", K::ScrollThumb, 12, 60, 1, 1, nullptr, nullptr, 1},
        {"Image/ScrollWnd/Waiting.png", K::Waiting, 120, 40, 1, 1, U(u8"等待开奖"), nullptr, 0},

        // Buttons (normal, hover, pressed, disabled)
        {"Image/bt_BetInfoMation.png", K::Button, 80, 40, 4, 1, U(u8"确定"), nullptr, 0},
        {"Image/bt_BetOK.png", K::Button, 100, 40, 4, 1, U(u8"确认投注"), nullptr, 0},
        {"Image/bt_BeiTou.png", K::Button, 68, 36, 4, 1, U(u8"上期"), nullptr, 0},
        {"Image/bt_YuTou.png", K::ArrowButton, 26, 26, 4, 1, nullptr, nullptr, 0},
        {"Image/BT_WangQiHuigu.png", K::Button, 90, 36, 4, 1, U(u8"往期回顾"), nullptr, 0},
        {"Image/BT_WanFaShuoMing.png", K::Button, 90, 36, 4, 1, U(u8"玩法说明"), nullptr, 0},
        {"Image/bt_AccoseOdds.png", K::Button, 70, 28, 4, 1, U(u8"赔率"), nullptr, 1},
        {"Image/bt_mycaizirpa.png", K::Button, 110, 36, 4, 1, U(u8"我的竞猜"), nullptr, 0},
        {"Image/bt_myguess.png", K::Button, 110, 36, 4, 1, U(u8"我的竞猜"), nullptr, 0},
        {"Image/bt_return.png", K::Button, 80, 36, 4, 1, U(u8"返回"), nullptr, 0},
        {"Image/bt_refer.png", K::Button, 80, 30, 4, 1, U(u8"查询"), nullptr, 0},
        {"Image/bt_upPage.png", K::Button, 70, 26, 4, 1, U(u8"上一页"), nullptr, 1},
        {"Image/bt_downPage.png", K::Button, 70, 26, 4, 1, U(u8"下一页"), nullptr, 1},
        {"Image/bt_HisPageup.png", K::Button, 60, 26, 4, 1, U(u8"上一页"), nullptr, 1},
        {"Image/bt_HisPagedown.png", K::Button, 60, 26, 4, 1, U(u8"下一页"), nullptr, 1},
        {"Image/bt_AcceptPrize.png", K::Button, 70, 28, 4, 1, U(u8"领奖"), nullptr, 0},
        {"Image/close.png", K::CloseButton, 36, 36, 4, 1, nullptr, nullptr, 0},
        {"Image/closeSM.png", K::CloseButton, 36, 36, 4, 1, nullptr, nullptr, 0},
        {"Image/kaishi.png", K::Button, 100, 40, 4, 1, U(u8"开始"), nullptr, 0},
        {"Image/bt_3D.png", K::Button, 100, 40, 4, 1, U(u8"福彩3D"), nullptr, 0},
        {"Image/bt_shishicai.png", K::Button, 100, 40, 4, 1, U(u8"时时彩"), nullptr, 0},
        {"Image/bt_kuaisan.png", K::Button, 100, 40, 4, 1, U(u8"快三"), nullptr, 0},
        {"Image/ScrollWnd/bt_Sxutou.png", K::Button, 110, 40, 4, 1, U(u8"续投"), nullptr, 0},
        {"Image/ScrollWnd/bt_Sbeitou.png", K::Button, 110, 40, 4, 1, U(u8"倍投"), nullptr, 0},
        {"Image/ScrollWnd/bt_del.png", K::Button, 60, 30, 4, 1, U(u8"删除"), nullptr, 1},

        // Animations (never started by the client)
        {"Image/touzi.png", K::Animation, 80, 80, 9, 1, nullptr, nullptr, 0},
        {"Image/touzi_one.png", K::Animation, 80, 80, 9, 1, nullptr, nullptr, 0},
        {"Image/ani_zimu.png", K::Animation, 120, 40, 5, 3, U(u8"开奖啦"), nullptr, 1},

        // The window icon
        {"Image/icon_32.png", K::Icon, 32, 32, 1, 1, nullptr, nullptr, 0},
        {"Image/icon_16.png", K::Icon, 16, 16, 1, 1, nullptr, nullptr, 0},

        // Sound and music
        {"Sounds/GAME_WARN.mp3", K::WarningSound, 0, 0, 1, 1, nullptr, nullptr, 0},
        {"Sounds/backmusic_1.wav", K::Music, 0, 0, 1, 1, nullptr, nullptr, 0},
        {"config/backmusic.xml", K::MusicList, 0, 0, 1, 1, nullptr, nullptr, 0},
    };
    return entries;
}
