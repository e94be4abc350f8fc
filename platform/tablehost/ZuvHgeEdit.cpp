/*
 * Edits a GBK byte string through a caret that is a byte offset into it. Key and mouse handlers
 * change mText and mCaret, and draw then derives the horizontal scroll from the caret, so no
 * handler has to update mScroll. The two boundary helpers keep caret moves and deletions on whole
 * characters.
 */
#include "platform/tablehost/ZuvHgeEdit.h"

#include "gui/src/font.h"
#include "gui/src/graphics.h"
#include "gui/src/key.h"
#include "gui/src/keyevent.h"
#include "gui/src/mouseevent.h"
#include "platform/tablehost/TimerService.h"

namespace {

constexpr int kTextLeft = 2;

bool IsLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xfe;
}

// Start of the character that ends at byte position pos (GBK: a lead byte and its
// trail byte go together).
int PreviousBoundary(const std::string& text, int pos)
{
    // GBK can't be read backwards reliably, because a trail byte may also lie in the lead byte
    // range, so the scan starts at byte 0. For one ASCII letter and one double-byte character, pos
    // 3 gives 1, and so does pos 2 inside the pair; pos 0 gives 0.
    int i = 0;
    int last = 0;
    while (i < pos) {
        last = i;
        i += (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < static_cast<int>(text.size())) ? 2 : 1;
    }
    return last;
}

int NextBoundary(const std::string& text, int pos)
{
    int n = static_cast<int>(text.size());
    if (pos >= n)
        return n;
    // A lead byte that ends the text has no trail byte and counts as one step, which keeps the
    // result within the text.
    int step = (IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < n) ? 2 : 1;
    return pos + step;
}

} // namespace

ZuvHgeEdit::ZuvHgeEdit()
{
    setFocusable(true);
    setFrameSize(0);
    addMouseListener(this);
    addKeyListener(this);
    addFocusListener(this);
}

ZuvHgeEdit::~ZuvHgeEdit() = default;

void ZuvHgeEdit::setText(const std::string& text)
{
    mText = text;
    mCaret = static_cast<int>(mText.size());
    // The next draw scrolls again if the caret at the end falls outside the edit.
    mScroll = 0;
}

void ZuvHgeEdit::setCaretPosition(int position)
{
    if (position < 0)
        position = 0;
    if (position > static_cast<int>(mText.size()))
        position = static_cast<int>(mText.size());
    mCaret = position;
}

void ZuvHgeEdit::draw(gui::Graphics* graphics)
{
    gui::Font* font = getFont();
    int y = (getHeight() - font->getHeight()) / 2;
    int caretX = font->getWidth(mText.substr(0, mCaret));
    // Keep the caret inside the edit.
    int room = getWidth() - 2 * kTextLeft;
    // With width 100 the room is 96: a caret at text pixel 120 sets mScroll to 24 and is drawn at
    // x = 2 + 120 - 24 = 98. Moving it back to pixel 10 then sets mScroll to 10.
    if (caretX - mScroll > room)
        mScroll = caretX - room;
    if (caretX - mScroll < 0)
        mScroll = caretX;
    if (mScroll < 0)
        mScroll = 0;
    graphics->setColor(getForegroundColor());
    graphics->setFont(font);
    graphics->drawText(mText, kTextLeft - mScroll, y, gui::Graphics::LEFT);
    if (isFocused()) {
        // The caret shows in even spans of 500 and hides in odd ones: 1200 / 500 = 2 shows it,
        // 1700 / 500 = 3 hides it.
        bool on = (TimerService::Instance().Now() / 500) % 2 == 0;
        if (on) {
            graphics->setColor(getForegroundColor());
            int x = kTextLeft + caretX - mScroll;
            graphics->drawLine(x, y, x, y + font->getHeight() - 1);
        }
    }
}

void ZuvHgeEdit::mousePressed(gui::MouseEvent& event)
{
    if (event.getButton() != 1)
        return;
    gui::Font* font = getFont();
    // Undoes the offset used by draw: with mScroll 24, a press at x = 50 looks up text pixel 72.
    int index = font->getStringIndexAt(mText, event.getX() - kTextLeft + mScroll);
    // Going back one boundary and forward again leaves a boundary as it is and moves an index
    // inside a double-byte character to that character's end.
    if (index > 0 && index <= static_cast<int>(mText.size()))
        index = NextBoundary(mText, PreviousBoundary(mText, index));
    setCaretPosition(index);
}

void ZuvHgeEdit::keyPressed(gui::KeyEvent& event)
{
    const gui::Key& key = event.getKey();
    int value = key.getValue();
    int size = static_cast<int>(mText.size());
    if (value == gui::Key::LEFT) {
        mCaret = PreviousBoundary(mText, mCaret);
    } else if (value == gui::Key::RIGHT) {
        mCaret = NextBoundary(mText, mCaret);
    } else if (value == gui::Key::HOME) {
        mCaret = 0;
    } else if (value == gui::Key::END) {
        mCaret = size;
    } else if (value == gui::Key::BACKSPACE) {
        if (mCaret > 0) {
            int start = PreviousBoundary(mText, mCaret);
            mText.erase(start, mCaret - start);
            mCaret = start;
        }
    } else if (value == gui::Key::DELETE) {
        if (mCaret < size) {
            int end = NextBoundary(mText, mCaret);
            mText.erase(mCaret, end - mCaret);
        }
    } else if (value == gui::Key::ENTER) {
        distributeActionEvent();
    } else if (value >= 32 && value <= 255 && value != 127 && key.isCharacter()) {
        bool digit = value >= '0' && value <= '9';
        if (mNumOnly && !digit)
            return;
        // The limit counts bytes, so a double-byte character uses two of it. A refused key returns
        // before consume and stays open to other handlers.
        if (mMaxLength > 0 && size >= mMaxLength)
            return;
        mText.insert(mText.begin() + mCaret, static_cast<char>(value));
        ++mCaret;
    } else {
        return;
    }
    event.consume();
}

void ZuvHgeEdit::focusGained(const gui::Event& event)
{
    (void)event;
    mCaret = static_cast<int>(mText.size());
}

void ZuvHgeEdit::focusLost(const gui::Event& event)
{
    (void)event;
}
