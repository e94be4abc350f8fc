// Each panel drawn headless on the SDL surface from the generated pictures:
// the page that comes out is made of its images, not a blank.
#include "tests/panels/PanelFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <set>
#include <unistd.h>

#include "platform/tablehost/render/DataRoot.h"
#include "platform/tablehost/render/SdlDisplay.h"

using namespace paneltest;

namespace
{
    struct Pixels
    {
        // The struct owns this surface and frees it on destruction, so a replacement must free the
        // old one first, as the test does after converting the picture.
        SDL_Surface* surface = nullptr;
        ~Pixels()
        {
            if (surface)
                SDL_FreeSurface(surface);
        }
        // r, g, b of a pixel.
        uint32_t At(int x, int y) const
        {
            // Rows are found through pitch, the byte length of a row, which may be larger than
            // width times 4. The step of 4 bytes per pixel holds because the page is converted to
            // ARGB8888 before the first read.
            const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            uint32_t value;
            std::memcpy(&value, row + x * 4, 4);
            uint8_t r, g, b, a;
            SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
            // Alpha is dropped and the rest packed as 0xRRGGBB, so 1, 2, 3 gives 0x010203, the
            // same layout as Rgb() and therefore directly comparable.
            return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
        }
    };

    uint32_t Rgb(const gui::Color& c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b); }
}

template <class P>
class PanelSdlDraw : public ::testing::Test
{
};
TYPED_TEST_SUITE(PanelSdlDraw, AllPanels, PanelNames);

TYPED_TEST(PanelSdlDraw, PageIsDrawnFromItsImages)
{
    using P = TypeParam;
    const std::string root = std::string(LOTTERY_BINARY_DIR) + "/Morvaleth";
    // Set before LoadImages, because the pictures are looked for under this root.
    DataRoot::Set(root);
    SdlDisplay display;
    ASSERT_TRUE(display.Open(true, "panels")) << display.Error();

    auto p = std::make_unique<P>();
    p->LoadImages();
    p->InitData();
    auto* background = dynamic_cast<ZuvHgeImage*>(p->BackgroundImage);
    ASSERT_NE(background, nullptr);
    ASSERT_FALSE(background->IsPlaceholder()) << "the generated pictures are missing under " << root;
    ASSERT_EQ(background->getWidth(), 1000);

    // The two styles fill different members, so the choice is made at compile time and the branch
    // that does not fit the panel type is never instantiated.
    if constexpr (P::kTraits.issueStyle == panels::IssueStyle::Date)
    {
        p->IssueDate = 20150105;
        p->IssueSeq = 12;
    }
    else
    {
        p->IssueNumber = 2015012;
    }
    p->PanelGold = 1234567;
    p->CountdownParts[0] = 42;
    p->CountdownParts[1] = 7;
    p->WinnerLines[1] = "恭喜someone获得50000金币";

    gui::Graphics* g = display.BeginFrame(0x000000);
    p->Draw(g);
    p->DrawBetKinds(g);
    display.EndFrame();

    // Process id and lottery kind in the name keep parallel runs and the panels of one run from
    // overwriting each other's picture.
    const std::string shot = ::testing::TempDir() + "panel-" + std::to_string(getpid()) + "-" + std::to_string(P::kTraits.lotteryKind) + ".png";
    ASSERT_TRUE(display.SaveScreenshot(shot));
    Pixels page;
    page.surface = IMG_Load(shot.c_str());
    ASSERT_NE(page.surface, nullptr) << IMG_GetError();
    // The conversion returns a new surface, so the loaded one is freed here. A failed conversion
    // leaves null, which the destructor skips.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(page.surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(page.surface);
    page.surface = converted;
    ASSERT_NE(page.surface, nullptr);
    ASSERT_EQ(page.surface->w, 1000);
    ASSERT_EQ(page.surface->h, 700);

    // Where nothing but the background is drawn, the page is the background.
    for (auto [x, y] : {std::pair{995, 695}, std::pair{5, 695}, std::pair{995, 400}})
        EXPECT_EQ(page.At(x, y), Rgb(background->getPixel(x, y))) << x << "," << y;
    // The logo stands where the panel puts it.
    auto* logo = dynamic_cast<ZuvHgeImage*>(p->LogoImage);
    ASSERT_NE(logo, nullptr);
    const int lx = P::kTraits.logo.x + logo->getWidth() / 2;
    const int ly = P::kTraits.logo.y + logo->getHeight() / 2;
    const gui::Color logoPixel = logo->getPixel(logo->getWidth() / 2, logo->getHeight() / 2);
    // A partly transparent centre would be blended with what lies beneath, so the colours are
    // compared for an opaque pixel alone.
    if (logoPixel.a == 255)
    {
        EXPECT_EQ(page.At(lx, ly), Rgb(logoPixel));
    }

    // Not a blank: the page holds many colours.
    std::set<uint32_t> colours;
    // Every seventh pixel gives 143 columns by 100 rows, 14300 samples; a blank page would yield a
    // single colour.
    for (int y = 0; y < 700; y += 7)
        for (int x = 0; x < 1000; x += 7)
            colours.insert(page.At(x, y));
    EXPECT_GT(colours.size(), 20u);
    if (!std::getenv("PANELS_KEEP_SHOT")) std::remove(shot.c_str());
}
