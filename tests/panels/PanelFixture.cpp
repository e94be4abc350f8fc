/*
 * Replaces the panels' image loading with images that know only their path and size, and records
 * what is drawn with them. AssetScope installs Create as the image hook; Create logs the path,
 * asks SizeOf for the dimensions and returns a SizedImage. When such an image is drawn, Surface
 * stores an ImageDraw with the hot spot of that moment and then passes the call on to
 * RecordingGraphics. The path log is one list for the whole process, so an AssetScope has to exist
 * before images are loaded, and its constructor empties the log.
 */
#include "tests/panels/PanelFixture.h"

#include <map>

namespace paneltest
{
    namespace
    {
        // A function-local static, built on first use and kept between tests.
        std::vector<std::string>& Paths()
        {
            static std::vector<std::string> paths;
            return paths;
        }

        ZuvHgeImage* Create(const std::string& path)
        {
            Paths().push_back(path);
            int w = 0;
            int h = 0;
            SizeOf(path, w, h);
            return new SizedImage(path, w, h);
        }

        // Gives the file name after the last slash, or the whole string if there is none.
        std::string Base(const std::string& path)
        {
            const size_t slash = path.rfind('/');
            return slash == std::string::npos ? path : path.substr(slash + 1);
        }
    }

    // The base class finds no such file and stands in its placeholder (said
    // once for all sized images); only the size matters here.
    SizedImage::SizedImage(const std::string& path, int width, int height)
        : ZuvHgeImage("test-only/sized-image.png", false), mSizedPath(path), mWidth(width), mHeight(height)
    {
    }

    // The rules are tried in order: help pages by prefix, tab strips by prefix, then the table by
    // exact file name, and finally 100 x 40 for a name not listed.
    void SizeOf(const std::string& path, int& width, int& height)
    {
        // The digit strips must have widths divisible by ten, since tests take a tenth as the
        // glyph width: 220 gives 22, 180 gives 18.
        static const std::map<std::string, std::pair<int, int>> sizes = {
            {"BG_3D_SSC.png", {1000, 700}}, {"BG_MG.png", {1000, 700}},
            {"LOGO_3D.png", {150, 60}}, {"LOGO_SSC.png", {150, 60}}, {"LOGO_ZUVSSC.png", {150, 60}},
            {"LOGO_SHSSL.png", {150, 60}}, {"BT_Time_3D.png", {520, 85}}, {"BT_Time_SSC.png", {520, 85}},
            {"BT_Time_ZUVSSC.png", {520, 85}}, {"BT_Time_SHSSC.png", {520, 85}}, {"QiTime.png", {680, 40}},
            {"LessTime.png", {180, 40}}, {"countdownnum.png", {180, 32}}, {"LessTimeNum.png", {200, 30}},
            {"QuTimeNum.png", {220, 34}}, {"Ball_red.png", {410, 41}}, {"Ball_white.png", {410, 41}},
            {"LotteryNum.png", {41, 41}}, {"bt_da.png", {204, 30}}, {"bt_xiao.png", {204, 30}},
            {"bt_dan.png", {204, 30}}, {"bt_shuan.png", {204, 30}}, {"bt_zhi.png", {204, 30}},
            {"bt_he.png", {204, 30}}, {"bt_quxiao.png", {204, 30}}, {"qiang.png", {270, 36}},
            {"zhong.png", {270, 36}}, {"hou.png", {270, 36}}, {"Betcount.png", {50, 28}},
            {"OddsBG.png", {54, 44}}, {"BetXinxiKuang_0.png", {180, 30}}, {"BetXinxiKuang_1.png", {550, 30}},
            {"BetXinxiKuang_2.png", {560, 50}}, {"Accoosebg.png", {450, 50}}, {"BetXinxiKuang.png", {560, 40}},
            {"daxiaoIndex.png", {540, 38}}, {"zhushi.png", {350, 100}},
        };
        const std::string base = Base(path);
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (base.rfind("shuoming", 0) == 0)
        {
            width = 960;
            height = 660;
            return;
        }
        // The time bars also begin with BT_ but have their own sizes in the table, so they are
        // excluded. The match is case-sensitive, so bt_da.png goes to the table too. The full path
        // decides the width, because both folders hold strips of the same name.
        if (base.rfind("BT_", 0) == 0 && base.rfind("BT_Time", 0) != 0)
        {
            // Bet-tab strips: six under shanghaiImage/, five of Pai Lie San under Image/.
            width = path.find("shanghaiImage/") != std::string::npos ? 324 : 375;
            height = 56;
            return;
        }
        auto it = sizes.find(base);
        if (it == sizes.end())
        {
            width = 100;
            height = 40;
            return;
        }
        width = it->second.first;
        height = it->second.second;
    }

    const std::vector<std::string>& CreatedPaths() { return Paths(); }
    void ClearCreatedPaths() { Paths().clear(); }

    AssetScope::AssetScope()
    {
        // Only createImage is replaced; the other hooks keep their default values.
        panels::AssetHooks hooks;
        hooks.createImage = Create;
        panels::SetAssetHooks(hooks);
        ClearCreatedPaths();
    }

    // The log is left as it is, and the next AssetScope clears it. No earlier hooks are saved
    // here, so scopes should not be nested.
    AssetScope::~AssetScope() { panels::ResetAssetHooks(); }

    namespace
    {
        // Copies the hot spot instead of reading it later, because a strip is drawn many times and
        // its hot spot can change between calls. A null image gives an entry with an empty path.
        ImageDraw Describe(const gui::Image* image)
        {
            ImageDraw d;
            d.image = image;
            if (const auto* z = dynamic_cast<const ZuvHgeImage*>(image))
            {
                const auto* sized = dynamic_cast<const SizedImage*>(image);
                d.path = sized ? sized->Path() : z->GetPath();
                d.hotX = z->GetHotSpotX();
                d.hotY = z->GetHotSpotY();
            }
            return d;
        }
    }

    void Surface::drawImage(const gui::Image* image, int x, int y, bool useHotSpot)
    {
        ImageDraw d = Describe(image);
        d.x = static_cast<float>(x);
        d.y = static_cast<float>(y);
        // A whole-image draw leaves part false and the size and source fields at 0.
        images.push_back(d);
        testsupport::RecordingGraphics::drawImage(image, x, y, useHotSpot);
    }

    void Surface::drawImage(const gui::Image* image, float x, float y, int width, int height, int srcX, int srcY,
                            bool useHotSpot)
    {
        ImageDraw d = Describe(image);
        d.part = true;
        d.x = x;
        d.y = y;
        d.width = width;
        d.height = height;
        d.srcX = srcX;
        d.srcY = srcY;
        images.push_back(d);
        testsupport::RecordingGraphics::drawImage(image, x, y, width, height, srcX, srcY, useHotSpot);
    }

    std::vector<ImageDraw> Surface::of(const std::string& path) const
    {
        std::vector<ImageDraw> found;
        for (const ImageDraw& d : images)
            if (d.path == path)
                found.push_back(d);
        return found;
    }

    // Matches by pointer, so two images loaded from the same path are kept apart, which the search
    // by path cannot do.
    std::vector<ImageDraw> Surface::of(const gui::Image* image) const
    {
        std::vector<ImageDraw> found;
        for (const ImageDraw& d : images)
            if (d.image == image)
                found.push_back(d);
        return found;
    }
}
