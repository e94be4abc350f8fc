/*
 * Prints failed assertions to stderr and counts them in one process-wide atomic, so reports made
 * by several threads at once are not lost.
 */
#include "platform/afx/AfxTypes.h"

#include <atomic>
#include <cstdio>

namespace afx {

namespace {
std::atomic<int> g_assertFailures{0};
}

void AssertFailed(const char* expression, const char* file, int line)
{
    ++g_assertFailures;
    std::fprintf(stderr, "assertion failed: %s (%s:%d)\n", expression ? expression : "?", file ? file : "?", line);
}

int AssertFailureCount()
{
    return g_assertFailures.load();
}

} // namespace afx
