// Colours, rectangles with the scaled point test, keys and exceptions.

#include "gui/src/color.h"
#include "gui/src/exception.h"
#include "gui/src/key.h"
#include "gui/src/rectangle.h"
#include "tests/gui/GuiTestHelpers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
    // The result is computed while the table is built, so the operators have already run when the
    // loop compares.
    struct ColorCase
    {
        const char* what;
        gui::Color result;
        gui::Color expected;
    };

    // An int is read as 0xRRGGBB and always gives alpha 255: 0x808090 splits into 128, 128 and
    // 144. With a top byte of ff the int is negative, and the sign must not leak into the red
    // part.
    TEST(Color, Construction)
    {
        const gui::Color c(0x808090);
        EXPECT_EQ(c, gui::Color(128, 128, 144, 255));
        EXPECT_EQ(gui::Color(static_cast<int>(0xff808090u)), c) << "the top byte is ignored";
        EXPECT_EQ(gui::Color(), gui::Color(0, 0, 0, 255));
        const gui::Color raw(300, -4, 7, 999);
        EXPECT_EQ(raw.r, 300) << "four-argument form stores unclamped";
        EXPECT_EQ(raw.g, -4);
        EXPECT_EQ(raw.a, 999);
    }

    // Plus and minus clamp each part to 0..255 and set alpha to 255: 200 + 64 = 264 becomes 255,
    // and 20 - 48 becomes 0. Times keeps the alpha of the colour and drops the fraction, so 3, 5
    // and 7 halved give 1, 2 and 3.
    TEST(Color, ArithmeticTable)
    {
        const ColorCase cases[] = {
            {"plus clamps, alpha 255", gui::Color(200, 10, 128, 40) + 0x404040, gui::Color(255, 74, 192, 255)},
            {"minus clamps, alpha 255", gui::Color(20, 10, 128, 40) - 0x303030, gui::Color(0, 0, 80, 255)},
            {"times keeps alpha", gui::Color(100, 100, 100, 77) * 1.5f, gui::Color(150, 150, 150, 77)},
            {"times clamps", gui::Color(100, 100, 100, 77) * 3.0f, gui::Color(255, 255, 255, 77)},
            {"times truncates", gui::Color(3, 5, 7, 1) * 0.5f, gui::Color(1, 2, 3, 1)},
            {"times negative clamps to 0", gui::Color(3, 5, 7, 9) * -1.0f, gui::Color(0, 0, 0, 9)},
            {"implicit int on the left side", gui::Color(0x101010) + 0x010203, gui::Color(17, 18, 19, 255)},
        };
        for (const ColorCase& c : cases)
            EXPECT_EQ(c.result, c.expected) << c.what;
    }

    TEST(Color, ComparisonAndText)
    {
        EXPECT_NE(gui::Color(1, 2, 3, 4), gui::Color(1, 2, 3, 5)) << "alpha is compared";
        std::ostringstream out;
        out << gui::Color(1, 2, 3, 4);
        EXPECT_EQ(out.str(), "Color [r = 1, g = 2, b = 3, a = 4]");
    }

    // A point and whether it lies inside, used by both the unscaled and the scaled test.
    struct PointCase
    {
        int x;
        int y;
        bool inside;
    };

    // The left and top edges belong to the rectangle, the right and bottom ones do not: 10 <= x <
    // 15, so 14 is the last column inside.
    TEST(Rectangle, PointTestUnscaled)
    {
        const gui::Rectangle r(10, 10, 5, 5);
        const PointCase cases[] = {{10, 10, true}, {14, 14, true}, {15, 10, false}, {10, 15, false},
                                   {9, 12, false}, {12, 9, false}};
        for (const PointCase& c : cases)
            EXPECT_EQ(r.isPointInRect(c.x, c.y), c.inside) << c.x << "," << c.y;

        EXPECT_FALSE(gui::Rectangle(0, 0, 0, 10).isPointInRect(0, 0)) << "width 0 holds no point";
        EXPECT_FALSE(gui::Rectangle(0, 0, 10, 0).isPointInRect(0, 0));
    }

    // The scale is global and the unscaled tests rely on it being off. The base class resets it in
    // TearDown, which runs even after a failed assertion.
    class ScaledRectangle : public guitest::ScaleReset
    {
    };

    // The rectangle is scaled and the point is not: 10..15 becomes 20..30 in both directions. The
    // point (14, 14), inside without scaling, is therefore outside here.
    TEST_F(ScaledRectangle, PointTestScaled)
    {
        gui::gUseScale = true;
        gui::gScaleX = 2.0f;
        gui::gScaleY = 2.0f;
        const gui::Rectangle r(10, 10, 5, 5);
        const PointCase cases[] = {{20, 20, true}, {29, 29, true}, {19, 20, false}, {30, 20, false},
                                   {20, 30, false}, {14, 14, false}};
        for (const PointCase& c : cases)
            EXPECT_EQ(r.isPointInRect(c.x, c.y), c.inside) << c.x << "," << c.y;
    }

    TEST_F(ScaledRectangle, ScaleFactorsAreUsedOnlyWhenOn)
    {
        gui::gScaleX = 2.0f;
        gui::gScaleY = 2.0f;
        EXPECT_TRUE(gui::Rectangle(10, 10, 5, 5).isPointInRect(14, 14)) << "scale values without gUseScale";
        gui::gUseScale = true;
        gui::gScaleX = 1.5f;
        gui::gScaleY = 0.5f;
        // x: 15 <= px < 22.5; y: 5 <= py < 7.5
        EXPECT_TRUE(gui::Rectangle(10, 10, 5, 5).isPointInRect(22, 7));
        EXPECT_FALSE(gui::Rectangle(10, 10, 5, 5).isPointInRect(23, 7));
        EXPECT_FALSE(gui::Rectangle(10, 10, 5, 5).isPointInRect(22, 8));
    }

    // The first pair shares just the pixel at (9, 9). A rectangle of width 0 overlaps nothing,
    // even when it lies wholly within the other.
    TEST(Rectangle, Intersection)
    {
        const gui::Rectangle r(0, 0, 10, 10);
        EXPECT_TRUE(r.isIntersecting(gui::Rectangle(9, 9, 5, 5)));
        EXPECT_FALSE(r.isIntersecting(gui::Rectangle(10, 0, 5, 5))) << "touching edges do not overlap";
        EXPECT_FALSE(r.isIntersecting(gui::Rectangle(2, 2, 0, 5)));
        EXPECT_TRUE(r.isIntersecting(gui::Rectangle(-5, -5, 30, 30)));
        std::ostringstream out;
        out << gui::Rectangle(1, 2, 3, 4);
        EXPECT_EQ(out.str(), "Rectangle [x = 1, y = 2, width = 3, height = 4]");
    }

    struct KeyCase
    {
        int value;
        bool character;
        bool number;
        bool letter;
    };

    // The values sit at the borders of the ranges: 126 and 127, 161 and 162. In Latin-1, 215 and
    // 247 are the multiplication and division signs, so they are characters but not letters,
    // although their neighbours from 192 to 255 are. Tab (9) counts as a character, enter (10)
    // does not.
    TEST(Key, Predicates)
    {
        const KeyCase cases[] = {
            {215, true, false, false}, {247, true, false, false}, {9, true, false, false},
            {1039, false, false, false}, {'a', true, false, true}, {'Z', true, false, true},
            {'5', true, true, false}, {32, true, false, false}, {126, true, false, false},
            {127, false, false, false}, {161, false, false, false}, {162, true, false, false},
            {192, true, false, true}, {255, true, false, true}, {10, false, false, false},
        };
        for (const KeyCase& c : cases)
        {
            const gui::Key key(c.value);
            EXPECT_EQ(key.isCharacter(), c.character) << c.value;
            EXPECT_EQ(key.isNumber(), c.number) << c.value;
            EXPECT_EQ(key.isLetter(), c.letter) << c.value;
        }
    }

    // The numbers are pinned because input code may pass plain ints, as the key helper of these
    // tests does. The special keys from 1011 up lie above the character range, so they cannot be
    // taken for typed text.
    TEST(Key, ValuesTheToolkitComparesAgainst)
    {
        EXPECT_EQ(gui::Key::TAB, 9);
        EXPECT_EQ(gui::Key::ENTER, 10);
        EXPECT_EQ(gui::Key::SPACE, 32);
        EXPECT_EQ(gui::Key::HOME, 1011);
        EXPECT_EQ(gui::Key::PAGE_UP, 1012);
        EXPECT_EQ(gui::Key::DELETE, 1013);
        EXPECT_EQ(gui::Key::END, 1014);
        EXPECT_EQ(gui::Key::PAGE_DOWN, 1015);
        EXPECT_EQ(gui::Key::BACKSPACE, 1018);
        EXPECT_EQ(gui::Key::LEFT, 1039);
        EXPECT_EQ(gui::Key::RIGHT, 1040);
        EXPECT_EQ(gui::Key::UP, 1041);
        EXPECT_EQ(gui::Key::DOWN, 1042);
        EXPECT_EQ(gui::Key(7), gui::Key(7));
        EXPECT_NE(gui::Key(7), gui::Key(8));
    }

    TEST(Exception, Forms)
    {
        const gui::Exception none;
        EXPECT_EQ(none.getFunction(), "?");
        EXPECT_EQ(none.getMessage(), "");
        EXPECT_EQ(none.getFilename(), "?");
        EXPECT_EQ(none.getLine(), 0u);

        const gui::Exception message("m");
        EXPECT_EQ(message.getMessage(), "m");
        EXPECT_EQ(message.getFunction(), "?");
        EXPECT_EQ(message.getFilename(), "?");

        const gui::Exception full("m", "f", "gui/src/x", 12);
        EXPECT_EQ(full.getFunction(), "f");
        EXPECT_EQ(full.getFilename(), "gui/src/x");
        EXPECT_EQ(full.getLine(), 12u);
    }
}
