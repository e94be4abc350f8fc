// CMyChatView: the game's chat pane: the frame's pane without its buttons, in the
// game's font and colours.
#pragma once

#include "platform/tablehost/CChatWiew.h"

class ZuvHgeFont;

class CMyChatView : public CChatWiew {
public:
    CMyChatView();
    ~CMyChatView() override;

    // The widgets only: nothing of its own.
    void draw(gui::Graphics* graphics) override;
    void InitResource() override;
    CQuickChatWiew* CreateQuickChatView() override;

    ZuvHgeFont* ChatFont = nullptr;
};
