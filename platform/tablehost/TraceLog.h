// The game-message trace of a run: one line per message either way,
//   <clock ms> send|recv sub=<n> size=<n> <hex of the payload>
// (the hex is lower case without spaces; an empty payload leaves it empty).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class TraceLog {
public:
    TraceLog() = default;
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    // Opens (truncates) the file; false with a reason when it cannot be written.
    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return m_file != nullptr; }
    void Close();

    void Record(uint64_t clockMs, bool sent, unsigned sub, const void* data, size_t size);

    // The line Record writes, without its line feed.
    static std::string FormatLine(uint64_t clockMs, bool sent, unsigned sub, const void* data, size_t size);

private:
    std::FILE* m_file = nullptr;
};
