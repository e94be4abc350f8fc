// Hostile game messages: a small deterministic generator of payloads of any
// size and content for every sub-command, weighted toward the ones the client
// handles, with sizes around the exact and record sizes, and records whose
// fields hold the extremes (unterminated texts, texts that parse to huge or
// negative numbers, format directives, split GBK characters, extreme integers
// and floats).
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "client/protocol/GameProtocol.h"
#include "client/protocol/ReplyCodec.h"

namespace hostile {

// splitmix64: the same numbers on every machine and standard library.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (n > 0).
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
    bool Percent(uint32_t p) { return Below(100) < p; }
    template <class T, size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Below(N)];
    }

private:
    uint64_t m_state;
};

// The sub-commands the client handles.
inline constexpr WORD kHandledSubs[] = {SUB_S_SESSION_TIME, SUB_S_KIND_INFO,    SUB_S_BET_RESULT,
                                        SUB_S_MY_BETS,      SUB_S_DRAW_HISTORY, SUB_S_CLAIM_RESULT,
                                        SUB_S_ISSUE_BETS,   SUB_S_ISSUE_START,  SUB_S_ISSUE_START2,
                                        SUB_S_ISSUE_NUMBER, SUB_S_ODDS_TABLE};

inline bool IsHandled(WORD sub)
{
    for (WORD s : kHandledSubs)
        if (s == sub)
            return true;
    return false;
}

// The exact size of a fixed-size reply, 0 for the others.
inline size_t FixedSize(WORD sub)
{
    switch (sub) {
    case SUB_S_SESSION_TIME: return kSessionTimeSize;
    case SUB_S_BET_RESULT:
    case SUB_S_CLAIM_RESULT: return kResultCodeSize;
    case SUB_S_ISSUE_START:
    case SUB_S_ISSUE_START2: return kIssueStartSize;
    case SUB_S_ISSUE_NUMBER: return kIssueNumberSize;
    case SUB_S_ODDS_TABLE: return kOddsTableSize;
    default: return 0;
    }
}

// The record size of a list reply, 0 for the others.
inline size_t RecordSize(WORD sub)
{
    switch (sub) {
    case SUB_S_KIND_INFO: return kKindInfoSize;
    case SUB_S_MY_BETS: return kMyBetRecordSize;
    case SUB_S_DRAW_HISTORY: return kDrawRecordSize;
    case SUB_S_ISSUE_BETS: return kIssueBetSize;
    default: return 0;
    }
}

template <class R>
int32_t ExtremeInt(R& r)
{
    static constexpr int32_t kValues[] = {0,      1,          -1,         2,          5,
                                          6,      9,          10,         11,         20,
                                          59,     60,         199,        200,        201,
                                          255,    256,        32767,      65535,      65536,
                                          -60,    -86400,     86400,      84120,      99999,
                                          100000, 999999999,  2147483647, -2147483647 - 1, -2147483647};
    if (r.Percent(20))
        return static_cast<int32_t>(r.Next());
    return r.Pick(kValues);
}

inline uint16_t ExtremeWord(Rng& r)
{
    static constexpr uint16_t kValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 255, 256, 32767, 32768, 65535};
    if (r.Percent(15))
        return static_cast<uint16_t>(r.Next());
    return r.Pick(kValues);
}

inline float ExtremeFloat(Rng& r)
{
    const float kValues[] = {0.0f,
                             1.95f,
                             -1.0f,
                             9.5f,
                             1e30f,
                             -1e30f,
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::denorm_min(),
                             2147483648.0f,
                             99999.99f};
    if (r.Percent(15)) {
        const uint32_t bits = static_cast<uint32_t>(r.Next());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    return r.Pick(kValues);
}

// A text of up to n bytes (the field's size): may fill the field with no
// terminator, parse to extreme numbers, carry format directives or end in
// half a GBK character.
inline std::string HostileText(Rng& r, size_t n)
{
    static const char* const kTexts[] = {
        "",
        "2015001",
        "20151219023",
        "2015121912",
        "2147483647",
        "-2147483648",
        "99999999999999999999999",
        "-99999999999",
        "00000000000000000000",
        "9,9,9,9,9",
        "-1,-1,-1,-1,-1",
        "2147483647,-2147483648,99999,10,-5",
        "10,20,30,40,50",
        "1,2",
        ",,,,,,,,,,",
        "*,*,*",
        "0,1,2,3,4,5,6,7,8,9",
        "%s%s%s%n%n%d%x",
        "%999999d",
        "\xB9\xA7\xCF\xB2\xB9",  // GBK text cut inside a character
        "\xFF\xFF\xFF\xFF",
        "12-19 08:30:15",
        "\n\n\n\n\n\n\n\n",
        "ab",
        "a",
    };
    std::string s;
    switch (r.Below(4)) {
    case 0: {
        // The whole field, no terminator.
        s.resize(n);
        for (char& c : s) {
            const uint32_t v = r.Below(4);
            c = v == 0 ? static_cast<char>('0' + r.Below(10)) : v == 1 ? ',' : static_cast<char>(0x80 | r.Below(128));
        }
        break;
    }
    case 1: {
        // Digits, commas, signs, of a random length.
        s.resize(r.Below(static_cast<uint32_t>(n) + 1));
        static constexpr char kChars[] = "0123456789,,--+ *%";
        for (char& c : s)
            c = kChars[r.Below(sizeof kChars - 1)];
        break;
    }
    default:
        s = r.Pick(kTexts);
        break;
    }
    if (s.size() > n)
        s.resize(n);
    return s;
}

// Writes a text into a fixed field byte for byte: a text of the field's
// length leaves no terminator, unlike FixedText::Set.
template <size_t N>
void PutText(FixedText<N>& field, const std::string& text)
{
    std::memset(field.bytes, 0, N);
    std::memcpy(field.bytes, text.data(), text.size() < N ? text.size() : N);
}

// Well-formed records with hostile fields, encoded as the server would.
inline std::vector<BYTE> StructuredRecords(Rng& r, WORD sub, size_t count)
{
    switch (sub) {
    case SUB_S_SESSION_TIME: {
        tagSessionTime t;
        t.wSessionTag = ExtremeWord(r);
        t.nRemainSeconds = ExtremeInt(r);
        return protocol::EncodeSessionTime(t);
    }
    case SUB_S_BET_RESULT:
    case SUB_S_CLAIM_RESULT: {
        static constexpr int32_t kCodes[] = {0, 0, 1, 2, 3, 4, 5, -1, 6, 255};
        return protocol::EncodeResultCode(r.Percent(70) ? r.Pick(kCodes) : ExtremeInt(r));
    }
    case SUB_S_ISSUE_START:
    case SUB_S_ISSUE_START2: {
        tagIssueStart t;
        PutText(t.szIssue, HostileText(r, 20));
        PutText(t.szLastIssue, HostileText(r, 20));
        t.nSeconds = ExtremeInt(r);
        t.bBetClosed = static_cast<BYTE>(r.Percent(50) ? 0 : r.Below(256));
        return protocol::EncodeIssueStart(t);
    }
    case SUB_S_ISSUE_NUMBER: {
        tagIssueNumber t;
        PutText(t.szIssue, HostileText(r, 21));
        return protocol::EncodeIssueNumber(t);
    }
    case SUB_S_ODDS_TABLE: {
        // Mostly odds at the edges of what is accepted, so that the table
        // reaches the panels; the ceilings, never checked, anything.
        OddsTable t;
        auto odds = [&r](int32_t low, int32_t high) {
            if (r.Percent(5))
                return ExtremeInt(r);
            const uint32_t v = r.Below(3);
            return v == 0 ? low : v == 1 ? high : low + static_cast<int32_t>(r.Below(static_cast<uint32_t>(high - low + 1)));
        };
        t.nDaXiao = odds(1, 200);
        t.nDanZhu = odds(1, 1999);
        t.nLiangMa = odds(1, 1999);
        for (int32_t& v : t.nDingWei)
            v = odds(1, 99999);
        for (int32_t& v : t.nZuSan)
            v = odds(1, 19999);
        for (int32_t& v : t.nZuLiu)
            v = odds(1, 19999);
        t.nDaXiaoPermit = ExtremeInt(r);
        t.nDanZhuPermit = ExtremeInt(r);
        t.nLiangMaPermit = ExtremeInt(r);
        for (int32_t& v : t.nDingWeiPermit)
            v = ExtremeInt(r);
        for (int32_t& v : t.nZuSanPermit)
            v = ExtremeInt(r);
        for (int32_t& v : t.nZuLiuPermit)
            v = ExtremeInt(r);
        return protocol::EncodeOddsTable(t);
    }
    case SUB_S_KIND_INFO: {
        std::vector<tagKindInfo> list(count);
        for (tagKindInfo& t : list) {
            t.wReserved = ExtremeWord(r);
            PutText(t.szIssue, HostileText(r, 20));
            PutText(t.szNumbers, HostileText(r, 20));
            PutText(t.szWinGold, HostileText(r, 20));
        }
        return protocol::EncodeKindInfoList(list);
    }
    case SUB_S_MY_BETS: {
        std::vector<tagMyBetRecord> list(count);
        for (tagMyBetRecord& t : list) {
            t.dwRecordID = static_cast<DWORD>(r.Next());
            // Mostly records that pass the page's check, so that they are shown.
            PutText(t.szBetTime, r.Percent(80) ? std::string("12-19 08:30:15") : HostileText(r, 20));
            const std::string issue = HostileText(r, 20);
            PutText(t.szIssue, r.Percent(80) && issue.size() < 2 ? std::string("20151219023") : issue);
            PutText(t.szNumbers, HostileText(r, 20));
            t.wBetType = ExtremeWord(r);
            t.nAmount = ExtremeInt(r);
            t.nBetCount = ExtremeInt(r);
            t.fOdds = ExtremeFloat(r);
            PutText(t.szDrawNumbers, HostileText(r, 20));
            t.wDrawn = ExtremeWord(r);
            t.cbWon = static_cast<BYTE>(r.Below(256));
            t.cbClaimed = static_cast<BYTE>(r.Below(256));
            t.wPosition = ExtremeWord(r);
            t.wAttribute = ExtremeWord(r);
        }
        return protocol::EncodeMyBetList(list);
    }
    case SUB_S_DRAW_HISTORY: {
        std::vector<tagDrawRecord> list(count);
        for (tagDrawRecord& t : list) {
            PutText(t.szIssue, HostileText(r, 20));
            PutText(t.szNumbers, HostileText(r, 20));
            PutText(t.szDrawTime, HostileText(r, 20));
        }
        return protocol::EncodeDrawHistoryList(list);
    }
    case SUB_S_ISSUE_BETS: {
        std::vector<tagIssueBet> list(count);
        for (tagIssueBet& t : list) {
            PutText(t.szNumbers, HostileText(r, 20));
            t.nBetCount = ExtremeInt(r);
            t.wBetType = ExtremeWord(r);
            t.wAttribute = ExtremeWord(r);
            t.wPosition = ExtremeWord(r);
            t.fOdds = ExtremeFloat(r);
            PutText(t.szIssue, HostileText(r, 20));
            PutText(t.szDrawNumbers, HostileText(r, 20));
        }
        return protocol::EncodeIssueBetList(list);
    }
    default:
        return {};
    }
}

// The size of a hostile payload: the exact and record sizes, one off, their
// multiples and neighbours, anything up to ~2000, now and then the most a
// game message can carry.
inline size_t HostileSize(Rng& r, WORD sub)
{
    const size_t fixed = FixedSize(sub);
    const size_t record = RecordSize(sub);
    const int off = static_cast<int>(r.Below(3)) - 1;   // -1, 0, +1
    const uint32_t v = r.Below(100);
    auto around = [off](size_t n) { return n == 0 && off < 0 ? size_t{0} : n + off; };
    if (v < 1)
        return 65535;
    if (v < 15)
        return r.Below(2001);
    if (v < 22)
        return r.Below(9);
    if (fixed != 0)
        return v < 70 ? fixed : v < 85 ? around(fixed) : around(fixed * (1 + r.Below(12)));
    if (record != 0) {
        // 0 .. 26 records (beyond every cap), or a huge list near 2000 bytes.
        const size_t n = v < 90 ? r.Below(27) : 2000 / record + r.Below(3);
        return v < 60 ? n * record : around(n * record);
    }
    static constexpr size_t kAny[] = {0, 1, 2, 4, 8, 21, 48, 62, 60, 76, 108, 168, 2000};
    return around(r.Pick(kAny));
}

enum class Fill { Random, AllFF, AllZero, TextLike, Structured };

inline std::vector<BYTE> HostilePayload(Rng& r, WORD sub, size_t size, Fill* used = nullptr)
{
    std::vector<BYTE> bytes;
    const uint32_t v = r.Below(100);
    const Fill fill = v < 15 ? Fill::Random : v < 22 ? Fill::AllFF : v < 27 ? Fill::AllZero : v < 40 ? Fill::TextLike
                                                                                                  : Fill::Structured;
    if (used != nullptr)
        *used = fill;
    switch (fill) {
    case Fill::Random:
        bytes.resize(size);
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(r.Next());
        break;
    case Fill::AllFF: bytes.assign(size, 0xFF); break;
    case Fill::AllZero: bytes.assign(size, 0x00); break;
    case Fill::TextLike:
        bytes.resize(size);
        for (BYTE& b : bytes) {
            const uint32_t c = r.Below(200);
            b = c < 120 ? static_cast<BYTE>('0' + c % 10) : c < 160 ? ',' : c < 198 ? static_cast<BYTE>(0x80 | c) : 0;
        }
        break;
    case Fill::Structured: {
        const size_t record = RecordSize(sub);
        const size_t count = record != 0 ? size / record + 1 : 1;
        bytes = StructuredRecords(r, sub, count);
        // Cut or padded to the size asked for, the padding random.
        const size_t had = bytes.size();
        bytes.resize(size);
        for (size_t i = had; i < size; ++i)
            bytes[i] = static_cast<BYTE>(r.Next());
        break;
    }
    }
    return bytes;
}

// A sub-command: mostly a handled one, else any of 0..255.
inline WORD HostileSub(Rng& r)
{
    if (r.Percent(75))
        return r.Pick(kHandledSubs);
    return static_cast<WORD>(r.Below(256));
}

} // namespace hostile
