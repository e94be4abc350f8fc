// The drawing surface of the frame library: gui::Graphics on the SDL
// renderer. The clip stack (gui::Graphics) translates and intersects; every
// operation draws relative to the current origin and inside the current clip
// rectangle, with alpha blending. Images are drawn with their hot spot
// (ZuvHgeImage::SetHotSpot) on the given point.
#pragma once

#include "gui/src/graphics.h"

struct SDL_Renderer;
struct SDL_Texture;

class SdlGraphics : public gui::Graphics
{
public:
    // The surface is width x height pixels (the window: 1000 x 700).
    explicit SdlGraphics(SDL_Renderer* renderer = nullptr, int width = 1000, int height = 700);
    ~SdlGraphics() override;

    void SetRenderer(SDL_Renderer* renderer, int width, int height);
    SDL_Renderer* Renderer() const { return mRenderer; }

    // While not visible (a minimised or hidden window) every operation keeps
    // the clip stack as usual but reaches nothing of the renderer: no
    // renderer call, no texture upload, no text rendered. Visible by default.
    void SetVisible(bool visible) { mVisible = visible; }
    bool IsVisible() const { return mVisible; }

    void _beginDraw() override;
    void _endDraw() override;

    void drawImage(const gui::Image* image, int x, int y, bool useHotSpot) override;
    void drawImage(const gui::Image* image, float x, float y, int width, int height, int srcX, int srcY,
                   bool useHotSpot) override;
    void drawPoint(int x, int y) override;
    int getWidth() const override { return mWidth; }
    int getHeight() const override { return mHeight; }
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRectangle(const gui::Rectangle& rectangle) override;
    void fillRectangle(const gui::Rectangle& rectangle) override;

    // Draws a whole texture of width x height with its top left corner at
    // (x, y) relative to the current origin, clipped (the fonts draw their
    // rendered texts through it). Nothing happens without a clip area.
    void DrawTexture(SDL_Texture* texture, int x, int y, int width, int height);

private:
    // Sets the renderer's clip rectangle and draw colour from the top of the
    // clip stack; false when nothing can be drawn (no renderer, no clip
    // area, or an empty one).
    bool PrepareClip();
    void PrepareColor();
    void DrawImagePart(const gui::Image* image, float x, float y, int width, int height, int srcX,
                       int srcY, bool useHotSpot);

    SDL_Renderer* mRenderer;
    bool mVisible;
    int mWidth;
    int mHeight;
};
