// The frame library's font: a TrueType face at a pixel size, drawn in one
// colour. Texts are GBK; they are converted to UTF-8 where they are drawn and
// rendered texts are kept (TextCache), since the pages draw the same strings
// every frame.
//
// Faces: "微软雅黑" and "黑体" are drawn with WenQuanYi Micro Hei, "宋体" with
// WenQuanYi Micro Hei Mono. Without the font file every text is still
// measured (by estimate: half the size per single-byte character, the size
// per double-byte one) but not drawn; that is said once.
#pragma once

#include "gui/src/color.h"
#include "gui/src/font.h"

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

class ZuvHgeFont : public gui::Font
{
public:
    // face (GBK), size in pixels, then three switches of 0 or 1: the first
    // two are kept but change nothing here, the third makes the face bold.
    ZuvHgeFont(const std::string& face, int size, int flag1, int flag2, int bold);
    ~ZuvHgeFont() override;

    // The widest line's width (lines split at '\n').
    int getWidth(const std::string& text) const override;
    // The height of one line; lines of a text are this far apart.
    int getHeight() const override;
    // Left-aligned at (x, y): drawString (graphics, text, x, y, 0).
    void drawString(gui::Graphics* graphics, const std::string& text, int x, int y) override;

    // The colour of every text of the font; the second argument is accepted
    // as the client passes it (-1) and changes nothing.
    virtual void SetColor(const gui::Color& color, int index);

    // Draws text with its top at y. alignment 0: every line starts at x;
    // 1: every line is centred on x; 2: every line ends at x. Lines split at
    // '\n' are one line height apart.
    void drawString(gui::Graphics* graphics, const std::string& text, int x, int y, int alignment);

    const gui::Color& GetColor() const { return mColor; }
    const std::string& GetFace() const { return mFace; }
    int GetSize() const { return mSize; }
    bool IsBold() const { return mBold; }
    // Whether the font file could be opened (else texts are only measured).
    bool IsRenderable() const { return mFont != nullptr; }
    TTF_Font* GetTtfFont() const { return mFont; }

    // The width of one line of GBK text (no '\n' handling).
    int LineWidth(const std::string& line) const;
    static std::vector<std::string> SplitLines(const std::string& text);

private:
    std::string mFace;
    int mSize;
    // The two style flags the client passes are kept as given; SDL_ttf's
    // rendering needs neither.
    [[maybe_unused]] int mFlag1;
    [[maybe_unused]] int mFlag2;
    bool mBold;
    int mColorIndex;
    gui::Color mColor;
    TTF_Font* mFont;
};
