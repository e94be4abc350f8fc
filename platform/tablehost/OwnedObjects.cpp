#include "platform/tablehost/OwnedObjects.h"

OwnedObjects::~OwnedObjects()
{
    Release();
}

void OwnedObjects::Release()
{
    // One at a time from the back, so that a destructor that looks at the list
    // (none should) sees only what is still alive.
    while (!m_items.empty()) {
        const Item item = m_items.back();
        m_items.pop_back();
        item.destroy(item.object);
    }
}
