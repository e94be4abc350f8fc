#pragma once

#include "gui/src/event.h"

#include <string>

namespace gui
{
    class ActionEvent : public Event
    {
    public:
        ActionEvent(Widget* source, const std::string& id);

        const std::string& getId() const;

    protected:
        std::string mId;  // the action event id of the source
    };
}
