#include "platform/tablehost/render/ZuvHgeFont.h"

#include "platform/tablehost/render/FontLibrary.h"
#include "platform/tablehost/render/GbkText.h"
#include "platform/tablehost/render/SdlGraphics.h"
#include "platform/tablehost/render/TextCache.h"

#include "gui/src/graphics.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace
{
    uint32_t PackColor(const gui::Color& c)
    {
        auto clamp = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
        return (clamp(c.r) << 24) | (clamp(c.g) << 16) | (clamp(c.b) << 8) | clamp(c.a);
    }

    // Set while a text is handed to a surface other than SdlGraphics, whose
    // drawText may come back to this font's drawString.
    bool gForwarding = false;

    // No line is rendered longer than this many characters: far wider than
    // the window already, and within what a texture can hold.
    constexpr size_t kMaxDrawnCharacters = 1024;

    std::string Clip(const std::string& utf8)
    {
        size_t count = 0;
        for (size_t i = 0; i < utf8.size(); ++i) {
            if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && ++count > kMaxDrawnCharacters)
                return utf8.substr(0, i);
        }
        return utf8;
    }
}

ZuvHgeFont::ZuvHgeFont(const std::string& face, int size, int flag1, int flag2, int bold)
    : mFace(face), mSize(size < 1 ? 1 : size), mFlag1(flag1), mFlag2(flag2), mBold(bold != 0), mColorIndex(-1),
      mColor(255, 255, 255, 255), mFont(FontLibrary::Open(face, size < 1 ? 1 : size, bold != 0))
{
}

ZuvHgeFont::~ZuvHgeFont() {}

std::vector<std::string> ZuvHgeFont::SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // A line ended by "\r\n" draws without the '\r'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

int ZuvHgeFont::LineWidth(const std::string& line) const
{
    if (line.empty())
        return 0;
    if (mFont) {
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(mFont, GbkText::ToUtf8(line).c_str(), &w, &h) == 0)
            return w;
    }
    // Estimate: half the size per single-byte character, the size per
    // double-byte one (a lone lead byte at the end counts as nothing).
    int width = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            width += mSize / 2;
        } else if (i + 1 < line.size()) {
            width += mSize;
            ++i;
        }
    }
    return width;
}

int ZuvHgeFont::getWidth(const std::string& text) const
{
    int widest = 0;
    for (const std::string& line : SplitLines(text))
        widest = std::max(widest, LineWidth(line));
    return widest;
}

int ZuvHgeFont::getHeight() const
{
    if (mFont)
        return TTF_FontHeight(mFont);
    return mSize + mSize / 4;
}

void ZuvHgeFont::SetColor(const gui::Color& color, int index)
{
    mColor = color;
    mColorIndex = index;
}

void ZuvHgeFont::drawString(gui::Graphics* graphics, const std::string& text, int x, int y)
{
    drawString(graphics, text, x, y, 0);
}

void ZuvHgeFont::drawString(gui::Graphics* graphics, const std::string& text, int x, int y, int alignment)
{
    if (!graphics || text.empty())
        return;
    const int lineHeight = getHeight();
    SdlGraphics* sdl = dynamic_cast<SdlGraphics*>(graphics);

    if (!sdl) {
        // Another surface (a test's recording one): hand each line to its
        // drawText, left-aligned at the place this font would draw it.
        if (gForwarding)
            return;
        gForwarding = true;
        gui::Font* previous = graphics->getFont();
        graphics->setFont(this);
        int row = 0;
        for (const std::string& line : SplitLines(text)) {
            int lx = x;
            if (alignment == 1)
                lx = x - LineWidth(line) / 2;
            else if (alignment == 2)
                lx = x - LineWidth(line);
            try {
                graphics->drawText(line, lx, y + row * lineHeight, gui::Graphics::LEFT);
            } catch (...) {
                graphics->setFont(previous);
                gForwarding = false;
                throw;
            }
            ++row;
        }
        graphics->setFont(previous);
        gForwarding = false;
        return;
    }

    // Nothing is shown: no text is rendered either.
    if (!mFont || !sdl->IsVisible())
        return;
    const uint32_t rgba = PackColor(mColor);
    int row = 0;
    for (const std::string& line : SplitLines(text)) {
        if (!line.empty()) {
            const TextCache::Entry& entry = TextCache::Instance().Get(sdl->Renderer(), mFont, rgba, Clip(GbkText::ToUtf8(line)));
            int lx = x;
            if (alignment == 1)
                lx = x - entry.width / 2;
            else if (alignment == 2)
                lx = x - entry.width;
            if (entry.texture)
                sdl->DrawTexture(entry.texture, lx, y + row * lineHeight, entry.width, entry.height);
        }
        ++row;
    }
}
