// The top window of the frame: it holds the main view (first) and the pop-up
// windows (added after it). Each child window is drawn whole, its base pass and
// then its extra pass (drawExLayer), before the next child, so a pop-up stands
// above everything of the view, overlays included.
#pragma once

#include "platform/tablehost/ZuvHgeWindow.h"

class TablehostDesktop : public ZuvHgeWindow {
public:
    TablehostDesktop();
    ~TablehostDesktop() override;

    void draw(gui::Graphics* graphics) override;
    // The extra pass of the top window itself: its own children of layer 1 and up
    // (the windows' extra passes run inside draw).
    void drawExLayer(gui::Graphics* graphics) override;
};
