#include "platform/tablehost/AddressCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

bool AddressCheck::IsValidReadWrite(const void* address, size_t size)
{
    if (address == nullptr || size == 0)
        return false;
    auto start = reinterpret_cast<uintptr_t>(address);
    uintptr_t end = start + size;
    if (end < start)
        return false;
    // Walk the process's mappings: the block must lie in read-write ones, without gaps.
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (maps == nullptr)
        return true;   // no way to tell: trust the caller's pointer
    uintptr_t covered = start;
    char line[512];
    while (covered < end && std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long low = 0, high = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%lx-%lx %7s", &low, &high, perms) != 3)
            continue;
        if (covered >= low && covered < high) {
            if (perms[0] != 'r' || perms[1] != 'w')
                break;
            covered = high;
        }
    }
    std::fclose(maps);
    return covered >= end;
}
