// CCmdTarget: the root of every class with a message map.
#pragma once

#include "platform/afx/AfxMessageMap.h"
#include "platform/afx/AfxTypes.h"

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Runs the handler of the message found along the map chain. Returns true
    // and stores the handler's result when a handler ran, false otherwise.
    bool DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
};
