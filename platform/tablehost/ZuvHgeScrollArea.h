// ZuvHgeScrollArea: the frame library's scroll area. The vertical bar is drawn
// from one picture (SetImg: a bar image whose top part serves as the marker), the
// horizontal bar never shows, and it scrolls in steps of its own. A held arrow
// button keeps scrolling, one step a frame after a short delay.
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

    // Pixels that mScrollRepeat wheel notches (or arrow presses) scroll together: one
    // notch scrolls mScrollStep / mScrollRepeat pixels, at least 1 (a list of rows sets
    // its height of five rows and 5: one row per notch). mScrollStep 0 or less: an
    // eighth of the viewport per notch.
    int mScrollStep = 0;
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
