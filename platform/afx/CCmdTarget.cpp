/*
 * Finds and runs the handler for a message by walking linked tables of entries, from the most
 * derived class down to the root. DispatchMessage starts at the map the virtual GetMessageMap
 * returns, so a derived class's entry hides a base entry for the same message.
 */
#include "platform/afx/CCmdTarget.h"

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, WPARAM wParam)
{
    for (; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // An entry with a null thunk ends the table, so each table must close with one.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->thunk; ++e) {
            if (e->message != message)
                continue;
            // Only the low word holds the command id: a wParam of 0x00010001 still matches id 1
            // (IDOK).
            if (e->matchCommandId && e->commandId != LOWORD(wParam))
                continue;
            return e;
        }
    }
    return nullptr;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The root table holds just the terminator, and its null base pointer ends the walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

bool CCmdTarget::DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // When nothing matches, result keeps the caller's value.
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message, wParam);
    if (!entry)
        return false;
    result = entry->thunk(this, wParam, lParam);
    return true;
}
