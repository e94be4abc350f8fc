/*
 * Writes game messages as text lines to a file that the object owns from Open until Close or
 * destruction. Record does nothing while no file is open, so it can be called whether or not a
 * trace was asked for.
 */
#include "platform/tablehost/TraceLog.h"

#include <cerrno>
#include <cstring>

TraceLog::~TraceLog()
{
    Close();
}

bool TraceLog::Open(const std::string& path, std::string& error)
{
    Close();
    m_file = std::fopen(path.c_str(), "w");
    if (m_file == nullptr) {
        error = "cannot write the trace file " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void TraceLog::Close()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

std::string TraceLog::FormatLine(uint64_t clockMs, bool sent, unsigned sub, const void* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string line = std::to_string(clockMs);
    line += sent ? " send sub=" : " recv sub=";
    line += std::to_string(sub);
    line += " size=";
    line += std::to_string(size);
    line += ' ';
    const auto* bytes = static_cast<const unsigned char*>(data);
    // With null data the hex part stays empty, though size is still printed as given.
    if (bytes != nullptr) {
        for (size_t i = 0; i < size; ++i) {
            // High half first: the byte 0x3f becomes "3f".
            line += digits[bytes[i] >> 4];
            line += digits[bytes[i] & 15];
        }
    }
    return line;
}

void TraceLog::Record(uint64_t clockMs, bool sent, unsigned sub, const void* data, size_t size)
{
    if (m_file == nullptr)
        return;
    std::string line = FormatLine(clockMs, sent, sub, data, size);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), m_file);
    // Flushing each line keeps the trace readable up to the last message if the program crashes.
    std::fflush(m_file);
}
