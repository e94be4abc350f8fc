#pragma once
// Small fixtures of the pop-up tests: mouse events and a drawing surface that
// records the pictures and texts drawn on it, in surface coordinates.

#include <string>
#include <vector>

#include "gui/src/font.h"
#include "gui/src/graphics.h"
#include "gui/src/image.h"
#include "gui/src/mouseevent.h"

namespace popuptest {

inline gui::MouseEvent Mouse(gui::Widget* source, unsigned type, int x, int y, unsigned button = gui::MouseEvent::LEFT)
{
    return gui::MouseEvent(source, false, false, false, false, type, button, x, y, 1);
}

class Recorder : public gui::Graphics {
public:
    struct ImageDraw {
        const gui::Image* image;
        int x, y;
        bool part;           // a part of the image (source rectangle below)
        int srcX, srcY, width, height;
        int order;
    };
    struct TextDraw {
        std::string text;
        const gui::Font* font;
        int x, y;
        int order;
    };

    Recorder() { _beginDraw(); }
    ~Recorder() override
    {
        while (getClipDepth() > 0) popClipArea();
    }

    void drawImage(const gui::Image* image, int x, int y, bool) override
    {
        images.push_back({image, x + OffsetX(), y + OffsetY(), false, 0, 0, 0, 0, next++});
    }
    void drawImage(const gui::Image* image, float x, float y, int width, int height, int srcX, int srcY,
                   bool) override
    {
        images.push_back({image, static_cast<int>(x) + OffsetX(), static_cast<int>(y) + OffsetY(), true, srcX, srcY,
                          width, height, next++});
    }
    void drawText(const std::string& text, int x, int y, Alignment) override
    {
        texts.push_back({text, getFont(), x + OffsetX(), y + OffsetY(), next++});
    }
    void drawPoint(int, int) override {}
    int getWidth() const override { return 1000; }
    int getHeight() const override { return 700; }
    void drawLine(int, int, int, int) override {}
    void drawRectangle(const gui::Rectangle&) override {}
    void fillRectangle(const gui::Rectangle&) override {}

    std::vector<ImageDraw> ImagesOf(const gui::Image* image) const
    {
        std::vector<ImageDraw> found;
        for (const ImageDraw& d : images)
            if (d.image == image) found.push_back(d);
        return found;
    }
    std::vector<TextDraw> TextsOf(const gui::Font* font) const
    {
        std::vector<TextDraw> found;
        for (const TextDraw& d : texts)
            if (d.font == font) found.push_back(d);
        return found;
    }
    bool HasText(const std::string& text) const
    {
        for (const TextDraw& d : texts)
            if (d.text == text) return true;
        return false;
    }

    std::vector<ImageDraw> images;
    std::vector<TextDraw> texts;

private:
    int OffsetX() { return getClipDepth() > 0 ? getCurrentClipArea().xOffset : 0; }
    int OffsetY() { return getClipDepth() > 0 ? getCurrentClipArea().yOffset : 0; }
    int next = 0;
};

}  // namespace popuptest
