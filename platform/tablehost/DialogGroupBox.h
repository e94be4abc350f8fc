// The group box of a frame dialog: a frame with its caption on the top edge.
#pragma once

#include <string>

#include "gui/src/widget.h"

class DialogGroupBox : public gui::Widget {
public:
    explicit DialogGroupBox(const std::string& caption);
    ~DialogGroupBox() override;
    void draw(gui::Graphics* graphics) override;

private:
    std::string mCaption;
};
