// The placeholder assets written at build time: every file the client names
// exists under Morvaleth/ with exactly its spelling, at the size of the
// manifest, fits the layout, and uses no magenta where nothing is meant to
// be transparent.
#include "tools/assetgen/AssetManifest.cpp" // the generator's table, compiled in

#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/SdlSound.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace
{
    const std::string kAssets = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";

    struct Size
    {
        int w = 0;
        int h = 0;
    };

    Size SizeOf(const std::string& file)
    {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s)
            return {};
        Size size{s->w, s->h};
        SDL_FreeSurface(s);
        return size;
    }

    const AssetEntry* Entry(const std::string& path)
    {
        for (const AssetEntry& e : AssetManifest::Entries())
            if (path == e.path)
                return &e;
        return nullptr;
    }

    class GeneratedAssets : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(std::filesystem::is_directory(kAssets))
                << kAssets << " is missing: build the 'assets' target (it runs assetgen)";
        }
    };
}

TEST_F(GeneratedAssets, EveryManifestFileExistsAtItsSize)
{
    for (const AssetEntry& e : AssetManifest::Entries()) {
        std::string file = kAssets + "/" + e.path;
        if (e.kind == AssetKind::WarningSound) {
            // The MP3 where an encoder was at hand; the WAV always.
            std::string stem = file.substr(0, file.rfind('.'));
            EXPECT_TRUE(std::filesystem::exists(stem + ".wav")) << stem;
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(file)) << e.path;
        if (!AssetManifest::IsImage(e))
            continue;
        Size size = SizeOf(file);
        EXPECT_EQ(size.w, AssetManifest::Width(e)) << e.path;
        EXPECT_EQ(size.h, AssetManifest::Height(e)) << e.path;
    }
}

TEST_F(GeneratedAssets, EveryNameTheClientLoadsIsThereWithItsExactSpelling)
{
    // As the client's code spells them.
    const char* names[] = {
        "Morvaleth/Image/BG_3D_SSC.png", "Morvaleth/Image/BG_MG.png", "Morvaleth/Image/LOGO_3D.png",
        "Morvaleth/Image/LOGO_SSC.png", "Morvaleth/Image/LOGO_ZUVSSC.png", "Morvaleth/Image/LOGO_SHSSL.png",
        "Morvaleth/Image/BT_Time_3D.png", "Morvaleth/Image/BT_Time_SSC.png", "Morvaleth/Image/BT_Time_ZUVSSC.png",
        "Morvaleth/Image/shanghaiImage/BT_Time_SHSSC.png", "Morvaleth/Image/QiTime.png", "Morvaleth/Image/LessTime.png",
        "Morvaleth/Image/Jiezhi.png", "Morvaleth/Image/shuoming_3D.png", "Morvaleth/Image/shuoming_SSC.png",
        "Morvaleth/Image/shuoming_zuvSSC.png", "Morvaleth/Image/shanghaiImage/shuoming_SHSSL.png",
        "Morvaleth/Image/huigu_3D.png", "Morvaleth/Image/huigu_SSC.png", "Morvaleth/Image/BetInfoMation.png",
        "Morvaleth/Image/QiShuKuang.png", "Morvaleth/Image/countdownnum.png", "Morvaleth/Image/LessTimeNum.png",
        "Morvaleth/Image/QuTimeNum.png", "Morvaleth/Image/Ball_red.png", "Morvaleth/Image/Ball_white.png",
        "Morvaleth/Image/myguessRstball.png", "Morvaleth/Image/LotteryNum.png",
        "Morvaleth/Image/shanghaiImage/BT_DaXiao.png", "Morvaleth/Image/shanghaiImage/BT_DanZhu.png",
        "Morvaleth/Image/shanghaiImage/BT_LiangMa.png", "Morvaleth/Image/shanghaiImage/BT_DingWei.png",
        "Morvaleth/Image/shanghaiImage/BT_ZuSan.png", "Morvaleth/Image/shanghaiImage/BT_ZuLiu.png",
        "Morvaleth/Image/BT_DanZhu.png", "Morvaleth/Image/BT_LiangMa.png", "Morvaleth/Image/BT_DingWei.png",
        "Morvaleth/Image/BT_ZuSan.png", "Morvaleth/Image/BT_ZuLiu.png", "Morvaleth/Image/shanghaiImage/bt_da.png",
        "Morvaleth/Image/shanghaiImage/bt_xiao.png", "Morvaleth/Image/shanghaiImage/bt_dan.png",
        "Morvaleth/Image/shanghaiImage/bt_shuan.png", "Morvaleth/Image/shanghaiImage/bt_zhi.png",
        "Morvaleth/Image/shanghaiImage/bt_he.png", "Morvaleth/Image/shanghaiImage/bt_quxiao.png",
        "Morvaleth/Image/qiang.png", "Morvaleth/Image/zhong.png", "Morvaleth/Image/hou.png",
        "Morvaleth/Image/myguessTpye_zuvssc.png", "Morvaleth/Image/myguessTpye_ssc.png",
        "Morvaleth/Image/myguessTpye_SSL.png", "Morvaleth/Image/myguessTpye_3D.png", "Morvaleth/Image/choose.png",
        "Morvaleth/Image/lingjiangType.png", "Morvaleth/Image/Betcount.png", "Morvaleth/Image/OddsBG.png",
        "Morvaleth/Image/BetXinxiKuang_0.png", "Morvaleth/Image/BetXinxiKuang_1.png",
        "Morvaleth/Image/BetXinxiKuang_2.png", "Morvaleth/Image/Accoosebg.png",
        "Morvaleth/Image/shanghaiImage/BetXinxiKuang.png", "Morvaleth/Image/shanghaiImage/daxiaoIndex.png",
        "Morvaleth/Image/shanghaiImage/zhushi.png", "Morvaleth/Image/tishiMid.png", "Morvaleth/Image/prompt.png",
        "Morvaleth/Image/ScrollWnd/bg.png", "Morvaleth/Image/ScrollWnd/tishiMid.png",
        "Morvaleth/Image/ScrollWnd/srcoll.png", "Morvaleth/Image/ScrollWnd/srcoll2.png",
        "Morvaleth/Image/ScrollWnd/Waiting.png", "Morvaleth/Image/bt_BetInfoMation.png",
        "Morvaleth/Image/bt_BetOK.png", "Morvaleth/Image/bt_BeiTou.png", "Morvaleth/Image/bt_YuTou.png",
        "Morvaleth/Image/BT_WangQiHuigu.png", "Morvaleth/Image/BT_WanFaShuoMing.png",
        "Morvaleth/Image/bt_AccoseOdds.png", "Morvaleth/Image/bt_mycaizirpa.png", "Morvaleth/Image/bt_myguess.png",
        "Morvaleth/Image/bt_return.png", "Morvaleth/Image/bt_refer.png", "Morvaleth/Image/bt_upPage.png",
        "Morvaleth/Image/bt_downPage.png", "Morvaleth/Image/bt_HisPageup.png", "Morvaleth/Image/bt_HisPagedown.png",
        "Morvaleth/Image/bt_AcceptPrize.png", "Morvaleth/Image/close.png", "Morvaleth/Image/closeSM.png",
        "Morvaleth/Image/kaishi.png", "Morvaleth/Image/bt_3D.png", "Morvaleth/Image/bt_shishicai.png",
        "Morvaleth/Image/bt_kuaisan.png", "Morvaleth/Image/ScrollWnd/bt_Sxutou.png",
        "Morvaleth/Image/ScrollWnd/bt_Sbeitou.png", "Morvaleth/Image/ScrollWnd/bt_del.png",
        "Morvaleth/Image/touzi.png", "Morvaleth/Image/touzi_one.png", "Morvaleth/Image/ani_zimu.png",
        "Morvaleth/config/backmusic.xml",
    };
    DataRoot::Set(kAssets);
    for (const char* name : names) {
        std::string file = DataRoot::Resolve(name);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << name;
        // Exact spelling: the folder lists the file under this very name.
        std::filesystem::path p(file);
        bool listed = false;
        for (const auto& item : std::filesystem::directory_iterator(p.parent_path()))
            if (item.path().filename() == p.filename())
                listed = true;
        EXPECT_TRUE(listed) << name;
    }
    // The warning sound plays from the MP3 or from its WAV.
    EXPECT_FALSE(SdlSound::FindSoundFile("Morvaleth/Sounds/GAME_WARN.mp3").empty());
    DataRoot::Set("");
}

TEST_F(GeneratedAssets, SizesFitTheLayout)
{
    struct Fit
    {
        const char* path;
        int frames;  // equal frames side by side
        int minFrameW, maxFrameW;
        int minH, maxH;
    } fits[] = {
        {"Image/BG_3D_SSC.png", 1, 1000, 1000, 700, 700},
        {"Image/BG_MG.png", 1, 1000, 1000, 700, 700},
        {"Image/BetInfoMation.png", 1, 340, 340, 220, 220},      // OK button at (130, 160) of it
        {"Image/countdownnum.png", 10, 18, 18, 20, 40},
        {"Image/LessTimeNum.png", 10, 20, 20, 20, 40},
        {"Image/Ball_red.png", 10, 41, 41, 41, 41},
        {"Image/Ball_white.png", 10, 41, 41, 41, 41},
        {"Image/myguessRstball.png", 10, 1, 21, 10, 24},
        {"Image/QiShuKuang.png", 1, 106, 106, 20, 40},
        {"Image/LessTime.png", 1, 100, 188, 20, 40},
        {"Image/Jiezhi.png", 1, 100, 188, 20, 40},
        {"Image/choose.png", 2, 1, 94, 10, 40},                   // ends before x 290
        {"Image/shanghaiImage/BT_DaXiao.png", 3, 80, 109, 40, 60},
        {"Image/BT_DanZhu.png", 3, 80, 128, 40, 60},
        {"Image/shanghaiImage/bt_quxiao.png", 3, 40, 70, 20, 37},
        {"Image/bt_BeiTou.png", 4, 40, 70, 20, 40},               // (250, 635) ends before x 320
        {"Image/ScrollWnd/tishiMid.png", 1, 400, 654 - 12, 68, 68},
        {"Image/ScrollWnd/srcoll.png", 1, 12, 12, 20, 200},
        {"Image/shuoming_3D.png", 1, 940, 980, 620, 680},         // close button at (935, 35)
    };
    for (const Fit& f : fits) {
        Size size = SizeOf(kAssets + "/" + f.path);
        ASSERT_GT(size.w, 0) << f.path;
        EXPECT_EQ(size.w % f.frames, 0) << f.path;
        int frame = size.w / f.frames;
        EXPECT_GE(frame, f.minFrameW) << f.path;
        EXPECT_LE(frame, f.maxFrameW) << f.path;
        EXPECT_GE(size.h, f.minH) << f.path;
        EXPECT_LE(size.h, f.maxH) << f.path;
    }
    // The notice box centred in the 1000 x 700 window puts its OK button at (460, 400).
    Size box = SizeOf(kAssets + "/Image/BetInfoMation.png");
    EXPECT_EQ((1000 - box.w) / 2 + 130, 460);
    EXPECT_EQ((700 - box.h) / 2 + 160, 400);
}

TEST_F(GeneratedAssets, NoPureMagentaAnywhere)
{
    for (const AssetEntry& e : AssetManifest::Entries()) {
        if (!AssetManifest::IsImage(e))
            continue;
        SDL_Surface* raw = IMG_Load((kAssets + "/" + e.path).c_str());
        ASSERT_NE(raw, nullptr) << e.path;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        int magenta = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
                if ((p & 0x00FFFFFFu) == 0x00FF00FFu && (p >> 24) != 0)
                    ++magenta;
            }
        SDL_FreeSurface(s);
        EXPECT_EQ(magenta, 0) << e.path;
    }
}

TEST_F(GeneratedAssets, MusicListNamesGeneratedPieces)
{
    std::ifstream in(kAssets + "/config/backmusic.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> list = SdlSound::ParseMusicList(text.str());
    ASSERT_FALSE(list.empty());
    DataRoot::Set(kAssets);
    for (const std::string& name : list)
        EXPECT_FALSE(SdlSound::FindSoundFile(name).empty()) << name;
    DataRoot::Set("");
}

TEST(AssetManifestTest, OnePathOnceAndButtonStripsOfFourFrames)
{
    std::map<std::string, int> seen;
    for (const AssetEntry& e : AssetManifest::Entries()) {
        EXPECT_EQ(++seen[e.path], 1) << e.path;
        if (e.kind == AssetKind::Button || e.kind == AssetKind::CloseButton) {
            EXPECT_EQ(e.columns, 4) << e.path;
        }
        if (e.kind == AssetKind::TabStrip || e.kind == AssetKind::RangeStrip) {
            EXPECT_EQ(e.columns, 3) << e.path;
        }
        if (e.kind == AssetKind::DigitStrip || e.kind == AssetKind::BallStrip) {
            EXPECT_EQ(e.columns, 10) << e.path;
        }
    }
    ASSERT_NE(Entry("Image/ani_zimu.png"), nullptr);
    EXPECT_EQ(Entry("Image/ani_zimu.png")->columns, 5);
    EXPECT_EQ(Entry("Image/ani_zimu.png")->rows, 3);
    EXPECT_EQ(Entry("Image/touzi.png")->columns, 9);
}
