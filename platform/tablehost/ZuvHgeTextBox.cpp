/*
 * Keeps the lines in mLines, each as wide text and as the GBK used for measuring and drawing. The
 * adding and replacing methods change mLines and then call Rebuild, which passes the joined text
 * to the base text box and resizes the widget. Drawing reads mLines directly, since the base text
 * carries no colours.
 */
#include "platform/tablehost/ZuvHgeTextBox.h"

#include <algorithm>

#include "gui/src/font.h"
#include "gui/src/graphics.h"
#include "platform/tablehost/WideGbk.h"
#include "platform/tablehost/render/ZuvHgeFont.h"

ZuvHgeTextBox::ZuvHgeTextBox()
{
    setEditable(false);
    setOpaque(false);
    setFocusable(false);
    addWidgetListener(this);
    // With no lines yet, this gives width 1 and height 0.
    adjustSize();
}

ZuvHgeTextBox::~ZuvHgeTextBox()
{
    removeWidgetListener(this);
}

int ZuvHgeTextBox::GetLineHeight() const
{
    // The cast is needed because getFont is not const; nothing is modified here.
    return const_cast<ZuvHgeTextBox*>(this)->getFont()->getHeight() + mLineSpacing;
}

void ZuvHgeTextBox::addStr(const std::wstring& text)
{
    Line line;
    line.text = text;
    line.gbk = WideGbk::ToGbk(text);
    line.color = getForegroundColor();
    mLines.push_back(line);
    // Trimming happens on adding, so after the limit is lowered the next line added may remove
    // several: 11 lines with a limit of 3 lose the oldest 8.
    if (mMaxLines > 0 && mLines.size() > mMaxLines)
        mLines.erase(mLines.begin(), mLines.begin() + static_cast<long>(mLines.size() - mMaxLines));
    Rebuild();
}

void ZuvHgeTextBox::addStr(const std::wstring& text, const gui::Color& color, int style, const gui::Color& back)
{
    Line line;
    line.text = text;
    line.gbk = WideGbk::ToGbk(text);
    line.color = color;
    line.ownColor = true;
    line.style = style;
    line.back = back;
    mLines.push_back(line);
    if (mMaxLines > 0 && mLines.size() > mMaxLines)
        mLines.erase(mLines.begin(), mLines.begin() + static_cast<long>(mLines.size() - mMaxLines));
    Rebuild();
}

void ZuvHgeTextBox::setText(const std::wstring& text)
{
    // An empty text leaves no lines at all, while a final line break adds an empty last line:
    // "a\n" gives "a" and "".
    mLines.clear();
    if (!text.empty()) {
        size_t start = 0;
        while (true) {
            size_t end = text.find(L'\n', start);
            Line line;
            line.text = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
            line.gbk = WideGbk::ToGbk(line.text);
            line.color = getForegroundColor();
            mLines.push_back(line);
            if (end == std::wstring::npos)
                break;
            start = end + 1;
        }
    }
    Rebuild();
}

void ZuvHgeTextBox::Rebuild()
{
    std::string joined;
    for (size_t i = 0; i < mLines.size(); ++i) {
        if (i > 0)
            joined += '\n';
        joined += mLines[i].gbk;
    }
    gui::TextBox::setText(joined);
    adjustSize();
}

void ZuvHgeTextBox::adjustSize()
{
    gui::Font* font = getFont();
    int width = 0;
    for (const auto& line : mLines)
        width = std::max(width, font->getWidth(line.gbk));
    // The extra pixel makes up for draw starting the text at x = 1.
    setWidth(width + 1);
    // Uses the same line height as draw, spacing included: font height 16 and spacing 4 give 60
    // pixels for three lines.
    setHeight(GetLineHeight() * static_cast<int>(mLines.size()));
}

void ZuvHgeTextBox::setPosition(int x, int y)
{
    gui::Widget::setPosition(x, y);
}

void ZuvHgeTextBox::draw(gui::Graphics* graphics)
{
    gui::Font* font = getFont();
    auto* zuvFont = dynamic_cast<ZuvHgeFont*>(font);
    int lineHeight = GetLineHeight();
    graphics->setFont(font);
    for (size_t i = 0; i < mLines.size(); ++i) {
        const Line& line = mLines[i];
        int y = lineHeight * static_cast<int>(i);
        if (line.style == 1) {
            graphics->setColor(line.back);
            graphics->fillRectangle(gui::Rectangle(0, y, getWidth(), lineHeight));
        }
        // Lines without their own colour follow the current foreground, even if it changed after
        // they were added; their stored colour is not used here.
        gui::Color color = line.ownColor ? line.color : getForegroundColor();
        graphics->setColor(color);
        if (zuvFont != nullptr) {
            // The font object may serve other widgets too, so its colour is put back after each
            // line.
            gui::Color saved = zuvFont->GetColor();
            zuvFont->SetColor(color, -1);
            zuvFont->drawString(graphics, line.gbk, 1, y, 0);
            zuvFont->SetColor(saved, -1);
        } else {
            graphics->drawText(line.gbk, 1, y, gui::Graphics::LEFT);
        }
    }
}
