// A fuzzer's input read as a sequence of steps: bytes taken from the front,
// little-endian numbers, and choices of the same shape as hostile::Rng's
// (Below, Percent, Pick, Next), so that the drivers the hostile tests run on
// random numbers run on the fuzzer's bytes as well. Past the end every read
// gives zeros, so that any input is a whole run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_pos >= m_size; }
    size_t Remaining() const { return m_size - m_pos; }

    uint8_t Byte() { return Empty() ? 0 : m_data[m_pos++]; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | (Byte() << 8)); }
    uint32_t Dword() { return Word() | (static_cast<uint32_t>(Word()) << 16); }

    // Up to n bytes (fewer at the end of the input).
    std::vector<uint8_t> Bytes(size_t n)
    {
        const size_t k = n < Remaining() ? n : Remaining();
        std::vector<uint8_t> out(m_data + m_pos, m_data + m_pos + k);
        m_pos += k;
        return out;
    }

    // The Rng's choices: as few bytes as the range needs.
    uint64_t Next() { return Dword() | (static_cast<uint64_t>(Dword()) << 32); }
    uint32_t Below(uint32_t n)
    {
        if (n <= 1)
            return 0;
        const uint32_t v = n <= 256 ? Byte() : n <= 65536 ? Word() : Dword();
        return v % n;
    }
    bool Percent(uint32_t p) { return Below(100) < p; }
    template <class T, size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Below(N)];
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// A fuzz step's message: a sub-command, a size and that many bytes (fewer
// when the input ends first), as one of the two sides would send it.
struct FuzzMessage {
    uint16_t sub = 0;
    std::vector<uint8_t> bytes;
};

inline FuzzMessage ReadMessage(FuzzInput& in)
{
    FuzzMessage m;
    m.sub = in.Word();
    m.bytes = in.Bytes(in.Word());
    return m;
}

} // namespace fuzz
