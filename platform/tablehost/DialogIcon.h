// The icon of a frame dialog: one picture.
#pragma once

#include "gui/src/widget.h"

namespace gui {
class Image;
}

class DialogIcon : public gui::Widget {
public:
    explicit DialogIcon(gui::Image* image);
    ~DialogIcon() override;
    void draw(gui::Graphics* graphics) override;

private:
    gui::Image* mImage;
};
