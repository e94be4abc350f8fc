// The game server's requests under the fuzzer. The input chooses the server's
// seed, pace and starting gold, then is read as steps: a client message (any
// sub-command, size and bytes) or a step of the clock. After every step the
// books must balance, every fixed-size reply must have its record's size and
// every list reply must be whole records, no more than its page holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/protocol/GameProtocol.h"
#include "client/protocol/ReplyCodec.h"
#include "fuzz/FuzzInput.h"
#include "platform/gameserver/GameServer.h"

namespace {

// What is wrong with a reply of the server, "" for nothing.
std::string Malformed(const ServerMessage& m)
{
    const size_t n = m.data.size();
    auto fixed = [n](size_t want) {
        return n == want ? std::string() : std::to_string(n) + " bytes, not " + std::to_string(want);
    };
    auto list = [n](size_t record, size_t most, size_t least) {
        if (n % record != 0)
            return std::to_string(n) + " bytes, not whole records of " + std::to_string(record);
        if (n / record > most || n / record < least)
            return std::to_string(n / record) + " records";
        return std::string();
    };
    switch (m.sub) {
    case SUB_S_SESSION_TIME: return fixed(kSessionTimeSize);
    case SUB_S_BET_RESULT:
    case SUB_S_CLAIM_RESULT: return fixed(kResultCodeSize);
    case SUB_S_ISSUE_START:
    case SUB_S_ISSUE_START2: {
        tagIssueStart start;
        if (!protocol::DecodeIssueStart(m.data, start))
            return fixed(kIssueStartSize);
        return start.nSeconds > 0 ? "" : "an issue with " + std::to_string(start.nSeconds) + " seconds left";
    }
    case SUB_S_ODDS_TABLE: return fixed(kOddsTableSize);
    case SUB_S_KIND_INFO: return list(kKindInfoSize, kMaxKindInfoRecords, 1);
    case SUB_S_MY_BETS: return list(kMyBetRecordSize, kMaxMyBetRecords, 0);
    case SUB_S_DRAW_HISTORY: return list(kDrawRecordSize, kMaxDrawRecords, 0);
    case SUB_S_ISSUE_BETS: return list(kIssueBetSize, kMaxIssueBetRecords, 0);
    default: return "a reply the client has no handler for";
    }
}

constexpr int64_t kStartGolds[] = {1000000, 0, 1, 2147483647, 20000};
// Steps read past this many are ignored, so that a long input stays quick.
constexpr int kMaxSteps = 1000;
// The longest step of the clock: a day, in milliseconds.
constexpr uint32_t kMaxClockStep = 86400u * 1000u;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::FuzzInput in(data, size);
    GameServerOptions options;
    options.seed = in.Byte();
    options.issueSeconds = static_cast<int>(in.Below(121));   // 0: each lottery's own pace
    options.startGold = in.Pick(kStartGolds);
    GameServer server(options);
    int64_t now = 0;
    server.Advance(now);
    for (int step = 0; step < kMaxSteps && !in.Empty(); ++step) {
        if (in.Byte() % 2 == 0) {
            const fuzz::FuzzMessage m = fuzz::ReadMessage(in);
            server.OnClientMessage(m.sub, m.bytes.empty() ? nullptr : m.bytes.data(), m.bytes.size());
        } else {
            now += in.Below(kMaxClockStep + 1);
            server.Advance(now);
        }
        for (const ServerMessage& m : server.TakeOutgoing()) {
            const std::string bad = Malformed(m);
            if (!bad.empty()) {
                std::fprintf(stderr, "step %d: reply sub %u: %s\n", step, m.sub, bad.c_str());
                std::abort();
            }
        }
        const BookTotals books = server.Books();
        if (!books.Balanced() || server.PlayerGold() != books.balance) {
            std::fprintf(stderr, "step %d: books of %lld start, %lld staked, %lld awarded, %lld paid, balance %lld, gold %d\n",
                         step, static_cast<long long>(books.startGold), static_cast<long long>(books.staked),
                         static_cast<long long>(books.awarded), static_cast<long long>(books.paid),
                         static_cast<long long>(books.balance), server.PlayerGold());
            std::abort();
        }
    }
    return 0;
}
