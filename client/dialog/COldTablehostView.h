// COldTablehostView: the game's window-side view, handed to the frame's dialog base.
#pragma once

#include "platform/tablehost/CTablehostView.h"

class COldTablehostView : public CTablehostView {
public:
    COldTablehostView();
    ~COldTablehostView() override;

    void EmptyViewHookA() override;
    void EmptyViewHookB(DWORD a, DWORD b) override;
    void EmptyViewHookC(DWORD a, DWORD b, DWORD c) override;
    bool CheckValidAddress() override;
};
