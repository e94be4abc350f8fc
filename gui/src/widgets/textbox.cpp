/*
 * Stores text as a vector of rows without line breaks and edits it in place at a caret given by
 * row and column. Mouse and key handlers move the caret or change the rows; after a key, the box
 * is resized to the rows first and then asks for the caret to be shown. Edits index straight into
 * the caret's row, so code that changes the row or shortens its text must bring the column back
 * into range, mostly through setCaretColumn. The rows may be empty, which the handlers and drawing
 * check before they touch the caret's row.
 */
#include "gui/src/widgets/textbox.h"

#include "gui/src/font.h"
#include "gui/src/graphics.h"
#include "gui/src/key.h"

namespace gui
{
    // Empty text still produces one empty row, so a new box has a row for the caret to stand in.
    TextBox::TextBox() : TextBox(std::string()) {}

    TextBox::TextBox(const std::string& text)
        : mTextRows(1), mCaretColumn(0), mCaretRow(0), mEditable(true), mOpaque(true)
    {
        setText(text);
        setFocusable(true);
        addMouseListener(this);
        addKeyListener(this);
        adjustSize();
    }

    // Splits at each newline and puts the caret at the start. The piece after the last newline is
    // kept even when empty: "a\nb\n" gives the three rows "a", "b" and "", and empty text gives
    // one empty row.
    void TextBox::setText(const std::string& text)
    {
        mCaretColumn = 0;
        mCaretRow = 0;
        mTextRows.clear();

        std::string::size_type start = 0;
        for (;;)
        {
            const std::string::size_type pos = text.find('\n', start);
            if (pos == std::string::npos)
            {
                mTextRows.push_back(text.substr(start));
                break;
            }
            mTextRows.push_back(text.substr(start, pos - start));
            start = pos + 1;
        }

        adjustSize();
    }

    // Reverses the split in setText by putting a newline between rows but none after the last. No
    // rows and a single empty row both give an empty string.
    std::string TextBox::getText() const
    {
        if (mTextRows.empty())
            return std::string();

        std::string text;
        for (std::size_t i = 0; i < mTextRows.size(); ++i)
        {
            if (i > 0)
                text += "\n";
            text += mTextRows[i];
        }
        return text;
    }

    void TextBox::addRow(const std::string row)
    {
        mTextRows.push_back(row);
        adjustSize();
    }

    // A row out of range throws std::out_of_range; a negative one does too, because the cast turns
    // it into a huge index. The reference stays valid only until rows are added or removed.
    const std::string& TextBox::getTextRow(int row) const
    {
        return mTextRows.at(static_cast<std::size_t>(row));
    }

    void TextBox::setTextRow(int row, const std::string& text)
    {
        mTextRows.at(static_cast<std::size_t>(row)) = text;

        // New text may be shorter than the old, so the caret is clamped again: at column 8, a new
        // row of 3 bytes moves it to 3.
        if (row == mCaretRow)
            setCaretColumn(mCaretColumn);

        adjustSize();
    }

    unsigned int TextBox::getNumberOfRows() const
    {
        return static_cast<unsigned int>(mTextRows.size());
    }

    bool TextBox::hasCaretRow() const
    {
        return mCaretRow >= 0 && mCaretRow < static_cast<int>(mTextRows.size());
    }

    unsigned int TextBox::getCaretPosition() const
    {
        unsigned int pos = 0;
        for (int row = 0; row < mCaretRow && row < static_cast<int>(mTextRows.size()); ++row)
            pos += static_cast<unsigned int>(mTextRows[static_cast<std::size_t>(row)].size());
        return pos + static_cast<unsigned int>(mCaretColumn);
    }

    void TextBox::setCaretPosition(unsigned int position)
    {
        for (std::size_t row = 0; row < mTextRows.size(); ++row)
        {
            if (position <= mTextRows[row].size())
            {
                mCaretRow = static_cast<int>(row);
                mCaretColumn = static_cast<int>(position);
                return;
            }
            --position;
        }

        // Beyond the text: the end of the last row.
        if (mTextRows.empty())
        {
            mCaretRow = 0;
            mCaretColumn = 0;
            return;
        }
        mCaretRow = static_cast<int>(mTextRows.size()) - 1;
        mCaretColumn = static_cast<int>(mTextRows.back().size());
    }

    unsigned int TextBox::getCaretRow() const { return static_cast<unsigned int>(mCaretRow); }

    // Clamps the row to those that exist, then fits the column to the new row. The upper limit is
    // applied first: with no rows, last is -1, and the second test brings the caret back to 0.
    void TextBox::setCaretRow(int row)
    {
        mCaretRow = row;

        const int last = static_cast<int>(mTextRows.size()) - 1;
        if (mCaretRow > last)
            mCaretRow = last;
        if (mCaretRow < 0)
            mCaretRow = 0;

        setCaretColumn(mCaretColumn);
    }

    unsigned int TextBox::getCaretColumn() const { return static_cast<unsigned int>(mCaretColumn); }

    // Keeps the column between 0 and the row's length, both included, since the caret may stand
    // after the last byte. A missing row counts as length 0.
    void TextBox::setCaretColumn(int column)
    {
        mCaretColumn = column;

        int length = 0;
        if (mCaretRow >= 0 && mCaretRow < static_cast<int>(mTextRows.size()))
            length = static_cast<int>(mTextRows[static_cast<std::size_t>(mCaretRow)].size());

        if (mCaretColumn > length)
            mCaretColumn = length;
        if (mCaretColumn < 0)
            mCaretColumn = 0;
    }

    void TextBox::setCaretRowColumn(int row, int column)
    {
        // The row must come first, because the column is clamped against the length of the current
        // row.
        setCaretRow(row);
        setCaretColumn(column);
    }

    void TextBox::setEditable(bool editable) { mEditable = editable; }
    bool TextBox::isEditable() const { return mEditable; }
    void TextBox::setOpaque(bool opaque) { mOpaque = opaque; }
    bool TextBox::isOpaque() const { return mOpaque; }

    void TextBox::fontChanged()
    {
        adjustSize();
    }

    // Fits the box to the widest row and the number of rows: 3 rows in a font 16 high give a
    // height of 48. With no rows the box becomes 1 wide and 0 high. Call it after each change to
    // the rows or the font.
    void TextBox::adjustSize()
    {
        int width = 0;
        for (const std::string& row : mTextRows)
        {
            const int w = getFont()->getWidth(row);
            if (width < w)
                width = w;
        }

        // The extra pixel makes up for draw placing the text at x = 1, and leaves a column for the
        // caret after the widest row.
        setWidth(width + 1);
        setHeight(getFont()->getHeight() * static_cast<int>(mTextRows.size()));
    }

    // Asks for a rectangle around the caret to be shown. It relies on a size that already matches
    // the rows, so keyPressed calls adjustSize before it.
    void TextBox::scrollToCaret()
    {
        if (!hasCaretRow())
            return;
        Rectangle scroll;
        const std::string& row = mTextRows[static_cast<std::size_t>(mCaretRow)];
        scroll.x = getFont()->getWidth(row.substr(0, static_cast<std::size_t>(mCaretColumn)));
        scroll.y = getFont()->getHeight() * mCaretRow;
        // The caret itself is a thin line; the width of a space gives the rectangle some extent
        // beside it.
        scroll.width = getFont()->getWidth(" ");
        scroll.height = getFont()->getHeight() + 2;
        showPart(scroll);
    }

    void TextBox::draw(Graphics* graphics)
    {
        Font* font = getFont();
        const int h = font->getHeight();

        if (mOpaque)
        {
            graphics->setColor(getBackgroundColor());
            graphics->fillRectangle(Rectangle(0, 0, getWidth(), getHeight()));
        }

        // The caret appears only in a focused, editable box. Its x is the width of the text before
        // it, so column 0 is at x = 0.
        if (isFocused() && isEditable() && hasCaretRow())
        {
            const std::string& row = mTextRows[static_cast<std::size_t>(mCaretRow)];
            drawCaret(graphics, font->getWidth(row.substr(0, static_cast<std::size_t>(mCaretColumn))),
                      mCaretRow * h);
        }

        // The colour is set again for the text because the background fill, or an overridden
        // drawCaret, may have left another one.
        graphics->setColor(getForegroundColor());
        graphics->setFont(font);

        for (std::size_t i = 0; i < mTextRows.size(); ++i)
            graphics->drawText(mTextRows[i], 1, static_cast<int>(i) * h, Graphics::LEFT);
    }

    void TextBox::drawCaret(Graphics* graphics, int x, int y)
    {
        graphics->setColor(getForegroundColor());
        graphics->drawLine(x, getFont()->getHeight() + y, x, y);
    }

    void TextBox::mousePressed(MouseEvent& mouseEvent)
    {
        if (mouseEvent.getButton() != MouseEvent::LEFT || mTextRows.empty())
            return;

        const int h = getFont()->getHeight();
        // Division turns the pixel position into a row: y = 35 with a height of 16 gives row 2. A
        // font height of 0 falls back to row 0 instead of dividing by zero.
        int row = h > 0 ? mouseEvent.getY() / h : 0;

        // The row is kept to the rows that exist, so that no later edit
        // reaches past a row's end.
        const int last = static_cast<int>(mTextRows.size()) - 1;
        if (row > last)
            row = last;
        if (row < 0)
            row = 0;
        mCaretRow = row;

        mCaretColumn = getFont()->getStringIndexAt(mTextRows[static_cast<std::size_t>(mCaretRow)],
                                                   mouseEvent.getX());
        // The index from the font is passed through the clamp, so the column fits the row whatever
        // the font returns.
        setCaretColumn(mCaretColumn);
    }

    // Marks the drag as used, so a handler that tests isConsumed, as Window::mouseDragged does,
    // leaves it alone.
    void TextBox::mouseDragged(MouseEvent& mouseEvent)
    {
        mouseEvent.consume();
    }

    // Applies one key to the caret or the rows. Movement works in a read-only box too, while each
    // editing branch also requires mEditable. The event is consumed even when the key changes
    // nothing.
    void TextBox::keyPressed(KeyEvent& keyEvent)
    {
        if (!hasCaretRow())
        {
            adjustSize();
            keyEvent.consume();
            return;
        }

        const int key = keyEvent.getKey().getValue();
        // This reference and the two numbers describe the rows before the key takes effect;
        // inserting or erasing rows can invalidate the reference.
        std::string& row = mTextRows[static_cast<std::size_t>(mCaretRow)];
        const int rowLength = static_cast<int>(row.size());
        const int lastRow = static_cast<int>(mTextRows.size()) - 1;

        if (key == Key::LEFT)
        {
            // Stepping left from column 0 goes to the end of the row above; at the very start of
            // the text the caret stays put.
            --mCaretColumn;
            if (mCaretColumn < 0)
            {
                --mCaretRow;
                if (mCaretRow < 0)
                {
                    mCaretRow = 0;
                    mCaretColumn = 0;
                }
                else
                {
                    mCaretColumn = static_cast<int>(mTextRows[static_cast<std::size_t>(mCaretRow)].size());
                }
            }
        }
        else if (key == Key::RIGHT)
        {
            // Stepping past the end goes to column 0 of the next row; on the last row the caret
            // returns to the end.
            ++mCaretColumn;
            if (mCaretColumn > rowLength)
            {
                ++mCaretRow;
                if (mCaretRow > lastRow)
                {
                    mCaretRow = lastRow;
                    mCaretColumn = static_cast<int>(mTextRows[static_cast<std::size_t>(mCaretRow)].size());
                }
                else
                {
                    mCaretColumn = 0;
                }
            }
        }
        else if (key == Key::DOWN)
        {
            // setCaretRow stops at the last row and shortens the column if the new row is shorter.
            setCaretRow(mCaretRow + 1);
        }
        else if (key == Key::UP)
        {
            setCaretRow(mCaretRow - 1);
        }
        else if (key == Key::HOME)
        {
            mCaretColumn = 0;
        }
        else if (key == Key::END)
        {
            mCaretColumn = rowLength;
        }
        else if (key == Key::ENTER && mEditable)
        {
            // The tail is copied and the row cut before the insert, because inserting can
            // reallocate the vector and leave row dangling. With "hello" and column 2, the rows
            // become "he" and "llo".
            const std::string tail = row.substr(static_cast<std::size_t>(mCaretColumn));
            row.resize(static_cast<std::size_t>(mCaretColumn));
            mTextRows.insert(mTextRows.begin() + mCaretRow + 1, tail);
            ++mCaretRow;
            mCaretColumn = 0;
        }
        else if (key == Key::BACKSPACE && mCaretColumn != 0 && mEditable)
        {
            row.erase(static_cast<std::size_t>(mCaretColumn) - 1, 1);
            --mCaretColumn;
        }
        else if (key == Key::BACKSPACE && mCaretColumn == 0 && mCaretRow != 0 && mEditable)
        {
            // Joins this row to the one above. The caret takes the old length of that row, so it
            // must be read before the append: "ab" and "cd" become "abcd" with the caret at 2.
            const std::string moved = row;
            std::string& previous = mTextRows[static_cast<std::size_t>(mCaretRow) - 1];
            mCaretColumn = static_cast<int>(previous.size());
            previous += moved;
            mTextRows.erase(mTextRows.begin() + mCaretRow);
            --mCaretRow;
        }
        else if (key == Key::DELETE && mCaretColumn < rowLength && mEditable)
        {
            row.erase(static_cast<std::size_t>(mCaretColumn), 1);
        }
        else if (key == Key::DELETE && mCaretColumn == rowLength && mCaretRow < lastRow && mEditable)
        {
            // The next row is appended before it is erased. Erasing behind the caret's row leaves
            // the reference valid, and the caret does not move.
            row += mTextRows[static_cast<std::size_t>(mCaretRow) + 1];
            mTextRows.erase(mTextRows.begin() + mCaretRow + 1);
        }
        else if (key == Key::PAGE_UP)
        {
            Widget* parent = getParent();
            if (parent != nullptr)
            {
                const int h = getFont()->getHeight();
                // A page is the number of whole rows that fit the parent's visible area: a height
                // of 100 with rows of 16 gives 6. Without a parent the key moves nothing.
                const int rowsPerPage = h > 0 ? parent->getChildrenArea().height / h : 0;
                mCaretRow -= rowsPerPage;
                if (mCaretRow < 0)
                    mCaretRow = 0;
                // The column is kept to the new row's length.
                setCaretColumn(mCaretColumn);
            }
        }
        else if (key == Key::PAGE_DOWN)
        {
            Widget* parent = getParent();
            if (parent != nullptr)
            {
                const int h = getFont()->getHeight();
                const int rowsPerPage = h > 0 ? parent->getChildrenArea().height / h : 0;
                mCaretRow += rowsPerPage;
                if (mCaretRow > lastRow)
                    mCaretRow = lastRow;
                setCaretColumn(mCaretColumn);
            }
        }
        else if (key == Key::TAB && mEditable)
        {
            row.insert(static_cast<std::size_t>(mCaretColumn), "    ");
            // The column advances by the number of spaces inserted, so the caret ends up behind
            // them.
            mCaretColumn += 4;
        }
        else if (keyEvent.getKey().isCharacter() && mEditable)
        {
            // Exactly one byte is inserted per key, which is why the column grows by one.
            row.insert(static_cast<std::size_t>(mCaretColumn), 1, static_cast<char>(key));
            ++mCaretColumn;
        }

        adjustSize();
        scrollToCaret();

        keyEvent.consume();
    }
}
