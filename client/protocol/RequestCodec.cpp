/*
 * Turns request records into wire bytes and back one field at a time, so struct padding in memory
 * is never copied. Each encoder fills a fresh ByteWriter and hands over its bytes; the matching
 * decoder reads the same fields in the same order through DecodeExact. No state is kept between
 * calls. Decoding checks length only and passes field values on as read, so a layout change has to
 * reach the encoder, the decoder and the size constant together.
 */
#include "client/protocol/RequestCodec.h"

#include "client/protocol/ByteReader.h"
#include "client/protocol/ByteWriter.h"

namespace protocol {

namespace {

// Decodes a fixed-size record: only at exactly `size` bytes, and only into `out`
// once every field has been read.
template <typename Record, typename ReadFn>
bool DecodeExact(std::span<const BYTE> payload, size_t size, Record& out, ReadFn read)
{
    // Checked before any read, so a short or long payload never reaches the field reader.
    if (payload.size() != size)
        return false;
    ByteReader in(payload);
    // Filled apart from the caller's record, which therefore keeps its old values when a later
    // check fails.
    Record r{};
    read(in, r);
    // Catches a field list that does not add up to the given size: reading too much fails, reading
    // too little leaves bytes over.
    if (in.Failed() || in.Remaining() != 0)
        return false;
    out = r;
    return true;
}

} // namespace

std::vector<BYTE> EncodeRequestDate(const RequestDate& r)
{
    ByteWriter w;
    w.WriteU16(r.wLotteryKind);
    return w.Take();
}

// Same content as EncodeRequestDate but four bytes wide: kind 3 becomes 03 00 00 00 instead of 03
// 00.
std::vector<BYTE> EncodeRequestDate32(const RequestDate32& r)
{
    ByteWriter w;
    w.WriteI32(r.nLotteryKind);
    return w.Take();
}

// Needs no padding: 2 + 20 + 20 + 2 bytes come before the odds, which puts the float at offset 44,
// already a multiple of 4.
std::vector<BYTE> EncodeBetMessage(const BetMessage& r)
{
    ByteWriter w;
    w.WriteU16(r.wLotteryKind);
    w.WriteText(r.szIssue);
    w.WriteText(r.szNumbers);
    w.WriteU16(r.wBetCount);
    w.WriteF32(r.fOdds);
    w.WriteU16(r.wBetType);
    w.WriteU16(r.wPosition);
    w.WriteU16(r.wAttribute);
    w.WriteU16(r.wSessionTag);
    return w.Take();
}

// All six fields have the same width, so a swapped pair would still pass the size check in
// DecodeQueryMessage; only the matching order keeps them apart.
std::vector<BYTE> EncodeQueryMessage(const QueryMessage& r)
{
    ByteWriter w;
    w.WriteU16(r.wLotteryKind);
    w.WriteU16(r.wFilter);
    w.WriteU16(r.wPage);
    w.WriteU16(r.wPageSize);
    w.WriteU16(r.wSessionTag);
    w.WriteU16(r.wSubKind);
    return w.Take();
}

std::vector<BYTE> EncodeHistoryMessage(const HistoryMessage& r)
{
    ByteWriter w;
    w.WriteU16(r.wLotteryKind);
    w.WriteU16(r.wPage);
    w.WriteU16(r.wPageSize);
    return w.Take();
}

std::vector<BYTE> EncodeReceiveMessage(const ReceiveMessage& r)
{
    ByteWriter w;
    w.WriteU16(r.wLotteryKind);
    // Fills offsets 2 and 3, so that the record ID starts at offset 4 as in the struct.
    w.Pad(2);
    w.WriteU32(r.dwRecordID);
    return w.Take();
}

std::vector<BYTE> EncodeBeiTouMessage(const BeiTouMessage& r)
{
    ByteWriter w;
    w.WriteU16(r.wLotteryKind);
    w.WriteText(r.szIssue);
    return w.Take();
}

bool DecodeRequestDate(std::span<const BYTE> payload, RequestDate& out)
{
    return DecodeExact(payload, kRequestDateSize, out, [](ByteReader& in, RequestDate& r) {
        r.wLotteryKind = in.ReadU16();
    });
}

bool DecodeRequestDate32(std::span<const BYTE> payload, RequestDate32& out)
{
    return DecodeExact(payload, kRequestDate32Size, out, [](ByteReader& in, RequestDate32& r) {
        r.nLotteryKind = in.ReadI32();
    });
}

bool DecodeBetMessage(std::span<const BYTE> payload, BetMessage& out)
{
    return DecodeExact(payload, kBetMessageSize, out, [](ByteReader& in, BetMessage& r) {
        r.wLotteryKind = in.ReadU16();
        in.ReadText(r.szIssue);
        in.ReadText(r.szNumbers);
        r.wBetCount = in.ReadU16();
        r.fOdds = in.ReadF32();
        r.wBetType = in.ReadU16();
        r.wPosition = in.ReadU16();
        r.wAttribute = in.ReadU16();
        r.wSessionTag = in.ReadU16();
    });
}

bool DecodeQueryMessage(std::span<const BYTE> payload, QueryMessage& out)
{
    return DecodeExact(payload, kQueryMessageSize, out, [](ByteReader& in, QueryMessage& r) {
        r.wLotteryKind = in.ReadU16();
        r.wFilter = in.ReadU16();
        r.wPage = in.ReadU16();
        r.wPageSize = in.ReadU16();
        r.wSessionTag = in.ReadU16();
        r.wSubKind = in.ReadU16();
    });
}

bool DecodeHistoryMessage(std::span<const BYTE> payload, HistoryMessage& out)
{
    return DecodeExact(payload, kHistoryMessageSize, out, [](ByteReader& in, HistoryMessage& r) {
        r.wLotteryKind = in.ReadU16();
        r.wPage = in.ReadU16();
        r.wPageSize = in.ReadU16();
    });
}

bool DecodeReceiveMessage(std::span<const BYTE> payload, ReceiveMessage& out)
{
    return DecodeExact(payload, kReceiveMessageSize, out, [](ByteReader& in, ReceiveMessage& r) {
        r.wLotteryKind = in.ReadU16();
        // Steps over the padding written by EncodeReceiveMessage; its content is not checked.
        in.Skip(2);
        r.dwRecordID = in.ReadU32();
    });
}

bool DecodeBeiTouMessage(std::span<const BYTE> payload, BeiTouMessage& out)
{
    return DecodeExact(payload, kBeiTouMessageSize, out, [](ByteReader& in, BeiTouMessage& r) {
        r.wLotteryKind = in.ReadU16();
        in.ReadText(r.szIssue);
    });
}

} // namespace protocol
