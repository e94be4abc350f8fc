// ZuvHgeTextBox: the frame library's text box of coloured wide-character lines.
//
// addStr appends one line (the wide text in one colour); setText replaces the
// whole text with uncoloured lines. The lines are drawn with the box's font, each
// in its colour, one line height apart. The box sizes itself to its lines.
#pragma once

#include <string>
#include <vector>

#include "gui/src/color.h"
#include "gui/src/widgetlistener.h"
#include "gui/src/widgets/textbox.h"

class ZuvHgeTextBox : public gui::TextBox, public gui::WidgetListener {
public:
    ZuvHgeTextBox();
    ~ZuvHgeTextBox() override;

    void draw(gui::Graphics* graphics) override;
    void setPosition(int x, int y) override;
    void adjustSize() override;

    // Slot 40: one line in the foreground colour.
    virtual void addStr(const std::wstring& text);
    // Slot 41: one line in colour. Style 0 draws the text alone; style 1 also fills
    // the line's background with back.
    virtual void addStr(const std::wstring& text, const gui::Color& color, int style, const gui::Color& back);

    // Replaces the whole text; each line of it takes the foreground colour.
    void setText(const std::wstring& text);
    using gui::TextBox::setText;

    int GetLineHeight() const;
    size_t GetLineCount() const { return mLines.size(); }
    const std::wstring& GetLine(size_t i) const { return mLines[i].text; }
    const gui::Color& GetLineColor(size_t i) const { return mLines[i].color; }
    // A text-box setting of the chat: the spacing in pixels added between lines.
    void SetLineSpacing(int pixels) { mLineSpacing = pixels < 0 ? 0 : pixels; }
    int GetLineSpacing() const { return mLineSpacing; }
    // Keeps at most this many lines (the oldest go first); 0: no limit.
    void SetMaxLines(size_t maxLines) { mMaxLines = maxLines; }

private:
    struct Line {
        std::wstring text;
        std::string gbk;      // the text as drawn
        gui::Color color;
        bool ownColor = false;
        int style = 0;
        gui::Color back;
    };
    void Rebuild();

    std::vector<Line> mLines;
    int mLineSpacing = 0;
    size_t mMaxLines = 0;
};
