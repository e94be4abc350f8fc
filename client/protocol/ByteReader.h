// ByteReader: reads a payload from the network front to back, little-endian,
// never past its end. A read that does not fit reads nothing, returns zero and
// marks the reader failed; every later read fails too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "client/protocol/FixedText.h"
#include "platform/afx/AfxTypes.h"

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const BYTE> data) : m_data(data) {}
    // A null pointer is an empty payload, whatever the size says.
    ByteReader(const void* data, size_t size);

    size_t Size() const { return m_data.size(); }
    size_t Position() const { return m_pos; }
    size_t Remaining() const { return m_data.size() - m_pos; }
    bool Failed() const { return m_failed; }

    BYTE ReadU8();
    WORD ReadU16();
    DWORD ReadU32();
    int32_t ReadI32();
    float ReadF32();
    // Skips padding or unread bytes.
    void Skip(size_t count);
    // Copies count bytes; on failure dest is left zero-filled.
    void ReadBytes(void* dest, size_t count);
    // A text field of N bytes, taken whole (terminated or not).
    template <size_t N>
    void ReadText(FixedText<N>& field)
    {
        ReadBytes(field.bytes, N);
    }
    // The next count bytes as a reader of their own; this reader moves past them.
    ByteReader Take(size_t count);

private:
    bool Need(size_t count);

    std::span<const BYTE> m_data;
    size_t m_pos = 0;
    bool m_failed = false;
};

// The span of a payload given as pointer and size; empty for a null pointer.
std::span<const BYTE> PayloadSpan(const void* data, size_t size);
