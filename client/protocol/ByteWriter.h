// ByteWriter: builds a message for the wire, little-endian, field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/protocol/FixedText.h"
#include "platform/afx/AfxTypes.h"

// Only appends and checks no record size: the order and widths of the calls alone fix the layout.
class ByteWriter {
public:
    void WriteU8(BYTE v) { m_bytes.push_back(v); }
    void WriteU16(WORD v);
    void WriteU32(DWORD v);
    void WriteI32(int32_t v) { WriteU32(static_cast<DWORD>(v)); }
    void WriteF32(float v);
    // Padding bytes, sent as 0.
    void Pad(size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    void WriteBytes(const void* src, size_t count);
    template <size_t N>
    void WriteText(const FixedText<N>& field)
    {
        // Sends all N bytes, including those after the NUL, so later fields keep their offsets.
        WriteBytes(field.bytes, N);
    }

    size_t Size() const { return m_bytes.size(); }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }
    // Moves the buffer out without a copy; call it last, as the writer no longer holds the
    // message.
    std::vector<BYTE> Take() { return std::move(m_bytes); }

private:
    std::vector<BYTE> m_bytes;
};
