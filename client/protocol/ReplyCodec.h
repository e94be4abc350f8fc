// Replies to and from bytes. The client decodes every reply through these, from
// the payload span that OnGameMessage received:
//  - a fixed-size reply is accepted only at its exact size (false otherwise, the
//    output left as it was);
//  - a list reply gives size / record-size whole records, a remainder ignored,
//    capped at the number the client uses (11, 10, 11, 20); size 0 gives none.
// The game server encodes its replies with the Encode functions.
#pragma once

#include <span>
#include <vector>

#include "client/protocol/ReplyRecords.h"

namespace protocol {

bool DecodeSessionTime(std::span<const BYTE> payload, tagSessionTime& out);  // sub 0, 8 bytes
bool DecodeBetResult(std::span<const BYTE> payload, int32_t& code);          // sub 10, 4 bytes
bool DecodeClaimResult(std::span<const BYTE> payload, int32_t& code);        // sub 13, 4 bytes
bool DecodeIssueStart(std::span<const BYTE> payload, tagIssueStart& out);    // subs 101, 102, 48 bytes
bool DecodeIssueNumber(std::span<const BYTE> payload, tagIssueNumber& out);  // sub 103, 21 bytes
bool DecodeOddsTable(std::span<const BYTE> payload, OddsTable& out);         // sub 105, 168 bytes

std::vector<tagKindInfo> DecodeKindInfoList(std::span<const BYTE> payload);      // sub 9, at most 11
std::vector<tagMyBetRecord> DecodeMyBetList(std::span<const BYTE> payload);      // sub 11, at most 10
std::vector<tagDrawRecord> DecodeDrawHistoryList(std::span<const BYTE> payload); // sub 12, at most 11
std::vector<tagIssueBet> DecodeIssueBetList(std::span<const BYTE> payload);      // sub 14, at most 20

// Number of whole records in a list payload (no cap).
size_t ListRecordCount(size_t payloadSize, size_t recordSize);

std::vector<BYTE> EncodeSessionTime(const tagSessionTime& r);
std::vector<BYTE> EncodeResultCode(int32_t code);  // subs 10 and 13
std::vector<BYTE> EncodeIssueStart(const tagIssueStart& r);
std::vector<BYTE> EncodeIssueNumber(const tagIssueNumber& r);
std::vector<BYTE> EncodeOddsTable(const OddsTable& r);
std::vector<BYTE> EncodeKindInfoList(std::span<const tagKindInfo> records);
std::vector<BYTE> EncodeMyBetList(std::span<const tagMyBetRecord> records);
std::vector<BYTE> EncodeDrawHistoryList(std::span<const tagDrawRecord> records);
std::vector<BYTE> EncodeIssueBetList(std::span<const tagIssueBet> records);

} // namespace protocol
