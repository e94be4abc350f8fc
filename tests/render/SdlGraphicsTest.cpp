// The SDL drawing surface: clip stack with translation and intersection,
// alpha blending, lines and rectangles, images placed by their hot spot.
#include "tests/render/RenderTestSupport.h"

#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/ZuvHgeImage.h"

#include <gtest/gtest.h>
#include <vector>

using rendertest::Canvas;
using rendertest::ScratchDir;

namespace
{
    constexpr uint32_t kWhite = 0xFFFFFF;
    constexpr uint32_t kRed = 0xFF0000;
    constexpr uint32_t kBlue = 0x0000FF;

    // Leaves the colour set on c.graphics, so a later draw without its own setColor uses it. The
    // coordinates are relative to the area pushed last.
    void Fill(Canvas& c, int x, int y, int w, int h, const gui::Color& color)
    {
        c.graphics.setColor(color);
        c.graphics.fillRectangle(gui::Rectangle(x, y, w, h));
    }
}

TEST(SdlGraphics, FillIsRelativeToThePushedAreaAndClippedToIt)
{
    Canvas c(100, 100);
    c.graphics.pushClipArea(gui::Rectangle(10, 20, 30, 40), true);
    // The request reaches from -50 to 449 on both axes and so passes the area on all four sides.
    // Only 10..39 by 20..59 of the canvas may take the colour.
    Fill(c, -50, -50, 500, 500, gui::Color(255, 0, 0));
    c.graphics.popClipArea();
    Canvas::Box box = c.Inked();
    EXPECT_EQ(box.x, 10);
    EXPECT_EQ(box.y, 20);
    EXPECT_EQ(box.width(), 30);
    EXPECT_EQ(box.height(), 40);
    EXPECT_EQ(c.Rgb(10, 20), kRed);
}

TEST(SdlGraphics, NestedAreasTranslateAndIntersect)
{
    Canvas c(100, 100);
    c.graphics.pushClipArea(gui::Rectangle(10, 10, 50, 50), true);   // 10..59
    c.graphics.pushClipArea(gui::Rectangle(30, 30, 50, 50), true);   // origin 40, clip 40..59
    Fill(c, 0, 0, 5, 5, gui::Color(255, 0, 0));                      // at 40..44
    Fill(c, 15, 15, 30, 30, gui::Color(0, 0, 255));                  // 55..84, clipped to 55..59
    c.graphics.popClipArea();
    c.graphics.popClipArea();
    EXPECT_EQ(c.Rgb(40, 40), kRed);
    EXPECT_EQ(c.Rgb(44, 44), kRed);
    // The pixels next to each edge are checked as well, so that an origin or clip wrong by one
    // shows: 39 lies just before the origin 40, and 60 just past the last clipped column 59.
    EXPECT_EQ(c.Rgb(39, 40), kWhite);
    EXPECT_EQ(c.Rgb(59, 59), kBlue);
    EXPECT_EQ(c.Rgb(60, 59), kWhite);
    EXPECT_EQ(c.Rgb(59, 60), kWhite);
}

TEST(SdlGraphics, AreaPushedWithoutClipTranslatesButKeepsTheOuterClip)
{
    Canvas c(100, 100);
    c.graphics.pushClipArea(gui::Rectangle(10, 10, 50, 50), true);
    // With false the size of the area plays no part in clipping. With true the 2 x 2 would cut the
    // red fill below to 15..16.
    c.graphics.pushClipArea(gui::Rectangle(5, 5, 2, 2), false);      // origin 15, clip stays 10..59
    Fill(c, 0, 0, 20, 20, gui::Color(255, 0, 0));                    // 15..34, not clipped to 2 x 2
    Fill(c, 40, 40, 20, 20, gui::Color(0, 0, 255));                  // 55..74, clipped at 59
    c.graphics.popClipArea();
    c.graphics.popClipArea();
    EXPECT_EQ(c.Rgb(15, 15), kRed);
    EXPECT_EQ(c.Rgb(34, 34), kRed);
    EXPECT_EQ(c.Rgb(59, 59), kBlue);
    EXPECT_EQ(c.Rgb(60, 60), kWhite);
}

TEST(SdlGraphics, EmptyClipAreaDrawsNothing)
{
    Canvas c(50, 50);
    c.graphics.pushClipArea(gui::Rectangle(10, 10, 10, 10), true);
    // The area would start at 10 + 20 = 30, past the outer end at 20, so nothing is left of it and
    // the push returns false. It is on the stack all the same, which is why two pops follow.
    EXPECT_FALSE(c.graphics.pushClipArea(gui::Rectangle(20, 20, 5, 5), true));
    Fill(c, -100, -100, 300, 300, gui::Color(255, 0, 0));
    // Drawn in the red that Fill left set, so any part that escaped the empty area would show on
    // the white canvas.
    c.graphics.drawLine(-10, -10, 10, 10);
    c.graphics.popClipArea();
    c.graphics.popClipArea();
    EXPECT_EQ(c.Inked().width(), 0);
}

TEST(SdlGraphics, AlphaBlendsOverWhatIsThere)
{
    Canvas c(20, 20);
    Fill(c, 0, 0, 20, 20, gui::Color(0, 0, 0, 210));      // the view's overlay black
    uint32_t p = c.Rgb(5, 5);
    int r = (p >> 16) & 0xFF;
    // Black at alpha 210 over white leaves 255 * (1 - 210 / 255) = 45 in each channel. The
    // tolerance of 2 allows for the rounding of the blend.
    EXPECT_NEAR(r, 255 - 210, 2);
    EXPECT_EQ(r, static_cast<int>((p >> 8) & 0xFF));
    Fill(c, 0, 0, 10, 10, gui::Color(255, 0, 0, 0));      // fully transparent: nothing changes
    EXPECT_EQ(c.Rgb(5, 5), p);
}

TEST(SdlGraphics, ColourOutsideTheByteRangeIsClamped)
{
    Canvas c(10, 10);
    // 300 becomes 255, -20 becomes 0, 128 stays as 0x80 and the alpha of 999 becomes 255, so the
    // fill is opaque 0xFF0080. Cut to its low byte instead, 300 would be 44.
    Fill(c, 0, 0, 10, 10, gui::Color(300, -20, 128, 999));
    EXPECT_EQ(c.Rgb(1, 1), 0xFF0080u);
}

TEST(SdlGraphics, LinesIncludeBothEndsAndRectanglesAreOutlines)
{
    Canvas c(40, 40);
    c.graphics.pushClipArea(gui::Rectangle(5, 5, 30, 30), true);
    c.graphics.setColor(gui::Color(255, 0, 0));
    // From 0 to 9 with both ends is ten pixels, canvas columns 5..14, so column 15 must stay
    // white.
    c.graphics.drawLine(0, 0, 9, 0);
    c.graphics.setColor(gui::Color(0, 0, 255));
    // With the area's offset of 5 the outline covers columns 7..12 and rows 15..18: the far corner
    // is at 7 + 6 - 1 = 12 and 15 + 4 - 1 = 18.
    c.graphics.drawRectangle(gui::Rectangle(2, 10, 6, 4));
    c.graphics.popClipArea();
    EXPECT_EQ(c.Rgb(5, 5), kRed);
    EXPECT_EQ(c.Rgb(14, 5), kRed);
    EXPECT_EQ(c.Rgb(15, 5), kWhite);
    EXPECT_EQ(c.Rgb(7, 15), kBlue);   // top left corner of the outline
    EXPECT_EQ(c.Rgb(12, 18), kBlue);  // bottom right corner
    EXPECT_EQ(c.Rgb(9, 16), kWhite);  // inside stays
}

// Gives each test a fresh folder as the data root with one small picture in it. A name such as
// Morvaleth/Image/strip.png is looked up as Image/strip.png below that root. The two colours of
// the strip tell which half of it was drawn.
class SdlGraphicsImages : public ::testing::Test
{
protected:
    SdlGraphicsImages() : dir("graphics-images")
    {
        DataRoot::Set(dir.path.string());
        // A 10 x 4 strip: left half red, right half blue.
        std::vector<uint32_t> px(40);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 10; ++x)
                px[y * 10 + x] = x < 5 ? 0xFFFF0000u : 0xFF0000FFu;
        rendertest::WritePng(dir.File("Image/strip.png"), 10, 4, px.data());
    }
    // The destructor's body runs before the members are destroyed, so the root no longer names the
    // folder when dir goes.
    ~SdlGraphicsImages() override { DataRoot::Set(""); }
    ScratchDir dir;
};

TEST_F(SdlGraphicsImages, WholeImageAtItsTopLeftWithoutHotSpot)
{
    Canvas c(40, 40);
    ZuvHgeImage image("Morvaleth/Image/strip.png", true);
    // The area's origin adds to the point of the draw: 3 + 7 = 10 and 3 + 9 = 12.
    c.graphics.pushClipArea(gui::Rectangle(3, 3, 30, 30), true);
    c.graphics.drawImage(&image, 7, 9, true);
    c.graphics.popClipArea();
    Canvas::Box box = c.Inked();
    EXPECT_EQ(box.x, 10);
    EXPECT_EQ(box.y, 12);
    EXPECT_EQ(box.width(), 10);
    EXPECT_EQ(box.height(), 4);
}

TEST_F(SdlGraphicsImages, HotSpotLandsOnThePointInBothForms)
{
    Canvas c(60, 60);
    ZuvHgeImage image("Morvaleth/Image/strip.png", true);
    // The hot spot is subtracted from the point: 20 - 3 = 17 and 20 - 4 = 16. As 4 is also the
    // height of the strip, its last row is 19 and the exclusive bottom is 20.
    image.SetHotSpot(3, 4);
    c.graphics.drawImage(&image, 20, 20, true);
    Canvas::Box box = c.Inked();
    EXPECT_EQ(box.x, 17);
    EXPECT_EQ(box.y, 16);
    EXPECT_EQ(box.bottom, 20); // the bottom edge sits on y

    // A digit-strip draw: glyph 1 (x 5..9, blue), hot spot (hx, h).
    Canvas d(60, 60);
    // A negative hot spot moves the picture to the right: 30 - (-2) = 32. In the longer form of
    // drawImage the size of the part comes first and its corner in the picture second, so 5, 4, 5,
    // 0 is the blue half.
    image.SetHotSpot(-2, 4);
    d.graphics.drawImage(&image, 30.0f, 40.0f, 5, 4, 5, 0, true);
    Canvas::Box glyph = d.Inked();
    EXPECT_EQ(glyph.x, 32);      // left edge at x - hx
    EXPECT_EQ(glyph.bottom, 40); // bottom edge at y
    EXPECT_EQ(glyph.width(), 5);
    EXPECT_EQ(d.Rgb(32, 38), kBlue);
}

TEST_F(SdlGraphicsImages, HotSpotBelongsToEachImageObject)
{
    Canvas c(60, 60);
    ZuvHgeImage a("Morvaleth/Image/strip.png", true);
    ZuvHgeImage b("Morvaleth/Image/strip.png", true);
    // Both objects name the same file, so whatever they may share, the hot spot must not be part
    // of it. If b took over the 5, it would be drawn at 15.
    a.SetHotSpot(5, 0);
    c.graphics.drawImage(&b, 20, 20, true);
    EXPECT_EQ(c.Inked().x, 20);
    EXPECT_FLOAT_EQ(b.GetHotSpotX(), 0.0f);
}

TEST_F(SdlGraphicsImages, PartOfAnImageStaysInsideThePicture)
{
    Canvas c(60, 60);
    ZuvHgeImage image("Morvaleth/Image/strip.png", true);
    // Asks for 8 columns from x 5: only the 5 that exist are drawn.
    c.graphics.drawImage(&image, 10.0f, 10.0f, 8, 4, 5, 0, true);
    Canvas::Box box = c.Inked();
    EXPECT_EQ(box.x, 10);
    // Columns 5..12 are asked for and the picture ends at 9. The width is cut to the five that
    // exist; they are not stretched over eight.
    EXPECT_EQ(box.width(), 5);
    EXPECT_EQ(c.Rgb(10, 10), kBlue);
}

TEST_F(SdlGraphicsImages, ChangedPixelsAreShownAfterAWritableUnlock)
{
    Canvas c(20, 20);
    ZuvHgeImage image("Morvaleth/Image/strip.png", true);
    // Drawn once before the change, so that the second draw has to replace pixels already handed
    // to the renderer and cannot pass merely by being the first upload.
    c.graphics.drawImage(&image, 0, 0, true);
    EXPECT_EQ(c.Rgb(0, 0), kRed);
    image.putPixel(0, 0, gui::Color(0, 255, 0, 255));
    c.graphics.drawImage(&image, 0, 0, true);
    EXPECT_EQ(c.Rgb(0, 0), 0x00FF00u);
}

TEST_F(SdlGraphicsImages, MagentaIsTransparentWhenDrawn)
{
    // Both pixels are opaque in the file, so only the treatment of magenta as a key colour can let
    // the white canvas through at the first one.
    std::vector<uint32_t> px = {0xFFFF00FFu, 0xFF00FF00u};
    rendertest::WritePng(dir.File("Image/key.png"), 2, 1, px.data());
    Canvas c(10, 10);
    ZuvHgeImage image("Morvaleth/Image/key.png", true);
    c.graphics.drawImage(&image, 0, 0, true);
    EXPECT_EQ(c.Rgb(0, 0), kWhite);
    EXPECT_EQ(c.Rgb(1, 0), 0x00FF00u);
}

TEST_F(SdlGraphicsImages, NotVisibleKeepsTheClipStackButReachesNothingOfTheRenderer)
{
    Canvas c(60, 60);
    ZuvHgeImage image("Morvaleth/Image/strip.png", true);
    // Read after the image is made but before it is drawn. The picture is uploaded by its first
    // visible draw, so the count must stand still until then.
    const unsigned long uploads = HgeSdl::Instance()->UploadCount();
    // Set directly through SDL to values that no draw below uses, so any drawing call that reached
    // the renderer with its own colour would show in the check at the end.
    SDL_SetRenderDrawColor(c.renderer, 1, 2, 3, 4);
    c.graphics.SetVisible(false);
    c.graphics._beginDraw();
    ASSERT_TRUE(c.graphics.pushClipArea(gui::Rectangle(5, 5, 40, 40), true));
    // _beginDraw puts the whole canvas on the stack as the first area, so one push makes two. Code
    // that reads the clip area while drawing must get the same answers as when visible.
    EXPECT_EQ(c.graphics.getClipDepth(), 2);
    EXPECT_EQ(c.graphics.getCurrentClipArea().xOffset, 5);
    Fill(c, 0, 0, 20, 20, gui::Color(255, 0, 0));
    c.graphics.drawRectangle(gui::Rectangle(1, 1, 10, 10));
    c.graphics.drawLine(0, 0, 30, 30);
    c.graphics.drawPoint(3, 3);
    c.graphics.drawImage(&image, 2, 2, false);
    c.graphics.drawImage(&image, 2.0f, 20.0f, 5, 4, 0, 0, false);
    c.graphics.popClipArea();
    c.graphics._endDraw();
    EXPECT_EQ(c.Inked().width(), 0);
    EXPECT_EQ(HgeSdl::Instance()->UploadCount(), uploads);
    // Not even the renderer's clip area or colour was touched.
    EXPECT_FALSE(SDL_RenderIsClipEnabled(c.renderer));
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(c.renderer, &r, &g, &b, &a);
    // Packs the four bytes into one number, so a single comparison covers them all: 1, 2, 3, 4
    // give 0x01020304.
    EXPECT_EQ((r << 24) | (g << 16) | (b << 8) | a, 0x01020304);

    // Visible again, the same draws reach the canvas.
    c.graphics.SetVisible(true);
    c.graphics._beginDraw();
    c.graphics.drawImage(&image, 2, 2, false);
    EXPECT_EQ(c.Rgb(2, 2), kRed);
    // Exactly one upload: the two invisible draws of the image neither made one nor left one to be
    // caught up on.
    EXPECT_EQ(HgeSdl::Instance()->UploadCount(), uploads + 1);
}
