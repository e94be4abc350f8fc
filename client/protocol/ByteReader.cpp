/*
 * Decodes little-endian values from a borrowed span. Each read first asks Need, which latches a
 * failure, so a caller can read a whole record and test Failed() once at the end. The span is not
 * copied: the payload must outlive the reader and those that Take cuts from it.
 */
#include "client/protocol/ByteReader.h"

#include <cstring>

std::span<const BYTE> PayloadSpan(const void* data, size_t size)
{
    if (data == nullptr)
        return {};
    return {static_cast<const BYTE*>(data), size};
}

ByteReader::ByteReader(const void* data, size_t size) : m_data(PayloadSpan(data, size)) {}

bool ByteReader::Need(size_t count)
{
    // Compares with what is left instead of adding to m_pos, so a huge count cannot wrap round.
    if (m_failed || count > Remaining()) {
        m_failed = true;
        return false;
    }
    return true;
}

BYTE ByteReader::ReadU8()
{
    if (!Need(1))
        return 0;
    return m_data[m_pos++];
}

WORD ByteReader::ReadU16()
{
    if (!Need(2))
        return 0;
    WORD v = static_cast<WORD>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return v;
}

DWORD ByteReader::ReadU32()
{
    if (!Need(4))
        return 0;
    // Widened before shifting, since a top byte of 0x80 or more would reach the sign bit of an
    // int.
    DWORD v = static_cast<DWORD>(m_data[m_pos]) | (static_cast<DWORD>(m_data[m_pos + 1]) << 8) |
              (static_cast<DWORD>(m_data[m_pos + 2]) << 16) | (static_cast<DWORD>(m_data[m_pos + 3]) << 24);
    m_pos += 4;
    return v;
}

int32_t ByteReader::ReadI32()
{
    return static_cast<int32_t>(ReadU32());
}

float ByteReader::ReadF32()
{
    DWORD bits = ReadU32();
    float v;
    static_assert(sizeof(v) == sizeof(bits));
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void ByteReader::Skip(size_t count)
{
    if (Need(count))
        m_pos += count;
}

void ByteReader::ReadBytes(void* dest, size_t count)
{
    if (!Need(count)) {
        if (dest && count)
            std::memset(dest, 0, count);
        return;
    }
    if (count)
        std::memcpy(dest, m_data.data() + m_pos, count);
    m_pos += count;
}

ByteReader ByteReader::Take(size_t count)
{
    // A failed Take marks both this reader and the returned one.
    if (!Need(count)) {
        ByteReader failed;
        failed.m_failed = true;
        return failed;
    }
    ByteReader sub(m_data.subspan(m_pos, count));
    m_pos += count;
    return sub;
}
