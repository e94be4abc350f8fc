// The frame's address check: whether a block of memory of a given size is mapped
// readable and writable in this process.
#pragma once

#include <cstddef>

class AddressCheck {
public:
    static bool IsValidReadWrite(const void* address, size_t size);
};
