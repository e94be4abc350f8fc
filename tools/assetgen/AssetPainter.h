// Drawing on an ARGB8888 SDL surface for the placeholder assets: fills,
// gradients, rounded boxes, shaded balls and text (SDL2_ttf). Colours are
// 0xAARRGGBB. Texts are UTF-8 (the generator writes them as u8 literals).
#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

class AssetPainter
{
public:
    // Opens the collection font (both faces) for captions; without it the
    // assets are drawn without text and that is said once.
    static bool OpenFonts(const std::string& fontFile);
    static void CloseFonts();

    // A new transparent surface.
    explicit AssetPainter(int width, int height);
    ~AssetPainter();
    AssetPainter(const AssetPainter&) = delete;
    AssetPainter& operator=(const AssetPainter&) = delete;

    SDL_Surface* Surface() const { return mSurface; }
    int Width() const;
    int Height() const;

    // Blends one pixel with the coverage 0..1.
    void Blend(int x, int y, uint32_t argb, float coverage = 1.0f);
    void Fill(int x, int y, int w, int h, uint32_t argb);
    void VerticalGradient(int x, int y, int w, int h, uint32_t top, uint32_t bottom);
    // A box with rounded corners, filled with a vertical gradient.
    void RoundBox(int x, int y, int w, int h, int radius, uint32_t top, uint32_t bottom);
    // The outline of a rounded box, `thickness` pixels wide.
    void RoundFrame(int x, int y, int w, int h, int radius, int thickness, uint32_t argb);
    void Line(int x1, int y1, int x2, int y2, uint32_t argb, float thickness = 1.0f);
    // A shaded ball of diameter d with its top left corner at (x, y).
    void Ball(int x, int y, int d, uint32_t light, uint32_t dark);
    void Disc(float cx, float cy, float radius, uint32_t argb);
    // A filled triangle, edges smoothed.
    void Triangle(float x1, float y1, float x2, float y2, float x3, float y3, uint32_t argb);

    // Text with its box's top left corner at (x, y) (align 0), centred on x
    // (align 1) or ending at x (align 2). mono selects the second face.
    // outline > 0 draws a rim of that width in outlineArgb first. Returns the
    // text width.
    int Text(int x, int y, const std::string& utf8, int size, uint32_t argb, int align = 0, bool bold = false,
             bool mono = false, int outline = 0, uint32_t outlineArgb = 0xFF000000u);
    // Text centred in the box (x, y, w, h), shrunk to fit its width.
    void TextInBox(int x, int y, int w, int h, const std::string& utf8, int size, uint32_t argb, bool bold = false,
                   int outline = 0, uint32_t outlineArgb = 0xFF000000u);
    static int TextWidth(const std::string& utf8, int size, bool bold = false, bool mono = false);
    static int TextHeight(int size, bool mono = false);

    // Copies part of another painter's picture to (x, y), blending.
    void Paste(const AssetPainter& from, int srcX, int srcY, int w, int h, int x, int y);
    // Copies the part (srcX, srcY, srcW, srcH) of another painter's picture
    // scaled into (x, y, w, h), averaging the source pixels, blending.
    void PasteScaled(const AssetPainter& from, int srcX, int srcY, int srcW, int srcH, int x, int y, int w, int h);
    // The smallest box holding every pixel with some coverage; false when
    // the picture is empty.
    bool InkBox(int& x, int& y, int& w, int& h) const;

    // Writes the picture as a PNG, creating its folders; false on failure.
    bool SavePng(const std::string& path) const;

private:
    SDL_Surface* mSurface;
    uint32_t* mPixels;
    int mPitch;
};
