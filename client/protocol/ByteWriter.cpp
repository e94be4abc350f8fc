/*
 * Appends values to the buffer lowest byte first, whatever the host's byte order, mirroring
 * ByteReader. Floats travel as their raw 32 bits.
 */
#include "client/protocol/ByteWriter.h"

#include <cstring>

void ByteWriter::WriteU16(WORD v)
{
    m_bytes.push_back(static_cast<BYTE>(v & 0xff));
    m_bytes.push_back(static_cast<BYTE>(v >> 8));
}

void ByteWriter::WriteU32(DWORD v)
{
    // 0x12345678 goes out as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<BYTE>((v >> shift) & 0xff));
}

void ByteWriter::WriteF32(float v)
{
    DWORD bits;
    static_assert(sizeof(v) == sizeof(bits));
    std::memcpy(&bits, &v, sizeof bits);
    WriteU32(bits);
}

void ByteWriter::WriteBytes(const void* src, size_t count)
{
    const BYTE* p = static_cast<const BYTE*>(src);
    m_bytes.insert(m_bytes.end(), p, p + count);
}
