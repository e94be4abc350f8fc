// ZuvHgeContainer: a frame-library window that creates its widgets and pictures in
// InitResource (slot 48), called once by its owner after construction.
#pragma once

#include "platform/tablehost/ZuvHgeWindow.h"

class ZuvHgeContainer : public ZuvHgeWindow {
public:
    ZuvHgeContainer();
    ~ZuvHgeContainer() override;

    // Base: nothing.
    virtual void InitResource();
};
