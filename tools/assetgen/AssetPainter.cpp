/*
 * Draws pictures pixel by pixel into a 32-bit ARGB surface and writes them out as PNG. The shape
 * routines work out how much of each pixel a shape covers, from distances or by sampling, and hand
 * that to Blend, which checks the bounds and mixes the alpha. Text and pasted pictures reach the
 * surface through Blend too. Fonts are shared by all painters through a cache at file scope:
 * OpenFonts names the font file, FontFor opens sizes and styles on demand, and CloseFonts frees
 * them.
 */
#include "tools/assetgen/AssetPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>

namespace
{
    std::string gFontFile;
    // One failed open sets this, and FontFor then returns null for every request until OpenFonts
    // clears it. That is why the error is printed once and not for each caption.
    bool gFontsMissing = false;
    std::map<std::pair<int, int>, TTF_Font*> gFonts; // (size, style|mono<<4)

    // Returns a cached font or opens it on first use. The cache owns the font, so callers must not
    // close it. Null means "draw no text"; a size below 1 gives null without marking the fonts as
    // missing.
    TTF_Font* FontFor(int size, bool bold, bool mono, int outline)
    {
        if (gFontsMissing || size < 1)
            return nullptr;
        // Bit 0 is bold, bit 1 is mono and the outline width starts at bit 4, so bold with outline
        // 2 gives 1 | 32 = 33. Style and outline are set on the TTF_Font itself, so each
        // combination needs a font object of its own.
        int key2 = (bold ? 1 : 0) | (mono ? 2 : 0) | (outline << 4);
        auto key = std::make_pair(size, key2);
        auto found = gFonts.find(key);
        if (found != gFonts.end())
            return found->second;
        TTF_Font* font = TTF_OpenFontIndex(gFontFile.c_str(), size, mono ? 1 : 0);
        if (!font) {
            gFontsMissing = true;
            std::fprintf(stderr, "assetgen: cannot open %s (%s); pictures are drawn without text\n", gFontFile.c_str(),
                         TTF_GetError());
            return nullptr;
        }
        if (bold)
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        if (outline > 0)
            TTF_SetFontOutline(font, outline);
        gFonts[key] = font;
        return font;
    }

    uint8_t Channel(uint32_t argb, int shift)
    {
        return static_cast<uint8_t>((argb >> shift) & 0xFF);
    }

    // Mixes all four channels, alpha included, from a (t = 0) to b (t = 1). Black to white at t =
    // 0.5 gives 127.5 per channel, rounded to 128. A t outside 0..1 is clamped, which Ball relies
    // on for its dark side.
    uint32_t Mix(uint32_t a, uint32_t b, float t)
    {
        t = std::clamp(t, 0.0f, 1.0f);
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            float va = Channel(a, shift);
            float vb = Channel(b, shift);
            out |= static_cast<uint32_t>(std::lround(va + (vb - va) * t)) << shift;
        }
        return out;
    }

    // Coverage of a pixel by a rounded box.
    float RoundCoverage(float px, float py, float x, float y, float w, float h, float r)
    {
        // The nearest point of the box shrunk by r on each side; the rounded box is all that lies
        // within r of it. std::clamp needs its low bound not above the high one, so r may be at
        // most half of w and of h.
        float cx = std::clamp(px, x + r, x + w - r);
        float cy = std::clamp(py, y + r, y + h - r);
        float dx = px - cx;
        float dy = py - cy;
        // Square corners need a plain inside test: with r = 0 the distance inside is 0 and the
        // formula below would give only half coverage.
        if (r <= 0.0f) {
            bool inside = px >= x && px < x + w && py >= y && py < y + h;
            return inside ? 1.0f : 0.0f;
        }
        float d = std::sqrt(dx * dx + dy * dy);
        // Falls from 1 to 0 over one pixel across the edge. With x = 0 and r = 8, the centre of
        // the first pixel inside, 0.5, is 7.5 away and gives 1; the one outside, -0.5, is 8.5 away
        // and gives 0.
        return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
    }
}

// Sets the file for all later FontFor calls and clears an earlier failure, so it can be called
// again after one. SDL_ttf is started only if it is not running yet, and opening size 12 as a
// trial makes a bad file show up here.
bool AssetPainter::OpenFonts(const std::string& fontFile)
{
    gFontFile = fontFile;
    gFontsMissing = false;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: the font renderer does not start (%s)\n", TTF_GetError());
        gFontsMissing = true;
        return false;
    }
    return FontFor(12, false, false, 0) != nullptr;
}

void AssetPainter::CloseFonts()
{
    for (auto& entry : gFonts)
        TTF_CloseFont(entry.second);
    // Without this FontFor would hand out closed fonts. The file name is kept and SDL_ttf keeps
    // running, so a later text call opens its font afresh.
    gFonts.clear();
}

AssetPainter::AssetPainter(int width, int height)
{
    // A size of zero or less becomes 1. If SDL cannot create the surface, the pixel pointer stays
    // null, Width and Height return 0, and drawing calls leave nothing behind.
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    mPixels = mSurface ? static_cast<uint32_t*>(mSurface->pixels) : nullptr;
    // Counted in pixels, not bytes, because mPixels is indexed as uint32_t. A row may be wider
    // than the picture, so rows must be stepped by this and not by the width.
    mPitch = mSurface ? mSurface->pitch / 4 : 0;
    if (mSurface)
        SDL_FillRect(mSurface, nullptr, 0);
}

AssetPainter::~AssetPainter()
{
    if (mSurface)
        SDL_FreeSurface(mSurface);
}

int AssetPainter::Width() const
{
    return mSurface ? mSurface->w : 0;
}

int AssetPainter::Height() const
{
    return mSurface ? mSurface->h : 0;
}

// Source-over blending with colour that is not premultiplied by alpha. The bounds check here lets
// the shape routines run past the picture's edge without clipping themselves.
void AssetPainter::Blend(int x, int y, uint32_t argb, float coverage)
{
    if (!mPixels || x < 0 || y < 0 || x >= mSurface->w || y >= mSurface->h || coverage <= 0.0f)
        return;
    uint32_t& dst = mPixels[y * mPitch + x];
    float sa = Channel(argb, 24) / 255.0f * std::min(coverage, 1.0f);
    if (sa <= 0.0f)
        return;
    float da = Channel(dst, 24) / 255.0f;
    float oa = sa + da * (1.0f - sa);
    uint32_t out = static_cast<uint32_t>(std::lround(oa * 255.0f)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        float sc = Channel(argb, shift);
        float dc = Channel(dst, shift);
        // Dividing by the resulting alpha keeps the colour at full strength on a transparent
        // ground: white with coverage 0.5 on an empty pixel gives 0x80FFFFFF, not a grey.
        float oc = oa > 0.0f ? (sc * sa + dc * da * (1.0f - sa)) / oa : 0.0f;
        out |= static_cast<uint32_t>(std::clamp(std::lround(oc), 0L, 255L)) << shift;
    }
    dst = out;
}

void AssetPainter::Fill(int x, int y, int w, int h, uint32_t argb)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Blend(i, j, argb);
}

void AssetPainter::VerticalGradient(int x, int y, int w, int h, uint32_t top, uint32_t bottom)
{
    for (int j = 0; j < h; ++j) {
        // Dividing by h - 1 makes the last row exactly the bottom colour. A single row takes the
        // top colour, which also avoids a division by zero.
        uint32_t c = Mix(top, bottom, h > 1 ? static_cast<float>(j) / static_cast<float>(h - 1) : 0.0f);
        for (int i = 0; i < w; ++i)
            Blend(x + i, y + j, c);
    }
}

void AssetPainter::RoundBox(int x, int y, int w, int h, int radius, uint32_t top, uint32_t bottom)
{
    // Caps the radius at half the shorter side, as RoundCoverage requires. A 40 x 20 box with
    // radius 50 gets 10 and becomes a pill.
    float r = static_cast<float>(std::min({radius, w / 2, h / 2}));
    for (int j = 0; j < h; ++j) {
        uint32_t c = Mix(top, bottom, h > 1 ? static_cast<float>(j) / static_cast<float>(h - 1) : 0.0f);
        for (int i = 0; i < w; ++i) {
            float cov = RoundCoverage(x + i + 0.5f, y + j + 0.5f, static_cast<float>(x), static_cast<float>(y),
                                      static_cast<float>(w), static_cast<float>(h), r);
            Blend(x + i, y + j, c, cov);
        }
    }
}

// Coverage of the outer box minus that of a box inset by the thickness. The inner radius shrinks
// by the same amount, 8 to 6 for a thickness of 2, so both corners share a centre and the frame
// keeps its width round the bend.
void AssetPainter::RoundFrame(int x, int y, int w, int h, int radius, int thickness, uint32_t argb)
{
    float r = static_cast<float>(std::min({radius, w / 2, h / 2}));
    float t = static_cast<float>(thickness);
    float ri = std::max(r - t, 0.0f);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            float px = x + i + 0.5f;
            float py = y + j + 0.5f;
            float outer = RoundCoverage(px, py, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                        static_cast<float>(h), r);
            float inner = RoundCoverage(px, py, x + t, y + t, w - 2 * t, h - 2 * t, ri);
            Blend(x + i, y + j, argb, outer - inner);
        }
    }
}

void AssetPainter::Line(int x1, int y1, int x2, int y2, uint32_t argb, float thickness)
{
    float dx = static_cast<float>(x2 - x1);
    float dy = static_cast<float>(y2 - y1);
    float len2 = dx * dx + dy * dy;
    int minX = std::min(x1, x2) - static_cast<int>(thickness) - 1;
    int maxX = std::max(x1, x2) + static_cast<int>(thickness) + 1;
    int minY = std::min(y1, y2) - static_cast<int>(thickness) - 1;
    int maxY = std::max(y1, y2) + static_cast<int>(thickness) + 1;
    for (int j = minY; j <= maxY; ++j) {
        for (int i = minX; i <= maxX; ++i) {
            float px = i + 0.5f - (x1 + 0.5f);
            float py = j + 0.5f - (y1 + 0.5f);
            // Position of the nearest point along the line, 0 at the start and 1 at the end.
            // Clamping it gives round ends, and a line of zero length becomes a dot instead of
            // dividing by zero.
            float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            float ex = px - t * dx;
            float ey = py - t * dy;
            float d = std::sqrt(ex * ex + ey * ey);
            // With thickness 1 a pixel on the line gets 1 and one a full pixel away gets 0. The
            // end points name pixel centres, so straight lines stay sharp.
            Blend(i, j, argb, std::clamp(thickness / 2.0f - d + 0.5f, 0.0f, 1.0f));
        }
    }
}

void AssetPainter::Disc(float cx, float cy, float radius, uint32_t argb)
{
    int minX = static_cast<int>(std::floor(cx - radius - 1));
    int maxX = static_cast<int>(std::ceil(cx + radius + 1));
    int minY = static_cast<int>(std::floor(cy - radius - 1));
    int maxY = static_cast<int>(std::ceil(cy + radius + 1));
    for (int j = minY; j <= maxY; ++j)
        for (int i = minX; i <= maxX; ++i) {
            float dx = i + 0.5f - cx;
            float dy = j + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            Blend(i, j, argb, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
}

void AssetPainter::Triangle(float x1, float y1, float x2, float y2, float x3, float y3, uint32_t argb)
{
    // Twice the signed area of the triangle a, b, p; the sign tells on which side of the edge a-b
    // the point lies.
    auto side = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const float area = side(x1, y1, x2, y2, x3, y3);
    if (area == 0.0f)
        return;
    const int minX = static_cast<int>(std::floor(std::min({x1, x2, x3})));
    const int maxX = static_cast<int>(std::ceil(std::max({x1, x2, x3})));
    const int minY = static_cast<int>(std::floor(std::min({y1, y2, y3})));
    const int maxY = static_cast<int>(std::ceil(std::max({y1, y2, y3})));
    constexpr int kSamples = 4;
    for (int j = minY; j <= maxY; ++j)
        for (int i = minX; i <= maxX; ++i) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    float px = i + (sx + 0.5f) / kSamples;
                    float py = j + (sy + 0.5f) / kSamples;
                    // Dividing by the whole area cancels its sign, so the corners may come in
                    // either turning direction. A sample is inside when all three values are at
                    // least 0; with 8 of the 16 samples inside, the pixel gets coverage 0.5.
                    float a = side(x1, y1, x2, y2, px, py) / area;
                    float b = side(x2, y2, x3, y3, px, py) / area;
                    float c = side(x3, y3, x1, y1, px, py) / area;
                    if (a >= 0 && b >= 0 && c >= 0)
                        ++inside;
                }
            if (inside)
                Blend(i, j, argb, static_cast<float>(inside) / (kSamples * kSamples));
        }
}

void AssetPainter::Ball(int x, int y, int d, uint32_t light, uint32_t dark)
{
    // Half a pixel less than d / 2, so the smoothed rim reaches zero at d / 2 and is not cut off
    // by the d x d square.
    float r = d / 2.0f - 0.5f;
    float cx = x + d / 2.0f;
    float cy = y + d / 2.0f;
    // Light from the upper left.
    float lx = cx - r * 0.35f;
    float ly = cy - r * 0.4f;
    // The glint sits near the rim, clear of a digit in the middle.
    const float gx = cx - r * 0.58f;
    const float gy = cy - r * 0.58f;
    for (int j = y; j < y + d; ++j)
        for (int i = x; i < x + d; ++i) {
            float dx = i + 0.5f - cx;
            float dy = j + 0.5f - cy;
            float dist = std::sqrt(dx * dx + dy * dy);
            float cov = std::clamp(r - dist + 0.5f, 0.0f, 1.0f);
            if (cov <= 0)
                continue;
            float ldx = i + 0.5f - lx;
            float ldy = j + 0.5f - ly;
            // The shade depends on the distance from the light point and is fully dark at 1.5 r.
            // The far rim at the lower right lies about 1.53 r away, so it just gets there.
            float t = std::sqrt(ldx * ldx + ldy * ldy) / (r * 1.5f);
            Blend(i, j, Mix(light, dark, t), cov);
        }
    // A small highlight.
    Disc(gx, gy, std::max(1.0f, r * 0.12f), 0xA0FFFFFFu);
}

// Measures without drawing. When no font is available it estimates half the size per byte, not per
// character, so layout still gets a number: "abcd" at size 12 gives 24.
int AssetPainter::TextWidth(const std::string& utf8, int size, bool bold, bool mono)
{
    TTF_Font* font = FontFor(size, bold, mono, 0);
    int w = 0;
    int h = 0;
    if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0)
        return static_cast<int>(utf8.size()) * size / 2;
    return w;
}

int AssetPainter::TextHeight(int size, bool mono)
{
    TTF_Font* font = FontFor(size, false, mono, 0);
    return font ? TTF_FontHeight(font) : size;
}

int AssetPainter::Text(int x, int y, const std::string& utf8, int size, uint32_t argb, int align, bool bold, bool mono,
                       int outline, uint32_t outlineArgb)
{
    if (utf8.empty() || !mSurface)
        return 0;
    TTF_Font* font = FontFor(size, bold, mono, 0);
    // Callers get a width even when nothing is drawn, so they can place what follows.
    if (!font)
        return TextWidth(utf8, size, bold, mono);
    auto render = [&](TTF_Font* f, uint32_t color, int dx, int dy, int width) {
        SDL_Color c{Channel(color, 16), Channel(color, 8), Channel(color, 0), 255};
        SDL_Surface* text = TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
        if (!text)
            return;
        SDL_Surface* argbText = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(text);
        if (!argbText)
            return;
        int left = x + dx;
        if (align == 1)
            left = x - width / 2 + dx;
        else if (align == 2)
            left = x - width + dx;
        // The text is rendered opaque and the colour's own alpha is applied here. Below, the
        // glyph's alpha becomes the coverage and the pixel is made opaque, so that alpha counts
        // once.
        const float alpha = Channel(color, 24) / 255.0f;
        SDL_LockSurface(argbText);
        const auto* px = static_cast<const uint32_t*>(argbText->pixels);
        int pitch = argbText->pitch / 4;
        for (int j = 0; j < argbText->h; ++j)
            for (int i = 0; i < argbText->w; ++i) {
                uint32_t p = px[j * pitch + i];
                float cov = Channel(p, 24) / 255.0f * alpha;
                if (cov > 0)
                    Blend(left + i, y + dy + j, (p & 0x00FFFFFFu) | 0xFF000000u, cov);
            }
        SDL_UnlockSurface(argbText);
        SDL_FreeSurface(argbText);
    };
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
    // The rim goes first so that the letters lie on top. Its picture is larger by the outline on
    // each side, hence the shift back, and both passes align by the plain text's width so that
    // they stay concentric.
    if (outline > 0) {
        TTF_Font* rim = FontFor(size, bold, mono, outline);
        if (rim)
            render(rim, outlineArgb, -outline, -outline, w);
    }
    render(font, argb, 0, 0, w);
    return w;
}

void AssetPainter::TextInBox(int x, int y, int w, int h, const std::string& utf8, int size, uint32_t argb, bool bold,
                             int outline, uint32_t outlineArgb)
{
    int s = size;
    // Leaves 2 pixels free on each side: in a box 100 wide, text with outline 1 may take 94.
    // Shrinking stops at 8, so a very long text can still stick out, and the height is not
    // checked.
    while (s > 8 && TextWidth(utf8, s, bold) + 2 * outline > w - 4)
        --s;
    int th = TextHeight(s);
    Text(x + w / 2, y + (h - th) / 2, utf8, s, argb, 1, bold, false, outline, outlineArgb);
}

void AssetPainter::Paste(const AssetPainter& from, int srcX, int srcY, int w, int h, int x, int y)
{
    if (!from.mPixels)
        return;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int sx = srcX + i;
            int sy = srcY + j;
            if (sx < 0 || sy < 0 || sx >= from.Width() || sy >= from.Height())
                continue;
            // The source alpha is passed as coverage, so transparent source pixels leave the
            // target as it is.
            uint32_t p = from.mPixels[sy * from.mPitch + sx];
            Blend(x + i, y + j, p | 0xFF000000u, Channel(p, 24) / 255.0f);
        }
}

void AssetPainter::PasteScaled(const AssetPainter& from, int srcX, int srcY, int srcW, int srcH, int x, int y, int w,
                               int h)
{
    if (!from.mPixels || w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0)
        return;
    const float sx = static_cast<float>(srcW) / static_cast<float>(w);
    const float sy = static_cast<float>(srcH) / static_cast<float>(h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Average the source pixels under this target pixel, weighted by alpha.
            const float x0 = srcX + i * sx;
            const float y0 = srcY + j * sy;
            const int ix0 = static_cast<int>(std::floor(x0));
            const int iy0 = static_cast<int>(std::floor(y0));
            // At least one source pixel is read even when enlarging. Shrinking 100 to 40 gives
            // steps of 2.5: target 0 reads pixels 0 to 2 and target 1 reads 2 to 4, so a pixel on
            // a border counts in both.
            const int ix1 = std::max(ix0 + 1, static_cast<int>(std::ceil(x0 + sx)));
            const int iy1 = std::max(iy0 + 1, static_cast<int>(std::ceil(y0 + sy)));
            float a = 0, r = 0, g = 0, b = 0;
            int n = 0;
            for (int v = iy0; v < iy1; ++v)
                for (int u = ix0; u < ix1; ++u) {
                    // Counted before the bounds check, so an area reaching past the source fades
                    // out at that edge.
                    ++n;
                    if (u < 0 || v < 0 || u >= from.Width() || v >= from.Height())
                        continue;
                    uint32_t p = from.mPixels[v * from.mPitch + u];
                    float pa = Channel(p, 24) / 255.0f;
                    a += pa;
                    r += Channel(p, 16) * pa;
                    g += Channel(p, 8) * pa;
                    b += Channel(p, 0) * pa;
                }
            if (n == 0 || a <= 0.0f)
                continue;
            // Weighting by alpha keeps the colour of transparent pixels out. One opaque red pixel
            // among three empty ones gives pure red with coverage 0.25, not a darkened red.
            uint32_t c = 0xFF000000u | static_cast<uint32_t>(std::lround(r / a)) << 16 |
                         static_cast<uint32_t>(std::lround(g / a)) << 8 | static_cast<uint32_t>(std::lround(b / a));
            Blend(x + i, y + j, c, a / static_cast<float>(n));
        }
}

bool AssetPainter::InkBox(int& x, int& y, int& w, int& h) const
{
    // Starts with an inverted box, so maxX stays -1 if no pixel has alpha. The outputs are then
    // left untouched.
    int minX = Width(), minY = Height(), maxX = -1, maxY = -1;
    for (int j = 0; j < Height(); ++j)
        for (int i = 0; i < Width(); ++i)
            if (Channel(mPixels[j * mPitch + i], 24) > 0) {
                minX = std::min(minX, i);
                maxX = std::max(maxX, i);
                minY = std::min(minY, j);
                maxY = std::max(maxY, j);
            }
    if (maxX < 0)
        return false;
    x = minX;
    y = minY;
    // Both ends are inclusive: ink in columns 3 to 7 is 5 wide.
    w = maxX - minX + 1;
    h = maxY - minY + 1;
    return true;
}

bool AssetPainter::SavePng(const std::string& path) const
{
    std::error_code ec;
    // A failure here is not tested, since saving into a missing folder then fails and is reported
    // below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!mSurface || IMG_SavePNG(mSurface, path.c_str()) != 0) {
        std::fprintf(stderr, "assetgen: cannot write %s (%s)\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}
