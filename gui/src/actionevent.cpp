/*
 * Passes the source to the base event and keeps a copied id.
 */
#include "gui/src/actionevent.h"

namespace gui
{
    ActionEvent::ActionEvent(Widget* source, const std::string& id) : Event(source), mId(id) {}
    const std::string& ActionEvent::getId() const { return mId; }
}
