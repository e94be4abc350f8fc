/*
 * Keeps the source pointer from construction and returns it unchanged.
 */
#include "gui/src/event.h"

namespace gui
{
    Event::Event(Widget* source) : mSource(source) {}
    Event::~Event() {}
    Widget* Event::getSource() const { return mSource; }
}
