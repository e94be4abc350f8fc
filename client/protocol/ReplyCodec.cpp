/*
 * Translates the server's replies between wire bytes and records. Each record type has a Read and
 * a Write overload that walk the fields in the same order, and the templates below pick the
 * overload by type. Single records go through DecodeExact, which demands the exact size; lists go
 * through DecodeList, which takes whole records up to a cap. The encoders produce the same
 * layouts, so a field change must be made in both overloads and in the size constant.
 */
#include "client/protocol/ReplyCodec.h"

#include "client/protocol/ByteReader.h"
#include "client/protocol/ByteWriter.h"

namespace protocol {

namespace {

void Read(ByteReader& in, tagSessionTime& r)
{
    r.wSessionTag = in.ReadU16();
    // Two padding bytes put the seconds at offset 4, for 8 bytes in all.
    in.Skip(2);
    r.nRemainSeconds = in.ReadI32();
}

void Write(ByteWriter& w, const tagSessionTime& r)
{
    w.WriteU16(r.wSessionTag);
    w.Pad(2);
    w.WriteI32(r.nRemainSeconds);
}

void Read(ByteReader& in, tagKindInfo& r)
{
    // Takes 2 of the 62 bytes; the three texts must fill the other 60.
    r.wReserved = in.ReadU16();
    in.ReadText(r.szIssue);
    in.ReadText(r.szNumbers);
    in.ReadText(r.szWinGold);
}

void Write(ByteWriter& w, const tagKindInfo& r)
{
    w.WriteU16(r.wReserved);
    w.WriteText(r.szIssue);
    w.WriteText(r.szNumbers);
    w.WriteText(r.szWinGold);
}

void Read(ByteReader& in, tagMyBetRecord& r)
{
    // The numbers and padding take 28 of the 108 bytes, which leaves 80 for the five texts.
    r.dwRecordID = in.ReadU32();
    in.ReadText(r.szBetTime);
    in.ReadText(r.szIssue);
    in.ReadText(r.szNumbers);
    r.wBetType = in.ReadU16();
    // Padding after the bet type; without this skip every later field would be read two bytes
    // early.
    in.Skip(2);
    r.nAmount = in.ReadI32();
    r.nBetCount = in.ReadI32();
    r.fOdds = in.ReadF32();
    in.ReadText(r.szDrawNumbers);
    r.wDrawn = in.ReadU16();
    r.cbWon = in.ReadU8();
    r.cbClaimed = in.ReadU8();
    r.wPosition = in.ReadU16();
    r.wAttribute = in.ReadU16();
}

void Write(ByteWriter& w, const tagMyBetRecord& r)
{
    w.WriteU32(r.dwRecordID);
    w.WriteText(r.szBetTime);
    w.WriteText(r.szIssue);
    w.WriteText(r.szNumbers);
    w.WriteU16(r.wBetType);
    w.Pad(2);
    w.WriteI32(r.nAmount);
    w.WriteI32(r.nBetCount);
    w.WriteF32(r.fOdds);
    w.WriteText(r.szDrawNumbers);
    w.WriteU16(r.wDrawn);
    w.WriteU8(r.cbWon);
    w.WriteU8(r.cbClaimed);
    w.WriteU16(r.wPosition);
    w.WriteU16(r.wAttribute);
}

void Read(ByteReader& in, tagDrawRecord& r)
{
    // Texts only: their capacities must add up to the 60 bytes of a record.
    in.ReadText(r.szIssue);
    in.ReadText(r.szNumbers);
    in.ReadText(r.szDrawTime);
}

void Write(ByteWriter& w, const tagDrawRecord& r)
{
    w.WriteText(r.szIssue);
    w.WriteText(r.szNumbers);
    w.WriteText(r.szDrawTime);
}

void Read(ByteReader& in, tagIssueBet& r)
{
    in.ReadText(r.szNumbers);
    r.nBetCount = in.ReadI32();
    r.wBetType = in.ReadU16();
    // Here the attribute comes before the position, the reverse of tagMyBetRecord. Both are 16
    // bits wide, so swapping them would pass every size check unnoticed.
    r.wAttribute = in.ReadU16();
    r.wPosition = in.ReadU16();
    // With this padding the non-text fields take 16 of the 76 bytes, leaving 60 for the three
    // texts.
    in.Skip(2);
    r.fOdds = in.ReadF32();
    in.ReadText(r.szIssue);
    in.ReadText(r.szDrawNumbers);
}

void Write(ByteWriter& w, const tagIssueBet& r)
{
    w.WriteText(r.szNumbers);
    w.WriteI32(r.nBetCount);
    w.WriteU16(r.wBetType);
    w.WriteU16(r.wAttribute);
    w.WriteU16(r.wPosition);
    w.Pad(2);
    w.WriteF32(r.fOdds);
    w.WriteText(r.szIssue);
    w.WriteText(r.szDrawNumbers);
}

void Read(ByteReader& in, tagIssueStart& r)
{
    in.ReadText(r.szIssue);
    in.ReadText(r.szLastIssue);
    r.nSeconds = in.ReadI32();
    r.bBetClosed = in.ReadU8();
    // Skipping the tail counts: DecodeExact rejects a record that leaves bytes unread.
    in.Skip(3);
}

void Write(ByteWriter& w, const tagIssueStart& r)
{
    w.WriteText(r.szIssue);
    w.WriteText(r.szLastIssue);
    w.WriteI32(r.nSeconds);
    w.WriteU8(r.bBetClosed);
    w.Pad(3);
}

void Read(ByteReader& in, tagIssueNumber& r)
{
    in.ReadText(r.szIssue);
}

void Write(ByteWriter& w, const tagIssueNumber& r)
{
    w.WriteText(r.szIssue);
}

// The 42 values in wire order, which is the order of the members.
template <typename Table, typename Fn>
void ForEachOdds(Table& t, Fn fn)
{
    // Six single values come first and the arrays hold the other 36; 42 values of 4 bytes make the
    // 168 of kOddsTableSize.
    fn(t.nDaXiao);
    fn(t.nDaXiaoPermit);
    fn(t.nDanZhu);
    fn(t.nLiangMa);
    fn(t.nDanZhuPermit);
    fn(t.nLiangMaPermit);
    for (auto& v : t.nDingWei) fn(v);
    for (auto& v : t.nDingWeiPermit) fn(v);
    for (auto& v : t.nZuSan) fn(v);
    for (auto& v : t.nZuSanPermit) fn(v);
    for (auto& v : t.nZuLiu) fn(v);
    for (auto& v : t.nZuLiuPermit) fn(v);
}

void Read(ByteReader& in, OddsTable& r)
{
    // The same walk serves both directions, with Table deduced as const when writing, so the two
    // orders cannot drift apart.
    ForEachOdds(r, [&](int32_t& v) { v = in.ReadI32(); });
}

void Write(ByteWriter& w, const OddsTable& r)
{
    ForEachOdds(r, [&](const int32_t& v) { w.WriteI32(v); });
}

// Succeeds only if the payload has the given size and Read uses up exactly that many bytes. Keep
// the Read overloads above this template, where its name lookup finds them.
template <typename Record>
bool DecodeExact(std::span<const BYTE> payload, size_t size, Record& out)
{
    if (payload.size() != size)
        return false;
    ByteReader in(payload);
    // Decoded into a local first, so out keeps its old content on failure.
    Record r{};
    Read(in, r);
    if (in.Failed() || in.Remaining() != 0)
        return false;
    out = r;
    return true;
}

// Never reports an error: a payload shorter than one record gives an empty list, and leftover
// bytes are ignored. For own bets, 250 bytes at 108 each give 2 records with 34 bytes unused,
// while 1200 bytes hold 11 and are cut to the cap of 10.
template <typename Record>
std::vector<Record> DecodeList(std::span<const BYTE> payload, size_t recordSize, size_t maxRecords)
{
    size_t count = ListRecordCount(payload.size(), recordSize);
    if (count > maxRecords)
        count = maxRecords;
    std::vector<Record> records(count);
    ByteReader in(payload);
    for (Record& r : records) {
        // Each record gets a reader of its own, so a Read that consumes too few bytes cannot shift
        // the records after it.
        ByteReader one = in.Take(recordSize);
        Read(one, r);
    }
    return records;
}

template <typename Record>
std::vector<BYTE> Encode(const Record& r)
{
    ByteWriter w;
    Write(w, r);
    return w.Take();
}

// Applies no cap, so it can write more records than DecodeList will return.
template <typename Record>
std::vector<BYTE> EncodeList(std::span<const Record> records)
{
    ByteWriter w;
    for (const Record& r : records)
        Write(w, r);
    return w.Take();
}

} // namespace

// Rounds down, so a partial record at the end is not counted; a zero record size gives 0 instead
// of a division by zero.
size_t ListRecordCount(size_t payloadSize, size_t recordSize)
{
    return recordSize == 0 ? 0 : payloadSize / recordSize;
}

bool DecodeSessionTime(std::span<const BYTE> payload, tagSessionTime& out)
{
    return DecodeExact(payload, kSessionTimeSize, out);
}

// Passes on whatever number arrives, known code or not; judging it is left to the caller. A wrong
// size leaves code unchanged.
static bool DecodeCode(std::span<const BYTE> payload, int32_t& code)
{
    if (payload.size() != kResultCodeSize)
        return false;
    ByteReader in(payload);
    // The size test above guarantees the four bytes, so Failed() need not be asked.
    code = in.ReadI32();
    return true;
}

bool DecodeBetResult(std::span<const BYTE> payload, int32_t& code)
{
    return DecodeCode(payload, code);
}

bool DecodeClaimResult(std::span<const BYTE> payload, int32_t& code)
{
    return DecodeCode(payload, code);
}

bool DecodeIssueStart(std::span<const BYTE> payload, tagIssueStart& out)
{
    return DecodeExact(payload, kIssueStartSize, out);
}

bool DecodeIssueNumber(std::span<const BYTE> payload, tagIssueNumber& out)
{
    return DecodeExact(payload, kIssueNumberSize, out);
}

bool DecodeOddsTable(std::span<const BYTE> payload, OddsTable& out)
{
    return DecodeExact(payload, kOddsTableSize, out);
}

std::vector<tagKindInfo> DecodeKindInfoList(std::span<const BYTE> payload)
{
    return DecodeList<tagKindInfo>(payload, kKindInfoSize, kMaxKindInfoRecords);
}

std::vector<tagMyBetRecord> DecodeMyBetList(std::span<const BYTE> payload)
{
    return DecodeList<tagMyBetRecord>(payload, kMyBetRecordSize, kMaxMyBetRecords);
}

std::vector<tagDrawRecord> DecodeDrawHistoryList(std::span<const BYTE> payload)
{
    return DecodeList<tagDrawRecord>(payload, kDrawRecordSize, kMaxDrawRecords);
}

std::vector<tagIssueBet> DecodeIssueBetList(std::span<const BYTE> payload)
{
    return DecodeList<tagIssueBet>(payload, kIssueBetSize, kMaxIssueBetRecords);
}

std::vector<BYTE> EncodeSessionTime(const tagSessionTime& r) { return Encode(r); }

// Bet and claim results share this form: one int32, read back by DecodeCode.
std::vector<BYTE> EncodeResultCode(int32_t code)
{
    ByteWriter w;
    w.WriteI32(code);
    return w.Take();
}

std::vector<BYTE> EncodeIssueStart(const tagIssueStart& r) { return Encode(r); }
std::vector<BYTE> EncodeIssueNumber(const tagIssueNumber& r) { return Encode(r); }
std::vector<BYTE> EncodeOddsTable(const OddsTable& r) { return Encode(r); }
std::vector<BYTE> EncodeKindInfoList(std::span<const tagKindInfo> records) { return EncodeList(records); }
std::vector<BYTE> EncodeMyBetList(std::span<const tagMyBetRecord> records) { return EncodeList(records); }
std::vector<BYTE> EncodeDrawHistoryList(std::span<const tagDrawRecord> records) { return EncodeList(records); }
std::vector<BYTE> EncodeIssueBetList(std::span<const tagIssueBet> records) { return EncodeList(records); }

} // namespace protocol
