/*
 * Declares a text widget that is its own mouse and key listener and keeps its text as separate
 * rows. The caret is a row and column pair into those rows, and the public setters clamp it to
 * what exists.
 */
#pragma once

#include "gui/src/keylistener.h"
#include "gui/src/mouselistener.h"
#include "gui/src/widget.h"

#include <string>
#include <vector>

namespace gui
{
    // A multi-line text with a caret; it sizes itself to its rows.
    // Columns are byte positions within a row.
    class TextBox : public Widget, public MouseListener, public KeyListener
    {
    public:
        TextBox();
        explicit TextBox(const std::string& text);

        void draw(Graphics* graphics) override;
        void fontChanged() override;
        virtual void scrollToCaret();                                 // 36
        virtual void addRow(const std::string row);                   // 37
        virtual void drawCaret(Graphics* graphics, int x, int y);     // 38
        // The constructor runs this too, and a call made then reaches TextBox's version, not a
        // derived override.
        virtual void adjustSize();                                    // 39

        void mousePressed(MouseEvent& mouseEvent) override;
        void mouseDragged(MouseEvent& mouseEvent) override;
        void keyPressed(KeyEvent& keyEvent) override;

        void setText(const std::string& text);
        std::string getText() const;
        const std::string& getTextRow(int row) const;
        void setTextRow(int row, const std::string& text);
        unsigned int getNumberOfRows() const;
        unsigned int getCaretPosition() const;
        void setCaretPosition(unsigned int position);
        unsigned int getCaretRow() const;
        void setCaretRow(int row);
        unsigned int getCaretColumn() const;
        void setCaretColumn(int column);
        void setCaretRowColumn(int row, int column);
        void setEditable(bool editable);
        bool isEditable() const;
        void setOpaque(bool opaque);
        bool isOpaque() const;

    protected:
        // The caret row exists (a derived box may have emptied the rows).
        bool hasCaretRow() const;

        // Holds no line breaks; getText puts them back between rows.
        std::vector<std::string> mTextRows;
        // Runs from 0 to the row's length, where the caret stands after the last byte.
        int mCaretColumn;
        int mCaretRow;
        // Blocks edits by key and hides the caret when false; setText, setTextRow and addRow
        // ignore it.
        bool mEditable;
        bool mOpaque;
    };
}
