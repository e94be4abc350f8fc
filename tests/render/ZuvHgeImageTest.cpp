// Images loaded from files under the data root, with the magenta conversion,
// and the placeholder that stands in for a file that cannot be read.
#include "tests/render/RenderTestSupport.h"

#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/MissingImageReport.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

using rendertest::ScratchDir;

namespace
{
    bool SameColor(const gui::Color& c, int r, int g, int b, int a)
    {
        return c.r == r && c.g == g && c.b == b && c.a == a;
    }
}

class ZuvHgeImageTest : public ::testing::Test
{
protected:
    ZuvHgeImageTest() : dir("images") { DataRoot::Set(dir.path.string()); }
    ~ZuvHgeImageTest() override { DataRoot::Set(""); }
    ScratchDir dir;
};

TEST_F(ZuvHgeImageTest, PngIsLoadedWithItsSizeAndMagentaTurnsTransparent)
{
    // 4 x 2: magenta of alpha 128, an almost-magenta, two plain pixels.
    std::vector<uint32_t> px = {0x80FF00FFu, 0xFFFF00FEu, 0xFF102030u, 0xFFFFFFFFu,
                                0xFFFF00FFu, 0x00000000u, 0xFF00FF00u, 0xFF0000FFu};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/test.png"), 4, 2, px.data()));

    ZuvHgeImage image("Morvaleth/Image/test.png", true);
    EXPECT_FALSE(image.IsPlaceholder());
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_TRUE(SameColor(image.getPixel(0, 0), 0, 0, 0, 0));
    EXPECT_TRUE(SameColor(image.getPixel(1, 0), 255, 0, 254, 255));
    EXPECT_TRUE(SameColor(image.getPixel(2, 0), 0x10, 0x20, 0x30, 255));
    EXPECT_TRUE(SameColor(image.getPixel(0, 1), 0, 0, 0, 0));
    EXPECT_TRUE(SameColor(image.getPixel(3, 1), 0, 0, 255, 255));
    ASSERT_NE(image.getSprite(), nullptr);
    EXPECT_FLOAT_EQ(image.getSprite()->GetWidth(), 4.0f);
    EXPECT_FLOAT_EQ(image.getSprite()->GetHeight(), 2.0f);
}

TEST_F(ZuvHgeImageTest, WithoutConversionMagentaStaysAndNoSpriteIsMade)
{
    std::vector<uint32_t> px = {0xFFFF00FFu};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/one.png"), 1, 1, px.data()));
    ZuvHgeImage image("Morvaleth/Image/one.png", false);
    EXPECT_TRUE(SameColor(image.getPixel(0, 0), 255, 0, 255, 255));
    EXPECT_EQ(image.getSprite(), nullptr);
}

TEST_F(ZuvHgeImageTest, MissingFileIsNamedOnceAndBecomesAPlaceholderOfKnownSize)
{
    testing::internal::CaptureStderr();
    ZuvHgeImage first("Morvaleth/Image/nothere.png", true);
    ZuvHgeImage second("Morvaleth/Image/nothere.png", true);
    std::string said = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(first.IsPlaceholder());
    EXPECT_EQ(first.getWidth(), ZuvHgeImage::kPlaceholderWidth);
    EXPECT_EQ(first.getHeight(), ZuvHgeImage::kPlaceholderHeight);
    EXPECT_EQ(second.getWidth(), ZuvHgeImage::kPlaceholderWidth);
    EXPECT_NE(said.find("Morvaleth/Image/nothere.png"), std::string::npos) << said;
    EXPECT_NE(said.find("placeholder"), std::string::npos) << said;
    // Named once although two images asked for it.
    size_t first_at = said.find("warning");
    ASSERT_NE(first_at, std::string::npos);
    EXPECT_EQ(said.find("warning", first_at + 1), std::string::npos) << said;

    // Visible: opaque and not transparent magenta.
    gui::Color c = first.getPixel(10, 10);
    EXPECT_EQ(c.a, 255);
    EXPECT_FALSE(c.r == 255 && c.g == 0 && c.b == 255);
}

// During the set-up the loads are collected: a data folder without any of the
// images is summed up in one line, a folder that lacks only some keeps the
// warning for each of those.
TEST_F(ZuvHgeImageTest, SetUpWithoutAnyImageIsSaidInOneLine)
{
    testing::internal::CaptureStderr();
    MissingImageReport::BeginSetUp();
    {
        ZuvHgeImage a("Morvaleth/Image/none-a.png", true);
        ZuvHgeImage b("Morvaleth/Image/none-b.png", true);
        ZuvHgeImage again("Morvaleth/Image/none-a.png", true);
        EXPECT_TRUE(a.IsPlaceholder() && b.IsPlaceholder() && again.IsPlaceholder());
    }
    const std::string summary = MissingImageReport::EndSetUp();
    ZuvHgeImage later("Morvaleth/Image/none-b.png", true);   // already accounted for
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(summary, dir.path.string() + ": none of the 2 images is there; make run generates them\n");
    EXPECT_EQ(said, "");
}

TEST_F(ZuvHgeImageTest, SetUpWithSomeImagesWarnsOfEachMissingOne)
{
    std::vector<uint32_t> px = {0xFF000000u};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/some-there.png"), 1, 1, px.data()));
    testing::internal::CaptureStderr();
    MissingImageReport::BeginSetUp();
    {
        ZuvHgeImage gone1("Morvaleth/Image/some-gone1.png", true);
        ZuvHgeImage there("Morvaleth/Image/some-there.png", true);
        ZuvHgeImage gone2("Morvaleth/Image/some-gone2.png", true);
        EXPECT_FALSE(there.IsPlaceholder());
    }
    const std::string summary = MissingImageReport::EndSetUp();
    const std::string during = testing::internal::GetCapturedStderr();

    EXPECT_EQ(during, "");
    EXPECT_EQ(summary, MissingImageReport::WarningOf("Morvaleth/Image/some-gone1.png") +
                           MissingImageReport::WarningOf("Morvaleth/Image/some-gone2.png"));
    EXPECT_NE(summary.find("warning: image Morvaleth/Image/some-gone1.png cannot be read (looked for " +
                           dir.File("Image/some-gone1.png") + ")"),
              std::string::npos)
        << summary;
    EXPECT_FALSE(MissingImageReport::InSetUp());
}

TEST_F(ZuvHgeImageTest, FileThatIsNotAPictureIsAPlaceholderToo)
{
    std::ofstream(dir.File("Image/broken.png")) << "not a png";
    testing::internal::CaptureStderr();
    ZuvHgeImage image("Morvaleth/Image/broken.png", true);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(image.IsPlaceholder());
    EXPECT_NE(said.find("broken.png"), std::string::npos);
}

TEST_F(ZuvHgeImageTest, FreeingTheImageFreesItsTexture)
{
    std::vector<uint32_t> px = {0xFF000000u, 0xFF000000u};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/two.png"), 2, 1, px.data()));
    size_t before = HgeSdl::Instance()->TextureCount();
    {
        ZuvHgeImage image("Morvaleth/Image/two.png", true);
        EXPECT_EQ(HgeSdl::Instance()->TextureCount(), before + 1);
    }
    EXPECT_EQ(HgeSdl::Instance()->TextureCount(), before);
}

TEST(DataRootTest, NamesAreMappedOntoTheRoot)
{
    DataRoot::Set("/data/game/");
    EXPECT_EQ(DataRoot::Resolve("Morvaleth/Image/a.png"), "/data/game/Image/a.png");
    EXPECT_EQ(DataRoot::Resolve("Morvaleth\\Image\\ScrollWnd\\bg.png"), "/data/game/Image/ScrollWnd/bg.png");
    EXPECT_EQ(DataRoot::Resolve("/abs/file.png"), "/abs/file.png");
    EXPECT_EQ(DataRoot::Resolve("other/x.txt"), "/data/other/x.txt");
    DataRoot::Set("");
    {
        // Either the data folder itself or the folder that holds Morvaleth/.
        ScratchDir dir("root");
        std::filesystem::create_directories(dir.path / "Morvaleth" / "Image");
        DataRoot::Set(dir.path.string());
        EXPECT_EQ(DataRoot::Get(), (dir.path / "Morvaleth").string());
        DataRoot::Set((dir.path / "Morvaleth").string());
        EXPECT_EQ(DataRoot::Get(), (dir.path / "Morvaleth").string());
        DataRoot::Set("");
    }
    // By default: Morvaleth/ beside the executable.
    std::string root = DataRoot::Get();
    EXPECT_EQ(root.substr(root.size() - 10), "/Morvaleth");
    EXPECT_EQ(DataRoot::Resolve("Morvaleth/config/backmusic.xml"), root + "/config/backmusic.xml");
}
