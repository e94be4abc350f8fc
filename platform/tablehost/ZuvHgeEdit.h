// ZuvHgeEdit: a one-line edit of the frame library.
//
// It takes the focus on a press, shows a caret while focused, inserts typed
// characters at the caret (only digits when SetNumOnly(true)), deletes with
// Backspace and Delete, moves the caret with Left, Right, Home and End, and sends
// an action event on Enter. It draws its text in the foreground colour over
// whatever lies behind it (no fill of its own).
#pragma once

#include <string>

#include "gui/src/focuslistener.h"
#include "gui/src/keylistener.h"
#include "gui/src/mouselistener.h"
#include "gui/src/widget.h"

class ZuvHgeEdit : public gui::Widget, public gui::MouseListener, public gui::KeyListener, public gui::FocusListener {
public:
    ZuvHgeEdit();
    ~ZuvHgeEdit() override;

    void draw(gui::Graphics* graphics) override;

    void setText(const std::string& text);
    const std::string& getText() const { return mText; }
    // Only the digits 0-9 can be typed (a text set by setText is kept as given).
    void SetNumOnly(bool numOnly) { mNumOnly = numOnly; }
    bool IsNumOnly() const { return mNumOnly; }
    // At most this many bytes can be typed; 0: no limit.
    void SetMaxLength(int maxLength) { mMaxLength = maxLength < 0 ? 0 : maxLength; }
    int GetMaxLength() const { return mMaxLength; }

    int getCaretPosition() const { return mCaret; }
    void setCaretPosition(int position);

    void mousePressed(gui::MouseEvent& event) override;
    void keyPressed(gui::KeyEvent& event) override;
    void focusGained(const gui::Event& event) override;
    void focusLost(const gui::Event& event) override;

private:
    std::string mText;
    int mCaret = 0;
    bool mNumOnly = false;
    int mMaxLength = 0;
    int mScroll = 0;   // pixels of text scrolled out on the left
};
