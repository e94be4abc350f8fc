// HGE images (magenta conversion, pixels, lock failure, freeing), the image
// loader, the default font and the default string index.

#include "gui/src/defaultfont.h"
#include "gui/src/hge/hgeimage.h"
#include "gui/src/image.h"
#include "gui/src/imageloader.h"
#include "tests/gui/GuiTestHelpers.h"
#include "tests/support/FakeHGE.h"
#include "tests/support/FakeImage.h"
#include "tests/support/FixedFont.h"
#include "tests/support/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testsupport::DrawCall;
using testsupport::FakeHGE;

namespace
{
    // The conversion matches on red, green and blue only: 0x80ff00ff has alpha 128 and still
    // becomes 0, while a blue of 254 is enough to leave a pixel alone. The sprite exists only
    // after the conversion, so its absence is checked first.
    TEST(HGEImage, MagentaBecomesTransparentAndTheSpriteCoversTheTexture)
    {
        FakeHGE hge;
        const HTEXTURE tex = hge.addTexture(4, 2, 0xff102030);
        hge.setPixel(tex, 1, 0, 0x80ff00ff);  // magenta, alpha 128
        hge.setPixel(tex, 2, 1, 0xffff00fe);  // blue 254: not magenta
        {
            gui::HGEImage image(tex, true);
            EXPECT_EQ(image.getSprite(), nullptr);
            image.convertToDisplayFormat();

            EXPECT_EQ(image.getPixel(1, 0), gui::Color(0, 0, 0, 0));
            EXPECT_EQ(image.getPixel(2, 1), gui::Color(255, 0, 254, 255));
            EXPECT_EQ(image.getPixel(0, 0), gui::Color(0x10, 0x20, 0x30, 255));
            EXPECT_EQ(hge.pixel(tex, 1, 0), 0u) << "the write reached the texture";
            // The three getPixel calls above take read-only locks, so the count stays at the one
            // lock of the conversion.
            EXPECT_EQ(hge.writableLocks, 1) << "converted under a writable lock";

            hgeSprite* sprite = image.getSprite();
            ASSERT_NE(sprite, nullptr);
            float x, y, w, h;
            sprite->GetTextureRect(&x, &y, &w, &h);
            EXPECT_FLOAT_EQ(x, 0);
            EXPECT_FLOAT_EQ(y, 0);
            EXPECT_FLOAT_EQ(w, 4);
            EXPECT_FLOAT_EQ(h, 2);
            EXPECT_EQ(sprite->GetTexture(), tex);
            EXPECT_EQ(hge.lockCalls, hge.unlockCalls);
            EXPECT_FALSE(hge.isLocked(tex));
        }
        // This is checked after the inner block because the image, built with auto-free on, gives
        // up its texture in its destructor.
        EXPECT_EQ(hge.freeCount(tex), 1);
    }

    // Neither 7 nor 3 is a power of two, so a texture size rounded up by the driver would differ
    // from the picture size. The fake's flag shows which of the two the image asked for.
    TEST(HGEImage, SizesAskForThePictureSize)
    {
        FakeHGE hge;
        const HTEXTURE tex = hge.addTexture(7, 3);
        gui::HGEImage image(tex, false);
        EXPECT_EQ(image.getWidth(), 7);
        EXPECT_EQ(image.getHeight(), 3);
        EXPECT_TRUE(hge.lastSizeOriginal);
    }

    TEST(HGEImage, PixelReadAndWrite)
    {
        FakeHGE hge;
        const HTEXTURE tex = hge.addTexture(3, 3);
        gui::HGEImage image(tex, true);
        image.putPixel(2, 1, gui::Color(1, 2, 3, 4));
        // The texture word holds alpha in the top byte, then red, green and blue, so Color(1, 2,
        // 3, 4) packs to 0x04010203.
        EXPECT_EQ(hge.pixel(tex, 2, 1), 0x04010203u);
        EXPECT_EQ(image.getPixel(2, 1), gui::Color(1, 2, 3, 4));
        EXPECT_EQ(hge.writableLocks, 1);
        EXPECT_EQ(hge.readOnlyLocks, 1);
        // An alpha of 255 moved up by 24 bits is beyond the range of a signed 32-bit int, which
        // makes full white the case that exercises every bit of the word.
        image.putPixel(0, 0, gui::Color(255, 255, 255, 255));
        EXPECT_EQ(hge.pixel(tex, 0, 0), 0xffffffffu) << "packed without overflow";
    }

    // The texture starts out magenta, so a conversion that got past the failed lock would show up
    // as a pixel changed to 0.
    TEST(HGEImage, LockFailureThrowsAndChangesNothing)
    {
        FakeHGE hge;
        const HTEXTURE tex = hge.addTexture(2, 2, 0xffff00ff);
        gui::HGEImage image(tex, true);
        hge.setLockFails(true);
        const std::string message = "Locking of the texture failed. HGE only support locking of 32bit textures.";
        struct Case
        {
            const char* function;
            std::function<void()> call;
        };
        // The lambdas hold the image by reference and run one after another on the same object, so
        // the checks after the loop cover the combined effect of all three failures.
        const Case cases[] = {
            {"gui::HGEImage::getPixel", [&] { (void)image.getPixel(0, 0); }},
            {"gui::HGEImage::putPixel", [&] { image.putPixel(0, 0, gui::Color()); }},
            {"gui::HGEImage::convertToDisplayFormat", [&] { image.convertToDisplayFormat(); }},
        };
        for (const Case& c : cases)
        {
            const gui::Exception e = guitest::thrown(c.call);
            EXPECT_EQ(e.getMessage(), message) << c.function;
            EXPECT_EQ(e.getFunction(), c.function);
            EXPECT_EQ(e.getFilename(), "gui/src/hge/hgeimage");
        }
        EXPECT_EQ(hge.pixel(tex, 0, 0), 0xffff00ffu);
        EXPECT_EQ(image.getSprite(), nullptr);
        // A lock that failed must not be followed by an unlock, because nothing was locked.
        EXPECT_EQ(hge.unlockCalls, 0);
    }

    // Auto-free is on, which gives three chances to free the texture: two explicit calls and the
    // destructor. Only the first may reach HGE.
    TEST(HGEImage, FreeNeverFreesTwice)
    {
        FakeHGE hge;
        const HTEXTURE tex = hge.addTexture(2, 2);
        {
            gui::HGEImage image(tex, true);
            image.free();
            EXPECT_EQ(hge.freeCount(tex), 1) << "without a sprite only the texture goes";
            image.free();
            EXPECT_EQ(hge.freeCount(tex), 1) << "a second free finds nothing";
        }
        EXPECT_EQ(hge.freeCount(tex), 1) << "nor does the destructor";
    }

    TEST(HGEImage, SecondConversionAndNoAutoFreeDoNotLeak)
    {
        // Run under the leak checker: the sprites must all be deleted.
        FakeHGE hge;
        const HTEXTURE tex = hge.addTexture(2, 2);
        {
            gui::HGEImage image(tex, false);
            image.convertToDisplayFormat();
            // The pointer is not dereferenced after the second conversion, since the sprite it
            // names may be gone by then.
            hgeSprite* first = image.getSprite();
            image.convertToDisplayFormat();
            EXPECT_NE(image.getSprite(), nullptr);
            (void)first;
        }
        EXPECT_EQ(hge.freeCount(tex), 0) << "without auto-free the texture stays";
        EXPECT_TRUE(hge.exists(tex));
    }

    // Each image holds its own reference to the HGE interface for as long as it lives: two images
    // give a count of 2, and leaving the block releases both.
    TEST(HGEImage, InterfaceIsObtainedAndReleasedPerImage)
    {
        FakeHGE hge;
        const HTEXTURE tex = hge.addTexture(1, 1);
        {
            gui::HGEImage a(tex, false);
            gui::HGEImage b(tex, false);
            EXPECT_EQ(hge.GetRefCount(), 2);
        }
        EXPECT_EQ(hge.GetRefCount(), 0);
        EXPECT_EQ(hge.releaseCalls, 2);
    }

    TEST(HGEImage, NoImplementationIsReportedPlainly)
    {
        // The implementation is process-wide, so it is saved here and put back at the end. The
        // restore is reached in either case: thrown catches a gui::Exception, and when none comes
        // it records a failure without leaving the test.
        HGE* previous = hgeGetImplementation();
        hgeSetImplementation(nullptr);
        const gui::Exception e = guitest::thrown([] { gui::HGEImage image(1, false); });
        EXPECT_EQ(e.getMessage(), "No HGE implementation is installed.");
        hgeSetImplementation(previous);
    }

    // A version that does not match yields null instead of an interface; 0x180 is accepted and
    // returns the installed fake itself.
    TEST(HGE, CreateChecksTheVersion)
    {
        FakeHGE hge;
        EXPECT_EQ(hgeCreate(0x170), nullptr);
        HGE* h = hgeCreate(0x180);
        EXPECT_EQ(h, &hge);
        h->Release();
        h->Release();  // one too many does not go negative
        EXPECT_EQ(hge.GetRefCount(), 0);
    }

    // Fakes nest like a stack: the destructor of the inner one reinstates the outer one, so a test
    // may create a fake inside the scope of another.
    TEST(HGE, FakeRestoresThePreviousImplementation)
    {
        FakeHGE outer;
        {
            FakeHGE inner;
            EXPECT_EQ(hgeGetImplementation(), &inner);
        }
        EXPECT_EQ(hgeGetImplementation(), &outer);
    }

    TEST(Image, LoadWithoutLoaderThrows)
    {
        // The loader is shared by the whole process. One left behind by another test would
        // invalidate this case, so the test stops here if it finds one.
        ASSERT_EQ(gui::Image::getImageLoader(), nullptr);
        const gui::Exception e = guitest::thrown([] { (void)gui::Image::load("x.png", true); });
        EXPECT_EQ(e.getMessage(), "Trying to load an image but no image loader is set.");
        EXPECT_EQ(e.getFunction(), "gui::Image::load");
        EXPECT_EQ(e.getFilename(), "gui/src/image");
    }

    TEST(Image, LoadPassesBothArgumentsToTheLoader)
    {
        struct Loader : gui::ImageLoader
        {
            gui::Image* load(const std::string& filename, bool convert) override
            {
                name = filename;
                converted = convert;
                return new testsupport::FakeImage(3, 4);
            }
            std::string name;
            // It starts as true so that the false passed below can only be seen if the argument
            // really arrived.
            bool converted = true;
        } loader;
        gui::Image::setImageLoader(&loader);
        std::unique_ptr<gui::Image> image(gui::Image::load("a/b.png", false));
        // The loader lives on the stack and must not stay registered after the test. It is cleared
        // before the checks because a failing ASSERT leaves the function at once.
        gui::Image::setImageLoader(nullptr);
        EXPECT_EQ(loader.name, "a/b.png");
        EXPECT_FALSE(loader.converted);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getWidth(), 3);
    }

    TEST(DefaultFont, Metrics)
    {
        gui::DefaultFont font;
        EXPECT_EQ(font.getHeight(), 8);
        EXPECT_EQ(font.getWidth("abc"), 24);
        EXPECT_EQ(font.getWidth("\xb5\xda"), 16) << "bytes, not characters";
        struct Case
        {
            int x;
            int index;
        };
        // The index is x / 8, rounded down: 23 gives 2, while 24 and 25 give 3, the position after
        // the last byte.
        const Case cases[] = {{25, 3}, {23, 2}, {24, 3}, {0, 0}, {7, 0}, {8, 1}};
        for (const Case& c : cases)
            EXPECT_EQ(font.getStringIndexAt("abc", c.x), c.index) << c.x;
    }

    TEST(DefaultFont, DrawsOneBoxPerByteInTheCurrentColour)
    {
        gui::DefaultFont font;
        testsupport::RecordingGraphics g;
        g.setColor(gui::Color(9, 8, 7, 255));
        font.drawString(&g, "abc", 10, 5);
        const auto boxes = g.callsOf(DrawCall::DrawRectangle);
        // The loop below indexes three boxes, so a wrong count has to end the test here.
        ASSERT_EQ(boxes.size(), 3u);
        const int xs[] = {10, 18, 26};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(boxes[static_cast<size_t>(i)].rect.x, xs[i]);
            EXPECT_EQ(boxes[static_cast<size_t>(i)].rect.y, 5);
            EXPECT_EQ(boxes[static_cast<size_t>(i)].rect.width, 8);
            EXPECT_EQ(boxes[static_cast<size_t>(i)].rect.height, 8);
            EXPECT_EQ(boxes[static_cast<size_t>(i)].color, gui::Color(9, 8, 7, 255));
        }
        // The return value is the advance to the next glyph, the same 8 that separates the boxes
        // above.
        EXPECT_EQ(font.drawGlyph(&g, 'x', 0, 0), 8);
    }

    // The base class picks the shortest prefix whose width is greater than x, or the text length
    // if there is none. With 6 per character, x = 5 gives 1 (6 > 5), x = 6 gives 2 (12 > 6) and x
    // = -1 gives 0, as even the empty prefix is wider. This differs from DefaultFont, where x = 0
    // gives 0.
    TEST(Font, DefaultStringIndex)
    {
        testsupport::FixedFont font(6, 10);
        struct Case
        {
            int x;
            int index;
        };
        const Case cases[] = {{0, 1}, {7, 2}, {100, 3}, {5, 1}, {6, 2}, {-1, 0}};
        // The qualified call runs the base class version even if FixedFont overrides the method.
        for (const Case& c : cases)
            EXPECT_EQ(font.gui::Font::getStringIndexAt("abc", c.x), c.index) << c.x;
        EXPECT_EQ(font.gui::Font::getStringIndexAt("", 5), 0);
    }
}
