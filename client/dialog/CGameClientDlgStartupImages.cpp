// The image files that the dialog's set-up loads (the chat view, InitGameClient
// and the view's InitResource: the pages, the panels of every room kind and
// the pop-up windows), whatever the room. The frame decodes them ahead while
// the display opens. A test runs the set-up and holds this list to the names
// its loads ask for, so that it follows the code that loads them.
#include "client/dialog/CGameClientDlg.h"

const std::vector<std::string>& CGameClientDlg::StartupImages()
{
    static const std::vector<std::string> names = [] {
        const char* const files[] = {
            "myguessTpye_zuvssc.png", "myguessTpye_ssc.png", "myguessTpye_SSL.png", "myguessTpye_3D.png",
            "choose.png", "myguessRstball.png", "lingjiangType.png", "huigu_3D.png", "huigu_SSC.png",
            "BetInfoMation.png", "Jiezhi.png", "bt_BetInfoMation.png", "kaishi.png", "bt_3D.png",
            "bt_shishicai.png", "bt_kuaisan.png", "bt_myguess.png", "bt_mycaizirpa.png", "bt_return.png",
            "bt_BetOK.png", "BT_WangQiHuigu.png", "BT_WanFaShuoMing.png", "bt_AccoseOdds.png", "bt_refer.png",
            "bt_upPage.png", "bt_downPage.png", "bt_BeiTou.png", "bt_YuTou.png", "bt_AcceptPrize.png",
            "closeSM.png", "close.png", "bt_HisPageup.png", "bt_HisPagedown.png", "touzi.png", "touzi_one.png",
            "ani_zimu.png", "BG_MG.png", "BT_DanZhu.png", "BT_LiangMa.png", "BT_DingWei.png", "BT_ZuSan.png",
            "BT_ZuLiu.png", "Ball_red.png", "Ball_white.png", "BetXinxiKuang_0.png", "BetXinxiKuang_1.png",
            "BetXinxiKuang_2.png", "LotteryNum.png", "Accoosebg.png", "QuTimeNum.png", "OddsBG.png", "Betcount.png",
            "countdownnum.png", "LessTimeNum.png", "BG_3D_SSC.png", "LOGO_3D.png", "BT_Time_3D.png", "QiTime.png",
            "LessTime.png", "shuoming_3D.png", "shanghaiImage/BT_DaXiao.png", "shanghaiImage/BT_DanZhu.png",
            "shanghaiImage/BT_LiangMa.png", "shanghaiImage/BT_DingWei.png", "shanghaiImage/BT_ZuSan.png",
            "shanghaiImage/BT_ZuLiu.png", "shanghaiImage/bt_da.png", "shanghaiImage/bt_xiao.png",
            "shanghaiImage/bt_dan.png", "shanghaiImage/bt_shuan.png", "shanghaiImage/bt_zhi.png",
            "shanghaiImage/bt_he.png", "shanghaiImage/bt_quxiao.png", "shanghaiImage/BetXinxiKuang.png",
            "shanghaiImage/zhushi.png", "shanghaiImage/daxiaoIndex.png", "LOGO_SSC.png", "BT_Time_SSC.png",
            "qiang.png", "zhong.png", "hou.png", "shuoming_SSC.png", "LOGO_ZUVSSC.png", "BT_Time_ZUVSSC.png",
            "shuoming_zuvSSC.png", "LOGO_SHSSL.png", "shanghaiImage/BT_Time_SHSSC.png",
            "shanghaiImage/shuoming_SHSSL.png", "tishiMid.png", "prompt.png", "QiShuKuang.png", "ScrollWnd/bg.png",
            "ScrollWnd/srcoll.png", "ScrollWnd/bt_Sxutou.png", "ScrollWnd/bt_Sbeitou.png", "ScrollWnd/Waiting.png",
            "ScrollWnd/tishiMid.png", "ScrollWnd/bt_del.png", "ScrollWnd/srcoll2.png",
        };
        std::vector<std::string> paths;
        for (const char* file : files)
            paths.push_back(std::string("Morvaleth/Image/") + file);
        return paths;
    }();
    return names;
}
