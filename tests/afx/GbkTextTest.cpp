/*
 * Checks the conversions between GBK, wide text and UTF-8, and CStringW built on top of them.
 * Besides plain round trips it pins what happens to damaged input: a character cut off at the end
 * vanishes, a bad byte turns into a replacement mark, and the text around it is kept.
 */
#include <gtest/gtest.h>

#include "platform/afx/CStringW.h"
#include "platform/afx/GbkText.h"

namespace {

TEST(GbkTextTest, ConvertsToWideAndUtf8)
{
    struct Case {
        const char* gbk;
        const wchar_t* wide;
        const char* utf8;
    } cases[] = {
        {"", L"", ""},
        {"abc 123", L"abc 123", "abc 123"},
        {"投注单码5注成功;", L"\u6295\u6ce8\u5355\u7801" L"5\u6ce8\u6210\u529f;", "\xE6\x8A\x95\xE6\xB3\xA8\xE5\x8D\x95\xE7\xA0\x81" "5\xE6\xB3\xA8\xE6\x88\x90\xE5\x8A\x9F;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(afx::GbkToWide(c.gbk), std::wstring(c.wide)) << c.gbk;
        EXPECT_EQ(afx::GbkToUtf8(c.gbk), std::string(c.utf8)) << c.gbk;
    }
}

TEST(GbkTextTest, SplitDoubleByteCharacterAtTheEndIsDropped)
{
    std::string text("投注");
    // The four bytes of 投注 are cut to three, which leaves a lead byte with no second byte.
    std::string cut = text.substr(0, 3);  // 投 and the lead byte of 注
    EXPECT_EQ(afx::GbkToWide(cut), std::wstring(L"\u6295"));
    EXPECT_EQ(afx::GbkToUtf8(cut), std::string("\xE6\x8A\x95"));
    EXPECT_EQ(afx::GbkToWide(std::string(1, '\xCD')), std::wstring());
}

TEST(GbkTextTest, InvalidBytesBecomeReplacementAndTheRestSurvives)
{
    // The literal is split because b and c are hex digits and would otherwise be read as part of
    // the \xFF escape.
    std::string bad("a\xFF" "b\xFF" "c");  // 0xFF is never part of a GBK character
    EXPECT_EQ(afx::GbkToWide(bad), std::wstring(L"a\uFFFDb\uFFFDc"));
    EXPECT_EQ(afx::GbkToUtf8(bad), std::string("a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c"));
    // A lead byte followed by a byte no character can end with: one replacement, then the byte.
    std::string lone("\xB6" "\x0A" "x");
    std::wstring w = afx::GbkToWide(lone);
    // Calling back() on an empty string is undefined, so the test has to stop here if nothing came
    // out.
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.back(), L'x');
}

TEST(GbkTextTest, BackToGbk)
{
    EXPECT_EQ(afx::Utf8ToGbk("\xE6\x8A\x95\xE6\xB3\xA8" "12"), std::string("投注12"));
    // The four UTF-8 bytes are one character and give a single question mark, not four.
    EXPECT_EQ(afx::Utf8ToGbk("a\xF0\x9F\x98\x80" "b"), std::string("a?b"));  // no such character in GBK
    EXPECT_EQ(afx::WideToGbk(L"\u6295x"), std::string("投x"));
}

TEST(CStringWTest, MadeFromGbkText)
{
    CString narrow("投注%s");
    CStringW wide(narrow);
    EXPECT_EQ(wide.GetLength(), 4);
    EXPECT_EQ(wide, L"\u6295\u6ce8%s");
    EXPECT_EQ(wide.ToGbk(), narrow);
    CStringW sum = CStringW(L"a") + CStringW("投");
    EXPECT_EQ(sum, L"a\u6295");
    EXPECT_TRUE(CStringW(static_cast<const char*>(nullptr)).IsEmpty());
}

} // namespace
