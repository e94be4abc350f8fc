/*
 * Runs sscanf on a private copy of the text. Both entry points collect their arguments and hand
 * them to ScanCopy, differing only in the length limit.
 */
#include "client/protocol/BoundedScan.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace protocol {

namespace {

int ScanCopy(const char* text, size_t maxLength, const char* format, va_list args)
{
    std::string copy;
    // A null text leaves the copy empty, so a format starting with "%d" returns EOF (negative),
    // not 0.
    if (text)
        copy.assign(text, strnlen(text, maxLength));
    return std::vsscanf(copy.c_str(), format, args);
}

} // namespace

int ScanBounded(const char* text, size_t maxLength, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int r = ScanCopy(text, maxLength, format, args);
    va_end(args);
    return r;
}

int ScanText(const char* text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int r = ScanCopy(text, text ? std::strlen(text) : 0, format, args);
    va_end(args);
    return r;
}

} // namespace protocol
