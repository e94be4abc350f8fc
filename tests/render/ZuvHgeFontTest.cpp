// Fonts: face mapping, GBK texts, measuring, alignment, lines, the text
// cache, and a font file that is missing or cannot be read.
#include "tests/render/RenderTestSupport.h"

#include "platform/tablehost/render/FontLibrary.h"
#include "platform/tablehost/render/GbkText.h"
#include "platform/tablehost/render/ZuvHgeFont.h"
#include "tests/support/FifoGuard.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include <sys/stat.h>

using rendertest::Canvas;

namespace
{
    // Checks only that the file exists. Tests that need real glyphs skip when this is false; those
    // that rely on estimated widths or on SplitLines run either way.
    bool FontInstalled()
    {
        // The struct keyword is required: the function stat hides the type of the same name.
        struct stat st;
        return stat(FontLibrary::kDefaultFontFile, &st) == 0;
    }

    // Records what reaches the surface when a font draws on a surface other
    // than the SDL one.
    class TextRecorder : public gui::Graphics
    {
    public:
        // One drawText call as the font made it. The alignment is not kept, so x is whatever the
        // font passed after its own centring.
        struct Call
        {
            std::string text;
            int x, y;
        };
        std::vector<Call> calls;
        void drawImage(const gui::Image*, int, int, bool) override {}
        void drawImage(const gui::Image*, float, float, int, int, int, int, bool) override {}
        void drawPoint(int, int) override {}
        int getWidth() const override { return 100; }
        int getHeight() const override { return 100; }
        void drawLine(int, int, int, int) override {}
        void drawRectangle(const gui::Rectangle&) override {}
        void fillRectangle(const gui::Rectangle&) override {}
        void drawText(const std::string& text, int x, int y, Alignment alignment) override
        {
            // Recorded before forwarding, so a font that answered the base class by calling
            // drawText again would add an entry on each round and break the test's count of two.
            calls.push_back({text, x, y});
            gui::Graphics::drawText(text, x, y, alignment); // comes back to the font: must not loop
        }
    };
}

// All four names resolve to the same file, so the index alone tells the two faces apart: 宋体 gives
// 1, the other three give 0.
TEST(FontMapping, FacesMapOntoTheTwoWenQuanYiFaces)
{
    struct Case
    {
        const char* face;
        long index;
        const char* family;
    } cases[] = {
        {"微软雅黑", 0, "WenQuanYi Micro Hei"},
        {"黑体", 0, "WenQuanYi Micro Hei"},
        {"宋体", 1, "WenQuanYi Micro Hei Mono"},
        {"Arial", 0, "WenQuanYi Micro Hei"},
    };
    for (const Case& c : cases) {
        FontLibrary::FaceFile f = FontLibrary::MapFace(c.face);
        EXPECT_EQ(f.index, c.index) << c.family;
        EXPECT_EQ(f.family, c.family);
        EXPECT_EQ(f.file, FontLibrary::kDefaultFontFile);
    }
}

// Fonts are compared by pointer: an equal pointer means the opened font was reused, a different
// one that face, size or weight separates the entries.
TEST(FontMapping, OneOpenedFontPerFaceSizeAndWeight)
{
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    TTF_Font* a = FontLibrary::Open("微软雅黑", 18, false);
    EXPECT_EQ(FontLibrary::Open("黑体", 18, false), a);       // same face
    EXPECT_NE(FontLibrary::Open("宋体", 18, false), a);       // the mono face
    EXPECT_NE(FontLibrary::Open("微软雅黑", 18, true), a);    // bold
    EXPECT_NE(FontLibrary::Open("微软雅黑", 14, false), a);
    // Two objects created under different names that map to one face share a single TTF_Font, so
    // changing that font through one object would affect the other.
    ZuvHgeFont one("微软雅黑", 18, 0, 0, 0);
    ZuvHgeFont two("黑体", 18, 0, 0, 0);
    EXPECT_EQ(one.GetTtfFont(), two.GetTtfFont());
}

TEST(GbkTextTest, ConvertsGbkAndToleratesACutCharacter)
{
    EXPECT_EQ(GbkText::ToUtf8("abc 123"), "abc 123");
    // Narrow literals here have to hold GBK bytes, while the expected UTF-8 is spelled out in hex
    // so that it does not depend on the charset the file is compiled with. U+671F becomes E6 9C
    // 9F.
    EXPECT_EQ(GbkText::ToUtf8("期"), "\xE6\x9C\x9F");
    // The first byte of a double-byte character at the end is dropped.
    std::string cut = std::string("第") + std::string("期").substr(0, 1);
    EXPECT_EQ(GbkText::ToUtf8(cut), "\xE7\xAC\xAC");
    // A byte that cannot start a GBK character does not stop the rest.
    std::string bad = std::string("a\xFF") + "b";
    std::string out = GbkText::ToUtf8(bad);
    // Only the ends are checked. Whether the bad byte is dropped or replaced by something is left
    // open.
    EXPECT_EQ(out.front(), 'a');
    EXPECT_EQ(out.back(), 'b');
    // The wide conversion starts from the code point rather than from GBK and must arrive at the
    // same three bytes for 期.
    EXPECT_EQ(GbkText::WideToUtf8(L"\x671F" L"x"), "\xE6\x9C\x9Fx");
}

TEST(ZuvHgeFontTest, MeasuresTheWidestLineAndOneLineHeight)
{
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    ZuvHgeFont font("宋体", 14, 0, 0, 0);
    ASSERT_TRUE(font.IsRenderable());
    int wide = font.getWidth("20150105596期");
    EXPECT_GT(wide, font.getWidth("2015"));
    // The longest line sits in the middle, so measuring only the first or last line, or adding the
    // lines up, would give another number.
    EXPECT_EQ(font.getWidth("ab\n20150105596期\nc"), wide);
    // The exact line height comes from the font file, so a range is accepted: no less than the
    // requested size of 14 and at most 24.
    EXPECT_GE(font.getHeight(), 14);
    EXPECT_LE(font.getHeight(), 24);
    EXPECT_EQ(font.getWidth(""), 0);
    // A mono face: every digit as wide as any other.
    EXPECT_EQ(font.getWidth("1111"), font.getWidth("8888"));
    // The last constructor argument selects bold, as IsBold confirms below.
    ZuvHgeFont bold("微软雅黑", 18, 0, 0, 1);
    ZuvHgeFont plain("微软雅黑", 18, 0, 0, 0);
    EXPECT_TRUE(bold.IsBold());
    // Equal widths are accepted, because a bold style need not widen the advance of each
    // character.
    EXPECT_GE(bold.getWidth("提示信息"), plain.getWidth("提示信息"));
}

TEST(ZuvHgeFontTest, LeftAndCentredDrawingInTheFontsColour)
{
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    ZuvHgeFont font("微软雅黑", 18, 0, 0, 0);
    font.SetColor(gui::Color(255, 0, 0), -1);
    int w = font.getWidth("确定投注");

    Canvas left(300, 60);
    // The last argument is the alignment: with 0, x is the left edge of the text; with 1, as used
    // further down, x is its centre.
    font.drawString(&left.graphics, "确定投注", 40, 10, 0);
    Canvas::Box a = left.Inked();
    // The box's right and bottom lie one past the last inked pixel, which is why they may equal 40
    // + w and 10 + height and why the loops below stop before them.
    EXPECT_GE(a.x, 40);
    EXPECT_LE(a.right, 40 + w);
    EXPECT_GE(a.y, 10);
    EXPECT_LE(a.bottom, 10 + font.getHeight());
    // Coloured as set: the inked pixels are red (blended with white).
    bool redSeen = false;
    // Looks for at least one pixel of pure red. Glyph edges are blended with the background, so
    // only fully covered pixels carry the exact colour.
    for (int x = a.x; x < a.right; ++x)
        for (int y = a.y; y < a.bottom; ++y)
            if (left.Rgb(x, y) == 0xFF0000u)
                redSeen = true;
    EXPECT_TRUE(redSeen);

    Canvas centred(300, 60);
    font.drawString(&centred.graphics, "确定投注", 150, 10, 1);
    Canvas::Box b = centred.Inked();
    // The ink is not exactly centred even when the text is, as glyphs have uneven blank margins at
    // their sides; hence the tolerance of 3 pixels.
    EXPECT_NEAR((b.x + b.right) / 2.0, 150.0, 3.0);
    // This one is exact: both drawings have the same glyphs, so the margin before the first ink
    // cancels out and only the starting points differ. With w = 72 they are 150 - 36 = 114 and 40,
    // a difference of 74. The halving is an integer division, so 73 gives the same result.
    EXPECT_EQ(b.x - a.x, 150 - w / 2 - 40);
}

TEST(ZuvHgeFontTest, LinesAreSplitEachCentredOneLineHeightApart)
{
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    ZuvHgeFont font("微软雅黑", 16, 0, 0, 0);
    font.SetColor(gui::Color(0, 0, 0), -1);
    Canvas one(300, 120);
    font.drawString(&one.graphics, "W", 150, 10, 1);
    Canvas two(300, 120);
    font.drawString(&two.graphics, "WWWWWW\nW", 150, 10, 1);
    Canvas::Box single = one.Inked();
    Canvas::Box both = two.Inked();
    // The last line of both drawings is the same "W", so the lower edge of the ink must move by
    // exactly one line height.
    EXPECT_EQ(both.bottom, single.bottom + font.getHeight());
    // The short second line is centred on x as the single one is.
    Canvas::Box lower;
    {
        // The box of the two-line drawing spans both lines and cannot show where the second one
        // starts. Here the first line is empty: it leaves no ink but still takes up its height, so
        // the box is that of the second line alone.
        Canvas only(300, 120);
        font.drawString(&only.graphics, "\nW", 150, 10, 1);
        lower = only.Inked();
    }
    EXPECT_EQ(lower.x, single.x);
    EXPECT_EQ(lower.y, single.y + font.getHeight());
}

TEST(ZuvHgeFontTest, DrawingIsClippedAndTranslatedLikeEverythingElse)
{
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    ZuvHgeFont font("微软雅黑", 18, 0, 0, 0);
    font.SetColor(gui::Color(0, 0, 0), -1);
    Canvas c(200, 60);
    // The area covers x from 50 up to 70. Eight characters of size 18 are far wider than that, so
    // ink outside these limits would mean that text bypasses the clip area.
    c.graphics.pushClipArea(gui::Rectangle(50, 5, 20, 50), true);
    font.drawString(&c.graphics, "确定投注确定投注", 0, 0, 0);
    c.graphics.popClipArea();
    Canvas::Box box = c.Inked();
    EXPECT_GE(box.x, 50);
    EXPECT_LE(box.right, 70);
    EXPECT_GE(box.y, 5);
}

TEST(TextCacheTest, SameFontColourAndTextIsRenderedOnce)
{
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    Canvas c(300, 60);
    TextCache& cache = TextCache::Instance();
    ZuvHgeFont font("宋体", 14, 0, 0, 0);
    ZuvHgeFont sameFace("宋体", 14, 0, 0, 0);
    font.SetColor(gui::Color(10, 20, 30), -1);
    sameFace.SetColor(gui::Color(10, 20, 30), -1);

    // The cache is shared by the whole process and may have been used by earlier tests, so every
    // count is taken relative to this value.
    uint64_t start = cache.RenderCount();
    for (int frame = 0; frame < 50; ++frame)
        font.drawString(&c.graphics, "第20150105596期", 5, 5, 0);
    EXPECT_EQ(cache.RenderCount(), start + 1);
    // Drawn at another y as well: the position must not be part of the key.
    sameFace.drawString(&c.graphics, "第20150105596期", 5, 30, 0);
    EXPECT_EQ(cache.RenderCount(), start + 1);         // another object, same font and colour

    sameFace.SetColor(gui::Color(10, 20, 31), -1);
    sameFace.drawString(&c.graphics, "第20150105596期", 5, 30, 0);
    EXPECT_EQ(cache.RenderCount(), start + 2);         // colour is part of the key
    font.drawString(&c.graphics, "第20150105597期", 5, 5, 0);
    EXPECT_EQ(cache.RenderCount(), start + 3);         // and the text
    font.drawString(&c.graphics, "a\nb", 5, 5, 0);
    EXPECT_EQ(cache.RenderCount(), start + 5);         // one entry per line
}

TEST(TextCacheTest, LeastRecentlyUsedTextsGoWhenThePixelBudgetIsFull)
{
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    Canvas c(100, 40);
    TextCache& cache = TextCache::Instance();
    // Starts from an empty cache, as the sizes and the eviction order below are worked out from
    // these draws alone.
    cache.Clear();
    ZuvHgeFont font("宋体", 12, 0, 0, 0);
    // Digits of one width: four texts of the same size.
    for (const char* text : {"11", "22", "33"})
        font.drawString(&c.graphics, text, 0, 0, 0);
    const size_t three = cache.PixelBytes();
    ASSERT_GT(three, 0u);
    // Confirms that the total splits evenly into three, since the budgets below are counted in
    // whole texts.
    ASSERT_EQ(three % 3, 0u);
    // The budget equals what is stored, so the cache is exactly full: nothing has to go yet, but a
    // fourth text has no room.
    cache.SetPixelBudget(three);
    EXPECT_EQ(cache.Size(), 3u);

    // A hit also renews an entry. From oldest to newest the order becomes "22", "33", "11".
    font.drawString(&c.graphics, "11", 0, 0, 0);       // "22" is now the least recently used
    uint64_t renders = cache.RenderCount();
    font.drawString(&c.graphics, "44", 0, 0, 0);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.PixelBytes(), three);
    // The order of these draws matters: they are hits and leave "11" as the oldest, then "33",
    // then "44".
    for (const char* kept : {"11", "33", "44"})
        font.drawString(&c.graphics, kept, 0, 0, 0);
    EXPECT_EQ(cache.RenderCount(), renders + 1);       // all three still there
    // Rendering "22" again pushes out "11", which leaves "33", "44", "22" from oldest to newest.
    font.drawString(&c.graphics, "22", 0, 0, 0);
    EXPECT_EQ(cache.RenderCount(), renders + 2);       // went first

    // A smaller budget evicts at once, oldest first ("11" was drawn before "33").
    cache.SetPixelBudget(three / 3 * 2);
    // With room for two, "33" goes. The next two draws must be hits, which proves that "44" and
    // "22" are the ones left.
    EXPECT_EQ(cache.Size(), 2u);
    renders = cache.RenderCount();
    font.drawString(&c.graphics, "44", 0, 0, 0);
    font.drawString(&c.graphics, "22", 0, 0, 0);
    EXPECT_EQ(cache.RenderCount(), renders);

    // A text bigger than the whole budget is drawn but not kept.
    font.drawString(&c.graphics, "1234567890", 0, 0, 0);
    EXPECT_LE(cache.PixelBytes(), cache.PixelBudget());
    // The oversized text must not push out the two smaller ones on its way through either.
    EXPECT_EQ(cache.Size(), 2u);
    // Drawing it a second time costs another render, which shows that it was not stored.
    renders = cache.RenderCount();
    font.drawString(&c.graphics, "1234567890", 0, 0, 0);
    EXPECT_EQ(cache.RenderCount(), renders + 1);
    cache.Clear();
    // The budget belongs to the shared instance, so it has to be put back or later tests would run
    // with room for only two small texts.
    cache.SetPixelBudget(TextCache::kDefaultPixelBudget);
}

TEST(TextCacheTest, ALongRunOfNewTextsStaysWithinTheBudgetOfAtMostEightMebibytes)
{
    // What a long run meets: every issue brings new winner lines and amounts.
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    Canvas c(100, 40);
    TextCache& cache = TextCache::Instance();
    cache.Clear();
    EXPECT_LE(cache.PixelBudget(), size_t{8} << 20);
    EXPECT_GE(cache.PixelBudget(), size_t{4} << 20); // many pages' worth of texts
    ZuvHgeFont font("宋体", 18, 0, 0, 0);
    size_t most = 0;
    for (int issue = 0; issue < 1500; ++issue) {
        // The issue number is in every line, so no two are equal and each draw adds a new text.
        // Issue 2, for example, has player 100002 and the amount 74.
        std::string line = "玩家" + std::to_string(100000 + issue) + " 赢得 " + std::to_string(issue * 37) +
                           " 金币  第20150105" + std::to_string(issue) + "期";
        font.drawString(&c.graphics, line, 0, 0, 0);
        // Sampled after each draw, so a budget exceeded midway is noticed even if later evictions
        // bring the total down again.
        most = std::max(most, cache.PixelBytes());
    }
    EXPECT_LE(most, TextCache::kDefaultPixelBudget);
    EXPECT_GT(most, TextCache::kDefaultPixelBudget / 2); // it does fill up: the run is long enough
    // Fewer entries than lines drawn means that older texts were evicted.
    EXPECT_LT(cache.Size(), 1500u);
    cache.Clear();
}

TEST(ZuvHgeFontTest, OtherSurfacesGetEachLineThroughDrawText)
{
    // Needs no installed font: the expectations use the font's own measurements, real or
    // estimated. By estimate "ab" is 2 × 9 = 18 wide, which puts its x at 100 - 9 = 91.
    ZuvHgeFont font("微软雅黑", 18, 0, 0, 0);
    TextRecorder recorder;
    font.drawString(&recorder, "ab\ncd", 100, 20, 1);
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].text, "ab");
    EXPECT_EQ(recorder.calls[0].x, 100 - font.getWidth("ab") / 2);
    EXPECT_EQ(recorder.calls[1].y, 20 + font.getHeight());
    EXPECT_EQ(recorder.getFont(), nullptr); // the surface's font is put back
}

TEST(ZuvHgeFontTest, MissingFontFileIsSaidOnceAndTextIsStillMeasured)
{
    FontLibrary::SetFontFile("/nonexistent/fonts/none.ttc");
    // The capture has to be in place before the fonts are constructed, because the message is
    // expected from the constructors.
    testing::internal::CaptureStderr();
    ZuvHgeFont a("微软雅黑", 20, 0, 0, 0);
    ZuvHgeFont b("宋体", 16, 0, 0, 0);
    std::string said = testing::internal::GetCapturedStderr();
    FontLibrary::SetFontFile("");

    EXPECT_FALSE(a.IsRenderable());
    EXPECT_NE(said.find("/nonexistent/fonts/none.ttc"), std::string::npos) << said;
    // Two fonts of different face and size fail on the same file, yet the message may appear only
    // once.
    size_t first = said.find("cannot open");
    EXPECT_EQ(said.find("cannot open", first + 1), std::string::npos) << said;
    // Half the size per single-byte character, the size per double-byte one.
    EXPECT_EQ(a.getWidth("12"), 20);
    EXPECT_EQ(a.getWidth("投注"), 40);
    EXPECT_EQ(b.getWidth("第1期"), 16 + 8 + 16);
    EXPECT_GT(a.getHeight(), 0);
    Canvas c(50, 50);
    a.drawString(&c.graphics, "投注", 0, 0, 1); // draws nothing, does not fail
    EXPECT_EQ(c.Inked().width(), 0);
}

// A font file that is there but cannot be read is named as such: the package
// it comes from is installed, so the hint to install it is for a missing
// file only.
TEST(ZuvHgeFontTest, FontFileThatIsThereButCannotBeReadIsNamedAsUnreadable)
{
    // The content also selects the expected message: with a value the file must be reported as
    // unreadable, without one as missing. The FIFO row therefore carries a value although nothing
    // is written to it.
    struct Case
    {
        const char* name;
        std::optional<std::string> content; // none: no such file
        bool fifo = false;                  // a FIFO in the file's place
    };
    std::vector<Case> cases = {
        {"garbage.ttc", std::string("this is no font at all, only words")},
        {"empty.ttc", std::string()},
        {"missing.ttc", std::nullopt},
        {"fifo.ttc", std::string(), true},
    };
    // A real font cut off after 4096 bytes begins like a valid file and fails only further in,
    // unlike the plain words above. It can only be made where the font is installed.
    if (FontInstalled()) {
        std::ifstream in(FontLibrary::kDefaultFontFile, std::ios::binary);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // Keeps just the bytes that were read, in case the file is shorter than the buffer.
        head.resize(static_cast<size_t>(in.gcount()));
        cases.push_back({"cut-short.ttc", head});
    }
    rendertest::ScratchDir dir("fonts");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File(c.name);
        // Declared outside the branch so that the guard lives until the end of the iteration, past
        // the checks that ask it questions.
        std::optional<testsupport::FifoGuard> fifo;
        // Tested before the content, because the FIFO row has both and must not be written as an
        // ordinary file.
        if (c.fifo) {
            fifo.emplace(file);
            ASSERT_TRUE(fifo->Made());
        } else if (c.content) {
            // The temporary stream is closed at the end of this statement, so the content is on
            // disk before the font opens the file.
            std::ofstream(file, std::ios::binary) << *c.content;
        }
        FontLibrary::SetFontFile(file);
        testing::internal::CaptureStderr();
        ZuvHgeFont font("微软雅黑", 20, 0, 0, 0);
        const std::string said = testing::internal::GetCapturedStderr();
        FontLibrary::SetFontFile("");
        // Opening a FIFO for reading normally blocks until a writer appears. The font has to
        // recognise that this is not a regular file and give up without waiting.
        if (fifo) {
            EXPECT_FALSE(fifo->Unblocked()) << "the font was waited on for a writer";
            EXPECT_NE(said.find(file + " cannot be read (not a regular file)"), std::string::npos) << said;
        }

        EXPECT_FALSE(font.IsRenderable());
        EXPECT_EQ(font.getWidth("投注"), 40); // measured by estimate
        EXPECT_NE(said.find(file), std::string::npos) << said;
        if (c.content) {
            EXPECT_NE(said.find(file + " cannot be read"), std::string::npos) << said;
            EXPECT_EQ(said.find("install the package"), std::string::npos) << said;
        } else {
            EXPECT_NE(said.find("install the package fonts-wqy-microhei"), std::string::npos) << said;
        }
    }
}

TEST(ZuvHgeFontTest, CarriageReturnsAndEndlessLinesAreDrawnSafely)
{
    // A carriage return is dropped both before a line feed and at the very end, where it starts no
    // further line. The two checks below show that empty text is still one line and that a final
    // line feed adds an empty one.
    EXPECT_EQ(ZuvHgeFont::SplitLines("ab\r\ncd\r"), (std::vector<std::string>{"ab", "cd"}));
    EXPECT_EQ(ZuvHgeFont::SplitLines(""), (std::vector<std::string>{""}));
    EXPECT_EQ(ZuvHgeFont::SplitLines("a\n"), (std::vector<std::string>{"a", ""}));
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    ZuvHgeFont font("宋体", 14, 0, 0, 0);
    font.SetColor(gui::Color(0, 0, 0), -1);
    Canvas c(200, 40);
    // 20000 characters of size 14 come to roughly 280000 pixels, far more than the 200 of the
    // canvas.
    std::string endless;
    for (int i = 0; i < 20000; ++i)
        endless += "期";
    font.drawString(&c.graphics, endless, 0, 0, 0);
    // The start of the line shows, up to the canvas' edge.
    Canvas::Box box = c.Inked();
    EXPECT_LT(box.x, 5);
    EXPECT_GT(box.right, 190);
}

TEST(ZuvHgeFontTest, NoTextIsRenderedOnASurfaceThatIsNotVisible)
{
    if (!FontInstalled())
        GTEST_SKIP() << "fonts-wqy-microhei is not installed";
    ZuvHgeFont font("微软雅黑", 18, 0, 0, 0);
    font.SetColor(gui::Color(255, 0, 0), -1);
    Canvas c(300, 60);
    const uint64_t renders = TextCache::Instance().RenderCount();
    c.graphics.SetVisible(false);
    // No other test in this file draws this text. Were it already cached, the render count would
    // stay the same even if the hidden surface were drawn on.
    font.drawString(&c.graphics, "一段从未画过的字", 10, 10, 1);
    EXPECT_EQ(TextCache::Instance().RenderCount(), renders);
    EXPECT_EQ(c.Inked().width(), 0);
    c.graphics.SetVisible(true);
    font.drawString(&c.graphics, "一段从未画过的字", 10, 10, 0);
    // Exactly one new render once the surface is visible: the hidden draw put nothing in the
    // cache.
    EXPECT_EQ(TextCache::Instance().RenderCount(), renders + 1);
    EXPECT_GT(c.Inked().width(), 0);
}
