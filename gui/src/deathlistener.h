/*
 * Callback interface whose implementers must supply death, which receives the event.
 */
#pragma once

#include "gui/src/event.h"

namespace gui
{
    class DeathListener
    {
    public:
        virtual ~DeathListener() {}
        virtual void death(const Event& event) = 0;
    };
}
