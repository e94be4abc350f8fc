/*
 * Checks CString as a byte string that holds GBK text: printf-style formatting, lengths,
 * comparison, clamped substrings, searching, editing and direct buffer access. The tests share no
 * state, but within a test one string is often edited step by step, so an expectation depends on
 * the lines above it. The Chinese literals have to be compiled to GBK bytes, or the length and
 * byte checks fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/CString.h"

namespace {

TEST(CStringTest, FormatHasPrintfSemanticsAndGrowsAsNeeded)
{
    CString s;
    // %05.1f rounds 3.14159 to 3.1 and pads it with zeros to five characters, giving 003.1; 255 in
    // hex is ff.
    s.Format("%d-%05.1f-%s-%c-%x", 42, 3.14159, "ab", 'z', 255);
    EXPECT_EQ(s, "42-003.1-ab-z-ff");

    std::string big(5000, 'q');
    s.Format("[%s]", big.c_str());
    EXPECT_EQ(s.GetLength(), 5002);
    EXPECT_EQ(s.Right(2), "q]");

    s.Format("%300d", 7);
    EXPECT_EQ(s.GetLength(), 300);

    // The result may be its own argument.
    s = "abc";
    // Both arguments point into the string's own buffer, so Format has to finish the new text
    // before it overwrites or frees the old one.
    s.Format("%s%s", s.GetString(), s.GetString());
    EXPECT_EQ(s, "abcabc");

    s.AppendFormat("%d", 1);
    EXPECT_EQ(s, "abcabc1");
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringTest, LengthsAreInBytesOfGbk)
{
    CString s("投注");  // two GBK characters
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(static_cast<unsigned char>(s[0]), 0xCD);  // 投 is CD B6 in GBK
    EXPECT_EQ(static_cast<unsigned char>(s[1]), 0xB6);
    CString t;
    t.Format("投注%s%d注成功;", "单码", 5);
    // The terms follow the text: 投注 4, 单码 4, the digit 5 takes 1, 注 2, 成功 4 and the semicolon 1,
    // together 16 bytes.
    EXPECT_EQ(t.GetLength(), 4 + 4 + 1 + 2 + 4 + 1);
    EXPECT_EQ(CString("第%d期").GetLength(), 6);
}

TEST(CStringTest, ConcatenationAndComparison)
{
    CString a("abc");
    CString b = a + "def" + 'g';
    EXPECT_EQ(b, "abcdefg");
    b += a;
    b += "!";
    b += '?';
    EXPECT_EQ(b, CString("abcdefgabc!?"));
    EXPECT_EQ("x" + a, "xabc");
    EXPECT_TRUE(a < CString("abd"));
    EXPECT_TRUE(a != "ABC");
    EXPECT_EQ(a.CompareNoCase("ABC"), 0);
    EXPECT_TRUE("abc" == a);
    CString fromNull(static_cast<const char*>(nullptr));
    EXPECT_TRUE(fromNull.IsEmpty());
    a.Empty();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_STREQ(a.GetString(), "");
}

TEST(CStringTest, SubstringsClampToTheText)
{
    // Ten digits and one two-byte character make 12 bytes; positions and counts below are bytes,
    // which is why Right(2) is the whole of 期.
    CString s("2015123121期");
    struct Case {
        CString got;
        const char* want;
    } cases[] = {
        {s.Left(10), "2015123121"},
        {s.Left(0), ""},
        {s.Left(-3), ""},
        {s.Left(100), "2015123121期"},
        {s.Mid(8), "21期"},
        {s.Mid(8, 2), "21"},
        {s.Mid(-2, 4), "2015"},
        {s.Mid(50), ""},
        {s.Mid(3, -1), ""},
        {s.Right(2), "期"},
        {s.Right(99), "2015123121期"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(s.GetAt(-1), 0);
    EXPECT_EQ(s.GetAt(100), 0);
}

TEST(CStringTest, FindReplaceAndEditing)
{
    CString s("a,b,,c");
    EXPECT_EQ(s.Find(','), 1);
    EXPECT_EQ(s.Find(',', 2), 3);
    EXPECT_EQ(s.Find(",,"), 3);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find(',', 99), -1);
    EXPECT_EQ(s.ReverseFind(','), 4);
    EXPECT_EQ(s.Replace(",", ";"), 3);
    EXPECT_EQ(s, "a;b;;c");
    EXPECT_EQ(s.Replace(";;", ""), 1);
    EXPECT_EQ(s, "a;bc");
    // An empty search text matches nothing, so the string stays as it is and the count is 0.
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Remove(';'), 1);
    s.Insert(1, "--");
    EXPECT_EQ(s, "a--bc");
    // The count of 10 runs past the end; only the four bytes after the a are there to remove.
    s.Delete(1, 10);
    EXPECT_EQ(s, "a");
    CString t("  pad \t");
    t.Trim();
    EXPECT_EQ(t, "pad");
    CString u("投注Ab");
    u.MakeUpper();
    EXPECT_EQ(u, "投注AB");  // only ASCII letters change
}

TEST(CStringTest, BufferAccess)
{
    CString s;
    char* p = s.GetBuffer(10);
    // GetBuffer(10) leaves room for ten characters and the terminator, hence the size 11.
    std::snprintf(p, 11, "%s", "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "hello");
    EXPECT_EQ(s.GetLength(), 5);
    s.GetBuffer(0);
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, "he");
}

} // namespace
