// The placeholder assets written at build time: every file the client names
// exists under Morvaleth/ with exactly its spelling, at the size of the
// manifest, fits the layout, and uses no magenta where nothing is meant to
// be transparent.
#include "tools/assetgen/AssetManifest.cpp" // the generator's table, compiled in

#include "panels/C3DCaiZirpa.h"
#include "panels/CChongQingShiShiCai.h"
#include "panels/CPaiLSZirpa.h"
#include "panels/CShangHaiCaiZirpa.h"
#include "panels/CZuvShiShiCai.h"
#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/SdlSound.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>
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

    // A picture read back as ARGB pixels.
    struct Pixels
    {
        int w = 0;
        int h = 0;
        std::vector<uint32_t> argb;

        explicit Pixels(const std::string& path)
        {
            SDL_Surface* raw = IMG_Load((kAssets + "/" + path).c_str());
            if (!raw)
                return;
            SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
            if (!s)
                return;
            w = s->w;
            h = s->h;
            argb.resize(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    argb[static_cast<size_t>(y) * w + x] = static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
            SDL_FreeSurface(s);
        }
        bool Loaded() const { return w > 0; }
        uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * w + x]; }
        int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
        // Perceived brightness 0..255 of the colour (alpha ignored).
        int Luma(int x, int y) const
        {
            uint32_t p = At(x, y);
            return static_cast<int>((299 * ((p >> 16) & 0xFF) + 587 * ((p >> 8) & 0xFF) + 114 * (p & 0xFF)) / 1000);
        }
        // The largest brightness difference from the typical brightness of
        // the opaque pixels in (x, y, cw, ch): how plainly a caption or mark
        // stands out from the face it is drawn on.
        int Contrast(int x, int y, int cw, int ch) const
        {
            std::vector<int> lumas;
            for (int j = y; j < y + ch; ++j)
                for (int i = x; i < x + cw; ++i)
                    if (Alpha(i, j) == 255)
                        lumas.push_back(Luma(i, j));
            if (lumas.empty())
                return 0;
            std::vector<int> sorted = lumas;
            std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
            int median = sorted[sorted.size() / 2];
            int most = 0;
            for (int l : lumas)
                most = std::max(most, std::abs(l - median));
            return most;
        }
        // True when the two cells (same size) hold the same pixels.
        bool SameCell(int x1, int x2, int cw) const
        {
            for (int y = 0; y < h; ++y)
                for (int i = 0; i < cw; ++i)
                    if (At(x1 + i, y) != At(x2 + i, y))
                        return false;
            return true;
        }
    };

    bool FontAtHand()
    {
        return std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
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

// A room's logo names the lottery played there; the 3D and Pai Lie San rooms
// show one logo file between them, which names both.
TEST_F(GeneratedAssets, EveryRoomsLogoNamesItsLottery)
{
    const struct
    {
        const char* room;
        const char* logoPath; // as the room's panel names it
        const char* lottery;  // UTF-8, as the players call it
    } rooms[] = {
        {"3D", k3DCaiTraits.logoPath, "3D"},
        {"Pai Lie San", kPaiLSTraits.logoPath, reinterpret_cast<const char*>(u8"排列三")},
        {"Chongqing", kChongQingTraits.logoPath, reinterpret_cast<const char*>(u8"重庆时时彩")},
        {"own Shi Shi Cai", kZuvShiShiCaiTraits.logoPath, reinterpret_cast<const char*>(u8"自营时时彩")},
        {"Shanghai", kShangHaiTraits.logoPath, reinterpret_cast<const char*>(u8"上海时时乐")},
    };
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        const std::string path = r.logoPath;
        ASSERT_EQ(path.rfind("Morvaleth/", 0), 0u) << path;
        const AssetEntry* logo = Entry(path.substr(std::string("Morvaleth/").size()));
        ASSERT_NE(logo, nullptr) << path;
        ASSERT_EQ(logo->kind, AssetKind::Logo) << path;
        ASSERT_NE(logo->caption, nullptr);
        EXPECT_NE(std::string(logo->caption).find(r.lottery), std::string::npos)
            << path << " says " << logo->caption;
    }
}

// A room's rules picture names the lottery played there and no bet kind the
// room lacks; the 3D and Pai Lie San rooms show one picture between them,
// which names both lotteries and only what both have. Pai Lie San's prizes
// are not claimed from the client, so its picture sends no one to claim.
TEST_F(GeneratedAssets, EveryRoomsRulesPictureNamesItsLotteryAndOnlyItsBetKinds)
{
    // The tab name of each BetKind, as the tab strips spell it.
    const char* const kindNames[] = {
        reinterpret_cast<const char*>(u8"大小单双"), reinterpret_cast<const char*>(u8"单码"),
        reinterpret_cast<const char*>(u8"两码"),     reinterpret_cast<const char*>(u8"定位"),
        reinterpret_cast<const char*>(u8"组三"),     reinterpret_cast<const char*>(u8"组六"),
    };
    const char* const claim = reinterpret_cast<const char*>(u8"领取");
    const struct
    {
        const char* room;
        const panels::PanelTraits& traits;
        const char* lottery; // UTF-8, as the players call it
        bool claims;         // prizes are claimed on the my-guesses page
    } rooms[] = {
        {"3D", k3DCaiTraits, "3D", true},
        {"Pai Lie San", kPaiLSTraits, reinterpret_cast<const char*>(u8"排列三"), false},
        {"Chongqing", kChongQingTraits, reinterpret_cast<const char*>(u8"重庆时时彩"), true},
        {"own Shi Shi Cai", kZuvShiShiCaiTraits, reinterpret_cast<const char*>(u8"自营时时彩"), true},
        {"Shanghai", kShangHaiTraits, reinterpret_cast<const char*>(u8"上海时时乐"), true},
    };
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        const std::string path = r.traits.helpPath;
        ASSERT_EQ(path.rfind("Morvaleth/", 0), 0u) << path;
        const AssetEntry* rules = Entry(path.substr(std::string("Morvaleth/").size()));
        ASSERT_NE(rules, nullptr) << path;
        ASSERT_EQ(rules->kind, AssetKind::Rules) << path;
        ASSERT_NE(rules->caption, nullptr);
        EXPECT_NE(std::string(rules->caption).find(r.lottery), std::string::npos)
            << path << " is titled " << rules->caption;
        std::string text = rules->caption;
        for (const char* line : AssetManifest::RulesLines(*rules))
            text += std::string("\n") + line;
        for (int kind = 0; kind < 6; ++kind) {
            const bool has = kind >= r.traits.firstKind && kind < r.traits.firstKind + r.traits.tabCount;
            if (!has) {
                EXPECT_EQ(text.find(kindNames[kind]), std::string::npos)
                    << path << " names " << kindNames[kind] << ":\n" << text;
            }
        }
        if (!r.claims) {
            EXPECT_EQ(text.find(claim), std::string::npos) << path << " says to claim:\n" << text;
        }
    }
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
        if (e.kind == AssetKind::Button || e.kind == AssetKind::CloseButton || e.kind == AssetKind::ArrowButton) {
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

TEST_F(GeneratedAssets, ButtonsOfTheBottomRowStandApart)
{
    // The issue box is drawn under the issue picker, at (320, 640) on the grid
    // tab and (220, 600) on the others; the picker's button bt_YuTou stands
    // right beside it, the last issue's bets (bt_BeiTou) before it and the
    // confirm button (bt_BetOK) at (460, 620) or (460, 584).
    Size box = SizeOf(kAssets + "/Image/QiShuKuang.png");
    Size yuTou = SizeOf(kAssets + "/Image/bt_YuTou.png");
    Size beiTou = SizeOf(kAssets + "/Image/bt_BeiTou.png");
    Size betOk = SizeOf(kAssets + "/Image/bt_BetOK.png");
    ASSERT_EQ(box.w, 106);
    ASSERT_GT(yuTou.w, 0);
    const int yuTouW = yuTou.w / 4;
    const int beiTouW = beiTou.w / 4;
    const int betOkW = betOk.w / 4;
    struct Row
    {
        int boxX, boxY, beiTouX, beiTouY, betOkX, betOkY;
    } rows[] = {{320, 640, 250, 635, 460, 620}, {220, 600, 150, 595, 460, 584}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.boxX);
        const int yuTouX = r.boxX + box.w;
        EXPECT_LE(r.beiTouX + beiTouW, r.boxX);
        EXPECT_LE(yuTouX + yuTouW, r.betOkX) << "bt_YuTou runs into bt_BetOK";
        EXPECT_LE(r.betOkX + betOkW, 708) << "bt_BetOK leaves the bet area";
        EXPECT_LE(r.boxY + box.h, 700);
        EXPECT_LE(r.betOkY + betOk.h, 700);
    }
    // A drop-down arrow, as tall as the box it opens: the two read as one field.
    EXPECT_GE(yuTouW, 20);
    EXPECT_LE(yuTouW, 32);
    EXPECT_EQ(yuTou.h, box.h);
    // "预投" is written at y + 2 and an issue at y + 3 with a 14-pixel face.
    EXPECT_GE(box.h, 20);
    EXPECT_LE(box.h, 28);
}

TEST_F(GeneratedAssets, BoxesOfTheBetAreaLeaveRoomForTheirNeighbours)
{
    // Single-digit tab: odds box at y 372 (412 on the five-digit pages), the
    // count boxes below it at 418 (458).
    EXPECT_LE(372 + SizeOf(kAssets + "/Image/OddsBG.png").h, 418);
    EXPECT_LE(SizeOf(kAssets + "/Image/OddsBG.png").w, 57);
    EXPECT_LE(SizeOf(kAssets + "/Image/Betcount.png").w, 57);
    // Position tab of the five-digit pages: the information frame at y 558
    // ends before the confirm button at (460, 584).
    EXPECT_LE(558 + SizeOf(kAssets + "/Image/BetXinxiKuang_1.png").h, 584);
    EXPECT_LE(118 + SizeOf(kAssets + "/Image/BetXinxiKuang_1.png").w, 702);
    // The single count frame at x 118 ends before the cost text at x 303.
    EXPECT_LE(118 + SizeOf(kAssets + "/Image/BetXinxiKuang_0.png").w, 303);
    // The range buttons (three frames, 100 apart from x 117) end before the
    // tip at x 410 and above the quick picks at y 306.
    Size range = SizeOf(kAssets + "/Image/qiang.png");
    EXPECT_LE(117 + 200 + range.w / 3, 410);
    EXPECT_LE(266 + range.h, 306);
    // The quick picks (three frames, 70 apart) end above the balls of the
    // five-digit pages at y 346.
    Size pick = SizeOf(kAssets + "/Image/shanghaiImage/bt_da.png");
    EXPECT_LE(pick.w / 3, 70);
    EXPECT_LE(306 + pick.h, 346);
    // The note of the Shanghai grid at (335, 425) ends above its last row at y 530.
    EXPECT_LE(425 + SizeOf(kAssets + "/Image/shanghaiImage/zhushi.png").h, 530);
}

TEST_F(GeneratedAssets, StripsCutIntoDistinctFrames)
{
    // Each frame the code cuts from a strip shows its own state.
    for (const AssetEntry& e : AssetManifest::Entries()) {
        if (!AssetManifest::IsImage(e) || e.columns < 2 || e.rows != 1 || e.kind == AssetKind::Animation)
            continue;
        Pixels px(e.path);
        ASSERT_TRUE(px.Loaded()) << e.path;
        ASSERT_EQ(px.w, e.frameWidth * e.columns) << e.path;
        for (int a = 0; a < e.columns; ++a) {
            int opaque = 0;
            for (int y = 0; y < px.h; ++y)
                for (int x = a * e.frameWidth; x < (a + 1) * e.frameWidth; ++x)
                    opaque += px.Alpha(x, y) > 128;
            EXPECT_GT(opaque, e.frameWidth * px.h / 8) << e.path << " frame " << a << " is (nearly) empty";
        }
        // The range strips' hover frame is never shown; every other pair of
        // frames must differ.
        for (int a = 0; a < e.columns; ++a)
            for (int b = a + 1; b < e.columns; ++b) {
                if (e.kind == AssetKind::RangeStrip && (a == 1 || b == 1))
                    continue;
                if (e.kind == AssetKind::DigitStrip || e.kind == AssetKind::BallStrip) {
                    if (!FontAtHand())
                        continue;
                }
                EXPECT_FALSE(px.SameCell(a * e.frameWidth, b * e.frameWidth, e.frameWidth))
                    << e.path << " frames " << a << " and " << b << " are the same";
            }
    }
}

TEST_F(GeneratedAssets, DigitGlyphsStayInsideTheirCells)
{
    if (!FontAtHand())
        GTEST_SKIP() << "no font here: the strips are drawn without digits";
    // Glyph d is cut at d x width / 10: a digit that touches its cell's left
    // or right column is clipped or bleeds into its neighbour.
    const char* strips[] = {"Image/countdownnum.png", "Image/LessTimeNum.png", "Image/QuTimeNum.png"};
    for (const char* path : strips) {
        Pixels px(path);
        ASSERT_TRUE(px.Loaded()) << path;
        const int cw = px.w / 10;
        for (int d = 0; d < 10; ++d) {
            int edgeInk = 0;
            int top = px.h;
            int bottom = -1;
            for (int y = 0; y < px.h; ++y) {
                edgeInk += px.Alpha(d * cw, y) > 64;
                edgeInk += px.Alpha(d * cw + cw - 1, y) > 64;
                for (int x = d * cw; x < (d + 1) * cw; ++x)
                    if (px.Alpha(x, y) > 128) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            }
            EXPECT_EQ(edgeInk, 0) << path << " digit " << d;
            // Readable: the digit fills most of the strip's height and is not cut at the top or bottom.
            EXPECT_GE(bottom - top + 1, px.h * 6 / 10) << path << " digit " << d;
            EXPECT_GT(top, 0) << path << " digit " << d;
            EXPECT_LT(bottom, px.h - 1) << path << " digit " << d;
        }
    }
}

TEST_F(GeneratedAssets, CaptionsAndMarksStandOutFromTheirFace)
{
    if (!FontAtHand())
        GTEST_SKIP() << "no font here: the captions are not drawn";
    // In the middle of every frame the caption, cross or arrow differs
    // plainly in brightness from the face around it; a disabled frame may
    // be fainter, but not blank.
    for (const AssetEntry& e : AssetManifest::Entries()) {
        const bool button =
            e.kind == AssetKind::Button || e.kind == AssetKind::CloseButton || e.kind == AssetKind::ArrowButton;
        const bool tab = e.kind == AssetKind::TabStrip || e.kind == AssetKind::RangeStrip ||
                         e.kind == AssetKind::TwoStateTab || e.kind == AssetKind::ClaimHalves;
        if (!button && !tab)
            continue;
        Pixels px(e.path);
        ASSERT_TRUE(px.Loaded()) << e.path;
        for (int f = 0; f < e.columns; ++f) {
            const int insetX = e.frameWidth / 5;
            const int insetY = e.frameHeight / 5;
            int contrast = px.Contrast(f * e.frameWidth + insetX, insetY, e.frameWidth - 2 * insetX,
                                       e.frameHeight - 2 * insetY);
            const bool disabled = button && f == 3;
            EXPECT_GE(contrast, disabled ? 30 : 70) << e.path << " frame " << f;
        }
    }
}

TEST_F(GeneratedAssets, PopUpsAndFieldsAreOpaqueInside)
{
    // These open over the page or carry text: what lies under them must not
    // show through and muddle their text.
    struct Inside
    {
        const char* path;
        int inset; // clear of the rounded corners
    } pictures[] = {
        {"Image/Accoosebg.png", 8},         {"Image/BetInfoMation.png", 14}, {"Image/huigu_3D.png", 12},
        {"Image/huigu_SSC.png", 12},        {"Image/shuoming_SSC.png", 16},  {"Image/ScrollWnd/bg.png", 16},
        {"Image/tishiMid.png", 0},          {"Image/prompt.png", 0},         {"Image/QiShuKuang.png", 4},
        {"Image/BetXinxiKuang_0.png", 6},   {"Image/BetXinxiKuang_1.png", 6}, {"Image/BetXinxiKuang_2.png", 6},
        {"Image/shanghaiImage/BetXinxiKuang.png", 6},
        // Its right half is drawn over its left half's end on the 3D pages.
        {"Image/QiTime.png", 10},
    };
    for (const Inside& pic : pictures) {
        Pixels px(pic.path);
        ASSERT_TRUE(px.Loaded()) << pic.path;
        int seeThrough = 0;
        for (int y = pic.inset; y < px.h - pic.inset; ++y)
            for (int x = pic.inset; x < px.w - pic.inset; ++x)
                seeThrough += px.Alpha(x, y) != 255;
        EXPECT_EQ(seeThrough, 0) << pic.path;
    }
}

TEST_F(GeneratedAssets, HistoryLeavesADarkPlateForThePageNumber)
{
    // The page number is drawn in white at page (500..505, 567), that is
    // (130..135, 407) of the table at (370, 160), between the pager buttons
    // at page x 430..490 and 530: it needs a dark ground there.
    Pixels px("Image/huigu_3D.png");
    ASSERT_TRUE(px.Loaded());
    for (int x = 130; x < 150; x += 4)
        for (int y = 407; y < 425; y += 4)
            EXPECT_LT(px.Luma(x, y), 110) << x << "," << y;
    Size up = SizeOf(kAssets + "/Image/bt_HisPageup.png");
    EXPECT_LE(430 + up.w / 4, 492);
}

TEST_F(GeneratedAssets, TextsFallOnGroundsThatSetThemOff)
{
    // Where the client writes a text of a known colour over a picture, the
    // picture's ground there is dark under light texts and light under dark
    // ones. Areas are in the picture's own pixels.
    struct Ground
    {
        const char* path;
        int x, y, w, h;
        bool lightText; // true: the ground must be dark
        const char* what;
    } grounds[] = {
        {"Image/BG_3D_SSC.png", 800, 215, 150, 22, true, "the player's gold, white"},
        {"Image/BG_3D_SSC.png", 800, 268, 150, 14, true, "the last draw's issue, white"},
        {"Image/BG_3D_SSC.png", 720, 465, 250, 200, true, "the winners, white"},
        {"Image/BG_3D_SSC.png", 30, 280, 660, 380, false, "the bet area's labels, black"},
        {"Image/BG_MG.png", 740, 17, 150, 22, true, "the player's gold, white"},
        {"Image/BG_MG.png", 20, 280, 960, 375, false, "the rows, black"},
        {"Image/BG_MG.png", 445, 677, 20, 16, true, "the page number, white"},
        {"Image/BetInfoMation.png", 40, 60, 260, 45, false, "the notice, brown"},
        {"Image/QiShuKuang.png", 5, 4, 96, 18, false, "the issue or 预投, brown"},
        {"Image/OddsBG.png", 12, 5, 30, 16, true, "the digit's odds, white"},
        {"Image/Accoosebg.png", 5, 10, 440, 30, true, "the odds list, white"},
        {"Image/tishiMid.png", 5, 3, 100, 16, true, "a picker row, white"},
        {"Image/prompt.png", 5, 3, 100, 16, true, "the highlighted picker row, white"},
        {"Image/ScrollWnd/bg.png", 100, 12, 60, 30, true, "the list's issue, white"},
        {"Image/ScrollWnd/bg.png", 200, 72, 190, 22, false, "the closing texts, pure red"},
        {"Image/ScrollWnd/tishiMid.png", 30, 20, 480, 20, false, "a bet row, black"},
        {"Image/huigu_SSC.png", 15, 60, 270, 330, false, "the history rows, black"},
        {"Image/BetXinxiKuang_1.png", 8, 7, 530, 14, false, "the bet information, black"},
        {"Image/shanghaiImage/BetXinxiKuang.png", 3, 5, 550, 30, false, "the grid's bet text, black"},
    };
    for (const Ground& g : grounds) {
        Pixels px(g.path);
        ASSERT_TRUE(px.Loaded()) << g.path;
        long sum = 0;
        int n = 0;
        int worst = g.lightText ? 0 : 255;
        for (int y = g.y; y < g.y + g.h; ++y)
            for (int x = g.x; x < g.x + g.w; ++x) {
                int l = px.Luma(x, y);
                sum += l;
                ++n;
                worst = g.lightText ? std::max(worst, l) : std::min(worst, l);
            }
        ASSERT_GT(n, 0);
        if (g.lightText)
            EXPECT_LE(worst, 140) << g.path << ": " << g.what << " (mean " << sum / n << ")";
        else
            EXPECT_GE(worst, 150) << g.path << ": " << g.what << " (mean " << sum / n << ")";
    }
}

TEST_F(GeneratedAssets, ScrollMarkersTileWithoutSeams)
{
    // The scroll area repeats the marker picture down the marker and cuts
    // the last copy short: every row must be the same for that to look whole.
    for (const char* path : {"Image/ScrollWnd/srcoll.png", "Image/ScrollWnd/srcoll2.png"}) {
        Pixels px(path);
        ASSERT_TRUE(px.Loaded()) << path;
        int differing = 0;
        for (int y = 1; y < px.h; ++y)
            for (int x = 0; x < px.w; ++x)
                differing += px.At(x, y) != px.At(x, 0);
        EXPECT_EQ(differing, 0) << path;
        EXPECT_EQ(px.Alpha(px.w / 2, 0), 255) << path;
    }
}

TEST_F(GeneratedAssets, MyGuessesPicturesFitTheirColumns)
{
    // A claimed row shows the right half of lingjiangType.png at (883, y - 12),
    // where an unclaimed won row shows bt_AcceptPrize at (883, 268 + 39 i):
    // the one takes the other's place exactly.
    Size claim = SizeOf(kAssets + "/Image/lingjiangType.png");
    Size button = SizeOf(kAssets + "/Image/bt_AcceptPrize.png");
    EXPECT_EQ(claim.w / 2, button.w / 4);
    EXPECT_EQ(claim.h, button.h);
    EXPECT_LE(883 + claim.w / 2, 996);
    EXPECT_LE(claim.h, 39);
    // The four tabs, 142 apart from x 5, do not overlap; the filters' halves
    // at x 66 and 196 end before the next filter and the query button at 290.
    Size tab = SizeOf(kAssets + "/Image/myguessTpye_3D.png");
    EXPECT_LE(tab.w / 2, 142);
    Size filter = SizeOf(kAssets + "/Image/choose.png");
    EXPECT_LE(66 + filter.w / 2, 196);
    EXPECT_LE(196 + filter.w / 2, 290);
    // The drawn digits of a five-digit row, 21 apart.
    EXPECT_LE(SizeOf(kAssets + "/Image/myguessRstball.png").w / 10, 21);
}
