/*
 * Interface whose implementers receive action events by const reference through one callback.
 */
#pragma once

#include "gui/src/actionevent.h"

namespace gui
{
    class ActionListener
    {
    public:
        virtual ~ActionListener() {}
        virtual void action(const ActionEvent& actionEvent) = 0;
    };
}
