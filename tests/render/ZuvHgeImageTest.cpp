// Images loaded from files under the data root, with the magenta conversion,
// and the placeholder that stands in for a file that cannot be read.
#include "tests/render/RenderTestSupport.h"

#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/MissingImageReport.h"
#include "platform/tablehost/render/ZuvHgeImage.h"
#include "gui/src/exception.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

using rendertest::ScratchDir;

namespace
{
    // Alpha is compared too. A keyed pixel is expected as 0, 0, 0, 0, so one that merely lost its
    // alpha and kept its magenta would not pass.
    bool SameColor(const gui::Color& c, int r, int g, int b, int a)
    {
        return c.r == r && c.g == g && c.b == b && c.a == a;
    }
}

// Gives each test a data root of its own. Files are written through dir.File("Image/...") and
// asked for as "Morvaleth/Image/...", which DataRoot maps onto that same folder.
class ZuvHgeImageTest : public ::testing::Test
{
protected:
    // Members are built before the constructor's body runs, so dir already has its path when the
    // root is pointed at it.
    ZuvHgeImageTest() : dir("images") { DataRoot::Set(dir.path.string()); }
    // The root is shared by the whole process. This body runs before dir is destroyed, so the root
    // does not stay on the scratch folder after the test.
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
    // The key looks at red, green and blue and ignores alpha: 0x80FF00FF matches as well as
    // 0xFFFF00FF, and both become 0 in all four parts.
    EXPECT_TRUE(SameColor(image.getPixel(0, 0), 0, 0, 0, 0));
    // Blue is 254 instead of 255, and that is enough to keep the pixel. The match is exact, with
    // no tolerance.
    EXPECT_TRUE(SameColor(image.getPixel(1, 0), 255, 0, 254, 255));
    EXPECT_TRUE(SameColor(image.getPixel(2, 0), 0x10, 0x20, 0x30, 255));
    EXPECT_TRUE(SameColor(image.getPixel(0, 1), 0, 0, 0, 0));
    // Pixels lie row by row, so (3, 1) in a picture 4 wide is entry 1 * 4 + 3 = 7, the blue one.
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
    // The flag governs both steps: with false the pixels stay as they are in the file and
    // getSprite gives null, so callers must not count on a sprite.
    EXPECT_EQ(image.getSprite(), nullptr);
}

TEST_F(ZuvHgeImageTest, MissingFileIsNamedOnceAndBecomesAPlaceholderOfKnownSize)
{
    // Reported names are remembered beyond a single image, so a name that another test had already
    // used up would print nothing here. Each test with a missing file picks its own names.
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
    // From here until EndSetUp a failed load is noted instead of printed. The images still become
    // placeholders at once, so callers can use them.
    MissingImageReport::BeginSetUp();
    {
        ZuvHgeImage a("Morvaleth/Image/none-a.png", true);
        ZuvHgeImage b("Morvaleth/Image/none-b.png", true);
        // The same name a second time. The summary counts names rather than images, so three
        // failed loads are summed up as 2.
        ZuvHgeImage again("Morvaleth/Image/none-a.png", true);
        EXPECT_TRUE(a.IsPlaceholder() && b.IsPlaceholder() && again.IsPlaceholder());
    }
    // The text is returned, not printed, and the caller decides where it goes. That is why the
    // captured output stays empty.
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
        // One image that loads is enough to change the form of the summary from the single line to
        // a warning for each missing file.
        ZuvHgeImage there("Morvaleth/Image/some-there.png", true);
        ZuvHgeImage gone2("Morvaleth/Image/some-gone2.png", true);
        EXPECT_FALSE(there.IsPlaceholder());
    }
    const std::string summary = MissingImageReport::EndSetUp();
    const std::string during = testing::internal::GetCapturedStderr();

    EXPECT_EQ(during, "");
    // The warnings follow one another in the order in which the images were asked for, with
    // nothing between or around them.
    EXPECT_EQ(summary, MissingImageReport::WarningOf("Morvaleth/Image/some-gone1.png") +
                           MissingImageReport::WarningOf("Morvaleth/Image/some-gone2.png"));
    // Each warning gives the name as asked for and the path it was mapped to, so a wrong data root
    // can be told from a missing file.
    EXPECT_NE(summary.find("warning: image Morvaleth/Image/some-gone1.png cannot be read (looked for " +
                           dir.File("Image/some-gone1.png") + ")"),
              std::string::npos)
        << summary;
    // The collecting has to end here, or the warnings of later loads would be held back as well.
    EXPECT_FALSE(MissingImageReport::InSetUp());
}

TEST_F(ZuvHgeImageTest, FileThatIsNotAPictureIsAPlaceholderToo)
{
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the image reads it.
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
    // The back-end is shared by all tests, so the number of textures is compared with what was
    // there before.
    size_t before = HgeSdl::Instance()->TextureCount();
    {
        ZuvHgeImage image("Morvaleth/Image/two.png", true);
        EXPECT_EQ(HgeSdl::Instance()->TextureCount(), before + 1);
    }
    EXPECT_EQ(HgeSdl::Instance()->TextureCount(), before);
}

TEST_F(ZuvHgeImageTest, ImagesOfOneFileShareOneDecodeEachWithItsOwnObject)
{
    std::vector<uint32_t> px = {0xFFFF00FFu, 0xFF102030u};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/shared.png"), 2, 1, px.data()));
    HgeSdl* hge = HgeSdl::Instance();
    unsigned long decodes = hge->DecodeCount();

    ZuvHgeImage a("Morvaleth/Image/shared.png", true);
    ZuvHgeImage b("Morvaleth/Image/shared.png", true);
    ZuvHgeImage raw("Morvaleth/Image/shared.png", false);
    // Three images cost two decodes, because decoded pixels are shared by file and by whether the
    // magenta was converted. a and b use the first set, raw the second.
    EXPECT_EQ(hge->DecodeCount(), decodes + 2); // keyed once, unkeyed once
    // Handles and sprites stay separate although the pixels are shared, so freeing or changing one
    // image does not touch the other's objects.
    EXPECT_NE(a.getTexture(), b.getTexture());
    EXPECT_NE(a.getSprite(), b.getSprite());
    EXPECT_TRUE(hge->SharePixels(a.getTexture(), b.getTexture()));
    EXPECT_FALSE(hge->SharePixels(a.getTexture(), raw.getTexture()));
    EXPECT_TRUE(SameColor(b.getPixel(0, 0), 0, 0, 0, 0));
    EXPECT_TRUE(SameColor(raw.getPixel(0, 0), 255, 0, 255, 255));

    // One SDL texture, uploaded once, for both; the canvas's textures go with it.
    rendertest::Canvas soft(8, 8);
    // Taken after the canvas is made and before the first request, so the difference counts just
    // the uploads for a and b.
    unsigned long uploads = hge->UploadCount();
    SDL_Texture* device = hge->GetSdlTexture(a.getTexture(), soft.renderer);
    ASSERT_NE(device, nullptr);
    // The SDL texture belongs to the shared pixels and not to the handle, so the second handle
    // gets the same pointer without another upload.
    EXPECT_EQ(hge->GetSdlTexture(b.getTexture(), soft.renderer), device);
    EXPECT_EQ(hge->UploadCount(), uploads + 1);
}

TEST_F(ZuvHgeImageTest, WriteGivesThatImageItsOwnPixelsAndLeavesTheFileAsItWas)
{
    std::vector<uint32_t> px = {0xFF0000FFu, 0xFF00FF00u};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/cow.png"), 2, 1, px.data()));
    HgeSdl* hge = HgeSdl::Instance();
    unsigned long decodes = hge->DecodeCount();
    {
        ZuvHgeImage a("Morvaleth/Image/cow.png", true);
        ZuvHgeImage b("Morvaleth/Image/cow.png", true);
        // The first write to shared pixels gives a its own copy, changes that copy and leaves the
        // shared set to b.
        a.putPixel(1, 0, gui::Color(1, 2, 3, 4));
        EXPECT_FALSE(hge->SharePixels(a.getTexture(), b.getTexture()));
        EXPECT_TRUE(SameColor(a.getPixel(1, 0), 1, 2, 3, 4));
        EXPECT_TRUE(SameColor(a.getPixel(0, 0), 0, 0, 255, 255)); // the rest copied
        EXPECT_TRUE(SameColor(b.getPixel(1, 0), 0, 255, 0, 255));

        // The last user of the file's pixels writes: a later image still gets the file.
        b.putPixel(0, 0, gui::Color(9, 9, 9, 9));
        ZuvHgeImage c("Morvaleth/Image/cow.png", true);
        EXPECT_TRUE(SameColor(c.getPixel(0, 0), 0, 0, 255, 255));
        EXPECT_TRUE(SameColor(b.getPixel(0, 0), 9, 9, 9, 9));
        EXPECT_FALSE(hge->SharePixels(b.getTexture(), c.getTexture()));
        // One decode served a and b, and the second was for c.
        EXPECT_EQ(hge->DecodeCount(), decodes + 2);
    }
    // Every image gone: the pixels went with them, the next image decodes afresh.
    ZuvHgeImage d("Morvaleth/Image/cow.png", true);
    EXPECT_EQ(hge->DecodeCount(), decodes + 3);
    EXPECT_TRUE(SameColor(d.getPixel(1, 0), 0, 255, 0, 255));
}

TEST_F(ZuvHgeImageTest, ColourKeyOnTheBackEndMatchesTheImageRules)
{
    // Unshared, shared and locked textures of the SDL back-end.
    HgeSdl* hge = HgeSdl::Install();
    HTEXTURE tex = hge->Texture_Create(2, 1);
    // The second argument false asks for a lock that may write, true for one that reads. The
    // pointer is good until Texture_Unlock.
    DWORD* p = hge->Texture_Lock(tex, false);
    p[0] = 0x80FF00FFu;
    p[1] = 0xFFFF00FEu;
    hge->Texture_Unlock(tex);
    {
        // With false the image does not own the texture, so the test frees it below, once the
        // image's block has ended.
        gui::HGEImage image(tex, false);
        ASSERT_NE(hge->Texture_Lock(tex, true), nullptr);
        // Keying needs the pixels for itself, so it refuses while even a reading lock is held. The
        // refusal leaves the pixels alone, and the same conversion works after the unlock.
        EXPECT_FALSE(hge->Texture_ApplyColorKey(tex)); // locked: the image's lock then fails
        EXPECT_THROW(image.convertToDisplayFormat(), gui::Exception);
        hge->Texture_Unlock(tex);
        image.convertToDisplayFormat();
        EXPECT_TRUE(SameColor(image.getPixel(0, 0), 0, 0, 0, 0));
        EXPECT_TRUE(SameColor(image.getPixel(1, 0), 255, 0, 254, 255));
        image.convertToDisplayFormat(); // twice changes nothing
        EXPECT_TRUE(SameColor(image.getPixel(1, 0), 255, 0, 254, 255));
    }
    hge->Texture_Free(tex);
    // A freed handle is answered with false, so the call recognises handles it no longer knows.
    EXPECT_FALSE(hge->Texture_ApplyColorKey(tex));

    // An unkeyed shared texture keyed later joins the keyed pixels of its file.
    std::vector<uint32_t> px = {0xFFFF00FFu};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/key.png"), 1, 1, px.data()));
    ZuvHgeImage keyed("Morvaleth/Image/key.png", true);
    ZuvHgeImage raw1("Morvaleth/Image/key.png", false);
    ZuvHgeImage raw2("Morvaleth/Image/key.png", false);
    EXPECT_TRUE(hge->SharePixels(raw1.getTexture(), raw2.getTexture()));
    // raw2 still uses the unkeyed pixels, so they must not be changed in place. raw1 moves over to
    // the set that keyed already holds, which saves a third copy.
    raw1.convertToDisplayFormat();
    EXPECT_TRUE(hge->SharePixels(raw1.getTexture(), keyed.getTexture()));
    EXPECT_TRUE(SameColor(raw2.getPixel(0, 0), 255, 0, 255, 255));
}

// A colour key after a write keys what was written: a texture made empty, a
// file's only image and an image that shared its file's keyed pixels, each
// written through the image and through a writable lock. Images of the file
// that nobody wrote keep sharing its keyed pixels.
TEST_F(ZuvHgeImageTest, ColourKeyAgainAfterAWriteTurnsTheWrittenMagentaTransparent)
{
    std::vector<uint32_t> px = {0xFFFF00FFu, 0xFF102030u};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/rekey.png"), 2, 1, px.data()));
    HgeSdl* hge = HgeSdl::Install();
    const struct
    {
        const char* name;
        bool throughLock; // else putPixel
    } writes[] = {{"putPixel", false}, {"writable lock", true}};
    // Both ways write pixel (1, 0), which is entry 1 of the first row. The lock uses alpha 0x80,
    // so the key has to ignore alpha here too. The ASSERT leaves just this lambda, not the whole
    // test.
    const auto writeMagenta = [&](gui::HGEImage& image, bool throughLock) {
        if (!throughLock) {
            image.putPixel(1, 0, gui::Color(255, 0, 255, 255));
            return;
        }
        DWORD* p = hge->Texture_Lock(image.getTexture(), false);
        ASSERT_NE(p, nullptr);
        p[1] = 0x80FF00FFu;
        hge->Texture_Unlock(image.getTexture());
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.name);
        {
            SCOPED_TRACE("made empty");
            gui::HGEImage made(hge->Texture_Create(2, 1), true);
            // Converting before the write matters: a back-end that remembers the texture as keyed
            // has to forget it on a write, or the second conversion would be skipped and the
            // magenta would stay.
            made.convertToDisplayFormat();
            writeMagenta(made, write.throughLock);
            made.convertToDisplayFormat();
            EXPECT_TRUE(SameColor(made.getPixel(1, 0), 0, 0, 0, 0));
        }
        {
            SCOPED_TRACE("the file's only image");
            ZuvHgeImage alone("Morvaleth/Image/rekey.png", true);
            writeMagenta(alone, write.throughLock);
            alone.convertToDisplayFormat();
            // This pixel was keyed when the file was loaded, and it has to come through the write
            // and the second conversion unchanged.
            EXPECT_TRUE(SameColor(alone.getPixel(0, 0), 0, 0, 0, 0));
            EXPECT_TRUE(SameColor(alone.getPixel(1, 0), 0, 0, 0, 0));
        }
        {
            SCOPED_TRACE("one of the file's shared images");
            ZuvHgeImage written("Morvaleth/Image/rekey.png", true);
            ZuvHgeImage other("Morvaleth/Image/rekey.png", true);
            writeMagenta(written, write.throughLock);
            written.convertToDisplayFormat();
            EXPECT_TRUE(SameColor(written.getPixel(1, 0), 0, 0, 0, 0));
            EXPECT_TRUE(SameColor(other.getPixel(1, 0), 0x10, 0x20, 0x30, 255));
            // Made after the write, so it shows which pixels the file now stands for: those that
            // other still uses, not the ones written.
            ZuvHgeImage third("Morvaleth/Image/rekey.png", true);
            // Converting shared pixels that are keyed already must change nothing. A copy made
            // here would part other from third.
            other.convertToDisplayFormat();
            EXPECT_TRUE(hge->SharePixels(other.getTexture(), third.getTexture()));
            EXPECT_FALSE(hge->SharePixels(written.getTexture(), third.getTexture()));
        }
    }
}

TEST_F(ZuvHgeImageTest, FilePixelsAreKeptOnceOnceTheSdlTextureHoldsThem)
{
    std::vector<uint32_t> px(40 * 10, 0xFF336699u);
    px[0] = 0xFFFF00FFu;
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/once.png"), 40, 10, px.data()));
    HgeSdl* hge = HgeSdl::Instance();
    // Declared outside the block below, so the renderer outlives the images whose textures are
    // uploaded to it.
    rendertest::Canvas soft(8, 8);   // a software renderer for uploads
    SDL_Renderer* renderer = soft.renderer;
    // 400 pixels of 4 bytes make 1600. a and b share one set, so this is what the file's pixels
    // take for both together.
    const size_t bytes = 40 * 10 * 4;
    {
        ZuvHgeImage a("Morvaleth/Image/once.png", true);
        ZuvHgeImage b("Morvaleth/Image/once.png", true);
        HTEXTURE made = hge->Texture_Create(40, 10); // no file behind it: always kept
        const size_t before = hge->CpuPixelBytes();
        ASSERT_NE(hge->GetSdlTexture(a.getTexture(), renderer), nullptr);
        ASSERT_NE(hge->GetSdlTexture(made, renderer), nullptr);
        // Both textures were uploaded, yet the total falls by one set of 1600 bytes. The file can
        // supply its pixels again, while made has no other source and keeps its own.
        EXPECT_EQ(hge->CpuPixelBytes(), before - bytes);

        // A read brings the pixels back from the file, keyed as before.
        EXPECT_TRUE(SameColor(b.getPixel(0, 0), 0, 0, 0, 0));
        EXPECT_TRUE(SameColor(b.getPixel(39, 9), 0x33, 0x66, 0x99, 255));
        EXPECT_EQ(hge->CpuPixelBytes(), before);

        // A written image keeps its own pixels after its upload.
        unsigned long uploads = hge->UploadCount();
        b.putPixel(1, 0, gui::Color(1, 2, 3, 255));
        ASSERT_NE(hge->GetSdlTexture(b.getTexture(), renderer), nullptr);
        ASSERT_NE(hge->GetSdlTexture(a.getTexture(), renderer), nullptr);
        // b left the shared pixels with its write and needs an SDL texture of its own. The one
        // from the first upload still fits a and is used again.
        EXPECT_EQ(hge->UploadCount(), uploads + 1); // a's SDL texture stayed as it was
        EXPECT_TRUE(SameColor(b.getPixel(1, 0), 1, 2, 3, 255));
        EXPECT_TRUE(SameColor(a.getPixel(1, 0), 0x33, 0x66, 0x99, 255));

        // A new renderer gets them again from the file.
        ASSERT_NE(hge->GetSdlTexture(a.getTexture(), renderer), nullptr); // the read above put them back
        // After this the pixels of a are neither in memory nor in an SDL texture, so the next
        // request has to go back to the file.
        hge->DropDeviceTextures();
        uploads = hge->UploadCount();
        ASSERT_NE(hge->GetSdlTexture(a.getTexture(), renderer), nullptr);
        EXPECT_EQ(hge->UploadCount(), uploads + 1);

        // The file gone: nothing pretends to have its pixels.
        std::filesystem::remove(dir.File("Image/once.png"));
        // The last upload released the pixels in memory and the file is gone, so a read has to
        // fail loudly instead of returning made-up colours.
        EXPECT_THROW(a.getPixel(0, 0), gui::Exception);
        hge->DropDeviceTextures();
        // With the SDL texture dropped as well there is nothing to upload, and the answer is null.
        // Callers that draw have to expect that.
        EXPECT_EQ(hge->GetSdlTexture(a.getTexture(), renderer), nullptr);
        hge->Texture_Free(made);
    }
}

TEST(DataRootTest, NamesAreMappedOntoTheRoot)
{
    // The slash at the end is taken off, or the names below would come out with two slashes in a
    // row.
    DataRoot::Set("/data/game/");
    // The leading Morvaleth stands for the root itself and is replaced by it, whatever the real
    // folder is called.
    EXPECT_EQ(DataRoot::Resolve("Morvaleth/Image/a.png"), "/data/game/Image/a.png");
    EXPECT_EQ(DataRoot::Resolve("Morvaleth\\Image\\ScrollWnd\\bg.png"), "/data/game/Image/ScrollWnd/bg.png");
    EXPECT_EQ(DataRoot::Resolve("/abs/file.png"), "/abs/file.png");
    // A relative name that does not start with Morvaleth is taken from the folder above the root:
    // /data/game gives /data/other/x.txt.
    EXPECT_EQ(DataRoot::Resolve("other/x.txt"), "/data/other/x.txt");
    DataRoot::Set("");
    {
        // Either the data folder itself or the folder that holds Morvaleth/.
        ScratchDir dir("root");
        std::filesystem::create_directories(dir.path / "Morvaleth" / "Image");
        // Given the folder that holds Morvaleth, Set goes one level down. Given Morvaleth itself,
        // it stays there, so both forms lead to the same root.
        DataRoot::Set(dir.path.string());
        EXPECT_EQ(DataRoot::Get(), (dir.path / "Morvaleth").string());
        DataRoot::Set((dir.path / "Morvaleth").string());
        EXPECT_EQ(DataRoot::Get(), (dir.path / "Morvaleth").string());
        DataRoot::Set("");
    }
    // By default: Morvaleth/ beside the executable.
    std::string root = DataRoot::Get();
    // "/Morvaleth" has 10 characters, so this compares the end of the path and leaves the
    // executable's own folder open.
    EXPECT_EQ(root.substr(root.size() - 10), "/Morvaleth");
    EXPECT_EQ(DataRoot::Resolve("Morvaleth/config/backmusic.xml"), root + "/config/backmusic.xml");
}
