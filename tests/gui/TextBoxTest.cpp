// The text box: rows, caret rules, editing keys and their boundaries,
// mouse placement, drawing.

#include "gui/src/focushandler.h"
#include "gui/src/widgets/container.h"
#include "gui/src/widgets/textbox.h"
#include "tests/gui/GuiTestHelpers.h"
#include "tests/support/FixedFont.h"
#include "tests/support/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <vector>

using guitest::key;
using guitest::mouse;
using testsupport::DrawCall;

namespace
{
    // Calls keyPressed directly with the box as the event's source, so no focus or dispatch is
    // involved. The check runs for keys that change nothing too, and being an EXPECT it lets the
    // calling test go on.
    void press(gui::TextBox& box, int value)
    {
        gui::KeyEvent k = key(&box, value);
        box.keyPressed(k);
        EXPECT_TRUE(k.isConsumed()) << "every key is consumed";
    }

    TEST(TextBox, RowsAndSize)
    {
        // No font is set, so the default 8 x 8 one measures the text: the widest row "cdef" gives
        // 4 x 8 plus 1 = 33, and three rows of 8 give 24.
        gui::TextBox box("ab\ncdef\ng");
        EXPECT_EQ(box.getNumberOfRows(), 3u);
        EXPECT_EQ(box.getText(), "ab\ncdef\ng");
        EXPECT_EQ(box.getWidth(), 8 * 4 + 1);
        EXPECT_EQ(box.getHeight(), 24);

        box.setText("x\n");
        EXPECT_EQ(box.getNumberOfRows(), 2u) << "a trailing break gives an empty last row";
        EXPECT_EQ(box.getTextRow(1), "");
        // Empty text still leaves one row, so the caret has a row to stand on.
        box.setText("");
        EXPECT_EQ(box.getNumberOfRows(), 1u);
        EXPECT_EQ(box.getText(), "");

        // The row goes after the empty one already there, and the width follows the new widest
        // row: 8 characters x 8 + 1 = 65.
        box.addRow("long row");
        EXPECT_EQ(box.getNumberOfRows(), 2u);
        EXPECT_EQ(box.getWidth(), 65);

        gui::TextBox fresh;
        EXPECT_TRUE(fresh.isEditable());
        EXPECT_TRUE(fresh.isOpaque());
        EXPECT_TRUE(fresh.isFocusable());
        EXPECT_EQ(fresh.getNumberOfRows(), 1u);
    }

    // The size is derived from the font, so setFont has to measure again without a new setText: 3
    // x 5 + 1 = 16 wide and 2 x 16 = 32 high.
    TEST(TextBox, FontChangeResizes)
    {
        gui::TextBox box("abc\nd");
        testsupport::FixedFont font(5, 16);
        box.setFont(&font);
        EXPECT_EQ(box.getWidth(), 16);
        EXPECT_EQ(box.getHeight(), 32);
    }

    // One line of the key table: the text and caret to start from, the keys pressed in order, and
    // the text and caret that must result.
    struct KeyCase
    {
        const char* what;
        const char* text;
        // Zero-based, and within the text in each case, so the start position is not changed by
        // clamping.
        int row;
        int column;
        // Plain ints, so that key constants, characters and bytes above 127 can stand in one list.
        std::vector<int> keys;
        const char* expectedText;
        int expectedRow;
        int expectedColumn;
    };

    TEST(TextBox, KeyTable)
    {
        using K = gui::Key;
        // Most cases sit on an edge, where a key has to join rows, wrap or do nothing. For "down
        // clamps the column", column 5 of "abcdef" does not exist in "xy", so the caret lands at
        // that row's length, 2. Tab moves the caret by the four spaces it inserts, from 1 to 5.
        const KeyCase cases[] = {
            {"enter splits the row", "abcd", 0, 2, {K::ENTER}, "ab\ncd", 1, 0},
            {"backspace joins back", "ab\ncd", 1, 0, {K::BACKSPACE}, "abcd", 0, 2},
            {"enter then backspace", "abcd", 0, 2, {K::ENTER, K::BACKSPACE}, "abcd", 0, 2},
            {"backspace deletes before the caret", "abcd", 0, 2, {K::BACKSPACE}, "acd", 0, 1},
            {"backspace at the very start", "abcd", 0, 0, {K::BACKSPACE}, "abcd", 0, 0},
            {"delete at the caret", "abcd", 0, 1, {K::DELETE}, "acd", 0, 1},
            {"delete at the row end joins the next", "ab\ncd", 0, 2, {K::DELETE}, "abcd", 0, 2},
            {"delete at the text end", "ab", 0, 2, {K::DELETE}, "ab", 0, 2},
            {"left at the start stays", "ab\ncd", 0, 0, {K::LEFT}, "ab\ncd", 0, 0},
            {"left wraps to the previous row end", "ab\ncd", 1, 0, {K::LEFT}, "ab\ncd", 0, 2},
            {"right at the text end stays", "ab\ncd", 1, 2, {K::RIGHT}, "ab\ncd", 1, 2},
            {"right wraps to the next row", "ab\ncd", 0, 2, {K::RIGHT}, "ab\ncd", 1, 0},
            {"up on row 0 stays", "ab\ncd", 0, 1, {K::UP}, "ab\ncd", 0, 1},
            {"down on the last row stays", "ab\ncd", 1, 1, {K::DOWN}, "ab\ncd", 1, 1},
            {"down clamps the column", "abcdef\nxy", 0, 5, {K::DOWN}, "abcdef\nxy", 1, 2},
            {"home and end", "abcd", 0, 2, {K::HOME}, "abcd", 0, 0},
            {"end", "abcd", 0, 1, {K::END}, "abcd", 0, 4},
            {"tab inserts four spaces", "ab", 0, 1, {K::TAB}, "a    b", 0, 5},
            {"a character is inserted", "ab", 0, 1, {'x'}, "axb", 0, 2},
            {"a GBK byte is one byte", "ab", 0, 2, {0xb5}, "ab\xb5", 0, 3},
            {"a non-character key changes nothing", "ab", 0, 1, {K::F1}, "ab", 0, 1},
        };
        for (const KeyCase& c : cases)
        {
            // A new box for each case, so no text or caret carries over from the one before.
            gui::TextBox box(c.text);
            // Must follow the text, because the caret is clamped to the rows present at the time
            // of the call.
            box.setCaretRowColumn(c.row, c.column);
            for (int k : c.keys)
                press(box, k);
            EXPECT_EQ(box.getText(), c.expectedText) << c.what;
            // The casts keep the comparison signed, like the table's int fields.
            EXPECT_EQ(static_cast<int>(box.getCaretRow()), c.expectedRow) << c.what;
            EXPECT_EQ(static_cast<int>(box.getCaretColumn()), c.expectedColumn) << c.what;
        }
    }

    TEST(TextBox, NotEditableMovesButDoesNotChange)
    {
        using K = gui::Key;
        gui::TextBox box("ab\ncd");
        box.setEditable(false);
        box.setCaretRowColumn(0, 1);
        // The casts give the braced list a single element type; a loop over mixed key constants
        // and a char would not compile.
        for (int k : {static_cast<int>(K::ENTER), static_cast<int>(K::BACKSPACE), static_cast<int>(K::DELETE),
                      static_cast<int>(K::TAB), static_cast<int>('z')})
            press(box, k);
        EXPECT_EQ(box.getText(), "ab\ncd");
        // The refused keys must leave the caret alone as well: a Tab that only moved it would end
        // at column 5.
        EXPECT_EQ(box.getCaretColumn(), 1u);
        // Right goes from column 1 to the row end at 2, and Down keeps column 2 because "cd" is
        // just as long.
        press(box, K::RIGHT);
        press(box, K::DOWN);
        EXPECT_EQ(box.getCaretRow(), 1u);
        EXPECT_EQ(box.getCaretColumn(), 2u);
    }

    // A box of 20 rows, each 16 high, inside a parent 100 high. Paging measures a page by the
    // parent's height, so one page is 100 / 16 = 6 whole rows.
    struct PageFixture : ::testing::Test
    {
        PageFixture()
        {
            parent.setSize(200, 100);
            box.setFont(&font);
            std::string text;
            // Row 0 gets eight characters and the others two, so paging away from row 0 can meet a
            // shorter row. The break goes before each row but the first, which gives rows 0 to 19
            // with no empty one at the end.
            for (int i = 0; i < 20; ++i)
                text += (i ? "\n" : "") + std::string(static_cast<size_t>(i == 0 ? 8 : 2), 'a');
            box.setText(text);
            parent.add(&box);
        }
        // Members are destroyed in reverse order, so the box goes first, while the font and the
        // parent it refers to still exist. Keep the box last.
        testsupport::FixedFont font{6, 16};
        gui::Container parent;
        gui::TextBox box;
    };

    TEST_F(PageFixture, PageUpMovesSixRowsOfSixteen)
    {
        box.setCaretRowColumn(10, 2);
        press(box, gui::Key::PAGE_UP);
        EXPECT_EQ(box.getCaretRow(), 4u) << "100 / 16 = 6 rows";
        // 4 - 6 would be -2, so the caret is held at the first row.
        press(box, gui::Key::PAGE_UP);
        EXPECT_EQ(box.getCaretRow(), 0u) << "at least 0";
    }

    TEST_F(PageFixture, PageDownStopsAtTheLastRow)
    {
        box.setCaretRowColumn(16, 1);
        // 16 + 6 = 22 is past the end, so the last of the 20 rows, 19, is taken.
        press(box, gui::Key::PAGE_DOWN);
        EXPECT_EQ(box.getCaretRow(), 19u);
    }

    TEST_F(PageFixture, PagingReclampsTheColumnSoLaterEditsStayInTheRow)
    {
        // Row 0 is 8 long, row 6 only 2: paging down from column 8 must not
        // leave the caret past row 6's end.
        box.setCaretRowColumn(0, 8);
        press(box, gui::Key::PAGE_DOWN);
        EXPECT_EQ(box.getCaretRow(), 6u);
        EXPECT_EQ(box.getCaretColumn(), 2u);
        // From column 2 of "aa" this removes the second character and leaves the caret at 1, where
        // 'q' is then put. With a caret still at 8, both edits would index outside the row.
        press(box, gui::Key::BACKSPACE);
        EXPECT_EQ(box.getTextRow(6), "a");
        press(box, 'q');
        EXPECT_EQ(box.getTextRow(6), "aq");
    }

    // Without a parent there is no height to measure a page by, so the caret stays. The key is
    // still consumed, as press checks.
    TEST(TextBox, PagingWithoutParentDoesNothing)
    {
        gui::TextBox box("a\nb\nc");
        // The middle row, so that a move in either direction would show.
        box.setCaretRow(1);
        press(box, gui::Key::PAGE_DOWN);
        EXPECT_EQ(box.getCaretRow(), 1u);
    }

    TEST(TextBox, MousePlacesTheCaret)
    {
        gui::TextBox box("abcdef\nxy\nlast row");
        // Pixels are divided by the glyph size: 17 / 8 = 2 for the column and 9 / 8 = 1 for the
        // row. Column 2 is also the end of "xy".
        gui::MouseEvent m = mouse(&box, 17, 9);  // default font 8 x 8
        box.mousePressed(m);
        EXPECT_EQ(box.getCaretRow(), 1u);
        EXPECT_EQ(box.getCaretColumn(), 2u);
        // Placing the caret leaves the press unconsumed, unlike the drag at the end of this test.
        EXPECT_FALSE(m.isConsumed());

        // 500 / 8 = 62 is held to row 2, while x is still used: 20 / 8 = 2.
        gui::MouseEvent below = mouse(&box, 20, 500);
        box.mousePressed(below);
        EXPECT_EQ(box.getCaretRow(), 2u) << "a press below the last row picks the last row";
        EXPECT_EQ(box.getCaretColumn(), 2u);
        // Shows that the clamped caret is a real place in the text: Delete takes the 's' at index
        // 2 of "last row".
        press(box, gui::Key::DELETE);
        EXPECT_EQ(box.getTextRow(2), "lat row");

        // The point (0, 0) would send the caret to row 0 if this button counted.
        gui::MouseEvent right = mouse(&box, 0, 0, gui::MouseEvent::RIGHT);
        box.mousePressed(right);
        EXPECT_EQ(box.getCaretRow(), 2u) << "only the left button";

        gui::MouseEvent drag = mouse(&box, 0, 0);
        box.mouseDragged(drag);
        EXPECT_TRUE(drag.isConsumed());
    }

    // Out-of-range values are clamped at both ends and not refused. A column is held to the length
    // of the current row, so the row has to be set first.
    TEST(TextBox, CaretSetters)
    {
        gui::TextBox box("abc\nde");
        box.setCaretRow(9);
        EXPECT_EQ(box.getCaretRow(), 1u);
        // Row 1 is "de", so 9 becomes 2, the place after its last character.
        box.setCaretColumn(9);
        EXPECT_EQ(box.getCaretColumn(), 2u);
        box.setCaretRow(-3);
        EXPECT_EQ(box.getCaretRow(), 0u);
        box.setCaretColumn(-1);
        EXPECT_EQ(box.getCaretColumn(), 0u);

        box.setCaretRowColumn(0, 3);
        box.setTextRow(0, "a");
        EXPECT_EQ(box.getCaretColumn(), 1u) << "replacing the caret row re-clamps the column";
        // The width shrinks too: "de" is now the widest row, 2 x 8 + 1 = 17.
        EXPECT_EQ(box.getWidth(), 17);
    }

    TEST(TextBox, CaretPositions)
    {
        gui::TextBox box("abc\nde\nf");
        box.setCaretRowColumn(1, 1);
        // The 3 characters of row 0 plus column 1.
        EXPECT_EQ(box.getCaretPosition(), 4u) << "line breaks are not counted";

        // Setting counts one per row passed and none of its characters.
        box.setText("a\nbcd\nef");

        struct Case
        {
            unsigned position;
            unsigned row;
            unsigned column;
        };
        // Position 5 traced: it exceeds row 0's length 1, so one is taken off and 4 remains; that
        // exceeds row 1's length 3, so 3 remains for row 2, where the column is clamped to 2.
        // Position 4 stops in row 1 with 3 left, exactly its end.
        const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {5, 2, 2}, {99, 2, 2}};
        for (const Case& c : cases)
        {
            box.setCaretPosition(c.position);
            EXPECT_EQ(box.getCaretRow(), c.row) << c.position;
            EXPECT_EQ(box.getCaretColumn(), c.column) << c.position;
        }
    }

    TEST(TextBox, DrawingWithCaretWhenFocusedAndEditable)
    {
        gui::FocusHandler focus;
        gui::Container top;
        // The box gets at the handler through this container; requestFocus below throws when there
        // is none. The handler is declared first, so it outlives both widgets.
        top._setFocusHandler(&focus);
        gui::TextBox box("ab\ncd");
        top.add(&box);
        box.setCaretRowColumn(1, 1);

        testsupport::RecordingGraphics g;
        box.draw(&g);
        EXPECT_EQ(g.count(DrawCall::DrawLine), 0) << "no caret without the focus";
        auto texts = g.callsOf(DrawCall::DrawText);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].x, 1);
        // Row 1 starts one font height down, 1 x 8.
        EXPECT_EQ(texts[1].y, 8);
        EXPECT_EQ(texts[1].text, "cd");
        // The single fill is the background; it disappears once the box is not opaque.
        EXPECT_EQ(g.count(DrawCall::FillRectangle), 1);

        box.requestFocus();
        // Drops the first pass's calls, so the counts below belong to the second draw alone.
        g.clear();
        box.draw(&g);
        const auto lines = g.callsOf(DrawCall::DrawLine);
        ASSERT_EQ(lines.size(), 1u);
        // The caret stands after one 8-wide character of row 1, so x is 8, and its line runs
        // upwards from that row's bottom, 16, to its top, 8.
        EXPECT_EQ(lines[0].x, 8);
        EXPECT_EQ(lines[0].y, 16);
        EXPECT_EQ(lines[0].y2, 8);

        // Nothing here gives the focus back, so the missing caret line is due to the editable
        // flag.
        box.setEditable(false);
        box.setOpaque(false);
        g.clear();
        box.draw(&g);
        EXPECT_EQ(g.count(DrawCall::DrawLine), 0);
        EXPECT_EQ(g.count(DrawCall::FillRectangle), 0);
    }
}
