// ZuvHgeScrollArea: the frame library's scroll area. The vertical bar is drawn
// from one picture (SetImg: a bar image whose top part serves as the marker), the
// horizontal bar never shows, and it scrolls in steps of its own.
#pragma once

#include "gui/src/widgets/scrollarea.h"

class ZuvHgeImage;

class ZuvHgeScrollArea : public gui::ScrollArea {
public:
    explicit ZuvHgeScrollArea(gui::Widget* content);
    ~ZuvHgeScrollArea() override;

    void setSize(int width, int height) override;
    void logic() override;

    // The bar picture (not owned); null draws a plain bar.
    void SetImg(ZuvHgeImage* image) { mBarImage = image; }
    ZuvHgeImage* GetImg() const { return mBarImage; }

    // Pixels one wheel notch or one arrow press scrolls (the owner sets it, e.g. to a
    // line height); 0 or less: an eighth of the viewport.
    int mScrollStep = 0;
    // Frames between the repeated steps while an arrow button is held.
    int mScrollRepeat = 5;

    void mousePressed(gui::MouseEvent& event) override;
    void mouseReleased(gui::MouseEvent& event) override;
    void mouseWheelMovedUp(gui::MouseEvent& event) override;
    void mouseWheelMovedDown(gui::MouseEvent& event) override;

    void drawUpButton(gui::Graphics* graphics) override;
    void drawDownButton(gui::Graphics* graphics) override;
    void drawVBar(gui::Graphics* graphics) override;
    void drawVMarker(gui::Graphics* graphics) override;

private:
    int Step();
    ZuvHgeImage* mBarImage = nullptr;
    int mHeldFrames = 0;
};
