// The interface of a game view registered with the frame library.
#pragma once

#include "platform/tablehost/IUnknownEx.h"

class ITablehostView : public IUnknownEx {
protected:
    ~ITablehostView() = default;
};
