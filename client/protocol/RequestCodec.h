// Requests to and from bytes. The client encodes what it sends; the game
// server decodes what it receives. A decoder accepts a payload only at the
// record's exact size (false otherwise, the record left as it was).
#pragma once

#include <span>
#include <vector>

#include "client/protocol/RequestRecords.h"

namespace protocol {

std::vector<BYTE> EncodeRequestDate(const RequestDate& r);      // 2 bytes: subs 2 and 9
std::vector<BYTE> EncodeRequestDate32(const RequestDate32& r);  // 4 bytes: sub 1
std::vector<BYTE> EncodeBetMessage(const BetMessage& r);
std::vector<BYTE> EncodeQueryMessage(const QueryMessage& r);
std::vector<BYTE> EncodeHistoryMessage(const HistoryMessage& r);
std::vector<BYTE> EncodeReceiveMessage(const ReceiveMessage& r);
std::vector<BYTE> EncodeBeiTouMessage(const BeiTouMessage& r);

bool DecodeRequestDate(std::span<const BYTE> payload, RequestDate& out);
bool DecodeRequestDate32(std::span<const BYTE> payload, RequestDate32& out);
bool DecodeBetMessage(std::span<const BYTE> payload, BetMessage& out);
bool DecodeQueryMessage(std::span<const BYTE> payload, QueryMessage& out);
bool DecodeHistoryMessage(std::span<const BYTE> payload, HistoryMessage& out);
bool DecodeReceiveMessage(std::span<const BYTE> payload, ReceiveMessage& out);
bool DecodeBeiTouMessage(std::span<const BYTE> payload, BeiTouMessage& out);

} // namespace protocol
