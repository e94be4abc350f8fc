/*
 * Base for events, tying each to the widget it concerns without owning it.
 */
#pragma once

namespace gui
{
    class Widget;

    class Event
    {
    public:
        explicit Event(Widget* source);
        virtual ~Event();

        Widget* getSource() const;

    protected:
        Widget* mSource;  // not owned
    };
}
