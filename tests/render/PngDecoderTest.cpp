// PNG files of every kind read exactly as SDL2_image reads them: the common
// kind by the direct decoder, the rest by SDL2_image itself; the files named
// decoded ahead on worker threads; a decode that runs out of memory.
#include "tests/render/RenderTestSupport.h"

#include "platform/hge/sdl/HgeSdl.h"
#include "platform/hge/sdl/ImageAllocationLimit.h"
#include "platform/hge/sdl/PngDecoder.h"
#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/MissingImageReport.h"
#include "platform/tablehost/render/ZuvHgeImage.h"
#include "tests/support/ClaimingImage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <gtest/gtest.h>
#include <png.h>
#include <vector>

using rendertest::ScratchDir;

namespace
{
    struct Kind
    {
        const char* name;
        int type;
        int depth;
        bool transparency; // a tRNS chunk
        bool interlaced;
        bool direct;       // read by the direct decoder
    };

    // A 7 x 5 picture of the kind, every sample different from its neighbours.
    bool WriteKind(const std::string& file, const Kind& kind, int width = 7, int height = 5)
    {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        FILE* out = std::fopen(file.c_str(), "wb");
        if (!out)
            return false;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, out);
        png_set_IHDR(png, info, width, height, kind.depth, kind.type,
                     kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (kind.type == PNG_COLOR_TYPE_PALETTE) {
            png_color palette[16];
            for (int i = 0; i < 16; ++i)
                palette[i] = png_color{static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9),
                                       static_cast<png_byte>(i * 5)};
            png_set_PLTE(png, info, palette, 16);
        }
        if (kind.transparency) {
            png_byte alphas[3] = {0, 128, 200};
            png_color_16 key{};
            key.red = 16;
            key.green = 246;
            key.blue = 5;
            key.gray = 3;
            png_set_tRNS(png, info, alphas, kind.type == PNG_COLOR_TYPE_PALETTE ? 3 : 0, &key);
        }
        png_write_info(png, info);
        const int channels = png_get_channels(png, info);
        const int bytes = kind.depth == 16 ? 2 : 1;
        std::vector<png_byte> storage(static_cast<size_t>(width * height * channels * bytes));
        for (size_t i = 0; i < storage.size(); ++i)
            storage[i] = static_cast<png_byte>(kind.type == PNG_COLOR_TYPE_PALETTE ? i % 16 : (i * 37 + 11) % 256);
        if (kind.type == PNG_COLOR_TYPE_RGBA && kind.depth == 8)
            storage[3] = 0; // one pixel fully transparent
        std::vector<png_bytep> rows(height);
        for (int y = 0; y < height; ++y)
            rows[y] = storage.data() + static_cast<size_t>(y * width * channels * bytes);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return true;
    }

    // The pixels as SDL2_image gives them, converted to ARGB8888.
    std::vector<uint32_t> SdlPixels(const std::string& file, int& width, int& height)
    {
        std::vector<uint32_t> pixels;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded)
            return pixels;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!argb)
            return pixels;
        width = argb->w;
        height = argb->h;
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                pixels.push_back(static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]);
        SDL_FreeSurface(argb);
        return pixels;
    }
}

class PngDecoderTest : public ::testing::Test
{
protected:
    PngDecoderTest() : dir("png") { DataRoot::Set(dir.path.string()); }
    ~PngDecoderTest() override { DataRoot::Set(""); }
    ScratchDir dir;
};

TEST_F(PngDecoderTest, EveryKindOfFileGivesTheTexturePixelsThatSdlImageGives)
{
    const Kind kinds[] = {
        {"rgba8", PNG_COLOR_TYPE_RGBA, 8, false, false, true},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false, true},
        {"rgba8-interlaced", PNG_COLOR_TYPE_RGBA, 8, false, true, true},
        {"rgb8-trns", PNG_COLOR_TYPE_RGB, 8, true, false, false},
        {"rgba16", PNG_COLOR_TYPE_RGBA, 16, false, false, false},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16, false, false, false},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false, false},
        {"palette-trns", PNG_COLOR_TYPE_PALETTE, 8, true, false, false},
        {"palette4", PNG_COLOR_TYPE_PALETTE, 4, false, false, false},
        {"gray8", PNG_COLOR_TYPE_GRAY, 8, false, false, false},
        {"gray8-trns", PNG_COLOR_TYPE_GRAY, 8, true, false, false},
        {"gray-alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, false},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string name = std::string("Image/") + kind.name + ".png";
        ASSERT_TRUE(WriteKind(dir.File(name), kind));
        int width = 0;
        int height = 0;
        std::vector<uint32_t> expected = SdlPixels(dir.File(name), width, height);
        ASSERT_EQ(expected.size(), 35u);

        PngDecoder::Picture direct = PngDecoder::Decode(dir.File(name));
        EXPECT_EQ(direct.pixels != nullptr, kind.direct);
        EXPECT_EQ(direct.result, kind.direct ? PngDecoder::Result::Decoded : PngDecoder::Result::LeftToSdlImage);

        ZuvHgeImage image("Morvaleth/" + name, false);
        ASSERT_FALSE(image.IsPlaceholder());
        ASSERT_EQ(image.getWidth(), width);
        ASSERT_EQ(image.getHeight(), height);
        HgeSdl* hge = HgeSdl::Instance();
        DWORD* got = hge->Texture_Lock(image.getTexture(), true);
        ASSERT_NE(got, nullptr);
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(got[i], expected[i]) << "pixel " << i;
        hge->Texture_Unlock(image.getTexture());
    }
}

// Damaged PNGs are refused: SDL2_image, which reads them with the same
// libpng, fails on them too. Files that are no PNG are refused as well: no
// picture of the game is anything else.
TEST_F(PngDecoderTest, DamagedOrForeignFilesAreNotDecodedHere)
{
    using Result = PngDecoder::Result;
    const Kind rgba{"rgba8", PNG_COLOR_TYPE_RGBA, 8, false, false, true};
    ASSERT_TRUE(WriteKind(dir.File("Image/whole.png"), rgba));
    std::ifstream in(dir.File("Image/whole.png"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 60u);
    const struct
    {
        const char* name;
        std::string content;
        const char* why;
    } cases[] = {
        {"cut-in-data.png", bytes.substr(0, bytes.size() - 20), "a damaged PNG picture"},
        {"cut-in-header.png", bytes.substr(0, 20), "a damaged PNG picture"},
        {"signature-only.png", bytes.substr(0, 8), "a damaged PNG picture"},
        {"not-a-png.png", "GIF89a and then nothing much", "not a PNG picture"},
        {"empty.png", "", "not a PNG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir.File(std::string("Image/") + c.name), std::ios::binary) << c.content;
        PngDecoder::Picture file = PngDecoder::Decode(dir.File(std::string("Image/") + c.name));
        EXPECT_EQ(file.pixels, nullptr);
        EXPECT_EQ(file.result, Result::Refused);
        EXPECT_EQ(file.why, c.why);
        PngDecoder::Picture memory = PngDecoder::Decode(c.content.data(), c.content.size());
        EXPECT_EQ(memory.pixels, nullptr);
        EXPECT_EQ(memory.result, Result::Refused);
        EXPECT_EQ(memory.why, c.why);
    }
    PngDecoder::Picture none = PngDecoder::Decode(dir.File("Image/there-is-none.png"));
    EXPECT_EQ(none.pixels, nullptr);
    EXPECT_EQ(none.result, Result::Refused);
    EXPECT_EQ(none.why, ""); // nothing there: nothing more to say
    PngDecoder::Picture whole = PngDecoder::Decode(dir.File("Image/whole.png"));
    ASSERT_NE(whole.pixels, nullptr);
    EXPECT_EQ(whole.result, Result::Decoded);
    PngDecoder::Picture wholeInMemory = PngDecoder::Decode(bytes.data(), bytes.size());
    ASSERT_NE(wholeInMemory.pixels, nullptr);
    EXPECT_EQ(wholeInMemory.result, Result::Decoded);
    ASSERT_EQ(wholeInMemory.width * wholeInMemory.height, 35);
    EXPECT_TRUE(std::equal(whole.pixels.get(), whole.pixels.get() + 35, wholeInMemory.pixels.get()));
}

// A PNG of a few dozen bytes whose header claims more than the limit (8192)
// on a side is refused before any pixel is allocated, by this decoder or by
// SDL2_image (which would allocate and clear the whole claimed picture and
// only then find the rows missing); the load is the placeholder with its one
// warning. At the limit, the common kind reaches the allocation of its pixels
// and a palette is read by SDL2_image, as before.
TEST_F(PngDecoderTest, HeaderClaimingMoreThanTheLimitIsRefusedBeforeEitherDecoderAllocates)
{
    using testsupport::kPngPalette;
    using testsupport::kPngRgb;
    using testsupport::kPngRgba;
    enum class Expect
    {
        Refused,     // neither decoder allocates
        Allocates,   // the direct decoder reaches the allocation of the pixels
        Checked,     // left to SDL2_image once all its data is there: it is not
    };
    const struct
    {
        const char* name;
        uint32_t width;
        uint32_t height;
        int type;
        Expect expect;
    } cases[] = {
        {"wider.png", 8193, 16, kPngRgb, Expect::Refused},
        {"taller.png", 16, 8193, kPngRgba, Expect::Refused},
        {"both.png", 30000, 30000, kPngRgb, Expect::Refused},
        {"most-a-header-says.png", 65535, 65535, kPngRgba, Expect::Refused},
        {"palette-over.png", 30000, 30000, kPngPalette, Expect::Refused},
        {"palette-wider.png", 8193, 16, kPngPalette, Expect::Refused},
        {"at-the-limit.png", 8192, 8192, kPngRgb, Expect::Allocates},
        {"palette-at-the-limit.png", 8192, 8192, kPngPalette, Expect::Checked},
    };
    std::filesystem::create_directories(dir.path / "Image");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File(std::string("Image/") + c.name);
        ASSERT_TRUE(testsupport::WriteClaimingPng(file, c.width, c.height, c.type));
        ASSERT_LT(std::filesystem::file_size(file), 100u);
        const size_t claimedPixels = static_cast<size_t>(c.width) * c.height;

        // Where the direct decoder would allocate the pixels, it throws (a
        // refused file never gets there: the failure stays unused).
        PngDecoder::InjectAllocationFailure(file);
        if (c.expect == Expect::Allocates) {
            EXPECT_THROW(PngDecoder::Decode(file), std::bad_alloc);
        } else {
            PngDecoder::Picture picture;
            EXPECT_NO_THROW(picture = PngDecoder::Decode(file));
            EXPECT_EQ(picture.pixels, nullptr);
            EXPECT_EQ(picture.result, PngDecoder::Result::Refused);
        }

        // The load: the direct decoder, then SDL2_image unless refused.
        const std::string name = std::string("Morvaleth/Image/") + c.name;
        rendertest::SdlAllocationWatch watch;
        testing::internal::CaptureStderr();
        {
            ZuvHgeImage image(name, true);
            EXPECT_TRUE(image.IsPlaceholder());
            EXPECT_EQ(image.getWidth(), ZuvHgeImage::kPlaceholderWidth);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // One warning, with the reason.
        const std::string why =
            file + ": " +
            (c.expect == Expect::Refused ? "a PNG claiming " + std::to_string(c.width) + " x " +
                                               std::to_string(c.height) + " pixels, more than 8192 on a side"
                                         : std::string("a damaged PNG picture"));
        EXPECT_LT(watch.Largest(), claimedPixels) << "SDL was asked for " << watch.Largest() << " bytes";
        EXPECT_EQ(said, MissingImageReport::WarningOf(name, why));
    }
}

// SDL2_image's PNG reader refused the block of its picture fails cleanly,
// as does the conversion of its surface refused the block of the texture's
// pixels: the image is its placeholder with one warning line. With nothing
// refused the same file reads well.
TEST_F(PngDecoderTest, SdlImagesReaderRefusedAnAllocationFailsCleanly)
{
    // A palette PNG of 1000 x 1000: 1 MB of surface pixels in the reader, 4 MB
    // once converted to the texture's format.
    ASSERT_TRUE(WriteKind(dir.File("Image/palette.png"), {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false, false},
                          1000, 1000));
    const struct
    {
        size_t ceiling;
        bool loads;
    } cases[] = {
        {64 * 1024, false},       // the reader's surface is refused
        {2 * 1024 * 1024, false}, // the reader's is given, the conversion's refused
        {8 * 1024 * 1024, true},  // nothing refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("ceiling " + std::to_string(c.ceiling));
        // The same file under another name each time: a file is warned about once.
        const std::string alias = "Image/palette-" + std::to_string(c.ceiling) + ".png";
        std::filesystem::copy_file(dir.File("Image/palette.png"), dir.File(alias));
        testing::internal::CaptureStderr();
        bool placeholder = false;
        int width = 0;
        {
            const ImageAllocationLimit tight(c.ceiling);
            ZuvHgeImage image("Morvaleth/" + alias, true);
            placeholder = image.IsPlaceholder();
            width = image.getWidth();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(placeholder, !c.loads);
        if (c.loads) {
            EXPECT_EQ(width, 1000);
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(said.rfind("warning: image Morvaleth/" + alias + " cannot be read (" + dir.File(alias) + ": ", 0),
                      0u)
                << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
    }
}

TEST_F(PngDecoderTest, NamesDecodedAheadServeTheLoadsAndUnusedFilesGoOnRelease)
{
    std::vector<uint32_t> px = {0xFFFF00FFu, 0xFF102030u};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/a.png"), 2, 1, px.data()));
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/b.png"), 2, 1, px.data()));
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/Sub/c.png"), 2, 1, px.data()));
    // In the folder but not named: never read.
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/unnamed.png"), 2, 1, px.data()));
    // Left to SDL2_image, which is read on the GUI thread only.
    ASSERT_TRUE(WriteKind(dir.File("Image/palette.png"), {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false, false}));
    const std::vector<std::string> names = {"Morvaleth/Image/a.png", "Morvaleth/Image/b.png",
                                            "Morvaleth\\Image\\Sub\\c.png", "Morvaleth/Image/palette.png",
                                            "Morvaleth/Image/a.png", "Morvaleth/Image/not-there.png"};
    HgeSdl* hge = HgeSdl::Instance();
    const unsigned long decodes = hge->DecodeCount();

    hge->PrefetchImages(names, true);
    {
        ZuvHgeImage a("Morvaleth/Image/a.png", true);
        ZuvHgeImage c("Morvaleth/Image/Sub/c.png", true);
        EXPECT_EQ(hge->DecodeCount(), decodes + 3); // the three common ones ahead (a once), none again
        EXPECT_EQ(a.getPixel(0, 0).a, 0);           // keyed
        EXPECT_EQ(c.getPixel(1, 0).r, 0x10);
        ZuvHgeImage palette("Morvaleth/Image/palette.png", true);
        EXPECT_FALSE(palette.IsPlaceholder());
        EXPECT_EQ(hge->DecodeCount(), decodes + 4);

        hge->ReleasePrefetch();
        ZuvHgeImage again("Morvaleth/Image/a.png", true);
        EXPECT_TRUE(hge->SharePixels(a.getTexture(), again.getTexture()));
        ZuvHgeImage b("Morvaleth/Image/b.png", true); // nobody had taken it: it went
        EXPECT_EQ(hge->DecodeCount(), decodes + 5);
    }

    // Released without a single load: the workers are waited for, nothing stays.
    hge->PrefetchImages(names, true);
    hge->ReleasePrefetch();
    ZuvHgeImage a("Morvaleth/Image/a.png", true);
    EXPECT_EQ(hge->DecodeCount(), decodes + 9);
}

// A picture that does not fit in the memory left: the decoder throws and lets
// go of the file; the load of the image becomes the placeholder with the one
// warning of an unreadable file, whether the file was decoded ahead on a
// worker or by the load itself, and the next load reads the file again.
TEST_F(PngDecoderTest, DecodeOutOfMemoryIsThatImagesFailedLoad)
{
    std::vector<uint32_t> px = {0xFFFF00FFu, 0xFF102030u};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/direct.png"), 2, 1, px.data()));
    PngDecoder::InjectAllocationFailure(dir.File("Image/direct.png"));
    EXPECT_THROW(PngDecoder::Decode(dir.File("Image/direct.png")), std::bad_alloc);
    EXPECT_NE(PngDecoder::Decode(dir.File("Image/direct.png")).pixels, nullptr);

    HgeSdl* hge = HgeSdl::Instance();
    const struct
    {
        const char* file;
        bool ahead;
    } cases[] = {{"Image/on-a-worker.png", true}, {"Image/by-the-load.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string name = std::string("Morvaleth/") + c.file;
        ASSERT_TRUE(rendertest::WritePng(dir.File(c.file), 2, 1, px.data()));
        PngDecoder::InjectAllocationFailure(dir.File(c.file));
        if (c.ahead)
            hge->PrefetchImages({name}, true);
        testing::internal::CaptureStderr();
        {
            ZuvHgeImage failed(name, true);
            EXPECT_TRUE(failed.IsPlaceholder());
            EXPECT_EQ(failed.getWidth(), ZuvHgeImage::kPlaceholderWidth);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, MissingImageReport::WarningOf(name, dir.File(c.file) + ": no memory for its pixels"));
        hge->ReleasePrefetch();

        ZuvHgeImage later(name, true);
        EXPECT_FALSE(later.IsPlaceholder());
        EXPECT_EQ(later.getPixel(1, 0).r, 0x10);
    }
}

// The pixels of a file that went once the SDL texture held them are decoded
// again for a lock; out of memory then, the lock fails as for a file that is
// gone, and a later lock decodes them.
TEST_F(PngDecoderTest, DecodeAgainOutOfMemoryFailsTheLockOnly)
{
    std::vector<uint32_t> px = {0xFFFF00FFu, 0xFF102030u};
    ASSERT_TRUE(rendertest::WritePng(dir.File("Image/again.png"), 2, 1, px.data()));
    HgeSdl* hge = HgeSdl::Instance();
    rendertest::Canvas soft(8, 8);
    ZuvHgeImage image("Morvaleth/Image/again.png", true);
    ASSERT_NE(hge->GetSdlTexture(image.getTexture(), soft.renderer), nullptr);
    ASSERT_EQ(hge->CpuPixelBytes(), 0u); // the CPU copy went

    PngDecoder::InjectAllocationFailure(dir.File("Image/again.png"));
    EXPECT_EQ(hge->Texture_Lock(image.getTexture(), true), nullptr);
    EXPECT_FALSE(hge->IsLocked(image.getTexture()));
    const DWORD* pixels = hge->Texture_Lock(image.getTexture(), true);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[0], 0u); // keyed, as the file's pixels were
    EXPECT_EQ(pixels[1], 0xFF102030u);
    hge->Texture_Unlock(image.getTexture());
}
