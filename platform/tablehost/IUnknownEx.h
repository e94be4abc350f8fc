// The frame library's root interface: an object that can check its own memory,
// be released and be asked for another interface.
#pragma once

#include "platform/afx/AfxTypes.h"

class IUnknownEx {
public:
    // True when the whole object is valid read-write memory.
    virtual bool CheckValidAddress() = 0;
    // The object belongs to its owner: Release does nothing here.
    virtual void Release() {}
    // No further interfaces are offered: null.
    virtual void* QueryInterface(const char* interfaceName, DWORD version)
    {
        (void)interfaceName;
        (void)version;
        return nullptr;
    }

protected:
    ~IUnknownEx() = default;
};
